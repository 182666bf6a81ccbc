#pragma once

#include "sceneio.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>

class FileAccess;

// A fragment file: one record of a scene file, or a definition's behaviour
// block, on its own, written by an export and read by an import. A call that
// returns false (or -1) leaves its error in the FileAccess it works through.
class FragmentFile
{
    Q_DECLARE_TR_FUNCTIONS(sceneedit)

public:
    // path: in the operating system's own encoding; may be null.
    FragmentFile(FileAccess &files, const char *path);
    ~FragmentFile();
    FragmentFile(const FragmentFile &) = delete;
    FragmentFile &operator=(const FragmentFile &) = delete;

    bool openForReading();
    // Finds the file an export replaces: the named one or, for a symbolic
    // link, the file the link leads to, so that the link stays as the user
    // made it. Refuses a target that is a folder, a device or a pipe.
    bool findTarget();
    // The file an export replaces or creates, in the system's encoding.
    [[nodiscard]] const QByteArray &targetPath() const { return target; }
    [[nodiscard]] std::FILE *file() const { return stream; }
    [[nodiscard]] const QString &fileName() const { return name; }
    // The open fragment of an import, or what an export would replace
    // (`exists` false for a new name).
    bool identify(FileIdentity &identity);

    // Writes `count` bytes of the scene file into a new file beside the
    // target, forces it onto the disk and only then puts it in the target's
    // place, as one rename. Whatever fails, the target stays as it was and
    // the new file goes again.
    bool writeFrom(std::FILE *scene, const QString &sceneName, qint64 offset, qint64 count);
    // Reads the fragment as a behaviour block, which must be exactly one
    // block long, and closes the fragment.
    bool readBehaviourBlock(QByteArray &block);
    // The size of a fragment that is to be imported whole; -1 when it
    // cannot be found or is zero, the error then being the failure of `what`.
    qint64 importSize(const QString &what);
    // True when the fragment holds exactly one object or definition record.
    bool holdsOneRecord(bool object, qint64 size, const QString &what);

private:
    void close();
    bool openFailed(const QString &text);
    bool refuseAsBehaviourBlock(qint64 size);
    bool createTemporary();
    bool targetUnchanged();
    bool discardTemporary();

    FileAccess &files;
    QByteArray path;
    QString name;
    std::FILE *stream = nullptr;
    QByteArray target;
    // What the target was when the export began; it must still be that when
    // the new file takes its place.
    FileIdentity replaced;
    // The export's new file until it has taken the target's place.
    QByteArray temporary;
};
