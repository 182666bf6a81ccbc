/*
 * The journal's building blocks: constructors for the four ways a piece is made, little-endian
 * 64-bit helpers, a table-driven CRC-32 that takes eight bytes a step, and the choice of untouched
 * stretches whose checksum the journal records. The tables are built at compile time, so crc32
 * never has to set them up.
 */
#include "journalformat.h"

#include <algorithm>
#include <array>

namespace journal {

namespace {

// Eight tables, so that the checksum takes eight bytes a step: the journal
// of a large file's tail passes through it whole, twice.
using CrcTables = std::array<std::array<quint32, 256>, 8>;

constexpr CrcTables crcTables()
{
    // tables[0] is the usual byte-at-a-time table for the reflected polynomial 0xEDB88320.
    // tables[t][i] is the CRC of byte i followed by t zero bytes, which lets eight bytes be folded
    // into the CRC in one step.
    CrcTables tables {};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    for (quint32 i = 0; i < 256; ++i) {
        for (std::size_t t = 1; t < 8; ++t)
            tables[t][i] = (tables[t - 1][i] >> 8) ^ tables[0][tables[t - 1][i] & 0xff];
    }
    return tables;
}

constexpr CrcTables tables = crcTables();

// The sample: this many windows of this size, spread over the file; a file
// no longer than all of them together is taken whole.
constexpr qint64 sampleWindows = 16;
constexpr qint64 sampleWindow = 4 * 1024;

} // namespace

Piece Piece::literal(qint64 offset, const QByteArray &bytes)
{
    Piece piece;
    piece.kind = Kind::Literal;
    piece.offset = offset;
    piece.length = bytes.size();
    piece.bytes = bytes;
    return piece;
}

Piece Piece::copied(qint64 offset, qint64 length, std::FILE *from, const QString &fromName)
{
    Piece piece;
    piece.kind = Kind::Literal;
    piece.offset = offset;
    piece.length = length;
    piece.from = from;
    piece.fromName = fromName;
    return piece;
}

Piece Piece::saved(qint64 offset, qint64 length, quint32 range, qint64 within)
{
    Piece piece;
    piece.kind = Kind::Saved;
    piece.offset = offset;
    piece.length = length;
    piece.range = range;
    piece.within = within;
    return piece;
}

Piece Piece::filler(qint64 offset, qint64 length, char byte)
{
    Piece piece;
    piece.kind = Kind::Fill;
    piece.offset = offset;
    piece.length = length;
    piece.fill = byte;
    return piece;
}

quint32 crc32(quint32 crc, const char *data, qint64 size)
{
    // The CRC is inverted on entry and again on exit, so a checksum can be carried across calls:
    // crc32(crc32(0, a), b) equals the CRC of a followed by b.
    crc = ~crc;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    qint64 i = 0;
    for (; i + 8 <= size; i += 8) {
        // The first four bytes are XORed into the CRC as a little-endian word; the last four are
        // looked up on their own.
        const quint32 low = crc ^ (quint32(p[i]) | quint32(p[i + 1]) << 8
                                   | quint32(p[i + 2]) << 16 | quint32(p[i + 3]) << 24);
        crc = tables[7][low & 0xff] ^ tables[6][(low >> 8) & 0xff]
              ^ tables[5][(low >> 16) & 0xff] ^ tables[4][low >> 24] ^ tables[3][p[i + 4]]
              ^ tables[2][p[i + 5]] ^ tables[1][p[i + 6]] ^ tables[0][p[i + 7]];
    }
    for (; i < size; ++i)
        crc = tables[0][(crc ^ p[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

void writeU64(char *p, quint64 v)
{
    // The least significant byte goes first, matching readU64.
    for (int i = 0; i < 8; ++i)
        p[i] = char((v >> (8 * i)) & 0xff);
}

quint64 readU64(const char *p)
{
    quint64 v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | quint64(static_cast<unsigned char>(p[i]));
    return v;
}

std::vector<Stretch> sampleStretches(qint64 oldSize, const std::vector<Range> &ranges)
{
    std::vector<Stretch> windows;
    if (oldSize <= 0)
        return windows;
    // Here 16 windows of 4096 bytes make 65536 bytes, so any file up to 64 KiB is sampled whole.
    if (oldSize <= sampleWindows * sampleWindow) {
        windows.push_back({0, oldSize});
    } else {
        for (qint64 i = 0; i < sampleWindows; ++i) {
            // Spread without overflow; the last window ends at the file's end.
            const qint64 start = i == sampleWindows - 1
                                         ? oldSize - sampleWindow
                                         : oldSize / sampleWindows * i
                                                   + oldSize % sampleWindows * i / sampleWindows;
            windows.push_back({start, sampleWindow});
        }
    }
    std::vector<Range> cut = ranges;
    // The ranges are sorted by offset, so each window is walked from left to right and split
    // around the ranges it meets.
    std::sort(cut.begin(), cut.end(),
              [](const Range &a, const Range &b) { return a.offset < b.offset; });
    std::vector<Stretch> out;
    for (const Stretch &window : windows) {
        qint64 at = window.offset;
        const qint64 end = window.offset + window.length;
        for (const Range &range : cut) {
            if (at >= end)
                break;
            const qint64 rangeEnd = range.offset + range.length;
            if (range.length <= 0 || rangeEnd <= at || range.offset >= end)
                continue;
            if (range.offset > at)
                out.push_back({at, range.offset - at});
            // `at` only moves forward. For a window [0, 4096) and a range [100, 200), the window
            // yields [0, 100) here, and after the loop it yields [200, 4096).
            at = qMax(at, rangeEnd);
        }
        if (at < end)
            out.push_back({at, end - at});
    }
    return out;
}

} // namespace journal
