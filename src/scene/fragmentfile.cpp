#include "fragmentfile.h"

#include "blockreader.h"
#include "bytes.h"
#include "fileaccess.h"
#include "sceneids.h"
#include "sceneio.h"
#include "sceneparser.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

namespace {

// A folder of other exports' new files would need this many collisions in a
// row; more means something else is wrong with the folder.
constexpr int maxTemporaryNames = 100;

QByteArray randomLetters(int count)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray text(count, '\0');
    for (char &c : text)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return text;
}

} // namespace

FragmentFile::FragmentFile(FileAccess &files_, const char *path_)
    : files(files_), path(path_ ? QByteArray(path_) : QByteArray()),
      name(path_ ? QFile::decodeName(path_) : QString())
{
}

FragmentFile::~FragmentFile()
{
    // A fragment being read is still open here; nothing was written to it,
    // so a failing close cannot lose anything and is not an error.
    close();
    // Only an export that was cut short leaves its new file here.
    if (!temporary.isEmpty())
        files.io()->remove(temporary);
}

void FragmentFile::close()
{
    if (stream)
        files.io()->close(stream);
    stream = nullptr;
}

bool FragmentFile::openFailed(const QString &text)
{
    const QString reason = errno ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
    return files.fail(text.arg(name, reason));
}

bool FragmentFile::openForReading()
{
    if (path.isEmpty())
        return files.fail(tr("No fragment file was named."));
    // Opening a pipe for reading waits for a writer that never comes, and a
    // folder or device is no fragment either.
    FileIdentity identity;
    if (!files.io()->identify(path, identity))
        return files.failIo(tr("Identifying"), name);
    if (identity.exists && !identity.regular)
        return files.fail(tr("\"%1\" is not a file but a folder, a device or a pipe; it "
                             "cannot hold a fragment.")
                                  .arg(name));
    errno = 0;
    stream = files.io()->open(path, SceneIo::Mode::ReadOnly);
    return stream || openFailed(tr("\"%1\" could not be opened for reading. %2"));
}

bool FragmentFile::findTarget()
{
    if (path.isEmpty())
        return files.fail(tr("No fragment file was named."));
    SceneIo *io = files.io();
    // A rename onto the link would replace the link itself: the new file goes
    // where the link leads, also where that file does not exist yet.
    QByteArray current;
    switch (files.followLinks(path, current)) {
    case FileAccess::LinkEnd::Found:
        break;
    case FileAccess::LinkEnd::Unreadable:
        return files.failIo(tr("Reading the symbolic link"), QFile::decodeName(current));
    case FileAccess::LinkEnd::TooLong:
        return files.fail(tr("\"%1\" leads through more than %2 symbolic links; nothing was "
                             "written.")
                                  .arg(name)
                                  .arg(FileAccess::maxLinkHops));
    }
    target = current;
    if (!io->identify(target, replaced))
        return files.failIo(tr("Identifying"), name);
    // A rename would put a plain file in the place of a device or pipe.
    if (replaced.exists && !replaced.regular)
        return files.fail(tr("\"%1\" is not a file but a folder, a device or a pipe; it "
                             "cannot hold a fragment.")
                                  .arg(name));
    return true;
}

bool FragmentFile::identify(FileIdentity &identity)
{
    if (!stream) {
        identity = replaced;
        return true;
    }
    return files.io()->identify(stream, identity) || files.failIo(tr("Identifying"), name);
}

