#pragma once

#include "journalformat.h"
#include "sceneio.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <vector>

class FileAccess;

// The rollback journal of one write to the scene file. It lies beside the
// scene file, named after it, and holds what the write needs to undo itself
// and to be recognised: the file's identity, its old and new size, the old
// bytes of every range the write changes, the new bytes it puts in their
// place, and a checksum of a sample of the bytes it leaves alone. It is
// complete and on the disk before the first byte of the scene file changes,
// and goes only once the scene file is on the disk as well, so a write cut
// off at any point - a crash, a kill, a power loss - is undone at the next
// open. A file that the write cannot have left (a backup copied over it,
// another editor's write through another name) is never rolled back.
//
// It begins with a pending mark, and the commit mark takes its place last: a
// journal that still holds the pending mark (or part of it) was cut off
// before the scene file was touched, and says nothing.
class SceneJournal
{
    Q_DECLARE_TR_FUNCTIONS(sceneedit)

public:
    using Range = journal::Range;
    using Piece = journal::Piece;
    using Plan = journal::Plan;

    enum class Found {
        Nothing,    // no journal lies beside the file
        Discarded,  // a journal that was never committed: the file untouched
        RolledBack, // an interrupted write was undone and its journal removed
        Finished,   // the write had finished: the file kept, the journal removed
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

    // Creates the journal for `plan`, saves the ranges of the scene file and
    // the new pieces into it and commits it. scene: the file as it is now;
    // the journal gets its permission bits. On failure nothing of it is left
    // and the scene file is untouched.
    bool begin(const FileIdentity &scene, const Plan &plan);
    // Writes the pieces into the scene file, in their order.
    bool apply();
    // Notes in the journal that the scene file is complete and on the disk.
    bool markDone();
    // Puts every saved range back and gives the file its old size again.
    bool rollback();
    // True when the scene file holds the saved bytes and its old size, and
    // is on the disk: a rollback that reported failure may have done its work.
    bool matches();
    // Removes the journal once the scene file is on the disk. Where it cannot
    // be removed, it is emptied, which makes it void.
    bool finish();

    // For the open: rolls back the write that a journal beside the file
    // describes, when the journal belongs to the file and the file is in a
    // state that write can have left.
    Found recover(const FileIdentity &scene);

private:
    bool create(quint32 permissions);
    bool reuseVoid();
    [[nodiscard]] QString holder(const FileIdentity &there);
    [[nodiscard]] QString tooLongText() const;
    bool refuse(const QString &reason);
    Found failRecovery(const QString &text);
    bool saveRange(const Range &range, quint32 &crc);
    bool savePiece(Piece &piece, qint64 at, quint32 &crc);
    void abandon();
    void closeStream();

    FileAccess &files;
    std::FILE *sceneFile;
    QString sceneName;
    QByteArray path;
    QString name;
    std::FILE *stream = nullptr;

    Plan plan;
    std::vector<qint64> saved;
};
