/*
 * Builds byte images of scene files for tests and the demo. Each chunk, record and sub-record
 * starts with a little-endian 16-bit id and a 32-bit length that counts its own 6-byte header.
 * build writes the file header, the 0x4000 object chunk and the 0xAE20 definition chunk, filling
 * in each length after the content is known. The offset helpers rebuild the same records to find
 * where each one lands in the built bytes. sampleScene supplies a scene that mixes plain, kind and
 * model objects with scripted and raw definitions.
 */
#include "scenebuilder.h"

#include <QFile>

#include <cstring>

namespace scenebuilder {

namespace {

// Identifiers of the sub-records the editor steps over without reading them.
// Their values are arbitrary for the editor; these are the ones the game uses
// most, so that built files look like real ones in a hex view.
constexpr quint16 objectMainId = 0x4011;
constexpr quint16 plainId = 0x0010;
constexpr quint16 objectNameId = 0x4012;
constexpr quint16 coordinatesId = 0x4013;
constexpr quint16 rotationId = 0x4014;
constexpr quint16 scalingId = 0x4015;
constexpr quint16 fourthId = 0x4016;
constexpr quint16 sectorLinkId = 0x4020;
constexpr quint16 sectorNameId = 0x4021;
// Name, type and data sub-records nested inside each 0xAE21 definition record.
constexpr quint16 definitionNameId = 0xAE22;
constexpr quint16 definitionTypeId = 0xAE23;
constexpr quint16 definitionDataId = 0xAE24;

// Low byte first: 0x4011 is written as 0x11 then 0x40.
void putU16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void putU32(QByteArray &out, quint32 v)
{
    // Least significant byte first, four bytes in all.
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xff));
}

void putF32(QByteArray &out, float f)
{
    quint32 bits = 0;
    // memcpy copies the float's bit pattern so it can be written as a little-endian 32-bit value.
    std::memcpy(&bits, &f, sizeof bits);
    putU32(out, bits);
}

// Overwrites four bytes in place, so at + 3 must already lie inside out.
void setU32(QByteArray &out, qint64 at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = char((v >> (8 * i)) & 0xff);
}

// A text sub-record: header, the text, one NUL.
void putText(QByteArray &out, quint16 id, const QByteArray &text)
{
    putU16(out, id);
    // 6 header bytes, the text and its NUL: "Guard" gives 5 + 7 = 12.
    putU32(out, quint32(text.size() + 7));
    out.append(text);
    out.append('\0');
}

void putFloats(QByteArray &out, quint16 id, const float *values, int count)
{
    putU16(out, id);
    // Three floats give 6 + 12 = 18.
    putU32(out, quint32(6 + 4 * count));
    for (int i = 0; i < count; ++i)
        putF32(out, values[i]);
}

QByteArray padded(const QByteArray &bytes, int size)
{
    // Cuts longer input and zero-fills shorter input, so an empty prefix becomes size zeros.
    QByteArray out = bytes.left(size);
    out.append(QByteArray(size - out.size(), '\0'));
    return out;
}

// The data sub-record's content (without its header).
QByteArray definitionData(const Definition &d)
{
    QByteArray data;
    // An empty type-5 script gives 10 zero prefix bytes plus a zero length: 14 bytes.
    if (d.type == 5 || d.type == 27) {
        data = padded(d.prefix, d.type == 5 ? 10 : 79);
        putU32(data, quint32(d.script.size()));
        data.append(d.script);
    } else {
        data = d.data;
    }
    return data;
}

qint64 objectsSize(const Scene &scene)
{
    // Starts with the chunk's own 6-byte header.
    qint64 size = 6;
    for (const Object &o : scene.objects)
        size += objectRecord(o).size();
    return size;
}

} // namespace

