/*
 * Turns a TailSplice into the journal's plan, which lists the ranges the edit overwrites and the
 * pieces that rewrite them.
 */
#include "tailsplice.h"

#include "bytes.h"

namespace {

// What stands behind the logical end after a definition shrinks; nothing
// reads it as content.
constexpr char fillerByte = '\0';

} // namespace

qint64 TailSplice::newCount() const
{
    return fragment ? fragmentSize : qint64(bytes.size());
}

SceneJournal::Plan TailSplice::plan(qint64 oldSize, qint64 oldLength) const
{
    using Piece = SceneJournal::Piece;
    SceneJournal::Plan plan;
    const qint64 count = newCount();
    // This is how much the logical end moves. Replacing 50 bytes (text 100, tail 150) with 80
    // gives +30, and with 20 gives -30.
    const qint64 delta = count - (tail - text);
    plan.oldSize = oldSize;
    plan.oldLength = oldLength;
    // The file never shrinks. With oldSize = oldLength = 1000, +30 gives 1030 and -30 keeps 1000.
    plan.newSize = qMax(oldSize, oldLength + delta);
    for (const LengthField &field : fields) {
        plan.ranges.push_back({field.offset, 4});
        plan.pieces.push_back(Piece::literal(field.offset, bytes::u32Bytes(field.newValue)));
    }
    // Bytes past oldSize do not exist, so the saved range stops there.
    const qint64 end = qMin(oldSize, qMax(oldLength, oldLength + delta));
    plan.ranges.push_back({text, end - text});
    if (fragment)
        plan.pieces.push_back(Piece::copied(text, count, fragment, tr("the fragment file")));
    else if (count > 0)
        plan.pieces.push_back(Piece::literal(text, bytes));
    // The tail is read back from the journal's copy of the last range, which sits after one range
    // per length field. It starts tail - text bytes into that range.
    if (oldLength > tail)
        plan.pieces.push_back(Piece::saved(text + count, oldLength - tail,
                                           quint32(fields.size()), tail - text));
    if (delta < 0 && fillFreed)
        plan.pieces.push_back(Piece::filler(oldLength + delta, -delta, fillerByte));
    return plan;
}
