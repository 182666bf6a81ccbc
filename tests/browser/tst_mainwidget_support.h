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
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTest>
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

// Clicks as the user does, so that the focus and the row marks take the
// toolkit's own path. The row must be in view, the window active.
inline void clickRow(QTreeWidget *list, QTreeWidgetItem *row)
{
    // On the name: the row runs on past the right edge of a narrow list.
    const QRect rect = list->visualItemRect(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() + 10, rect.center().y()));
}

inline void clickTab(ListTab *tabs, QWidget *page)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(page)).center());
}

// Another program changes the file the window holds open, in place: the
// low byte of the 32-bit field at offset `at` goes up by one.
inline bool bumpU32(const QString &path, qint64 at)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(at))
        return false;
    QByteArray field = file.read(4);
    if (field.size() != 4)
        return false;
    field[0] = char(quint8(field[0]) + 1);
    return file.seek(at) && file.write(field) == 4;
}

// A clean slate for every test: no stored settings, no catalogues in the
// working folder.
inline void resetEnvironment()
{
    QSettings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor")).clear();
    QDir(QStringLiteral("language")).removeRecursively();
}

} // namespace mwtest