QByteArray objectRecord(const Object &o)
{
    QByteArray body; // everything behind the record header
    if (o.plain) {
        putU16(body, plainId);
        // Plain records wrap the raw bytes alone under a single sub-record.
        putU32(body, quint32(o.raw.size() + 6));
        body.append(o.raw);
    } else {
        QByteArray inner; // the 0x4011 sub-record's content
        putU32(inner, o.unknown12);
        putText(inner, objectNameId, o.name);
        putFloats(inner, coordinatesId, o.placement.data(), 3);
        putFloats(inner, rotationId, o.placement.data() + 3, 4);
        putFloats(inner, scalingId, o.placement.data() + 7, 3);
        // Without hasFourth, the fourth triple repeats the coordinates.
        putFloats(inner, fourthId, o.hasFourth ? o.fourth.data() : o.placement.data(), 3);
        if (o.sectorLink) {
            putU16(inner, sectorLinkId);
            // Counts its own header plus the nested text sub-record: "Sector_North" gives 12 + 13
            // = 25.
            putU32(inner, quint32(o.sector.size() + 13));
            putText(inner, sectorNameId, o.sector);
        }
        // Kind 0x2012 carries the model name as text; every other kind carries its raw bytes.
        if (o.kind == 0x2012) {
            putText(inner, o.kind, o.model);
        } else {
            putU16(inner, o.kind);
            putU32(inner, quint32(o.kindData.size() + 6));
            inner.append(o.kindData);
        }
        inner.append(o.tail);
        putU16(body, objectMainId);
        // A non-negative mainLength is written as given instead of the computed length.
        putU32(body, quint32(o.mainLength >= 0 ? o.mainLength : inner.size() + 6));
        body.append(inner);
    }
    QByteArray record;
    putU16(record, 0x4010);
    putU32(record, quint32(body.size() + 6));
    record.append(body);
    return record;
}

QByteArray definitionRecord(const Definition &d)
{
    const QByteArray data = definitionData(d);
    QByteArray record;
    putU16(record, 0xAE21);
    // Header 6, name sub-record name + 7, type sub-record 10, data header 6, plus data: "Barrel"
    // with 8 bytes gives 43.
    putU32(record, quint32(23 + d.name.size() + data.size() + 6));
    putText(record, definitionNameId, d.name);
    putU16(record, definitionTypeId);
    // Always 10: a 6-byte header and one 32-bit type.
    putU32(record, 10);
    putU32(record, quint32(d.type));
    putU16(record, definitionDataId);
    putU32(record, quint32(data.size() + 6));
    record.append(data);
    return record;
}

QByteArray behaviourBlock(const Definition &d)
{
    // For type 27 this is exactly the prefix padded to 79 bytes.
    return definitionData(d).left(79);
}

QByteArray build(const Scene &scene)
{
    QByteArray out;
    putU16(out, scene.fileId);
    // Patched at offset 2 once everything up to afterDefinitions is written.
    putU32(out, 0); // logical length, set below
    out.append(scene.beforeObjects);

    const qint64 objectsChunk = out.size();
    putU16(out, 0x4000);
    putU32(out, 0);
    for (const Object &o : scene.objects)
        out.append(objectRecord(o));
    // The chunk length includes its own 6-byte header.
    setU32(out, objectsChunk + 2, quint32(out.size() - objectsChunk));

    const qint64 definitionsChunk = out.size();
    putU16(out, 0xAE20);
    putU32(out, 0);
    for (const Definition &d : scene.definitions)
        out.append(definitionRecord(d));
    setU32(out, definitionsChunk + 2, quint32(out.size() - definitionsChunk));

    out.append(scene.afterDefinitions);
    // Set before behindLogicalEnd is appended, so those trailing bytes fall outside the logical
    // length.
    setU32(out, 2, quint32(out.size()));
    out.append(scene.behindLogicalEnd);
    return out;
}

qint64 objectsChunkOffset(const Scene &scene)
{
    // Past the 6-byte file header and any beforeObjects bytes.
    return 6 + scene.beforeObjects.size();
}

qint64 definitionsChunkOffset(const Scene &scene)
{
    return objectsChunkOffset(scene) + objectsSize(scene);
}

qint64 objectRecordOffset(const Scene &scene, int i)
{
    // Index 0 lies just past the chunk header; each later index rebuilds every record before it.
    qint64 at = objectsChunkOffset(scene) + 6;
    for (int k = 0; k < i; ++k)
        at += objectRecord(scene.objects.at(size_t(k))).size();
    return at;
}

