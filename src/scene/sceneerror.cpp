/*
 * Words scene model errors: the operation a cause cut short claims it, and a second claim folds
 * the earlier "operation failed: cause" text into the new cause.
 */
#include "sceneerror.h"

SceneError::SceneError(const QString &message, const QString &file, qint64 offset)
    : text(message), fileName(file), at(offset)
{
}

SceneError SceneError::inOperation(const QString &operation, const QString &message)
{
    SceneError error(message);
    error.failed = operation;
    error.ownWords = true;
    return error;
}

void SceneError::claim(const QString &operation)
{
    if (failed == operation)
        return;
    // For example, a cause claimed by "Import" and then by "Save" reads "Save failed: Import
    // failed: <cause>".
    if (!failed.isEmpty()) {
        text = toString();
        ownWords = false;
    }
    failed = operation;
}

QString SceneError::toString() const
{
    if (failed.isEmpty() || ownWords)
        return text;
    return tr("%1 failed: %2").arg(failed, text);
}
