// Real write failures instead of simulated ones: edits run in a helper process
// (this program, started again with --edit) under a file-size limit, and on a
// small tmpfs that is nearly full. Whatever the disk refuses, the edit either
// succeeds with exactly the bytes of the same edit without a limit, or reports
// the failure and leaves the scene file byte for byte as it was.

#include "sceneedit.h"
#include "scenebuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif

namespace {

// The helper's exit codes besides 0 (edit done).
constexpr int editRefused = 3;
constexpr int notOpened = 4;

// The sample scene with a long script at its end, so that the moving tails
// are large enough to fail in the middle.
scenebuilder::Scene testScene()
{
    scenebuilder::Scene scene = scenebuilder::sampleScene();
    scenebuilder::Definition briefing;
    briefing.name = "Briefing";
    briefing.type = 5;
    briefing.script = QByteArray("ShowText \"Reach the bridge before dawn\"\r\n").repeated(1500);
    scene.definitions.push_back(briefing);
    return scene;
}

// Helper mode: --edit <scene> <operation> <fragment>. Prints the model's
// message and exits with 0, editRefused or notOpened.
int runEdit(int argc, char **argv)
{
    if (argc != 5)
        return 2;
    // The limit is enforced with EFBIG on the write; the default action of
    // the signal would kill the helper before the model could react.
    std::signal(SIGXFSZ, SIG_IGN);
    const QByteArray operation = argv[3];
    sceneedit model(argv[2]);
    if (!model.isOpen()) {
        std::printf("%s\n", qPrintable(model.errorString()));
        return notOpened;
    }
    bool ok = model.generate_defobj_list() && model.generate_sector_list();
    if (ok) {
        if (operation == "object-name")
            ok = model.write_sector_name(1, "Tower01_north_gate_east_wing", 21);
        else if (operation == "script")
            ok = model.write_defobj_script(
                1, "SetTimer 1 30\r\nWaitFor Timer 1\r\nPlaySound alarm\r\nEndMission\r\n", 17);
        else if (operation == "import-object")
            ok = model.import_sector_full(argv[4]);
        else if (operation == "import-definition")
            ok = model.import_defobj_full(argv[4]);
        else
            return 2;
    }
    std::printf("%s\n", qPrintable(model.errorString()));
    return ok ? 0 : editRefused;
}

struct EditRun
{
    int exitCode = -1;
    QString output;
};

EditRun edit(const QString &scene, const QString &operation, const QString &fragment,
             qint64 fileSizeLimit, const QString &workFolder = QString())
{
    QProcess helper;
    if (fileSizeLimit >= 0) {
        helper.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    if (!workFolder.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), workFolder);
        helper.setProcessEnvironment(env);
    }
    helper.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--edit"), scene, operation, fragment});
    EditRun run;
    if (!helper.waitForFinished(120000)) {
        helper.kill();
        helper.waitForFinished();
        run.output = QStringLiteral("the helper did not finish");
        return run;
    }
    run.output = QString::fromLocal8Bit(helper.readAllStandardOutput()).trimmed();
    if (helper.exitStatus() == QProcess::NormalExit)
        run.exitCode = helper.exitCode();
    else
        run.output += QStringLiteral(" (crashed) ") + QString::fromLocal8Bit(helper.readAllStandardError());
    return run;
}

bool runCommand(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class TestDiskFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void nearlyFullDisk_data();
    void nearlyFullDisk();

private:
    [[nodiscard]] QString fragmentFor(const QString &operation) const;
    // Edits the original file without any limit; the bytes every successful
    // edit under a limit must produce.
    [[nodiscard]] QByteArray expectedAfter(const QString &operation);

    QTemporaryDir dir;
    QByteArray original;
};

void TestDiskFaults::initTestCase()
{
#ifdef Q_OS_LINUX
    // The small disks are mounted in a mount namespace of this program's own,
    // so that they go with it also when it is stopped from outside before it
    // could unmount them. Without the rights for that, mounting is refused as
    // well and the cases that need it skip themselves.
    if (unshare(CLONE_NEWNS) == 0)
        (void)mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
#endif
    QVERIFY(dir.isValid());
    const scenebuilder::Scene scene = testScene();
    original = scenebuilder::build(scene);
    QVERIFY(scenebuilder::writeFile(dir.filePath(QStringLiteral("object.vtr")),
                                    scenebuilder::objectRecord(scene.objects.at(0))));
    QVERIFY(scenebuilder::writeFile(dir.filePath(QStringLiteral("definition.vtr")),
                                    scenebuilder::definitionRecord(scene.definitions.back())));
}

QString TestDiskFaults::fragmentFor(const QString &operation) const
{
    if (operation == QLatin1String("import-object"))
        return dir.filePath(QStringLiteral("object.vtr"));
    if (operation == QLatin1String("import-definition"))
        return dir.filePath(QStringLiteral("definition.vtr"));
    return QStringLiteral("-");
}

QByteArray TestDiskFaults::expectedAfter(const QString &operation)
{
    const QString path = dir.filePath(QStringLiteral("expected.bin"));
    if (!scenebuilder::writeFile(path, original))
        return {};
    const EditRun run = edit(path, operation, fragmentFor(operation), -1);
    if (run.exitCode != 0) {
        qWarning("edit without a limit failed: %s", qPrintable(run.output));
        return {};
    }
    return scenebuilder::readFile(path);
}

