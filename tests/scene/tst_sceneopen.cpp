/*
 * Tests how sceneedit opens a scene file built by scenebuilder, refuses files that are not valid
 * scene files, and announces entries through its two walks. Each case writes bytes with
 * writeScene, opens them with sceneedit, and reads what a ListingSpy collected after regenerate,
 * or the text of errorString after a refusal. Broken files are made from a good one by changing a
 * single field with putU32 or putU16, at offsets that scenebuilder computes for the sample scene.
 * workFolders is checked before each case and after refusals, so any vted-* folder left in the
 * temporary folder shows that work files were made or not removed. Every case follows the same
 * order: open, then walk, then read or write.
 */
#include "listingspy.h"
#include "scenebuilder.h"
#include "sceneedit.h"
#include "scenefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace scenebuilder;
using scenefiles::putU16;
using scenefiles::putU32;
using scenefiles::u32At;

namespace {

// The names of all folders matching vted-* in the system temporary folder. Their number says
// whether a sceneedit made work folders and later removed them.
QStringList workFolders()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("vted-*")}, QDir::Dirs);
}

} // namespace

// Opening a scene file, refusing what is none, and the two walks.
class tst_SceneOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void walksAnnounceEveryEntry();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void refusesMissingAndHugeFiles();
    void ignoresChunkLookalikes();
    void findsObjectsAnywhere_data();
    void findsObjectsAnywhere();
    void longTextsAreAnnouncedInFull();
    void objectWithoutSectorLink();
    void workFilesArePrivate();
    void walkNoticesOutsideChanges_data();
    void walkNoticesOutsideChanges();
    void replacedFileIsNotEdited_data();
    void replacedFileIsNotEdited();
    void lookupsFindEveryEntry();

private:
    QString writeScene(const QByteArray &bytes);
    QTemporaryDir dir;
};

// Always writes to scene2.bin in the test folder, so each case replaces the previous case's file.
// It calls qFatal instead of QVERIFY because QVERIFY returns on failure, and that cannot compile
// in a function that returns a QString.
QString tst_SceneOpen::writeScene(const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    if (!writeFile(path, bytes))
        qFatal("cannot write the test scene");
    return path;
}

// Runs before each test function. A vted-* folder left by an earlier case or by another process
// fails every case here, so later emptiness checks mean something.
void tst_SceneOpen::init()
{
    QVERIFY(dir.isValid());
    QVERIFY(workFolders().isEmpty());
}

void tst_SceneOpen::walksAnnounceEveryEntry()
{
    Scene s = sampleScene();
    s.behindLogicalEnd = QByteArray(30, 'T'); // never content
    const QString path = writeScene(build(s));
    sceneedit model(QFile::encodeName(path).constData());
    QVERIFY2(model.isOpen(), qPrintable(model.errorString()));
    ListingSpy spy(&model);
    QVERIFY2(spy.regenerate(), qPrintable(model.errorString()));

    QCOMPARE(spy.definitions.size(), s.definitions.size());
    for (size_t i = 0; i < s.definitions.size(); ++i) {
        const ListingSpy::Entry &e = spy.definitions[i];
        // Definitions are numbered from 1 in file order and announced with listKind 1, while
        // objects use 0. A definition has no sector and no model, so both arrive as null.
        QCOMPARE(e.index, int(i) + 1);
        QCOMPARE(e.name, s.definitions[i].name);
        QCOMPARE(e.type, long(s.definitions[i].type));
        QCOMPARE(e.listKind, 1);
        QVERIFY(e.sectorNull);
        QVERIFY(e.modelNull);
    }

    // The 0x0010 record takes index 2 but is not listed; kind 0x8003 is
    // announced with its sign.
    struct Expected
    {
        int index;
        const char *name;
        long type;
        const char *sector;
        const char *model;
    };
    // For Guard, 0x8003 is 32771 as an unsigned value; read through qint16 it becomes 32771 -
    // 65536 = -32765, which the check below requires to be negative.
    const Expected expected[] = {{1, "Tower01", 0x2012, "Sector_North", "tower_big.mdl"},
                                 {3, "Lamp_7", 0x1005, "Sector_South", ""},
                                 {4, "Guard", long(qint16(0x8003)), "", ""},
                                 {5, "Crate", 0x2012, "Sector_North", "crate.mdl"}};
    QCOMPARE(spy.objects.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ListingSpy::Entry &e = spy.objects[i];
        QCOMPARE(e.index, expected[i].index);
        QCOMPARE(e.name, QByteArray(expected[i].name));
        QCOMPARE(e.type, expected[i].type);
        QCOMPARE(e.listKind, 0);
        QVERIFY(!e.sectorNull);
        QCOMPARE(e.sector, QByteArray(expected[i].sector));
        QVERIFY(!e.modelNull);
        QCOMPARE(e.model, QString::fromLatin1(expected[i].model));
    }
    QVERIFY(spy.objects[2].type < 0);

    // Walking again gives the same lists: the work files are rewritten.
    spy.clear();
    QVERIFY(spy.regenerate());
    QCOMPARE(spy.objects.size(), std::size(expected));
    QCOMPARE(spy.definitions.size(), s.definitions.size());
    // The scene file must equal build(s) byte for byte, including the 30 bytes behind the logical
    // end. Two walks therefore only read it.
    QCOMPARE(readFile(path), build(s));
}

