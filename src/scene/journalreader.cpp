#include "journalreader.h"

#include "bytes.h"
#include "fileaccess.h"
#include "sceneio.h"

#include <algorithm>
#include <cstring>

using namespace journal;

JournalReader::JournalReader(FileAccess &files_, std::FILE *journal, const QString &journalName,
                             std::FILE *scene, const QString &sceneName_)
    : files(files_), stream(journal), name(journalName), sceneFile(scene), sceneName(sceneName_)
{
}

bool JournalReader::refuse(const QString &reason)
{
    why = reason;
    return false;
}

JournalReader::Outcome JournalReader::read(qint64 size)
{
    if (size < headerSize) {
        refuse(tr("it is cut short"));
        return Outcome::Refused;
    }
    const Outcome head = readHeader(size);
    return head == Outcome::Ok ? readBody(size) : head;
}

JournalReader::Outcome JournalReader::readHeader(qint64 size)
{
    char *p = header.data();
    if (!files.readAt(stream, 0, p, headerSize, name))
        return Outcome::Failed;
    const bool committed = std::memcmp(p, commitMark, markSize) == 0;
    finished = std::memcmp(p, doneMark, markSize) == 0;
    const quint32 format = bytes::readU32(p + 8);
    if ((committed || finished) && format != version && format >= 1 && format < version) {
        refuse(tr("it was written by an earlier version of this editor, which did not record "
                  "enough to check the file against it"));
        return Outcome::Refused;
    }
    rangeCount = bytes::readU32(p + 16);
    pieceCount = bytes::readU32(p + 20);
    const qint64 bodyLength = qint64(readU64(p + 64));
    // Both counts are below 2^32, so the least body they need cannot overflow.
    const qint64 least = qint64(rangeCount) * rangeHeader + qint64(pieceCount) * pieceHeader;
    if ((!committed && !finished) || format != version || bodyLength < 0 || least > bodyLength
        || rangeCount > mostRanges || pieceCount > mostPieces) {
        refuse(tr("it is damaged"));
        return Outcome::Refused;
    }
    // The header has been read, so size - headerSize cannot go below zero;
    // a length from the file is compared with it, never added to anything.
    if (bodyLength > size - headerSize) {
        refuse(tr("it is cut short"));
        return Outcome::Refused;
    }
    content.oldSize = qint64(readU64(p + 40));
    content.oldLength = qint64(readU64(p + 48));
    content.newSize = qint64(readU64(p + 56));
    if (bodyLength < size - headerSize || content.oldSize < 0 || content.newSize < content.oldSize
        || content.oldLength < 0 || content.oldLength > content.oldSize) {
        refuse(tr("it is damaged"));
        return Outcome::Refused;
    }
    known = (bytes::readU32(p + 12) & journal::identityKnown) != 0;
    deviceNumber = readU64(p + 24);
    inodeNumber = readU64(p + 32);
    sample = bytes::readU32(p + 72);
    return Outcome::Ok;
}