void TestDiskFaults::fileSizeLimit_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<qint64>("limit");

    const qint64 size = original.size();
    const struct {
        const char *operation;
        qint64 growth;
    } operations[] = {{"object-name", 21},
                      {"script", 17},
                      {"import-object", scenebuilder::objectRecord(testScene().objects.at(0)).size()},
                      {"import-definition", scenebuilder::definitionRecord(testScene().definitions.back()).size()}};
    for (const auto &op : operations) {
        const struct {
            const char *name;
            qint64 limit;
        } limits[] = {
            {"the saved tail does not fit", 4096},
            {"no byte more", size},
            {"one byte short", size + op.growth - 1},
            {"just enough", size + op.growth},
        };
        for (const auto &limit : limits)
            QTest::addRow("%s, %s", op.operation, limit.name) << QString::fromLatin1(op.operation) << limit.limit;
    }
}

void TestDiskFaults::fileSizeLimit()
{
    QFETCH(QString, operation);
    QFETCH(qint64, limit);
    const QByteArray expected = expectedAfter(operation);
    QVERIFY(!expected.isEmpty());

    const QString scene = dir.filePath(QStringLiteral("scene2.bin"));
    QVERIFY(scenebuilder::writeFile(scene, original));
    const EditRun run = edit(scene, operation, fragmentFor(operation), limit);
    const QByteArray after = scenebuilder::readFile(scene);
    if (run.exitCode == 0) {
        QVERIFY2(after == expected, "the edit reported success but wrote other bytes");
        QVERIFY2(limit >= expected.size(), "the edit reported success beyond the size limit");
    } else {
        QVERIFY2(run.exitCode == editRefused, qPrintable(run.output));
        QVERIFY2(!run.output.isEmpty(), "failure reported without a reason");
        QVERIFY2(after == original, qPrintable(QStringLiteral("scene file changed after a reported failure: ")
                                               + run.output));
        // The journal holds the moving tail besides a header, and may need
        // more room than the grown file.
        QVERIFY2(limit < expected.size() || run.output.contains(QStringLiteral("-journal")),
                 qPrintable(QStringLiteral("failed with room to spare: ") + run.output));
    }
}

void TestDiskFaults::nearlyFullDisk_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("object name grows") << QStringLiteral("object-name");
    QTest::newRow("script grows") << QStringLiteral("script");
    QTest::newRow("object import") << QStringLiteral("import-object");
    QTest::newRow("definition import") << QStringLiteral("import-definition");
}

// The scene file and the model's work folder on one small tmpfs. For every
// amount of free space from none up to enough for the whole edit, the edit
// must either complete correctly or change nothing.
void TestDiskFaults::nearlyFullDisk()
{
    QFETCH(QString, operation);
    const QByteArray expected = expectedAfter(operation);
    QVERIFY(!expected.isEmpty());

    const QString mountPoint = dir.filePath(QStringLiteral("small-disk"));
    QVERIFY(QDir().mkpath(mountPoint));
    QString why;
    if (!runCommand(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=1m"), QStringLiteral("vted-test"), mountPoint},
                    &why))
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here (needs root with mount rights): ") + why));
    const auto unmount = qScopeGuard([&] { runCommand(QStringLiteral("umount"), {QStringLiteral("-l"), mountPoint}); });

    const QDir disk(mountPoint);
    const QString scene = disk.filePath(QStringLiteral("scene2.bin"));
    const QString filler = disk.filePath(QStringLiteral("filler"));
    const QString work = disk.filePath(QStringLiteral("work"));
    constexpr qint64 page = 4096;
    // Enough free pages for the saved tail, the grown file and the work files.
    const qint64 enough = 2 * (original.size() / page + 2) + 8;
    int completed = 0;
    for (qint64 freePages = 0; freePages <= enough; ++freePages) {
        QFile::remove(filler);
        QDir(work).removeRecursively();
        QVERIFY(QDir().mkpath(work));
        QVERIFY(scenebuilder::writeFile(scene, original));
        // Fill the disk to the last byte, then free the pages this run gets.
        {
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly));
            const QByteArray block(int(page), '\xAA');
            while (fill.write(block) == block.size() && fill.flush()) {
            }
            fill.close();
            const qint64 full = QFileInfo(filler).size() / page * page;
            QVERIFY(QFile::resize(filler, qMax<qint64>(0, full - freePages * page)));
        }
        const EditRun run = edit(scene, operation, fragmentFor(operation), -1, work);
        const QByteArray after = scenebuilder::readFile(scene);
        const QString where = QStringLiteral("%1 free pages: ").arg(freePages);
        if (run.exitCode == 0) {
            QVERIFY2(after == expected, qPrintable(where + QStringLiteral("success reported, other bytes written")));
            ++completed;
        } else {
            QVERIFY2(run.exitCode == editRefused || run.exitCode == notOpened, qPrintable(where + run.output));
            QVERIFY2(!run.output.isEmpty(), qPrintable(where + QStringLiteral("failure without a reason")));
            QVERIFY2(after == original, qPrintable(where + QStringLiteral("scene file changed: ") + run.output));
        }
    }
    QVERIFY2(completed > 0, "the edit never completed, not even with free space to spare");
    qInfo("%s: %lld amounts of free space, %d completed edits", QTest::currentDataTag(),
          static_cast<long long>(enough + 1), completed);
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--edit") == 0)
        return runEdit(argc, argv);
    QCoreApplication app(argc, argv);
    TestDiskFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diskfaults.moc"
