/*
 * Tests the two-page ListTab and its EntryList pages with Qt Test. Entries reach the tab only
 * through addScriptListItem, called by announce, and list kind 0 fills objectsTree while kind 1
 * fills objectDefinitionsTree. The tests check the default layout, the padded ID and Type texts,
 * sorting by number or German collation, filterCurrent, the F2 rename with its itemRenamed signal,
 * returnPressed, and currentEntryIndex with makeCurrent. initTestCase sets the German default
 * locale before every other test. Tests that need focus, keys or mouse use shownTab to get an
 * exposed window, and the others build a ListTab on the stack.
 */
#include "entrylist.h"
#include "listtab.h"
#include "modaldriver.h"
#include "projectinfo.h"

#include <QApplication>
#include <QCollator>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Announces an entry the way the model does: through 8-bit buffers that are
// gone once the call returns.
void announce(ListTab &tab, int index, const QByteArray &name, long type, int listKind,
              const char *sector = nullptr, const QString &model = QString())
{
    // The copies are what gets overwritten below, so the caller's arrays stay intact; an absent
    // sector stays a null pointer instead of becoming an empty string.
    QByteArray nameBuffer = name;
    QByteArray sectorBuffer = sector ? QByteArray(sector) : QByteArray();
    tab.addScriptListItem(index, nameBuffer.data(), type, listKind,
                          sector ? sectorBuffer.data() : nullptr, model);
    // After the call returns, both buffers hold only '#', so any row text still read through these
    // pointers would show '#' and fail the text checks.
    nameBuffer.fill('#');
    sectorBuffer.fill('#');
}

// Reads a column in display order, so after sortByColumn the list matches the expected sort order.
QStringList columnTexts(const QTreeWidget *list, int column)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(column);
    return texts;
}

// Rows hidden by filterCurrent are skipped; row order is kept.
QStringList visibleNames(const QTreeWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (!list->topLevelItem(i)->isHidden())
            names << list->topLevelItem(i)->text(0);
    }
    return names;
}

// Matches the full text of column 0 exactly and returns the first hit, or nullptr; callers
// dereference the result, so the name must be present.
QTreeWidgetItem *rowOf(const QTreeWidget *list, const QString &name)
{
    const auto found = list->findItems(name, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// Whether Qt here collates for a locale at all; without ICU or the locale's
// data it falls back to code points, and locale order cannot be tested.
bool germanCollation()
{
    // Code-point order fails both checks: 'a' (0x61) comes after 'B' (0x42), and 'ä' (0xE4) comes
    // after 'b', so only real locale collation returns true.
    const QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    return collator.compare(QStringLiteral("a"), QStringLiteral("B")) < 0
           && collator.compare(QStringLiteral("\u00e4"), QStringLiteral("b")) < 0;
}

// Rows whose IDs, types and texts each sort differently by number or locale
// than by their texts' code points.
void sortFixture(ListTab &tab)
{
    // IDs straddle the four- and five-digit texts: numerically 9999 < 10000, but the text "10000"
    // sorts before "9999". Types run from -32768 to 99999. Names, sectors and models mix case and
    // accented letters.
    const struct
    {
        int index;
        const char *name;
        long type;
        const char *sector;
        const char *model;
    } objects[] = {
        {9, "T\xfcr", 5, "Zone", "Pumpe.i3d"},
        {10009, "caf\xe9", -32768, "\xe4u\xdf" "ere", "oak.i3d"},
        {1001, "Zebra", -3, "Mitte", ""},
        {99990, "\xc6" "ble", 0, "innen", "\xd6ltank.i3d"},
        {99989, "Abend", 27, "Zone_2", "apfel.i3d"},
        {9999, "Baum", 8210, "Br\xfc" "cke", "Zaun.i3d"},
        {10000, "delta", 10000, "Acker", "Eiche.i3d"},
        {100000, "Ofen", 99999, "\xd6" "dland", "birke.i3d"},
    };
    // Kind 0 sends each row to the objects list with sector and model; the model is decoded as
    // Latin-1 like the names.
    for (const auto &o : objects)
        announce(tab, o.index, o.name, o.type, 0, o.sector, QString::fromLatin1(o.model));
    const struct
    {
        int index;
        const char *name;
        long type;
    } definitions[] = {{2, "Wache", 27}, {10001, "\xe4rger", 5}, {3, "Zelt", -4}, {1002, "boot", 100}};
    // Kind 1 sends each row to the definitions list, with no sector or model given.
    for (const auto &d : definitions)
        announce(tab, d.index, d.name, d.type, 1);
}

// The rename editor is a QLineEdit child of the viewport; nullptr means no rename is open.
QLineEdit *openEditor(const QTreeWidget *list)
{
    return list->viewport()->findChild<QLineEdit *>();
}

} // namespace

// Each private slot is one Qt Test function, and each *_data slot supplies the rows for the slot
// of the same name.
class TestListTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void rowTexts_data();
    void rowTexts();
    void sortOrder_data();
    void sortOrder();
    void idOrderOfLargeList();
    void changedTextSortsAnew();
    void definitionIgnoresSectorAndModel();
    void unknownListKindShowsErrorAndAddsNothing();
    void filter_data();
    void filter();
    void filterActsOnCurrentListOnly();
    void typeFilterOnObjectsComparesKindCodes();
    void rowsAddedAfterFilterAreVisible();
    void f2Rename_data();
    void f2Rename();
    void f2ShowsEditorOfRowOutOfView_data();
    void f2ShowsEditorOfRowOutOfView();
    void f2OpensNoEditor_data();
    void f2OpensNoEditor();
    void secondF2KeepsTypedText();
    void f2RenamesInCurrentList();
    void programTextChangeIsNoRename();
    void returnPressed();
    void currentEntryIndexAndMakeCurrent();
    void makeCurrentIgnoresUnknownIndex_data();
    void makeCurrentIgnoresUnknownIndex();

private:
    // Returns nullptr when the window is never exposed, so each caller checks it with QVERIFY
    // before going on.
    std::unique_ptr<ListTab> shownTab();
};

