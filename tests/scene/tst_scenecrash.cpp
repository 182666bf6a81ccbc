// The program dies in the middle of a write: a child process runs the write
// through the model and ends itself (_exit, as a kill would) at the N-th call
// of the file-access seam, for every N the write makes. The next open must
// find the scene file byte for byte as before the write, or as after it once
// the write had removed its journal. Also: journals that do not belong to the
// file are refused and left alone, and a write past the file-size limit fails
// cleanly with the process alive.

#include "sceneedit.h"
#include "sceneio.h"
#include "scenebuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace scenebuilder;

namespace {

// Exit codes of the child.
constexpr int diedOnPurpose = 42;
constexpr int writeDone = 3;
constexpr int writeFailed = 4;
constexpr int childBroken = 5;

// Counts the calls after arm() and ends the process at the N-th, before the
// call is made. Unarmed, it only counts, and notes the call that removes the
// journal.
class DyingIo : public SceneIo
{
public:
    void arm(int n)
    {
        calls = 0;
        dieAt = n;
        counting = true;
    }

    int calls = 0;
    int journalRemovedAt = 0;
    // The call that marks the journal done: the write is complete from then.
    int journalDoneAt = 0;

    std::FILE *open(const QByteArray &path, Mode mode) override
    {
        step();
        return SceneIo::open(path, mode);
    }
    bool close(std::FILE *file) override { return step(), SceneIo::close(file); }
    qint64 read(std::FILE *file, char *data, qint64 size) override
    {
        step();
        return SceneIo::read(file, data, size);
    }
    bool write(std::FILE *file, const char *data, qint64 size) override
    {
        step();
        if (counting && size == 8 && QByteArray(data, 8) == "VTEDJRN2")
            journalDoneAt = calls;
        return SceneIo::write(file, data, size);
    }
    bool seek(std::FILE *file, qint64 pos) override { return step(), SceneIo::seek(file, pos); }
    bool flush(std::FILE *file) override { return step(), SceneIo::flush(file); }
    bool sync(std::FILE *file) override { return step(), SceneIo::sync(file); }
    bool syncFolder(const QByteArray &path) override
    {
        step();
        return SceneIo::syncFolder(path);
    }
    bool truncate(std::FILE *file, qint64 size) override
    {
        step();
        return SceneIo::truncate(file, size);
    }
    qint64 size(std::FILE *file) override { return step(), SceneIo::size(file); }
    bool remove(const QByteArray &path) override
    {
        step();
        if (path.endsWith("-journal") && counting)
            journalRemovedAt = calls;
        return SceneIo::remove(path);
    }
    bool identify(std::FILE *file, FileIdentity &identity) override
    {
        step();
        return SceneIo::identify(file, identity);
    }
    bool identify(const QByteArray &path, FileIdentity &identity) override
    {
        step();
        return SceneIo::identify(path, identity);
    }

private:
    void step()
    {
        if (!counting)
            return;
        ++calls;
        if (calls == dieAt)
            _exit(diedOnPurpose);
    }

    int dieAt = 0;
    bool counting = false;
};

} // namespace

using Write = std::function<bool(sceneedit &)>;
Q_DECLARE_METATYPE(Write)

namespace {

// A folder where no new file can be made, as for a scene file that the user
// may change in a folder that the user may not.
class NoNewFilesIo : public SceneIo
{
public:
    std::FILE *open(const QByteArray &path, Mode mode) override
    {
        return path.endsWith("-journal") && mode == Mode::Private ? nullptr
                                                                  : SceneIo::open(path, mode);
    }
};

// Runs `meanwhile` once, right after the first write into the scene file
// that follows the commit of a journal: the file is half-changed then.
class MidWriteIo : public SceneIo
{
public:
    std::function<void()> meanwhile;

