/*
 * Each overridden file call first asks fails whether it is the one to fail; if not, it passes
 * straight on to SceneIo. A failing call returns its kind's error value (a null stream, -1 or
 * false) without touching the file, except close, which still closes the stream, and write, which
 * writes half. Calls are counted from arm().
 */
#include "failingio.h"

bool FailingIo::fails(const char *call)
{
    ++calls;
    // With failAt 3, only the third call fails, or with failAlways the third and every later one.
    // failAt 0 never fails, but calls are still counted.
    const bool hit = failAt > 0 && (calls == failAt || (failAlways && calls > failAt));
    // failed counts every failure; only the first one sets firstFailed.
    if (hit && failed++ == 0)
        firstFailed = call;
    return hit;
}

std::FILE *FailingIo::open(const QByteArray &path, Mode mode)
{
    return fails("open") ? nullptr : SceneIo::open(path, mode);
}

bool FailingIo::close(std::FILE *file)
{
    // Asked before closing, so the call is counted while the stream is still closed either way.
    const bool hit = fails("close");
    return SceneIo::close(file) && !hit;
}

qint64 FailingIo::read(std::FILE *file, char *data, qint64 size)
{
    return fails("read") ? -1 : SceneIo::read(file, data, size);
}

bool FailingIo::write(std::FILE *file, const char *data, qint64 size)
{
    if (!fails("write"))
        return SceneIo::write(file, data, size);
    // A write cut short by a full disk: half of it reaches the file.
    SceneIo::write(file, data, size / 2);
    return false;
}

bool FailingIo::seek(std::FILE *file, qint64 pos)
{
    return !fails("seek") && SceneIo::seek(file, pos);
}

bool FailingIo::flush(std::FILE *file)
{
    return !fails("flush") && SceneIo::flush(file);
}

bool FailingIo::sync(std::FILE *file)
{
    return !fails("sync") && SceneIo::sync(file);
}

bool FailingIo::syncFolder(const QByteArray &path)
{
    return !fails("syncFolder") && SceneIo::syncFolder(path);
}

bool FailingIo::truncate(std::FILE *file, qint64 size)
{
    return !fails("truncate") && SceneIo::truncate(file, size);
}

qint64 FailingIo::size(std::FILE *file)
{
    return fails("size") ? -1 : SceneIo::size(file);
}

bool FailingIo::remove(const QByteArray &path)
{
    return !fails("remove") && SceneIo::remove(path);
}

bool FailingIo::identify(std::FILE *file, FileIdentity &identity)
{
    return !fails("identify") && SceneIo::identify(file, identity);
}

bool FailingIo::identify(const QByteArray &path, FileIdentity &identity)
{
    return !fails("identify") && SceneIo::identify(path, identity);
}

bool FailingIo::rename(const QByteArray &from, const QByteArray &to)
{
    return !fails("rename") && SceneIo::rename(from, to);
}

bool FailingIo::setPermissions(std::FILE *file, quint32 bits)
{
    return !fails("setPermissions") && SceneIo::setPermissions(file, bits);
}

bool FailingIo::linkTarget(const QByteArray &path, QByteArray &target)
{
    return !fails("linkTarget") && SceneIo::linkTarget(path, target);
}
