/*
 * Holds one sectorlist.dat index record as plain fields. The name and sector are kept in
 * fixed-size buffers, which setName and setSector fill and toBytes and fromBytes convert.
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>

// One listed object's index record in "sectorlist.dat": 248 bytes,
// little-endian.
struct SectorListRecord
{
    // Must match the layout table in the source file, whose last field, position_offset at 244,
    // ends at byte 248.
    static constexpr int size = 248;
    // The buffer widths are also the field widths in the file, so changing one shifts every later
    // offset.
    static constexpr int nameField = 60;
    static constexpr int sectorField = 100;

    qint32 index = 0;
    qint32 record_offset = 0;
    qint32 record_length = 0;
    qint32 name_length = 0;
    char name[nameField] = {}; // first bytes, always NUL-terminated
    float position[3] = {};
    float rotation[4] = {};
    float scaling[3] = {};
    qint32 link_length = 0;
    qint32 sector_length = 0;
    char sector[sectorField] = {}; // first bytes, always NUL-terminated
    qint16 kind = 0;
    qint32 kind_length = 0;
    qint32 kind_offset = 0;
    qint32 position_offset = 0;

    void setName(const QByteArray &text);
    void setSector(const QByteArray &text);
    [[nodiscard]] QByteArray toBytes() const;
    [[nodiscard]] static SectorListRecord fromBytes(const char *data);
};