    bool syncFolder(const QByteArray &path) override
    {
        committed = true;
        return SceneIo::syncFolder(path);
    }
    bool write(std::FILE *file, const char *data, qint64 size) override
    {
        const bool ok = SceneIo::write(file, data, size);
        if (committed && meanwhile) {
            const std::function<void()> once = std::move(meanwhile);
            meanwhile = nullptr;
            once();
        }
        return ok;
    }

private:
    bool committed = false;
};

// Runs `atLock` once, when the model first asks for its exclusive lock,
// before the lock is taken: another editor's whole write fits in there.
class LockHookIo : public SceneIo
{
public:
    std::function<void()> atLock;

    bool tryLock(std::FILE *file, Lock kind) override
    {
        if (kind == Lock::Exclusive && atLock) {
            const std::function<void()> once = std::move(atLock);
            atLock = nullptr;
            once();
        }
        return SceneIo::tryLock(file, kind);
    }
};

// Another editor's hold on the file, through a stream of its own.
class HeldLock
{
public:
    HeldLock(const QString &path, SceneIo::Lock kind)
        : stream(io.open(QFile::encodeName(path), SceneIo::Mode::Existing))
    {
        held = stream && io.tryLock(stream, kind);
    }
    ~HeldLock()
    {
        if (stream)
            io.close(stream);
    }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

    bool held = false;

private:
    SceneIo io;
    std::FILE *stream;
};

// Runs `work` in a child process and returns its exit code, or -signal when
// a signal ended it.
int inChild(const std::function<int()> &work)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        int code = childBroken;
        try {
            code = work();
        } catch (...) {
        }
        _exit(code);
    }
    if (pid < 0)
        return -1000;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return WEXITSTATUS(status);
}

// Opens the scene in the child, lists it and runs the write; with n > 0 the
// child dies at the n-th call of the write.
int writeInChild(const QByteArray &path, const Write &write, int n)
{
    return inChild([&] {
        DyingIo io;
        sceneedit model(path.constData(), nullptr, nullptr, &io);
        if (!model.isOpen() || !model.generate_defobj_list() || !model.generate_sector_list())
            return childBroken;
        if (n > 0)
            io.arm(n);
        return write(model) ? writeDone : writeFailed;
    });
}

Scene crashScene()
{
    Scene scene = sampleScene();
    // A tail of several copy blocks behind every entry but the last.
    Definition big;
    big.name = "Big";
    big.type = 5;
    for (int i = 0; i < 600000; ++i)
        big.script.append(char('a' + i % 23));
    scene.definitions.insert(scene.definitions.begin(), big);
    scene.behindLogicalEnd = "ZZZZ";
    return scene;
}

bool committedJournal(const QString &path)
{
    QFile journal(path);
    return journal.open(QIODevice::ReadOnly) && journal.read(8) == QByteArray("VTEDJRN1");
}

// Committed, or marked done once the write was complete.
bool journalLeft(const QString &path)
{
    QFile journal(path);
    return journal.open(QIODevice::ReadOnly) && journal.read(7) == QByteArray("VTEDJRN");
}

} // namespace

class tst_SceneCrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedAtEveryCall_data();
    void killedAtEveryCall();
    void foreignJournalIsRefused_data();
    void foreignJournalIsRefused();
    void journalLiesBesideTheFileItself();
    void writePastFileSizeLimit_data();
    void writePastFileSizeLimit();
    void noJournalNoWrite();
    void liveWriteOfAnotherEditorIsLeftAlone();
    void changedFileIsLeftAlone_data();
    void changedFileIsLeftAlone();
    void writeOfAnotherEditorAtTheLock_data();
    void writeOfAnotherEditorAtTheLock();
    void lockedFileIsNotTouched_data();
    void lockedFileIsNotTouched();

private:
    [[nodiscard]] QByteArray native(const QString &name) const
    {
        return QFile::encodeName(dir.filePath(name));
    }
    // The calls after which the write, run on the file as it is now, has
    // marked its journal done and has removed it.
    static void countCalls(const QString &path, const Write &write, int &doneAt, int &removedAt);

    QTemporaryDir dir;
    Scene scene;
    QByteArray before;
};

