/*
 * Tests sceneedit reads and writes against scenes from scenebuilder. Each edit is mirrored on a
 * Scene description, and the file on disk must match the bytes that build or
 * scenefiles::expectedAfter derive from it. The tests cover size-changing renames and scripts,
 * placement writes that keep the size, and refusals that must leave the file untouched. They also
 * cover the journal: a completed write leaves none, while a failed write whose undo also failed
 * keeps it, blocks later edits and is rolled back at the next open. FailingWrites enters the model
 * through its SceneIo parameter to make chosen write calls fail.
 */
#include "listingspy.h"
#include "scenebuilder.h"
#include "sceneedit.h"
#include "scenefiles.h"
#include "sceneio.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace scenebuilder;
using scenefiles::u32At;

namespace {

// Which write sizeChangingWrites makes; each row pairs one with a position in the description's
// vector.
enum class Edit { ObjectName, ObjectModel, DefinitionName, Script };

// Object entry indices of the sample scene by position (position 1 is the
// unlisted 0x0010 record).
int objectIndex(int position)
{
    // For example, position 2 gives entry index 3, the index placementWrite uses for s.objects[2].
    return position + 1;
}

// Makes the write calls with the given numbers fail: one in an edit and one
// in the undoing of it leave a file that could not be restored.
class FailingWrites : public SceneIo
{
public:
    // One-based numbers of the write calls to fail, counted by writes since it was last set to 0.
    QList<int> failing;
    int writes = 0;
    bool write(std::FILE *file, const char *data, qint64 size) override
    {
        // Every call is counted, failing or not. A listed call returns false without reaching
        // SceneIo::write, so it writes nothing.
        return !failing.contains(++writes) && SceneIo::write(file, data, size);
    }
};

} // namespace

// Lets Edit serve as a column type in the QTest data tables.
Q_DECLARE_METATYPE(Edit)

// Reading entries and rewriting them in place, checked byte for byte against
// files the builder wrote from the edited description.
class tst_SceneWrite : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function. dir is a member, so every test writes to the same scene
    // path.
    void init();
    void sizeChangingWrites_data();
    void sizeChangingWrites();
    void completedWritesStay();
    void keptJournalBlocksLaterEdits();
    void writesThatWouldCorruptAreRefused_data();
    void writesThatWouldCorruptAreRefused();
    void placementWrite();
    void scriptReads_data();
    void scriptReads();
    void placementRead();

private:
    // Always uses the same file name, so each call replaces the previous scene. qFatal stands in
    // for a failed check here because QVERIFY cannot be used in a function that returns a value.
    QString writeScene(const QByteArray &bytes);
    QTemporaryDir dir;
};

QString tst_SceneWrite::writeScene(const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    if (!writeFile(path, bytes))
        qFatal("cannot write the test scene");
    return path;
}

void tst_SceneWrite::init()
{
    QVERIFY(dir.isValid());
}