void tst_SceneOpen::refusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const Scene s = sampleScene();
    const QByteArray good = build(s);
    // Offsets come from scenebuilder so the rows follow the sample scene's layout. Each row relies
    // on a 16-bit identifier at a record's start and a 32-bit length 2 bytes after it, and on the
    // logical length at file offset 2.
    const qint64 objects = objectsChunkOffset(s);
    const qint64 definitions = definitionsChunkOffset(s);
    const qint64 object0 = objectRecordOffset(s, 0);
    const qint64 object2 = objectRecordOffset(s, 2);
    const qint64 def0 = definitionRecordOffset(s, 0);
    const qint64 def1 = definitionRecordOffset(s, 1);

    QTest::newRow("empty file") << QByteArray() << "only 0 bytes";
    QTest::newRow("text file") << QByteArray("hello, this is no scene file at all\n")
                               << "not a scene file";
    QByteArray b = good;
    // The header now claims one byte more than the file holds.
    putU32(b, 2, quint32(good.size() + 1));
    QTest::newRow("logical length beyond the file") << b << "logical length";
    b = good;
    // The objects chunk claims the whole file size, and it starts behind the header, so its end
    // lies past the logical end.
    putU32(b, objects + 2, quint32(good.size()));
    QTest::newRow("objects chunk past the logical end") << b << "objects chunk";
    b = good;
    putU32(b, object0 + 2, 0);
    QTest::newRow("object record of 0 bytes") << b << "claims 0 bytes";
    b = good;
    // A length of 7 is below the size of an object record's header, so the record cannot even hold
    // its own fields.
    putU32(b, object0 + 2, 7);
    QTest::newRow("object record shorter than its header") << b << "claims 7 bytes";
    b = good;
    // Only the third object record grows, which shows that each record is checked against its
    // chunk and not only the first.
    putU32(b, object2 + 2, 100000);
    QTest::newRow("object record past its chunk") << b << "runs past";
    b = good;
    putU32(b, object0 + 18, 3);
    QTest::newRow("object name shorter than its header") << b << "claims 3 bytes";
    b = good;
    putU32(b, object0 + 18, 0x7fffffff);
    QTest::newRow("object name past its record") << b << "too short";
    b = good;
    // Overwriting the first record's identifier leaves nothing recognisable where the objects
    // chunk should begin.
    putU16(b, object0, 0x4011);
    QTest::newRow("no object record where the objects chunk starts") << b << "no objects chunk";
    b = good;
    putU16(b, objectRecordOffset(s, 4), 0x1234);
    QTest::newRow("foreign identifier inside the objects chunk") << b << "0x1234";
    b = good;
    putU32(b, def0 + 2, 0);
    QTest::newRow("definition record of 0 bytes") << b << "claims 0 bytes";
    b = good;
    // Definition 1 now claims one byte more than its sub-records add up to.
    putU32(b, def1 + 2, u32At(good, def1 + 2) + 1);
    QTest::newRow("definition record longer than its sub-records") << b << "sub-records hold";
    b = good;
    putU32(b, def0 + 8, 1000);
    QTest::newRow("definition name past its record") << b << "does not fit";
    b = good;
    // The fixed offset def0 + 50 holds only for the sample scene's first definition as built, so
    // changing that definition's fields moves the target.
    putU32(b, def0 + 12 + 11 + 1 + 6 + 4 + 6 + 10, 5000); // script length of "StartScript"
    QTest::newRow("script longer than its data") << b << "has room for";
    b = good;
    // Shrinking the objects chunk by one byte makes its end fall one byte short of where the
    // definitions chunk starts.
    putU32(b, objects + 2, u32At(good, objects + 2) - 1);
    QTest::newRow("definitions chunk not where the objects end") << b << "definitions chunk";
    b = good;
    putU32(b, definitions + 2, quint32(good.size()));
    QTest::newRow("definitions chunk past the logical end") << b << "definitions chunk";
    // The file is cut just after the start of the definitions chunk, while the header still counts
    // the full length. The refusal is therefore about the logical length.
    QTest::newRow("cut behind the objects") << good.left(definitions + 4) << "logical length";
    // The file ends where the definitions chunk would start, and the logical length is rewritten
    // to match. The missing chunk is then the only fault.
    b = good.left(definitions);
    putU32(b, 2, quint32(b.size()));
    QTest::newRow("no definitions chunk") << b << "definitions chunk";
    Scene noObjects = s;
    noObjects.objects.clear();
    // A scene with an empty objects list still builds its chunk header, so the chunk exists but
    // holds no record.
    QTest::newRow("objects chunk without a record") << build(noObjects) << "holds no object;";
}