void TestListTab::initTestCase()
{
    // The text columns sort for the user's language; the tests expect German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

std::unique_ptr<ListTab> TestListTab::shownTab()
{
    auto tab = std::make_unique<ListTab>(nullptr, "ListTab");
    // A fixed size keeps visualItemRect and the mouse click positions stable from run to run.
    tab->resize(600, 400);
    tab->show();
    tab->activateWindow();
    // Keyboard and mouse tests need a mapped window; on timeout this returns nullptr rather than a
    // half-shown tab.
    if (!QTest::qWaitForWindowExposed(tab.get()))
        return nullptr;
    return tab;
}

void TestListTab::construction()
{
    // Even with a null name, the next check expects the object name "ListTab".
    ListTab tab(nullptr, nullptr);
    QCOMPARE(tab.objectName(), QStringLiteral("ListTab"));
    // Before any page change, the objects page is the list that filterCurrent acts on.
    QCOMPARE(tab.currentList, static_cast<QTreeWidget *>(tab.objectsTree));
    QCOMPARE(tab.objectsTree->objectName(), QStringLiteral("ObjectsTree"));
    QCOMPARE(tab.objectDefinitionsTree->objectName(), QStringLiteral("ObjectDefinitionsTree"));

    QCOMPARE(tab.count(), 2);
    QCOMPARE(tab.widget(0), tab.objectsTree);
    QCOMPARE(tab.widget(1), tab.objectDefinitionsTree);
    QCOMPARE(tab.tabText(0), QStringLiteral("Objects"));
    QCOMPARE(tab.tabText(1), QStringLiteral("Object Definitions"));
    // The objects tooltip is checked only for its line count, three lines.
    QCOMPARE(tab.tabToolTip(0).split('\n').size(), 3);
    QCOMPARE(tab.tabToolTip(1).split('\n').first(),
             QStringLiteral("This is a list of all object definitions (scripts) in this scene2.bin"));

    // Each width list is shorter than its column list: the stretched last column has no fixed
    // width, and column 1 is hidden and skipped below.
    const struct
    {
        EntryList *list;
        QStringList titles;
        QList<int> widths;
    } lists[] = {
        {tab.objectsTree,
         {"Name", "OldName", "ID", "Type", "Sector", "Model"},
         {156, 0, 73, 50, 100}},
        {tab.objectDefinitionsTree, {"Script", "OldScript", "ID", "Type"}, {156, 0, 73}},
    };
    for (const auto &l : lists) {
        QCOMPARE(l.list->columnCount(), int(l.titles.size()));
        for (int c = 0; c < int(l.titles.size()); ++c)
            QCOMPARE(l.list->headerItem()->text(c), l.titles[c]);
        QVERIFY(l.list->isColumnHidden(1));
        // The last column stretches, so only the others keep their width.
        for (int c = 0; c < int(l.widths.size()); ++c) {
            if (c != 1)
                QCOMPARE(l.list->columnWidth(c), l.widths[c]);
        }
        QVERIFY(l.list->header()->stretchLastSection());
        QVERIFY(l.list->isSortingEnabled());
        // Both lists start sorted by column 3, Type, ascending, and the filter tests rely on this
        // for their row order.
        QCOMPARE(l.list->sortColumn(), 3);
        QCOMPARE(l.list->header()->sortIndicatorOrder(), Qt::AscendingOrder);
        QVERIFY(l.list->allColumnsShowFocus());
        // With no edit triggers, double-click or typing cannot open an editor; the rename tests
        // reach editing only through F2 or startRename.
        QCOMPARE(l.list->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
}

// Worked texts: object IDs pad to four digits ("0001") and longer IDs stay unpadded ("12345").
// Object types pad to five digits, except 0, which shows "0". Definition types pad to two digits,
// so 0 shows "00". Negative numbers stay unpadded.
void TestListTab::rowTexts_data()
{
    QTest::addColumn<int>("listKind");
    QTest::addColumn<int>("index");
    QTest::addColumn<long>("type");
    QTest::addColumn<QString>("idText");
    QTest::addColumn<QString>("typeText");

    QTest::addRow("object 1, kind 0") << 0 << 1 << 0L << "0001" << "0";
    QTest::addRow("object 7, kind 8210") << 0 << 7 << 8210L << "0007" << "08210";
    QTest::addRow("object 42, kind 5") << 0 << 42 << 5L << "0042" << "00005";
    QTest::addRow("object 999, kind 99") << 0 << 999 << 99L << "0999" << "00099";
    QTest::addRow("object 1000, kind 9999") << 0 << 1000 << 9999L << "1000" << "09999";
    QTest::addRow("object 12345, kind 10000") << 0 << 12345 << 10000L << "12345" << "10000";
    QTest::addRow("object, negative kind") << 0 << 3 << -32768L << "0003" << "-32768";
    QTest::addRow("definition, type 0") << 1 << 0 << 0L << "0000" << "00";
    QTest::addRow("definition, type 5") << 1 << 42 << 5L << "0042" << "05";
    QTest::addRow("definition, type 27") << 1 << 12345 << 27L << "12345" << "27";
    QTest::addRow("definition, negative type") << 1 << 9 << -4L << "0009" << "-4";
}

void TestListTab::rowTexts()
{
    QFETCH(int, listKind);
    QFETCH(int, index);
    QFETCH(long, type);
    QFETCH(QString, idText);
    QFETCH(QString, typeText);

    ListTab tab;
    // Latin-1 bytes of "Tür"
    announce(tab, index, QByteArray("T\xfcr"), type, listKind, "sector_a", "model.i3d");
    QTreeWidget *list = listKind == 0 ? static_cast<QTreeWidget *>(tab.objectsTree)
                                      : tab.objectDefinitionsTree;
    QTreeWidget *other = listKind == 0 ? static_cast<QTreeWidget *>(tab.objectDefinitionsTree)
                                       : tab.objectsTree;
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(other->topLevelItemCount(), 0);
    const QTreeWidgetItem *row = list->topLevelItem(0);
    // Latin-1 byte 0xFC must decode to U+00FC.
    QCOMPARE(row->text(0), QStringLiteral("T\u00fcr"));
    // Column 1 starts as a copy of the name and later keeps the name from before a rename.
    QCOMPARE(row->text(1), QStringLiteral("T\u00fcr"));
    QCOMPARE(row->text(2), idText);
    QCOMPARE(row->text(3), typeText);
    // What the other windows read back from the cells.
    QCOMPARE(row->text(2).toInt(nullptr, 10), index);
    QCOMPARE(long(row->text(3).toInt(nullptr, 10)), type);
    // Adding a row does not make it current, so the index is -1.
    QCOMPARE(tab.currentEntryIndex(list), -1);
}

// For Type, text order would put "-3" before "-32768" and "10000" before "08210"? No: it would put
// "10000" after "08210" only by chance, so the data lists the order by value: -32768, -3, 0, 5,
// 27, 8210, 10000, 99999.
void TestListTab::sortOrder_data()
{
    QTest::addColumn<int>("listKind");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("order");

    // Fixtures: see sortFixture(). The number columns order by value, where
    // their padded texts would not; the text columns order as a German reader
    // expects, where code points would put small letters and letters with
    // accents after every capital.
    QTest::addRow("objects by ID") << 0 << 2 << false
                                   << QStringList{"0009",  "1001",  "9999",  "10000",
                                                  "10009", "99989", "99990", "100000"};
    QTest::addRow("objects by ID, descending")
        << 0 << 2 << true
        << QStringList{"100000", "99990", "99989", "10009", "10000", "9999", "1001", "0009"};
    QTest::addRow("objects by Type, as filled")
        << 0 << 3 << false
        << QStringList{"-32768", "-3", "0", "00005", "00027", "08210", "10000", "99999"};
    QTest::addRow("objects by Name")
        << 0 << 0 << false
        << QStringList{"Abend", "\u00c6ble", "Baum", "caf\u00e9", "delta", "Ofen", "T\u00fcr",
                       "Zebra"};
    QTest::addRow("objects by Name, descending")
        << 0 << 0 << true
        << QStringList{"Zebra", "T\u00fcr", "Ofen", "delta", "caf\u00e9", "Baum", "\u00c6ble",
                       "Abend"};
    QTest::addRow("objects by Sector")
        << 0 << 4 << false
        << QStringList{"Acker", "\u00e4u\u00dfere", "Br\u00fccke", "innen", "Mitte",
                       "\u00d6dland", "Zone", "Zone_2"};
    QTest::addRow("objects by Model")
        << 0 << 5 << false
        << QStringList{"",        "apfel.i3d",        "birke.i3d", "Eiche.i3d",
                       "oak.i3d", "\u00d6ltank.i3d", "Pumpe.i3d", "Zaun.i3d"};
    QTest::addRow("definitions by ID")
        << 1 << 2 << false << QStringList{"0002", "0003", "1002", "10001"};
    QTest::addRow("definitions by Type, as filled")
        << 1 << 3 << false << QStringList{"-4", "05", "27", "100"};
    QTest::addRow("definitions by Script")
        << 1 << 0 << false << QStringList{"\u00e4rger", "boot", "Wache", "Zelt"};
}

void TestListTab::sortOrder()
{
    QFETCH(int, listKind);
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(QStringList, order);

    // Only the ID and Type columns, 2 and 3, sort without collation, so they run everywhere; text
    // columns are skipped when the check above fails.
    if (column != 2 && column != 3 && !germanCollation())
        QSKIP("This system's Qt cannot collate for a locale (no ICU, no locale data).");
    ListTab tab;
    sortFixture(tab);
    EntryList *list = listKind == 0 ? tab.objectsTree : tab.objectDefinitionsTree;
    list->sortByColumn(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    QCOMPARE(columnTexts(list, column), order);
}

// 10050 rows push IDs past four digits, so the whole ID column must sort by value in both
// directions.
void TestListTab::idOrderOfLargeList()
{
    // From 10,000 entries on the ID text has five digits, and text order
    // would put 10009 before 1001.
    constexpr int count = 10050;
    ListTab tab;
    for (int i = 0; i < count; ++i) {
        // Every index once, in a scrambled order (7919 is prime to count).
        const int index = int((i * 7919L) % count) + 1;
        // Names run backwards from the index, so sorting by name could not pass for sorting by ID.
        announce(tab, index, "o" + QByteArray::number(count - index), 0x2012 + i % 3, 0);
    }
    EntryList *list = tab.objectsTree;
    QCOMPARE(list->topLevelItemCount(), count);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        list->sortByColumn(2, order);
        const QStringList ids = columnTexts(list, 2);
        for (int row = 0; row < count; ++row) {
            // In ascending order row r holds ID r + 1; in descending order row 0 holds 10050.
            const int expected = order == Qt::AscendingOrder ? row + 1 : count - row;
            QCOMPARE(ids[row].toInt(), expected);
        }
    }
}

void TestListTab::changedTextSortsAnew()
{
    if (!germanCollation())
        QSKIP("This system's Qt cannot collate for a locale (no ICU, no locale data).");
    ListTab tab;
    sortFixture(tab);
    EntryList *list = tab.objectsTree;
    list->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(columnTexts(list, 0).first(), QStringLiteral("Abend"));
    // The row's prepared order follows its new text.
    rowOf(list, "Abend")->setText(0, QStringLiteral("\u00fcber"));
    QCOMPARE(columnTexts(list, 0),
             QStringList({"\u00c6ble", "Baum", "caf\u00e9", "delta", "Ofen", "T\u00fcr",
                          "\u00fcber", "Zebra"}));
    list->sortByColumn(3, Qt::AscendingOrder);
    // As text, "-40000" would sort after "-32768", because '4' > '3'; by value it is the new
    // smallest type and goes to the top.
    rowOf(list, "Baum")->setText(3, QStringLiteral("-40000"));
    QCOMPARE(columnTexts(list, 3).first(), QStringLiteral("-40000"));
}

void TestListTab::definitionIgnoresSectorAndModel()
{
    ListTab tab;
    announce(tab, 4, "def", 27, 1, "sector", "model");
    const QTreeWidgetItem *row = tab.objectDefinitionsTree->topLevelItem(0);
    // A definition row has only four columns, so the sector and model given for it are dropped.
    QCOMPARE(row->columnCount(), 4);

    announce(tab, 5, "obj", 0x2012, 0);
    const QTreeWidgetItem *object = tab.objectsTree->topLevelItem(0);
    // An object announced without a sector gets empty Sector and Model cells.
    QCOMPARE(object->text(4), QString());
    QCOMPARE(object->text(5), QString());
}

void TestListTab::unknownListKindShowsErrorAndAddsNothing()
{
    auto tab = shownTab();
    QVERIFY(tab);
    announce(*tab, 1, "kept", 5, 1);

    QString title;
    QString text;
    QWidget *parent = nullptr;
    ModalDriver boxes;
    // The handler must be in place before the announce that shows the box. It records the box's
    // title, text and parent, then presses Ok so the call can return.
    boxes.then([&](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            title = box->windowTitle();
            text = box->text();
            parent = box->parentWidget();
        }
        ModalDriver::press(QMessageBox::Ok)(w);
    });
    // List kind 2 is neither 0 nor 1, so no row is added and the error box shows instead.
    announce(*tab, 2, "lost", 5, 2, "sector", "model");

    QCOMPARE(title, QStringLiteral("Error!"));
    QCOMPARE(text, QStringLiteral("Target Listview doesn't exist!\nPlease write a bug report to ")
                       + QLatin1String(projectinfo::contactAddress) + '.');
    // The box is parented to the tab itself.
    QCOMPARE(parent, tab.get());
    // The failed announce leaves the earlier row alone and adds nothing to either list.
    QCOMPARE(columnTexts(tab->objectDefinitionsTree, 0), QStringList({"kept"}));
    QCOMPARE(tab->objectsTree->topLevelItemCount(), 0);
}

// Mode 0 means starts-with, 1 contains and 2 ends-with; any other mode, or an empty text, skips
// the name test. Name tests are case-sensitive, ID bounds are inclusive, and -1 turns a bound or
// the type test off.
void TestListTab::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lowestId");
    QTest::addColumn<int>("highestId");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("visible");

    // Fixture: Door1 (1, type 05), door2 (2, 27), BigDoor (10, 05),
    // Window (25, 27), Doorway (100, 06), in that list order.
    const QStringList all{"Door1", "BigDoor", "Doorway", "door2", "Window"};
    // The visible order in the data is the default Type sort: 05, 05, 06, 27, 27.
    QTest::addRow("no test") << "" << -1 << -1 << -1 << -1 << all;
    QTest::addRow("empty name with a mode") << "" << 0 << -1 << -1 << -1 << all;
    QTest::addRow("starts with, case-sensitive")
        << "door" << 0 << -1 << -1 << -1 << QStringList{"door2"};
    QTest::addRow("starts with") << "Door" << 0 << -1 << -1 << -1
                                 << QStringList{"Door1", "Doorway"};
    QTest::addRow("contains") << "oor" << 1 << -1 << -1 << -1
                              << QStringList{"Door1", "BigDoor", "Doorway", "door2"};
    QTest::addRow("ends with") << "Door" << 2 << -1 << -1 << -1 << QStringList{"BigDoor"};
    QTest::addRow("mode without name test") << "Door" << 7 << -1 << -1 << -1 << all;
    QTest::addRow("name text with mode -1") << "Door" << -1 << -1 << -1 << -1 << all;
    QTest::addRow("lowest id") << "" << -1 << 10 << -1 << -1
                               << QStringList{"BigDoor", "Doorway", "Window"};
    QTest::addRow("highest id") << "" << -1 << -1 << 10 << -1
                                << QStringList{"Door1", "BigDoor", "door2"};
    // Mode 1 with no text is no name test; IDs 2..25 keep door2 (2), BigDoor (10) and Window (25).
    QTest::addRow("both bounds") << "" << 1 << 2 << 25 << -1
                                 << QStringList{"BigDoor", "door2", "Window"};
    QTest::addRow("bounds exclude everything") << "" << -1 << 10 << 5 << -1 << QStringList{};
    QTest::addRow("lowest id 0") << "" << -1 << 0 << -1 << -1 << all;
    QTest::addRow("type") << "" << -1 << -1 << -1 << 5 << QStringList{"Door1", "BigDoor"};
    QTest::addRow("type nobody has") << "" << -1 << -1 << -1 << 99 << QStringList{};
    // Contains "Door" keeps Door1, BigDoor and Doorway but not door2; IDs 1..10 drop Doorway; type
    // 5 keeps both that remain.
    QTest::addRow("all tests together")
        << "Door" << 1 << 1 << 10 << 5 << QStringList{"Door1", "BigDoor"};
}

void TestListTab::filter()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(int, lowestId);
    QFETCH(int, highestId);
    QFETCH(int, type);
    QFETCH(QStringList, visible);

    ListTab tab;
    announce(tab, 1, "Door1", 5, 1);
    announce(tab, 2, "door2", 27, 1);
    announce(tab, 10, "BigDoor", 5, 1);
    announce(tab, 25, "Window", 27, 1);
    announce(tab, 100, "Doorway", 6, 1);
    // filterCurrent acts on currentList, which is set here by hand because no page is changed.
    tab.currentList = tab.objectDefinitionsTree;

    // Every request starts from the rows as they are: hidden ones come back
    // when the new request lets them pass.
    tab.filterCurrent(QString(), -1, 10, 5, -1);
    QVERIFY(visibleNames(tab.objectDefinitionsTree).isEmpty());
    tab.filterCurrent(text, mode, lowestId, highestId, type);
    QCOMPARE(visibleNames(tab.objectDefinitionsTree), visible);

    // All tests off brings back all five rows.
    tab.filterCurrent(QString(), -1, -1, -1, -1);
    QCOMPARE(visibleNames(tab.objectDefinitionsTree).size(), 5);
}

