#include "failingio.h"

bool FailingIo::fails()
{
    ++calls;
    const bool hit = failAt > 0 && (calls == failAt || (failAlways && calls > failAt));
    if (hit)
        ++failed;
    return hit;
}

std::FILE *FailingIo::open(const QByteArray &path, Mode mode)
{
    return fails() ? nullptr : SceneIo::open(path, mode);
}

bool FailingIo::close(std::FILE *file)
{
    const bool hit = fails();
    return SceneIo::close(file) && !hit;
}

qint64 FailingIo::read(std::FILE *file, char *data, qint64 size)
{
    return fails() ? -1 : SceneIo::read(file, data, size);
}

bool FailingIo::write(std::FILE *file, const char *data, qint64 size)
{
    if (!fails())
        return SceneIo::write(file, data, size);
    // A write cut short by a full disk: half of it reaches the file.
    SceneIo::write(file, data, size / 2);
    return false;
}

bool FailingIo::seek(std::FILE *file, qint64 pos)
{
    return !fails() && SceneIo::seek(file, pos);
}

qint64 FailingIo::tell(std::FILE *file)
{
    return fails() ? -1 : SceneIo::tell(file);
}

bool FailingIo::flush(std::FILE *file)
{
    return !fails() && SceneIo::flush(file);
}

bool FailingIo::sync(std::FILE *file)
{
    return !fails() && SceneIo::sync(file);
}

bool FailingIo::syncFolder(const QByteArray &path)
{
    return !fails() && SceneIo::syncFolder(path);
}

bool FailingIo::truncate(std::FILE *file, qint64 size)
{
    return !fails() && SceneIo::truncate(file, size);
}

qint64 FailingIo::size(std::FILE *file)
{
    return fails() ? -1 : SceneIo::size(file);
}

bool FailingIo::remove(const QByteArray &path)
{
    return !fails() && SceneIo::remove(path);
}

bool FailingIo::identify(std::FILE *file, FileIdentity &identity)
{
    return !fails() && SceneIo::identify(file, identity);
}

bool FailingIo::identify(const QByteArray &path, FileIdentity &identity)
{
    return !fails() && SceneIo::identify(path, identity);
}
