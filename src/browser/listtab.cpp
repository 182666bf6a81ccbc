#include "listtab.h"

#include "entrycolumns.h"
#include "entrylist.h"
#include "projectinfo.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTreeWidgetItem>

#include <optional>

namespace {

constexpr int idColumn = entrycolumns::id;
constexpr int typeColumn = entrycolumns::type;

// Settings both lists share, applied after their columns exist.
void setUpList(EntryList *list, const QStringList &titles, const QList<int> &widths)
{
    list->setColumnCount(int(titles.size()));
    list->setHeaderLabels(titles);
    for (int c = 0; c < int(widths.size()); ++c)
        list->setColumnWidth(c, widths[c]);
    // The old name is only there for the rename's byte delta.
    list->setColumnHidden(entrycolumns::oldName, true);
    list->header()->setStretchLastSection(true);
    // Sorting stays on during a refill: the list sorts the new rows in one go
    // when it is next read or painted, which is cheaper than switching it
    // off and on around the fill.
    list->setSortingEnabled(true);
    list->sortByColumn(typeColumn, Qt::AscendingOrder);
    list->setAllColumnsShowFocus(true);
}

// Negative numbers only come from damaged files; they stay unpadded, so the
// cell still reads back as the number it shows.
QString padded(long value, int width)
{
    if (value < 0)
        return QString::number(value);
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// A row that orders the way its column reads: ID and Type by their numbers
// (the padded texts would put 10009 before 1001 once a file holds 10,000
// entries), the text columns for the user's language. Sorting 100,000 rows
// must stay quick, so a row compares values it has prepared: the numbers when
// it is made, the collation key of a text column the first time the list is
// sorted by that column. Only the key of one column is kept; a refill makes
// new rows anyway.
class EntryRow : public QTreeWidgetItem
{
public:
    static constexpr int Type = QTreeWidgetItem::UserType + 1;

    explicit EntryRow(const QStringList &texts)
        : QTreeWidgetItem(texts, Type),
          id(numberIn(texts.value(idColumn))),
          type(numberIn(texts.value(typeColumn)))
    {
    }

    // The toolkit moves the row to its new place from within setData, so the
    // prepared values change first.
    void setData(int column, int role, const QVariant &value) override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            if (column == idColumn)
                id = numberIn(value.toString());
            else if (column == typeColumn)
                type = numberIn(value.toString());
            else if (column == keyColumn)
                keyColumn = -1;
        }
        QTreeWidgetItem::setData(column, role, value);
    }

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const auto *list = qobject_cast<const EntryList *>(treeWidget());
        if (other.type() != Type || !list)
            return QTreeWidgetItem::operator<(other);
        const auto &row = static_cast<const EntryRow &>(other);
        const int column = list->sortColumn();
        if (column == idColumn)
            return id < row.id;
        if (column == typeColumn)
            return type < row.type;
        return sortKey(column, list->collator()).compare(row.sortKey(column, list->collator()))
               < 0;
    }

private:
    static long numberIn(const QString &text) { return text.toLong(nullptr, 10); }

    const QCollatorSortKey &sortKey(int column, const QCollator &collator) const
    {
        if (keyColumn != column || !key) {
            key = collator.sortKey(text(column));
            keyColumn = column;
        }
        return *key;
    }

    long id;
    long type;
    mutable int keyColumn = -1;
    mutable std::optional<QCollatorSortKey> key;
};

QString idText(int index)
{
    return padded(index, 4);
}

QString objectTypeText(long type)
{
    // Kind code 0 is shown bare, unlike 1 to 9999.
    if (type == 0)
        return QStringLiteral("0");
    return padded(type, 5);
}

QString definitionTypeText(long type)
{
    return padded(type, 2);
}

int readNumber(const QTreeWidgetItem *item, int column)
{
    return item->text(column).toInt(nullptr, 10);
}

} // namespace

ListTab::ListTab(QWidget *parent, const char *name) : QTabWidget(parent)
{
    setObjectName(QLatin1String(name ? name : "ListTab"));

    objectsTree = new EntryList(this);
    objectsTree->setObjectName(QStringLiteral("ObjectsTree"));
    setUpList(objectsTree,
              {tr("Name"), QStringLiteral("OldName"), tr("ID"), tr("Type"), tr("Sector"),
               tr("Model")},
              {156, 0, 73, 50, 100, 100});

    objectDefinitionsTree = new EntryList(this);
    objectDefinitionsTree->setObjectName(QStringLiteral("ObjectDefinitionsTree"));
    setUpList(objectDefinitionsTree,
              {tr("Script"), QStringLiteral("OldScript"), tr("ID"), tr("Type")},
              {156, 0, 73, 50});

    addTab(objectsTree, tr("Objects"));
    setTabToolTip(indexOf(objectsTree),
                  tr("This is a list of all objects (sectors) in this scene2.bin.") + QLatin1Char('\n')
                      + tr("To change the properties of an object, select it and change the values "
                           "shown in the right frame.")
                      + QLatin1Char('\n') + tr("To rename an objekt, press F2."));
    addTab(objectDefinitionsTree, tr("Object Definitions"));
    setTabToolTip(indexOf(objectDefinitionsTree),
                  tr("This is a list of all object definitions (scripts) in this scene2.bin")
                      + QLatin1Char('\n')
                      + tr("To change a script, double click on it and a new window will be "
                           "opened inside the workspace on the right.")
                      + QLatin1Char('\n') + tr("You can change the name of a script by pressing F2."));

    currentList = objectsTree;
}

