#include "sceneio.h"

#include <QString>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#define fseeko _fseeki64
#define fileno _fileno
using off_t = qint64;
static int ftruncate(int fd, qint64 size) { return _chsize_s(fd, size) == 0 ? 0 : -1; }
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

SceneIo::~SceneIo() = default;

std::FILE *SceneIo::open(const QByteArray &path, Mode mode)
{
    const char *how = mode == Mode::Existing ? "r+b"
                      : mode == Mode::Fresh  ? "w+b"
                      : mode == Mode::ReadOnly ? "rb"
                                               : "w+bx";
    std::FILE *file = nullptr;
#ifndef _WIN32
    if (mode == Mode::Private) {
        // Owner-only from the moment the name exists: whoever opens a file
        // while it is readable can read what goes into it later.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return nullptr;
        file = fdopen(fd, how);
        if (!file) {
            const int code = errno;
            ::close(fd);
            ::unlink(path.constData());
            errno = code;
            return nullptr;
        }
    }
#endif
    if (!file)
        file = std::fopen(path.constData(), how);
    if (file)
        std::setvbuf(file, nullptr, _IONBF, 0);
    return file;
}

bool SceneIo::close(std::FILE *file)
{
    return std::fclose(file) == 0;
}

qint64 SceneIo::read(std::FILE *file, char *data, qint64 size)
{
    const size_t got = std::fread(data, 1, size_t(size), file);
    if (got < size_t(size) && std::ferror(file))
        return -1;
    return qint64(got);
}

bool SceneIo::write(std::FILE *file, const char *data, qint64 size)
{
    return std::fwrite(data, 1, size_t(size), file) == size_t(size);
}

bool SceneIo::seek(std::FILE *file, qint64 pos)
{
    std::clearerr(file);
    return fseeko(file, off_t(pos), SEEK_SET) == 0;
}

bool SceneIo::flush(std::FILE *file)
{
    return std::fflush(file) == 0;
}

