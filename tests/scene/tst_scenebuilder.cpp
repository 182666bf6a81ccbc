/*
 * Checks the builder's output against hex written out by hand from the layout. Every record and
 * sub-record is a 2-byte tag, then a 4-byte little-endian length that counts those 6 bytes as
 * well, then its data. The file frame nests chunks the same way, and the chunk lengths chain from
 * one offset to the next.
 */
#include "scenebuilder.h"
#include "scenefiles.h"

#include <QTest>

using namespace scenebuilder;

// The builder is the yardstick of every model test, so it is checked against
// bytes written out by hand from the layout.
class tst_SceneBuilder : public QObject
{
    Q_OBJECT

private slots:
    void objectRecordBytes();
    void definitionRecordBytes();
    void scriptDataLengths_data();
    void scriptDataLengths();
    void fileFrame();
};

void tst_SceneBuilder::objectRecordBytes()
{
    Object o;
    o.name = "A";
    o.sector = "S";
    o.model = "M";
    // The name "A" with its NUL gives a sub-record of 6 + 2 = 8 bytes, and the outer 0x7a = 122 is
    // the sum of every sub-record, its own included.
    const QByteArray expected = QByteArray::fromHex(
        "1040 7a000000"
        "1140 74000000"
        "00000000"
        "1240 08000000 4100"
        "1340 12000000 00000000 00000000 00000000"
        "1440 16000000 00000000 00000000 00000000 0000803f"
        "1540 12000000 0000803f 0000803f 0000803f"
        "1640 12000000 00000000 00000000 00000000"
        "2040 0e000000"
        "2140 08000000 5300"
        "1220 08000000 4d00");
    QCOMPARE(objectRecord(o).toHex(' '), expected.toHex(' '));

    Object plain;
    plain.plain = true;
    plain.raw = "xy";
    // A plain object keeps its raw bytes in a single sub-record of 6 + 2 = 8 bytes, wrapped to
    // make 6 + 8 = 14.
    QCOMPARE(objectRecord(plain).toHex(' '),
             QByteArray::fromHex("1040 0e000000 1000 08000000 7879").toHex(' '));

    // No sector link: the kind sub-record follows the fourth triple.
    Object bare = o;
    bare.sectorLink = false;
    bare.kind = 0x0100;
    bare.kindData = "k";
    const QByteArray record = objectRecord(bare);
    QCOMPARE(record.size(), 100 + 7);
    // The kind sub-record holds the 2-byte kind, its length 7 and the single byte of kindData.
    QCOMPARE(record.mid(100).toHex(' '), QByteArray::fromHex("0001 07000000 6b").toHex(' '));
}

void tst_SceneBuilder::definitionRecordBytes()
{
    Definition d;
    d.name = "D";
    d.type = 5;
    d.script = "x\r\n";
    // 0x2f = 47 = 6 + 8 (name) + 10 (type) + 23. The last part is the script sub-record: 6 bytes,
    // 10 zero bytes, the 4-byte script length 3, and the script.
    const QByteArray expected = QByteArray::fromHex("21ae 2f000000"
                                                    "22ae 08000000 4400"
                                                    "23ae 0a000000 05000000"
                                                    "24ae 17000000 00000000000000000000"
                                                    "03000000 780d0a");
    QCOMPARE(definitionRecord(d).toHex(' '), expected.toHex(' '));
}

void tst_SceneBuilder::scriptDataLengths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("dataLength");

    // Type 5 gives 20 plus the script. Type 27 gives 6 + 79 + 4 = 89 plus the script. Type 4 gives
    // 6 + 5 = 11 and ignores the script.
    QTest::newRow("type 5, empty script") << 5 << QByteArray() << QByteArray() << 20;
    QTest::newRow("type 5") << 5 << QByteArray("abc") << QByteArray() << 23;
    QTest::newRow("type 27, empty script") << 27 << QByteArray() << QByteArray() << 89;
    QTest::newRow("type 27") << 27 << QByteArray("abcd") << QByteArray() << 93;
    QTest::newRow("type 4 carries its data") << 4 << QByteArray("ignored") << QByteArray("12345")
                                             << 11;
}

void tst_SceneBuilder::scriptDataLengths()
{
    QFETCH(int, type);
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, data);
    QFETCH(int, dataLength);

    Definition d;
    d.name = "Name";
    d.type = type;
    d.script = script;
    d.data = data;
    const QByteArray record = definitionRecord(d);
    // The name sub-record takes 6 + n + 1 bytes, so the type sits at 19 + n and the data length at
    // 25 + n. For "abc", offset 29 holds 23, and the record is 23 + 4 + 23 = 50 bytes.
    const int n = 4;
    QCOMPARE(int(scenefiles::u32At(record, 25 + n)), dataLength);
    QCOMPARE(int(scenefiles::u32At(record, 2)), 23 + n + dataLength);
    QCOMPARE(record.size(), 23 + n + dataLength);
    QCOMPARE(int(scenefiles::u32At(record, 19 + n)), type);
    if (type == 27)
        QCOMPARE(behaviourBlock(d), QByteArray(79, '\0'));
}

void tst_SceneBuilder::fileFrame()
{
    Scene s = sampleScene();
    s.beforeObjects = "pre";
    s.behindLogicalEnd = "trailing";
    const QByteArray file = build(s);
    // The frame length counts from byte 0, so it equals the offset of the logical end, and the 8
    // bytes of "trailing" lie past it.
    const qint64 logical = scenefiles::u32At(file, 2);
    QCOMPARE(logical, qint64(file.size() - 8));
    QVERIFY(file.endsWith("trailing"));

    const qint64 objects = objectsChunkOffset(s);
    // 6-byte file header plus the 3 bytes of "pre".
    QCOMPARE(objects, 9);
    QCOMPARE(file.mid(objects, 2), QByteArray("\x00\x40", 2));
    const qint64 definitions = definitionsChunkOffset(s);
    QCOMPARE(objects + scenefiles::u32At(file, objects + 2), definitions);
    QCOMPARE(file.mid(definitions, 2), QByteArray("\x20\xae", 2));
    QCOMPARE(definitions + scenefiles::u32At(file, definitions + 2) + s.afterDefinitions.size(),
             logical);

    for (int i = 0; i < int(s.objects.size()); ++i)
        QCOMPARE(file.mid(objectRecordOffset(s, i), objectRecord(s.objects[size_t(i)]).size()),
                 objectRecord(s.objects[size_t(i)]));
    for (int i = 0; i < int(s.definitions.size()); ++i)
        QCOMPARE(file.mid(definitionRecordOffset(s, i),
                          definitionRecord(s.definitions[size_t(i)]).size()),
                 definitionRecord(s.definitions[size_t(i)]));
}

QTEST_GUILESS_MAIN(tst_SceneBuilder)
#include "tst_scenebuilder.moc"
