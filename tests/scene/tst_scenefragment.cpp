/*
 * Tests exporting single object and definition entries, and 79-byte behaviour blocks, from an open
 * scene into fragment files, then importing them into the same or another scene. It also checks
 * that the model refuses fragments, targets and sources that are not what they must be. Each test
 * builds a scene with build(sampleScene()), opens it with sceneedit and runs
 * ListingSpy::regenerate first, then compares file bytes with what scenebuilder produces. Failure
 * paths hand the model one of three SceneIo doubles: FullDiskIo refuses writes, FailingIo fails a
 * chosen call, and MeddlingIo changes the target at the first sync. Tests that count leftover
 * files work in a folder emptied by freshFolder.
 */
#include "failingio.h"
#include "listingspy.h"
#include "scenebuilder.h"
#include "sceneedit.h"
#include "scenefiles.h"
#include "sceneio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A disk that takes no more bytes once it is full.
class FullDiskIo : public SceneIo
{
public:
    // Set by a test between calls. While it is true, every write fails without the real write
    // being attempted; all other calls pass through unchanged.
    bool full = false;
    bool write(std::FILE *file, const char *data, qint64 size) override
    {
        return !full && SceneIo::write(file, data, size);
    }
};

// Another program that acts on the export's target while the new fragment is
// being forced onto the disk.
class MeddlingIo : public SceneIo
{
public:
    // Runs at most once. sync swaps it for nullptr before calling it, so later syncs, and any sync
    // made from inside it, go straight through.
    std::function<void()> meddle;
    bool sync(std::FILE *file) override
    {
        if (meddle)
            std::exchange(meddle, nullptr)();
        // The real sync still runs after the meddling, so the export goes on as it otherwise
        // would.
        return SceneIo::sync(file);
    }
};

// Every entry of a folder, hidden ones included.
QStringList entriesOf(const QString &folder)
{
    // Hidden and System are included so dot-files and special files left in the folder are counted
    // too. Sorting lets the result be compared with a fixed QStringList.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

using namespace scenebuilder;
using scenefiles::u32At;

// Exporting entries to fragment files and importing them, and refusing
// fragments that are not what they claim.
class tst_SceneFragment : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void objectRoundTrip();
    void definitionIntoAnotherFile();
    void behaviourRoundTrip();
    void exportReplacesAndReportsFailure();
    void refusedFragments_data();
    void refusedFragments();
    void fragmentThatIsNoFile_data();
    void fragmentThatIsNoFile();
    void otherNamesOfOwnFiles_data();
    void otherNamesOfOwnFiles();
    void failedExportLeavesOldTarget_data();
    void failedExportLeavesOldTarget();
    void failedExportAtEveryCall_data();
    void failedExportAtEveryCall();
    void exportThroughSymbolicLink_data();
    void exportThroughSymbolicLink();
    void replacedFragmentKeepsItsPermissions();
    void targetChangedDuringExport_data();
    void targetChangedDuringExport();
    void behaviourNeedsAnEnemyWithScript_data();
    void behaviourNeedsAnEnemyWithScript();

private:
    // Path of a name in the shared temporary folder. The folder lives as long as the test object,
    // so files from earlier tests may still be there.
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    // An empty folder of its own, to see every file an operation leaves.
    QString freshFolder(const char *name) const;
    // Local 8-bit encoding of a path, the form that sceneedit's char* calls take.
    static QByteArray native(const QString &p) { return QFile::encodeName(p); }
    QTemporaryDir dir;
};

// Runs before each test function; the folder itself is created once, together with the test
// object.
void tst_SceneFragment::init()
{
    QVERIFY(dir.isValid());
}