void tst_SceneCrash::initTestCase()
{
    QVERIFY(dir.isValid());
    // The work folders of children that died go with the test's folder.
    const QString work = dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));
    qputenv("TMPDIR", QFile::encodeName(work));
    scene = crashScene();
    before = build(scene);
    QVERIFY(writeFile(dir.filePath(QStringLiteral("object.vtr")), objectRecord(scene.objects[0])));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("behaviour.vtr")), QByteArray(79, 'B')));
}

void tst_SceneCrash::killedAtEveryCall_data()
{
    QTest::addColumn<Write>("write");
    const QByteArray object = native(QStringLiteral("object.vtr"));
    const QByteArray behaviour = native(QStringLiteral("behaviour.vtr"));
    QTest::newRow("object rename grows")
            << Write([](sceneedit &m) { return m.write_sector_name(1, "Tower01_north_gate", 11); });
    QTest::newRow("object rename shrinks")
            << Write([](sceneedit &m) { return m.write_sector_name(1, "Tw", -5); });
    QTest::newRow("script write")
            << Write([](sceneedit &m) { return m.write_defobj_script(2, "End\r\n", 5 - 44); });
    QTest::newRow("object import")
            << Write([object](sceneedit &m) { return m.import_sector_full(object.constData()); });
    QTest::newRow("placement write") << Write([](sceneedit &m) {
        return m.write_sector_standard(3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    });
    QTest::newRow("behaviour import") << Write([behaviour](sceneedit &m) {
        return m.import_defobj_script_behavior(3, behaviour.constData());
    });
}

void tst_SceneCrash::killedAtEveryCall()
{
    QFETCH(Write, write);
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    const QByteArray encoded = QFile::encodeName(path);
    const QString journal = path + QStringLiteral("-journal");

    // How many calls the write makes, and which ones mark the journal done
    // and remove it.
    QVERIFY(writeFile(path, before));
    int calls = 0;
    int doneAt = 0;
    int removedAt = 0;
    {
        DyingIo io;
        sceneedit model(encoded.constData(), nullptr, nullptr, &io);
        QVERIFY(model.isOpen() && model.generate_defobj_list() && model.generate_sector_list());
        io.arm(0);
        QVERIFY2(write(model), qPrintable(model.errorString()));
        calls = io.calls;
        doneAt = io.journalDoneAt;
        removedAt = io.journalRemovedAt;
    }
    const QByteArray after = readFile(path);
    QVERIFY(after != before);
    QVERIFY(doneAt > 0 && removedAt > doneAt);

    int rolledBack = 0;
    for (int n = 1; n <= calls; ++n) {
        const QString where = QStringLiteral("death at call %1 of %2").arg(n).arg(calls);
        QVERIFY(writeFile(path, before));
        QFile::remove(journal);
        QCOMPARE(writeInChild(encoded, write, n), diedOnPurpose);
        const bool committed = committedJournal(journal);

        sceneedit reopened(encoded.constData());
        QVERIFY2(reopened.isOpen(), qPrintable(where + QStringLiteral(": ") + reopened.errorString()));
        // Until the journal says the write is complete, the write is undone;
        // from then on it is kept.
        QVERIFY2(reopened.rolledBack() == committed, qPrintable(where));
        QVERIFY2(readFile(path) == (n > doneAt ? after : before), qPrintable(where));
        QVERIFY2(!QFileInfo::exists(journal), qPrintable(where));
        // The file is whole again: it lists, and the same write succeeds.
        QVERIFY2(reopened.generate_defobj_list() && reopened.generate_sector_list(),
                 qPrintable(where + QStringLiteral(": ") + reopened.errorString()));
        rolledBack += committed ? 1 : 0;
    }
    QVERIFY(rolledBack > 0);
    qInfo("%s: %d calls, %d deaths undone at the next open", QTest::currentDataTag(), calls,
          rolledBack);
}

void tst_SceneCrash::foreignJournalIsRefused_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("copied scene file with its journal") << "copy" << "another file";
    QTest::newRow("a saved byte flipped") << "flip body" << "damaged";
    QTest::newRow("a header byte flipped") << "flip header" << "damaged";
    QTest::newRow("cut short") << "cut" << "cut short";
    QTest::newRow("noise behind a commit mark") << "noise" << "damaged";
    // Not this editor's unfinished journal either: another file of that name
    // is no more to be removed than to be applied.
    QTest::newRow("zero bytes where a mark belongs") << "zeros" << "damaged";
    QTest::newRow("scene file grew since") << "grow" << "changed since";
    QTest::newRow("a body length beyond any file") << "huge body" << "cut short";
}

