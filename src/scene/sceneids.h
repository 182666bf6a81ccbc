#pragma once

#include <QtGlobal>

// Element identifiers and codes of the scene file that the model recognises.
namespace sceneids {

constexpr quint16 objectsChunk = 0x4000;
constexpr quint16 objectRecord = 0x4010;
constexpr quint16 objectMain = 0x4011;
constexpr quint16 sectorLink = 0x4020;
constexpr quint16 modelKind = 0x2012;
constexpr quint16 definitionsChunk = 0xAE20;
constexpr quint16 definitionRecord = 0xAE21;

// The only definition type whose data begins with a behaviour block.
constexpr qint32 enemyWithScript = 27;

} // namespace sceneids
