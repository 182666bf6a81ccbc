/*
 * Runs the Import and Export commands. Each one checks that a model is open and takes its entry
 * from the shown current row: of the Definitions list, or of the Objects list for a sector export.
 * It then asks for a fragment file path and calls the matching method of the model. A file dialog
 * runs the event loop, so the model and the row are looked up again once it closes. A refused copy
 * is reported through failed(), and a successful import through listsStale().
 */
#include "fragmentcommands.h"

#include "entrycolumns.h"
#include "entrylist.h"
#include "listtab.h"
#include "sceneedit.h"
#include "sceneids.h"
#include "waitcursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTreeWidget>

// The texts here stay in the window's catalogue context, where the menus that
// run these commands are translated too, never in this class's own.

FragmentCommands::FragmentCommands(ListTab *entryLists, QWidget *boxParent)
    : QObject(boxParent), lists(entryLists), dialogParent(boxParent)
{
}

void FragmentCommands::setModel(sceneedit *model)
{
    // openModel is a QPointer, so scene() reads null as soon as the model object is destroyed;
    // every command checks that before and after its dialog.
    openModel = model;
}

sceneedit *FragmentCommands::scene() const
{
    return openModel;
}

bool FragmentCommands::isBehaviorRow(const QTreeWidgetItem *item)
{
    // A null item is no behavior row. The type cell is parsed as a number, so a text that is not a
    // number reads as 0 and never matches.
    return item && item->text(entrycolumns::type).toInt() == sceneids::enemyWithScript;
}

bool FragmentCommands::checkBehaviorRow(const QTreeWidgetItem *item)
{
    if (isBehaviorRow(item))
        return true;
    QMessageBox::information(
        dialogParent, QCoreApplication::translate("MainWidget", "Error"),
        QCoreApplication::translate("MainWidget",
                                    "You must select an Enemy with Script. They are Type 27."));
    return false;
}

void FragmentCommands::importFragment(Fragment kind)
{
    if (!scene())
        return;
    QTreeWidget *definitions = lists->listOf(ListTab::Page::Definitions);
    // The row is checked before the file dialog opens, so the user is never asked for a file that
    // could not be used.
    if (kind == Fragment::Behavior && !checkBehaviorRow(ListTab::shownCurrentRow(definitions)))
        return;
    const QString caption =
        kind == Fragment::Behavior
            ? QCoreApplication::translate("MainWidget", "Choose an behavior to import.")
        : kind == Fragment::Definition
            ? QCoreApplication::translate("MainWidget", "Choose an object definition to import.")
            : QCoreApplication::translate("MainWidget", "Choose a sector to import.");
    const QString path = QFileDialog::getOpenFileName(
        dialogParent, caption, QStringLiteral("./"),
        QCoreApplication::translate("MainWidget", "Vantor Files( *.vtr )"));
    // The dialog runs the event loop: the file may have been closed meanwhile.
    if (path.isEmpty() || !scene())
        return;
    // The model takes a char path, so the name is converted to the local file-system encoding
    // first.
    const QByteArray file = QFile::encodeName(path);
    if (kind == Fragment::Behavior) {
        const QTreeWidgetItem *row = ListTab::shownCurrentRow(definitions);
        // The current row may have changed while the dialog was open. Unlike the first check, this
        // one is silent: a message box now would follow a file choice the user already made.
        if (!isBehaviorRow(row))
            return;
        const int index = entrycolumns::entryIndexOf(row);
        if (!WaitCursor::during(
                [&] { return scene()->import_defobj_script_behavior(index, file.constData()); }))
            emit failed(
                QCoreApplication::translate("MainWidget", "The behavior could not be imported."));
        return;
    }
    // Definitions and sectors are imported as new entries, so neither needs a row. The import runs
    // under a wait cursor.
    const bool ok = WaitCursor::during([&] {
        return kind == Fragment::Definition ? scene()->import_defobj_full(file.constData())
                                            : scene()->import_sector_full(file.constData());
    });
    if (!ok) {
        emit failed(kind == Fragment::Definition
                        ? QCoreApplication::translate(
                              "MainWidget", "The object definition could not be imported.")
                        : QCoreApplication::translate("MainWidget",
                                                      "The sector could not be imported."));
        return;
    }
    // Sent only after a successful import; a refused one leaves the lists as they are.
    emit listsStale();
    // Only an imported definition gets this hint, since it arrives with a name that is already in
    // use.
    if (kind == Fragment::Definition)
        QMessageBox::information(
            dialogParent, QCoreApplication::translate("MainWidget", "Hint"),
            QCoreApplication::translate("MainWidget",
                                        "Please change the name of the imported object to "
                                        "a name which isn't used yet!"));
}

void FragmentCommands::exportFragment(Fragment kind)
{
    if (!scene())
        return;
    QTreeWidget *list = lists->listOf(kind == Fragment::Sector ? ListTab::Page::Objects
                                                               : ListTab::Page::Definitions);
    // A row the filter hides, or none at all, leaves nothing the user could
    // have meant to export; the type of a row they cannot see is no answer.
    const QTreeWidgetItem *current = ListTab::shownCurrentRow(list);
    if (kind == Fragment::Behavior && !checkBehaviorRow(current))
        return;
    // For a behavior, a missing row was already reported by checkBehaviorRow. This box is reached
    // only by definition and sector exports.
    if (!current) {
        QMessageBox::information(
            dialogParent, QCoreApplication::translate("MainWidget", "Error"),
            QCoreApplication::translate("MainWidget", "Please select the entry to export first."));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        dialogParent, QCoreApplication::translate("MainWidget", "Choose a filename."),
        QStringLiteral("./"), QCoreApplication::translate("MainWidget", "Vantor Files( *.vtr )"));
    // The dialog runs the event loop: the file may have been closed meanwhile.
    const QTreeWidgetItem *row = ListTab::shownCurrentRow(list);
    // A row that the filter hid or that went away during the dialog ends the export without a
    // message.
    if (path.isEmpty() || !scene() || !row)
        return;
    const int index = entrycolumns::entryIndexOf(row);
    const QByteArray file = QFile::encodeName(path);
    // A sector exports by the entry index of an Objects row; a behavior or a definition exports by
    // that of a Definitions row.
    const bool ok = kind == Fragment::Behavior
                        ? scene()->export_defobj_script_behavior(index, file.constData())
                    : kind == Fragment::Definition
                        ? scene()->export_defobj_full(index, file.constData())
                        : scene()->export_sector_full(index, file.constData());
    if (!ok)
        emit failed(QCoreApplication::translate("MainWidget", "The fragment could not be written."));
}
