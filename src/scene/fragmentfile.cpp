#include "fragmentfile.h"

#include "blockreader.h"
#include "fileaccess.h"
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
    // Only a fragment being read is still open here; nothing was written to
    // it, so a failing close cannot lose anything and is not an error.
    close();
}

void FragmentFile::close()
{
    if (stream)
        files.io()->close(stream);
    stream = nullptr;
}

bool FragmentFile::open(bool forWriting)
{
    if (path.isEmpty())
        return files.fail(tr("No fragment file was named."));
    errno = 0;
    stream = files.io()->open(path, forWriting ? SceneIo::Mode::Fresh : SceneIo::Mode::ReadOnly);
    if (stream)
        return true;
    const QString reason = errno ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
    return files.fail((forWriting ? tr("\"%1\" could not be created for writing. %2")
                                  : tr("\"%1\" could not be opened for reading. %2"))
                              .arg(name, reason));
}

bool FragmentFile::writeFrom(std::FILE *scene, const QString &sceneName, qint64 offset,
                             qint64 count)
{
    SceneIo *io = files.io();
    bool ok = files.copyBlocks(scene, sceneName, offset, stream, name, 0, count);
    if (ok && !io->flush(stream))
        ok = files.failIo(tr("Flushing"), name);
    const bool closed = io->close(stream);
    stream = nullptr;
    if (!closed && ok)
        ok = files.failIo(tr("Closing"), name);
    // A half-written fragment would only be refused at its import.
    if (!ok)
        io->remove(path);
    return ok;
}

bool FragmentFile::readBehaviourBlock(QByteArray &block)
{
    block = QByteArray(79, '\0');
    const qint64 size = files.io()->size(stream);
    bool ok = size >= 0 ? true : files.failIo(tr("Finding the size of"), name);
    if (ok && size < 79)
        ok = files.fail(tr("\"%1\" holds %2 bytes; a behaviour block has 79.")
                                .arg(name, QString::number(size)));
    if (ok)
        ok = files.readAt(stream, 0, block.data(), 79, name);
    close();
    return ok;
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
