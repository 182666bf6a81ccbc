#include "sceneparser.h"

#include "blockreader.h"
#include "bytes.h"
#include "sceneids.h"

#include <QCoreApplication>

SceneParser::SceneParser(BlockReader &reader_) : reader(reader_) {}

int SceneParser::scriptPrefix(qint32 type)
{
    return type == 5 ? 10 : type == 27 ? 79 : -1;
}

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
    for (qint64 start = 0; firstRecord < 0 && start + 8 <= size; start += scanBlock) {
        const qint64 length = qMin(scanBlock + 8, size - start);
        buffer.resize(qsizetype(length));
        if (!reader.read(start, buffer.data(), length))
            return readFailed();
        const char *b = buffer.constData();
        // i is the candidate chunk start, i + 6 its first record.
        for (qint64 i = 0; i + 8 <= length; ++i) {
            if (bytes::readU16(b + i) != sceneids::objectsChunk)
                continue;
            const quint16 next = bytes::readU16(b + i + 6);
            if (next == sceneids::objectRecord) {
                firstRecord = start + i + 6;
                break;
            }
            if (emptyChunk < 0 && next == sceneids::definitionsChunk
                && bytes::readU32(b + i + 2) == 6)
                emptyChunk = start + i;
        }
    }
    return true;
}

bool SceneParser::parseObject(qint64 at, qint64 limit, ParsedObject &out)
{
    out = ParsedObject();
    quint16 id = 0;
    quint32 length = 0;
    if (at + 8 > limit)
        return fail(tr("The object record at offset %1 does not fit before offset %2.")
                        .arg(at)
                        .arg(limit));
    if (!reader.readU16(at, id) || !reader.readU32(at + 2, length))
        return readFailed();
    if (id != sceneids::objectRecord)
        return fail(tr("Expected an object record at offset %1 but found identifier 0x%2.")
                        .arg(at)
                        .arg(id, 4, 16, QLatin1Char('0')));
    if (length < 8)
        return fail(tr("The object record at offset %1 claims %2 bytes, less than its header.")
                        .arg(at)
                        .arg(length));
    if (qint64(length) > limit - at)
        return fail(tr("The object record at offset %1 claims %2 bytes and runs past offset %3.")
                        .arg(at)
                        .arg(length)
                        .arg(limit));
    const qint64 end = at + length;
    out.end = end;

    quint16 first = 0;
    if (!reader.readU16(at + 6, first))
        return readFailed();
    if (first != sceneids::objectMain)
        return true; // not listed; stepped over by its length

    auto tooShort = [&](const char *what) {
        return fail(tr("The object record at offset %1 (%2 bytes) is too short for its %3.")
                        .arg(at)
                        .arg(length)
                        .arg(tr(what)));
    };

    SectorListRecord &r = out.record;
    r.record_offset = qint32(at);
    r.record_length = qint32(length);

    quint32 nameLength = 0;
    if (at + 22 > end)
        return tooShort(QT_TRANSLATE_NOOP("sceneedit", "name"));
    if (!reader.readU32(at + 18, nameLength))
        return readFailed();
    if (nameLength < 7)
        return fail(tr("The name of the object at offset %1 claims %2 bytes, less than its "
                       "header.")
                        .arg(at)
                        .arg(nameLength));
    const qint64 n = qint64(nameLength) - 7;
    // The name sub-record and the four float groups behind it.
    if (n > end - at - 99)
        return tooShort(QT_TRANSLATE_NOOP("sceneedit", "name and placement"));
    if (!reader.readBytes(at + 22, n, out.name))
        return readFailed();
    r.name_length = qint32(n);
    r.setName(out.name);
    r.position_offset = qint32(at + 29 + n);
    for (int i = 0; i < 3; ++i)
        if (!reader.readF32(at + 29 + n + 4 * i, r.position[i]))
            return readFailed();
    for (int i = 0; i < 4; ++i)
        if (!reader.readF32(at + 47 + n + 4 * i, r.rotation[i]))
            return readFailed();
    for (int i = 0; i < 3; ++i)
        if (!reader.readF32(at + 69 + n + 4 * i, r.scaling[i]))
            return readFailed();

    qint64 kindAt = at + 99 + n;
    quint16 next = 0;
    if (kindAt + 6 > end)
        return tooShort(QT_TRANSLATE_NOOP("sceneedit", "kind sub-record"));
    if (!reader.readU16(kindAt, next))
        return readFailed();
    if (next == sceneids::sectorLink) {
        // An object without a sector link has its kind sub-record right here.
        quint32 linkLength = 0;
        quint32 sectorLength = 0;
        if (kindAt + 12 > end)
            return tooShort(QT_TRANSLATE_NOOP("sceneedit", "sector link"));
        if (!reader.readU32(kindAt + 2, linkLength) || !reader.readU32(kindAt + 8, sectorLength))
            return readFailed();
        if (sectorLength < 7)
            return fail(tr("The sector name of the object at offset %1 claims %2 bytes, less "
                           "than its header.")
                            .arg(at)
                            .arg(sectorLength));
        if (qint64(sectorLength) > end - kindAt - 6)
            return tooShort(QT_TRANSLATE_NOOP("sceneedit", "sector name"));
        const qint64 m = qint64(sectorLength) - 7;
        if (!reader.readBytes(kindAt + 12, m, out.sector))
            return readFailed();
        r.link_length = qint32(linkLength);
        r.sector_length = qint32(m);
        r.setSector(out.sector);
        kindAt += 6 + qint64(sectorLength);
    }

    quint16 kind = 0;
    quint32 kindLength = 0;
    if (kindAt + 6 > end)
        return tooShort(QT_TRANSLATE_NOOP("sceneedit", "kind sub-record"));
    if (!reader.readU16(kindAt, kind) || !reader.readU32(kindAt + 2, kindLength))
        return readFailed();
    const quint32 least = kind == sceneids::modelKind ? 7 : 6;
    if (kindLength < least)
        return fail(tr("The kind sub-record of the object at offset %1 claims %2 bytes, less "
                       "than its header.")
                        .arg(at)
                        .arg(kindLength));
    if (qint64(kindLength) > end - kindAt)
        return tooShort(QT_TRANSLATE_NOOP("sceneedit", "kind sub-record"));
    r.kind = qint16(kind);
    r.kind_length = qint32(kindLength);
    r.kind_offset = qint32(kindAt + 6);
    if (kind == sceneids::modelKind && !reader.readBytes(kindAt + 6, qint64(kindLength) - 7, out.model))
        return readFailed();
    out.listed = true;
    return true;
}

