/*
 * Walks the object and definition records of a scene file through a BlockReader and turns each
 * into a SectorListRecord or ObjDefRecord that carries the offsets and lengths of its parts.
 * findObjectsChunk finds where the object records begin by a raw byte scan. parseObject and
 * parseDefinition then each read one record at a given offset, check every length it claims
 * against the record and the caller's limit, and report the record's end so the caller can step to
 * the next. Text sub-records carry a length that includes textOverhead, so every field behind a
 * name sits further on by the name's byte count. Each failure returns false and leaves its message
 * in failure, either composed here or taken from the reader.
 */
#include "sceneparser.h"

#include "blockreader.h"
#include "bytes.h"
#include "sceneids.h"

#include <QCoreApplication>

using namespace sceneids;

SceneParser::SceneParser(BlockReader &reader_) : reader(reader_) {}

// Both helpers return false, so a check can end its method with return fail(...) or return
// readFailed(); the message is tied to the reader's file name.
bool SceneParser::fail(const QString &text)
{
    failure = SceneError(text, reader.fileName());
    return false;
}

bool SceneParser::readFailed()
{
    failure = reader.error();
    return false;
}

// Returns true with both outputs at -1 when the file holds neither pattern, and false only when a
// read fails. emptyChunk keeps the first such chunk scanned before the first record is found, and
// no later one.
bool SceneParser::findObjectsChunk(qint64 &firstRecord, qint64 &emptyChunk)
{
    // The first object record right behind an objects chunk header marks
    // the objects chunk.
    // Scanned in large blocks: a file that is no scene file at all may be
    // searched to its end.
    firstRecord = -1;
    emptyChunk = -1;
    constexpr qint64 scanBlock = 1024 * 1024;
    const qint64 size = reader.size();
    QByteArray buffer;
    for (qint64 start = 0; firstRecord < 0 && start + chunk::headerAndFirstId <= size;
         start += scanBlock) {
        // Each block reads headerAndFirstId bytes past its own scanBlock, so a candidate that
        // starts in the last bytes of a block is still read whole. The last candidate of one block
        // is the first of the next and gets checked twice, with the same result. Near the end,
        // length shrinks to what the file has left.
        const qint64 length = qMin(scanBlock + chunk::headerAndFirstId, size - start);
        buffer.resize(qsizetype(length));
        if (!reader.read(start, buffer.data(), length))
            return readFailed();
        const char *b = buffer.constData();
        // i is the candidate chunk start.
        for (qint64 i = 0; i + chunk::headerAndFirstId <= length; ++i) {
            if (bytes::readU16(b + i) != sceneids::objectsChunk)
                continue;
            const quint16 next = bytes::readU16(b + i + chunk::firstRecord);
            if (next == sceneids::objectRecord) {
                firstRecord = start + i + chunk::firstRecord;
                break;
            }
            // An objects chunk whose length field equals a bare element header holds no records,
            // and the definitions chunk follows right behind it; its start goes to the caller.
            if (emptyChunk < 0 && next == sceneids::definitionsChunk
                && bytes::readU32(b + i + chunk::length.offset) == element::headerSize)
                emptyChunk = start + i;
        }
    }
    return true;
}

// out is reset first, so listed is set only once every sub-record has parsed. out.end is set as
// soon as the header is valid, which lets the caller step over an unlisted record too.
bool SceneParser::parseObject(qint64 at, qint64 limit, ParsedObject &out)
{
    out = ParsedObject();
    quint32 length = 0;
    if (!parseObjectHeader(at, limit, length))
        return false;
    out.end = at + length;

    quint16 first = 0;
    if (!reader.readU16(at + object::firstSubRecord.offset, first))
        return readFailed();
    if (first != sceneids::objectMain)
        return true; // not listed; stepped over by its length

    out.record.record_offset = qint32(at);
    out.record.record_length = qint32(length);
    qint64 linkAt = 0;
    qint64 kindAt = 0;
    // The steps run in file order, and each hands over the offset where the next sub-record
    // begins. The sector link is looked for right behind the placement, and the kind right behind
    // the link, or in its place when there is none.
    if (!parseNameAndPlacement(at, length, out, linkAt)
        || !parseSectorLink(at, length, linkAt, out, kindAt) || !parseKind(at, length, kindAt, out))
        return false;
    out.listed = true;
    return true;
}