void TestListTab::filterActsOnCurrentListOnly()
{
    ListTab tab;
    announce(tab, 1, "door", 5, 1);
    announce(tab, 2, "crate", 0x2012, 0);
    announce(tab, 3, "door", 0x2012, 0);

    // Before any page change the objects list is the one in front.
    tab.filterCurrent("door", 0, -1, -1, -1);
    QCOMPARE(visibleNames(tab.objectsTree), QStringList({"door"}));
    QCOMPARE(visibleNames(tab.objectDefinitionsTree), QStringList({"door"}));

    tab.currentList = tab.objectDefinitionsTree;
    // Only the definitions list changes; the objects filter from before stays in place.
    tab.filterCurrent("crate", 0, -1, -1, -1);
    QVERIFY(visibleNames(tab.objectDefinitionsTree).isEmpty());
    QCOMPARE(visibleNames(tab.objectsTree), QStringList({"door"}));
}

void TestListTab::typeFilterOnObjectsComparesKindCodes()
{
    ListTab tab;
    announce(tab, 1, "enemy", 27, 0);
    announce(tab, 2, "model", 0x2012, 0);
    announce(tab, 3, "light", 0x0005, 0);
    announce(tab, 4, "script", 27, 1);

    // Mode 1 with empty text tests only the type, compared against the kind passed to announce;
    // the definition with type 27 is left alone because it is in the other list.
    tab.filterCurrent(QString(), 1, -1, -1, 27);
    QCOMPARE(visibleNames(tab.objectsTree), QStringList({"enemy"}));
    tab.filterCurrent(QString(), 1, -1, -1, 0x2012);
    QCOMPARE(visibleNames(tab.objectsTree), QStringList({"model"}));
}