// The model is destroyed in its own scope before the file is read back. This shows that neither
// the refused open nor the failing calls, nor the destructor, wrote to the file. The reason is
// matched case-insensitively.
void tst_SceneOpen::refusesBrokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    const QString path = writeScene(bytes);
    {
        sceneedit model(QFile::encodeName(path).constData());
        QVERIFY(!model.isOpen());
        QVERIFY2(model.errorString().contains(reason, Qt::CaseInsensitive),
                 qPrintable(model.errorString()));
        QVERIFY(workFolders().isEmpty());
        // Nothing works on a refused file, and nothing is written.
        QVERIFY(!model.generate_defobj_list());
        QVERIFY(!model.write_sector_name(1, "x", 0));
        QVERIFY(!model.import_sector_full(QFile::encodeName(path).constData()));
    }
    QCOMPARE(readFile(path), bytes);
    QVERIFY(workFolders().isEmpty());
}

void tst_SceneOpen::refusesMissingAndHugeFiles()
{
    sceneedit missing(QFile::encodeName(dir.filePath(QStringLiteral("none.bin"))).constData());
    QVERIFY(!missing.isOpen());
    QVERIFY2(missing.errorString().contains(QStringLiteral("could not be opened")),
             qPrintable(missing.errorString()));

    // Placeholders in a path stay as they are in the message.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a%1b%2")));
    const QString odd = dir.filePath(QStringLiteral("a%1b%2/scene2.bin"));
    QVERIFY(writeFile(odd, QByteArray(40, 'x')));
    sceneedit oddModel(QFile::encodeName(odd).constData());
    QVERIFY(!oddModel.isOpen());
    QVERIFY2(oddModel.errorString().contains(odd), qPrintable(oddModel.errorString()));

    // A sparse file one byte over the limit costs no disk space.
    const QString path = dir.filePath(QStringLiteral("huge.bin"));
    QByteArray start = build(sampleScene());
    QVERIFY(writeFile(path, start));
    QFile huge(path);
    // 1 << 31 is 2147483648 bytes, one more than the largest signed 32-bit value. The refusal must
    // name exactly that size.
    if (!huge.resize(qint64(1) << 31))
        QSKIP("This file system cannot hold a sparse file of 2 GiB.");
    sceneedit model(QFile::encodeName(path).constData());
    QVERIFY(!model.isOpen());
    QVERIFY2(model.errorString().contains(QStringLiteral("2147483648")),
             qPrintable(model.errorString()));
    QVERIFY(workFolders().isEmpty());
}

