#include "sceneio.h"

#include <cerrno>

#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <io.h>
#define fseeko _fseeki64
#define ftello _ftelli64
#define fileno _fileno
using off_t = qint64;
static int ftruncate(int fd, qint64 size) { return _chsize_s(fd, size) == 0 ? 0 : -1; }
#else
#include <fcntl.h>
#include <unistd.h>
#endif

SceneIo::~SceneIo() = default;

std::FILE *SceneIo::open(const QByteArray &path, Mode mode)
{
    const char *how = mode == Mode::Existing ? "r+b"
                      : mode == Mode::Fresh  ? "w+b"
                      : mode == Mode::New    ? "w+bx"
                                             : "rb";
    std::FILE *file = std::fopen(path.constData(), how);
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

qint64 SceneIo::tell(std::FILE *file)
{
    return qint64(ftello(file));
}

bool SceneIo::flush(std::FILE *file)
{
    return std::fflush(file) == 0;
}

bool SceneIo::sync(std::FILE *file)
{
    if (std::fflush(file) != 0)
        return false;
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
    const bool synced = fsync(folder) == 0 || errno == EINVAL;
    ::close(folder);
    return synced;
#endif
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
#endif
    identity.links = qint64(info.st_nlink);
#ifndef _WIN32
    // Windows fills st_ino with 0: there two files can only be told apart
    // by their names.
    identity.known = true;
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
#endif
    return identity;
}

} // namespace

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
