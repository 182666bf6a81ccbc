/*
 * Wraps the seek, read and write calls of a SceneIo with error reporting. Each helper returns
 * false on failure and stores a SceneError in last, with the system reason appended where SceneIo
 * has one. readAt and writeAt work at a single offset, and copyBlocks moves a range between two
 * open files in blocks of 256 KiB. followLinks resolves a chain of links through the same SceneIo.
 */
#include "fileaccess.h"

#include "sceneio.h"

#include <QByteArray>

#include <cerrno>

namespace {

// Large enough that a tail moves in a few system calls, small enough never
// to matter for memory.
constexpr qint64 copyBlock = 256 * 1024;

} // namespace

FileAccess::FileAccess(SceneIo *io) : seam(io) {}

QString FileAccess::withReason(const QString &text, int code)
{
    // The reason is appended as a sentence of its own only when SceneIo has text for the code;
    // otherwise the message stands alone.
    const QString why = SceneIo::reason(code);
    return why.isEmpty() ? text : text + QLatin1Char(' ') + why + QLatin1Char('.');
}

SceneError FileAccess::ioError(const QString &action, const QString &file, qint64 offset,
                               int code)
{
    // A negative offset marks an action on the file as a whole, so the message then names no
    // offset.
    const QString text = offset >= 0 ? tr("%1 at offset %2 of \"%3\" failed.")
                                               .arg(action)
                                               .arg(offset)
                                               .arg(file)
                                     : tr("%1 \"%2\" failed.").arg(action, file);
    return SceneError(withReason(text, code), file, offset);
}

bool FileAccess::fail(const SceneError &error)
{
    last = error;
    return false;
}

bool FileAccess::failIo(const QString &action, const QString &file, qint64 offset)
{
    // errno is taken before anything else runs, since building the translated message could change
    // it.
    const int code = errno;
    return fail(ioError(action, file, offset, code));
}

bool FileAccess::readAt(std::FILE *file, qint64 offset, char *out, qint64 count,
                        const QString &fileName)
{
    if (!seam->seek(file, offset))
        return failIo(tr("Seeking"), fileName, offset);
    const qint64 got = seam->read(file, out, count);
    if (got < 0)
        return failIo(tr("Reading %1 bytes").arg(count), fileName, offset);
    // A short read is reported at the offset the reader actually reached, offset + got, while the
    // text names the end that the request needed.
    if (got < count)
        return fail(SceneError(tr("\"%1\" ends before offset %2; it may have been changed by "
                                  "another program.")
                                       .arg(fileName, QString::number(offset + count)),
                               fileName, offset + got));
    return true;
}

bool FileAccess::writeAt(std::FILE *file, qint64 offset, const char *data, qint64 count,
                         const QString &fileName)
{
    if (!seam->seek(file, offset))
        return failIo(tr("Seeking"), fileName, offset);
    // A count of zero still seeks but writes nothing.
    if (count > 0 && !seam->write(file, data, count))
        return failIo(tr("Writing %1 bytes").arg(count), fileName, offset);
    return true;
}

bool FileAccess::copyBlocks(std::FILE *from, const QString &fromName, qint64 fromOffset,
                            std::FILE *to, const QString &toName, qint64 toOffset, qint64 count)
{
    // Both files are positioned once; each later read and write continues where the previous one
    // ended, so the loop needs no further seeks.
    if (!seam->seek(from, fromOffset))
        return failIo(tr("Seeking"), fromName, fromOffset);
    if (!seam->seek(to, toOffset))
        return failIo(tr("Seeking"), toName, toOffset);
    // The buffer is never larger than the range, and it is reused on every pass: copying 600 KiB
    // takes three passes of 256, 256 and 88 KiB.
    QByteArray buffer(int(qMin(count, copyBlock)), '\0');
    qint64 done = 0;
    while (done < count) {
        const qint64 n = qMin(copyBlock, count - done);
        const qint64 got = seam->read(from, buffer.data(), n);
        if (got < 0)
            return failIo(tr("Reading %1 bytes").arg(n), fromName, fromOffset + done);
        // The source ended early; the error points at the first byte that was not read, fromOffset
        // + done + got.
        if (got < n)
            return fail(SceneError(tr("\"%1\" ends before offset %2; it may have been changed by "
                                      "another program.")
                                           .arg(fromName)
                                           .arg(fromOffset + done + n),
                                   fromName, fromOffset + done + got));
        if (!seam->write(to, buffer.constData(), n))
            return failIo(tr("Writing %1 bytes").arg(n), toName, toOffset + done);
        done += n;
    }
    return true;
}

FileAccess::LinkEnd FileAccess::followLinks(const QByteArray &path, QByteArray &end)
{
    end = path;
    for (int hops = 0;; ++hops) {
        QByteArray next;
        if (!seam->linkTarget(end, next))
            return LinkEnd::Unreadable;
        // An empty target marks a path that is not a link, which ends the walk with end holding
        // the final path.
        if (next.isEmpty())
            return LinkEnd::Found;
        // This check comes after the non-link test, so a chain of exactly maxLinkHops links still
        // resolves; one more link gives TooLong.
        if (hops == maxLinkHops)
            return LinkEnd::TooLong;
        // A relative target is resolved against the directory of the link that holds it: link
        // /a/b/l pointing at c leads to /a/b/c. A link path without a slash keeps the target as
        // given.
        if (!next.startsWith('/')) {
            const qsizetype slash = end.lastIndexOf('/');
            if (slash >= 0)
                next.prepend(end.left(slash + 1));
        }
        end = next;
    }
}