QString tst_SceneFragment::freshFolder(const char *name) const
{
    const QString folder = path(name);
    // Removes whatever an earlier run or row left, so entriesOf sees only this test's files.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

void tst_SceneFragment::objectRoundTrip()
{
    Scene s = sampleScene();
    s.behindLogicalEnd = "ZZ";
    // before is also the base from which the expected result is computed after the two imports.
    const QByteArray before = build(s);
    QVERIFY(writeFile(path("scene2.bin"), before));
    sceneedit model(native(path("scene2.bin")).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    // The old file is longer than the record, so the exact comparison below shows the target was
    // replaced whole and no old tail remains.
    QVERIFY(writeFile(path("tower.vtr"), "old content that is longer than nothing"));
    QVERIFY(model.export_sector_full(1, native(path("tower.vtr")).constData()));
    QCOMPARE(readFile(path("tower.vtr")), objectRecord(s.objects[0]));
    // Entry numbers are 1-based: entry 4 is objects[3].
    QVERIFY(model.export_sector_full(4, native(path("guard.vtr")).constData()));
    QCOMPARE(readFile(path("guard.vtr")), objectRecord(s.objects[3]));

    // Two imports in a row, with the walks between them.
    QVERIFY2(model.import_sector_full(native(path("tower.vtr")).constData()),
             qPrintable(model.errorString()));
    QVERIFY(spy.regenerate());
    QVERIFY(model.import_sector_full(native(path("guard.vtr")).constData()));
    // Imports append, so the expected scene is the old one with both records added after the
    // existing objects.
    Scene after = s;
    after.objects.push_back(s.objects[0]);
    after.objects.push_back(s.objects[3]);
    QCOMPARE(readFile(path("scene2.bin")),
             scenefiles::expectedAfter(before, u32At(before, 2), scenefiles::content(after),
                                       false));

    QVERIFY(spy.regenerate());
    // Four sample objects plus the two imported ones; the walk lists the imported entries at
    // indexes 6 and 7.
    QCOMPARE(spy.objects.size(), size_t(6));
    QCOMPARE(spy.objects[4].index, 6);
    QCOMPARE(spy.objects[4].name, s.objects[0].name);
    QCOMPARE(spy.objects[4].model, QStringLiteral("tower_big.mdl"));
    QCOMPARE(spy.objects[5].index, 7);
    QCOMPARE(spy.definitions.size(), s.definitions.size());
    // Reads the first imported entry's placement, which must equal that of the exported original.
    QVERIFY(model.read_sector_standard(6));
    QCOMPARE(spy.placements.back().values, s.objects[0].placement);
    // The definitions were not touched, so their scripts still read back as before.
    QCOMPARE(model.read_defobj_script(1), QString::fromLatin1(s.definitions[0].script));
}

void tst_SceneFragment::definitionIntoAnotherFile()
{
    const Scene s = sampleScene();
    QVERIFY(writeFile(path("a.bin"), build(s)));
    // A second scene with one object, one definition and bytes after the definitions, all of which
    // must survive the import.
    Scene other;
    Object o;
    o.name = "Only";
    other.objects.push_back(o);
    Definition d;
    d.name = "Soldier"; // the same name as the imported one: kept as it is
    d.type = 3;
    d.data = "abc";
    other.definitions.push_back(d);
    other.afterDefinitions = "END!";
    const QByteArray before = build(other);
    QVERIFY(writeFile(path("b.bin"), before));

    {
        // Scoped so the model of a.bin is closed before b.bin is opened; only the fragment file
        // carries data between them.
        sceneedit a(native(path("a.bin")).constData());
        ListingSpy spy(&a);
        QVERIFY(spy.regenerate());
        QVERIFY(a.export_defobj_full(2, native(path("soldier.vtr")).constData()));
    }
    QCOMPARE(readFile(path("soldier.vtr")), definitionRecord(s.definitions[1]));

    sceneedit b(native(path("b.bin")).constData());
    ListingSpy spy(&b);
    QVERIFY(spy.regenerate());
    QVERIFY2(b.import_defobj_full(native(path("soldier.vtr")).constData()),
             qPrintable(b.errorString()));
    Scene after = other;
    after.definitions.push_back(s.definitions[1]);
    // The bytes must equal build(after) exactly: the record is added after the existing
    // definition, and the rest of b.bin, including END!, is kept.
    QCOMPARE(readFile(path("b.bin")), build(after));
    QVERIFY(spy.regenerate());
    QCOMPARE(spy.definitions.size(), size_t(2));
    QCOMPARE(spy.definitions[1].index, 2);
    QCOMPARE(spy.definitions[1].name, QByteArray("Soldier"));
    // 27 is the type of definitions[1] in the sample scene, carried across by the record.
    QCOMPARE(spy.definitions[1].type, 27L);
    QCOMPARE(b.read_defobj_script(2), QString::fromLatin1(s.definitions[1].script));
}

void tst_SceneFragment::behaviourRoundTrip()
{
    const Scene s = sampleScene();
    const QByteArray before = build(s);
    QVERIFY(writeFile(path("scene2.bin"), before));
    sceneedit model(native(path("scene2.bin")).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    // Entry 2 is definitions[1]; its behaviour block is written as a file of exactly that block.
    QVERIFY(model.export_defobj_script_behavior(2, native(path("b.vtr")).constData()));
    QCOMPARE(readFile(path("b.vtr")), behaviourBlock(s.definitions[1]));
    // Importing into entry 5 replaces only the prefix of definitions[4]; every other byte of the
    // file matches build(after).
    QVERIFY(model.import_defobj_script_behavior(5, native(path("b.vtr")).constData()));
    Scene after = s;
    after.definitions[4].prefix = s.definitions[1].prefix;
    QCOMPARE(readFile(path("scene2.bin")), build(after));

    // Any 79 bytes are a behaviour block; no walk is needed.
    QVERIFY(writeFile(path("any.vtr"), QByteArray(79, 'L')));
    QVERIFY(model.import_defobj_script_behavior(2, native(path("any.vtr")).constData()));
    after.definitions[1].prefix = QByteArray(79, 'L');
    QCOMPARE(readFile(path("scene2.bin")), build(after));
    // Replacing the block leaves the entry's script readable as before.
    QCOMPARE(model.read_defobj_script(2), QString::fromLatin1(s.definitions[1].script));
}

void tst_SceneFragment::exportReplacesAndReportsFailure()
{
    const QByteArray before = build(sampleScene());
    QVERIFY(writeFile(path("scene2.bin"), before));
    sceneedit model(native(path("scene2.bin")).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    // A folder that does not exist, so the fragment cannot be created there.
    const QByteArray nowhere = native(path("no/such/folder/x.vtr"));
    QVERIFY(!model.export_sector_full(1, nowhere.constData()));
    QVERIFY2(model.errorString().contains(QStringLiteral("could not be created")),
             qPrintable(model.errorString()));
    QVERIFY(!model.export_defobj_full(1, nowhere.constData()));
    QVERIFY(!model.export_defobj_script_behavior(2, nowhere.constData()));
    // Fewer than 79 data bytes: no block to export.
    QVERIFY(!model.export_defobj_script_behavior(3, native(path("short.vtr")).constData()));
    // The refusal comes before any file is made.
    QVERIFY(!QFile::exists(path("short.vtr")));
    QVERIFY(!model.export_sector_full(2, native(path("plain.vtr")).constData()));
    // The open scene file itself, also under another spelling of its path.
    QVERIFY(!model.export_sector_full(1, native(path("scene2.bin")).constData()));
    QVERIFY(!model.export_defobj_full(
        1, native(dir.path() + QStringLiteral("/./scene2.bin")).constData()));
    QVERIFY2(model.errorString().contains(QStringLiteral("open scene file")),
             qPrintable(model.errorString()));
    // An import whose source is the scene file itself is refused for the same reason.
    QVERIFY(!model.import_sector_full(native(path("scene2.bin")).constData()));
    QVERIFY(model.errorString().contains(QStringLiteral("open scene file")));
    // Its work files: the index the look-ups rely on, or a new file that
    // would vanish with the work folder.
    const QDir work(model.workDirectory());
    // Kept to show that the refused exports leave the index exactly as it was.
    const QByteArray index = readFile(work.filePath(QStringLiteral("sectorlist.dat")));
    // Each name is refused both as an export target and as an import source. new.vtr does not
    // exist, so the check also covers files not yet made in the work folder.
    for (const char *name : {"sectorlist.dat", "objdef.dat", "new.vtr"}) {
        const QByteArray target = native(work.filePath(QString::fromLatin1(name)));
        QVERIFY2(!model.export_sector_full(1, target.constData()), name);
        QVERIFY2(model.errorString().contains(QStringLiteral("work folder")),
                 qPrintable(model.errorString()));
        QVERIFY2(!model.import_defobj_full(target.constData()), name);
        QVERIFY2(!model.import_defobj_script_behavior(2, target.constData()), name);
    }
    // A link whose own name lies elsewhere, leading to a missing file there.
    QVERIFY(QFile::link(work.filePath(QStringLiteral("new.vtr")), path("into-work.vtr")));
    QVERIFY(!model.export_sector_full(1, native(path("into-work.vtr")).constData()));
    QVERIFY2(model.errorString().contains(QStringLiteral("work folder")),
             qPrintable(model.errorString()));
    // The link itself must remain, and no file may appear where it points.
    QVERIFY(QFileInfo(path("into-work.vtr")).isSymLink());
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("new.vtr"))));
    // The name of its journal: a file made there would be taken for the
    // journal of an interrupted edit at the next open.
    for (const QString &journal : {model.journalFile(), dir.path() + QStringLiteral("/./scene2.bin-journal")}) {
        // Tried under the journal's own name and under a /./ spelling of that name.
        QVERIFY(!model.export_defobj_full(1, native(journal).constData()));
        QVERIFY2(model.errorString().contains(QStringLiteral("journal")), qPrintable(model.errorString()));
        QVERIFY(!model.import_sector_full(native(journal).constData()));
        QVERIFY2(model.errorString().contains(QStringLiteral("journal")), qPrintable(model.errorString()));
    }
    // The refused calls left no journal and changed neither the index nor the scene.
    QVERIFY(!QFile::exists(model.journalFile()));
    QCOMPARE(readFile(work.filePath(QStringLiteral("sectorlist.dat"))), index);
    QCOMPARE(readFile(path("scene2.bin")), before);
    // The model still exports after all the refusals, and after.vtr becomes the reference for the
    // link case.
    QVERIFY(model.export_sector_full(1, native(path("after.vtr")).constData()));
    // A symbolic link to a missing file: the fragment is made where it points.
    QVERIFY(QFile::link(path("pointed.vtr"), path("link.vtr")));
    QVERIFY2(model.export_sector_full(1, native(path("link.vtr")).constData()),
             qPrintable(model.errorString()));
    QCOMPARE(readFile(path("pointed.vtr")), readFile(path("after.vtr")));
}

void tst_SceneFragment::refusedFragments_data()
{
    QTest::addColumn<int>("kind"); // 0 object, 1 definition, 2 behaviour
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("reason");

    const Scene s = sampleScene();
    const QByteArray object = objectRecord(s.objects[0]);
    const QByteArray definition = definitionRecord(s.definitions[0]);

    // Missing and empty files for each of the three kinds give six rows. An empty behaviour file
    // is reported by its size, 0, like any other wrong size.
    for (int kind = 0; kind < 3; ++kind) {
        const QByteArray prefix = QByteArray::number(kind) + ": ";
        // exists is false, so refusedFragments removes f.vtr instead of writing it.
        QTest::newRow(prefix + "missing file") << kind << QByteArray() << false
                                               << "could not be opened";
        QTest::newRow(prefix + "empty file") << kind << QByteArray() << true
                                             << (kind == 2 ? "holds 0 bytes" : "is empty");
    }
    // Each of the two record kinds refuses the other's record and names the identifier it found.
    QTest::newRow("0: a definition") << 0 << definition << true << "identifier 0xae21";
    QTest::newRow("1: an object") << 1 << object << true << "identifier 0x4010";
    QTest::newRow("0: two records") << 0 << object + object << true << "exactly one record";
    QTest::newRow("1: two records") << 1 << definition + definition << true
                                    << "exactly one record";
    QTest::newRow("0: cut short") << 0 << object.left(object.size() - 1) << true << "runs past";
    QTest::newRow("1: cut short") << 1 << definition.left(30) << true << "runs past";
    // Each row below copies a valid record and overwrites one 32-bit field, so that field alone
    // makes the record invalid.
    QByteArray b = object;
    scenefiles::putU32(b, 18, 2000);
    QTest::newRow("0: name past the record") << 0 << b << true << "too short";
    b = object;
    scenefiles::putU32(b, 2, 0);
    QTest::newRow("0: length 0") << 0 << b << true << "claims 0 bytes";
    b = definition;
    scenefiles::putU32(b, 25 + 11, 2);
    QTest::newRow("1: data shorter than its header") << 1 << b << true << "sub-records hold";
    b = definition;
    scenefiles::putU32(b, 29 + 11 + 10, 1000);
    QTest::newRow("1: script past its data") << 1 << b << true << "has room for";
    // A behaviour block is exactly 79 bytes; a record or a whole scene file
    // chosen by mistake is named as what it is.
    QTest::newRow("2: 78 bytes") << 2 << QByteArray(78, 'b') << true << "holds 78 bytes;";
    QTest::newRow("2: 80 bytes") << 2 << QByteArray(80, 'b') << true << "holds 80 bytes;";
    QTest::newRow("2: an object") << 2 << object << true
                                  << QStringLiteral("holds %1 bytes, an object record;")
                                         .arg(object.size());
    // The definition record, given as a behaviour block, is reported by its size and named as a
    // definition record.
    const QByteArray enemy = definitionRecord(s.definitions[1]);
    QTest::newRow("2: a definition") << 2 << enemy << true
                                     << QStringLiteral("holds %1 bytes, a definition record;")
                                            .arg(enemy.size());
    // A whole scene file is reported by its size alone.
    QTest::newRow("2: a scene file") << 2 << build(s) << true
                                     << QStringLiteral("holds %1 bytes;").arg(build(s).size());
    // A length field of 79 does not make a block: the message reports the file's real size, so the
    // size on disk decides.
    b = object;
    scenefiles::putU32(b, 2, 79);
    QTest::newRow("2: a record longer than its length field")
        << 2 << b << true << QStringLiteral("holds %1 bytes;").arg(object.size());
}

void tst_SceneFragment::refusedFragments()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, fragment);
    QFETCH(bool, exists);
    QFETCH(QString, reason);

    Scene s = sampleScene();
    // Bytes behind the logical end make the final comparison cover the whole file, not just the
    // entries.
    s.behindLogicalEnd = "trailing";
    const QByteArray before = build(s);
    QVERIFY(writeFile(path("scene2.bin"), before));
    if (exists)
        QVERIFY(writeFile(path("f.vtr"), fragment));
    else
        QFile::remove(path("f.vtr"));
    sceneedit model(native(path("scene2.bin")).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    const QByteArray file = native(path("f.vtr"));
    // kind selects the import, and behaviour rows target definition entry 2.
    const bool ok = kind == 0   ? model.import_sector_full(file.constData())
                    : kind == 1 ? model.import_defobj_full(file.constData())
                                : model.import_defobj_script_behavior(2, file.constData());
    QVERIFY(!ok);
    QVERIFY2(model.errorString().contains(reason), qPrintable(model.errorString()));
    // Behaviour refusals for an existing file must also say that nothing reached the scene.
    if (kind == 2 && exists)
        QVERIFY2(model.errorString().endsWith(QStringLiteral("Nothing was written.")),
                 qPrintable(model.errorString()));
    QCOMPARE(readFile(path("scene2.bin")), before);
    // A refused import leaves the lists usable.
    QVERIFY(model.read_sector_standard(1));
}

