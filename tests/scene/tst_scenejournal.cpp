// What the journal beside a scene file may and may not be: never readable by
// anyone who cannot read the scene file, never in the way of an open when it
// holds nothing to undo, and named for what it is when something else holds
// its name. Its failures say what the system said.

#include "scenebuilder.h"
#include "sceneedit.h"
#include "sceneio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace scenebuilder;

namespace {

bool isJournal(const QByteArray &path)
{
    return path.endsWith("-journal");
}

quint32 modeOf(std::FILE *file)
{
    struct stat info {};
    return fstat(fileno(file), &info) == 0 ? quint32(info.st_mode & 07777) : 0xffffffffu;
}

// Notes the journal's permission bits when it has just been created and
// once its first byte is in.
class WatchingIo : public SceneIo
{
public:
    quint32 atCreation = 0;
    quint32 whenWritten = 0;

    std::FILE *open(const QByteArray &path, Mode mode) override
    {
        std::FILE *file = SceneIo::open(path, mode);
        if (file && isJournal(path)) {
            journal = file;
            atCreation = modeOf(file);
        }
        return file;
    }
    bool write(std::FILE *file, const char *data, qint64 size) override
    {
        if (file == journal && !whenWritten)
            whenWritten = modeOf(file);
        return SceneIo::write(file, data, size);
    }
    bool close(std::FILE *file) override
    {
        if (file == journal)
            journal = nullptr;
        return SceneIo::close(file);
    }

private:
    std::FILE *journal = nullptr;
};

// A folder whose entries cannot be removed (sticky, or not the user's).
class NoRemoveIo : public SceneIo
{
public:
    bool remove(const QByteArray &path) override
    {
        if (isJournal(path)) {
            errno = EACCES;
            return false;
        }
        return SceneIo::remove(path);
    }
};

// Makes the calls that `fails` picks fail with the system error `code`.
class RefusingIo : public SceneIo
{
public:
    enum class Call { CreateJournal, WriteJournal, WriteScene };
    Call call = Call::WriteJournal;
    int code = ENOSPC;
    std::FILE *scene = nullptr;

    std::FILE *open(const QByteArray &path, Mode mode) override
    {
        if (call == Call::CreateJournal && isJournal(path)) {
            errno = code;
            return nullptr;
        }
        std::FILE *file = SceneIo::open(path, mode);
        if (isJournal(path))
            journal = file;
        else if (!scene)
            scene = file;
        return file;
    }
    bool write(std::FILE *file, const char *data, qint64 size) override
    {
        // The scene file fails only after its journal is complete.
        const bool fail = (call == Call::WriteJournal && file == journal)
                          || (call == Call::WriteScene && file == scene && committed);
        if (fail) {
            errno = code;
            return false;
        }
        return SceneIo::write(file, data, size);
    }
    bool syncFolder(const QByteArray &path) override
    {
        committed = true;
        return SceneIo::syncFolder(path);
    }

private:
    std::FILE *journal = nullptr;
    bool committed = false;
};

using Holder = std::function<bool(const QString &journal)>;

} // namespace

Q_DECLARE_METATYPE(Holder)

class tst_SceneJournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void journalIsNeverMoreReadableThanTheFile_data();
    void journalIsNeverMoreReadableThanTheFile();
    void voidJournalNeverBlocks_data();
    void voidJournalNeverBlocks();
    void nameTakenByAnotherKind_data();
    void nameTakenByAnotherKind();
    void nameTooLongForAJournal();
    void failuresCarryTheSystemsReason_data();
    void failuresCarryTheSystemsReason();

private:
    [[nodiscard]] QString scenePath() const { return dir.filePath(QStringLiteral("scene2.bin")); }
    [[nodiscard]] QString journalPath() const { return scenePath() + QStringLiteral("-journal"); }

    QTemporaryDir dir;
    QByteArray before;
};