void tst_SceneOpen::ignoresChunkLookalikes()
{
    // A script that holds a definitions chunk header followed by a record
    // identifier, and a stale copy of the whole definitions chunk behind the
    // logical end, as shrinking edits leave them.
    Scene s = sampleScene();
    // The explicit length of 16 keeps the bytes behind the embedded zero, which a plain C string
    // would cut off.
    s.definitions[0].script = QByteArray("Say \x20\xae\x40\x00\x00\x00\x21\xae Now\r\n", 16);
    const QByteArray content = build(s);
    const qint64 definitions = definitionsChunkOffset(s);
    // The stale tail is an exact copy of the real definitions chunk plus 40 zero bytes, so only
    // the logical length tells the two apart.
    s.behindLogicalEnd = content.mid(definitions, content.size() - definitions) + QByteArray(40, '\0');
    const QByteArray bytes = build(s);
    const QString path = writeScene(bytes);

    sceneedit model(QFile::encodeName(path).constData());
    QVERIFY2(model.isOpen(), qPrintable(model.errorString()));
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    QCOMPARE(spy.definitions.size(), s.definitions.size());
    // The script reads back whole, so the header-like bytes inside it did not end the definition
    // early.
    QCOMPARE(model.read_defobj_script(1), QString::fromLatin1(s.definitions[0].script));

    // A definition write lands in the real chunk.
    QVERIFY2(model.write_defobj_name(2, "Soldier_Renamed", 8), qPrintable(model.errorString()));
    Scene renamed = s;
    renamed.definitions[1].name = "Soldier_Renamed";
    // The whole file is compared with what scenefiles computes for the rename at the original
    // logical length, so the stale copy behind it must stay untouched.
    QCOMPARE(readFile(path), scenefiles::expectedAfter(bytes, u32At(bytes, 2),
                                                       scenefiles::content(renamed), true));
}

void tst_SceneOpen::findsObjectsAnywhere_data()
{
    QTest::addColumn<int>("before"); // bytes between the file header and the objects chunk

    QTest::newRow("right behind the header") << 0;
    // The search reads the file in blocks of 1 MiB; the chunk header and its
    // first record may stand on both sides of a block's end.
    for (int shift = -9; shift <= 2; ++shift)
        QTest::addRow("chunk at 1 MiB %+d", shift) << 1024 * 1024 - 6 + shift;
}

void tst_SceneOpen::findsObjectsAnywhere()
{
    QFETCH(int, before);

    Scene s = sampleScene();
    // Halves of the pattern that must not be taken for it.
    QByteArray filler(before, '\x11');
    // Only fillers of at least 16 bytes get the two decoys at offsets 2 and 10. The zero-filler
    // row stays empty, and all rows must still find the sample's four listed objects.
    if (before >= 16) {
        filler.replace(2, 2, QByteArray("\x00\x40", 2));
        filler.replace(10, 2, QByteArray("\x10\x40", 2));
    }
    s.beforeObjects = filler;
    const QString path = writeScene(build(s));
    sceneedit model(QFile::encodeName(path).constData());
    QVERIFY2(model.isOpen(), qPrintable(model.errorString()));
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    QCOMPARE(spy.objects.size(), size_t(4));
    QCOMPARE(spy.definitions.size(), s.definitions.size());
}

