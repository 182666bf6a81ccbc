#include "tailsplice.h"

#include "bytes.h"
#include "fileaccess.h"
#include "sceneio.h"

namespace {

// What stands behind the logical end after a definition shrinks; nothing
// reads it as content.
constexpr char fillerByte = '\0';

} // namespace

qint64 TailSplice::newCount() const
{
    return fragment ? fragmentSize : qint64(bytes.size());
}

TailSplice::Outcome TailSplice::apply(FileAccess &files, std::FILE *scene,
                                      const QString &sceneName, std::FILE *puffer,
                                      const QString &pufferName, qint64 oldLength,
                                      const QString &what)
{
    SceneIo *io = files.io();
    const qint64 count = newCount();
    const qint64 delta = count - (tail - text);
    const auto unchanged = [&] {
        files.fail(tr("%1 failed: %2 The scene file was not changed.")
                           .arg(what, files.errorString()));
        return Outcome::Unchanged;
    };
    const qint64 oldSize = io->size(scene);
    if (oldSize < 0) {
        files.failIo(tr("Finding the size of"), sceneName);
        return unchanged();
    }
    QByteArray oldText(qsizetype(tail - text), '\0');
    // A growing edit also overwrites bytes behind the logical end; they are
    // no content, but undoing the edit puts them back as well.
    QByteArray behind(qsizetype(qBound(qint64(0), delta, oldSize - oldLength)), '\0');
    if (!files.readAt(scene, text, oldText.data(), oldText.size(), sceneName)
        || !files.readAt(scene, oldLength, behind.data(), behind.size(), sceneName))
        return unchanged();

    // The whole old tail is safe on disk before the first byte of the scene
    // file changes, so that a failure at any later point can be undone.
    bool saved = files.copyBlocks(scene, sceneName, tail, puffer, pufferName, 0, oldLength - tail);
    if (saved && !io->flush(puffer))
        saved = files.failIo(tr("Flushing"), pufferName);
    if (!saved)
        return unchanged();

    bool ok = true;
    for (const LengthField &field : fields) {
        const QByteArray value = bytes::u32Bytes(field.newValue);
        ok = files.writeAt(scene, field.offset, value.constData(), 4, sceneName);
        if (!ok)
            break;
    }
    if (ok) {
        if (fragment)
            ok = files.copyBlocks(fragment, tr("the fragment file"), 0, scene, sceneName, text,
                                  count);
        else
            ok = files.writeAt(scene, text, bytes.constData(), count, sceneName);
    }
    if (ok)
        ok = files.copyBlocks(puffer, pufferName, 0, scene, sceneName, text + count,
                              oldLength - tail);
    if (ok && delta < 0 && fillFreed) {
        const QByteArray filler(qsizetype(-delta), fillerByte);
        ok = files.writeAt(scene, oldLength + delta, filler.constData(), filler.size(),
                           sceneName);
    }
    if (ok && !io->flush(scene))
        ok = files.failIo(tr("Flushing"), sceneName);
    if (ok) {
        newSize = qMax(oldSize, oldLength + delta);
        return Outcome::Done;
    }

    const QString cause = files.errorString();
    if (undo(files, scene, sceneName, puffer, oldText, behind, oldSize, oldLength)) {
        files.fail(tr("%1 failed: %2 The scene file was restored as it was.").arg(what, cause));
        return Outcome::Restored;
    }
    files.fail(tr("%1 failed: %2 The scene file could not be restored and may be damaged. "
                  "Its old bytes from offset %3 to %4 are kept at the start of \"%5\".")
                       .arg(what,
                            cause,
                            QString::number(tail),
                            QString::number(oldLength),
                            pufferName));
    return Outcome::Damaged;
}

bool TailSplice::undo(FileAccess &files, std::FILE *scene, const QString &sceneName,
                      std::FILE *puffer, const QByteArray &oldText, const QByteArray &behind,
                      qint64 oldSize, qint64 oldLength) const
{
    // Every step is tried even after one fails: each one that succeeds
    // leaves less to repair by hand.
    SceneIo *io = files.io();
    bool ok = true;
    const qint64 grownTo = oldLength - (tail - text) + newCount();
    // Shortening first frees the space that a full disk needs for the rest.
    if (grownTo > oldSize && !io->truncate(scene, oldSize))
        ok = false;
    for (const LengthField &field : fields) {
        const QByteArray value = bytes::u32Bytes(field.oldValue);
        ok = files.writeAt(scene, field.offset, value.constData(), 4, sceneName) && ok;
    }
    ok = files.writeAt(scene, text, oldText.constData(), oldText.size(), sceneName) && ok;
    ok = files.copyBlocks(puffer, tr("the work file"), 0, scene, sceneName, tail,
                          oldLength - tail)
         && ok;
    ok = files.writeAt(scene, oldLength, behind.constData(), behind.size(), sceneName) && ok;
    ok = io->flush(scene) && ok;
    return ok;
}
