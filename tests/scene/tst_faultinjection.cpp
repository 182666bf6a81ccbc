// Makes every single I/O call of an operation fail in turn and checks what the
// user is promised: the failure is reported, and a size-changing write or a
// full import that failed leaves the scene file exactly as it was, or, when
// even restoring it failed, keeps its journal beside the file, so that the
// next open puts the old bytes back.

#include "sceneedit.h"
#include "sceneio.h"
#include "scenebuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Counts the model's I/O calls and makes the N-th fail, once or for good.
class FaultyIo : public SceneIo
{
public:
    enum class Mode { Off, Once, FromThenOn };

    void arm(Mode how, int n)
    {
        mode = how;
        failAt = n;
        calls = 0;
        failed = false;
        failedCall.clear();
    }
    void disarm() { mode = Mode::Off; }

    int calls = 0;
    bool failed = false; // some call was made to fail since arm()
    QString failedCall;  // the first call made to fail

    std::FILE *open(const QByteArray &path, SceneIo::Mode how) override
    {
        return fails("open") ? nullptr : SceneIo::open(path, how);
    }
    bool close(std::FILE *file) override
    {
        const bool fail = fails("close");
        return SceneIo::close(file) && !fail; // the stream is released either way
    }
    qint64 read(std::FILE *file, char *data, qint64 size) override
    {
        return fails("read") ? -1 : SceneIo::read(file, data, size);
    }
    bool write(std::FILE *file, const char *data, qint64 size) override
    {
        // A full disk accepts part of a block before it refuses the rest.
        if (fails("write")) {
            (void)SceneIo::write(file, data, size / 2);
            return false;
        }
        return SceneIo::write(file, data, size);
    }
    bool seek(std::FILE *file, qint64 pos) override { return !fails("seek") && SceneIo::seek(file, pos); }
    bool flush(std::FILE *file) override { return !fails("flush") && SceneIo::flush(file); }
    bool sync(std::FILE *file) override { return !fails("sync") && SceneIo::sync(file); }
    bool syncFolder(const QByteArray &path) override
    {
        return !fails("syncFolder") && SceneIo::syncFolder(path);
    }
    bool truncate(std::FILE *file, qint64 size) override
    {
        return !fails("truncate") && SceneIo::truncate(file, size);
    }
    qint64 size(std::FILE *file) override { return fails("size") ? -1 : SceneIo::size(file); }
    bool remove(const QByteArray &path) override { return !fails("remove") && SceneIo::remove(path); }
    bool rename(const QByteArray &from, const QByteArray &to) override
    {
        return !fails("rename") && SceneIo::rename(from, to);
    }
    bool setPermissions(std::FILE *file, quint32 bits) override
    {
        return !fails("setPermissions") && SceneIo::setPermissions(file, bits);
    }
    bool linkTarget(const QByteArray &path, QByteArray &target) override
    {
        return !fails("linkTarget") && SceneIo::linkTarget(path, target);
    }
    bool identify(std::FILE *file, FileIdentity &identity) override
    {
        return !fails("identify") && SceneIo::identify(file, identity);
    }
    bool identify(const QByteArray &path, FileIdentity &identity) override
    {
        return !fails("identify") && SceneIo::identify(path, identity);
    }

private:
    bool fails(const char *call)
    {
        if (mode == Mode::Off)
            return false;
        ++calls;
        const bool fail = calls == failAt || (mode == Mode::FromThenOn && calls > failAt);
        if (fail && !failed)
            failedCall = QLatin1String(call);
        failed = failed || fail;
        return fail;
    }

    Mode mode = Mode::Off;
    int failAt = 0;
};

enum Operation {
    ObjectNameGrows,
    ObjectNameShrinks,
    ObjectModelGrows,
    ObjectModelShrinks,
    DefinitionNameGrows,
    DefinitionNameShrinks,
    ScriptGrows,
    EnemyScriptShrinks,
    ImportObject,
    ImportDefinition,
    ExportObject,
    ExportDefinition,
    ExportBehaviour,
};

// The sample scene with a long script at its end, so that every tail is
// larger than one block of the model's copies.
scenebuilder::Scene testScene()
{
    scenebuilder::Scene scene = scenebuilder::sampleScene();
    scenebuilder::Definition briefing;
    briefing.name = "Briefing";
    briefing.type = 5;
    briefing.script = QByteArray("ShowText \"Reach the bridge before dawn\"\r\n").repeated(6000);
    scene.definitions.push_back(briefing);
    return scene;
}