void tst_SceneWrite::sizeChangingWrites_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("position"); // in the description's vector
    QTest::addColumn<QByteArray>("text");
    // Bytes placed behind the logical end, which the edit must carry along unchanged.
    QTest::addColumn<QByteArray>("trailing");
    QTest::addColumn<bool>("bigTail");

    const QByteArray none;
    QTest::newRow("object name longer") << Edit::ObjectName << 0 << QByteArray("Tower01_big") << none
                                        << false;
    QTest::newRow("object name shorter by 3") << Edit::ObjectName << 0 << QByteArray("Towe")
                                              << none << false;
    QTest::newRow("object name same length") << Edit::ObjectName << 3 << QByteArray("Gaurd")
                                             << none << false;
    QTest::newRow("object name emptied") << Edit::ObjectName << 4 << QByteArray() << none << false;
    QTest::newRow("object name past its index field")
        << Edit::ObjectName << 2 << QByteArray(90, 'L') << none << false;
    // "Tower01" is 7 bytes, so this row grows by 2, within the 5 trailing bytes. The next row
    // grows by 9, more than those bytes hold.
    QTest::newRow("object name, trailing bytes absorb the growth")
        << Edit::ObjectName << 0 << QByteArray("Tower01xx") << QByteArray(5, 'Z') << false;
    QTest::newRow("object name, growth past the trailing bytes")
        << Edit::ObjectName << 0 << QByteArray("Tower01xxxxxxxxx") << QByteArray(5, 'Z') << false;
    QTest::newRow("object name shorter, trailing bytes")
        << Edit::ObjectName << 0 << QByteArray("T") << QByteArray(5, 'Z') << false;
    QTest::newRow("object name, tail of many blocks") << Edit::ObjectName << 0
                                                      << QByteArray("Tw") << none << true;
    QTest::newRow("model longer") << Edit::ObjectModel << 0 << QByteArray("towers/tower_big.mdl")
                                  << none << false;
    QTest::newRow("model shorter") << Edit::ObjectModel << 4 << QByteArray("c.mdl") << none
                                   << false;
    QTest::newRow("model emptied") << Edit::ObjectModel << 4 << QByteArray() << none << false;
    QTest::newRow("model of 400 bytes, many blocks") << Edit::ObjectModel << 0
                                                      << QByteArray(400, 'm') << none << true;
    QTest::newRow("definition name longer") << Edit::DefinitionName << 0
                                            << QByteArray("StartScriptMain") << none << false;
    QTest::newRow("definition name shorter by 3") << Edit::DefinitionName << 2
                                                  << QByteArray("Bar") << none << false;
    QTest::newRow("definition name shorter, trailing bytes")
        << Edit::DefinitionName << 5 << QByteArray("D") << QByteArray(7, 'Z') << false;
    QTest::newRow("definition name emptied") << Edit::DefinitionName << 1 << QByteArray() << none
                                             << false;
    QTest::newRow("definition name of 120 bytes") << Edit::DefinitionName << 3
                                                  << QByteArray(120, 'q') << none << true;
    QTest::newRow("type 5 script longer") << Edit::Script << 0
                                          << QByteArray("SetTimer 1 60\r\nWaitFor Timer 1\r\n"
                                                        "Say Hello\r\nEndMission\r\n")
                                          << none << false;
    QTest::newRow("type 5 script shorter") << Edit::Script << 0 << QByteArray("End\r\n") << none
                                           << false;
    QTest::newRow("type 5 script emptied") << Edit::Script << 0 << QByteArray() << none << false;
    QTest::newRow("type 5 script from empty") << Edit::Script << 3 << QByteArray("Wait 1\r\n")
                                              << none << false;
    QTest::newRow("type 27 script, behaviour block kept")
        << Edit::Script << 1 << QByteArray("Patrol C D\r\nFlee\r\n") << none << false;
    QTest::newRow("type 27 script shorter, trailing bytes")
        << Edit::Script << 4 << QByteArray() << QByteArray(3, 'Z') << false;
    // A script read from a file may hold a NUL; it is written back whole.
    QTest::newRow("type 5 script with a NUL inside")
        << Edit::Script << 0 << QByteArray("Say \"a\"\0\r\nEnd\r\n", 15) << none << false;
    // Together with bigTail, both the edited script and the data behind it span many copy blocks.
    QTest::newRow("script of 300000 bytes") << Edit::Script << 0 << QByteArray(300000, 's')
                                            << none << true;
}

