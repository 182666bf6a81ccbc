/*
 * Injects a failure into each file call of thirteen scene edits in turn and checks that the scene
 * file always ends in a known state. For each edit, a run with no failures first records the
 * resulting scene bytes and any exported fragment. Then, for n = 1, 2, ..., the scene is rewritten
 * from the same bytes and opened with a FailingIo, and the nth call is made to fail, either alone
 * or together with every later call. The result must match the successful run, match the original,
 * or leave a journal that a later open applies. The loop ends once an edit finishes without
 * reaching call n.
 */
#include "failingio.h"
#include "listingspy.h"
#include "scenebuilder.h"
#include "sceneedit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace scenebuilder;

namespace {

// The order matters: everyCallMayFail treats every value from ExportObject on as an export, so the
// three exports must stay last.
enum Op {
    RenameObjectLonger,
    RenameObjectShorter,
    ModelLonger,
    RenameDefinitionShorter,
    ScriptLonger,
    ScriptShorter,
    ImportObject,
    ImportDefinition,
    ImportBehaviour,
    Placement,
    ExportObject,
    ExportDefinition,
    ExportBehaviour
};

} // namespace

// Every file call an edit makes can fail. Whatever call fails, the edit is
// reported as failed and the scene file is as it was, or the message says
// that it could not be restored and names the journal kept beside it, which
// the next open applies.
class tst_SceneFault : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCallMayFail_data();
    void everyCallMayFail();

private:
    // Runs one edit on a model that has already been listed and returns the edit's own result. An
    // op outside the enum returns false without touching the model.
    bool run(sceneedit &model, int op);
    QByteArray native(const char *name) const
    {
        return QFile::encodeName(dir.filePath(QString::fromLatin1(name)));
    }
    // Holds the scene file, the three fragment files made in initTestCase and each export's
    // out.vtr for the whole test.
    QTemporaryDir dir;
    // Bytes of the prepared scene, written back before every attempt so each one starts from the
    // same file.
    QByteArray before;
    Scene scene;
};

void tst_SceneFault::initTestCase()
{
    QVERIFY(dir.isValid());
    scene = sampleScene();
    // A tail of several copy blocks behind every entry.
    Definition big;
    big.name = "Big";
    big.type = 5;
    // Letters cycle from 'a' to 'w', 23 of them, over 600000 bytes of script.
    for (int i = 0; i < 600000; ++i)
        big.script.append(char('a' + i % 23));
    scene.definitions.push_back(big);
    // Growing edits run into these bytes and then past the physical end.
    scene.behindLogicalEnd = "ZZZZ";
    before = build(scene);
    // Fragments for the three imports are written once. The behaviour file is 79 bytes, the size a
    // behaviour block must have.
    QVERIFY(writeFile(QFile::decodeName(native("object.vtr")), objectRecord(scene.objects[0])));
    QVERIFY(writeFile(QFile::decodeName(native("definition.vtr")),
                      definitionRecord(scene.definitions[0])));
    QVERIFY(writeFile(QFile::decodeName(native("behaviour.vtr")), QByteArray(79, 'B')));
}

bool tst_SceneFault::run(sceneedit &model, int op)
{
    switch (op) {
    case RenameObjectLonger:
        // The third argument matches new length minus old: "Tower01_longer" is 14 bytes against
        // the 7 of "Tower01", giving 7, and "Tow" gives -4.
        return model.write_sector_name(1, "Tower01_longer", 7);
    case RenameObjectShorter:
        return model.write_sector_name(1, "Tow", -4);
    case ModelLonger:
        return model.write_sector_model(5, "crates/crate_big.mdl", 11);
    case RenameDefinitionShorter:
        return model.write_defobj_name(2, "Sol", -4);
    case ScriptLonger:
        // 16 is the byte count of the new script "Say Hello\r\nEnd\r\n".
        return model.write_defobj_script(1, "Say Hello\r\nEnd\r\n", 16 - 44);
    case ScriptShorter:
        return model.write_defobj_script(2, "", -27);
    case ImportObject:
        return model.import_sector_full(native("object.vtr").constData());
    case ImportDefinition:
        return model.import_defobj_full(native("definition.vtr").constData());
    case ImportBehaviour:
        return model.import_defobj_script_behavior(2, native("behaviour.vtr").constData());
    case Placement:
        return model.write_sector_standard(3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    case ExportObject:
        return model.export_sector_full(1, native("out.vtr").constData());
    case ExportDefinition:
        return model.export_defobj_full(7, native("out.vtr").constData());
    case ExportBehaviour:
        return model.export_defobj_script_behavior(2, native("out.vtr").constData());
    }
    return false;
}

void tst_SceneFault::everyCallMayFail_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("always");

    const std::pair<Op, const char *> ops[] = {
        {RenameObjectLonger, "rename object, longer"},
        {RenameObjectShorter, "rename object, shorter"},
        {ModelLonger, "model, longer"},
        {RenameDefinitionShorter, "rename definition, shorter"},
        {ScriptLonger, "script, longer"},
        {ScriptShorter, "script, shorter"},
        {ImportObject, "import object"},
        {ImportDefinition, "import definition"},
        {ImportBehaviour, "import behaviour"},
        {Placement, "placement"},
        {ExportObject, "export object"},
        {ExportDefinition, "export definition"},
        {ExportBehaviour, "export behaviour"}};
    for (const auto &[op, name] : ops) {
        // Each op gets two rows, 26 in all: either the armed call fails alone, or it fails along
        // with every call after it.
        QTest::addRow("%s, fails once", name) << int(op) << false;
        QTest::addRow("%s, fails from then on", name) << int(op) << true;
    }
}