bool SceneParser::parseObjectHeader(qint64 at, qint64 limit, quint32 &length)
{
    quint16 id = 0;
    // The header and the identifier of the first sub-record, which tells
    // whether the record is listed.
    constexpr qint64 least = object::firstSubRecord.end();
    // least is checked against limit before any read, so the id and length fields are never read
    // from beyond the limit.
    if (at + least > limit)
        return fail(tr("The object record at offset %1 does not fit before offset %2.")
                        .arg(at)
                        .arg(limit));
    if (!reader.readU16(at + object::id.offset, id)
        || !reader.readU32(at + object::length.offset, length))
        return readFailed();
    if (id != sceneids::objectRecord)
        return fail(tr("Expected an object record at offset %1 but found identifier 0x%2.")
                        .arg(at)
                        .arg(id, 4, 16, QLatin1Char('0')));
    if (length < least)
        return fail(tr("The object record at offset %1 claims %2 bytes, less than its header.")
                        .arg(at)
                        .arg(length));
    // A record that ends exactly at limit passes; one byte more is refused.
    if (qint64(length) > limit - at)
        return fail(tr("The object record at offset %1 claims %2 bytes and runs past offset %3.")
                        .arg(at)
                        .arg(length)
                        .arg(limit));
    return true;
}

// Each call marks what with QT_TRANSLATE_NOOP, so the word is collected for translation but is
// translated only here, inside the sentence.
bool SceneParser::objectTooShort(qint64 at, quint32 length, const char *what)
{
    return fail(tr("The object record at offset %1 (%2 bytes) is too short for its %3.")
                    .arg(at)
                    .arg(length)
                    .arg(tr(what)));
}

bool SceneParser::parseNameAndPlacement(qint64 at, quint32 length, ParsedObject &out,
                                        qint64 &next)
{
    const qint64 end = at + length;
    SectorListRecord &r = out.record;
    quint32 nameLength = 0;
    if (at + object::name > end)
        return objectTooShort(at, length, QT_TRANSLATE_NOOP("sceneedit", "name"));
    if (!reader.readU32(at + object::nameLength.offset, nameLength))
        return readFailed();
    // nameLength counts the sub-record's textOverhead bytes as well as the text, so it cannot be
    // smaller than that; n below is the text alone.
    if (nameLength < quint32(textOverhead))
        return fail(tr("The name of the object at offset %1 claims %2 bytes, less than its "
                       "header.")
                        .arg(at)
                        .arg(nameLength));
    const qint64 n = qint64(nameLength) - textOverhead;
    // The name sub-record and the four float groups behind it.
    if (n > end - at - object::afterPlacement)
        return objectTooShort(at, length, QT_TRANSLATE_NOOP("sceneedit", "name and placement"));
    if (!reader.readBytes(at + object::name, n, out.name))
        return readFailed();
    r.name_length = qint32(n);
    r.setName(out.name);
    // Every field behind the name lies n bytes further on than its fixed offset: with a 5-byte
    // name the coordinates start at at + object::coordinates.offset + 5.
    r.position_offset = qint32(at + object::coordinates.offset + n);
    const auto readFloats = [&](Field group, float *values) {
        // Reads group.width / floatWidth values, rounded up, into the caller's array, so position,
        // rotation and scaling must each hold that many floats.
        for (int i = 0; i * object::floatWidth < group.width; ++i) {
            if (!reader.readF32(at + group.offset + n + i * object::floatWidth, values[i]))
                return false;
        }
        return true;
    };
    if (!readFloats(object::coordinates, r.position) || !readFloats(object::rotation, r.rotation)
        || !readFloats(object::scaling, r.scaling))
        return readFailed();
    // next is where the optional sector link starts, or, without one, the kind sub-record.
    next = at + object::afterPlacement + n;
    return true;
}