void tst_SceneWrite::sizeChangingWrites()
{
    QFETCH(Edit, edit);
    QFETCH(int, position);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, trailing);
    QFETCH(bool, bigTail);

    Scene s = sampleScene();
    s.behindLogicalEnd = trailing;
    if (bigTail) {
        // A tail far larger than one copy block, with a pattern that shows
        // any block moved to the wrong place.
        Definition big;
        big.name = "Big";
        big.type = 5;
        for (int i = 0; i < 200000; ++i)
            big.script.append(char('a' + (i * 7) % 26));
        s.definitions.push_back(big);
    }
    const QByteArray before = build(s);
    const QString path = writeScene(before);
    sceneedit model(QFile::encodeName(path).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    // after starts as a copy of s and receives only the one edit below.
    Scene after = s;
    // Edits leave the length of an object's 0x4011 sub-record as it was.
    for (size_t i = 0; i < after.objects.size(); ++i)
        after.objects[i].mainLength = objectRecord(s.objects[i]).size() - 6;
    bool ok = false;
    bool filled = false;
    const auto p = size_t(position);
    switch (edit) {
    case Edit::ObjectName:
        // The delta is new minus old length; for example, "Tower01_big" (11 bytes) over "Tower01"
        // (7 bytes) passes 4.
        ok = model.write_sector_name(objectIndex(position), text.constData(),
                                     int(text.size() - s.objects[p].name.size()));
        after.objects[p].name = text;
        break;
    case Edit::ObjectModel:
        ok = model.write_sector_model(objectIndex(position), text.constData(),
                                      int(text.size() - s.objects[p].model.size()));
        after.objects[p].model = text;
        break;
    case Edit::DefinitionName:
        ok = model.write_defobj_name(position + 1, text.constData(),
                                     int(text.size() - s.definitions[p].name.size()));
        after.definitions[p].name = text;
        filled = true;
        break;
    case Edit::Script:
        ok = model.write_defobj_script(position + 1, text,
                                       int(text.size() - s.definitions[p].script.size()));
        after.definitions[p].script = text;
        filled = true;
        break;
    }
    QVERIFY2(ok, qPrintable(model.errorString()));
    // The old logical length is taken from offset 2 of the unedited bytes, as expectedAfter needs.
    const QByteArray expected =
        scenefiles::expectedAfter(before, u32At(before, 2), scenefiles::content(after), filled);
    const QByteArray actual = readFile(path);
    // Comparing sizes first gives a readable failure when only the length is off; the full
    // comparison then catches any differing byte.
    QCOMPARE(actual.size(), expected.size());
    QVERIFY(actual == expected);

    // The walks read the edited file as the description says.
    QVERIFY2(spy.regenerate(), qPrintable(model.errorString()));
    QCOMPARE(spy.definitions.size(), after.definitions.size());
    for (size_t i = 0; i < after.definitions.size(); ++i)
        QCOMPARE(spy.definitions[i].name, after.definitions[i].name);
    // The sample scene lists four objects because position 1 is left out, so listing entry 3 is
    // description position 4.
    QCOMPARE(spy.objects.size(), size_t(4));
    QCOMPARE(spy.objects[0].name, after.objects[0].name);
    QCOMPARE(spy.objects[3].model, QString::fromLatin1(after.objects[4].model));
    if (edit == Edit::Script)
        QCOMPARE(model.read_defobj_script(position + 1), QString::fromLatin1(text));
}

