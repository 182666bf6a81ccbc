#pragma once

#include "journalformat.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdio>
#include <vector>

class FileAccess;

// Reads a journal that the open found beside the scene file, checks that it
// is whole and this editor's, and tells which state of its write the scene
// file is in. Nothing here writes: whether the file may be rolled back is
// decided by what this finds.
class JournalReader
{
    Q_DECLARE_TR_FUNCTIONS(sceneedit)

public:
    enum class Outcome {
        Ok,
        Refused, // the journal is damaged, cut short or not ours: refusal() says why
        Failed   // a read failed; the error is in the FileAccess
    };

    // Where the scene file stands against the write the journal describes.
    enum class State {
        After,   // the write had finished, and the file is as it left it
        Between, // a state the write, cut off before it finished, can have left
        Other    // changed since, by someone else
    };

    JournalReader(FileAccess &files, std::FILE *journal, const QString &journalName,
                  std::FILE *scene, const QString &sceneName);

    // Reads the whole journal, `size` bytes long, that begins with a commit
    // or done mark.
    Outcome read(qint64 size);
    [[nodiscard]] const QString &refusal() const { return why; }

    [[nodiscard]] bool identityKnown() const { return known; }
    [[nodiscard]] quint64 device() const { return deviceNumber; }
    [[nodiscard]] quint64 inode() const { return inodeNumber; }
    // The write had finished when the journal was last written.
    [[nodiscard]] bool done() const { return finished; }
    [[nodiscard]] const journal::Plan &plan() const { return content; }
    // Where the saved bytes of ranges[i] begin in the journal.
    [[nodiscard]] const std::vector<qint64> &saved() const { return savedAt; }

    // Compares the scene file with the file before and after the write.
    Outcome classify(State &state);

    // The checksum of the sample of the bytes that the write of `plan`
    // leaves alone, as the scene file holds them now.
    static bool sampleCrc(FileAccess &files, std::FILE *scene, const QString &sceneName,
                          const journal::Plan &plan, quint32 &crc);

private:
    bool refuse(const QString &reason);
    Outcome readHeader(qint64 size);
    Outcome readBody(qint64 size);
    bool piecesFit();
    bool compare(qint64 from, qint64 to, qint64 now, bool &reachable, bool &after);
    bool postBytes(qint64 at, qint64 count, char *out);

    FileAccess &files;
    std::FILE *stream;
    QString name;
    std::FILE *sceneFile;
    QString sceneName;
    QString why;

    std::array<char, journal::headerSize> header {};
    quint32 rangeCount = 0;
    quint32 pieceCount = 0;
    bool known = false;
    bool finished = false;
    quint64 deviceNumber = 0;
    quint64 inodeNumber = 0;
    quint32 sample = 0;
    journal::Plan content;
    std::vector<qint64> savedAt;
};