void tst_SceneFragment::fragmentThatIsNoFile_data()
{
    QTest::addColumn<int>("kind"); // 0 object, 1 definition, 2 behaviour
    QTest::addColumn<bool>("pipe");
    // A folder and a pipe for each kind give six rows.
    for (int kind = 0; kind < 3; ++kind) {
        QTest::addRow("%d: folder", kind) << kind << false;
        QTest::addRow("%d: pipe", kind) << kind << true;
    }
}

// A pipe would block the import until some writer came along, forever in
// practice; a folder is no fragment either.
void tst_SceneFragment::fragmentThatIsNoFile()
{
    QFETCH(int, kind);
    QFETCH(bool, pipe);
    const QByteArray before = build(sampleScene());
    QVERIFY(writeFile(path("scene2.bin"), before));
    const QByteArray file = native(path(pipe ? "pipe.vtr" : "folder.vtr"));
    if (pipe) {
#ifdef Q_OS_UNIX
        QFile::remove(path("pipe.vtr"));
        // 0600 gives only the owner read and write access. No writer is ever opened on it.
        QVERIFY(mkfifo(file.constData(), 0600) == 0);
#else
        QSKIP("named pipes are a Unix facility");
#endif
    } else {
        QVERIFY(QDir().mkpath(path("folder.vtr")));
    }
    sceneedit model(native(path("scene2.bin")).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    const bool ok = kind == 0   ? model.import_sector_full(file.constData())
                    : kind == 1 ? model.import_defobj_full(file.constData())
                                : model.import_defobj_script_behavior(2, file.constData());
    QVERIFY(!ok);
    QVERIFY2(model.errorString().contains(QStringLiteral("is not a file")),
             qPrintable(model.errorString()));
    QCOMPARE(readFile(path("scene2.bin")), before);
}

void tst_SceneFragment::otherNamesOfOwnFiles_data()
{
    QTest::addColumn<QString>("target"); // scene, or a work file's name
    QTest::addColumn<bool>("hardLink");
    QTest::addColumn<QByteArray>("linkName");

    // Each row gives the file to reach and the name of a new link to it in the test folder.
    QTest::newRow("hard link of the scene file") << "scene" << true << QByteArray("copy.vtr");
    QTest::newRow("symbolic link to the scene file") << "scene" << false << QByteArray("sym.vtr");
    // Decoded, the name comes back as another one: only its identity shows
    // where it leads.
    QTest::newRow("hard link under a name the locale cannot decode")
        << "scene" << true << QByteArray("bad\xff\xfe.vtr");
    // The index inside the work folder, reached through a hard link placed in the test folder.
    QTest::newRow("hard link of the index work file") << "sectorlist.dat" << true
                                                       << QByteArray("index.vtr");
}

void tst_SceneFragment::otherNamesOfOwnFiles()
{
    QFETCH(QString, target);
    QFETCH(bool, hardLink);
    QFETCH(QByteArray, linkName);

    const QByteArray before = build(sampleScene());
    QVERIFY(writeFile(path("scene2.bin"), before));
    sceneedit model(native(path("scene2.bin")).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    QVERIFY(model.write_sector_name(1, "Tower01", 0)); // something in the saved tail
    QVERIFY(spy.regenerate());

    const QString file = target == QLatin1String("scene")
                             ? path("scene2.bin")
                             : QDir(model.workDirectory()).filePath(target);
    const QByteArray original = readFile(file);
    // Built from raw bytes, so an undecodable name reaches ::link unchanged.
    const QByteArray link = native(dir.path()) + '/' + linkName;
    if (hardLink) {
#ifdef Q_OS_UNIX
        if (::link(native(file).constData(), link.constData()) != 0)
            QSKIP("no hard link can be made here (the work folder may lie on another disk)");
#else
        QSKIP("hard links are made with POSIX calls here");
#endif
    } else {
        // Symbolic rows use plain ASCII names, so decoding them loses nothing.
        QVERIFY(QFile::link(file, QFile::decodeName(link)));
    }

    const char *const name = link.constData();
    // All six operations, in both directions, use the same link name one after the other on the
    // same model.
    const std::function<bool()> operations[] = {
        [&] { return model.export_sector_full(1, name); },
        [&] { return model.export_defobj_full(2, name); },
        [&] { return model.export_defobj_script_behavior(2, name); },
        [&] { return model.import_defobj_script_behavior(2, name); },
        [&] { return model.import_sector_full(name); },
        [&] { return model.import_defobj_full(name); },
    };
    const QString reason = target == QLatin1String("scene") ? QStringLiteral("open scene file")
                                                             : QStringLiteral("work folder");
    // Each refusal must leave the linked file, the scene and the link as they were.
    for (const auto &operation : operations) {
        QVERIFY(!operation());
        QVERIFY2(model.errorString().contains(reason), qPrintable(model.errorString()));
        QVERIFY2(model.errorString().contains(QStringLiteral("nothing was written")),
                 qPrintable(model.errorString()));
        QCOMPARE(readFile(file), original);
        QCOMPARE(readFile(path("scene2.bin")), before);
        // Opening the link name for reading shows it still leads to a file.
        std::FILE *still = std::fopen(name, "rb");
        QVERIFY(still);
        std::fclose(still);
    }
    // Removing the link must succeed, which shows it outlived every refused call.
    QCOMPARE(std::remove(link.constData()), 0);
    // The model goes on as before.
    QVERIFY(model.export_sector_full(1, native(path("after.vtr")).constData()));
}

void tst_SceneFragment::failedExportLeavesOldTarget_data()
{
    QTest::addColumn<bool>("existed");

    QTest::newRow("new file") << false;
    QTest::newRow("file that was there") << true;
}

// A disk that fills up part-way through an export: the old fragment is
// still whole, and nothing the export made is left behind.
void tst_SceneFragment::failedExportLeavesOldTarget()
{
    QFETCH(bool, existed);

    const QString folder = freshFolder("full");
    const QString scene = folder + QStringLiteral("/scene2.bin");
    QVERIFY(writeFile(scene, build(sampleScene())));
    const QString target = folder + QStringLiteral("/out.vtr");
    if (existed)
        QVERIFY(writeFile(target, "the user's own notes"));
    // Taken before the model opens. The comparison after the failed export shows that neither the
    // open nor the export added anything here.
    const QStringList before = entriesOf(folder);
    FullDiskIo io;
    sceneedit model(native(scene).constData(), nullptr, nullptr, &io);
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    // Switched on only after the walk, so opening and listing still write normally.
    io.full = true;
    QVERIFY(!model.export_sector_full(1, native(target).constData()));
    // The folder holds the same names as before the attempt: nothing made, nothing removed.
    QCOMPARE(entriesOf(folder), before);
    if (existed)
        QCOMPARE(readFile(target), QByteArray("the user's own notes"));
    // The message names the target as left untouched only when there was an old file.
    QCOMPARE(model.errorString().contains(QStringLiteral("\"%1\" was left as it was.").arg(target)),
             existed);
    QVERIFY2(!model.errorString().contains(QStringLiteral("emptied")),
             qPrintable(model.errorString()));

    // Once there is room again the same export replaces the old fragment.
    io.full = false;
    QVERIFY2(model.export_sector_full(1, native(target).constData()),
             qPrintable(model.errorString()));
    QCOMPARE(readFile(target), objectRecord(sampleScene().objects[0]));
    // Only the fragment and the scene remain, so no temporary file from the failed attempt stays
    // behind.
    QCOMPARE(entriesOf(folder), (QStringList{"out.vtr", "scene2.bin"}));
}

void tst_SceneFragment::failedExportAtEveryCall_data()
{
    QTest::addColumn<int>("kind"); // 0 object, 1 definition, 2 behaviour
    QTest::addColumn<bool>("existed");
    QTest::addColumn<bool>("always");

    const char *const kinds[] = {"object", "definition", "behaviour"};
    // Three kinds, an old fragment or a new name, and failing once or onward give twelve rows.
    for (int kind = 0; kind < 3; ++kind) {
        for (const bool existed : {true, false}) {
            for (const bool always : {false, true}) {
                QTest::addRow("%s onto %s, %s", kinds[kind],
                              existed ? "an old fragment" : "a new name",
                              always ? "fails from then on" : "fails once")
                    << kind << existed << always;
            }
        }
    }
}

// Whichever file call of an export fails, an old fragment under the name
// stays byte for byte, and the only file the export made goes again (or,
// when even its removal fails, the message names it).
void tst_SceneFragment::failedExportAtEveryCall()
{
    QFETCH(int, kind);
    QFETCH(bool, existed);
    QFETCH(bool, always);

    const QString folder = freshFolder("every-call");
    const QString scene = folder + QStringLiteral("/scene2.bin");
    const Scene s = sampleScene();
    const QByteArray sceneBytes = build(s);
    QVERIFY(writeFile(scene, sceneBytes));
    const QString target = folder + QStringLiteral("/out.vtr");
    const QByteArray old("an older fragment, longer than the new one may be ....");
    const QByteArray fragment = kind == 0   ? objectRecord(s.objects[0])
                                : kind == 1 ? definitionRecord(s.definitions[1])
                                            : behaviourBlock(s.definitions[1]);
    const QStringList expectedFiles = existed ? QStringList{"out.vtr", "scene2.bin"}
                                              : QStringList{"scene2.bin"};
    // Name of the first call that failed in each round, as reported by FailingIo's firstFailed;
    // checked after the loop against the replacement's steps.
    QSet<QByteArray> failedCalls;
    int n = 1;
    // n is the call made to fail. A new FailingIo and model are created each round, so the count
    // starts afresh.
    for (;; ++n) {
        QVERIFY2(n < 1000, "the export does not finish");
        // The target is reset every round: removed, then rewritten with the old bytes when a
        // fragment already existed.
        QFile::remove(target);
        if (existed)
            QVERIFY(writeFile(target, old));
        const QString where = QStringLiteral("call %1").arg(n);
        FailingIo io;
        sceneedit model(native(scene).constData(), nullptr, nullptr, &io);
        ListingSpy spy(&model);
        QVERIFY(spy.regenerate());

        const QByteArray name = native(target);
        io.arm(n, always);
        const bool ok = kind == 0   ? model.export_sector_full(1, name.constData())
                        : kind == 1 ? model.export_defobj_full(2, name.constData())
                                    : model.export_defobj_script_behavior(2, name.constData());
        const int failed = io.failed;
        io.disarm();
        // An export leaves the scene file as it was, whichever call failed.
        QCOMPARE(readFile(scene), sceneBytes);
        // The armed call was never reached, so the export ran to its end and the loop stops.
        if (failed == 0) {
            QVERIFY2(ok, qPrintable(model.errorString()));
            QCOMPARE(readFile(target), fragment);
            QCOMPARE(entriesOf(folder), (QStringList{"out.vtr", "scene2.bin"}));
            break;
        }
        failedCalls.insert(io.firstFailed);
        if (ok) {
            // Only a call whose failure costs nothing may go unreported.
            QVERIFY2(readFile(target) == fragment, qPrintable(where));
            continue;
        }
        const QString error = model.errorString();
        QVERIFY2(!error.isEmpty() && !error.contains(QStringLiteral("emptied")),
                 qPrintable(where + QStringLiteral(": ") + error));
        // A failed export leaves an old fragment byte for byte, or no file at all under a new
        // name.
        if (existed)
            QVERIFY2(readFile(target) == old, qPrintable(where + QStringLiteral(": ") + error));
        else
            QVERIFY2(!QFile::exists(target), qPrintable(where + QStringLiteral(": ") + error));
        // Names other than the expected files are what the failed export left behind.
        QStringList left = entriesOf(folder);
        for (const QString &expected : expectedFiles)
            left.removeOne(expected);
        // After a single failure the export must remove everything it made. When every later call
        // fails, even that removal may fail.
        if (!always)
            QVERIFY2(left.isEmpty(), qPrintable(where + QStringLiteral(": left ")
                                                + left.join(QStringLiteral(", "))));
        // Any leftover must be named in the message, and is removed so the next round starts with
        // only the expected files.
        for (const QString &stray : left) {
            QVERIFY2(error.contains(stray), qPrintable(where + QStringLiteral(": ") + error));
            QVERIFY(QFile::remove(folder + QLatin1Char('/') + stray));
        }
    }
    // Each step of the replacement was among the calls that failed.
    QStringList steps{"linkTarget", "identify", "open", "write", "sync", "close", "rename"};
    // setPermissions is expected only when an old fragment exists whose permissions can be taken
    // over.
    if (existed)
        steps << QStringLiteral("setPermissions");
    for (const QString &step : steps)
        QVERIFY2(failedCalls.contains(step.toLatin1()), qPrintable(step));
    // n - 1 is the number of calls a complete export makes.
    qInfo("%d calls", n - 1);
}

void tst_SceneFragment::exportThroughSymbolicLink_data()
{
    QTest::addColumn<QString>("linkTo");    // what the link holds
    QTest::addColumn<QString>("reached");   // the file it leads to, in the test's folder
    QTest::addColumn<bool>("existed");

    // Each row gives what the link holds and the file, relative to the folder, that should receive
    // the fragment.
    QTest::newRow("relative link") << "real.vtr" << "real.vtr" << true;
    QTest::newRow("relative link into another folder") << "other/real.vtr" << "other/real.vtr"
                                                       << true;
    // '@' is replaced by the folder's path below, making this link absolute.
    QTest::newRow("absolute link") << "@/other/real.vtr" << "other/real.vtr" << true;
    // second.vtr, made in every row, is itself a link to other/real.vtr, so this row follows two
    // links.
    QTest::newRow("link to a link") << "second.vtr" << "other/real.vtr" << true;
    QTest::newRow("link to a missing file") << "other/new.vtr" << "other/new.vtr" << false;
}

// The link stays the user's own: it keeps pointing where it pointed, and the
// file it leads to gets the new fragment.
void tst_SceneFragment::exportThroughSymbolicLink()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links are followed by the system itself there");
#endif
    QFETCH(QString, linkTo);
    QFETCH(QString, reached);
    QFETCH(bool, existed);

    const QString folder = freshFolder("links");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/other")));
    const QString scene = folder + QStringLiteral("/scene2.bin");
    QVERIFY(writeFile(scene, build(sampleScene())));
    if (existed)
        QVERIFY(writeFile(folder + QLatin1Char('/') + reached, "old fragment"));
    linkTo.replace(QLatin1Char('@'), folder);
    const QString link = folder + QStringLiteral("/link.vtr");
    QVERIFY(QFile::link(linkTo, link));
    QVERIFY(QFile::link(QStringLiteral("other/real.vtr"), folder + QStringLiteral("/second.vtr")));

    // Taken after all the links exist. The top folder must stay as it is, because the fragment
    // goes only to the file that is reached.
    const QStringList filesBefore = entriesOf(folder);
    const QStringList otherBefore = entriesOf(folder + QStringLiteral("/other"));

    sceneedit model(native(scene).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    QVERIFY2(model.export_defobj_full(2, native(link).constData()),
             qPrintable(model.errorString()));
    // The link is neither replaced by a file nor changed to point elsewhere.
    QVERIFY(QFileInfo(link).isSymLink());
    // The expected target is what the link held, made absolute against the folder.
    QCOMPARE(QFile(link).symLinkTarget(), QDir(folder).absoluteFilePath(linkTo));
    QCOMPARE(readFile(folder + QLatin1Char('/') + reached),
             definitionRecord(sampleScene().definitions[1]));
    QStringList otherAfter = otherBefore;
    // other/ starts empty in a fresh folder. Without an old file it gains just the created file;
    // otherwise it must stay unchanged.
    if (!existed)
        otherAfter = QStringList{QFileInfo(reached).fileName()};
    QCOMPARE(entriesOf(folder), filesBefore);
    QCOMPARE(entriesOf(folder + QStringLiteral("/other")), otherAfter);
}

// The new file takes over the permission bits of the file it replaces; a
// private fragment stays private.
void tst_SceneFragment::replacedFragmentKeepsItsPermissions()
{
#ifndef Q_OS_UNIX
    QSKIP("permission bits are a Unix facility");
#else
    const QString folder = freshFolder("modes");
    const QString scene = folder + QStringLiteral("/scene2.bin");
    QVERIFY(writeFile(scene, build(sampleScene())));
    sceneedit model(native(scene).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    const QString target = folder + QStringLiteral("/out.vtr");
    // 0444 is read-only, yet the export still succeeds and the read-only mode carries over to the
    // new file.
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755), mode_t(0444)}) {
        QVERIFY(writeFile(target, "old"));
        QVERIFY(::chmod(native(target).constData(), mode) == 0);
        QVERIFY2(model.export_sector_full(1, native(target).constData()),
                 qPrintable(model.errorString()));
        struct stat info {};
        QVERIFY(::stat(native(target).constData(), &info) == 0);
        // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
        // sticky bits.
        QCOMPARE(info.st_mode & 07777, mode);
        QCOMPARE(readFile(target), objectRecord(sampleScene().objects[0]));
        // Restores write permission so the next round's writeFile can overwrite the file,
        // including after the 0444 round.
        QVERIFY(::chmod(native(target).constData(), 0644) == 0);
    }
#endif
}

