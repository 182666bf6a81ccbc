#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <vector>

// What a rollback journal holds and how it lies on the disk, shared by the
// write that makes it and the open that reads it back.
//
// Layout, little-endian:
//   0  8 bytes  mark: pending until the journal is complete on the disk,
//               then committed; done once the write it undoes is complete
//               and on the disk
//   8  u32      format version
//  12  u32      flags (bit 0: the device and inode below are known)
//  16  u32      number of ranges
//  20  u32      number of pieces
//  24  u64      device of the scene file
//  32  u64      inode of the scene file
//  40  u64      the scene file's size before the write
//  48  u64      its logical length before the write
//  56  u64      its size after the write
//  64  u64      length of the body behind the header
//  72  u32      CRC-32 of the sample of the file's untouched bytes
//  76  u32      CRC-32 of the body followed by bytes 8 to 75
//  80  body: per range its offset (u64), its length (u64) and its old bytes;
//      then per piece its offset (u64), its length (u64), its kind (u32), an
//      argument (u32: the range of a saved piece, the byte of a fill), the
//      place within that range (u64), and a literal piece's bytes
namespace journal {

constexpr qint64 headerSize = 80;
constexpr qint64 markSize = 8;
constexpr qint64 checkedEnd = 76;
constexpr qint64 rangeHeader = 16;
constexpr qint64 pieceHeader = 32;
constexpr quint32 version = 2;
constexpr quint32 identityKnown = 1;
// A write of this editor's saves a few ranges (the length fields and one
// stretch) and makes a few pieces; a journal claiming more is no journal of
// its, and checking its pieces against its ranges would take for ever.
constexpr quint32 mostRanges = 64;
constexpr quint32 mostPieces = 64;
// Large enough that a tail moves in a few calls, small enough never to
// matter for memory.
constexpr qint64 block = 256 * 1024;

// Each differs from the others in its last byte alone, so that a mark
// however cut off leaves one mark or another.
constexpr char pendingMark[8] = {'V', 'T', 'E', 'D', 'J', 'R', 'N', '0'};
constexpr char commitMark[8] = {'V', 'T', 'E', 'D', 'J', 'R', 'N', '1'};
constexpr char doneMark[8] = {'V', 'T', 'E', 'D', 'J', 'R', 'N', '2'};

// Old bytes of the scene file that a write changes.
struct Range
{
    qint64 offset;
    qint64 length;
};

// New bytes a write puts into the scene file. The pieces of a write, in
// their order, are the write: the journal holds them too, so that the open
// after a crash can tell the file as the write leaves it from one it did
// not leave.
struct Piece
{
    enum class Kind : quint32 {
        Literal = 1, // bytes held in the journal
        Saved = 2,   // old bytes of a range, moved elsewhere
        Fill = 3     // one byte repeated
    };

    Kind kind = Kind::Literal;
    qint64 offset = 0; // where the piece goes in the scene file
    qint64 length = 0;
    // Literal: the bytes, or an open file they are copied from.
    QByteArray bytes;
    std::FILE *from = nullptr;
    QString fromName;
    // Saved: the range whose old bytes from `within` on are put back.
    quint32 range = 0;
    qint64 within = 0;
    char fill = 0;
    // Literal: where its bytes lie in the journal.
    qint64 storedAt = -1;

    [[nodiscard]] qint64 end() const { return offset + length; }

    [[nodiscard]] static Piece literal(qint64 offset, const QByteArray &bytes);
    [[nodiscard]] static Piece copied(qint64 offset, qint64 length, std::FILE *from,
                                      const QString &fromName);
    [[nodiscard]] static Piece saved(qint64 offset, qint64 length, quint32 range, qint64 within);
    [[nodiscard]] static Piece filler(qint64 offset, qint64 length, char byte);
};

// Everything one write does to the scene file.
struct Plan
{
    qint64 oldSize = 0;
    qint64 oldLength = 0;
    qint64 newSize = 0;
    std::vector<Range> ranges;
    std::vector<Piece> pieces;
};

// Running CRC-32 (the one of zip and PNG); start with 0.
[[nodiscard]] quint32 crc32(quint32 crc, const char *data, qint64 size);
void writeU64(char *p, quint64 v);
[[nodiscard]] quint64 readU64(const char *p);

// The stretches of [0, oldSize) outside the ranges whose bytes the journal
// vouches for: the whole file when it is small, evenly spread windows of a
// large one, so that a write of a few bytes never reads the whole file.
struct Stretch
{
    qint64 offset;
    qint64 length;
};
[[nodiscard]] std::vector<Stretch> sampleStretches(qint64 oldSize, const std::vector<Range> &ranges);

} // namespace journal