void TestListTab::rowsAddedAfterFilterAreVisible()
{
    ListTab tab;
    announce(tab, 1, "a", 5, 0);
    tab.filterCurrent("zzz", 1, -1, -1, -1);
    // A row added after filtering stays visible although "zzz" would hide it; the filter is not
    // applied again to new rows.
    announce(tab, 2, "b", 5, 0);
    QCOMPARE(visibleNames(tab.objectsTree), QStringList({"b"}));
}

// renames is the number of itemRenamed signals expected; only Return or Enter commit the edit.
void TestListTab::f2Rename_data()
{
    QTest::addColumn<QString>("typed");
    // How the editor is left: a key pressed in it, or something else the
    // user does meanwhile.
    QTest::addColumn<QString>("leave");
    QTest::addColumn<int>("renames");

    QTest::addRow("new name, Return") << "Gate" << "Return" << 1;
    QTest::addRow("new name, Enter") << "Gate" << "Enter" << 1;
    // A rename to the same text still reaches the main window.
    QTest::addRow("unchanged name") << "Door1" << "Return" << 1;
    QTest::addRow("cancelled") << "Gate" << "Escape" << 0;
    // Tab drops the edit as Escape does; it moves on to no other row.
    QTest::addRow("Tab") << "Gate" << "Tab" << 0;
    QTest::addRow("Shift+Tab") << "Gate" << "Backtab" << 0;
    QTest::addRow("focus moved away") << "Gate" << "focus" << 0;
    QTest::addRow("another row clicked") << "Gate" << "click" << 0;
    QTest::addRow("list sorted by another column") << "Gate" << "sort" << 0;
    QTest::addRow("row filtered away") << "Gate" << "filter" << 0;
    QTest::addRow("other page brought to the front") << "Gate" << "page" << 0;
    QTest::addRow("list emptied") << "Gate" << "clear" << 0;
}