// Object 1 is "Tower01" (model "tower_big.mdl"); definition 1 is the type-5
// "StartScript", definition 2 the type-27 "Soldier".
bool run(Operation operation, sceneedit &model, const QDir &dir)
{
    const QByteArray out = QFile::encodeName(dir.filePath(QStringLiteral("out.vtr")));
    const QByteArray object = QFile::encodeName(dir.filePath(QStringLiteral("object.vtr")));
    const QByteArray definition = QFile::encodeName(dir.filePath(QStringLiteral("definition.vtr")));
    switch (operation) {
    case ObjectNameGrows:
        return model.write_sector_name(1, "Tower01_north_gate", 11);
    case ObjectNameShrinks:
        return model.write_sector_name(1, "Tw", -5);
    case ObjectModelGrows:
        return model.write_sector_model(1, "tower_big_damaged.mdl", 8);
    case ObjectModelShrinks:
        return model.write_sector_model(1, "t.mdl", -8);
    case DefinitionNameGrows:
        return model.write_defobj_name(1, "StartScript_Night", 6);
    case DefinitionNameShrinks:
        return model.write_defobj_name(1, "Start", -6);
    case ScriptGrows:
        return model.write_defobj_script(
            1, "SetTimer 1 30\r\nWaitFor Timer 1\r\nPlaySound alarm\r\nEndMission\r\n", 17);
    case EnemyScriptShrinks:
        return model.write_defobj_script(2, "Patrol\r\n", 8 - 27);
    case ImportObject:
        return model.import_sector_full(object.constData());
    case ImportDefinition:
        return model.import_defobj_full(definition.constData());
    case ExportObject:
        return model.export_sector_full(1, out.constData());
    case ExportDefinition:
        return model.export_defobj_full(2, out.constData());
    case ExportBehaviour:
        return model.export_defobj_script_behavior(2, out.constData());
    }
    return false;
}

} // namespace

class TestFaultInjection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFailingCall_data();
    void everyFailingCall();

private:
    QTemporaryDir dir;
    QString workFolders;
    QByteArray originalPlain;
    QByteArray originalWithStaleBytes;
};

void TestFaultInjection::initTestCase()
{
    QVERIFY(dir.isValid());
    // The models' work folders go to a folder of their own, so that the
    // ones that failing calls could not remove are cleared after each run.
    workFolders = dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(workFolders));
    qputenv("TMPDIR", QFile::encodeName(workFolders));
    scenebuilder::Scene scene = testScene();
    originalPlain = scenebuilder::build(scene);
    scene.behindLogicalEnd = QByteArray("stale bytes of an older, longer content ").repeated(50);
    originalWithStaleBytes = scenebuilder::build(scene);
    const QDir d(dir.path());
    QVERIFY(scenebuilder::writeFile(d.filePath(QStringLiteral("object.vtr")),
                                    scenebuilder::objectRecord(scene.objects.at(0))));
    QVERIFY(scenebuilder::writeFile(d.filePath(QStringLiteral("definition.vtr")),
                                    scenebuilder::definitionRecord(scene.definitions.at(1))));
}

void TestFaultInjection::everyFailingCall_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("changesScene");
    QTest::addColumn<bool>("bytesBehindEnd");

    const struct {
        const char *name;
        Operation operation;
        bool changesScene;
    } operations[] = {
        {"object name grows", ObjectNameGrows, true},
        {"object name shrinks", ObjectNameShrinks, true},
        {"object model grows", ObjectModelGrows, true},
        {"object model shrinks", ObjectModelShrinks, true},
        {"definition name grows", DefinitionNameGrows, true},
        {"definition name shrinks", DefinitionNameShrinks, true},
        {"script grows", ScriptGrows, true},
        {"enemy script shrinks", EnemyScriptShrinks, true},
        {"object import", ImportObject, true},
        {"definition import", ImportDefinition, true},
        {"object export", ExportObject, false},
        {"definition export", ExportDefinition, false},
        {"behaviour export", ExportBehaviour, false},
    };
    // Earlier shrinking edits leave old bytes behind the logical end; a
    // growing edit overwrites some of them, and undoing it must bring them
    // back as well.
    for (const bool behind : {false, true}) {
        for (const auto &op : operations) {
            QTest::addRow("%s%s", op.name, behind ? ", bytes behind the end" : "")
                << int(op.operation) << op.changesScene << behind;
        }
    }
}

