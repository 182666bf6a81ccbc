#include "objdefrecord.h"

#include "bytes.h"

#include <cstring>

void ObjDefRecord::setName(const QByteArray &text)
{
    // A longer name keeps its full length in name_length; the model reads the
    // rest from the scene file whenever the whole name is needed.
    bytes::writeText(name, nameField, text);
}

QByteArray ObjDefRecord::toBytes() const
{
    QByteArray out(size, '\0');
    char *p = out.data();
    bytes::writeU32(p + 0, quint32(index));
    bytes::writeU32(p + 4, quint32(record_offset));
    bytes::writeU32(p + 8, quint32(record_length));
    bytes::writeU32(p + 12, quint32(name_length));
    std::memcpy(p + 16, name, nameField);
    bytes::writeU32(p + 68, quint32(type));
    bytes::writeU32(p + 72, quint32(data_length));
    bytes::writeU32(p + 76, quint32(data_offset));
    return out;
}

ObjDefRecord ObjDefRecord::fromBytes(const char *p)
{
    ObjDefRecord r;
    r.index = bytes::readI32(p + 0);
    r.record_offset = bytes::readI32(p + 4);
    r.record_length = bytes::readI32(p + 8);
    r.name_length = bytes::readI32(p + 12);
    bytes::readText(r.name, p + 16, nameField);
    r.type = bytes::readI32(p + 68);
    r.data_length = bytes::readI32(p + 72);
    r.data_offset = bytes::readI32(p + 76);
    return r;
}