void tst_SceneOpen::longTextsAreAnnouncedInFull()
{
    Scene s = sampleScene();
    // These lengths exceed the per-entry sizes that the work files are checked for in
    // workFilesArePrivate, 248 and 80 bytes. The spy must still get every byte.
    s.objects[0].name = QByteArray(80, 'n');
    s.objects[0].sector = QByteArray(150, 's');
    s.objects[0].model = QByteArray(400, 'm');
    s.definitions[1].name = QByteArray(70, 'd');
    const QString path = writeScene(build(s));
    sceneedit model(QFile::encodeName(path).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    QCOMPARE(spy.objects[0].name, s.objects[0].name);
    QCOMPARE(spy.objects[0].sector, s.objects[0].sector);
    QCOMPARE(spy.objects[0].model, QString::fromLatin1(s.objects[0].model));
    QCOMPARE(spy.definitions[1].name, s.definitions[1].name);

    // A placement read announces the same texts, also uncut.
    QVERIFY(model.read_sector_standard(1));
    QCOMPARE(spy.placements.size(), size_t(1));
    QCOMPARE(spy.placements[0].name, s.objects[0].name);
    QCOMPARE(spy.placements[0].sector, s.objects[0].sector);
    QCOMPARE(spy.placements[0].model, QString::fromLatin1(s.objects[0].model));
}

void tst_SceneOpen::objectWithoutSectorLink()
{
    Scene s = sampleScene();
    // The third record is listed second, because index 2 is never listed. With no sector link it
    // reports an empty sector, yet its placement values are still read.
    s.objects[2].sectorLink = false;
    const QString path = writeScene(build(s));
    sceneedit model(QFile::encodeName(path).constData());
    QVERIFY2(model.isOpen(), qPrintable(model.errorString()));
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    QCOMPARE(spy.objects[1].index, 3);
    QCOMPARE(spy.objects[1].sector, QByteArray(""));
    QCOMPARE(spy.objects[1].type, long(s.objects[2].kind));
    QVERIFY(model.read_sector_standard(3));
    QCOMPARE(spy.placements.at(0).values[9], s.objects[2].placement[9]);
}

void tst_SceneOpen::workFilesArePrivate()
{
    const QString path = writeScene(build(sampleScene()));
    QString firstFolder;
    {
        // Two models on the same file must not share a work folder. Their work files must also
        // stay out of the current directory.
        sceneedit first(QFile::encodeName(path).constData());
        sceneedit second(QFile::encodeName(path).constData());
        QVERIFY(first.isOpen() && second.isOpen());
        firstFolder = first.workDirectory();
        QVERIFY(!firstFolder.isEmpty());
        QVERIFY(firstFolder != second.workDirectory());
        for (const char *name : {"sectorlist.dat", "objdef.dat"}) {
            QVERIFY(QFile::exists(firstFolder + QLatin1Char('/') + QLatin1String(name)));
            QVERIFY(!QFile::exists(QDir::current().filePath(QLatin1String(name))));
        }
        ListingSpy a(&first);
        ListingSpy b(&second);
        QVERIFY(a.regenerate() && b.regenerate());
        // After a walk the work files hold 4 × 248 = 992 and 6 × 80 = 480 bytes.
        QCOMPARE(QFileInfo(firstFolder + QStringLiteral("/sectorlist.dat")).size(), 4 * 248);
        QCOMPARE(QFileInfo(firstFolder + QStringLiteral("/objdef.dat")).size(), 6 * 80);
    }
    // Destroying the model removes its work folder. The scene file itself stays.
    QVERIFY(!QFile::exists(firstFolder));
    QVERIFY(workFolders().isEmpty());
    QVERIFY(QFile::exists(path));
}

void tst_SceneOpen::walkNoticesOutsideChanges_data()
{
    QTest::addColumn<int>("cut");   // bytes cut from the end, or 0
    QTest::addColumn<int>("patch"); // offset of a u32 set to 0, or 0

    const Scene s = sampleScene();
    QTest::newRow("file shortened") << 60 << 0;
    // Offset 2 is the logical length. The third row zeroes the length of the third definition.
    QTest::newRow("logical length changed") << 0 << 2;
    QTest::newRow("record length changed") << 0 << int(definitionRecordOffset(s, 2) + 2);
}

void tst_SceneOpen::walkNoticesOutsideChanges()
{
    QFETCH(int, cut);
    QFETCH(int, patch);

    const QByteArray bytes = build(sampleScene());
    const QString path = writeScene(bytes);
    sceneedit model(QFile::encodeName(path).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    QByteArray changed = bytes;
    if (cut)
        changed.chop(cut);
    if (patch)
        putU32(changed, patch, 0);
    // The file changes behind the open model, which has already walked it once.
    QVERIFY(writeFile(path, changed));
    spy.clear();
    QVERIFY(!model.generate_defobj_list());
    QVERIFY(!model.errorString().isEmpty());
    // A script read may return text only if an error was also set.
    QVERIFY(!model.read_defobj_script(1).size() || !model.errorString().isEmpty());
    QVERIFY(!model.write_defobj_name(1, "X", -10));
    // The failed write must not have touched the changed file.
    QCOMPARE(readFile(path), changed);
}

void tst_SceneOpen::replacedFileIsNotEdited_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("refused");

    // The new file holds the very same bytes: only its identity tells it
    // from the open one.
    QTest::newRow("another file renamed over it") << "replace" << true;
    QTest::newRow("deleted") << "delete" << true;
    QTest::newRow("moved away") << "move" << true;
    // Removing a second hard link keeps the open file's identity and bytes, so every edit must
    // still succeed.
    QTest::newRow("a second name of it removed") << "unlink second" << false;
}

void tst_SceneOpen::replacedFileIsNotEdited()
{
    QFETCH(QString, change);
    QFETCH(bool, refused);

    const QByteArray bytes = build(sampleScene());
    const QString path = writeScene(bytes);
    const QString second = dir.filePath(QStringLiteral("second.bin"));
    const QString moved = dir.filePath(QStringLiteral("moved.bin"));
    const QByteArray object = QFile::encodeName(dir.filePath(QStringLiteral("o.vtr")));
    const QByteArray behaviour = QFile::encodeName(dir.filePath(QStringLiteral("b.vtr")));
    const QByteArray exported = QFile::encodeName(dir.filePath(QStringLiteral("e.vtr")));
    QFile::remove(second);
    QFile::remove(moved);
    // A hard link shares the open file's identity, while a copy is a different file with identical
    // bytes. That is what replacing it by rename tests.
    if (change == QLatin1String("unlink second")) {
#ifdef Q_OS_UNIX
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData())
                == 0);
#else
        QSKIP("hard links are made with POSIX calls here");
#endif
    } else {
        QVERIFY(QFile::copy(path, second));
    }
    sceneedit model(QFile::encodeName(path).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    // These exports are made before the change, so the import edits below have files to read.
    QVERIFY(model.export_sector_full(1, object.constData()));
    QVERIFY(model.export_defobj_script_behavior(2, behaviour.constData()));

    if (change == QLatin1String("replace")) {
        QVERIFY(std::rename(QFile::encodeName(second).constData(),
                            QFile::encodeName(path).constData())
                == 0);
    } else if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    } else if (change == QLatin1String("move")) {
        QVERIFY(std::rename(QFile::encodeName(path).constData(),
                            QFile::encodeName(moved).constData())
                == 0);
    } else {
        QVERIFY(QFile::remove(second));
    }

    // The last argument of each write matches the growth in bytes; for example, Tower01 to
    // Tower01_north adds 6. Replacing the script with the 5 bytes "End\r\n" changes it by 5 minus
    // its old length.
    const int script = int(sampleScene().definitions[0].script.size());
    const std::function<bool()> edits[] = {
        [&] { return model.write_sector_name(1, "Tower01_north", 6); },
        [&] { return model.write_sector_standard(1, 1, 2, 3, 0, 0, 0, 1, 1, 1, 1); },
        [&] { return model.import_defobj_script_behavior(2, behaviour.constData()); },
        [&] { return model.write_defobj_script(1, "End\r\n", 5 - script); },
        [&] { return model.import_sector_full(object.constData()); },
        [&] { return model.export_defobj_full(1, exported.constData()); },
        [&] { return model.generate_defobj_list(); },
        [&] { return model.generate_sector_list(); },
    };
    // When edits must succeed, each is preceded by a checked walk. An edit that left the file
    // unreadable then fails at the next round.
    for (const auto &edit : edits) {
        if (!refused)
            QVERIFY(spy.regenerate());
        // For refused rows every call must fail, including the export and the list generation,
        // which only read the scene file.
        QVERIFY2(edit() != refused, qPrintable(model.errorString()));
    }
    if (!refused)
        return;
    QVERIFY2(model.errorString().contains(QStringLiteral("replaced, moved or deleted by another "
                                                         "program")),
             qPrintable(model.errorString()));
    // Nothing reached any file, and what the user sees can still be read.
    if (change == QLatin1String("replace"))
        QCOMPARE(readFile(path), bytes);
    else
        QVERIFY(!QFile::exists(path));
    if (change == QLatin1String("move"))
        QCOMPARE(readFile(moved), bytes);
    QVERIFY2(model.read_sector_standard(1), qPrintable(model.errorString()));
}

