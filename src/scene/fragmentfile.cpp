#include "fragmentfile.h"

#include "blockreader.h"
#include "bytes.h"
#include "fileaccess.h"
#include "sceneids.h"
#include "sceneio.h"
#include "sceneparser.h"

#include <QFile>

#include <cerrno>
#include <cstring>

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
    // Half a fragment would only be refused at its import; a file that was
    // there before is not this export's to remove.
    if (created && !completed)
        files.io()->remove(path);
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

bool FragmentFile::openTarget()
{
    if (path.isEmpty())
        return files.fail(tr("No fragment file was named."));
    SceneIo *io = files.io();
    // A second round covers a file that another program made between the
    // two calls.
    for (int round = 0; round < 2; ++round) {
        errno = 0;
        stream = io->open(path, SceneIo::Mode::Existing);
        if (stream)
            return true;
        if (errno != ENOENT)
            break;
        errno = 0;
        stream = io->open(path, SceneIo::Mode::New);
        if (stream) {
            created = true;
            empty = true;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    // Not there, yet not to be made anew: a symbolic link to a missing file,
    // which the emptying mode creates where the link points. The link is the
    // user's own and stays, whatever happens to the export.
    if (errno == EEXIST) {
        errno = 0;
        stream = io->open(path, SceneIo::Mode::Fresh);
        if (stream) {
            empty = true;
            return true;
        }
    }
    return openFailed(tr("\"%1\" could not be created for writing. %2"));
}

bool FragmentFile::identify(FileIdentity &identity)
{
    return files.io()->identify(stream, identity) || files.failIo(tr("Identifying"), name);
}

bool FragmentFile::writeFrom(std::FILE *scene, const QString &sceneName, qint64 offset,
                             qint64 count)
{
    SceneIo *io = files.io();
    bool ok = empty || io->truncate(stream, 0) || files.failIo(tr("Emptying"), name);
    const bool emptied = ok && !empty;
    ok = ok && files.copyBlocks(scene, sceneName, offset, stream, name, 0, count);
    if (ok && !io->flush(stream))
        ok = files.failIo(tr("Flushing"), name);
    const bool closed = io->close(stream);
    stream = nullptr;
    if (!closed && ok)
        ok = files.failIo(tr("Closing"), name);
    completed = ok;
    if (!ok && emptied)
        files.fail(tr("%1 \"%2\" existed before; it was emptied and holds an incomplete "
                      "fragment.")
                           .arg(files.errorString(), name));
    return ok;
}

bool FragmentFile::readBehaviourBlock(QByteArray &block)
{
    block = QByteArray(79, '\0');
    const qint64 size = files.io()->size(stream);
    bool ok = size >= 0 ? true : files.failIo(tr("Finding the size of"), name);
    if (ok && size != 79)
        ok = refuseAsBehaviourBlock(size);
    if (ok)
        ok = files.readAt(stream, 0, block.data(), 79, name);
    close();
    return ok;
}

bool FragmentFile::refuseAsBehaviourBlock(qint64 size)
{
    // An exported record chosen by mistake is the likely case: say so.
    QString record;
    if (size >= 6) {
        char head[6];
        if (!files.readAt(stream, 0, head, 6, name))
            return false;
        if (bytes::readU32(head + 2) == size) {
            if (bytes::readU16(head) == sceneids::objectRecord)
                record = tr("an object record");
            else if (bytes::readU16(head) == sceneids::definitionRecord)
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
        files.failIo(tr("Finding the size of"), name);
        files.fail(tr("%1 failed: %2").arg(what, files.errorString()));
        return -1;
    }
    if (size == 0) {
        files.fail(tr("%1 failed: \"%2\" is empty.").arg(what, name));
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
            return files.fail(tr("%1 failed: \"%2\" is not an object fragment: %3")
                                      .arg(what, name, parser.errorString()));
        end = parsed.end;
    } else {
        ParsedDefinition parsed;
        if (!parser.parseDefinition(0, size, parsed))
            return files.fail(tr("%1 failed: \"%2\" is not a definition fragment: %3")
                                      .arg(what, name, parser.errorString()));
        end = parsed.end;
    }
    if (end != size)
        return files.fail(tr("%1 failed: \"%2\" holds %3 bytes, but its record claims %4; a "
                             "fragment holds exactly one record.")
                                  .arg(what, name, QString::number(size), QString::number(end)));
    return true;
}
