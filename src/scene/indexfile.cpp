/*
 * IndexFile gathers fixed-size records in `pending`, writes them to its work file in batches of at
 * least 64 KiB, and then binary-searches the file by the 32-bit entry index at the start of each
 * record. The calls go in order: setFile, rewind, any number of append, finish, and then find.
 */
#include "indexfile.h"

#include "bytes.h"
#include "fileaccess.h"
#include "sceneio.h"

namespace {

// Records wait in memory until this many bytes are pending, then go to the
// file in one write.
constexpr int storeBatch = 64 * 1024;

} // namespace

IndexFile::IndexFile(FileAccess &files_, const char *fileName, int recordSize_)
    : files(files_), name(QString::fromLatin1(fileName)), recordSize(recordSize_)
{
}

bool IndexFile::rewind()
{
    pending.clear();
    appended = 0;
    if (!files.io()->seek(stream, 0))
        return files.failIo(tr("Seeking in"), name);
    return true;
}

bool IndexFile::append(const QByteArray &record)
{
    pending.append(record);
    ++appended;
    // A batch is written as soon as `pending` reaches storeBatch. With 100-byte records, the 656th
    // append brings it to 65600 bytes, which is at least 65536, so store runs.
    return pending.size() < storeBatch || store();
}

bool IndexFile::finish()
{
    if (!store())
        return false;
    // `stored` changes only here, so find searches only records that a finish has written.
    stored = appended;
    return true;
}

bool IndexFile::store()
{
    if (pending.isEmpty())
        return true;
    if (!files.io()->write(stream, pending.constData(), pending.size())
        || !files.io()->flush(stream))
        return files.failIo(tr("Writing to the work file"), name);
    pending.clear();
    return true;
}

bool IndexFile::find(int index, QByteArray &record)
{
    record.clear();
    // The records stand in increasing index order, so a few reads find one.
    qint64 low = 0;
    // With nothing stored, `high` is -1 and the loop never runs, so `record` stays empty and the
    // call still succeeds.
    qint64 high = stored - 1;
    QByteArray buf(recordSize, '\0');
    while (low <= high) {
        const qint64 mid = low + (high - low) / 2;
        if (!files.readAt(stream, mid * recordSize, buf.data(), recordSize, name))
            return false;
        const qint32 at = bytes::readI32(buf.constData());
        if (at == index) {
            record = buf;
            return true;
        }
        if (at < index)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return true;
}
