/*
 * Converts a SectorListRecord to and from its 248-byte form. The single field table `describe` is
 * passed to both the shared read and write helpers, so both directions use the same offsets, and
 * moving a field here moves it for both.
 */
#include "sectorlistrecord.h"

#include "bytes.h"
#include "indexfields.h"

namespace {

// The layout of "sectorlist.dat"; bytes 12 to 19 and 234 to 235 are never
// read.
const auto describe = [](auto &f, auto &r) {
    f.head(r);
    f.i32(20, r.name_length);
    // The fields are packed back to back. The name runs 24 + 60 = 84, where the floats start, and
    // the sector runs 132 + 100 = 232, where kind begins.
    f.text(24, r.name, SectorListRecord::nameField);
    f.f32s(84, r.position, 3);
    f.f32s(96, r.rotation, 4);
    f.f32s(112, r.scaling, 3);
    f.i32(124, r.link_length);
    f.i32(128, r.sector_length);
    f.text(132, r.sector, SectorListRecord::sectorField);
    f.i16(232, r.kind);
    f.i32(236, r.kind_length);
    f.i32(240, r.kind_offset);
    f.i32(244, r.position_offset);
};

} // namespace

void SectorListRecord::setName(const QByteArray &text)
{
    // The name is written into the fixed 60-byte buffer, not resized.
    bytes::writeText(name, nameField, text);
}

void SectorListRecord::setSector(const QByteArray &text)
{
    bytes::writeText(sector, sectorField, text);
}

QByteArray SectorListRecord::toBytes() const
{
    return writeIndexRecord(*this, describe);
}

SectorListRecord SectorListRecord::fromBytes(const char *p)
{
    return readIndexRecord<SectorListRecord>(p, describe);
}
