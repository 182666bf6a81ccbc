#pragma once

#include "objdefrecord.h"
#include "sceneerror.h"
#include "sectorlistrecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class BlockReader;

struct ParsedObject
{
    SectorListRecord record;
    bool listed = false; // first sub-record 0x4011
    QByteArray name;
    QByteArray sector;
    QByteArray model; // kind 0x2012 only
    qint64 end = 0;   // first byte after the record
};

struct ParsedDefinition
{
    ObjDefRecord record;
    QByteArray name;
    qint64 end = 0;
};

// Reads one object or definition record and checks that it holds together:
// every length covers at least its own header and stays inside the record and
// the record inside its limit (the end of its chunk or fragment). Nothing
// outside a record is read for it.
class SceneParser
{
    // Its messages reach the user as the model's own.
    Q_DECLARE_TR_FUNCTIONS(sceneedit)

public:
    explicit SceneParser(BlockReader &reader);

    // The offset of the objects chunk's first record, or -1 when the file
    // holds no objects chunk with a record; then emptyChunk is the offset of
    // an objects chunk that holds nothing (the definitions chunk right
    // behind its header), or -1. False only when a read failed.
    [[nodiscard]] bool findObjectsChunk(qint64 &firstRecord, qint64 &emptyChunk);
    [[nodiscard]] bool parseObject(qint64 at, qint64 limit, ParsedObject &out);
    [[nodiscard]] bool parseDefinition(qint64 at, qint64 limit, ParsedDefinition &out);
    // Why the last call failed.
    [[nodiscard]] const SceneError &error() const { return failure; }

private:
    bool fail(const QString &text);
    bool readFailed();

    // The pieces of a listed object record, in file order. `at` and `length`
    // are the record's; each piece starts where the one before it put `next`.
    bool parseObjectHeader(qint64 at, qint64 limit, quint32 &length);
    bool parseNameAndPlacement(qint64 at, quint32 length, ParsedObject &out, qint64 &next);
    bool parseSectorLink(qint64 at, quint32 length, qint64 linkAt, ParsedObject &out,
                         qint64 &next);
    bool parseKind(qint64 at, quint32 length, qint64 kindAt, ParsedObject &out);
    bool objectTooShort(qint64 at, quint32 length, const char *what);

    BlockReader &reader;
    SceneError failure;
};
