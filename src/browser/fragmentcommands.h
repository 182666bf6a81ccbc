#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ListTab;
class sceneedit;
class QTreeWidgetItem;
class QWidget;

// The Import and Export menus: a behavior, an object definition or a sector
// copied between the open scene file and a fragment file of its own. They
// answer through their signals: a copy the model refused, and lists to be
// read again after an import that added an entry.
class FragmentCommands : public QObject
{
    Q_OBJECT

public:
    enum class Fragment { Behavior, Definition, Sector };

    // The commands take the entry from the current rows of the lists;
    // boxParent carries their file dialogs and message boxes and owns them.
    FragmentCommands(ListTab *entryLists, QWidget *boxParent);

    // The model the commands copy from and into, null while no file is open.
    void setModel(sceneedit *model);

    void importFragment(Fragment kind);
    void exportFragment(Fragment kind);

signals:
    // The file holds an entry the lists do not show yet: read them again.
    void listsStale();
    // The model refused a copy; what names it, the model's errorString()
    // gives the reason.
    void failed(const QString &what);

private:
    [[nodiscard]] sceneedit *scene() const;
    [[nodiscard]] static bool isBehaviorRow(const QTreeWidgetItem *item);
    // A behavior moves only to or from an enemy with script; for any other
    // row, or none, the user is told so and nothing is opened.
    [[nodiscard]] bool checkBehaviorRow(const QTreeWidgetItem *item);

    QPointer<sceneedit> openModel;
    ListTab *const lists;
    QWidget *const dialogParent;
};
