#pragma once

#include <QByteArray>
#include <QtGlobal>

// One definition's index record in "objdef.dat": 80 bytes, little-endian.
struct ObjDefRecord
{
    static constexpr int size = 80;
    static constexpr int nameField = 50;

    qint32 index = 0;
    qint32 record_offset = 0;
    qint32 record_length = 0;
    qint32 name_length = 0;
    char name[nameField] = {}; // the name's first bytes, always NUL-terminated
    qint32 type = 0;
    qint32 data_length = 0;
    qint32 data_offset = 0;

    void setName(const QByteArray &text);
    [[nodiscard]] QByteArray toBytes() const;
    [[nodiscard]] static ObjDefRecord fromBytes(const char *data);
};