void tst_SceneOpen::lookupsFindEveryEntry()
{
    Scene s = sampleScene();
    const std::vector<Object> objects = s.objects;
    s.objects.clear();
    // Record i + 1 copies sample object i % 5, so records 2, 7, 12 and so on are the unlisted
    // kind, with i % 5 == 1. Every name o0 to o299 is unique.
    for (int i = 0; i < 300; ++i) {
        Object o = objects[size_t(i % objects.size())];
        o.name = "o" + QByteArray::number(i);
        s.objects.push_back(o);
    }
    const QString path = writeScene(build(s));
    sceneedit model(QFile::encodeName(path).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    for (const ListingSpy::Entry &e : spy.objects) {
        QVERIFY2(model.read_sector_standard(e.index), qPrintable(model.errorString()));
        QCOMPARE(spy.placements.back().name, e.name);
        QCOMPARE(spy.placements.back().index, e.index);
    }
    // Indices of plain records, and those never announced, are not found.
    for (int missing : {0, 2, 7, 301, -1}) {
        QVERIFY(!model.read_sector_standard(missing));
        QVERIFY2(model.errorString().contains(QString::number(missing)),
                 qPrintable(model.errorString()));
    }
    for (int i = 1; i <= int(s.definitions.size()); ++i) {
        bool ok = false;
        model.read_defobj_script(i, &ok);
        QVERIFY(ok);
    }
    // ok starts as true, so the check fails if the call leaves it untouched.
    bool ok = true;
    QCOMPARE(model.read_defobj_script(7, &ok), QString());
    QVERIFY(!ok);
}

QTEST_GUILESS_MAIN(tst_SceneOpen)
#include "tst_sceneopen.moc"