bool SceneParser::parseDefinition(qint64 at, qint64 limit, ParsedDefinition &out)
{
    out = ParsedDefinition();
    quint16 id = 0;
    quint32 length = 0;
    if (at + 6 > limit)
        return fail(tr("The definition record at offset %1 does not fit before offset %2.")
                        .arg(at)
                        .arg(limit));
    if (!reader.readU16(at, id) || !reader.readU32(at + 2, length))
        return readFailed();
    if (id != sceneids::definitionRecord)
        return fail(tr("Expected a definition record at offset %1 but found identifier 0x%2.")
                        .arg(at)
                        .arg(id, 4, 16, QLatin1Char('0')));
    if (length < 29)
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
    if (!reader.readU32(at + 8, nameLength))
        return readFailed();
    if (nameLength < 7 || qint64(nameLength) - 7 > qint64(length) - 29)
        return fail(tr("The name of the definition at offset %1 claims %2 bytes, which does "
                       "not fit its record of %3 bytes.")
                        .arg(at)
                        .arg(nameLength)
                        .arg(length));
    const qint64 n = qint64(nameLength) - 7;
    quint32 type = 0;
    quint32 dataLength = 0;
    if (!reader.readBytes(at + 12, n, out.name) || !reader.readU32(at + 19 + n, type)
        || !reader.readU32(at + 25 + n, dataLength))
        return readFailed();
    if (dataLength < 6 || 23 + n + qint64(dataLength) != qint64(length))
        return fail(tr("The definition record at offset %1 claims %2 bytes, but its name, type "
                       "and data sub-records hold %3.")
                        .arg(at)
                        .arg(length)
                        .arg(23 + n + qint64(dataLength)));
    ObjDefRecord &r = out.record;
    r.record_offset = qint32(at);
    r.record_length = qint32(length);
    r.name_length = qint32(n);
    r.setName(out.name);
    r.type = qint32(type);
    r.data_length = qint32(dataLength);
    r.data_offset = qint32(at + 29 + n);
    out.end = at + length;

    const int prefix = scriptPrefix(r.type);
    if (prefix >= 0) {
        const qint64 room = qint64(dataLength) - 6 - prefix - 4;
        quint32 script = 0;
        if (room < 0)
            return fail(tr("The data of definition \"%1\" at offset %2 holds %3 bytes, too few "
                           "for its script length.")
                            .arg(QString::fromLatin1(out.name),
                                 QString::number(at),
                                 QString::number(qint64(dataLength) - 6)));
        if (!reader.readU32(r.data_offset + prefix, script))
            return readFailed();
        if (qint64(script) > room)
            return fail(tr("The script of definition \"%1\" at offset %2 claims %3 bytes, but "
                           "its data has room for %4.")
                            .arg(QString::fromLatin1(out.name),
                                 QString::number(at),
                                 QString::number(script),
                                 QString::number(room)));
        out.scriptLength = qint64(script);
    }
    return true;
}
