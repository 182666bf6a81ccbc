#include "listingspy.h"
#include "scenebuilder.h"
#include "sceneedit.h"
#include "scenefiles.h"
#include "sceneio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A disk that takes no more bytes once it is full.
class FullDiskIo : public SceneIo
{
public:
    bool full = false;
    bool write(std::FILE *file, const char *data, qint64 size) override
    {
        return !full && SceneIo::write(file, data, size);
    }
};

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

private:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    static QByteArray native(const QString &p) { return QFile::encodeName(p); }
    QTemporaryDir dir;
};

void tst_SceneFragment::init()
{
    QVERIFY(dir.isValid());
}

void tst_SceneFragment::objectRoundTrip()
{
    Scene s = sampleScene();
    s.behindLogicalEnd = "ZZ";
    const QByteArray before = build(s);
    QVERIFY(writeFile(path("scene2.bin"), before));
    sceneedit model(native(path("scene2.bin")).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    QVERIFY(writeFile(path("tower.vtr"), "old content that is longer than nothing"));
    QVERIFY(model.export_sector_full(1, native(path("tower.vtr")).constData()));
    QCOMPARE(readFile(path("tower.vtr")), objectRecord(s.objects[0]));
    QVERIFY(model.export_sector_full(4, native(path("guard.vtr")).constData()));
    QCOMPARE(readFile(path("guard.vtr")), objectRecord(s.objects[3]));

    // Two imports in a row, with the walks between them.
    QVERIFY2(model.import_sector_full(native(path("tower.vtr")).constData()),
             qPrintable(model.errorString()));
    QVERIFY(spy.regenerate());
    QVERIFY(model.import_sector_full(native(path("guard.vtr")).constData()));
    Scene after = s;
    after.objects.push_back(s.objects[0]);
    after.objects.push_back(s.objects[3]);
    QCOMPARE(readFile(path("scene2.bin")),
             scenefiles::expectedAfter(before, u32At(before, 2), scenefiles::content(after),
                                       false));

    QVERIFY(spy.regenerate());
    QCOMPARE(spy.objects.size(), size_t(6));
    QCOMPARE(spy.objects[4].index, 6);
    QCOMPARE(spy.objects[4].name, s.objects[0].name);
    QCOMPARE(spy.objects[4].model, QStringLiteral("tower_big.mdl"));
    QCOMPARE(spy.objects[5].index, 7);
    QCOMPARE(spy.definitions.size(), s.definitions.size());
    QVERIFY(model.read_sector_standard(6));
    QCOMPARE(spy.placements.back().values, s.objects[0].placement);
    QCOMPARE(model.read_defobj_script(1), QString::fromLatin1(s.definitions[0].script));
}

void tst_SceneFragment::definitionIntoAnotherFile()
{
    const Scene s = sampleScene();
    QVERIFY(writeFile(path("a.bin"), build(s)));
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
    QCOMPARE(readFile(path("b.bin")), build(after));
    QVERIFY(spy.regenerate());
    QCOMPARE(spy.definitions.size(), size_t(2));
    QCOMPARE(spy.definitions[1].index, 2);
    QCOMPARE(spy.definitions[1].name, QByteArray("Soldier"));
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

    QVERIFY(model.export_defobj_script_behavior(2, native(path("b.vtr")).constData()));
    QCOMPARE(readFile(path("b.vtr")), behaviourBlock(s.definitions[1]));
    QVERIFY(model.import_defobj_script_behavior(5, native(path("b.vtr")).constData()));
    Scene after = s;
    after.definitions[4].prefix = s.definitions[1].prefix;
    QCOMPARE(readFile(path("scene2.bin")), build(after));

    // Any 79 bytes are a behaviour block; no walk is needed.
    QVERIFY(writeFile(path("any.vtr"), QByteArray(79, 'L')));
    QVERIFY(model.import_defobj_script_behavior(2, native(path("any.vtr")).constData()));
    after.definitions[1].prefix = QByteArray(79, 'L');
    QCOMPARE(readFile(path("scene2.bin")), build(after));
    QCOMPARE(model.read_defobj_script(2), QString::fromLatin1(s.definitions[1].script));
}

void tst_SceneFragment::exportReplacesAndReportsFailure()
{
    const QByteArray before = build(sampleScene());
    QVERIFY(writeFile(path("scene2.bin"), before));
    sceneedit model(native(path("scene2.bin")).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    const QByteArray nowhere = native(path("no/such/folder/x.vtr"));
    QVERIFY(!model.export_sector_full(1, nowhere.constData()));
    QVERIFY2(model.errorString().contains(QStringLiteral("could not be created")),
             qPrintable(model.errorString()));
    QVERIFY(!model.export_defobj_full(1, nowhere.constData()));
    QVERIFY(!model.export_defobj_script_behavior(2, nowhere.constData()));
    // Fewer than 79 data bytes: no block to export.
    QVERIFY(!model.export_defobj_script_behavior(3, native(path("short.vtr")).constData()));
    QVERIFY(!QFile::exists(path("short.vtr")));
    QVERIFY(!model.export_sector_full(2, native(path("plain.vtr")).constData()));
    // The open scene file itself, also under another spelling of its path.
    QVERIFY(!model.export_sector_full(1, native(path("scene2.bin")).constData()));
    QVERIFY(!model.export_defobj_full(
        1, native(dir.path() + QStringLiteral("/./scene2.bin")).constData()));
    QVERIFY2(model.errorString().contains(QStringLiteral("open scene file")),
             qPrintable(model.errorString()));
    QVERIFY(!model.import_sector_full(native(path("scene2.bin")).constData()));
    QVERIFY(model.errorString().contains(QStringLiteral("open scene file")));
    // Its work files: the index the look-ups rely on, or a new file that
    // would vanish with the work folder.
    const QDir work(model.workDirectory());
    const QByteArray index = readFile(work.filePath(QStringLiteral("sectorlist.dat")));
    for (const char *name : {"sectorlist.dat", "objdef.dat", "new.vtr"}) {
        const QByteArray target = native(work.filePath(QString::fromLatin1(name)));
        QVERIFY2(!model.export_sector_full(1, target.constData()), name);
        QVERIFY2(model.errorString().contains(QStringLiteral("work folder")),
                 qPrintable(model.errorString()));
        QVERIFY2(!model.import_defobj_full(target.constData()), name);
        QVERIFY2(!model.import_defobj_script_behavior(2, target.constData()), name);
    }
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("new.vtr"))));
    // The name of its journal: a file made there would be taken for the
    // journal of an interrupted edit at the next open.
    for (const QString &journal : {model.journalFile(), dir.path() + QStringLiteral("/./scene2.bin-journal")}) {
        QVERIFY(!model.export_defobj_full(1, native(journal).constData()));
        QVERIFY2(model.errorString().contains(QStringLiteral("journal")), qPrintable(model.errorString()));
        QVERIFY(!model.import_sector_full(native(journal).constData()));
        QVERIFY2(model.errorString().contains(QStringLiteral("journal")), qPrintable(model.errorString()));
    }
    QVERIFY(!QFile::exists(model.journalFile()));
    QCOMPARE(readFile(work.filePath(QStringLiteral("sectorlist.dat"))), index);
    QCOMPARE(readFile(path("scene2.bin")), before);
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

    for (int kind = 0; kind < 3; ++kind) {
        const QByteArray prefix = QByteArray::number(kind) + ": ";
        QTest::newRow(prefix + "missing file") << kind << QByteArray() << false
                                               << "could not be opened";
        QTest::newRow(prefix + "empty file") << kind << QByteArray() << true
                                             << (kind == 2 ? "holds 0 bytes" : "is empty");
    }
    QTest::newRow("0: a definition") << 0 << definition << true << "identifier 0xae21";
    QTest::newRow("1: an object") << 1 << object << true << "identifier 0x4010";
    QTest::newRow("0: two records") << 0 << object + object << true << "exactly one record";
    QTest::newRow("1: two records") << 1 << definition + definition << true
                                    << "exactly one record";
    QTest::newRow("0: cut short") << 0 << object.left(object.size() - 1) << true << "runs past";
    QTest::newRow("1: cut short") << 1 << definition.left(30) << true << "runs past";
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
    const QByteArray enemy = definitionRecord(s.definitions[1]);
    QTest::newRow("2: a definition") << 2 << enemy << true
                                     << QStringLiteral("holds %1 bytes, a definition record;")
                                            .arg(enemy.size());
    QTest::newRow("2: a scene file") << 2 << build(s) << true
                                     << QStringLiteral("holds %1 bytes;").arg(build(s).size());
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
    const bool ok = kind == 0   ? model.import_sector_full(file.constData())
                    : kind == 1 ? model.import_defobj_full(file.constData())
                                : model.import_defobj_script_behavior(2, file.constData());
    QVERIFY(!ok);
    QVERIFY2(model.errorString().contains(reason), qPrintable(model.errorString()));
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

    QTest::newRow("hard link of the scene file") << "scene" << true << QByteArray("copy.vtr");
    QTest::newRow("symbolic link to the scene file") << "scene" << false << QByteArray("sym.vtr");
    // Decoded, the name comes back as another one: only its identity shows
    // where it leads.
    QTest::newRow("hard link under a name the locale cannot decode")
        << "scene" << true << QByteArray("bad\xff\xfe.vtr");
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
    const QByteArray link = native(dir.path()) + '/' + linkName;
    if (hardLink) {
#ifdef Q_OS_UNIX
        if (::link(native(file).constData(), link.constData()) != 0)
            QSKIP("no hard link can be made here (the work folder may lie on another disk)");
#else
        QSKIP("hard links are made with POSIX calls here");
#endif
    } else {
        QVERIFY(QFile::link(file, QFile::decodeName(link)));
    }

    const char *const name = link.constData();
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
    for (const auto &operation : operations) {
        QVERIFY(!operation());
        QVERIFY2(model.errorString().contains(reason), qPrintable(model.errorString()));
        QVERIFY2(model.errorString().contains(QStringLiteral("nothing was written")),
                 qPrintable(model.errorString()));
        QCOMPARE(readFile(file), original);
        QCOMPARE(readFile(path("scene2.bin")), before);
        std::FILE *still = std::fopen(name, "rb");
        QVERIFY(still);
        std::fclose(still);
    }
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

// A failed export removes only a file it made itself.
void tst_SceneFragment::failedExportLeavesOldTarget()
{
    QFETCH(bool, existed);

    QVERIFY(writeFile(path("scene2.bin"), build(sampleScene())));
    const QString target = path("out.vtr");
    QFile::remove(target);
    if (existed)
        QVERIFY(writeFile(target, "the user's own notes"));
    FullDiskIo io;
    sceneedit model(native(path("scene2.bin")).constData(), nullptr, nullptr, &io);
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    io.full = true;
    QVERIFY(!model.export_sector_full(1, native(target).constData()));
    QCOMPARE(QFile::exists(target), existed);
    QCOMPARE(model.errorString().contains(QStringLiteral("existed before; it was emptied")),
             existed);
}

QTEST_GUILESS_MAIN(tst_SceneFragment)
#include "tst_scenefragment.moc"