void tst_SceneFragment::targetChangedDuringExport_data()
{
    QTest::addColumn<bool>("existed");
    QTest::addColumn<QString>("meddling");

    // Each row names what another program does at the export's first sync.
    QTest::newRow("old fragment replaced by another file") << true << "replace";
    QTest::newRow("old fragment written to") << true << "write";
    QTest::newRow("old fragment removed") << true << "remove";
    QTest::newRow("another program's file under the new name") << false << "replace";
    QTest::newRow("scene file linked under the new name") << false << "link";
}

// What the export replaces must be what it checked: a file that another
// program put under the name or changed meanwhile is left alone.
void tst_SceneFragment::targetChangedDuringExport()
{
#ifndef Q_OS_UNIX
    QSKIP("hard links are made with POSIX calls here");
#else
    QFETCH(bool, existed);
    QFETCH(QString, meddling);

    const QString folder = freshFolder("meddled");
    const QString scene = folder + QStringLiteral("/scene2.bin");
    const QByteArray sceneBytes = build(sampleScene());
    QVERIFY(writeFile(scene, sceneBytes));
    const QString target = folder + QStringLiteral("/out.vtr");
    if (existed)
        QVERIFY(writeFile(target, "old fragment"));
    MeddlingIo io;
    sceneedit model(native(scene).constData(), nullptr, nullptr, &io);
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    QByteArray meanwhile;
    // Runs once, from MeddlingIo::sync. meanwhile records what the target must still hold
    // afterwards, and stays empty when the target must be gone.
    io.meddle = [&] {
        if (meddling == QLatin1String("write")) {
            meanwhile = "old fragment, edited";
            QFile file(target);
            // Appends 8 bytes in place, so the same file now holds different content.
            QVERIFY(file.open(QIODevice::Append) && file.write(", edited") == 8);
            return;
        }
        // Every other row first removes the target, and the remove row stops there.
        QFile::remove(target);
        if (meddling == QLatin1String("replace")) {
            meanwhile = "another program's file";
            QVERIFY(writeFile(target, meanwhile));
        } else if (meddling == QLatin1String("link")) {
            // The scene file gains a second name at the target, so the export must not replace it,
            // and the scene keeps its bytes.
            QVERIFY(::link(native(scene).constData(), native(target).constData()) == 0);
            meanwhile = sceneBytes;
        }
    };
    // The export is refused because its target changed after it was checked.
    QVERIFY(!model.export_sector_full(1, native(target).constData()));
    QVERIFY2(model.errorString().contains(QStringLiteral("during the export")),
             qPrintable(model.errorString()));
    // The target exists only if the meddling left a file there, and then it holds exactly that
    // file's bytes.
    QCOMPARE(QFile::exists(target), !meanwhile.isEmpty());
    if (!meanwhile.isEmpty())
        QCOMPARE(readFile(target), meanwhile);
    QCOMPARE(readFile(scene), sceneBytes);
    QStringList expected{"scene2.bin"};
    if (!meanwhile.isEmpty())
        expected.prepend(QStringLiteral("out.vtr"));
    // No temporary file is left beside the expected names.
    QCOMPARE(entriesOf(folder), expected);
#endif
}

