#pragma once

#include <QString>
#include <QTabWidget>

class EntryList;
class QKeyEvent;
class QTreeWidget;
class QTreeWidgetItem;

// The tab widget of the object-list dock: the objects and the object
// definitions of the open scene file, one flat list per page.
class ListTab : public QTabWidget
{
    Q_OBJECT

public:
    enum class Page { Objects, Definitions };

    explicit ListTab(QWidget *parent = nullptr, const char *name = nullptr);

    // The main window reaches the lists directly: it connects their signals,
    // empties them and reads the columns of the current row.
    EntryList *objectDefinitionsTree;
    EntryList *objectsTree;
    // The list of the page in front; the main window's page switch sets it.
    QTreeWidget *currentList;

    // The list shown on page.
    [[nodiscard]] EntryList *listOf(Page page) const;

    // Entry index of list's current row, -1 when it has none.
    [[nodiscard]] int currentEntryIndex(QTreeWidget *list) const;
    // Makes the row of entryIndex current without any signal of the list, so
    // that a refill can put the user back where they were; nothing happens
    // for -1 or an index that is not in the list.
    void makeCurrent(QTreeWidget *list, int entryIndex);
    // Leaves list with no current and no marked row, without any signal of
    // the list, for when the row it had stands for nothing the window shows.
    static void dropCurrent(QTreeWidget *list);
    // The row of entryIndex in list, null when it has none.
    [[nodiscard]] static QTreeWidgetItem *rowOfEntry(QTreeWidget *list, int entryIndex);
    // The current row of list as far as a command may act on it: null when
    // there is none or the filter hides it.
    [[nodiscard]] static QTreeWidgetItem *shownCurrentRow(const QTreeWidget *list);

public slots:
    void addScriptListItem(int index, char *name, long type, int listKind);
    void addScriptListItem(int index, char *name, long type, int listKind, char *objectSector);
    void addScriptListItem(int index, char *name, long type, int listKind, char *objectSector,
                           QString objectModel);
    void filterCurrent(const QString &text, int mode, int lowestId, int highestId, int type);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
