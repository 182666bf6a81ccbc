#pragma once

#include <QCoreApplication>
#include <QString>

// Why an operation of the scene model failed, as a value: each piece that can
// fail hands one up, and the model keeps the last one for errorString().
//
// An error starts as a cause ("Reading 4 bytes at offset 2 of ... failed.").
// The operation that was cut short by it claims it, and the user is then told
// "<operation> failed: <cause>". An operation that words its own failure
// raises the error with its name already in the text; nothing is put in
// front of that.
class SceneError
{
    Q_DECLARE_TR_FUNCTIONS(sceneedit)

public:
    SceneError() = default;
    // A cause. file and offset: where it happened, when that is known.
    explicit SceneError(const QString &message, const QString &file = QString(),
                        qint64 offset = -1);
    // The failure of `operation` in its own words: `message` names the
    // operation already.
    [[nodiscard]] static SceneError inOperation(const QString &operation, const QString &message);

    // Makes a cause the failure of `operation`. An error that is already the
    // failure of that operation stays as it is; the failure of another
    // operation becomes the cause of this one.
    void claim(const QString &operation);

    [[nodiscard]] const QString &file() const { return fileName; }
    [[nodiscard]] qint64 offset() const { return at; }
    // The operation that failed; empty for a cause nothing has claimed yet.
    [[nodiscard]] const QString &operation() const { return failed; }
    // What the user is told.
    [[nodiscard]] QString toString() const;

private:
    QString text;
    QString fileName;
    qint64 at = -1;
    QString failed;
    // The text names the operation itself.
    bool ownWords = false;
};