void tst_SceneFragment::behaviourNeedsAnEnemyWithScript_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("reason");

    // In a type-5 definition the first bytes hold its script length.
    for (const bool import : {true, false}) {
        // Each type is tried as both an import and an export, on entries 1, 3 and 6 of the sample
        // scene: six rows.
        const char *what = import ? "import" : "export";
        QTest::addRow("%s, type 5", what) << import << 1 << "\"StartScript\" is of type 5";
        QTest::addRow("%s, type 4", what) << import << 3 << "\"Barrel\" is of type 4";
        QTest::addRow("%s, type 12", what) << import << 6 << "\"Door\" is of type 12";
    }
}

// Only a type-27 definition has a behaviour block; the model refuses any
// other, whoever calls it.
void tst_SceneFragment::behaviourNeedsAnEnemyWithScript()
{
    QFETCH(bool, import);
    QFETCH(int, entry);
    QFETCH(QString, reason);

    const QString folder = freshFolder("behaviour");
    const QString scene = folder + QStringLiteral("/scene2.bin");
    const QByteArray sceneBytes = build(sampleScene());
    QVERIFY(writeFile(scene, sceneBytes));
    const QString block = folder + QStringLiteral("/block.vtr");
    // A block of valid size already on disk, which must stay unchanged.
    QVERIFY(writeFile(block, QByteArray(79, 'A')));
    const QString fresh = folder + QStringLiteral("/fresh.vtr");
    sceneedit model(native(scene).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    // An export is tried onto an existing fragment and onto a new name.
    const QStringList targets = import ? QStringList{block} : QStringList{block, fresh};
    // An export is also tried onto a new name, which must not be created.
    for (const QString &target : targets) {
        const QByteArray name = native(target);
        QVERIFY(import ? !model.import_defobj_script_behavior(entry, name.constData())
                       : !model.export_defobj_script_behavior(entry, name.constData()));
        // "othing" matches both "Nothing" and "nothing", whichever the message uses.
        QVERIFY2(model.errorString().contains(reason)
                     && model.errorString().contains(QStringLiteral("type 27"))
                     && model.errorString().contains(QStringLiteral("othing was written")),
                 qPrintable(model.errorString()));
        QCOMPARE(readFile(scene), sceneBytes);
        QCOMPARE(readFile(block), QByteArray(79, 'A'));
        // fresh.vtr never appears, and nothing else is added.
        QCOMPARE(entriesOf(folder), (QStringList{"block.vtr", "scene2.bin"}));
    }
    // The model goes on, and the file still opens.
    QVERIFY(import ? model.import_defobj_script_behavior(2, native(block).constData())
                   : model.export_defobj_script_behavior(2, native(fresh).constData()));
    // A fresh open of the scene must succeed after the refusals and the valid call.
    sceneedit reopened(native(scene).constData());
    QVERIFY2(reopened.isOpen(), qPrintable(reopened.errorString()));
}

QTEST_GUILESS_MAIN(tst_SceneFragment)
#include "tst_scenefragment.moc"