bool SceneIo::sync(std::FILE *file)
{
    if (std::fflush(file) != 0)
        return false;
    if (!durable())
        return true;
#ifdef _WIN32
    return _commit(fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool SceneIo::syncFolder(const QByteArray &path)
{
#ifdef _WIN32
    // Windows keeps a folder's names with the files themselves.
    Q_UNUSED(path)
    return true;
#else
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    // Some file systems cannot sync a folder at all; their names are as safe
    // as they will ever be.
    const bool synced = !durable() || fsync(folder) == 0 || errno == EINVAL;
    const int code = errno;
    ::close(folder);
    errno = code;
    return synced;
#endif
}

QByteArray SceneIo::folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : slash == 0 ? QByteArray("/") : QByteArray(".");
}

bool SceneIo::truncate(std::FILE *file, qint64 size)
{
    if (std::fflush(file) != 0)
        return false;
    return ftruncate(fileno(file), off_t(size)) == 0;
}

qint64 SceneIo::size(std::FILE *file)
{
    if (std::fflush(file) != 0)
        return -1;
#ifdef _WIN32
    struct _stat64 info {};
    if (_fstat64(fileno(file), &info) != 0)
#else
    struct stat info {};
    if (fstat(fileno(file), &info) != 0)
#endif
        return -1;
    return qint64(info.st_size);
}

bool SceneIo::remove(const QByteArray &path)
{
    return std::remove(path.constData()) == 0;
}

bool SceneIo::rename(const QByteArray &from, const QByteArray &to)
{
#ifdef _WIN32
    // The C library's rename refuses to replace an existing file there.
    return MoveFileExA(from.constData(), to.constData(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           != 0;
#else
    return std::rename(from.constData(), to.constData()) == 0;
#endif
}

bool SceneIo::setPermissions(std::FILE *file, quint32 bits)
{
#ifdef _WIN32
    // Only the read-only flag exists there, and a new file does not have it.
    Q_UNUSED(file)
    Q_UNUSED(bits)
    return true;
#else
    return fchmod(fileno(file), mode_t(bits & 07777)) == 0;
#endif
}

bool SceneIo::linkTarget(const QByteArray &path, QByteArray &target)
{
    target.clear();
#ifdef _WIN32
    // Links there are resolved by the system on every open and rename alike.
    Q_UNUSED(path)
    return true;
#else
    struct stat info {};
    if (lstat(path.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    if (!S_ISLNK(info.st_mode))
        return true;
    // st_size is the link's length, but the link may change in between.
    QByteArray buffer(qMax<qint64>(qint64(info.st_size), 255) + 1, '\0');
    for (;;) {
        const ssize_t n = readlink(path.constData(), buffer.data(), size_t(buffer.size()));
        if (n < 0)
            return false;
        if (n < buffer.size()) {
            target = buffer.left(qsizetype(n));
            return !target.isEmpty();
        }
        buffer.resize(buffer.size() * 2);
    }
#endif
}

namespace {

#ifdef _WIN32
using StatInfo = struct _stat64;
#else
using StatInfo = struct stat;
#endif

FileIdentity identityOf(const StatInfo &info)
{
    FileIdentity identity;
    identity.exists = true;
#ifdef _WIN32
    identity.regular = (info.st_mode & _S_IFMT) == _S_IFREG;
#else
    identity.regular = S_ISREG(info.st_mode);
    if (S_ISDIR(info.st_mode))
        identity.kind = FileIdentity::Kind::Folder;
    else if (S_ISFIFO(info.st_mode))
        identity.kind = FileIdentity::Kind::Pipe;
    else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        identity.kind = FileIdentity::Kind::Device;
    else if (S_ISSOCK(info.st_mode))
        identity.kind = FileIdentity::Kind::Socket;
    else if (!identity.regular)
        identity.kind = FileIdentity::Kind::Other;
#endif
    identity.links = qint64(info.st_nlink);
    identity.permissions = quint32(info.st_mode) & 07777;
#ifndef _WIN32
    // Windows fills st_ino with 0: there two files can only be told apart
    // by their names.
    identity.known = true;
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    identity.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + qint64(info.st_ctim.tv_nsec);
#else
    identity.changed = qint64(info.st_ctime) * 1000000000;
#endif
    return identity;
}

} // namespace

bool SceneIo::tryLock(std::FILE *file, Lock kind)
{
#ifdef _WIN32
    Q_UNUSED(file)
    Q_UNUSED(kind)
    return true;
#else
    // A file system without these locks (some network mounts) cannot tell
    // two editors apart; it is edited as it was before there were locks.
    const int how = kind == Lock::Exclusive ? LOCK_EX : LOCK_SH;
    return flock(fileno(file), how | LOCK_NB) == 0 || errno != EWOULDBLOCK;
#endif
}

void SceneIo::unlock(std::FILE *file)
{
#ifdef _WIN32
    Q_UNUSED(file)
#else
    flock(fileno(file), LOCK_UN);
#endif
}

bool SceneIo::identify(std::FILE *file, FileIdentity &identity)
{
    StatInfo info {};
#ifdef _WIN32
    if (_fstat64(fileno(file), &info) != 0)
#else
    if (fstat(fileno(file), &info) != 0)
#endif
        return false;
    identity = identityOf(info);
    return true;
}

QString SceneIo::reason(int code)
{
    return code ? QString::fromLocal8Bit(std::strerror(code)) : QString();
}

bool SceneIo::identify(const QByteArray &path, FileIdentity &identity)
{
    StatInfo info {};
    errno = 0;
#ifdef _WIN32
    if (_stat64(path.constData(), &info) != 0) {
#else
    if (stat(path.constData(), &info) != 0) {
#endif
        if (errno != ENOENT && errno != ENOTDIR)
            return false;
        identity = FileIdentity();
        return true;
    }
    identity = identityOf(info);
    return true;
}

namespace {

std::atomic<bool> durableFlushes{true};

} // namespace

void SceneIo::setDurable(bool on)
{
    durableFlushes.store(on, std::memory_order_relaxed);
}

bool SceneIo::durable()
{
    return durableFlushes.load(std::memory_order_relaxed);
}