void TestListTab::f2Rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, leave);
    QFETCH(int, renames);

    auto tab = shownTab();
    QVERIFY(tab);
    announce(*tab, 1, "Door1", 0x2012, 0, "sector");
    announce(*tab, 2, "Crate", 0x2012, 0, "sector");
    EntryList *list = tab->objectsTree;
    QTreeWidgetItem *row = rowOf(list, "Door1");
    list->setCurrentItem(row);
    list->setFocus();
    // itemRenamed carries the row, the column and the new text, which are checked below.
    QSignalSpy spy(list, &EntryList::itemRenamed);

    // F2 opens an editor on the current row, filled with its name.
    QTest::keyClick(list, Qt::Key_F2);
    QLineEdit *editor = openEditor(list);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Door1"));
    editor->setText(typed);
    if (leave == QLatin1String("Return")) {
        QTest::keyClick(editor, Qt::Key_Return);
    } else if (leave == QLatin1String("Enter")) {
        QTest::keyClick(editor, Qt::Key_Enter);
    } else if (leave == QLatin1String("Escape")) {
        QTest::keyClick(editor, Qt::Key_Escape);
    } else if (leave == QLatin1String("Tab")) {
        QTest::keyClick(editor, Qt::Key_Tab);
    } else if (leave == QLatin1String("Backtab")) {
        QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (leave == QLatin1String("focus")) {
        // A new line edit parented to the tab takes the focus; it is deleted along with the tab.
        auto *elsewhere = new QLineEdit(tab.get());
        elsewhere->show();
        elsewhere->setFocus();
        QVERIFY(elsewhere->hasFocus());
    } else if (leave == QLatin1String("click")) {
        const QRect other = list->visualItemRect(rowOf(list, "Crate"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, other.center());
    } else if (leave == QLatin1String("sort")) {
        QHeaderView *header = list->header();
        // A click in the middle of the Name header switches the sort from column 3 to column 0.
        const int x = header->sectionViewportPosition(0) + header->sectionSize(0) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        QCOMPARE(list->sortColumn(), 0);
    } else if (leave == QLatin1String("filter")) {
        // Starts-with "Crate" hides Door1, the row being edited.
        tab->filterCurrent("Crate", 0, -1, -1, -1);
    } else if (leave == QLatin1String("page")) {
        tab->setCurrentIndex(1);
    } else if (leave == QLatin1String("clear")) {
        // clear() deletes the rows, so the saved row pointer would dangle and is nulled.
        list->clear();
        row = nullptr;
    }
    // The editor may close later, through the event loop, so this waits instead of checking once.
    QTRY_VERIFY(!openEditor(list));
    // Whatever has the keyboard now, Return must not bring the edit back.
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClick(focus, Qt::Key_Return);

    QCOMPARE(spy.size(), renames);
    // After clear() there is no row left to check.
    if (!row)
        return;
    // Editable only while its rename was open.
    QVERIFY(!(row->flags() & Qt::ItemIsEditable));
    // This matches both "Tab" and "Backtab": neither key moves the current row.
    if (leave.endsWith(QLatin1String("tab"), Qt::CaseInsensitive))
        QCOMPARE(list->currentItem(), row);
    if (renames) {
        QCOMPARE(spy.first().at(0).value<QTreeWidgetItem *>(), row);
        QCOMPARE(spy.first().at(1).toInt(), 0);
        QCOMPARE(spy.first().at(2).toString(), typed);
        QCOMPARE(row->text(0), typed);
    } else {
        QCOMPARE(row->text(0), QStringLiteral("Door1"));
    }
    // The old name stays for the byte delta of the rename.
    QCOMPARE(row->text(1), QStringLiteral("Door1"));
    QCOMPARE(rowOf(list, "Crate")->text(0), QStringLiteral("Crate"));
}

void TestListTab::f2ShowsEditorOfRowOutOfView_data()
{
    QTest::addColumn<bool>("scrollSideways");
    QTest::addRow("row above the view") << false;
    QTest::addRow("row above and left of the view") << true;
}

void TestListTab::f2ShowsEditorOfRowOutOfView()
{
    QFETCH(bool, scrollSideways);

    auto tab = shownTab();
    QVERIFY(tab);
    // Narrow enough for a horizontal scroll bar.
    tab->resize(260, 250);
    for (int i = 1; i <= 300; ++i)
        announce(*tab, i, "object_" + QByteArray::number(i), 0x2012, 0, "sector");
    EntryList *list = tab->objectsTree;
    // All rows share one type, so the first row under the default Type sort is the one to be
    // scrolled away from.
    QTreeWidgetItem *row = list->topLevelItem(0);
    list->setCurrentItem(row);
    list->setFocus();
    // The scroll range exists only after layout, so this waits for it before scrolling to the
    // bottom.
    QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    if (scrollSideways) {
        QTRY_VERIFY(list->horizontalScrollBar()->maximum() > 0);
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    }
    // Makes sure the current row is really out of view before F2 is pressed.
    QVERIFY(!list->viewport()->rect().intersects(list->visualItemRect(row)));
    QSignalSpy spy(list, &EntryList::itemRenamed);

    QTest::keyClick(list, Qt::Key_F2);
    QLineEdit *editor = openEditor(list);
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(editor->hasFocus());
    // The whole editor lies inside the visible part of the list.
    QVERIFY2(list->viewport()->rect().contains(editor->geometry()),
             qPrintable(QStringLiteral("editor at %1,%2 %3x%4")
                            .arg(editor->x())
                            .arg(editor->y())
                            .arg(editor->width())
                            .arg(editor->height())));
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, "_seen");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).value<QTreeWidgetItem *>(), row);
    // Column 1 holds the original name, so End plus "_seen" must give it with the suffix.
    QCOMPARE(spy.first().at(2).toString(), row->text(1) + "_seen");
}