void tst_SceneFault::everyCallMayFail()
{
    QFETCH(int, op);
    QFETCH(bool, always);

    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    // What the edit leaves when nothing fails.
    QByteArray success;
    QByteArray exported;
    {
        // The baseline run uses the default io, so nothing fails, and its results become the
        // reference for every later attempt.
        QVERIFY(writeFile(path, before));
        sceneedit model(QFile::encodeName(path).constData());
        ListingSpy spy(&model);
        QVERIFY(spy.regenerate());
        QVERIFY2(run(model, op), qPrintable(model.errorString()));
        success = readFile(path);
        exported = readFile(dir.filePath(QStringLiteral("out.vtr")));
    }

    int n = 1;
    // n picks which file call of the edit fails, counting from the first. The loop ends at the
    // first n the edit never reaches.
    for (; n < 10000; ++n) {
        const QString where = QStringLiteral("call %1").arg(n);
        QVERIFY(writeFile(path, before));
        // Removes the previous attempt's export, so any fragment found afterwards comes from this
        // attempt.
        QFile::remove(dir.filePath(QStringLiteral("out.vtr")));
        FailingIo io;
        bool kept = false;
        {
            sceneedit model(QFile::encodeName(path).constData(), nullptr, nullptr, &io);
            QVERIFY(model.isOpen());
            ListingSpy spy(&model);
            QVERIFY(spy.regenerate());
            // Armed only after the walk, so the count covers the edit's own calls and not the
            // listing.
            io.arm(n, always);
            const bool ok = run(model, op);
            const int failed = io.failed;
            // Disarmed before any checks, so the reads and the reopen that follow go through
            // normally.
            io.disarm();
            if (failed == 0) {
                QVERIFY(ok);
                break; // the edit made fewer than n calls
            }
            const QByteArray now = readFile(path);
            if (ok) {
                // Only a call whose failure loses nothing may go unreported.
                QVERIFY2(now == success, qPrintable(where));
                // Exports must also produce the same fragment as the baseline run.
                if (op >= ExportObject)
                    QVERIFY2(readFile(dir.filePath(QStringLiteral("out.vtr"))) == exported,
                             qPrintable(where));
                // A journal that could not be removed says the change is
                // complete: the next open keeps it and removes the journal.
                if (QFile::exists(model.journalFile())) {
                    sceneedit reopened(QFile::encodeName(path).constData());
                    QVERIFY2(reopened.isOpen() && !reopened.rolledBack(),
                             qPrintable(where + QLatin1String(": ") + reopened.errorString()));
                    QVERIFY2(readFile(path) == success, qPrintable(where));
                    QVERIFY2(!QFile::exists(model.journalFile()), qPrintable(where));
                }
                continue;
            }
            const QString error = model.errorString();
            QVERIFY2(!error.isEmpty(), qPrintable(where));
            kept = error.contains(QStringLiteral("could not be restored"));
            // A single failed call must always be undone in place. Only when every later call
            // fails too may the restore itself fail.
            if (!always)
                QVERIFY2(!kept, qPrintable(where + QLatin1String(": ") + error));
            if (!kept) {
                QVERIFY2(now == before, qPrintable(where + QLatin1String(": ") + error));
            } else {
                // The message must name the journal, and the journal must be on disk for the next
                // open to find.
                QVERIFY2(error.contains(model.journalFile()), qPrintable(error));
                QVERIFY(QFile::exists(model.journalFile()));
            }
            // A failed export leaves no half-written fragment behind.
            if (op >= ExportObject && !always)
                QVERIFY2(!QFile::exists(dir.filePath(QStringLiteral("out.vtr"))),
                         qPrintable(where));
        }
        // The journal of a model that could not restore its file puts the
        // old bytes back at the next open.
        if (kept) {
            // Opened after the block has ended, so the failed model no longer exists when the
            // journal is applied.
            sceneedit reopened(QFile::encodeName(path).constData());
            QVERIFY2(reopened.isOpen(), qPrintable(reopened.errorString()));
            QVERIFY(reopened.rolledBack());
            QVERIFY2(readFile(path) == before, qPrintable(where));
        }
    }
    // The loop broke at the first n the edit never reached, so the edit made n - 1 calls. n > 3
    // demands at least three calls, and n < 10000 demands that the loop ended through that break.
    QVERIFY(n > 3);
    QVERIFY(n < 10000);
}

QTEST_GUILESS_MAIN(tst_SceneFault)
#include "tst_scenefault.moc"
