#pragma once

#include "sceneio.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdio>
#include <vector>

class FileAccess;

// The rollback journal of one write to the scene file. It lies beside the
// scene file, named after it, and holds what the write needs to undo itself:
// the file's identity, its old size and logical length, and the old bytes of
// every range the write changes. It is complete and on the disk before the
// first byte of the scene file changes, and goes only once the scene file is
// on the disk as well, so a write cut off at any point - a crash, a kill, a
// power loss - is undone at the next open.
//
// It begins with a pending mark, and the commit mark takes its place last: a
// journal that still holds the pending mark (or part of it) was cut off
// before the scene file was touched, and says nothing.
class SceneJournal
{
    Q_DECLARE_TR_FUNCTIONS(sceneedit)

public:
    struct Range
    {
        qint64 offset;
        qint64 length;
    };

    enum class Found {
        Nothing,    // no journal lies beside the file
        Discarded,  // a journal that was never committed: removed, the file untouched
        RolledBack, // an interrupted write was undone and its journal removed
        Refused     // the journal does not belong to the file, or undoing failed
    };

    // scenePath: absolute, in the operating system's own encoding.
    [[nodiscard]] static QByteArray pathFor(const QByteArray &scenePath);

    SceneJournal(FileAccess &files, std::FILE *scene, const QString &sceneName,
                 const QByteArray &path);
    ~SceneJournal();
    SceneJournal(const SceneJournal &) = delete;
    SceneJournal &operator=(const SceneJournal &) = delete;

    [[nodiscard]] const QString &fileName() const { return name; }
    [[nodiscard]] std::FILE *file() const { return stream; }
    // Where the saved bytes of ranges[i] begin in the journal.
    [[nodiscard]] qint64 savedAt(std::size_t i) const { return saved.at(i); }
    // A void journal that could not be removed still takes the name.
    [[nodiscard]] bool leftBehind() const { return left; }

    // Creates the journal, saves the ranges of the scene file into it and
    // commits it. sizeBound: the largest size the write can give the file.
    // On failure nothing of it is left and the scene file is untouched.
    bool begin(const FileIdentity &scene, qint64 oldSize, qint64 oldLength, qint64 sizeBound,
               const std::vector<Range> &ranges);
    // Puts every saved range back and gives the file its old size again.
    bool rollback();
    // True when the scene file holds the saved bytes and its old size, and
    // is on the disk: a rollback that reported failure may have done its work.
    bool matches();
    // Removes the journal once the scene file is on the disk. Where it cannot
    // be removed, it is emptied, which makes it void.
    bool finish();

    // For the open: rolls back the write that a journal beside the file
    // describes, when the journal belongs to the file.
    Found recover(const FileIdentity &scene);

private:
    static constexpr qint64 headerSize = 80;

    bool refuse(const QString &reason);
    bool readHeader(qint64 size);
    bool checkBody(qint64 size);
    bool saveRange(const Range &range, quint32 &crc);
    void abandon();
    void closeStream();

    FileAccess &files;
    std::FILE *sceneFile;
    QString sceneName;
    QByteArray path;
    QString name;
    std::FILE *stream = nullptr;

    std::vector<Range> ranges;
    std::vector<qint64> saved;
    // The number of ranges a journal found at the open claims to hold.
    quint32 rangeCount = 0;
    qint64 oldSize = 0;
    qint64 sizeBound = 0;
    bool left = false;
    // The header of a journal found at the open.
    std::array<char, headerSize> headerBytes {};
};