void TestListTab::f2OpensNoEditor_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addRow("empty list") << "empty";
    QTest::addRow("no current row") << "no current row";
    QTest::addRow("current row filtered away") << "filtered";
}

void TestListTab::f2OpensNoEditor()
{
    QFETCH(QString, situation);

    auto tab = shownTab();
    QVERIFY(tab);
    EntryList *list = tab->objectsTree;
    if (situation != QLatin1String("empty")) {
        announce(*tab, 5, "Blind_spot", 0x2012, 0);
        announce(*tab, 6, "T\xfcr_6", 0x2012, 0);
    }
    if (situation == QLatin1String("filtered")) {
        list->setCurrentItem(rowOf(list, QStringLiteral("T\u00fcr_6")));
        tab->filterCurrent("Blind", 0, -1, -1, -1);
        // Current row "Tür_6" is hidden by the starts-with "Blind" filter while it stays current.
        QVERIFY(list->currentItem()->isHidden());
    }
    list->setFocus();
    // Keep the list from making a row current when it takes the focus.
    if (situation == QLatin1String("no current row"))
        list->setCurrentItem(nullptr);
    QSignalSpy spy(list, &EntryList::itemRenamed);

    QTest::keyClick(list, Qt::Key_F2);
    QVERIFY(!openEditor(list));
    // What the user types next goes nowhere near a rename.
    QTest::keyClicks(QApplication::focusWidget(), "Blind");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!openEditor(list));
    QCOMPARE(spy.size(), 0);
    if (situation == QLatin1String("filtered"))
        QCOMPARE(rowOf(list, QStringLiteral("T\u00fcr_6"))->text(0), QStringLiteral("T\u00fcr_6"));
}

