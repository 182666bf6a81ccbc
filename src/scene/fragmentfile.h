#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>

struct FileIdentity;

class FileAccess;

// A fragment file: one record of a scene file, or a definition's behaviour
// block, on its own, written by an export and read by an import.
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
    // Opens the export target without emptying it, so that a name that turns
    // out to lead to a file the model relies on can still be refused
    // untouched; a missing target is created.
    bool openTarget();
    [[nodiscard]] std::FILE *file() const { return stream; }
    [[nodiscard]] const QString &fileName() const { return name; }
    bool identify(FileIdentity &identity);

    // Empties the target, copies `count` bytes of the scene file into it and
    // closes it. A target this export created is removed again when the
    // fragment could not be written completely.
    bool writeFrom(std::FILE *scene, const QString &sceneName, qint64 offset, qint64 count);
    // Reads the fragment as a behaviour block, which is exactly 79 bytes,
    // and closes the fragment.
    bool readBehaviourBlock(QByteArray &block);
    // The size of a fragment that is to be imported whole; -1 when it
    // cannot be found or is zero, the message then starting with `what`.
    qint64 importSize(const QString &what);
    // True when the fragment holds exactly one object or definition record.
    bool holdsOneRecord(bool object, qint64 size, const QString &what);

private:
    void close();
    bool openFailed(const QString &text);
    bool refuseAsBehaviourBlock(qint64 size);

    FileAccess &files;
    QByteArray path;
    QString name;
    std::FILE *stream = nullptr;
    // This export made the file; it goes again unless it was completed.
    bool created = false;
    // Nothing was in the file when it was opened.
    bool empty = false;
    bool completed = false;
};