void TestFaultInjection::everyFailingCall()
{
    QFETCH(int, operation);
    QFETCH(bool, changesScene);
    QFETCH(bool, bytesBehindEnd);
    const QByteArray &original = bytesBehindEnd ? originalWithStaleBytes : originalPlain;
    const QDir d(dir.path());
    const QString scenePath = d.filePath(QStringLiteral("scene2.bin"));
    const QByteArray encoded = QFile::encodeName(scenePath);

    // The result of the operation without faults, to compare a retry with.
    QVERIFY(scenebuilder::writeFile(scenePath, original));
    QByteArray expected;
    {
        FaultyIo io;
        sceneedit model(encoded.constData(), nullptr, nullptr, &io);
        QVERIFY2(model.isOpen(), qPrintable(model.errorString()));
        QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
        QVERIFY2(run(Operation(operation), model, d), qPrintable(model.errorString()));
        expected = scenebuilder::readFile(scenePath);
        QVERIFY(changesScene == (expected != original));
    }

    const struct {
        FaultyIo::Mode mode;
        const char *name;
    } modes[] = {{FaultyIo::Mode::Once, "fail once"}, {FaultyIo::Mode::FromThenOn, "fail from N on"}};
    for (const auto &mode : modes) {
        QSet<QString> tolerated;
        int unrestored = 0; // runs whose restore failed too
        int n = 1;
        for (;; ++n) {
            // A run that keeps making calls would otherwise never end.
            QVERIFY2(n < 100000, "the operation does not finish");
            QVERIFY(scenebuilder::writeFile(scenePath, original));
            FaultyIo io;
            auto model = std::make_unique<sceneedit>(encoded.constData(), nullptr, nullptr, &io);
            QVERIFY2(model->isOpen(), qPrintable(QString::number(n) + model->errorString()));
            QVERIFY(model->generate_defobj_list() && model->generate_sector_list());

            io.arm(mode.mode, n);
            const bool ok = run(Operation(operation), *model, d);
            const bool reached = io.failed;
            const QByteArray after = scenebuilder::readFile(scenePath);
            const QString where = QStringLiteral("%1, N = %2").arg(QLatin1String(mode.name)).arg(n);
            // Destroying the model while calls still fail must not crash.
            // Whatever the failure left, the next open finds the file as
            // `settled`, and no journal beside it.
            const auto reopensAs = [&](const QByteArray &settled) {
                const QString journal = model->journalFile();
                model.reset();
                sceneedit reopened(encoded.constData());
                if (!reopened.isOpen())
                    return where + QStringLiteral(": reopening: ") + reopened.errorString();
                if (scenebuilder::readFile(scenePath) != settled)
                    return where + QStringLiteral(": other bytes after reopening");
                if (QFileInfo::exists(journal))
                    return where + QStringLiteral(": journal left after reopening");
                return QString();
            };
            if (!reached) {
                QVERIFY2(ok, qPrintable(where + QStringLiteral(": ") + model->errorString()));
                QCOMPARE(after, expected);
                break;
            }
            if (ok) {
                // Only a call whose failure costs nothing may pass unreported
                // (closing a fragment that was read to its end): the edit must
                // then be complete.
                QVERIFY2(after == expected,
                         qPrintable(where + QStringLiteral(": failed %1 reported as success").arg(io.failedCall)));
                tolerated.insert(io.failedCall);
                const QString wrong = reopensAs(expected);
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
                continue;
            }
            QVERIFY2(!model->errorString().isEmpty(), qPrintable(where));

            QByteArray settled = original;
            if (mode.mode == FaultyIo::Mode::Once) {
                QVERIFY2(after == original,
                         qPrintable(where + QStringLiteral(": scene file not restored (%1 bytes, was %2): %3")
                                        .arg(after.size()).arg(original.size()).arg(model->errorString())));
                // The model's own view of the file must have been rolled
                // back as well: the same edit now succeeds as if nothing had
                // happened.
                io.disarm();
                QVERIFY2(model->generate_defobj_list() && model->generate_sector_list(),
                         qPrintable(where + QStringLiteral(": ") + model->errorString()));
                QVERIFY2(run(Operation(operation), *model, d),
                         qPrintable(where + QStringLiteral(": retry: ") + model->errorString()));
                QVERIFY2(scenebuilder::readFile(scenePath) == expected,
                         qPrintable(where + QStringLiteral(": retry wrote different bytes")));
                settled = expected;
            } else if (after != original) {
                ++unrestored;
                QVERIFY2(model->errorString().contains(model->journalFile())
                             && QFileInfo::exists(model->journalFile()),
                         qPrintable(where + QStringLiteral(": file left changed, but no journal is kept: ")
                                    + model->errorString()));
            }
            const QString wrong = reopensAs(settled);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            // Work folders that failing calls could not remove.
            QVERIFY(QDir(workFolders).removeRecursively() && QDir().mkpath(workFolders));
        }
        const QStringList passed(tolerated.cbegin(), tolerated.cend());
        qInfo("%s: N = 1..%d in mode \"%s\" (%d runs, last one without a fault; %d left the file "
              "changed and kept the journal)%s",
              QTest::currentDataTag(), n - 1, mode.name, n, unrestored,
              passed.isEmpty() ? ""
                               : qPrintable(QStringLiteral("; a failed %1 changed nothing and went unreported")
                                                .arg(passed.join(QLatin1String(", ")))));
    }
}

QTEST_GUILESS_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
