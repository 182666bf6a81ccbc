#pragma once

#include "scenebuilder.h"

#include <QByteArray>
#include <QString>

// Small helpers shared by the scene model tests.
namespace scenefiles {

// The whole physical file expected after an edit that leaves `newContent` as
// the content: the file never becomes shorter, and the bytes freed by a
// shrinking edit keep their old values unless `filled` (then they are 0).
[[nodiscard]] QByteArray expectedAfter(const QByteArray &oldFile, qint64 oldLength,
                                       const QByteArray &newContent, bool filled);

// The logical content of a built scene (without the bytes behind its end).
[[nodiscard]] QByteArray content(const scenebuilder::Scene &scene);

[[nodiscard]] quint32 u32At(const QByteArray &bytes, qint64 at);
void putU32(QByteArray &bytes, qint64 at, quint32 value);
void putU16(QByteArray &bytes, qint64 at, quint16 value);

} // namespace scenefiles
