#pragma once

#include <QtGlobal>

// The layout of the scene file as the model reads and writes it: element
// identifiers, the place and width of every field the model touches, and the
// sizes that follow from them. Everything is little-endian. Offsets inside an
// element count from its first byte. A field that stands behind a text of
// variable length is given as it stands when the text is empty; its place in
// a record is that offset plus the text's byte count.
namespace sceneids {

// A field of fixed width at a fixed offset.
struct Field
{
    int offset;
    int width;

    [[nodiscard]] constexpr int end() const { return offset + width; }
};

constexpr quint16 objectsChunk = 0x4000;
constexpr quint16 objectRecord = 0x4010;
constexpr quint16 objectMain = 0x4011;
constexpr quint16 sectorLink = 0x4020;
constexpr quint16 modelKind = 0x2012;
constexpr quint16 definitionsChunk = 0xAE20;
constexpr quint16 definitionRecord = 0xAE21;

// Every chunk, record and sub-record begins with this header; its length
// counts the header and everything the element holds.
namespace element {
constexpr Field id{0, 2};     // u16
constexpr Field length{2, 4}; // u32
constexpr int headerSize = length.end();
} // namespace element

// A name, a sector name or a model name stands in a sub-record of its own
// and is followed by one NUL: the sub-record is the text's byte count plus
// textOverhead long.
constexpr int nulSize = 1;
constexpr int textOverhead = element::headerSize + nulSize;

// The file is one element whose length is where its content ends.
namespace file {
constexpr Field logicalLength = element::length; // u32
} // namespace file

// An objects or definitions chunk: its records follow its header directly.
namespace chunk {
constexpr Field length = element::length; // u32
constexpr int firstRecord = element::headerSize;
// A chunk header followed by the identifier of its first record.
constexpr int headerAndFirstId = firstRecord + element::id.width;
// The definitions chunk is looked for no later than this many bytes before
// the physical end of the file.
constexpr int definitionsEndMargin = 20;
} // namespace chunk

// An object record (objectRecord). n is the byte count of its name.
namespace object {
constexpr Field id = element::id;         // u16
constexpr Field length = element::length; // u32
constexpr Field firstSubRecord{6, 2};     // u16: objectMain for a listed object
constexpr Field nameLength{18, 4};        // u32: n + textOverhead
constexpr int name = nameLength.end();    // n bytes, then NUL
// Behind the name, each at + n; each float group stands behind a 6-byte
// header that is never interpreted.
constexpr Field coordinates{29, 12};  // 3 x f32: x, y, z
constexpr Field rotation{47, 16};     // 4 x f32
constexpr Field scaling{69, 12};      // 3 x f32: x, y, z
constexpr Field fourthTriple{87, 12}; // 3 x f32: a copy of the coordinates
// The sector link, or for an object without one its kind sub-record.
constexpr int afterPlacement = fourthTriple.end();
constexpr int floatWidth = 4;
} // namespace object

// The sector link sub-record (sectorLink) behind an object's placement, and
// the sub-record inside it that holds the sector name. m is that name's byte
// count.
namespace link {
constexpr Field length = element::length; // u32
constexpr int inner = element::headerSize;
constexpr Field nameLength{inner + element::length.offset, 4}; // u32: m + textOverhead
constexpr int name = nameLength.end(); // m bytes, then NUL
} // namespace link

// The kind sub-record behind the sector link: its identifier is the
// object's kind code. For modelKind its data is the model name and a NUL.
namespace kind {
constexpr Field code = element::id;       // u16
constexpr Field length = element::length; // u32
constexpr int data = element::headerSize;
} // namespace kind

// A definition record (definitionRecord). n is the byte count of its name.
namespace definition {
constexpr Field id = element::id;         // u16
constexpr Field length = element::length; // u32
constexpr Field nameLength{8, 4};         // u32: n + textOverhead
constexpr int name = nameLength.end();    // n bytes, then NUL
// Behind the name, each at + n.
constexpr Field type{19, 4};        // i32: the definition type code
constexpr int dataRecord = 23;      // the data sub-record, the record's last
constexpr Field dataLength{dataRecord + element::length.offset, 4}; // u32
constexpr int data = dataRecord + element::headerSize;
// A record with an empty name and no data bytes.
constexpr int leastLength = data;
} // namespace definition

// The definition types whose data ends in a script: a u32 script length,
// then that many bytes. Type 5 has 10 bytes in front of the script length
// that are never interpreted, type 27 its behaviour block.
constexpr qint32 withScript = 5;
constexpr qint32 enemyWithScript = 27;
constexpr int scriptLead = 10;
constexpr int behaviourBlockSize = 79;
constexpr Field scriptLength{0, 4}; // u32, at the data byte the lead ends at

// Bytes in front of the script length in a definition's data; -1 for a type
// without a script.
[[nodiscard]] constexpr int scriptPrefix(qint32 type)
{
    return type == withScript ? scriptLead : type == enemyWithScript ? behaviourBlockSize : -1;
}

// Data bytes around a script of a definition: the data sub-record's header,
// the lead and the script length.
[[nodiscard]] constexpr int scriptOverhead(int prefix)
{
    return element::headerSize + prefix + scriptLength.width;
}

} // namespace sceneids
