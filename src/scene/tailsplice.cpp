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

std::vector<SceneJournal::Range> TailSplice::savedRanges(qint64 oldSize, qint64 oldLength) const
{
    std::vector<SceneJournal::Range> ranges;
    for (const LengthField &field : fields)
        ranges.push_back({field.offset, 4});
    const qint64 delta = newCount() - (tail - text);
    const qint64 end = qMin(oldSize, qMax(oldLength, oldLength + delta));
    ranges.push_back({text, end - text});
    return ranges;
}

qint64 TailSplice::sizeAfter(qint64 oldSize, qint64 oldLength) const
{
    return qMax(oldSize, oldLength - (tail - text) + newCount());
}

bool TailSplice::apply(FileAccess &files, std::FILE *scene, const QString &sceneName,
                       const SceneJournal &journal, qint64 oldLength) const
{
    const qint64 count = newCount();
    const qint64 delta = count - (tail - text);
    for (const LengthField &field : fields) {
        const QByteArray value = bytes::u32Bytes(field.newValue);
        if (!files.writeAt(scene, field.offset, value.constData(), 4, sceneName))
            return false;
    }
    if (fragment) {
        if (!files.copyBlocks(fragment, tr("the fragment file"), 0, scene, sceneName, text, count))
            return false;
    } else if (!files.writeAt(scene, text, bytes.constData(), count, sceneName)) {
        return false;
    }
    const qint64 tailInJournal = journal.savedAt(fields.size()) + (tail - text);
    if (!files.copyBlocks(journal.file(), journal.fileName(), tailInJournal, scene, sceneName,
                          text + count, oldLength - tail))
        return false;
    if (delta < 0 && fillFreed) {
        const QByteArray filler(qsizetype(-delta), fillerByte);
        if (!files.writeAt(scene, oldLength + delta, filler.constData(), filler.size(), sceneName))
            return false;
    }
    return true;
}
