#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

// Little-endian field access. Every field of the scene file and of the index
// records is little-endian whatever the host, so no byte is ever copied into
// an integer directly.
namespace bytes {

[[nodiscard]] inline quint16 readU16(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return quint16(u[0] | (u[1] << 8));
}

[[nodiscard]] inline quint32 readU32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

[[nodiscard]] inline qint32 readI32(const char *p)
{
    return qint32(readU32(p));
}

[[nodiscard]] inline float readF32(const char *p)
{
    const quint32 bits = readU32(p);
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

inline void writeU16(char *p, quint16 v)
{
    p[0] = char(v & 0xff);
    p[1] = char(v >> 8);
}

inline void writeU32(char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xff);
}

inline void writeF32(char *p, float f)
{
    quint32 bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    writeU32(p, bits);
}

// A fixed-width text field of an index record holds a text's first bytes
// and always ends in NUL; the full length is kept in a field of its own.
inline void writeText(char *field, int width, const QByteArray &text)
{
    std::memset(field, 0, size_t(width));
    std::memcpy(field, text.constData(), size_t(qMin<qsizetype>(text.size(), width - 1)));
}

inline void readText(char *field, const char *p, int width)
{
    std::memcpy(field, p, size_t(width));
    field[width - 1] = '\0';
}

[[nodiscard]] inline QByteArray u32Bytes(quint32 v)
{
    QByteArray out(4, '\0');
    writeU32(out.data(), v);
    return out;
}

} // namespace bytes