bool FragmentFile::createTemporary()
{
    // In the target's own folder, so that the rename stays on one disk and
    // never has to copy.
    const QByteArray folder = SceneIo::folderOf(target);
    for (int attempt = 0; attempt < maxTemporaryNames; ++attempt) {
        const QByteArray candidate = folder + "/.vted-" + randomLetters(8) + ".tmp";
        errno = 0;
        stream = files.io()->open(candidate, SceneIo::Mode::New);
        if (stream) {
            temporary = candidate;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    // A folder that takes no new file refuses even a file that could be
    // written in place: overwriting it would again risk a half-written one.
    if (replaced.exists)
        return openFailed(tr("No new file could be made beside \"%1\" to take its place. %2"));
    return openFailed(tr("\"%1\" could not be created for writing. %2"));
}

bool FragmentFile::targetUnchanged()
{
    // The checks against the scene file and the work files were made on
    // what the target was; a file that took its place since then, or that
    // another program wrote to meanwhile, is not this export's to replace.
    FileIdentity now;
    if (!files.io()->identify(target, now))
        return files.failIo(tr("Identifying"), name);
    const bool same = now.exists == replaced.exists
                      && (!now.exists
                          || ((!now.known || now.sameFileAs(replaced))
                              && now.changed == replaced.changed));
    if (!same)
        return files.fail(tr("\"%1\" was created, replaced or removed by another program "
                             "during the export; it was not overwritten.")
                                  .arg(name));
    return true;
}

bool FragmentFile::discardTemporary()
{
    if (!temporary.isEmpty()) {
        const SceneError cause = files.error();
        if (files.io()->remove(temporary))
            files.fail(cause);
        else
            files.fail(tr("%1 The unfinished file \"%2\" could not be removed.")
                               .arg(cause.toString(), QFile::decodeName(temporary)));
        temporary.clear();
    }
    if (replaced.exists)
        files.fail(tr("%1 \"%2\" was left as it was.").arg(files.error().toString(), name));
    return false;
}

bool FragmentFile::writeFrom(std::FILE *scene, const QString &sceneName, qint64 offset,
                             qint64 count)
{
    if (!createTemporary())
        return discardTemporary();
    SceneIo *io = files.io();
    const QString temporaryName = QFile::decodeName(temporary);
    // Before any byte goes in: a private fragment is never readable by
    // others, not even for a moment.
    bool ok = !replaced.exists || io->setPermissions(stream, replaced.permissions)
              || files.failIo(tr("Setting the permissions of"), temporaryName);
    ok = ok && files.copyBlocks(scene, sceneName, offset, stream, temporaryName, 0, count);
    if (ok && !io->sync(stream))
        ok = files.failIo(tr("Flushing"), temporaryName);
    const bool closed = io->close(stream);
    stream = nullptr;
    if (ok && !closed)
        ok = files.failIo(tr("Closing"), temporaryName);
    ok = ok && targetUnchanged();
    if (ok) {
        errno = 0;
        if (!io->rename(temporary, target)) {
            const QString reason =
                    errno ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
            ok = files.fail(tr("The new fragment could not take the place of \"%1\". %2")
                                    .arg(name, reason));
        }
    }
    if (!ok)
        return discardTemporary();
    temporary.clear();
    // The new name on the disk as well; should that be lost, the old
    // fragment comes back whole, never half of either.
    io->syncFolder(SceneIo::folderOf(target));
    return true;
}

bool FragmentFile::readBehaviourBlock(QByteArray &block)
{
    block = QByteArray(sceneids::behaviourBlockSize, '\0');
    const qint64 size = files.io()->size(stream);
    bool ok = size >= 0 ? true : files.failIo(tr("Finding the size of"), name);
    if (ok && size != sceneids::behaviourBlockSize)
        ok = refuseAsBehaviourBlock(size);
    if (ok)
        ok = files.readAt(stream, 0, block.data(), block.size(), name);
    close();
    return ok;
}

bool FragmentFile::refuseAsBehaviourBlock(qint64 size)
{
    // An exported record chosen by mistake is the likely case: say so.
    QString record;
    char head[sceneids::element::headerSize];
    if (size >= qint64(sizeof head)) {
        if (!files.readAt(stream, 0, head, sizeof head, name))
            return false;
        const quint16 id = bytes::readU16(head + sceneids::element::id.offset);
        if (bytes::readU32(head + sceneids::element::length.offset) == size) {
            if (id == sceneids::objectRecord)
                record = tr("an object record");
            else if (id == sceneids::definitionRecord)
                record = tr("a definition record");
        }
    }
    if (record.isEmpty())
        return files.fail(tr("\"%1\" holds %2 bytes; a behaviour block has 79.")
                                  .arg(name, QString::number(size)));
    return files.fail(tr("\"%1\" holds %2 bytes, %3; a behaviour block has 79.")
                              .arg(name, QString::number(size), record));
}

qint64 FragmentFile::importSize(const QString &what)
{
    const qint64 size = files.io()->size(stream);
    if (size < 0) {
        SceneError cause = FileAccess::ioError(tr("Finding the size of"), name);
        cause.claim(what);
        files.fail(cause);
        return -1;
    }
    if (size == 0) {
        files.fail(SceneError::inOperation(what,
                                           tr("%1 failed: \"%2\" is empty.").arg(what, name)));
        return -1;
    }
    return size;
}

bool FragmentFile::holdsOneRecord(bool object, qint64 size, const QString &what)
{
    BlockReader reader(files.io(), stream, size, name);
    SceneParser parser(reader);
    qint64 end = 0;
    if (object) {
        ParsedObject parsed;
        if (!parser.parseObject(0, size, parsed))
            return files.fail(SceneError::inOperation(
                    what, tr("%1 failed: \"%2\" is not an object fragment: %3")
                                  .arg(what, name, parser.error().toString())));
        end = parsed.end;
    } else {
        ParsedDefinition parsed;
        if (!parser.parseDefinition(0, size, parsed))
            return files.fail(SceneError::inOperation(
                    what, tr("%1 failed: \"%2\" is not a definition fragment: %3")
                                  .arg(what, name, parser.error().toString())));
        end = parsed.end;
    }
    if (end != size)
        return files.fail(SceneError::inOperation(
                what, tr("%1 failed: \"%2\" holds %3 bytes, but its record claims %4; a "
                         "fragment holds exactly one record.")
                              .arg(what, name, QString::number(size), QString::number(end))));
    return true;
}
