#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <vector>

class FileAccess;

// One size-changing edit of the scene file: the bytes from `text` to `tail`
// are replaced by the new bytes (from memory or from an open fragment file)
// and the tail up to the logical end moves behind them. The old tail is kept
// in a work file until the edit is complete, so that a failure at any point
// can be undone.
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

    enum class Outcome {
        Done,
        Unchanged, // failed before the first byte of the scene file changed
        Restored,  // failed, and every changed byte was put back
        Damaged    // failed, and the file could not be put back
    };

    std::vector<LengthField> fields;
    qint64 text = 0;
    qint64 tail = 0;
    QByteArray bytes;
    std::FILE *fragment = nullptr;
    qint64 fragmentSize = 0;
    // A shrinking edit overwrites the bytes it freed behind the new end.
    bool fillFreed = false;

    // The failure's message, beginning with `what`, is left in files.
    Outcome apply(FileAccess &files, std::FILE *scene, const QString &sceneName,
                  std::FILE *puffer, const QString &pufferName, qint64 oldLength,
                  const QString &what);
    // The scene file's size after a successful apply().
    [[nodiscard]] qint64 sizeAfter() const { return newSize; }

private:
    [[nodiscard]] qint64 newCount() const;
    bool undo(FileAccess &files, std::FILE *scene, const QString &sceneName, std::FILE *puffer,
              const QByteArray &oldText, const QByteArray &behind, qint64 oldSize,
              qint64 oldLength) const;

    qint64 newSize = 0;
};
