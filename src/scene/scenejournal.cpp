#include "scenejournal.h"

#include "bytes.h"
#include "fileaccess.h"

#include <QFile>

#include <array>
#include <cstring>

namespace {

// Layout, little-endian:
//   0  8 bytes  commit mark; the pending mark until the journal is complete
//               on the disk
//   8  u32      format version
//  12  u32      flags (bit 0: the device and inode below are known)
//  16  u32      number of ranges
//  20  u32      zero
//  24  u64      device of the scene file
//  32  u64      inode of the scene file
//  40  u64      the scene file's size before the write
//  48  u64      its logical length before the write
//  56  u64      the largest size the write can give it
//  64  u64      length of the body behind the header
//  72  u32      CRC-32 of the body followed by bytes 8 to 71
//  76  u32      zero
//  80  body: per range its offset (u64), its length (u64) and its old bytes
constexpr char commitMark[8] = {'V', 'T', 'E', 'D', 'J', 'R', 'N', '1'};
// Differs from the commit mark in its last byte alone, so that the commit,
// however it is cut off, leaves one mark or the other.
constexpr char pendingMark[8] = {'V', 'T', 'E', 'D', 'J', 'R', 'N', '0'};
constexpr qint64 markSize = 8;
constexpr qint64 checkedEnd = 72;
constexpr quint32 version = 1;
constexpr quint32 identityKnown = 1;
constexpr qint64 rangeHeader = 16;
constexpr qint64 block = 256 * 1024;

// Eight tables, so that the checksum takes eight bytes a step: the journal
// of a large file's tail passes through it whole, twice.
using CrcTables = std::array<std::array<quint32, 256>, 8>;

constexpr CrcTables crcTables()
{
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

// Running CRC-32 (the one of zip and PNG); start with 0.
quint32 crc32(quint32 crc, const char *data, qint64 size)
{
    crc = ~crc;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    qint64 i = 0;
    for (; i + 8 <= size; i += 8) {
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

// A journal of this editor's whose write was cut off before its commit: the
// pending mark is the first thing written, so the file is empty, holds part
// of that mark, or begins with all of it. Anything else under the journal's
// name is no unfinished journal, and is never removed without a word.
bool neverCommitted(const char *mark, qint64 size)
{
    return std::memcmp(mark, pendingMark, std::size_t(qMin(size, markSize))) == 0;
}

} // namespace

QByteArray SceneJournal::pathFor(const QByteArray &scenePath)
{
    return scenePath + "-journal";
}

SceneJournal::SceneJournal(FileAccess &files_, std::FILE *scene, const QString &sceneName_,
                           const QByteArray &path_)
    : files(files_),
      sceneFile(scene),
      sceneName(sceneName_),
      path(path_),
      name(QFile::decodeName(path_))
{
}

SceneJournal::~SceneJournal()
{
    closeStream();
}

void SceneJournal::closeStream()
{
    // The journal is on the disk whenever it matters; a failing close loses
    // nothing.
    if (stream)
        files.io()->close(stream);
    stream = nullptr;
}

bool SceneJournal::saveRange(const Range &range, quint32 &crc)
{
    SceneIo *io = files.io();
    char head[rangeHeader];
    writeU64(head, quint64(range.offset));
    writeU64(head + 8, quint64(range.length));
    crc = crc32(crc, head, rangeHeader);
    if (!io->write(stream, head, rangeHeader))
        return files.failIo(tr("Writing the journal"), name);
    if (!io->seek(sceneFile, range.offset))
        return files.failIo(tr("Seeking"), sceneName, range.offset);
    QByteArray buffer(qsizetype(qMin(range.length, block)), '\0');
    for (qint64 done = 0; done < range.length;) {
        const qint64 n = qMin(block, range.length - done);
        const qint64 got = io->read(sceneFile, buffer.data(), n);
        if (got < 0)
            return files.failIo(tr("Reading %1 bytes").arg(n), sceneName, range.offset + done);
        if (got < n)
            return files.fail(tr("\"%1\" ends before offset %2; it may have been changed by "
                                 "another program.")
                                      .arg(sceneName)
                                      .arg(range.offset + done + n));
        crc = crc32(crc, buffer.constData(), n);
        if (!io->write(stream, buffer.constData(), n))
            return files.failIo(tr("Writing the journal"), name);
        done += n;
    }
    return true;
}

bool SceneJournal::begin(const FileIdentity &scene, qint64 oldSize_, qint64 oldLength,
                         qint64 sizeBound_, const std::vector<Range> &ranges_)
{
    SceneIo *io = files.io();
    ranges = ranges_;
    oldSize = oldSize_;
    sizeBound = qMax(oldSize_, sizeBound_);
    saved.clear();
    // Never over another journal: it may be the only way back for a write
    // that some other program is making.
    stream = io->open(path, SceneIo::Mode::New);
    if (!stream) {
        FileIdentity there;
        if (io->identify(path, there) && there.exists)
            return files.fail(tr("The journal \"%1\" already lies beside the scene file; another "
                                 "program may be changing the file. Open the file again.")
                                      .arg(name));
        return files.fail(tr("The journal \"%1\" could not be created beside the scene file, "
                             "and the file is never changed without one.")
                                  .arg(name));
    }
    quint32 crc = 0;
    bool ok = files.writeAt(stream, 0, pendingMark, markSize, name)
              && (io->seek(stream, headerSize) || files.failIo(tr("Seeking"), name, headerSize));
    qint64 at = headerSize;
    for (const Range &range : ranges) {
        if (!ok)
            break;
        saved.push_back(at + rangeHeader);
        ok = saveRange(range, crc);
        at += rangeHeader + range.length;
    }
    if (!ok) {
        abandon();
        return false;
    }
    headerBytes.fill(0);
    char *head = headerBytes.data();
    bytes::writeU32(head + 8, version);
    bytes::writeU32(head + 12, scene.known ? identityKnown : 0);
    bytes::writeU32(head + 16, quint32(ranges.size()));
    writeU64(head + 24, scene.device);
    writeU64(head + 32, scene.inode);
    writeU64(head + 40, quint64(oldSize));
    writeU64(head + 48, quint64(oldLength));
    writeU64(head + 56, quint64(sizeBound));
    writeU64(head + 64, quint64(at - headerSize));
    bytes::writeU32(head + checkedEnd, crc32(crc, head + markSize, checkedEnd - markSize));
    // The commit mark goes last, once everything it vouches for is on the
    // disk; then the journal's name must be there too before the scene file
    // may change.
    ok = files.writeAt(stream, markSize, head + markSize, headerSize - markSize, name)
         && (io->sync(stream) || files.failIo(tr("Flushing"), name))
         && files.writeAt(stream, 0, commitMark, markSize, name)
         && (io->sync(stream) || files.failIo(tr("Flushing"), name))
         && (io->syncFolder(SceneIo::folderOf(path))
             || files.failIo(tr("Flushing the folder of"), name));
    if (!ok) {
        abandon();
        return false;
    }
    return true;
}

void SceneJournal::abandon()
{
    // Nothing of the scene file has changed: the journal only has to go.
    closeStream();
    left = !files.io()->remove(path);
}

bool SceneJournal::rollback()
{
    // Every step is tried even after one fails: each one that succeeds
    // leaves less to repair.
    SceneIo *io = files.io();
    if (!stream)
        return files.failIo(tr("Opening"), name);
    const qint64 size = io->size(sceneFile);
    bool ok = size >= 0;
    // Shortening first frees the space that a full disk needs for the rest.
    if (size != oldSize)
        ok = io->truncate(sceneFile, oldSize) && ok;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        ok = files.copyBlocks(stream, name, saved[i], sceneFile, sceneName, ranges[i].offset,
                              ranges[i].length)
             && ok;
    ok = io->sync(sceneFile) && ok;
    return ok;
}

bool SceneJournal::matches()
{
    SceneIo *io = files.io();
    if (!stream || io->size(sceneFile) != oldSize)
        return false;
    QByteArray kept;
    QByteArray now;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        for (qint64 done = 0; done < ranges[i].length;) {
            const qint64 n = qMin(block, ranges[i].length - done);
            kept.resize(qsizetype(n));
            now.resize(qsizetype(n));
            if (!files.readAt(stream, saved[i] + done, kept.data(), n, name)
                || !files.readAt(sceneFile, ranges[i].offset + done, now.data(), n, sceneName)
                || kept != now)
                return false;
            done += n;
        }
    }
    return io->sync(sceneFile);
}

bool SceneJournal::finish()
{
    SceneIo *io = files.io();
    closeStream();
    if (io->remove(path)) {
        // Should the removal itself be lost, the next open merely undoes a
        // write that was complete, and says so.
        io->syncFolder(SceneIo::folderOf(path));
        return true;
    }
    // Emptied, the journal is void: the next open removes it. Should the
    // emptying be lost, that open merely undoes a complete write.
    stream = io->open(path, SceneIo::Mode::Existing);
    if (stream && io->truncate(stream, 0)) {
        io->sync(stream);
        closeStream();
        left = true;
        return true;
    }
    // Kept open, the journal can still undo the write.
    return files.fail(tr("The journal \"%1\" could not be removed.").arg(name));
}

bool SceneJournal::refuse(const QString &reason)
{
    closeStream();
    return files.fail(tr("The journal \"%2\" beside \"%1\" holds the undo of "
                         "an interrupted edit, but %3, so it was not applied. Both files were "
                         "left as they are. If the scene file is known to be good, move the "
                         "journal away and open the file again; otherwise keep copies of both "
                         "as a backup.")
                              .arg(sceneName, name, reason));
}

bool SceneJournal::readHeader(qint64 size)
{
    char *header = headerBytes.data();
    if (!files.readAt(stream, 0, header, headerSize, name))
        return false;
    const quint32 count = bytes::readU32(header + 16);
    const qint64 bodyLength = qint64(readU64(header + 64));
    if (std::memcmp(header, commitMark, markSize) != 0 || bytes::readU32(header + 8) != version
        || bodyLength < 0 || qint64(count) > bodyLength / rangeHeader)
        return refuse(tr("it is damaged"));
    // The header has been read, so size - headerSize cannot go below zero;
    // a length from the file is compared with it, never added to anything.
    if (bodyLength > size - headerSize)
        return refuse(tr("it is cut short"));
    if (bodyLength < size - headerSize)
        return refuse(tr("it is damaged"));
    oldSize = qint64(readU64(header + 40));
    sizeBound = qint64(readU64(header + 56));
    const qint64 oldLength = qint64(readU64(header + 48));
    if (oldSize < 0 || sizeBound < oldSize || oldLength < 0 || oldLength > oldSize)
        return refuse(tr("it is damaged"));
    rangeCount = count;
    return true;
}

// Checks the checksum and that every range lies where the write could have
// changed the file.
bool SceneJournal::checkBody(qint64 size)
{
    const char *header = headerBytes.data();
    quint32 crc = 0;
    QByteArray buffer(qsizetype(qMin(block, size)), '\0');
    qint64 at = headerSize;
    saved.clear();
    // The ranges are taken as they are read: a damaged count must not decide
    // how much memory is set aside before the checksum has been checked.
    ranges.clear();
    for (quint32 i = 0; i < rangeCount; ++i) {
        Range range{0, 0};
        char head[rangeHeader];
        if (at + rangeHeader > size)
            return refuse(tr("it is damaged"));
        if (!files.readAt(stream, at, head, rangeHeader, name))
            return false;
        crc = crc32(crc, head, rangeHeader);
        range.offset = qint64(readU64(head));
        range.length = qint64(readU64(head + 8));
        at += rangeHeader;
        // Saved bytes are old bytes, so they lie within the file as it was.
        if (range.offset < 0 || range.length < 0 || range.length > size - at
            || range.offset > oldSize - range.length)
            return refuse(tr("it is damaged"));
        ranges.push_back(range);
        saved.push_back(at);
        for (qint64 done = 0; done < range.length;) {
            const qint64 n = qMin(block, range.length - done);
            if (!files.readAt(stream, at + done, buffer.data(), n, name))
                return false;
            crc = crc32(crc, buffer.constData(), n);
            done += n;
        }
        at += range.length;
    }
    crc = crc32(crc, header + markSize, checkedEnd - markSize);
    if (at != size || crc != bytes::readU32(header + checkedEnd))
        return refuse(tr("it is damaged"));
    return true;
}

SceneJournal::Found SceneJournal::recover(const FileIdentity &scene)
{
    SceneIo *io = files.io();
    FileIdentity there;
    if (!io->identify(path, there)) {
        files.failIo(tr("Looking for the journal"), name);
        return Found::Refused;
    }
    if (!there.exists)
        return Found::Nothing;
    if (!there.regular) {
        refuse(tr("it is no plain file"));
        return Found::Refused;
    }
    stream = io->open(path, SceneIo::Mode::ReadOnly);
    if (!stream) {
        files.fail(tr("The journal \"%2\" beside \"%1\" may hold the undo of "
                      "an interrupted edit, but it cannot be read.")
                           .arg(sceneName, name));
        return Found::Refused;
    }
    const qint64 size = io->size(stream);
    char mark[markSize] = {};
    if (size < 0 || !files.readAt(stream, 0, mark, qMin(size, markSize), name)) {
        files.fail(tr("The journal \"%2\" beside \"%1\" may hold the undo of "
                      "an interrupted edit, but it cannot be read.")
                           .arg(sceneName, name));
        closeStream();
        return Found::Refused;
    }
    if (neverCommitted(mark, size)) {
        // Cut off before its commit mark was complete: the write it was made
        // for never began, and the scene file is as it was.
        closeStream();
        if (!io->remove(path)) {
            files.fail(tr("The journal \"%2\" beside \"%1\" belongs to an "
                          "edit that never began, but it could not be removed. Remove it and "
                          "open the file again.")
                               .arg(sceneName, name));
            return Found::Refused;
        }
        io->syncFolder(SceneIo::folderOf(path));
        return Found::Discarded;
    }
    if (size < headerSize) {
        refuse(std::memcmp(mark, commitMark, markSize) == 0 ? tr("it is cut short")
                                                             : tr("it is damaged"));
        return Found::Refused;
    }
    if (!readHeader(size) || !checkBody(size))
        return Found::Refused;
    const char *header = headerBytes.data();
    const bool known = (bytes::readU32(header + 12) & identityKnown) != 0;
    if (known && scene.known
        && (readU64(header + 24) != scene.device || readU64(header + 32) != scene.inode)) {
        refuse(tr("it was written for another file (a copy, or an earlier file of this name)"));
        return Found::Refused;
    }
    const qint64 now = io->size(sceneFile);
    if (now < 0) {
        files.failIo(tr("Finding the size of"), sceneName);
        closeStream();
        return Found::Refused;
    }
    if (now < oldSize || now > sizeBound) {
        refuse(tr("the scene file is %1 bytes long, which the interrupted edit cannot have left "
                  "(it saved a file of %2 bytes)")
                       .arg(now)
                       .arg(oldSize));
        return Found::Refused;
    }
    if (!rollback()) {
        const QString cause = files.error().toString();
        closeStream();
        files.fail(tr("An interrupted edit of \"%1\" could not be undone: %2 Its "
                      "journal \"%3\" was kept; open the file again to retry.")
                           .arg(sceneName, cause, name));
        return Found::Refused;
    }
    if (!finish()) {
        files.fail(tr("An interrupted edit of \"%1\" was undone, but its journal \"%2\" could not "
                      "be removed. Remove it and open the file again.")
                           .arg(sceneName, name));
        return Found::Refused;
    }
    return Found::RolledBack;
}