// Checks the checksum, and that every range and piece lies where the write
// could have changed the file. The ranges and pieces are taken as they are
// read: a damaged count must not decide how much memory is set aside before
// the checksum has been checked.
JournalReader::Outcome JournalReader::readBody(qint64 size)
{
    quint32 crc = 0;
    QByteArray buffer(qsizetype(qMin(block, size)), '\0');
    qint64 at = headerSize;
    const auto damaged = [this] {
        refuse(tr("it is damaged"));
        return Outcome::Refused;
    };
    // Reads `count` bytes of the journal from `at` into the checksum.
    const auto pass = [&](qint64 count) {
        for (qint64 done = 0; done < count;) {
            const qint64 n = qMin(block, count - done);
            if (!files.readAt(stream, at + done, buffer.data(), n, name))
                return false;
            crc = crc32(crc, buffer.constData(), n);
            done += n;
        }
        at += count;
        return true;
    };
    content.ranges.clear();
    savedAt.clear();
    for (quint32 i = 0; i < rangeCount; ++i) {
        char head[rangeHeader];
        if (at + rangeHeader > size)
            return damaged();
        if (!files.readAt(stream, at, head, rangeHeader, name))
            return Outcome::Failed;
        crc = crc32(crc, head, rangeHeader);
        at += rangeHeader;
        const Range range{qint64(readU64(head)), qint64(readU64(head + 8))};
        // Saved bytes are old bytes, so they lie within the file as it was.
        if (range.offset < 0 || range.length < 0 || range.length > size - at
            || range.offset > content.oldSize - range.length)
            return damaged();
        content.ranges.push_back(range);
        savedAt.push_back(at);
        if (!pass(range.length))
            return Outcome::Failed;
    }
    content.pieces.clear();
    for (quint32 i = 0; i < pieceCount; ++i) {
        char head[pieceHeader];
        if (at + pieceHeader > size)
            return damaged();
        if (!files.readAt(stream, at, head, pieceHeader, name))
            return Outcome::Failed;
        crc = crc32(crc, head, pieceHeader);
        at += pieceHeader;
        Piece piece;
        piece.offset = qint64(readU64(head));
        piece.length = qint64(readU64(head + 8));
        const quint32 kind = bytes::readU32(head + 16);
        const quint32 argument = bytes::readU32(head + 20);
        const qint64 within = qint64(readU64(head + 24));
        if (piece.offset < 0 || piece.length <= 0 || piece.offset > content.newSize - piece.length)
            return damaged();
        if (kind == quint32(Piece::Kind::Literal)) {
            if (argument != 0 || within != 0 || piece.length > size - at)
                return damaged();
            piece.storedAt = at;
            if (!pass(piece.length))
                return Outcome::Failed;
        } else if (kind == quint32(Piece::Kind::Saved)) {
            if (argument >= rangeCount || within < 0
                || within > content.ranges[argument].length - piece.length)
                return damaged();
            piece.kind = Piece::Kind::Saved;
            piece.range = argument;
            piece.within = within;
        } else if (kind == quint32(Piece::Kind::Fill)) {
            if (argument > 0xff || within != 0)
                return damaged();
            piece.kind = Piece::Kind::Fill;
            piece.fill = char(argument);
        } else {
            return damaged();
        }
        content.pieces.push_back(piece);
    }
    crc = crc32(crc, header.data() + markSize, checkedEnd - markSize);
    if (at != size || crc != bytes::readU32(header.data() + checkedEnd) || !piecesFit())
        return damaged();
    return Outcome::Ok;
}

// A write changes only bytes it saved first, and gives every byte it adds
// behind the old end a value; ranges and pieces never overlap.
bool JournalReader::piecesFit()
{
    std::vector<Range> ranges = content.ranges;
    std::sort(ranges.begin(), ranges.end(),
              [](const Range &a, const Range &b) { return a.offset < b.offset; });
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        if (ranges[i].offset < ranges[i - 1].offset + ranges[i - 1].length)
            return false;
    }
    std::vector<const Piece *> pieces;
    for (const Piece &piece : content.pieces)
        pieces.push_back(&piece);
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece *a, const Piece *b) { return a->offset < b->offset; });
    qint64 covered = content.oldSize;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece &piece = *pieces[i];
        if (i > 0 && piece.offset < pieces[i - 1]->end())
            return false;
        const qint64 below = qMin(piece.end(), content.oldSize);
        if (piece.offset < below
            && std::none_of(ranges.begin(), ranges.end(), [&](const Range &range) {
                   return range.offset <= piece.offset && below <= range.offset + range.length;
               }))
            return false;
        if (piece.end() > content.oldSize) {
            if (qMax(piece.offset, content.oldSize) != covered)
                return false;
            covered = piece.end();
        }
    }
    return covered == content.newSize;
}

bool JournalReader::sampleCrc(FileAccess &files, std::FILE *scene, const QString &sceneName,
                              const Plan &plan, quint32 &crc)
{
    crc = 0;
    QByteArray buffer;
    for (const Stretch &stretch : sampleStretches(plan.oldSize, plan.ranges)) {
        for (qint64 done = 0; done < stretch.length;) {
            const qint64 n = qMin(block, stretch.length - done);
            buffer.resize(qsizetype(n));
            if (!files.readAt(scene, stretch.offset + done, buffer.data(), n, sceneName))
                return false;
            crc = crc32(crc, buffer.constData(), n);
            done += n;
        }
    }
    return true;
}

