#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Writes scene files and fragments from a short description, from the file
// layout alone. It never calls the editor's model, so tests can compare what
// the model did with bytes the model did not produce.
namespace scenebuilder {

struct Object
{
    // A record whose first sub-record is 0x0010: only `raw` follows its header.
    // (Written as a well-formed 0x0010 sub-record: u16 0x0010, u32 6 + size, raw.)
    bool plain = false;
    QByteArray raw;

    QByteArray name;
    // Coordinates x, y, z; four rotation values; scaling x, y, z.
    std::array<float, 10> placement{0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    // The fourth triple; when unset the coordinates are repeated there.
    bool hasFourth = false;
    std::array<float, 3> fourth{0, 0, 0};
    quint32 unknown12 = 0; // the u32 at R+12
    // The 0x4011 sub-record's length field. Edits never change it, so after
    // a rename it no longer matches; -1 writes the length it has when built.
    qint64 mainLength = -1;
    QByteArray sector;
    bool sectorLink = true; // false: the kind sub-record follows the fourth triple directly
    quint16 kind = 0x2012;
    QByteArray model;    // kind 0x2012: the model name
    QByteArray kindData; // any other kind: the kind sub-record's data
    QByteArray tail;     // bytes after the kind sub-record, inside the record
};

struct Definition
{
    QByteArray name;
    qint32 type = 5;
    // Type 5: 10 bytes before the script length; type 27: the 79-byte
    // behaviour block. Shorter values are padded with zero bytes.
    QByteArray prefix;
    QByteArray script;
    QByteArray data; // any other type: the whole data
};

struct Scene
{
    quint16 fileId = 0x4D4D;
    QByteArray beforeObjects;     // content between the file header and the objects chunk
    std::vector<Object> objects;
    std::vector<Definition> definitions;
    QByteArray afterDefinitions;  // content behind the definitions chunk
    QByteArray behindLogicalEnd;  // trailing bytes behind the logical file length
};

[[nodiscard]] QByteArray objectRecord(const Object &object);
[[nodiscard]] QByteArray definitionRecord(const Definition &definition);
[[nodiscard]] QByteArray behaviourBlock(const Definition &definition); // first 79 data bytes
[[nodiscard]] QByteArray build(const Scene &scene);

// Offsets inside a built file, for tests that patch bytes by hand.
[[nodiscard]] qint64 objectsChunkOffset(const Scene &scene);
[[nodiscard]] qint64 definitionsChunkOffset(const Scene &scene);
[[nodiscard]] qint64 objectRecordOffset(const Scene &scene, int i);     // 0-based
[[nodiscard]] qint64 definitionRecordOffset(const Scene &scene, int i); // 0-based

bool writeFile(const QString &path, const QByteArray &bytes);
[[nodiscard]] QByteArray readFile(const QString &path);

// A small but varied scene: objects of several kinds (with and without a
// model, one 0x0010 record), definitions of types 5, 27 and others.
[[nodiscard]] Scene sampleScene();

} // namespace scenebuilder
