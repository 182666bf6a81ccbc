#pragma once

#include <QObject>

class MainWidget;
class sceneedit;
class QTreeWidgetItem;

// The Import and Export menus: a behavior, an object definition or a sector
// copied between the open scene file and a fragment file of its own. The
// window keeps the menu slots and hands them on here.
class FragmentCommands : public QObject
{
    Q_OBJECT

public:
    enum class Fragment { Behavior, Definition, Sector };

    explicit FragmentCommands(MainWidget *owner);

    void importFragment(Fragment kind);
    void exportFragment(Fragment kind);

private:
    // The window's model, followed as files are opened and closed.
    [[nodiscard]] sceneedit *scene() const;
    [[nodiscard]] static bool isBehaviorRow(const QTreeWidgetItem *item);

    MainWidget *const window;
};