void tst_SceneJournal::initTestCase()
{
    QVERIFY(dir.isValid());
    before = build(sampleScene());
}

void tst_SceneJournal::init()
{
    const QString journal = journalPath();
    QDir(journal).removeRecursively();
    QFile::remove(journal);
    QVERIFY(writeFile(scenePath(), before));
    QVERIFY(QFile::setPermissions(scenePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

void tst_SceneJournal::journalIsNeverMoreReadableThanTheFile_data()
{
    QTest::addColumn<int>("sceneMode");
    QTest::newRow("private file") << 0600;
    QTest::newRow("file the group may read") << 0640;
    QTest::newRow("file everyone may read") << 0644;
}

// The journal holds old bytes of the file, often all of its tail. Created
// with the usual rights, anyone could open it before its rights are set and
// read it once the bytes are in.
void tst_SceneJournal::journalIsNeverMoreReadableThanTheFile()
{
    QFETCH(int, sceneMode);
    QCOMPARE(::chmod(QFile::encodeName(scenePath()).constData(), mode_t(sceneMode)), 0);
    const mode_t oldMask = ::umask(022);
    WatchingIo io;
    {
        sceneedit model(QFile::encodeName(scenePath()).constData(), nullptr, nullptr, &io);
        QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
        QVERIFY2(model.write_sector_name(1, "Tower01_north_gate", 11),
                 qPrintable(model.errorString()));
    }
    ::umask(oldMask);
    QCOMPARE(io.atCreation, 0600u);
    QCOMPARE(io.whenWritten, quint32(sceneMode));
    QVERIFY(!QFile::exists(journalPath()));
}

void tst_SceneJournal::voidJournalNeverBlocks_data()
{
    QTest::addColumn<QByteArray>("left");
    // What a recovery or a write leaves where it cannot remove its journal.
    QTest::newRow("emptied journal") << QByteArray();
    // A write that died before its journal was committed.
    QTest::newRow("uncommitted journal") << QByteArray("VTEDJRN0") + QByteArray(200, '\0');
}

// A journal that holds nothing to undo neither blocks an open nor a write,
// even where it cannot be removed: the next write takes it over.
void tst_SceneJournal::voidJournalNeverBlocks()
{
    QFETCH(QByteArray, left);
    QVERIFY(writeFile(journalPath(), left));
    NoRemoveIo io;
    for (int round = 0; round < 2; ++round) {
        sceneedit model(QFile::encodeName(scenePath()).constData(), nullptr, nullptr, &io);
        QVERIFY2(model.isOpen(), qPrintable(model.errorString()));
        QVERIFY(!model.rolledBack());
        QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
        QVERIFY2(model.write_sector_standard(3, 1, 2, float(round), 4, 5, 6, 7, 8, 9, 10),
                 qPrintable(model.errorString()));
        QVERIFY(QFile::exists(journalPath()));
        QCOMPARE(QFileInfo(journalPath()).size(), 0);
    }
    sceneedit model(QFile::encodeName(scenePath()).constData());
    QVERIFY2(model.isOpen() && !model.rolledBack(), qPrintable(model.errorString()));
    QVERIFY(readFile(scenePath()) != before);
}

void tst_SceneJournal::nameTakenByAnotherKind_data()
{
    QTest::addColumn<Holder>("make");
    QTest::addColumn<QString>("named");
    QTest::newRow("folder") << Holder([](const QString &path) { return QDir().mkdir(path); })
                            << "a folder";
    QTest::newRow("named pipe") << Holder([](const QString &path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }) << "a named pipe";
    QTest::newRow("dangling symbolic link") << Holder([](const QString &path) {
        return QFile::link(QStringLiteral("nowhere"), path);
    }) << "a symbolic link to \"nowhere\"";
    QTest::newRow("symbolic link to a file") << Holder([](const QString &path) {
        return writeFile(path + QStringLiteral(".target"), QByteArray("VTEDJRN1"))
               && QFile::link(path + QStringLiteral(".target"), path);
    }) << "a symbolic link to";
}

// Something that is no journal under the journal's name is named, with what
// to do, by the open and by a write alike; it stays as it is.
void tst_SceneJournal::nameTakenByAnotherKind()
{
    QFETCH(Holder, make);
    QFETCH(QString, named);
    const QString journal = journalPath();
    sceneedit model(QFile::encodeName(scenePath()).constData());
    QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
    QVERIFY(make(journal));

    QVERIFY(!model.write_sector_name(1, "Tower01_north_gate", 11));
    QString message = model.errorString();
    QVERIFY2(message.contains(named) && message.contains(journal)
                     && message.contains(QStringLiteral("Move it away"))
                     && message.contains(QStringLiteral("not changed")),
             qPrintable(message));
    QCOMPARE(readFile(scenePath()), before);

    sceneedit opened(QFile::encodeName(scenePath()).constData());
    QVERIFY(!opened.isOpen());
    message = opened.errorString();
    QVERIFY2(message.contains(named) && message.contains(journal)
                     && message.contains(QStringLiteral("Move it away")),
             qPrintable(message));
    QCOMPARE(readFile(scenePath()), before);
    QVERIFY(QFileInfo(journal).isSymLink() || QFileInfo::exists(journal));
    QDir(journal).removeRecursively();
    QFile::remove(journal);
    QFile::remove(journal + QStringLiteral(".target"));
}

// The journal's name is the scene file's with "-journal" behind it; a scene
// file whose name leaves no room for that still opens and lists, and only
// a write, which needs the journal, is refused, saying why.
void tst_SceneJournal::nameTooLongForAJournal()
{
    const long most = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    if (most <= 0 || most > 4096)
        QSKIP("this file system sets no limit to the length of a name");
    const QString path = dir.filePath(QString(int(most) - 4, QLatin1Char('s')) + QStringLiteral(".bin"));
    QVERIFY(writeFile(path, before));
    sceneedit model(QFile::encodeName(path).constData());
    QVERIFY2(model.isOpen(), qPrintable(model.errorString()));
    QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
    QVERIFY(!model.write_sector_name(1, "Tower01_north_gate", 11));
    QVERIFY2(model.errorString().contains(QStringLiteral("longer than the system allows"))
                     && model.errorString().contains(QStringLiteral("shorter name")),
             qPrintable(model.errorString()));
    QCOMPARE(readFile(path), before);
    QFile::remove(path);
}

void tst_SceneJournal::failuresCarryTheSystemsReason_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("restored");
    QTest::newRow("full disk under the journal")
            << int(RefusingIo::Call::WriteJournal) << ENOSPC << "was not changed";
    QTest::newRow("no rights to make the journal")
            << int(RefusingIo::Call::CreateJournal) << EACCES << "was not changed";
    QTest::newRow("scene file at its size limit")
            << int(RefusingIo::Call::WriteScene) << EFBIG << "restored as it was";
}

void tst_SceneJournal::failuresCarryTheSystemsReason()
{
    QFETCH(int, call);
    QFETCH(int, code);
    QFETCH(QString, restored);
    RefusingIo io;
    io.call = RefusingIo::Call(call);
    io.code = code;
    sceneedit model(QFile::encodeName(scenePath()).constData(), nullptr, nullptr, &io);
    QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
    QVERIFY(!model.write_sector_name(1, "Tower01_north_gate", 11));
    const QString message = model.errorString();
    QVERIFY2(message.contains(QString::fromLocal8Bit(std::strerror(code)))
                     && message.contains(restored),
             qPrintable(message));
    QCOMPARE(readFile(scenePath()), before);
    QVERIFY(!QFile::exists(journalPath()));
}

QTEST_GUILESS_MAIN(tst_SceneJournal)
#include "tst_scenejournal.moc"