qint64 definitionRecordOffset(const Scene &scene, int i)
{
    qint64 at = definitionsChunkOffset(scene) + 6;
    for (int k = 0; k < i; ++k)
        at += definitionRecord(scene.definitions.at(size_t(k))).size();
    return at;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write or a failed flush counts as failure.
    return file.write(bytes) == bytes.size() && file.flush();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An open failure returns the same empty array as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

Scene sampleScene()
{
    Scene s;

    Object tower;
    tower.name = "Tower01";
    tower.placement = {10.5f, -2.25f, 300.0f, 0.0f, 0.7071f, 0.0f, 0.7071f, 1.0f, 2.0f, 1.0f};
    tower.unknown12 = 0x01020304;
    tower.sector = "Sector_North";
    tower.model = "tower_big.mdl";
    s.objects.push_back(tower);

    Object plain;
    plain.plain = true;
    plain.raw = QByteArray("\x40\x10\x20\x40\xAE\x21\x00\x01", 8); // identifiers inside must not confuse a walk
    s.objects.push_back(plain);

    Object lamp;
    lamp.name = "Lamp_7";
    lamp.placement = {1, 2, 3, 0, 0, 0, 1, 0.5f, 0.5f, 0.5f};
    // The fourth triple differs from the coordinates only because hasFourth is set.
    lamp.hasFourth = true;
    lamp.fourth = {9, 9, 9};
    lamp.sector = "Sector_South";
    lamp.kind = 0x1005;
    lamp.kindData = QByteArray("\x01\x00\x00\x00\xff", 5);
    lamp.tail = QByteArray("\x33\x44\x00\x00\x00\x00", 6);
    s.objects.push_back(lamp);

    Object guard;
    guard.name = "Guard";
    guard.placement = {-100, 0, 55.5f, 1, 0, 0, 0, 1, 1, 1};
    // An empty sector still gets a text sub-record, 7 bytes holding only its NUL.
    guard.sector = "";
    guard.kind = 0x8003; // announced as a negative kind code
    guard.kindData = QByteArray(3, '\x07');
    s.objects.push_back(guard);

    Object crate;
    crate.name = "Crate";
    crate.sector = "Sector_North";
    crate.model = "crate.mdl";
    crate.tail = QByteArray("\x50\x00\x06\x00\x00\x00", 6);
    s.objects.push_back(crate);

    Definition start;
    start.name = "StartScript";
    start.type = 5;
    // Exactly 10 bytes, so padding leaves it unchanged.
    start.prefix = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a", 10);
    start.script = "SetTimer 1 30\r\nWaitFor Timer 1\r\nEndMission\r\n";
    s.definitions.push_back(start);

    Definition soldier;
    soldier.name = "Soldier";
    soldier.type = 27;
    for (int i = 0; i < 79; ++i)
        soldier.prefix.append(char(i * 3 + 1));
    soldier.script = "Patrol A B\r\nAttack Player\r\n";
    s.definitions.push_back(soldier);

    Definition barrel;
    barrel.name = "Barrel";
    barrel.type = 4;
    barrel.data = QByteArray("\x10\x00\x00\x00\x20\x00\x00\x00", 8);
    s.definitions.push_back(barrel);

    Definition quiet;
    quiet.name = "Quiet";
    quiet.type = 5;
    // Written as a zero length field with nothing after it.
    quiet.script = ""; // a script of length 0
    s.definitions.push_back(quiet);

    Definition sniper;
    sniper.name = "Sniper";
    sniper.type = 27;
    sniper.prefix = QByteArray(79, '\x5a');
    sniper.script = "Aim\r\n";
    s.definitions.push_back(sniper);

    Definition door;
    door.name = "Door";
    door.type = 12;
    door.data = QByteArray("\xAE\x21\x00\x00", 4);
    s.definitions.push_back(door);

    // Written after the definition chunk and counted in the logical length.
    s.afterDefinitions = QByteArray("\x00\x00\x01\x00", 4);
    return s;
}

} // namespace scenebuilder
