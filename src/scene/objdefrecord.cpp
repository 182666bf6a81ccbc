#include "objdefrecord.h"

#include "bytes.h"
#include "indexfields.h"

namespace {

// The layout of "objdef.dat"; bytes 66 and 67 are never read.
const auto describe = [](auto &f, auto &r) {
    f.head(r);
    f.i32(12, r.name_length);
    f.text(16, r.name, ObjDefRecord::nameField);
    f.i32(68, r.type);
    f.i32(72, r.data_length);
    f.i32(76, r.data_offset);
};

} // namespace

void ObjDefRecord::setName(const QByteArray &text)
{
    // A longer name keeps its full length in name_length; the model reads the
    // rest from the scene file whenever the whole name is needed.
    bytes::writeText(name, nameField, text);
}

QByteArray ObjDefRecord::toBytes() const
{
    return writeIndexRecord(*this, describe);
}

ObjDefRecord ObjDefRecord::fromBytes(const char *p)
{
    return readIndexRecord<ObjDefRecord>(p, describe);
}
