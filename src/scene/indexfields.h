#pragma once

#include "bytes.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <type_traits>

// Names each field of an index record once, with its offset and width, so
// that one description of a record's layout both writes it (Writing) and
// reads it back. Every index record starts with the same three fields; the
// entry index comes first, which is what IndexFile searches by.
template <bool Writing>
class IndexFields
{
public:
    using Bytes = std::conditional_t<Writing, char *, const char *>;

    explicit IndexFields(Bytes data) : p(data) {}

    template <class Record>
    void head(Record &r)
    {
        i32(0, r.index);
        i32(4, r.record_offset);
        i32(8, r.record_length);
    }

    template <class T>
    void i32(int offset, T &value)
    {
        if constexpr (Writing)
            bytes::writeU32(p + offset, quint32(value));
        else
            value = bytes::readI32(p + offset);
    }

    template <class T>
    void i16(int offset, T &value)
    {
        if constexpr (Writing)
            bytes::writeU16(p + offset, quint16(value));
        else
            value = qint16(bytes::readU16(p + offset));
    }

    // `count` floats, one after the other.
    template <class T>
    void f32s(int offset, T *values, int count)
    {
        for (int i = 0; i < count; ++i) {
            if constexpr (Writing)
                bytes::writeF32(p + offset + 4 * i, values[i]);
            else
                values[i] = bytes::readF32(p + offset + 4 * i);
        }
    }

    // A text field of `width` bytes; one that is read always ends in NUL.
    template <class T>
    void text(int offset, T *field, int width)
    {
        if constexpr (Writing)
            std::memcpy(p + offset, field, size_t(width));
        else
            bytes::readText(field, p + offset, width);
    }

private:
    Bytes p;
};

// `layout(fields, record)` names the record's fields; Record::size is its
// length in the work file.
template <class Record, class Layout>
[[nodiscard]] QByteArray writeIndexRecord(const Record &r, Layout layout)
{
    QByteArray out(Record::size, '\0');
    IndexFields<true> fields(out.data());
    layout(fields, r);
    return out;
}

template <class Record, class Layout>
[[nodiscard]] Record readIndexRecord(const char *data, Layout layout)
{
    Record r;
    IndexFields<false> fields(data);
    layout(fields, r);
    return r;
}