void TestListTab::secondF2KeepsTypedText()
{
    auto tab = shownTab();
    QVERIFY(tab);
    announce(*tab, 1, "Door1", 0x2012, 0);
    announce(*tab, 2, "Crate", 0x2012, 0);
    EntryList *list = tab->objectsTree;
    list->setCurrentItem(rowOf(list, "Door1"));
    list->setFocus();
    QSignalSpy spy(list, &EntryList::itemRenamed);

    QTest::keyClick(list, Qt::Key_F2);
    QLineEdit *editor = openEditor(list);
    QVERIFY(editor);
    // "Ga" replaces the whole name, so the editor holds just "Ga".
    editor->selectAll();
    QTest::keyClicks(editor, "Ga");
    // F2 again, from the editor as the user presses it, and from the list.
    QTest::keyClick(editor, Qt::Key_F2);
    list->startRename(rowOf(list, "Crate"));
    QCOMPARE(openEditor(list), editor);
    QCOMPARE(list->viewport()->findChildren<QLineEdit *>().size(), 1);
    QCOMPARE(editor->text(), QStringLiteral("Ga"));
    QTest::keyClicks(editor, "te");
    QTest::keyClick(editor, Qt::Key_Return);

    QTRY_COMPARE(spy.size(), 1);
    // The committed rename goes to the row first edited, now "Gate"; Crate is left unchanged.
    QCOMPARE(spy.first().at(0).value<QTreeWidgetItem *>(), rowOf(list, "Gate"));
    QCOMPARE(rowOf(list, "Crate")->text(0), QStringLiteral("Crate"));
}

void TestListTab::f2RenamesInCurrentList()
{
    auto tab = shownTab();
    QVERIFY(tab);
    announce(*tab, 1, "object", 0x2012, 0);
    announce(*tab, 2, "script", 5, 1);
    // Both lists get a current row, so a rename on the wrong list would have something to act on.
    tab->objectsTree->setCurrentItem(tab->objectsTree->topLevelItem(0));
    tab->objectDefinitionsTree->setCurrentItem(tab->objectDefinitionsTree->topLevelItem(0));
    tab->setCurrentIndex(1);
    // Setting the page alone does not set currentList here, so both are set by hand.
    tab->currentList = tab->objectDefinitionsTree;
    QSignalSpy objectRenames(tab->objectsTree, &EntryList::itemRenamed);
    QSignalSpy scriptRenames(tab->objectDefinitionsTree, &EntryList::itemRenamed);

    tab->objectDefinitionsTree->setFocus();
    QTest::keyClick(tab->objectDefinitionsTree, Qt::Key_F2);
    QLineEdit *editor = openEditor(tab->objectDefinitionsTree);
    QVERIFY(editor);
    // Only the list in front opens an editor.
    QVERIFY(!openEditor(tab->objectsTree));
    editor->setText("renamed");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!openEditor(tab->objectDefinitionsTree));

    QCOMPARE(scriptRenames.size(), 1);
    QCOMPARE(objectRenames.size(), 0);
}

