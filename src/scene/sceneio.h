#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

// Which file a name or an open stream leads to. Two names that lead to the
// same device and inode are one file, however differently they are spelled:
// hard links, symbolic links, bytes the locale cannot decode, a
// case-insensitive mount.
struct FileIdentity
{
    bool exists = false; // false: nothing is there under the name
    bool regular = false; // a plain file, not a folder, device or pipe
    // What the name holds when it is no plain file.
    enum class Kind { File, Folder, Pipe, Device, Socket, Other };
    Kind kind = Kind::File;
    bool known = false;  // the system gives device and inode numbers
    quint64 device = 0;
    quint64 inode = 0;
    qint64 links = 0;
    quint32 permissions = 0; // the mode's permission bits (07777)
    // When the file's content or attributes last changed, in nanoseconds: a
    // file removed and made anew may get the same inode number at once.
    qint64 changed = 0;

    [[nodiscard]] bool sameFileAs(const FileIdentity &other) const
    {
        return exists && other.exists && known && other.known && device == other.device
               && inode == other.inode;
    }
};

// Every file access of the scene model goes through exactly one virtual call
// of this class, so that a test can count the calls and make any one of them
// fail. The default implementation works on the C library's streams,
// unbuffered: the model moves its data in large blocks of its own, and an
// unbuffered stream reports a failed write at the call that made it instead
// of at some later flush.
class SceneIo
{
public:
    enum class Mode {
        Existing, // "r+b": read and write, the file must exist
        Fresh,    // "w+b": read and write, created or emptied
        New,      // "w+bx": read and write, created; fails when the file exists
        Private,  // as New, but readable and writable by the owner alone
        ReadOnly  // "rb"
    };

    SceneIo() = default;
    virtual ~SceneIo();
    SceneIo(const SceneIo &) = delete;
    SceneIo &operator=(const SceneIo &) = delete;

    // Null on failure.
    virtual std::FILE *open(const QByteArray &path, Mode mode);
    // Releases the stream even when it reports failure.
    virtual bool close(std::FILE *file);
    // Bytes read (fewer at the end of the file), -1 on error.
    virtual qint64 read(std::FILE *file, char *data, qint64 size);
    // True when all bytes were written.
    virtual bool write(std::FILE *file, const char *data, qint64 size);
    virtual bool seek(std::FILE *file, qint64 pos);
    virtual bool flush(std::FILE *file);
    // Flushes the stream and waits until the system has put the file's
    // bytes and size on the disk, so that they survive a power loss.
    virtual bool sync(std::FILE *file);
    // Waits until the names in a folder (a file created or removed there)
    // are on the disk.
    virtual bool syncFolder(const QByteArray &path);
    // The folder that the file `path` lies in, for syncFolder.
    [[nodiscard]] static QByteArray folderOf(const QByteArray &path);
    virtual bool truncate(std::FILE *file, qint64 size);
    // -1 on error.
    virtual qint64 size(std::FILE *file);
    virtual bool remove(const QByteArray &path);
    // Puts the file `from` in the place of `to` in one step, replacing
    // whatever was there; both names lie in one folder.
    virtual bool rename(const QByteArray &from, const QByteArray &to);
    // Sets the permission bits (07777) of an open file.
    virtual bool setPermissions(std::FILE *file, quint32 bits);
    // What the symbolic link `path` holds, as written in the link; true with
    // an empty target when `path` is no symbolic link or nothing is there.
    virtual bool linkTarget(const QByteArray &path, QByteArray &target);
    // The advisory lock that editors of one file take: exclusive while they
    // write it or undo an interrupted write in it, shared while they read
    // what must be whole (a walk, an export). A stream that holds the lock
    // one way and asks for it the other way changes it. False only when
    // another stream holds it in a way that excludes this one; where the
    // system has no such locks, every call succeeds.
    enum class Lock { Shared, Exclusive };
    virtual bool tryLock(std::FILE *file, Lock kind);
    virtual void unlock(std::FILE *file);
    // The identity of an open stream.
    virtual bool identify(std::FILE *file, FileIdentity &identity);
    // The identity of the file a name leads to; true with `exists` false when
    // nothing is there, false when it could not be found out.
    virtual bool identify(const QByteArray &path, FileIdentity &identity);

    // Why the last call that failed failed, in the system's words ("No space
    // left on device"); empty where the system gave no reason. A seam that
    // makes a call fail on its own sets errno as the system would.
    [[nodiscard]] static QString reason(int code);

    // Whether sync and syncFolder wait for the disk; on unless turned off.
    // Tests and fuzz targets that do not test durability turn it off for the
    // whole program, as databases let their own tests turn off syncing:
    // thousands of edits that each wait for the disk twice spend their time
    // waiting, not testing, and on a busy machine run into the time limit.
    // The calls themselves still come, so that a subclass counts and fails
    // exactly the same calls either way; only the system's flush is left out.
    static void setDurable(bool on);
    [[nodiscard]] static bool durable();
};
