#pragma once

#include "sceneerror.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

class SceneIo;

// Reads and writes at offsets for the scene model and its helpers, each step
// one call of the I/O seam. The helpers that work through it (index files,
// journal, fragment, splice) leave their failure here as its last error,
// which the model takes when their call returns false.
class FileAccess
{
    Q_DECLARE_TR_FUNCTIONS(sceneedit)

public:
    explicit FileAccess(SceneIo *io);

    [[nodiscard]] SceneIo *io() const { return seam; }
    [[nodiscard]] const SceneError &error() const { return last; }

    // `text` followed by the system's reason for errno `code`, if it gave one.
    [[nodiscard]] static QString withReason(const QString &text, int code);
    // "<action> at offset <offset> of "<file>" failed. <the system's reason>"
    // code: the errno of the failed call.
    [[nodiscard]] static SceneError ioError(const QString &action, const QString &file,
                                            qint64 offset = -1, int code = 0);

    bool fail(const SceneError &error);
    bool fail(const QString &text) { return fail(SceneError(text)); }
    // Takes the system's reason from errno, which the failed seam call left.
    bool failIo(const QString &action, const QString &file, qint64 offset = -1);
    bool readAt(std::FILE *file, qint64 offset, char *out, qint64 count, const QString &fileName);
    bool writeAt(std::FILE *file, qint64 offset, const char *data, qint64 count,
                 const QString &fileName);
    bool copyBlocks(std::FILE *from, const QString &fromName, qint64 fromOffset, std::FILE *to,
                    const QString &toName, qint64 toOffset, qint64 count);

    // Where a path leads past the symbolic links of its last part, at most
    // maxLinkHops of them: the file a rename replaces, and the name a journal
    // is kept beside. `end` is that path when Found, the link that could not
    // be read when Unreadable; no error is set here.
    enum class LinkEnd { Found, Unreadable, TooLong };
    // As many as the system itself follows before it gives up with ELOOP.
    static constexpr int maxLinkHops = 40;
    [[nodiscard]] LinkEnd followLinks(const QByteArray &path, QByteArray &end);

private:
    SceneIo *seam;
    SceneError last;
};
