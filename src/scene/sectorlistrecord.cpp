#include "sectorlistrecord.h"

#include "bytes.h"

#include <cstring>

void SectorListRecord::setName(const QByteArray &text)
{
    bytes::writeText(name, nameField, text);
}

void SectorListRecord::setSector(const QByteArray &text)
{
    bytes::writeText(sector, sectorField, text);
}

QByteArray SectorListRecord::toBytes() const
{
    QByteArray out(size, '\0');
    char *p = out.data();
    bytes::writeU32(p + 0, quint32(index));
    bytes::writeU32(p + 4, quint32(record_offset));
    bytes::writeU32(p + 8, quint32(record_length));
    bytes::writeU32(p + 20, quint32(name_length));
    std::memcpy(p + 24, name, nameField);
    for (int i = 0; i < 3; ++i)
        bytes::writeF32(p + 84 + 4 * i, position[i]);
    for (int i = 0; i < 4; ++i)
        bytes::writeF32(p + 96 + 4 * i, rotation[i]);
    for (int i = 0; i < 3; ++i)
        bytes::writeF32(p + 112 + 4 * i, scaling[i]);
    bytes::writeU32(p + 124, quint32(link_length));
    bytes::writeU32(p + 128, quint32(sector_length));
    std::memcpy(p + 132, sector, sectorField);
    bytes::writeU16(p + 232, quint16(kind));
    bytes::writeU32(p + 236, quint32(kind_length));
    bytes::writeU32(p + 240, quint32(kind_offset));
    bytes::writeU32(p + 244, quint32(position_offset));
    return out;
}

SectorListRecord SectorListRecord::fromBytes(const char *p)
{
    SectorListRecord r;
    r.index = bytes::readI32(p + 0);
    r.record_offset = bytes::readI32(p + 4);
    r.record_length = bytes::readI32(p + 8);
    r.name_length = bytes::readI32(p + 20);
    bytes::readText(r.name, p + 24, nameField);
    for (int i = 0; i < 3; ++i)
        r.position[i] = bytes::readF32(p + 84 + 4 * i);
    for (int i = 0; i < 4; ++i)
        r.rotation[i] = bytes::readF32(p + 96 + 4 * i);
    for (int i = 0; i < 3; ++i)
        r.scaling[i] = bytes::readF32(p + 112 + 4 * i);
    r.link_length = bytes::readI32(p + 124);
    r.sector_length = bytes::readI32(p + 128);
    bytes::readText(r.sector, p + 132, sectorField);
    r.kind = qint16(bytes::readU16(p + 232));
    r.kind_length = bytes::readI32(p + 236);
    r.kind_offset = bytes::readI32(p + 240);
    r.position_offset = bytes::readI32(p + 244);
    return r;
}