// A journal committed by a write that died just before removing it, then
// spoiled. Applying it would write wrong bytes into the file.
void tst_SceneCrash::foreignJournalIsRefused()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    const QString journal = path + QStringLiteral("-journal");
    QFile::remove(journal);
    QVERIFY(writeFile(path, before));
    const Write rename = [](sceneedit &m) { return m.write_defobj_name(7, "Door_of_the_keep", 12); };
    int removedAt = 0;
    {
        DyingIo io;
        sceneedit model(QFile::encodeName(path).constData(), nullptr, nullptr, &io);
        QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
        io.arm(0);
        QVERIFY(rename(model));
        removedAt = io.journalRemovedAt;
    }
    QVERIFY(writeFile(path, before));
    QCOMPARE(writeInChild(QFile::encodeName(path), rename, removedAt), diedOnPurpose);
    QVERIFY(journalLeft(journal));

    QString opened = path;
    QByteArray bytes = readFile(journal);
    if (fault == QLatin1String("copy")) {
        opened = dir.filePath(QStringLiteral("copy.bin"));
        QFile::remove(opened);
        QFile::remove(opened + QStringLiteral("-journal"));
        QVERIFY(QFile::copy(path, opened));
        QVERIFY(QFile::copy(journal, opened + QStringLiteral("-journal")));
    } else if (fault == QLatin1String("flip body")) {
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
    } else if (fault == QLatin1String("flip header")) {
        bytes[40] = char(bytes[40] ^ 0x01); // the old size
    } else if (fault == QLatin1String("huge body")) {
        bytes.replace(64, 8, QByteArray::fromHex("ffffffffffffff7f"));
    } else if (fault == QLatin1String("cut")) {
        bytes.chop(10);
    } else if (fault == QLatin1String("noise") || fault == QLatin1String("zeros")) {
        QByteArray noise = fault == QLatin1String("noise") ? bytes.left(8) : QByteArray(8, '\0');
        for (int i = 0; i < 4000; ++i)
            noise.append(char((i * 7919 + 13) % 251));
        bytes = noise;
    } else {
        QVERIFY(writeFile(path, readFile(path) + QByteArray(64, 'x')));
    }
    if (fault != QLatin1String("copy"))
        QVERIFY(writeFile(journal, bytes));
    const QString openedJournal = opened + QStringLiteral("-journal");
    const QByteArray sceneBefore = readFile(opened);
    const QByteArray journalBefore = readFile(openedJournal);

    sceneedit model(QFile::encodeName(opened).constData());
    QVERIFY(!model.isOpen());
    QVERIFY(!model.rolledBack());
    const QString message = model.errorString();
    QVERIFY2(message.contains(openedJournal) && message.contains(reason)
                     && message.contains(QStringLiteral("move the journal away")),
             qPrintable(message));
    QCOMPARE(readFile(opened), sceneBefore);
    QCOMPARE(readFile(openedJournal), journalBefore);
    QFile::remove(journal);
    QFile::remove(openedJournal);
}

