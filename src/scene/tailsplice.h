#pragma once

#include "scenejournal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <vector>

class FileAccess;

// One size-changing edit of the scene file: the bytes from `text` to `tail`
// are replaced by the new bytes (from memory or from an open fragment file)
// and the tail up to the logical end moves behind them. The journal holds the
// old tail, and puts it back behind the new bytes as well.
class TailSplice
{
    Q_DECLARE_TR_FUNCTIONS(sceneedit)

public:
    struct LengthField
    {
        qint64 offset;
        quint32 oldValue;
        quint32 newValue;
    };

    std::vector<LengthField> fields;
    qint64 text = 0;
    qint64 tail = 0;
    QByteArray bytes;
    std::FILE *fragment = nullptr;
    qint64 fragmentSize = 0;
    // A shrinking edit overwrites the bytes it freed behind the new end.
    bool fillFreed = false;

    // Everything apply() overwrites: the length fields, then one range from
    // the text to the logical end, with the bytes behind the end that a
    // growing edit overwrites; the last range holds the tail.
    [[nodiscard]] std::vector<SceneJournal::Range> savedRanges(qint64 oldSize,
                                                               qint64 oldLength) const;
    [[nodiscard]] qint64 sizeAfter(qint64 oldSize, qint64 oldLength) const;
    // Writes the edit into the scene file; the journal has saved the ranges.
    // The failure's message is left in files.
    bool apply(FileAccess &files, std::FILE *scene, const QString &sceneName,
               const SceneJournal &journal, qint64 oldLength) const;

private:
    [[nodiscard]] qint64 newCount() const;
};
