// Arbitrary bytes as a fragment imported into a valid scene file. The first
// input byte picks the import (object, definition or behaviour block, and for
// a behaviour block the definition it lands on) and, in its high bit, whether
// the record's length field is set to the fragment's size first, so that
// mutated records get past that check to the deeper ones. The rest is the
// fragment.
// A refused import leaves the scene file byte for byte as it was; an accepted
// one keeps every entry listed before and lists the new record last.

#include "fuzzfolders.h"
#include "scenebuilder.h"
#include "scenelisting.h"

#include <QFile>

#include <cstdint>

namespace {

QByteArray baseScene;
int baseObjectRecords = 0;
int baseDefinitionRecords = 0;

[[nodiscard]] quint32 u32At(const QByteArray &bytes, qsizetype at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(bytes.at(at + i));
    return v;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setUpFuzzFolders(argc, argv);
    const scenebuilder::Scene scene = scenebuilder::sampleScene();
    baseScene = scenebuilder::build(scene);
    baseObjectRecords = int(scene.objects.size());
    baseDefinitionRecords = int(scene.definitions.size());
    return 0;
}

namespace {

void importOne(const std::uint8_t *data, std::size_t size)
{
    const int operation = (data[0] & 0x7f) % 3;
    const int pick = (data[0] & 0x7f) / 3;
    QByteArray fragment(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if ((data[0] & 0x80) && fragment.size() >= 6) {
        for (int i = 0; i < 4; ++i)
            fragment[2 + i] = char((quint32(fragment.size()) >> (8 * i)) & 0xff);
    }

    const QString scenePath = fuzzFolder().filePath(QStringLiteral("scene2.bin"));
    const QString fragmentPath = fuzzFolder().filePath(QStringLiteral("piece.vtr"));
    writeOrFail(scenePath, baseScene);
    writeOrFail(fragmentPath, fragment);
    const QByteArray fragmentName = QFile::encodeName(fragmentPath);

    sceneedit model(QFile::encodeName(scenePath).constData());
    if (!model.isOpen())
        fuzzFailure("the builder's scene was refused:", model.errorString());
    const SceneListing before = listScene(model);
    if (!before.walked || before.definitions.empty())
        fuzzFailure("the builder's scene does not walk:", model.errorString());

    int behaviourTarget = 0;
    bool imported = false;
    switch (operation) {
    case 0:
        imported = model.import_sector_full(fragmentName.constData());
        break;
    case 1:
        imported = model.import_defobj_full(fragmentName.constData());
        break;
    default:
        behaviourTarget = before.definitions[size_t(pick) % before.definitions.size()].index;
        imported = model.import_defobj_script_behavior(behaviourTarget, fragmentName.constData());
        break;
    }

    if (!imported) {
        if (model.errorString().isEmpty())
            fuzzFailure("import refused without a reason");
        if (readOrFail(scenePath) != baseScene)
            fuzzFailure("a refused import changed the scene file");
        return;
    }

    const QByteArray after = readOrFail(scenePath);
    const quint32 grownBy = operation == 2 ? 0 : quint32(fragment.size());
    if (u32At(after, 2) != u32At(baseScene, 2) + grownBy)
        fuzzFailure("the logical file length does not match the import");

    const SceneListing listing = listScene(model);
    if (!listing.walked)
        fuzzFailure("an accepted import left a file that does not walk:", model.errorString());

    const auto keeps = [](const std::vector<ListedEntry> &old, const std::vector<ListedEntry> &now,
                          size_t extra) {
        if (now.size() != old.size() + extra && !(extra == 1 && now.size() == old.size()))
            return false;
        for (size_t i = 0; i < old.size(); ++i) {
            if (old[i] != now[i])
                return false;
        }
        return true;
    };

    switch (operation) {
    case 0: {
        if (listing.definitions != before.definitions)
            fuzzFailure("an object import changed the definitions");
        if (!keeps(before.objects, listing.objects, 1))
            fuzzFailure("an object import changed the objects listed before");
        // A record whose first sub-record is 0x4011 is listed; 0x0010 is not.
        const bool listed = fragment.size() >= 8 && quint8(fragment[6]) == 0x11
                            && quint8(fragment[7]) == 0x40;
        if (listed != (listing.objects.size() == before.objects.size() + 1))
            fuzzFailure("the imported object is listed contrary to its kind");
        if (listed && listing.objects.back().index != baseObjectRecords + 1)
            fuzzFailure("the imported object is not the last entry");
        break;
    }
    case 1:
        if (listing.objects != before.objects)
            fuzzFailure("a definition import changed the objects");
        if (!keeps(before.definitions, listing.definitions, 1)
            || listing.definitions.size() != before.definitions.size() + 1
            || listing.definitions.back().index != baseDefinitionRecords + 1)
            fuzzFailure("the imported definition is not listed last after the others");
        break;
    default:
        if (listing.objects != before.objects)
            fuzzFailure("a behaviour import changed the objects");
        if (listing.definitions.size() != before.definitions.size())
            fuzzFailure("a behaviour import changed the number of definitions");
        for (size_t i = 0; i < before.definitions.size(); ++i) {
            ListedEntry old = before.definitions[i];
            ListedEntry now = listing.definitions[i];
            // The block can cover a type-5 script's length and text; those
            // may change, nothing else may.
            if (old.index == behaviourTarget)
                old.script = now.script = QString();
            if (old != now)
                fuzzFailure("a behaviour import changed another entry");
        }
        if (after.size() != baseScene.size())
            fuzzFailure("a behaviour import changed the file's size");
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    importOne(data, size);
    checkWorkFolderEmpty();
    return 0;
}
