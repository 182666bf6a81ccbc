#pragma once

// The private folder of a scene fuzz target: its scene and fragment files,
// and inside it the work folder where the models make theirs, so that a
// model that leaves its work files behind is caught at once.

#include "sceneio.h"
#include "scenelisting.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

[[nodiscard]] inline QTemporaryDir &fuzzFolder()
{
    static QTemporaryDir dir;
    return dir;
}

[[nodiscard]] inline QString fuzzWorkFolder()
{
    return fuzzFolder().filePath(QStringLiteral("work"));
}

// Called once from LLVMFuzzerInitialize.
inline void setUpFuzzFolders(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    if (!fuzzFolder().isValid())
        fuzzFailure("no temporary folder");
    if (!QDir().mkpath(fuzzWorkFolder()))
        fuzzFailure("no work folder");
    qputenv("TMPDIR", QFile::encodeName(fuzzWorkFolder()));
    // The targets look for wrong bytes and crashes, which a flush cannot
    // change; waiting for the disk on every edit would only cost runs.
    SceneIo::setDurable(false);
}

inline void checkWorkFolderEmpty()
{
    const QString work = fuzzWorkFolder();
    if (!QDir(work).isEmpty()) {
        QDir(work).removeRecursively();
        QDir().mkpath(work);
        fuzzFailure("a model left its work folder behind");
    }
}

inline void writeOrFail(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzFailure("cannot write an input file");
}

[[nodiscard]] inline QByteArray readOrFail(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fuzzFailure("cannot read a file back");
    return file.readAll();
}
