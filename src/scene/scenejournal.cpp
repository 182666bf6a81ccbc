#include "scenejournal.h"

#include "bytes.h"
#include "fileaccess.h"
#include "journalreader.h"

#include <QFile>

#include <cerrno>
#include <cstring>

using namespace journal;

namespace {

// A journal of this editor's whose write was cut off before its commit: the
// pending mark is the first thing written, so the file is empty, holds part
// of that mark, or begins with all of it. Anything else under the journal's
// name is no unfinished journal, and is never removed or reused without a
// word.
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

QString SceneJournal::tooLongText() const
{
    return tr("The journal that every edit of \"%1\" keeps beside it would be named \"%2\", "
              "which is longer than the system allows. Give the scene file a shorter name to "
              "edit it.")
            .arg(sceneName, name);
}

// What holds the journal's name when it is not a plain file; empty when it
// is one, or nothing is there. there: what the name leads to.
QString SceneJournal::holder(const FileIdentity &there)
{
    QByteArray target;
    if (files.io()->linkTarget(path, target) && !target.isEmpty())
        return tr("a symbolic link to \"%1\"").arg(QFile::decodeName(target));
    if (!there.exists || there.regular)
        return QString();
    switch (there.kind) {
    case FileIdentity::Kind::Folder:
        return tr("a folder");
    case FileIdentity::Kind::Pipe:
        return tr("a named pipe");
    case FileIdentity::Kind::Device:
        return tr("a device");
    case FileIdentity::Kind::Socket:
        return tr("a socket");
    case FileIdentity::Kind::File:
    case FileIdentity::Kind::Other:
        break;
    }
    return tr("something that is no plain file");
}

// A void journal that an earlier write or recovery could not remove: the
// lock the caller holds keeps every other editor of the file from writing,
// so it belongs to no write in progress and may take the new journal.
bool SceneJournal::reuseVoid()
{
    SceneIo *io = files.io();
    stream = io->open(path, SceneIo::Mode::Existing);
    if (!stream)
        return false;
    char mark[markSize] = {};
    const qint64 size = io->size(stream);
    if (size >= 0 && io->seek(stream, 0) && io->read(stream, mark, qMin(size, markSize)) >= 0
        && neverCommitted(mark, size) && io->truncate(stream, 0))
        return true;
    closeStream();
    return false;
}

bool SceneJournal::create(quint32 permissions)
{
    SceneIo *io = files.io();
    errno = 0;
    stream = io->open(path, SceneIo::Mode::Private);
    if (!stream) {
        const int code = errno;
        if (code == ENAMETOOLONG)
            return files.fail(tooLongText());
        FileIdentity there;
        const bool known = io->identify(path, there);
        const QString held = holder(there);
        if (!held.isEmpty())
            return files.fail(tr("The journal of \"%1\" must be a plain file named \"%2\", but "
                                 "that name is taken by %3. Move it away or rename it, then try "
                                 "again.")
                                      .arg(sceneName, name, held));
        if (known && there.exists) {
            if (!reuseVoid())
                // Never over another journal: it may be the only way back
                // for a write that some other program is making.
                return files.fail(tr("The journal \"%1\" already lies beside the scene file; "
                                     "another program may be changing the file. Open the file "
                                     "again.")
                                          .arg(name));
        } else {
            return files.fail(FileAccess::withReason(
                    tr("The journal \"%1\" could not be created beside the scene file, and the "
                       "file is never changed without one.")
                            .arg(name),
                    code));
        }
    }
    // Before any byte goes in, the journal is as readable as the file whose
    // bytes it holds, and no more.
    if (!io->setPermissions(stream, permissions)) {
        files.failIo(tr("Setting the permissions of"), name);
        abandon();
        return false;
    }
    return true;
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

// The journal is written front to back, so every piece follows the last.
bool SceneJournal::savePiece(Piece &piece, qint64 at, quint32 &crc)
{
    SceneIo *io = files.io();
    QByteArray head(pieceHeader, '\0');
    writeU64(head.data(), quint64(piece.offset));
    writeU64(head.data() + 8, quint64(piece.length));
    bytes::writeU32(head.data() + 16, quint32(piece.kind));
    if (piece.kind == Piece::Kind::Saved) {
        bytes::writeU32(head.data() + 20, piece.range);
        writeU64(head.data() + 24, quint64(piece.within));
    } else if (piece.kind == Piece::Kind::Fill) {
        bytes::writeU32(head.data() + 20, quint32(static_cast<unsigned char>(piece.fill)));
    }
    crc = crc32(crc, head.constData(), pieceHeader);
    if (piece.kind != Piece::Kind::Literal || piece.from) {
        if (!io->write(stream, head.constData(), pieceHeader))
            return files.failIo(tr("Writing the journal"), name);
    } else {
        // Small texts go in with their header, in one call.
        crc = crc32(crc, piece.bytes.constData(), piece.length);
        const QByteArray both = head + piece.bytes;
        if (!io->write(stream, both.constData(), both.size()))
            return files.failIo(tr("Writing the journal"), name);
    }
    piece.storedAt = at + pieceHeader;
    if (piece.kind != Piece::Kind::Literal || !piece.from)
        return true;
    if (!io->seek(piece.from, 0))
        return files.failIo(tr("Seeking"), piece.fromName, 0);
    QByteArray buffer(qsizetype(qMin(piece.length, block)), '\0');
    for (qint64 done = 0; done < piece.length;) {
        const qint64 n = qMin(block, piece.length - done);
        const qint64 got = io->read(piece.from, buffer.data(), n);
        if (got < 0)
            return files.failIo(tr("Reading %1 bytes").arg(n), piece.fromName, done);
        if (got < n)
            return files.fail(tr("\"%1\" ends before offset %2; it may have been changed by "
                                 "another program.")
                                      .arg(piece.fromName)
                                      .arg(done + n));
        crc = crc32(crc, buffer.constData(), n);
        if (!io->write(stream, buffer.constData(), n))
            return files.failIo(tr("Writing the journal"), name);
        done += n;
    }
    return true;
}

bool SceneJournal::begin(const FileIdentity &scene, const Plan &plan_)
{
    SceneIo *io = files.io();
    Q_ASSERT(plan_.ranges.size() <= mostRanges && plan_.pieces.size() <= mostPieces);
    plan = plan_;
    plan.newSize = qMax(plan.oldSize, plan.newSize);
    saved.clear();
    if (!create(scene.permissions))
        return false;
    quint32 crc = 0;
    bool ok = files.writeAt(stream, 0, pendingMark, markSize, name)
              && (io->seek(stream, headerSize) || files.failIo(tr("Seeking"), name, headerSize));
    qint64 at = headerSize;
    for (const Range &range : plan.ranges) {
        if (!ok)
            break;
        saved.push_back(at + rangeHeader);
        ok = saveRange(range, crc);
        at += rangeHeader + range.length;
    }
    for (Piece &piece : plan.pieces) {
        if (!ok)
            break;
        ok = savePiece(piece, at, crc);
        at += pieceHeader + (piece.kind == Piece::Kind::Literal ? piece.length : 0);
    }
    quint32 sample = 0;
    ok = ok && JournalReader::sampleCrc(files, sceneFile, sceneName, plan, sample);
    if (!ok) {
        abandon();
        return false;
    }
    char head[headerSize] = {};
    bytes::writeU32(head + 8, version);
    bytes::writeU32(head + 12, scene.known ? identityKnown : 0);
    bytes::writeU32(head + 16, quint32(plan.ranges.size()));
    bytes::writeU32(head + 20, quint32(plan.pieces.size()));
    writeU64(head + 24, scene.device);
    writeU64(head + 32, scene.inode);
    writeU64(head + 40, quint64(plan.oldSize));
    writeU64(head + 48, quint64(plan.oldLength));
    writeU64(head + 56, quint64(plan.newSize));
    writeU64(head + 64, quint64(at - headerSize));
    bytes::writeU32(head + 72, sample);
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

bool SceneJournal::apply()
{
    for (const Piece &piece : plan.pieces) {
        bool ok = true;
        switch (piece.kind) {
        case Piece::Kind::Literal:
            ok = piece.from ? files.copyBlocks(stream, name, piece.storedAt, sceneFile, sceneName,
                                               piece.offset, piece.length)
                            : files.writeAt(sceneFile, piece.offset, piece.bytes.constData(),
                                            piece.length, sceneName);
            break;
        case Piece::Kind::Saved:
            ok = files.copyBlocks(stream, name, saved.at(piece.range) + piece.within, sceneFile,
                                  sceneName, piece.offset, piece.length);
            break;
        case Piece::Kind::Fill: {
            const QByteArray filler(qsizetype(qMin(block, piece.length)), piece.fill);
            for (qint64 done = 0; ok && done < piece.length;) {
                const qint64 n = qMin(block, piece.length - done);
                ok = files.writeAt(sceneFile, piece.offset + done, filler.constData(), n,
                                   sceneName);
                done += n;
            }
            break;
        }
        }
        if (!ok)
            return false;
    }
    return true;
}

bool SceneJournal::markDone()
{
    // Without it the journal still undoes the write; the mark only lets the
    // next open tell a finished write from one that was cut off. The scene
    // file is on the disk already, so the mark needs no flush of its own:
    // lost, it leaves a journal that undoes a complete write, as one whose
    // removal was lost would.
    return stream && files.writeAt(stream, 0, doneMark, markSize, name);
}

void SceneJournal::abandon()
{
    // Nothing of the scene file has changed: the journal only has to go.
    closeStream();
    files.io()->remove(path);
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
    if (size != plan.oldSize)
        ok = io->truncate(sceneFile, plan.oldSize) && ok;
    for (std::size_t i = 0; i < plan.ranges.size(); ++i)
        ok = files.copyBlocks(stream, name, saved[i], sceneFile, sceneName, plan.ranges[i].offset,
                              plan.ranges[i].length)
             && ok;
    ok = io->sync(sceneFile) && ok;
    return ok;
}

bool SceneJournal::matches()
{
    SceneIo *io = files.io();
    if (!stream || io->size(sceneFile) != plan.oldSize)
        return false;
    QByteArray kept;
    QByteArray now;
    for (std::size_t i = 0; i < plan.ranges.size(); ++i) {
        for (qint64 done = 0; done < plan.ranges[i].length;) {
            const qint64 n = qMin(block, plan.ranges[i].length - done);
            kept.resize(qsizetype(n));
            now.resize(qsizetype(n));
            if (!files.readAt(stream, saved[i] + done, kept.data(), n, name)
                || !files.readAt(sceneFile, plan.ranges[i].offset + done, now.data(), n,
                                 sceneName)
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
        // Should the removal itself be lost, the next open finds the file as
        // the write left it, and merely removes the journal again.
        io->syncFolder(SceneIo::folderOf(path));
        return true;
    }
    const int code = errno;
    // Emptied, the journal is void: the next open leaves it, and the next
    // write takes it over. Should the emptying be lost, that open finds the
    // file as the write left it.
    stream = io->open(path, SceneIo::Mode::Existing);
    if (stream && io->truncate(stream, 0)) {
        io->sync(stream);
        closeStream();
        return true;
    }
    // Kept open, the journal can still undo the write.
    return files.fail(
            FileAccess::withReason(tr("The journal \"%1\" could not be removed.").arg(name), code));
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

SceneJournal::Found SceneJournal::failRecovery(const QString &text)
{
    closeStream();
    files.fail(text);
    return Found::Refused;
}

SceneJournal::Found SceneJournal::recover(const FileIdentity &scene)
{
    SceneIo *io = files.io();
    FileIdentity there;
    errno = 0;
    if (!io->identify(path, there)) {
        if (errno == ENAMETOOLONG) {
            // No journal can lie under a name the system refuses; only the
            // writes, which need one, are refused.
            return Found::Nothing;
        }
        files.failIo(tr("Looking for the journal"), name);
        return Found::Refused;
    }
    // A dangling link leads nowhere, and is still in the journal's way.
    const QString held = holder(there);
    if (!held.isEmpty())
        return failRecovery(tr("The journal of \"%1\" must be a plain file named \"%2\", but that "
                               "name is taken by %3. Move it away or rename it, then open the "
                               "file again.")
                                    .arg(sceneName, name, held));
    if (!there.exists)
        return Found::Nothing;
    const QString unreadable = tr("The journal \"%2\" beside \"%1\" may hold the undo of an "
                                  "interrupted edit, but it cannot be read.")
                                       .arg(sceneName, name);
    errno = 0;
    stream = io->open(path, SceneIo::Mode::ReadOnly);
    if (!stream)
        return failRecovery(FileAccess::withReason(unreadable, errno));
    const qint64 size = io->size(stream);
    char mark[markSize] = {};
    if (size < 0 || !files.readAt(stream, 0, mark, qMin(size, markSize), name))
        return failRecovery(unreadable + QLatin1Char(' ') + files.error().toString());
    if (neverCommitted(mark, size)) {
        // Cut off before its commit mark was complete: the write it was made
        // for never began, and the scene file is as it was. Where it cannot
        // be removed it says nothing still, and the next write takes it.
        closeStream();
        if (io->remove(path))
            io->syncFolder(SceneIo::folderOf(path));
        return Found::Discarded;
    }
    JournalReader reader(files, stream, name, sceneFile, sceneName);
    const JournalReader::Outcome read = reader.read(size);
    if (read == JournalReader::Outcome::Refused) {
        refuse(reader.refusal());
        return Found::Refused;
    }
    if (read == JournalReader::Outcome::Failed)
        return failRecovery(files.error().toString());
    if (reader.identityKnown() && scene.known
        && (reader.device() != scene.device || reader.inode() != scene.inode)) {
        refuse(tr("it was written for another file (a copy, or an earlier file of this name)"));
        return Found::Refused;
    }
    JournalReader::State state = JournalReader::State::Other;
    if (reader.classify(state) == JournalReader::Outcome::Failed)
        return failRecovery(files.error().toString());
    if (state == JournalReader::State::Other) {
        refuse(tr("the scene file has changed since that edit was cut off (another program or "
                  "another editor wrote it, or a copy was put in its place)"));
        return Found::Refused;
    }
    plan = reader.plan();
    saved = reader.saved();
    if (state == JournalReader::State::Between && !rollback()) {
        const QString cause = files.error().toString();
        return failRecovery(tr("An interrupted edit of \"%1\" could not be undone: %2 Its "
                               "journal \"%3\" was kept; open the file again to retry.")
                                    .arg(sceneName, cause, name));
    }
    const bool undone = state == JournalReader::State::Between;
    if (!finish()) {
        files.fail((undone ? tr("An interrupted edit of \"%1\" was undone, but its journal \"%2\" "
                                "could not be removed. Remove it and open the file again.")
                           : tr("An edit of \"%1\" had been written completely, but its journal "
                                "\"%2\" could not be removed. Remove it and open the file again."))
                           .arg(sceneName, name));
        return Found::Refused;
    }
    return undone ? Found::RolledBack : Found::Finished;
}