// When the sub-record at linkAt is no sector link, returns true with next = linkAt and no sector
// filled in; otherwise reads the sector name and sets next past it.
bool SceneParser::parseSectorLink(qint64 at, quint32 length, qint64 linkAt, ParsedObject &out,
                                  qint64 &next)
{
    const qint64 end = at + length;
    quint16 id = 0;
    if (linkAt + element::headerSize > end)
        return objectTooShort(at, length, QT_TRANSLATE_NOOP("sceneedit", "kind sub-record"));
    if (!reader.readU16(linkAt + element::id.offset, id))
        return readFailed();
    next = linkAt;
    // An object without a sector link has its kind sub-record right here.
    if (id != sceneids::sectorLink)
        return true;
    quint32 linkLength = 0;
    quint32 sectorLength = 0;
    if (linkAt + link::name > end)
        return objectTooShort(at, length, QT_TRANSLATE_NOOP("sceneedit", "sector link"));
    if (!reader.readU32(linkAt + link::length.offset, linkLength)
        || !reader.readU32(linkAt + link::nameLength.offset, sectorLength))
        return readFailed();
    if (sectorLength < quint32(textOverhead))
        return fail(tr("The sector name of the object at offset %1 claims %2 bytes, less "
                       "than its header.")
                        .arg(at)
                        .arg(sectorLength));
    // sectorLength must fit between linkAt + link::inner and the record's end; m is then its text
    // bytes alone.
    if (qint64(sectorLength) > end - linkAt - link::inner)
        return objectTooShort(at, length, QT_TRANSLATE_NOOP("sceneedit", "sector name"));
    const qint64 m = qint64(sectorLength) - textOverhead;
    if (!reader.readBytes(linkAt + link::name, m, out.sector))
        return readFailed();
    SectorListRecord &r = out.record;
    r.link_length = qint32(linkLength);
    r.sector_length = qint32(m);
    r.setSector(out.sector);
    // next follows from the sector name's length, not from linkLength, which is only stored in the
    // record.
    next = linkAt + link::inner + qint64(sectorLength);
    return true;
}

bool SceneParser::parseKind(qint64 at, quint32 length, qint64 kindAt, ParsedObject &out)
{
    const qint64 end = at + length;
    quint16 code = 0;
    quint32 kindLength = 0;
    if (kindAt + kind::data > end)
        return objectTooShort(at, length, QT_TRANSLATE_NOOP("sceneedit", "kind sub-record"));
    if (!reader.readU16(kindAt + kind::code.offset, code)
        || !reader.readU32(kindAt + kind::length.offset, kindLength))
        return readFailed();
    const bool model = code == sceneids::modelKind;
    // Only a model kind carries a text sub-record, so only it needs textOverhead bytes; any other
    // kind needs just the element header.
    const quint32 least = quint32(model ? textOverhead : element::headerSize);
    if (kindLength < least)
        return fail(tr("The kind sub-record of the object at offset %1 claims %2 bytes, less "
                       "than its header.")
                        .arg(at)
                        .arg(kindLength));
    if (qint64(kindLength) > end - kindAt)
        return objectTooShort(at, length, QT_TRANSLATE_NOOP("sceneedit", "kind sub-record"));
    SectorListRecord &r = out.record;
    r.kind = qint16(code);
    r.kind_length = qint32(kindLength);
    r.kind_offset = qint32(kindAt + kind::data);
    // The model name is the kind's data less textOverhead bytes, read from kind::data onward.
    if (model
        && !reader.readBytes(kindAt + kind::data, qint64(kindLength) - textOverhead, out.model))
        return readFailed();
    return true;
}

