#include "sceneio.h"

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
#include <unistd.h>
#endif

SceneIo::~SceneIo() = default;

std::FILE *SceneIo::open(const QByteArray &path, Mode mode)
{
    const char *how = mode == Mode::Existing ? "r+b" : mode == Mode::Fresh ? "w+b" : "rb";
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
