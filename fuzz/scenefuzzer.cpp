// Arbitrary bytes as a scene file: the model must refuse them with a reason or
// walk them cleanly and read every entry it announced, and in neither case
// change a byte of the file. A file it accepts must then also take edits: the
// first object's and the first definition's names and the first script grow,
// and every other entry stays as it was (or the edit is refused with a reason
// and the file stays as it was).

#include "fuzzfolders.h"
#include "scenelisting.h"

#include <QFile>

#include <cstdint>

namespace {

[[nodiscard]] QByteArray readBack(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fuzzFailure("cannot read the scene file back");
    return file.readAll();
}

enum class Edit { ObjectName, DefinitionName, Script };

// Runs one edit on the first entry it applies to and checks the listing.
void editFirst(sceneedit &model, const QString &path, Edit edit)
{
    const SceneListing before = listScene(model);
    if (!before.walked)
        fuzzFailure("an accepted file no longer walks:", model.errorString());
    const std::vector<ListedEntry> &entries = edit == Edit::ObjectName ? before.objects : before.definitions;
    const ListedEntry *target = nullptr;
    for (const ListedEntry &entry : entries) {
        if (edit != Edit::Script || entry.type == 5 || entry.type == 27) {
            target = &entry;
            break;
        }
    }
    if (!target)
        return;

    ListedEntry changed = *target;
    bool ok = false;
    const QByteArray old = readBack(path);
    switch (edit) {
    case Edit::ObjectName:
        changed.name += 'x';
        ok = model.write_sector_name(target->index, changed.name.constData(), 1);
        break;
    case Edit::DefinitionName:
        changed.name += 'x';
        ok = model.write_defobj_name(target->index, changed.name.constData(), 1);
        break;
    case Edit::Script: {
        const QByteArray script = target->script.toLatin1() + "\r\n";
        changed.script += QStringLiteral("\r\n");
        ok = model.write_defobj_script(target->index, script.constData(), 2);
        break;
    }
    }
    if (!ok) {
        // A name with a NUL byte inside is announced cut short, so the byte
        // count given does not match; the model must then refuse.
        if (model.errorString().isEmpty())
            fuzzFailure("edit refused without a reason");
        if (readBack(path) != old)
            fuzzFailure("a refused edit changed the scene file");
        return;
    }

    const SceneListing after = listScene(model);
    if (!after.walked)
        fuzzFailure("an edit left a file that does not walk:", model.errorString());
    SceneListing expected = before;
    std::vector<ListedEntry> &list = edit == Edit::ObjectName ? expected.objects : expected.definitions;
    for (ListedEntry &entry : list) {
        if (entry.index == changed.index)
            entry = changed;
    }
    if (after.objects != expected.objects || after.definitions != expected.definitions)
        fuzzFailure("an edit changed what the walks list beyond the edited entry");
}

void editAccepted(const QString &path)
{
    sceneedit model(QFile::encodeName(path).constData());
    if (!model.isOpen())
        fuzzFailure("a file accepted once is refused the second time:", model.errorString());
    editFirst(model, path, Edit::ObjectName);
    editFirst(model, path, Edit::DefinitionName);
    editFirst(model, path, Edit::Script);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setUpFuzzFolders(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzzFolder().filePath(QStringLiteral("scene2.bin"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fuzzFailure("cannot write the input file");
    }

    bool walked = false;
    {
        sceneedit model(QFile::encodeName(path).constData());
        if (model.isOpen())
            walked = listScene(model).walked;
        else if (model.errorString().isEmpty())
            fuzzFailure("file refused without a reason");
    }
    checkWorkFolderEmpty();
    if (readBack(path) != bytes)
        fuzzFailure("the scene file changed although nothing was written");
    if (walked)
        editAccepted(path);
    return 0;
}