void TestListTab::programTextChangeIsNoRename()
{
    auto tab = shownTab();
    QVERIFY(tab);
    announce(*tab, 1, "a", 5, 1);
    QTreeWidgetItem *row = tab->objectDefinitionsTree->topLevelItem(0);
    QSignalSpy spy(tab->objectDefinitionsTree, &EntryList::itemRenamed);
    // Also after the row was made renamable once.
    tab->objectDefinitionsTree->startRename(row);
    QTest::keyClick(openEditor(tab->objectDefinitionsTree), Qt::Key_Escape);
    // A text set by the program must not look like a user rename, even on a row that was renamable
    // once.
    row->setText(0, "b");
    QCOMPARE(spy.size(), 0);
}

void TestListTab::returnPressed()
{
    auto tab = shownTab();
    QVERIFY(tab);
    tab->setCurrentIndex(1);
    EntryList *list = tab->objectDefinitionsTree;
    QSignalSpy spy(list, &EntryList::returnPressed);
    list->setFocus();

    // With no rows there is no current row, so Return emits nothing.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(spy.size(), 0);

    announce(*tab, 1, "first", 5, 1);
    announce(*tab, 2, "second", 27, 1);
    QTreeWidgetItem *row = rowOf(list, "second");
    list->setCurrentItem(row);
    QTest::keyClick(list, Qt::Key_Return);
    // Return and Enter each emit once, passing the current row.
    QTest::keyClick(list, Qt::Key_Enter);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).value<QTreeWidgetItem *>(), row);

    const QRect cell = list->visualItemRect(row);
    // A double-click is not treated as returnPressed.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(spy.size(), 2);

    // A current row the filter hides opens nothing.
    tab->currentList = list;
    tab->filterCurrent("first", 0, -1, -1, -1);
    // Hiding a row by filter leaves it current, and Return on it still emits nothing.
    QCOMPARE(list->currentItem(), row);
    QVERIFY(row->isHidden());
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(spy.size(), 2);
}

void TestListTab::currentEntryIndexAndMakeCurrent()
{
    ListTab tab;
    for (int i = 1; i <= 30; ++i)
        announce(tab, i, QByteArray("def") + QByteArray::number(i), i % 3 ? 5 : 27, 1);
    EntryList *list = tab.objectDefinitionsTree;
    QCOMPARE(tab.currentEntryIndex(list), -1);
    // A null list gives -1, as a list with no current row does.
    QCOMPARE(tab.currentEntryIndex(nullptr), -1);

    QSignalSpy current(list, &QTreeWidget::currentItemChanged);
    QSignalSpy selection(list, &QTreeWidget::itemSelectionChanged);
    // makeCurrent picks the row by its ID text and emits neither currentItemChanged nor
    // itemSelectionChanged.
    tab.makeCurrent(list, 12);
    QCOMPARE(tab.currentEntryIndex(list), 12);
    QCOMPARE(list->currentItem()->text(0), QStringLiteral("def12"));
    QCOMPARE(current.size(), 0);
    QCOMPARE(selection.size(), 0);

    // A refill as the main window does it: the row of the entry comes back.
    const int before = tab.currentEntryIndex(list);
    {
        // The blocker keeps clear() and the refill from emitting signals, so the spy counts only
        // what makeCurrent does.
        const QSignalBlocker blocker(list);
        list->clear();
        for (int i = 1; i <= 30; ++i)
            announce(tab, i, QByteArray("new") + QByteArray::number(i), i % 3 ? 5 : 27, 1);
    }
    QCOMPARE(tab.currentEntryIndex(list), -1);
    // The refill gives the same IDs under new names, so the saved index 12 finds "new12".
    tab.makeCurrent(list, before);
    QCOMPARE(list->currentItem()->text(0), QStringLiteral("new12"));
    QCOMPARE(current.size(), 0);
}

void TestListTab::makeCurrentIgnoresUnknownIndex_data()
{
    QTest::addColumn<int>("entryIndex");
    // -1 is no entry, 77 is in no list, and 5 exists only in the objects list.
    QTest::addRow("none") << -1;
    QTest::addRow("not in the list") << 77;
    QTest::addRow("entry of the other list") << 5;
}

void TestListTab::makeCurrentIgnoresUnknownIndex()
{
    QFETCH(int, entryIndex);
    ListTab tab;
    announce(tab, 1, "a", 5, 1);
    announce(tab, 2, "b", 5, 1);
    announce(tab, 5, "object", 0x2012, 0);

    tab.makeCurrent(tab.objectDefinitionsTree, entryIndex);
    QCOMPARE(tab.objectDefinitionsTree->currentItem(), nullptr);

    tab.makeCurrent(tab.objectDefinitionsTree, 2);
    // An unknown index leaves the current row as it was, here ID 2.
    tab.makeCurrent(tab.objectDefinitionsTree, entryIndex);
    QCOMPARE(tab.currentEntryIndex(tab.objectDefinitionsTree), 2);
}

// QTEST_MAIN provides main, creates the QApplication that the widget tests need, and runs every
// slot in declaration order.
QTEST_MAIN(TestListTab)
#include "tst_listtab.moc"
