/*
 * Reads from a scene file through a cached window. read checks each request against the size given
 * at construction. It serves a request from the window when the request lies wholly inside it, and
 * otherwise reads it directly or refills the window starting at the requested offset. The typed
 * readers decode little-endian fields on top of read. Any failure stores a SceneError, which
 * error() returns.
 */
#include "blockreader.h"

#include "bytes.h"
#include "sceneio.h"

#include <QCoreApplication>

#include <cstring>

BlockReader::BlockReader(SceneIo *io_, std::FILE *file_, qint64 size, const QString &fileName)
    : io(io_), file(file_), fileSize(size), name(fileName)
{
}

// Records why and where reading stopped and returns false, so that callers can end with return
// fail(...).
bool BlockReader::fail(const QString &text, qint64 at)
{
    failure = SceneError(text, name, at);
    return false;
}

bool BlockReader::fill(qint64 at, char *out, qint64 count)
{
    if (!io->seek(file, at))
        return fail(QCoreApplication::translate("sceneedit",
                                                "Seeking to offset %1 of \"%2\" failed.")
                            .arg(at)
                            .arg(name),
                    at);
    const qint64 got = io->read(file, out, count);
    if (got < 0)
        return fail(QCoreApplication::translate("sceneedit",
                                                "Reading %1 bytes at offset %2 of \"%3\" failed.")
                            .arg(count)
                            .arg(at)
                            .arg(name),
                    at);
    // A short read means the file is shorter than the size it was opened with; the error points at
    // the first missing byte, at + got.
    if (got < count)
        return fail(QCoreApplication::translate(
                            "sceneedit",
                            "\"%1\" ends at offset %2, before the %3 bytes expected there; "
                            "it may have been changed by another program.")
                            .arg(name, QString::number(at + got), QString::number(count)),
                    at + got);
    return true;
}

bool BlockReader::read(qint64 at, char *out, qint64 count)
{
    // The check is written as count > fileSize - at rather than at + count > fileSize, so that a
    // huge count cannot overflow; at == fileSize with count 0 passes.
    if (at < 0 || count < 0 || at > fileSize || count > fileSize - at)
        return fail(QCoreApplication::translate(
                            "sceneedit",
                            "Reading %1 bytes at offset %2 would run past the end of \"%3\" "
                            "(%4 bytes).")
                            .arg(QString::number(count),
                                 QString::number(at),
                                 name,
                                 QString::number(fileSize)),
                    at);
    if (count == 0)
        return true;
    // The window serves a request only when every requested byte lies inside it.
    if (at >= windowStart && at + count <= windowStart + windowLength) {
        std::memcpy(out, window.constData() + (at - windowStart), size_t(count));
        return true;
    }
    // A request of more than half the window, over 32768 bytes, goes straight into out and leaves
    // the window untouched.
    if (count > windowSize / 2)
        return fill(at, out, count);
    // Otherwise the window is refilled from at. In a 10000-byte file, an 8-byte read at 1000 loads
    // offsets 1000 to 9999 (length 9000); the bounds check above guarantees that count fits within
    // length.
    const qint64 length = qMin(windowSize, fileSize - at);
    window.resize(length);
    // Cleared before the fill, so that a failed fill leaves no window claiming to hold the bytes.
    windowLength = 0;
    if (!fill(at, window.data(), length))
        return false;
    windowStart = at;
    windowLength = length;
    std::memcpy(out, window.constData(), size_t(count));
    return true;
}

bool BlockReader::readU16(qint64 at, quint16 &value)
{
    char buf[2];
    if (!read(at, buf, 2))
        return false;
    value = bytes::readU16(buf);
    return true;
}

bool BlockReader::readU32(qint64 at, quint32 &value)
{
    char buf[4];
    if (!read(at, buf, 4))
        return false;
    value = bytes::readU32(buf);
    return true;
}

bool BlockReader::readF32(qint64 at, float &value)
{
    char buf[4];
    if (!read(at, buf, 4))
        return false;
    value = bytes::readF32(buf);
    return true;
}

bool BlockReader::readBytes(qint64 at, qint64 count, QByteArray &out)
{
    // An impossible count is passed to read only to produce its bounds error; out is never resized
    // to it.
    if (count < 0 || count > fileSize) {
        return read(at, nullptr, count); // sets the error
    }
    out.resize(count);
    return read(at, out.data(), count);
}
