#pragma once

#include "sceneerror.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

class SceneIo;

// Reads fields of a file through a window of 64 KiB, so that walking many
// small records costs a few large reads instead of one read per field. Every
// read is bounded by the size given: nothing beyond it is ever read.
class BlockReader
{
public:
    static constexpr qint64 windowSize = 64 * 1024;

    BlockReader(SceneIo *io, std::FILE *file, qint64 size, const QString &fileName);

    [[nodiscard]] bool read(qint64 at, char *out, qint64 count);
    [[nodiscard]] bool readU16(qint64 at, quint16 &value);
    [[nodiscard]] bool readU32(qint64 at, quint32 &value);
    [[nodiscard]] bool readF32(qint64 at, float &value);
    [[nodiscard]] bool readBytes(qint64 at, qint64 count, QByteArray &out);

    [[nodiscard]] qint64 size() const { return fileSize; }
    [[nodiscard]] const QString &fileName() const { return name; }
    // Why the last read failed.
    [[nodiscard]] const SceneError &error() const { return failure; }

private:
    bool fail(const QString &text, qint64 at);
    [[nodiscard]] bool fill(qint64 at, char *out, qint64 count);

    SceneIo *io;
    std::FILE *file;
    qint64 fileSize;
    QString name;
    QByteArray window;
    qint64 windowStart = 0;
    qint64 windowLength = 0;
    SceneError failure;
};