// The file after the write, from `at` on: `out` holds the bytes before it
// (nothing behind the old end), and each piece goes over them.
bool JournalReader::postBytes(qint64 at, qint64 count, char *out)
{
    const qint64 end = at + count;
    for (const Piece &piece : content.pieces) {
        const qint64 from = qMax(at, piece.offset);
        const qint64 to = qMin(end, piece.end());
        if (from >= to)
            continue;
        char *into = out + (from - at);
        const qint64 inPiece = from - piece.offset;
        switch (piece.kind) {
        case Piece::Kind::Literal:
            if (!files.readAt(stream, piece.storedAt + inPiece, into, to - from, name))
                return false;
            break;
        case Piece::Kind::Saved:
            if (!files.readAt(stream, savedAt[piece.range] + piece.within + inPiece, into,
                              to - from, name))
                return false;
            break;
        case Piece::Kind::Fill:
            std::memset(into, piece.fill, std::size_t(to - from));
            break;
        }
    }
    return true;
}

// Compares [from, to) of the scene file, `now` bytes long, byte by byte with
// the file before and after the write: every byte a cut-off write can leave
// is the old one or the new one (or, behind the old end, a zero where the
// file grew past a byte not yet written).
bool JournalReader::compare(qint64 from, qint64 to, qint64 now, bool &reachable, bool &after)
{
    const qint64 oldSize = content.oldSize;
    QByteArray before;
    QByteArray post;
    QByteArray file;
    // Behind the file's end there is nothing to compare: a file that stops
    // short is merely not the finished one. The sizes come from the journal,
    // and must not decide how long this runs.
    if (now < to)
        after = false;
    const qint64 end = qMax(from, qMin(to, now));
    for (qint64 at = from; at < end && (finished ? after : reachable);) {
        const qint64 n = qMin(block, end - at);
        before.fill('\0', qsizetype(n));
        if (at < oldSize) {
            // A stretch below the old end lies within one range.
            for (std::size_t r = 0; r < content.ranges.size(); ++r) {
                const Range &range = content.ranges[r];
                if (range.offset <= at && at < range.offset + range.length) {
                    if (!files.readAt(stream, savedAt[r] + (at - range.offset), before.data(), n,
                                      name))
                        return false;
                    break;
                }
            }
        }
        post = before;
        if (!postBytes(at, n, post.data()))
            return false;
        const qint64 present = qBound(qint64(0), now - at, n);
        file.resize(qsizetype(present));
        if (present > 0 && !files.readAt(sceneFile, at, file.data(), present, sceneName))
            return false;
        if (present < n)
            after = false;
        for (qint64 i = 0; i < present; ++i) {
            const char byte = file[qsizetype(i)];
            if (byte != post[qsizetype(i)]) {
                after = false;
                if (byte != before[qsizetype(i)])
                    reachable = false;
            }
        }
        at += n;
    }
    return true;
}

JournalReader::Outcome JournalReader::classify(State &state)
{
    state = State::Other;
    SceneIo *io = files.io();
    const qint64 now = io->size(sceneFile);
    if (now < 0) {
        files.failIo(tr("Finding the size of"), sceneName);
        return Outcome::Failed;
    }
    // The write never makes the file shorter, nor longer than it says.
    if (now < content.oldSize || now > content.newSize)
        return Outcome::Ok;
    quint32 untouched = 0;
    if (!sampleCrc(files, sceneFile, sceneName, content, untouched))
        return Outcome::Failed;
    if (untouched != sample)
        return Outcome::Ok;
    bool reachable = true;
    bool after = finished && now == content.newSize;
    for (const Range &range : content.ranges) {
        if (!compare(range.offset, range.offset + range.length, now, reachable, after))
            return Outcome::Failed;
    }
    if (!compare(content.oldSize, content.newSize, now, reachable, after))
        return Outcome::Failed;
    // Only a write that reached its done mark had finished: until then it
    // may still have failed, and its caller was told the file would be put
    // back.
    if (finished && after)
        state = State::After;
    else if (!finished && reachable)
        state = State::Between;
    return Outcome::Ok;
}
