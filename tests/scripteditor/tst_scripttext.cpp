#include "scripttext.h"

#include <QTest>

// The one conversion from what an editor window shows to the bytes the
// scene file stores, which both the window and the Apply command rely on.
class TestScriptText : public QObject
{
    Q_OBJECT

private slots:
    void toStored_data();
    void toStored();
    void shownTextComesBackAsStored();
};

namespace {

QByteArray everyByte()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

} // namespace

void TestScriptText::toStored_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QByteArray>("bytes");
    // Empty where the text can be stored; else the character and its code
    // point as the refusal names them.
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("code");

    QTest::newRow("empty") << QString() << QByteArray() << QString() << QString();
    QTest::newRow("line feeds become CR LF")
        << "goto a\nwait 5\n" << QByteArray("goto a\r\nwait 5\r\n") << QString() << QString();
    QTest::newRow("stand-ins become their bytes")
        << QString::fromUtf16(u"a\u240Db\u240A\n") << QByteArray("a\rb\n\r\n") << QString()
        << QString();
    QTest::newRow("NUL and high Latin-1 are bytes like any other")
        << QString::fromLatin1("x\0\xA0y\xFF", 5) << QByteArray("x\0\xA0y\xFF", 5) << QString()
        << QString();
    QTest::newRow("first character above U+00FF is named")
        << QString::fromUtf16(u"goto \u20AC\u0100") << QByteArray()
        << QString::fromUtf16(u"\u20AC") << "U+20AC";
    QTest::newRow("a pair of surrogates is one character")
        << QString::fromUtf16(u"a\U0001F600b") << QByteArray()
        << QString::fromUtf16(u"\U0001F600") << "U+1F600";
    QTest::newRow("a lone surrogate is named by its code alone")
        << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")) << QByteArray() << QString()
        << "U+D800";
}

void TestScriptText::toStored()
{
    QFETCH(QString, sent);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, character);
    QFETCH(QString, code);

    const ScriptText::Stored stored = ScriptText::toStored(sent);
    QCOMPARE(stored.bytes, bytes);
    QCOMPARE(stored.storable(), code.isEmpty());
    if (!code.isEmpty()) {
        QVERIFY2(stored.refusal.contains(QLatin1Char('"') + character + QLatin1String("\" (")
                                         + code + QLatin1Char(')')),
                 qPrintable(stored.refusal));
        QVERIFY2(stored.refusal.contains(QLatin1String("Nothing has been written")),
                 qPrintable(stored.refusal));
    }
}

// Whatever a window is filled with, an unedited Apply stores the same bytes:
// every byte value, lone CR and LF among them, and CR LF pairs.
void TestScriptText::shownTextComesBackAsStored()
{
    const QByteArray original = everyByte() + QByteArray("\r\n\r\r\n\n\r");
    const QString shown = ScriptText::shown(QString::fromLatin1(original));
    const ScriptText::Stored stored = ScriptText::toStored(ScriptText::sent(shown));
    QVERIFY(stored.storable());
    QCOMPARE(stored.bytes, original);
}

QTEST_GUILESS_MAIN(TestScriptText)
#include "tst_scripttext.moc"