void ListTab::addScriptListItem(int index, char *name, long type, int listKind)
{
    addScriptListItem(index, name, type, listKind, nullptr, QString());
}

void ListTab::addScriptListItem(int index, char *name, long type, int listKind, char *objectSector)
{
    addScriptListItem(index, name, type, listKind, objectSector, QString());
}

void ListTab::addScriptListItem(int index, char *name, long type, int listKind, char *objectSector,
                                QString objectModel)
{
    // The model's buffers are only valid during this call: copy now.
    const QString nameText = QString::fromLatin1(name);
    // A row built before it joins its list is much cheaper than one that
    // announces every cell it gets to the list.
    if (listKind == 0) {
        objectsTree->addTopLevelItem(
            new EntryRow({nameText, nameText, idText(index), objectTypeText(type),
                          QString::fromLatin1(objectSector), objectModel}));
    } else if (listKind == 1) {
        objectDefinitionsTree->addTopLevelItem(
            new EntryRow({nameText, nameText, idText(index), definitionTypeText(type)}));
    } else {
        QMessageBox::critical(this, tr("Error!"),
                              tr("Target Listview doesn't exist!\nPlease write a bug report to ")
                                  + QLatin1String(projectinfo::contactAddress) + QLatin1Char('.'));
    }
}

void ListTab::filterCurrent(const QString &text, int mode, int lowestId, int highestId, int type)
{
    if (!currentList)
        return;
    const bool nameTest = !text.isEmpty() && mode != -1;
    const int count = currentList->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem *item = currentList->topLevelItem(i);
        bool hide = false;
        if (nameTest) {
            const QString name = item->text(0);
            if (mode == 0)
                hide = !name.startsWith(text, Qt::CaseSensitive);
            else if (mode == 1)
                hide = !name.contains(text, Qt::CaseSensitive);
            else if (mode == 2)
                hide = !name.endsWith(text, Qt::CaseSensitive);
        }
        const int id = readNumber(item, idColumn);
        if (lowestId != -1 && id < lowestId)
            hide = true;
        if (highestId != -1 && id > highestId)
            hide = true;
        if (type != -1 && readNumber(item, typeColumn) != type)
            hide = true;
        // By row, not by item: finding an item's row after the list has
        // sorted itself is a linear search, which made a filter of a large
        // list take seconds.
        if (currentList->isRowHidden(i, QModelIndex()) != hide)
            currentList->setRowHidden(i, QModelIndex(), hide);
    }
}

EntryList *ListTab::listOf(Page page) const
{
    return page == Page::Objects ? objectsTree : objectDefinitionsTree;
}

int ListTab::currentEntryIndex(QTreeWidget *list) const
{
    if (!list || !list->currentItem())
        return -1;
    return readNumber(list->currentItem(), idColumn);
}

QTreeWidgetItem *ListTab::rowOfEntry(QTreeWidget *list, int entryIndex)
{
    if (!list || entryIndex == -1)
        return nullptr;
    const int count = list->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        if (readNumber(item, idColumn) == entryIndex)
            return item;
    }
    return nullptr;
}

QTreeWidgetItem *ListTab::shownCurrentRow(const QTreeWidget *list)
{
    // A filtered-away row stays current in the toolkit's list, but the user
    // no longer sees which entry that is.
    QTreeWidgetItem *item = list ? list->currentItem() : nullptr;
    return item && !item->isHidden() ? item : nullptr;
}

void ListTab::makeCurrent(QTreeWidget *list, int entryIndex)
{
    if (QTreeWidgetItem *item = rowOfEntry(list, entryIndex)) {
        const QSignalBlocker blocker(list);
        list->setCurrentItem(item);
        list->scrollToItem(item);
    }
}

void ListTab::dropCurrent(QTreeWidget *list)
{
    if (!list)
        return;
    const QSignalBlocker blocker(list);
    list->setCurrentItem(nullptr);
    list->clearSelection();
}

void ListTab::keyPressEvent(QKeyEvent *event)
{
    // The lists ignore F2 (they have no edit triggers), so it arrives here
    // from whichever of them has the focus.
    if (event->key() == Qt::Key_F2) {
        if (auto *list = qobject_cast<EntryList *>(currentList))
            list->startRename(list->currentItem());
        return;
    }
    QTabWidget::keyPressEvent(event);
}