// Works like parseObject: out is reset, the header and lengths are checked against limit, and then
// the name, type and data sub-records are read at offsets shifted by the name's text length n.
bool SceneParser::parseDefinition(qint64 at, qint64 limit, ParsedDefinition &out)
{
    out = ParsedDefinition();
    quint16 id = 0;
    quint32 length = 0;
    if (at + element::headerSize > limit)
        return fail(tr("The definition record at offset %1 does not fit before offset %2.")
                        .arg(at)
                        .arg(limit));
    if (!reader.readU16(at + definition::id.offset, id)
        || !reader.readU32(at + definition::length.offset, length))
        return readFailed();
    if (id != sceneids::definitionRecord)
        return fail(tr("Expected a definition record at offset %1 but found identifier 0x%2.")
                        .arg(at)
                        .arg(id, 4, 16, QLatin1Char('0')));
    if (length < quint32(definition::leastLength))
        return fail(tr("The definition record at offset %1 claims %2 bytes, less than its "
                       "name, type and data need.")
                        .arg(at)
                        .arg(length));
    if (qint64(length) > limit - at)
        return fail(tr("The definition record at offset %1 claims %2 bytes and runs past "
                       "offset %3.")
                        .arg(at)
                        .arg(length)
                        .arg(limit));
    quint32 nameLength = 0;
    if (!reader.readU32(at + definition::nameLength.offset, nameLength))
        return readFailed();
    // The record must hold leastLength bytes besides the name's text, so a name that leaves less
    // is refused before any of it is read.
    if (nameLength < quint32(textOverhead)
        || qint64(nameLength) - textOverhead > qint64(length) - definition::leastLength)
        return fail(tr("The name of the definition at offset %1 claims %2 bytes, which does "
                       "not fit its record of %3 bytes.")
                        .arg(at)
                        .arg(nameLength)
                        .arg(length));
    const qint64 n = qint64(nameLength) - textOverhead;
    quint32 type = 0;
    quint32 dataLength = 0;
    if (!reader.readBytes(at + definition::name, n, out.name)
        || !reader.readU32(at + definition::type.offset + n, type)
        || !reader.readU32(at + definition::dataLength.offset + n, dataLength))
        return readFailed();
    // The data sub-record comes last and must end exactly at the record's end. With a 4-byte name
    // and dataLength 20, length must be definition::dataRecord + 24; any other value is refused.
    const qint64 held = definition::dataRecord + n + qint64(dataLength);
    if (dataLength < quint32(element::headerSize) || held != qint64(length))
        return fail(tr("The definition record at offset %1 claims %2 bytes, but its name, type "
                       "and data sub-records hold %3.")
                        .arg(at)
                        .arg(length)
                        .arg(held));
    ObjDefRecord &r = out.record;
    r.record_offset = qint32(at);
    r.record_length = qint32(length);
    r.name_length = qint32(n);
    r.setName(out.name);
    r.type = qint32(type);
    r.data_length = qint32(dataLength);
    r.data_offset = qint32(at + definition::data + n);
    out.end = at + length;

    // scriptPrefix gives -1 for types without a script; otherwise it gives the number of data
    // bytes ahead of the script length field.
    const int prefix = sceneids::scriptPrefix(r.type);
    if (prefix >= 0) {
        // room is what the data has left for script text after scriptOverhead(prefix). A negative
        // room means the length field itself does not fit, so it is refused before being read; the
        // message gives the data's size without its element header.
        const qint64 room = qint64(dataLength) - scriptOverhead(prefix);
        quint32 script = 0;
        if (room < 0)
            return fail(tr("The data of definition \"%1\" at offset %2 holds %3 bytes, too few "
                           "for its script length.")
                            .arg(QString::fromLatin1(out.name),
                                 QString::number(at),
                                 QString::number(qint64(dataLength) - element::headerSize)));
        if (!reader.readU32(qint64(r.data_offset) + prefix + scriptLength.offset, script))
            return readFailed();
        // A script length read from the file that claims more than room is refused, so the script
        // never runs past its definition's data.
        if (qint64(script) > room)
            return fail(tr("The script of definition \"%1\" at offset %2 claims %3 bytes, but "
                           "its data has room for %4.")
                            .arg(QString::fromLatin1(out.name),
                                 QString::number(at),
                                 QString::number(script),
                                 QString::number(room)));
    }
    return true;
}
