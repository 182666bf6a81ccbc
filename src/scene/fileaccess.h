#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdio>

class SceneIo;

// Reads and writes at offsets for the scene model and its helpers, each step
// one call of the I/O seam. A failure leaves its message in the error text of
// the model that owns this object, in the model's own words.
class FileAccess
{
    Q_DECLARE_TR_FUNCTIONS(sceneedit)

public:
    FileAccess(SceneIo *io, QString &error);

    [[nodiscard]] SceneIo *io() const { return seam; }
    [[nodiscard]] const QString &errorString() const { return error; }

    bool fail(const QString &text);
    bool failIo(const QString &action, const QString &file, qint64 offset = -1);
    bool readAt(std::FILE *file, qint64 offset, char *out, qint64 count, const QString &fileName);
    bool writeAt(std::FILE *file, qint64 offset, const char *data, qint64 count,
                 const QString &fileName);
    bool copyBlocks(std::FILE *from, const QString &fromName, qint64 fromOffset, std::FILE *to,
                    const QString &toName, qint64 toOffset, qint64 count);

private:
    SceneIo *seam;
    QString &error;
};
