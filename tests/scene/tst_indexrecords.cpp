#include "objdefrecord.h"
#include "sectorlistrecord.h"

#include <QTest>

#include <cstring>

// Each index record is written and read through one description of its
// fields, so a field put in the wrong place would still read back as it was
// written. The work files are checked against bytes written out by hand from
// their layout instead.
class tst_IndexRecords : public QObject
{
    Q_OBJECT

private slots:
    void definitionRecord();
    void objectRecord();
};

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray text(const char *t, int width)
{
    QByteArray field(t);
    field.append(QByteArray(width - field.size(), '\0'));
    return field;
}

} // namespace

void tst_IndexRecords::definitionRecord()
{
    ObjDefRecord r;
    r.index = 1;
    r.record_offset = 0x11223344;
    r.record_length = 0x50;
    r.name_length = 3;
    r.setName("Abc");
    r.type = 27;
    r.data_length = 0x60;
    r.data_offset = 0x1234;
    const QByteArray expected = hex("01000000 44332211 50000000 03000000") + text("Abc", 50)
                                + hex("0000 1b000000 60000000 34120000");
    QCOMPARE(expected.size(), ObjDefRecord::size);
    QCOMPARE(r.toBytes().toHex(' '), expected.toHex(' '));

    // The two spare bytes are never read; a name field without a NUL is read
    // as its first bytes only.
    QByteArray stored = expected;
    stored[66] = '\xff';
    stored[67] = '\xff';
    std::memset(stored.data() + 16, 'x', 50);
    const ObjDefRecord back = ObjDefRecord::fromBytes(stored.constData());
    QCOMPARE(QByteArray(back.name), QByteArray(49, 'x'));
    r.setName(QByteArray(49, 'x'));
    QCOMPARE(back.toBytes().toHex(' '), r.toBytes().toHex(' '));
}

void tst_IndexRecords::objectRecord()
{
    SectorListRecord r;
    r.index = 2;
    r.record_offset = 0x100;
    r.record_length = 0x7a;
    r.name_length = 1;
    r.setName("A");
    const float placement[] = {1, 2, 3, 0, 0, 0, 1, 0.5f, 0.5f, 0.5f};
    std::memcpy(r.position, placement, sizeof r.position);
    std::memcpy(r.rotation, placement + 3, sizeof r.rotation);
    std::memcpy(r.scaling, placement + 7, sizeof r.scaling);
    r.link_length = 0x0e;
    r.sector_length = 1;
    r.setSector("S");
    r.kind = qint16(0x8001);
    r.kind_length = 8;
    r.kind_offset = 0x174;
    r.position_offset = 0x11d;
    const QByteArray expected = hex("02000000 00010000 7a000000 0000000000000000 01000000")
                                + text("A", 60)
                                + hex("0000803f 00000040 00004040"
                                      "00000000 00000000 00000000 0000803f"
                                      "0000003f 0000003f 0000003f"
                                      "0e000000 01000000")
                                + text("S", 100)
                                + hex("0180 0000 08000000 74010000 1d010000");
    QCOMPARE(expected.size(), SectorListRecord::size);
    QCOMPARE(r.toBytes().toHex(' '), expected.toHex(' '));

    // Bytes 12 to 19 and 234 to 235 are never read; neither text field is
    // read past its width.
    QByteArray stored = expected;
    std::memset(stored.data() + 12, 0xff, 8);
    std::memset(stored.data() + 234, 0xff, 2);
    std::memset(stored.data() + 24, 'n', 60);
    std::memset(stored.data() + 132, 's', 100);
    const SectorListRecord back = SectorListRecord::fromBytes(stored.constData());
    QCOMPARE(QByteArray(back.name), QByteArray(59, 'n'));
    QCOMPARE(QByteArray(back.sector), QByteArray(99, 's'));
    QCOMPARE(back.kind, qint16(-32767));
    r.setName(QByteArray(59, 'n'));
    r.setSector(QByteArray(99, 's'));
    QCOMPARE(back.toBytes().toHex(' '), r.toBytes().toHex(' '));
}

QTEST_APPLESS_MAIN(tst_IndexRecords)
#include "tst_indexrecords.moc"