// A write through a symbolic link that dies half-way is undone when the file
// is opened by its own name next, and the other way round.
void tst_SceneCrash::journalLiesBesideTheFileItself()
{
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    const QString link = dir.filePath(QStringLiteral("link.bin"));
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(link);
    QVERIFY(QFile::link(QStringLiteral("scene2.bin"), link));
    const Write rename = [](sceneedit &m) { return m.write_defobj_name(7, "Door_of_the_keep", 12); };
    int doneAt = 0;
    {
        QVERIFY(writeFile(path, before));
        DyingIo io;
        sceneedit model(QFile::encodeName(path).constData(), nullptr, nullptr, &io);
        QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
        io.arm(0);
        QVERIFY(rename(model));
        doneAt = io.journalDoneAt;
    }
    const QStringList order[] = {{link, path}, {path, link}};
    for (const QStringList &names : order) {
        QVERIFY(writeFile(path, before));
        QCOMPARE(writeInChild(QFile::encodeName(names[0]), rename, doneAt), diedOnPurpose);
        QVERIFY(committedJournal(path + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(link + QStringLiteral("-journal")));
        QVERIFY(readFile(path) != before);

        sceneedit model(QFile::encodeName(names[1]).constData());
        QVERIFY2(model.isOpen(), qPrintable(model.errorString()));
        QVERIFY(model.rolledBack());
        QCOMPARE(readFile(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    }
    QFile::remove(link);
}

void tst_SceneCrash::writePastFileSizeLimit_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<int>("room");
    // The journal holds nearly the whole file here and does not fit.
    QTest::newRow("journal beyond the limit")
            << Write([](sceneedit &m) { return m.write_sector_name(1, "Tower01_north_gate", 11); })
            << 2;
    // A small journal fits; the scene file cannot grow past the limit.
    QTest::newRow("scene file beyond the limit") << Write([](sceneedit &m) {
        return m.write_defobj_name(7, QByteArray(300, 'D'), 300 - 4);
    }) << 200;
}

void tst_SceneCrash::writePastFileSizeLimit()
{
    QFETCH(Write, write);
    QFETCH(int, room);
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    QFile::remove(path + QStringLiteral("-journal"));
    QVERIFY(writeFile(path, before));
    const QByteArray encoded = QFile::encodeName(path);
    const qint64 limit = before.size() + room;
    const int code = inChild([&] {
        // As main() does: the limit then shows as a failing write.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fsize{rlim_t(limit), rlim_t(limit)};
        if (setrlimit(RLIMIT_FSIZE, &fsize) != 0)
            return childBroken;
        sceneedit model(encoded.constData());
        if (!model.isOpen() || !model.generate_defobj_list() || !model.generate_sector_list())
            return childBroken;
        if (write(model))
            return writeDone;
        // The message says what the system said.
        return model.errorString().contains(QString::fromLocal8Bit(std::strerror(EFBIG)))
                       ? writeFailed
                       : childBroken;
    });
    QCOMPARE(code, writeFailed);
    QVERIFY(readFile(path) == before);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
}

void tst_SceneCrash::noJournalNoWrite()
{
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    QFile::remove(path + QStringLiteral("-journal"));
    QVERIFY(writeFile(path, before));
    NoNewFilesIo io;
    sceneedit model(QFile::encodeName(path).constData(), nullptr, nullptr, &io);
    QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
    QVERIFY(!model.write_sector_name(1, "Tower01_north_gate", 11));
    QVERIFY2(model.errorString().contains(QStringLiteral("could not be created"))
                     && model.errorString().contains(QStringLiteral("not changed")),
             qPrintable(model.errorString()));
    QVERIFY(!model.write_sector_standard(3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    QVERIFY(readFile(path) == before);
}

// A second editor opens the file while the first is in the middle of a
// write: the journal it finds is no interrupted edit, and undoing it would
// wreck the write. It is refused and touches nothing; the write completes.
void tst_SceneCrash::liveWriteOfAnotherEditorIsLeftAlone()
{
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    const QString journalPath = path + QStringLiteral("-journal");
    QFile::remove(journalPath);
    QVERIFY(writeFile(path, before));
    MidWriteIo io;
    sceneedit first(QFile::encodeName(path).constData(), nullptr, nullptr, &io);
    QVERIFY(first.generate_defobj_list() && first.generate_sector_list());

    bool secondOpened = true;
    QString secondError;
    QByteArray sceneBefore;
    QByteArray journalBefore;
    QByteArray sceneAfter;
    QByteArray journalAfter;
    io.meanwhile = [&] {
        sceneBefore = readFile(path);
        journalBefore = readFile(journalPath);
        sceneedit second(QFile::encodeName(path).constData());
        secondOpened = second.isOpen();
        secondError = second.errorString();
        sceneAfter = readFile(path);
        journalAfter = readFile(journalPath);
    };
    QVERIFY2(first.write_sector_name(1, "Tower01_north_gate", 11),
             qPrintable(first.errorString()));

    QVERIFY(!secondOpened);
    QVERIFY2(secondError.contains(QStringLiteral("Another editor is writing")),
             qPrintable(secondError));
    QVERIFY(sceneBefore != before);
    QVERIFY(journalBefore.startsWith("VTEDJRN1"));
    QVERIFY(sceneAfter == sceneBefore);
    QVERIFY(journalAfter == journalBefore);

    QVERIFY(!QFile::exists(journalPath));
    sceneedit third(QFile::encodeName(path).constData());
    QVERIFY2(third.isOpen() && !third.rolledBack(), qPrintable(third.errorString()));
    QStringList names;
    connect(&third, &sceneedit::sectorChanged, this,
            [&names](int, char *name) { names << QString::fromLatin1(name); });
    QVERIFY(third.generate_defobj_list() && third.generate_sector_list());
    QVERIFY(third.read_sector_standard(1));
    QCOMPARE(names, QStringList{QStringLiteral("Tower01_north_gate")});
}

void tst_SceneCrash::countCalls(const QString &path, const Write &write, int &doneAt,
                                int &removedAt)
{
    const QByteArray now = readFile(path);
    {
        DyingIo io;
        sceneedit model(QFile::encodeName(path).constData(), nullptr, nullptr, &io);
        QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
        io.arm(0);
        QVERIFY2(write(model), qPrintable(model.errorString()));
        doneAt = io.journalDoneAt;
        removedAt = io.journalRemovedAt;
    }
    QVERIFY(writeFile(path, now));
}

void tst_SceneCrash::changedFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("finished");
    // The user puts yesterday's copy back, over the same file.
    QTest::newRow("backup over a finished write") << "backup" << true;
    QTest::newRow("backup over a cut-off write") << "backup" << false;
    // The copy differs only within the bytes the interrupted write saved.
    QTest::newRow("backup differing where the write wrote, finished") << "inside" << true;
    QTest::newRow("backup differing where the write wrote, cut off") << "inside" << false;
    // A hard link: the other name has no journal beside it.
    QTest::newRow("rename through another name") << "rename" << true;
    QTest::newRow("placement through another name") << "placement" << true;
    QTest::newRow("placement through another name after a cut-off write")
            << "placement" << false;
}

// A journal left by a write that died is rolled back only over a file that
// the write can have left. A file changed since then keeps every byte, and
// so does its journal; the open says why.
void tst_SceneCrash::changedFileIsLeftAlone()
{
    QFETCH(QString, change);
    QFETCH(bool, finished);
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    const QString journal = path + QStringLiteral("-journal");
    const QString other = dir.filePath(QStringLiteral("other.bin"));
    QFile::remove(journal);
    QFile::remove(other);
    QVERIFY(writeFile(path, before));

    // A finished edit first: the backup does not have it. Inside: a script
    // of the same length behind the entry that the interrupted write renames.
    const bool inside = change == QLatin1String("inside");
    {
        sceneedit model(QFile::encodeName(path).constData());
        QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
        QVERIFY(inside ? model.write_defobj_script(6, "Run\r\n", 0)
                       : model.write_sector_name(1, "Tower01_north_gate", 11));
    }
    const Write rename = inside ? Write([](sceneedit &m) {
        return m.write_defobj_name(2, "StartScript_of_the_keep", 12);
    })
                                : Write([](sceneedit &m) {
                                      return m.write_defobj_name(7, "Door_of_the_keep", 12);
                                  });
    int doneAt = 0;
    int removedAt = 0;
    countCalls(path, rename, doneAt, removedAt);
    QCOMPARE(writeInChild(QFile::encodeName(path), rename, finished ? removedAt : doneAt),
             diedOnPurpose);
    QVERIFY(journalLeft(journal));

    if (change == QLatin1String("backup") || inside) {
        QVERIFY(writeFile(path, before));
    } else {
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData())
                == 0);
        sceneedit second(QFile::encodeName(other).constData());
        QVERIFY2(second.isOpen(), qPrintable(second.errorString()));
        QVERIFY(second.generate_defobj_list() && second.generate_sector_list());
        const bool written = change == QLatin1String("rename")
                                     ? second.write_sector_name(3, "Guard_of_the_gate", 11)
                                     : second.write_sector_standard(3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
        QVERIFY2(written, qPrintable(second.errorString()));
    }
    const QByteArray sceneBefore = readFile(path);
    const QByteArray journalBefore = readFile(journal);

    sceneedit model(QFile::encodeName(path).constData());
    QVERIFY(!model.isOpen());
    QVERIFY(!model.rolledBack());
    const QString message = model.errorString();
    QVERIFY2(message.contains(journal) && message.contains(QStringLiteral("changed since"))
                     && message.contains(QStringLiteral("move the journal away")),
             qPrintable(message));
    QCOMPARE(readFile(path), sceneBefore);
    QCOMPARE(readFile(journal), journalBefore);
    QFile::remove(journal);
    QFile::remove(other);
}

void tst_SceneCrash::writeOfAnotherEditorAtTheLock_data()
{
    QTest::addColumn<Write>("write");
    const QByteArray object = native(QStringLiteral("object.vtr"));
    const QByteArray behaviour = native(QStringLiteral("behaviour.vtr"));
    QTest::newRow("placement") << Write([](sceneedit &m) {
        return m.write_sector_standard(3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    });
    QTest::newRow("object rename")
            << Write([](sceneedit &m) { return m.write_sector_name(3, "Guard_of_the_gate", 11); });
    QTest::newRow("definition rename")
            << Write([](sceneedit &m) { return m.write_defobj_name(7, "Door_of_the_keep", 12); });
    QTest::newRow("script")
            << Write([](sceneedit &m) { return m.write_defobj_script(2, "End\r\n", 5 - 44); });
    QTest::newRow("behaviour import") << Write([behaviour](sceneedit &m) {
        return m.import_defobj_script_behavior(3, behaviour.constData());
    });
    QTest::newRow("object import")
            << Write([object](sceneedit &m) { return m.import_sector_full(object.constData()); });
}

// A second editor writes the file in full at the moment the first one asks
// for its lock. The first one's checks run under the lock, so they see the
// change, and it writes nothing with the offsets it listed before.
void tst_SceneCrash::writeOfAnotherEditorAtTheLock()
{
    QFETCH(Write, write);
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    QFile::remove(path + QStringLiteral("-journal"));
    QVERIFY(writeFile(path, before));
    LockHookIo io;
    sceneedit first(QFile::encodeName(path).constData(), nullptr, nullptr, &io);
    QVERIFY(first.generate_defobj_list() && first.generate_sector_list());
    QByteArray theirs;
    io.atLock = [&] {
        sceneedit second(QFile::encodeName(path).constData());
        QVERIFY(second.generate_defobj_list() && second.generate_sector_list());
        QVERIFY(second.write_sector_name(1, "Tower01_north_gate", 11));
        theirs = readFile(path);
    };
    QVERIFY(!write(first));
    QVERIFY2(first.errorString().contains(QStringLiteral("another program")),
             qPrintable(first.errorString()));
    QVERIFY(!theirs.isEmpty());
    QCOMPARE(readFile(path), theirs);
    sceneedit third(QFile::encodeName(path).constData());
    QVERIFY2(third.isOpen(), qPrintable(third.errorString()));
    QVERIFY(third.generate_defobj_list() && third.generate_sector_list());
}

using Operation = std::function<bool(sceneedit &, const QByteArray &fragment)>;
Q_DECLARE_METATYPE(Operation)

void tst_SceneCrash::lockedFileIsNotTouched_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<Operation>("operation");
    const int writing = int(SceneIo::Lock::Exclusive);
    const int reading = int(SceneIo::Lock::Shared);
    QTest::newRow("listing objects while another writes")
            << writing << Operation([](sceneedit &m, const QByteArray &) {
                   return m.generate_sector_list();
               });
    QTest::newRow("listing definitions while another writes")
            << writing << Operation([](sceneedit &m, const QByteArray &) {
                   return m.generate_defobj_list();
               });
    QTest::newRow("reading an object while another writes")
            << writing << Operation([](sceneedit &m, const QByteArray &) {
                   return m.read_sector_standard(3);
               });
    QTest::newRow("reading a script while another writes")
            << writing << Operation([](sceneedit &m, const QByteArray &) {
                   bool ok = false;
                   m.read_defobj_script(2, &ok);
                   return ok;
               });
    QTest::newRow("exporting while another writes")
            << writing << Operation([](sceneedit &m, const QByteArray &fragment) {
                   return m.export_defobj_full(7, fragment.constData());
               });
    QTest::newRow("renaming while another reads")
            << reading << Operation([](sceneedit &m, const QByteArray &) {
                   return m.write_sector_name(1, "Tower01_north_gate", 11);
               });
    QTest::newRow("placing while another reads")
            << reading << Operation([](sceneedit &m, const QByteArray &) {
                   return m.write_sector_standard(3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
               });
}

// While another editor writes, nothing is read that it may be moving, and
// while another reads, nothing is written under it: the operation is refused
// as busy, and neither the file nor a fragment is touched.
void tst_SceneCrash::lockedFileIsNotTouched()
{
    QFETCH(int, held);
    QFETCH(Operation, operation);
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    const QString fragment = dir.filePath(QStringLiteral("busy.vtr"));
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(fragment);
    QVERIFY(writeFile(path, before));
    sceneedit model(QFile::encodeName(path).constData());
    QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
    {
        const HeldLock other(path, SceneIo::Lock(held));
        QVERIFY(other.held);
        QVERIFY(!operation(model, QFile::encodeName(fragment)));
        QVERIFY2(model.errorString().contains(QStringLiteral("Another editor is writing")),
                 qPrintable(model.errorString()));
        if (SceneIo::Lock(held) == SceneIo::Lock::Exclusive) {
            sceneedit opened(QFile::encodeName(path).constData());
            QVERIFY(!opened.isOpen());
            QVERIFY2(opened.errorString().contains(QStringLiteral("Another editor is writing")),
                     qPrintable(opened.errorString()));
        }
    }
    QCOMPARE(readFile(path), before);
    QVERIFY(!QFile::exists(fragment));
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    // Once the other editor is done, the same operation goes through.
    QVERIFY2(operation(model, QFile::encodeName(fragment)), qPrintable(model.errorString()));
}

QTEST_GUILESS_MAIN(tst_SceneCrash)
#include "tst_scenecrash.moc"
