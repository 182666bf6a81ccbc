/*
 * Byte helpers for the scene tests: they predict the whole file after an edit and read or write
 * little-endian fields.
 */
#include "scenefiles.h"

namespace scenefiles {

QByteArray expectedAfter(const QByteArray &oldFile, qint64 oldLength, const QByteArray &newContent,
                         bool filled)
{
    QByteArray out = oldFile;
    // The file only grows, never shrinks.
    if (newContent.size() > out.size())
        out.resize(newContent.size());
    out.replace(0, newContent.size(), newContent);
    // Old file 100 bytes, oldLength 100, new content 80: bytes 80 to 99 keep their old values, or
    // become zeros when filled.
    if (filled && newContent.size() < oldLength)
        out.replace(newContent.size(), oldLength - newContent.size(),
                    QByteArray(oldLength - newContent.size(), '\0'));
    return out;
}

QByteArray content(const scenebuilder::Scene &scene)
{
    scenebuilder::Scene copy = scene;
    // Cleared so that build yields only the logical content.
    copy.behindLogicalEnd.clear();
    return scenebuilder::build(copy);
}

quint32 u32At(const QByteArray &bytes, qint64 at)
{
    const auto *u = reinterpret_cast<const unsigned char *>(bytes.constData() + at);
    // The least significant byte comes first; at + 3 must lie inside bytes.
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

void putU32(QByteArray &bytes, qint64 at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

void putU16(QByteArray &bytes, qint64 at, quint16 value)
{
    // The low byte goes first, as in u32At.
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char(value >> 8);
}

} // namespace scenefiles
