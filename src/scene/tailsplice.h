#pragma once

#include "scenejournal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <vector>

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

    // The write as the journal holds it: the ranges it overwrites (the
    // length fields, then one range from the text to the logical end, with
    // the bytes behind the end that a growing edit overwrites; the last range
    // holds the tail), and its pieces in the order they are written (the
    // length fields, the new bytes, the tail put back behind them from the
    // journal, the filler).
    [[nodiscard]] SceneJournal::Plan plan(qint64 oldSize, qint64 oldLength) const;

private:
    [[nodiscard]] qint64 newCount() const;
};