// A journal left behind by a complete write would undo it at the next open.
void tst_SceneWrite::completedWritesStay()
{
    const Scene s = sampleScene();
    const QString path = writeScene(build(s));
    QByteArray after;
    {
        sceneedit model(QFile::encodeName(path).constData());
        ListingSpy spy(&model);
        QVERIFY(spy.regenerate());
        // Every write is followed by regenerate, since a write made without listing again is
        // refused (see the "list them again" row).
        QVERIFY(model.write_sector_name(1, "Tower01_north_gate", 11));
        QVERIFY(spy.regenerate());
        QVERIFY(model.write_defobj_name(6, "G", -3));
        QVERIFY(spy.regenerate());
        QVERIFY(model.write_sector_standard(3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
        // Checked while the model is still open, right after the last write.
        QVERIFY(!QFile::exists(model.journalFile()));
        after = readFile(path);
    }
    sceneedit reopened(QFile::encodeName(path).constData());
    QVERIFY2(reopened.isOpen(), qPrintable(reopened.errorString()));
    // With no journal left behind, opening again must undo nothing and report nothing.
    QVERIFY(!reopened.rolledBack());
    QVERIFY(reopened.recoveryMessage().isEmpty());
    QCOMPARE(readFile(path), after);
}

void tst_SceneWrite::keptJournalBlocksLaterEdits()
{
    const Scene s = sampleScene();
    const QByteArray before = build(s);
    // Looks for a failing edit whose undo failed too, so that its journal
    // must stay beside the file.
    for (int first = 1; first < 40; ++first) {
        for (int second = first + 1; second < 40; ++second) {
            const QString path = writeScene(before);
            QByteArray kept;
            {
                FailingWrites io;
                sceneedit model(QFile::encodeName(path).constData(), nullptr, nullptr, &io);
                ListingSpy spy(&model);
                QVERIFY(spy.regenerate());
                // Reset after the walk so the numbers count only the writes of the rename.
                io.writes = 0;
                io.failing = {first, second};
                const bool ok = model.write_sector_name(1, "Tower01_north_gate", 11);
                // Cleared at once, so any later refusal comes from the kept journal and not from
                // injected failures.
                io.failing.clear();
                // A success, or a failure whose undo worked, must leave no journal behind; such
                // pairs are skipped.
                if (ok || !model.errorString().contains(QStringLiteral("could not be restored"))) {
                    QVERIFY(!QFile::exists(model.journalFile()));
                    continue;
                }
                QVERIFY2(model.errorString().contains(model.journalFile()),
                         qPrintable(model.errorString()));
                kept = readFile(model.journalFile());
                QVERIFY(!kept.isEmpty());
                const QByteArray damaged = readFile(path);
                // Wanted: a file the walks still read, so that the later
                // writes get as far as the journal.
                if (!spy.regenerate()) {
                    QVERIFY(QFile::remove(model.journalFile()));
                    continue;
                }
                // Another write would need the journal's name, and the old
                // bytes it holds must still fit the file when it is applied.
                QVERIFY(!model.write_defobj_name(1, "Start", -6));
                QVERIFY2(model.errorString().contains(QStringLiteral("opened again")),
                         qPrintable(model.errorString()));
                QVERIFY(!model.write_sector_standard(4, 1, 2, 3, 0, 0, 0, 1, 1, 1, 1));
                // Even importing the journal file itself is refused.
                QVERIFY(!model.import_sector_full(
                        QFile::encodeName(model.journalFile()).constData()));
                // Neither the journal nor the damaged file may change through the refused writes.
                QCOMPARE(readFile(model.journalFile()), kept);
                QCOMPARE(readFile(path), damaged);
            }
            // A plain open, without FailingWrites, must apply the journal, restore the original
            // bytes and remove the journal.
            sceneedit reopened(QFile::encodeName(path).constData());
            QVERIFY2(reopened.isOpen(), qPrintable(reopened.errorString()));
            QVERIFY(reopened.rolledBack());
            QVERIFY(reopened.recoveryMessage().contains(QStringLiteral("undone")));
            QVERIFY(readFile(path) == before);
            QVERIFY(!QFile::exists(reopened.journalFile()));
            return;
        }
    }
    QFAIL("no failing edit left the file unrestored");
}

void tst_SceneWrite::writesThatWouldCorruptAreRefused_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("reason");

    QTest::newRow("object name, delta from a stale old name") << 0 << "holds 7 bytes";
    QTest::newRow("model, wrong delta") << 1 << "holds 13 bytes";
    QTest::newRow("definition name, wrong delta") << 2 << "holds 7 bytes";
    QTest::newRow("stale script save after a rename") << 3 << "holds 44 bytes";
    QTest::newRow("index the walk never announced") << 4 << "entry index 2";
    QTest::newRow("write before listing again") << 5 << "list them again";
    QTest::newRow("model of an object without one") << 6 << "no model name";
    QTest::newRow("behaviour into a definition of type 4") << 7 << "is of type 4";
    QTest::newRow("script with data behind it") << 8 << "besides a script";
    QTest::newRow("no text") << 9 << "no text";
}

void tst_SceneWrite::writesThatWouldCorruptAreRefused()
{
    QFETCH(int, which);
    QFETCH(QString, reason);

    Scene s = sampleScene();
    QByteArray before = build(s);
    // Inserts 3 bytes after the first definition record. It then raises four enclosing lengths by
    // 3: the record's at r + 2, the one at r + 36, the definitions chunk's at d + 2 and the file's
    // at 2.
    if (which == 8) {
        // The data sub-record of "StartScript" holds 3 bytes after its script.
        const qint64 r = definitionRecordOffset(s, 0);
        QByteArray extended = build(s);
        extended.insert(r + definitionRecord(s.definitions[0]).size(), "xyz");
        scenefiles::putU32(extended, r + 2, u32At(extended, r + 2) + 3);
        scenefiles::putU32(extended, r + 12 + 11 + 1 + 6 + 4 + 2,
                           u32At(extended, r + 12 + 11 + 1 + 6 + 4 + 2) + 3);
        const qint64 d = definitionsChunkOffset(s);
        scenefiles::putU32(extended, d + 2, u32At(extended, d + 2) + 3);
        scenefiles::putU32(extended, 2, u32At(extended, 2) + 3);
        before = extended;
    }
    const QString path = writeScene(before);
    sceneedit model(QFile::encodeName(path).constData());
    QVERIFY2(model.isOpen(), qPrintable(model.errorString()));
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    const QByteArray behaviour = dir.filePath(QStringLiteral("b.vtr")).toLocal8Bit();
    QVERIFY(writeFile(QString::fromLocal8Bit(behaviour), QByteArray(79, 'b')));

    bool ok = true;
    switch (which) {
    case 0:
        ok = model.write_sector_name(1, "Tower", -1); // "Tower01" is 7 bytes, not 6
        break;
    case 1:
        // The model name holds 13 bytes, so "a.mdl" needs a delta of -8, not -1.
        ok = model.write_sector_model(1, "a.mdl", -1);
        break;
    case 2:
        // "Soldat" is 6 bytes against a stored name of 7, so a delta of 0 does not fit.
        ok = model.write_defobj_name(2, "Soldat", 0);
        break;
    case 3:
        // The window still counts the script as it was before another save.
        ok = model.write_defobj_script(1, "New\r\n", 5 - 40);
        break;
    case 4:
        // Entry index 2 is the unlisted record at position 1.
        ok = model.write_sector_name(2, "Plain", 5);
        break;
    case 5:
        // The first write succeeds. before then takes its result, so the check at the end covers
        // only the second write, made without listing again.
        QVERIFY(model.write_defobj_name(1, "Start", -6));
        before = readFile(path);
        ok = model.write_defobj_name(2, "Soldier2", 1);
        break;
    case 6:
        // Entry index 3 is an object whose kind carries no model name.
        ok = model.write_sector_model(3, "lamp.mdl", 8);
        break;
    case 7:
        // Definition 3 is of type 4, as the "type 4 has none" row of scriptReads_data also uses.
        ok = model.import_defobj_script_behavior(3, behaviour.constData());
        break;
    case 8:
        // The delta 1 - 44 matches the 44-byte script, so the refusal comes only from the 3 bytes
        // behind it.
        ok = model.write_defobj_script(1, "x", 1 - 44);
        break;
    case 9:
        ok = model.write_defobj_name(1, nullptr, 0);
        break;
    }
    QVERIFY(!ok);
    QVERIFY2(model.errorString().contains(reason), qPrintable(model.errorString()));
    // Every refused write must leave the file exactly as it was.
    QCOMPARE(readFile(path), before);
}

void tst_SceneWrite::placementWrite()
{
    const Scene s = sampleScene();
    const QByteArray before = build(s);
    const QString path = writeScene(before);
    sceneedit model(QFile::encodeName(path).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());

    // "Lamp_7" has a fourth triple of its own; the write puts the
    // coordinates there.
    const std::array<float, 10> values{7, 8, 9, 0.1f, 0.2f, 0.3f, 0.4f, 3, 4, 5};
    QVERIFY(model.write_sector_standard(3, values[0], values[1], values[2], values[3], values[4],
                                        values[5], values[6], values[7], values[8], values[9]));
    Scene after = s;
    after.objects[2].placement = values;
    after.objects[2].hasFourth = false;
    const QByteArray actual = readFile(path);
    QCOMPARE(actual, build(after));
    // Counts the differing bytes to confirm the write stayed in place: no more than 52 bytes of
    // the file may change.
    int changed = 0;
    for (int i = 0; i < before.size(); ++i)
        changed += before[i] != actual[i];
    QVERIFY(changed <= 52);

    // Until the walk runs again the index record holds the old values.
    QVERIFY(model.read_sector_standard(3));
    QCOMPARE(spy.placements.back().values, s.objects[2].placement);
    QVERIFY(spy.regenerate());
    QVERIFY(model.read_sector_standard(3));
    QCOMPARE(spy.placements.back().values, values);
}

void tst_SceneWrite::scriptReads_data()
{
    // Definition index, one-based as in write_defobj_name.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("script");

    const Scene s = sampleScene();
    QTest::newRow("type 5 keeps CR LF") << 1 << QString::fromLatin1(s.definitions[0].script);
    QTest::newRow("type 27") << 2 << QString::fromLatin1(s.definitions[1].script);
    QTest::newRow("type 4 has none") << 3 << "VANTOREDITOR_ERROR:NOSCRIPTAVAILABLE";
    QTest::newRow("empty script") << 4 << "";
    QTest::newRow("type 12 has none") << 6 << "VANTOREDITOR_ERROR:NOSCRIPTAVAILABLE";
}

void tst_SceneWrite::scriptReads()
{
    QFETCH(int, index);
    QFETCH(QString, script);

    const QByteArray before = build(sampleScene());
    const QString path = writeScene(before);
    sceneedit model(QFile::encodeName(path).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    bool ok = false;
    QCOMPARE(model.read_defobj_script(index, &ok), script);
    QVERIFY(ok);
    // A script write on a type without a script is refused, not taken as
    // done, and changes nothing.
    const bool written = model.write_defobj_script(index, "", -qint32(script.size()));
    if (script.startsWith(QLatin1String("VANTOREDITOR"))) {
        QVERIFY(!written);
        QVERIFY2(model.errorString().contains(QStringLiteral("which carries no script; nothing "
                                                             "was written")),
                 qPrintable(model.errorString()));
        QCOMPARE(readFile(path), before);
    } else {
        QVERIFY2(written, qPrintable(model.errorString()));
    }
}

void tst_SceneWrite::placementRead()
{
    const Scene s = sampleScene();
    const QString path = writeScene(build(s));
    sceneedit model(QFile::encodeName(path).constData());
    ListingSpy spy(&model);
    QVERIFY(spy.regenerate());
    QVERIFY(model.read_sector_standard(1));
    QVERIFY(model.read_sector_standard(4));
    // Each read appends one placement to the spy, in call order.
    QCOMPARE(spy.placements.size(), size_t(2));
    const ListingSpy::Placement &tower = spy.placements[0];
    QCOMPARE(tower.index, 1);
    QCOMPARE(tower.values, s.objects[0].placement);
    QCOMPARE(tower.sector, QByteArray("Sector_North"));
    QCOMPARE(tower.kind, short(0x2012));
    QCOMPARE(tower.model, QStringLiteral("tower_big.mdl"));
    const ListingSpy::Placement &guard = spy.placements[1];
    // Kinds arrive as short, so 0x8003 compares after the qint16 cast, as a negative value.
    QCOMPARE(guard.kind, short(qint16(0x8003)));
    QVERIFY(guard.model.isEmpty());
}

QTEST_GUILESS_MAIN(tst_SceneWrite)
#include "tst_scenewrite.moc"
