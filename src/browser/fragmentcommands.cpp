#include "fragmentcommands.h"

#include "entrycolumns.h"
#include "entrylist.h"
#include "listtab.h"
#include "mainwidget.h"
#include "sceneedit.h"
#include "waitcursor.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTreeWidget>

// The texts here stay in the window's catalogue context, where the menus that
// run these commands are translated too: they go through MainWidget::tr,
// never this class's own tr().

FragmentCommands::FragmentCommands(MainWidget *owner) : QObject(owner), window(owner) {}

sceneedit *FragmentCommands::scene() const
{
    return window->scene;
}

bool FragmentCommands::isBehaviorRow(const QTreeWidgetItem *item)
{
    return item && item->text(entrycolumns::type).toInt() == 27;
}

void FragmentCommands::importFragment(Fragment kind)
{
    if (!scene())
        return;
    QTreeWidget *definitions = window->listTab->objectDefinitionsTree;
    if (kind == Fragment::Behavior && !isBehaviorRow(ListTab::shownCurrentRow(definitions))) {
        QMessageBox::information(
            window, MainWidget::tr("Error"),
            MainWidget::tr("You must select an Enemy with Script. They are Type 27."));
        return;
    }
    const QString caption = kind == Fragment::Behavior
                                ? MainWidget::tr("Choose an behavior to import.")
                            : kind == Fragment::Definition
                                ? MainWidget::tr("Choose an object definition to import.")
                                : MainWidget::tr("Choose a sector to import.");
    const QString path = QFileDialog::getOpenFileName(window, caption, QStringLiteral("./"),
                                                      MainWidget::tr("Vantor Files( *.vtr )"));
    // The dialog runs the event loop: the file may have been closed meanwhile.
    if (path.isEmpty() || !scene())
        return;
    const QByteArray file = QFile::encodeName(path);
    if (kind == Fragment::Behavior) {
        const QTreeWidgetItem *row = ListTab::shownCurrentRow(definitions);
        if (!isBehaviorRow(row))
            return;
        const int index = entrycolumns::entryIndexOf(row);
        if (!WaitCursor::during(
                [&] { return scene()->import_defobj_script_behavior(index, file.constData()); }))
            window->reportModelError(MainWidget::tr("The behavior could not be imported."));
        return;
    }
    const bool ok = WaitCursor::during([&] {
        return kind == Fragment::Definition ? scene()->import_defobj_full(file.constData())
                                            : scene()->import_sector_full(file.constData());
    });
    if (!ok) {
        window->reportModelError(
            kind == Fragment::Definition
                ? MainWidget::tr("The object definition could not be imported.")
                : MainWidget::tr("The sector could not be imported."));
        return;
    }
    window->regenerateLists();
    if (kind == Fragment::Definition)
        QMessageBox::information(window, MainWidget::tr("Hint"),
                                 MainWidget::tr("Please change the name of the imported object to "
                                                "a name which isn't used yet!"));
}

void FragmentCommands::exportFragment(Fragment kind)
{
    ListTab *listTab = window->listTab;
    if (!scene())
        return;
    QTreeWidget *list = kind == Fragment::Sector
                            ? static_cast<QTreeWidget *>(listTab->objectsTree)
                            : static_cast<QTreeWidget *>(listTab->objectDefinitionsTree);
    // A row the filter hides, or none at all, leaves nothing the user could
    // have meant to export; the type of a row they cannot see is no answer.
    const QTreeWidgetItem *current = ListTab::shownCurrentRow(list);
    if (kind == Fragment::Behavior && !isBehaviorRow(current)) {
        QMessageBox::information(
            window, MainWidget::tr("Error"),
            MainWidget::tr("You must select an Enemy with Script. They are Type 27."));
        return;
    }
    if (!current) {
        QMessageBox::information(window, MainWidget::tr("Error"),
                                 MainWidget::tr("Please select the entry to export first."));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(window, MainWidget::tr("Choose a filename."),
                                                      QStringLiteral("./"),
                                                      MainWidget::tr("Vantor Files( *.vtr )"));
    // The dialog runs the event loop: the file may have been closed meanwhile.
    const QTreeWidgetItem *row = ListTab::shownCurrentRow(list);
    if (path.isEmpty() || !scene() || !row)
        return;
    const int index = entrycolumns::entryIndexOf(row);
    const QByteArray file = QFile::encodeName(path);
    const bool ok = kind == Fragment::Behavior
                        ? scene()->export_defobj_script_behavior(index, file.constData())
                    : kind == Fragment::Definition
                        ? scene()->export_defobj_full(index, file.constData())
                        : scene()->export_sector_full(index, file.constData());
    if (!ok)
        window->reportModelError(MainWidget::tr("The fragment could not be written."));
}
