#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>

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

    bool open(bool forWriting);
    [[nodiscard]] std::FILE *file() const { return stream; }

    // Copies `count` bytes of the scene file into the fragment and closes
    // it. A fragment that could not be written completely is removed.
    bool writeFrom(std::FILE *scene, const QString &sceneName, qint64 offset, qint64 count);
    // Reads the 79 bytes of a behaviour block and closes the fragment.
    bool readBehaviourBlock(QByteArray &block);
    // The size of a fragment that is to be imported whole; -1 when it
    // cannot be found or is zero, the message then starting with `what`.
    qint64 importSize(const QString &what);
    // True when the fragment holds exactly one object or definition record.
    bool holdsOneRecord(bool object, qint64 size, const QString &what);

private:
    void close();

    FileAccess &files;
    QByteArray path;
    QString name;
    std::FILE *stream = nullptr;
};
