#pragma once

// Shared by the main-window tests: small scene files and a look at the lists.

#include "entrylist.h"
#include "listtab.h"
#include "mainwidget.h"
#include "modaldriver.h"
#include "scenebuilder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace mwtest {

inline QTreeWidgetItem *rowOf(QTreeWidget *list, int entryIndex)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(2).toInt() == entryIndex)
            return list->topLevelItem(i);
    return nullptr;
}

inline QStringList namesOf(QTreeWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(0);
    names.sort();
    return names;
}

inline scenebuilder::Object object(const char *name, const char *model = "",
                                   std::array<float, 10> placement = {0, 0, 0, 0, 0, 0, 1, 1, 1,
                                                                      1})
{
    scenebuilder::Object o;
    o.name = name;
    o.sector = "sector_a";
    o.model = model;
    o.placement = placement;
    return o;
}

inline scenebuilder::Definition definition(const char *name, qint32 type,
                                           const QByteArray &script = {},
                                           const QByteArray &prefix = {})
{
    scenebuilder::Definition d;
    d.name = name;
    d.type = type;
    d.script = script;
    d.prefix = prefix;
    if (type != 5 && type != 27)
        d.data = QByteArray(8, '\x01');
    return d;
}

// A clean slate for every test: no stored settings, no catalogues in the
// working folder.
inline void resetEnvironment()
{
    QSettings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor")).clear();
    QDir(QStringLiteral("language")).removeRecursively();
}

} // namespace mwtest
