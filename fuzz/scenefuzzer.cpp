// Arbitrary bytes as a scene file: the model must refuse them with a reason or
// walk them cleanly and read every entry it announced, and in neither case
// change a byte of the file.

#include "scenelisting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

QTemporaryDir *folder = nullptr;
QString workFolder;

void checkWorkFolderEmpty()
{
    if (!QDir(workFolder).isEmpty()) {
        QDir(workFolder).removeRecursively();
        QDir().mkpath(workFolder);
        fuzzFailure("a model left its work folder behind");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir dir;
    if (!dir.isValid())
        fuzzFailure("no temporary folder");
    folder = &dir;
    // The models make their work folders here, so that one left behind shows.
    workFolder = dir.filePath(QStringLiteral("work"));
    if (!QDir().mkpath(workFolder))
        fuzzFailure("no work folder");
    qputenv("TMPDIR", QFile::encodeName(workFolder));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = folder->filePath(QStringLiteral("scene2.bin"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fuzzFailure("cannot write the input file");
    }

    {
        sceneedit model(QFile::encodeName(path).constData());
        if (model.isOpen()) {
            (void)listScene(model);
        } else if (model.errorString().isEmpty()) {
            fuzzFailure("file refused without a reason");
        }
    }

    checkWorkFolderEmpty();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes)
        fuzzFailure("the scene file changed although nothing was written");
    return 0;
}
