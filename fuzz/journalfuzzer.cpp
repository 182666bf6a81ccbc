// Arbitrary bytes as the journal that an open finds beside a valid scene
// file. The journal decides whether the open writes over the file, so every
// outcome is checked against both files afterwards:
//   - an open refused with the journal kept gives its reason and leaves both
//     files byte for byte as they were;
//   - a journal that was never committed, or whose write had finished, is
//     removed and leaves the scene file as it was;
//   - only a commit-marked journal that the scene file matches (every byte
//     the old one or the new one it holds) is rolled back, and the rollback
//     leaves exactly the file that the journal describes from before its
//     write; the journal is gone, and an open that succeeds lists cleanly.
// No model leaves its work folder behind.
//
// A journal names the file it belongs to by device and inode, and a checksum
// covers them. An input whose checksum holds is made to name the seed scene
// and given the checksum that goes with that, so that the saved journals of
// real writes reach the checks behind the identity. A checksum of zero is
// first replaced by the right one (see fixUp).

#include "fuzzfolders.h"
#include "scenebuilder.h"
#include "scenelisting.h"

#include "bytes.h"
#include "journalformat.h"
#include "sceneio.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstring>

namespace {

QByteArray seedScene;

[[nodiscard]] bool startsWith(const QByteArray &bytes, const char (&mark)[journal::markSize])
{
    return bytes.size() >= journal::markSize
           && std::memcmp(bytes.constData(), mark, journal::markSize) == 0;
}

// A journal's fields as they lie in it, bounds-checked here apart from the
// reader.
struct Layout
{
    struct Saved
    {
        qint64 offset;
        qint64 length;
        qint64 at; // where its old bytes lie in the journal
    };
    struct Put
    {
        qint64 offset;
        qint64 length;
        quint32 kind;
        quint32 argument;
        qint64 within;
        qint64 at; // a literal piece: where its bytes lie in the journal
    };
    qint64 oldSize = 0;
    qint64 newSize = 0;
    bool rangesRead = false;
    bool piecesRead = false;
    std::vector<Saved> ranges;
    std::vector<Put> pieces;
};

[[nodiscard]] Layout layoutOf(const QByteArray &bytes)
{
    using namespace journal;
    Layout out;
    if (bytes.size() < headerSize)
        return out;
    const char *p = bytes.constData();
    const quint32 ranges = bytes::readU32(p + 16);
    const quint32 pieces = bytes::readU32(p + 20);
    out.oldSize = qint64(readU64(p + 40));
    out.newSize = qint64(readU64(p + 56));
    if (out.oldSize < 0 || out.newSize < 0)
        return out;
    qint64 at = headerSize;
    const auto has = [&](qint64 count) { return count >= 0 && count <= bytes.size() - at; };
    for (quint32 i = 0; i < ranges; ++i) {
        if (!has(rangeHeader))
            return out;
        const Layout::Saved range{qint64(readU64(p + at)), qint64(readU64(p + at + 8)),
                                  at + rangeHeader};
        at += rangeHeader;
        if (range.offset < 0 || !has(range.length) || range.offset > out.oldSize - range.length)
            return out;
        out.ranges.push_back(range);
        at += range.length;
    }
    out.rangesRead = true;
    for (quint32 i = 0; i < pieces; ++i) {
        if (!has(pieceHeader))
            return out;
        Layout::Put piece{qint64(readU64(p + at)), qint64(readU64(p + at + 8)),
                          bytes::readU32(p + at + 16), bytes::readU32(p + at + 20),
                          qint64(readU64(p + at + 24)), at + pieceHeader};
        at += pieceHeader;
        if (piece.offset < 0 || piece.length <= 0 || piece.offset > out.newSize - piece.length)
            return out;
        switch (Piece::Kind(piece.kind)) {
        case Piece::Kind::Literal:
            if (!has(piece.length))
                return out;
            at += piece.length;
            break;
        case Piece::Kind::Saved:
            if (piece.argument >= out.ranges.size() || piece.within < 0
                || piece.within > out.ranges[piece.argument].length - piece.length)
                return out;
            break;
        case Piece::Kind::Fill:
            break;
        default:
            return out;
        }
        out.pieces.push_back(piece);
    }
    out.piecesRead = true;
    return out;
}

// The checksum at byte 76: the body, then the header from behind the mark.
[[nodiscard]] quint32 checksum(const QByteArray &bytes)
{
    using namespace journal;
    const quint32 body = crc32(0, bytes.constData() + headerSize, bytes.size() - headerSize);
    return crc32(body, bytes.constData() + markSize, checkedEnd - markSize);
}

// Mutated bytes hardly ever keep a checksum right, and the reader looks at
// nothing behind a wrong one. So a zero where a checksum belongs stands for
// the right one: the sample's (of the seed scene outside the ranges) and
// then the journal's own. A journal whose checksum holds is then made to
// name the seed scene.
void fixUp(QByteArray &bytes, const FileIdentity &scene)
{
    using namespace journal;
    if (bytes.size() < headerSize)
        return;
    char *p = bytes.data();
    const Layout layout = layoutOf(bytes);
    if (bytes::readU32(p + 72) == 0 && layout.rangesRead && layout.oldSize <= seedScene.size()) {
        std::vector<Range> ranges;
        for (const Layout::Saved &range : layout.ranges)
            ranges.push_back({range.offset, range.length});
        quint32 crc = 0;
        for (const Stretch &stretch : sampleStretches(layout.oldSize, ranges))
            crc = crc32(crc, seedScene.constData() + stretch.offset, stretch.length);
        bytes::writeU32(p + 72, crc);
    }
    if (bytes::readU32(p + checkedEnd) == 0)
        bytes::writeU32(p + checkedEnd, checksum(bytes));
    if (!scene.known || (bytes::readU32(p + 12) & identityKnown) == 0
        || checksum(bytes) != bytes::readU32(p + checkedEnd))
        return;
    writeU64(p + 24, scene.device);
    writeU64(p + 32, scene.inode);
    bytes::writeU32(p + checkedEnd, checksum(bytes));
}

// The seed scene's first `size` bytes as they were before the write a
// journal describes and as that write leaves them: the ranges' saved bytes in
// their places (zeros behind the old end), then each piece over them.
struct Described
{
    bool committed = false;
    bool done = false;
    qint64 oldSize = 0;
    qint64 newSize = 0;
    QByteArray before;
    QByteArray after;
};

[[nodiscard]] bool describe(const QByteArray &bytes, qint64 size, Described &out)
{
    const Layout layout = layoutOf(bytes);
    // The reader takes a journal only for a file of a size between the two.
    if (!layout.piecesRead || layout.oldSize < 0 || layout.oldSize > size || layout.newSize < size)
        return false;
    out.committed = startsWith(bytes, journal::commitMark);
    out.done = startsWith(bytes, journal::doneMark);
    out.oldSize = layout.oldSize;
    out.newSize = layout.newSize;
    const char *p = bytes.constData();
    out.before = QByteArray(qsizetype(size), '\0');
    std::memcpy(out.before.data(), seedScene.constData(), std::size_t(out.oldSize));
    for (const Layout::Saved &range : layout.ranges)
        std::memcpy(out.before.data() + range.offset, p + range.at, std::size_t(range.length));
    out.after = out.before;
    for (const Layout::Put &piece : layout.pieces) {
        // Only the part below `size` is wanted.
        if (piece.offset >= size)
            continue;
        char *into = out.after.data() + piece.offset;
        const std::size_t shown = std::size_t(qMin(piece.length, size - piece.offset));
        switch (journal::Piece::Kind(piece.kind)) {
        case journal::Piece::Kind::Literal:
            std::memcpy(into, p + piece.at, shown);
            break;
        case journal::Piece::Kind::Saved:
            std::memcpy(into, p + layout.ranges[piece.argument].at + piece.within, shown);
            break;
        case journal::Piece::Kind::Fill:
            std::memset(into, int(piece.argument & 0xff), shown);
            break;
        }
    }
    return true;
}

// The journal is gone: it was discarded, or its write was found finished or
// rolled back. `scene` is the scene file now.
void checkGone(const QByteArray &journalBytes, const QByteArray &scene, bool rolledBack)
{
    if (!rolledBack && scene != seedScene)
        fuzzFailure("the scene file changed, but the open says nothing was rolled back");
    // Cut off before its commit mark was complete: the write never began.
    const qint64 markPart = qMin(qint64(journalBytes.size()), journal::markSize);
    if (std::memcmp(journalBytes.constData(), journal::pendingMark, std::size_t(markPart)) == 0) {
        if (rolledBack || scene != seedScene)
            fuzzFailure("a journal that was never committed changed the scene file");
        return;
    }
    Described write;
    if (!describe(journalBytes, seedScene.size(), write))
        fuzzFailure("a journal was applied that does not hold together or does not fit the "
                    "file's size");
    // Every byte of the file the old one or the new one.
    bool reachable = true;
    for (qsizetype i = 0; i < seedScene.size() && reachable; ++i)
        reachable = seedScene[i] == write.before[i] || seedScene[i] == write.after[i];
    if (rolledBack) {
        if (!write.committed)
            fuzzFailure("a journal without the commit mark was rolled back");
        if (!reachable)
            fuzzFailure("a journal was rolled back over a file its write cannot have left");
        if (scene != write.before.left(qsizetype(write.oldSize)))
            fuzzFailure("a rollback left other bytes than the journal saved");
        return;
    }
    // Removed as finished: only a write that reached its done mark and left
    // the file exactly as it is now.
    if (!write.done || write.newSize != seedScene.size() || write.after != seedScene)
        fuzzFailure("a journal was removed as finished although the file is not as its write "
                    "left it");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setUpFuzzFolders(argc, argv);
    seedScene = scenebuilder::build(scenebuilder::sampleScene());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString scenePath = fuzzFolder().filePath(QStringLiteral("scene2.bin"));
    const QString journalPath = scenePath + QStringLiteral("-journal");
    writeOrFail(scenePath, seedScene);
    SceneIo io;
    FileIdentity identity;
    if (!io.identify(QFile::encodeName(scenePath), identity))
        fuzzFailure("cannot identify the scene file");
    QByteArray journalBytes(reinterpret_cast<const char *>(data), qsizetype(size));
    fixUp(journalBytes, identity);
    writeOrFail(journalPath, journalBytes);

    bool opened = false;
    bool rolledBack = false;
    {
        sceneedit model(QFile::encodeName(scenePath).constData());
        if (model.journalFile() != journalPath)
            fuzzFailure("the model looks for the journal elsewhere:", model.journalFile());
        opened = model.isOpen();
        rolledBack = model.rolledBack();
        if (!opened && model.errorString().isEmpty())
            fuzzFailure("the open was refused without a reason");
        if (opened && rolledBack && !listScene(model).walked)
            fuzzFailure("a rolled back file does not list:", model.errorString());
    }
    checkWorkFolderEmpty();

    const QByteArray scene = readOrFail(scenePath);
    const bool journalLeft = QFileInfo::exists(journalPath);
    const QByteArray journalNow = journalLeft ? readOrFail(journalPath) : QByteArray();
    if (journalLeft && journalNow == journalBytes && !journalBytes.isEmpty()) {
        if (opened)
            fuzzFailure("the open succeeded with the journal still in place");
        if (scene != seedScene)
            fuzzFailure("the scene file changed, and its journal was kept");
        return 0;
    }
    if (!journalNow.isEmpty())
        fuzzFailure("the journal was changed but kept");
    // With the journal gone the open refuses only a file that a rollback
    // wrote and the walks do not take: possible for a journal made to fit,
    // which differs from a real one in the bytes it saved alone.
    if (!opened && !rolledBack)
        fuzzFailure("the seed scene was refused once its journal was gone");
    checkGone(journalBytes, scene, rolledBack);
    return 0;
}
