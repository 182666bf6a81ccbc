#pragma once

#include "listtab.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class ObjectWidget;
class ScriptWorkspace;
class sceneedit;
class QTreeWidgetItem;
class QWidget;

// The rename and Apply commands: a new name typed into an entry list, the
// placement and model name of the object panel, and a script applied in its
// editor window, each written into the open scene file. They answer through
// their signals: a write the model refused, and lists to be read again.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    // The commands read their input from the lists, the panel and the
    // workspace; boxParent carries their message boxes and owns them.
    EditCommands(ListTab *entryLists, ObjectWidget *objectPanel, ScriptWorkspace *scriptWorkspace,
                 QWidget *boxParent);

    // The model the commands write to, null while no file is open.
    void setModel(sceneedit *model);

    void renameEntry(ListTab::Page page, QTreeWidgetItem *item, const QString &text);
    void applyPlacement();
    void applyModel();
    // Refused, with nothing written, when storedDigest is given and the
    // file no longer holds the script it names.
    void applyScript(int index, const QString &script, int storedLength,
                     const QByteArray &storedDigest = QByteArray());

signals:
    // The file may no longer be what the lists show: read them again.
    void listsStale();
    // The model refused an operation; what names it, the model's
    // errorString() gives the reason.
    void failed(const QString &what);

private:
    [[nodiscard]] sceneedit *scene() const;
    // A refusal in a box of the window's kind, with nothing written.
    void showError(const QString &text);
    [[nodiscard]] bool checkLatin1(const QString &text, const QString &what);
    [[nodiscard]] bool checkStoredScript(int index, const QByteArray &storedDigest);

    QPointer<sceneedit> openModel;
    ListTab *const lists;
    ObjectWidget *const panel;
    ScriptWorkspace *const workspace;
    QWidget *const dialogParent;
};
