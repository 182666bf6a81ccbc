/*
 * Checks ScriptHighlighter both as a pure function and inside a live document. formatLine takes
 * one line and an incoming state, fills a vector with one format per character and returns the
 * state for the next line. The table cases compare those formats as letter codes against run
 * strings such as "c5 p1". Two later tests attach the highlighter to a QTextEdit: one sees a
 * string left open on one line recolour the lines below it, the other sees the font taken when the
 * highlighter is built land in every format.
 */
#include "highlightcodes.h"
#include "scripthighlighter.h"

#include <QFontInfo>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <climits>

class TestScriptHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void formatLine_data();
    void formatLine();
    void oddInputStaysInsideLine_data();
    void oddInputStaysInsideLine();
    void stringRecoloursFollowingLines();
    void formatsCarryTheEditFont();
};

void TestScriptHighlighter::formatLine_data()
{
    // Each row gives a line, the state it starts in, the expected runs and the state it should
    // hand on. -1 stands for a line outside any string and 1 for a line inside an open string, and
    // 0 comes back once a string closes.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("incoming");
    QTest::addColumn<QString>("runs");
    QTest::addColumn<int>("outgoing");

    QTest::newRow("empty line keeps the state") << "" << -1 << "" << -1;
    // A command's colour takes its trailing space too: "GOTO " is five c, then x is one p.
    QTest::newRow("command in capitals, with its space") << "GOTO x" << -1 << "c5 p1" << -1;
    QTest::newRow("command in mixed case") << "Gosub lbl" << -1 << "c6 p3" << -1;
    QTest::newRow("command before a comma") << "goto,x" << -1 << "c5 p1" << -1;
    QTest::newRow("vector command") << "vect_set a" << -1 << "m9 p1" << -1;
    // Only exact command names count: "car_lock_al " stays plain for all 12 characters, and the
    // full 12-letter name is coloured.
    QTest::newRow("only whole pieces match")
        << "car_lock_al car_lock_all" << -1 << "p12 c12" << -1;
    QTest::newRow("parentheses do not separate") << "wait(5)" << -1 << "p7" << -1;
    QTest::newRow("tab is part of the piece") << "\tgoto x" << -1 << "c6 p1" << -1;
    QTest::newRow("any incoming state but 1 passes through") << "goto" << 7 << "c4" << 7;

    // After label everything to the end of the line is L. "x " gives p2, and the other 12
    // characters give L12, number and comment included.
    QTest::newRow("label colours the rest of the line")
        << "x label 5 // y" << -1 << "p2 L12" << -1;
    QTest::newRow("empty piece inside a line group is black")
        << "event  goto" << -1 << "L6 p1 L4" << -1;
    QTest::newRow("declaration is red to the end") << "DIM_FLT a,b" << -1 << "D11" << -1;

    // "wait " gives c5 and "5" gives p1. The space after the number keeps no format (.1), and "//
    // c goto" is nine comment characters, so goto inside a comment is not a command.
    QTest::newRow("number, then a comment")
        << "wait 5 // c goto" << -1 << "c5 p1 .1 /9" << -1;
    QTest::newRow("comment only at the start of a piece") << "goto//x" << -1 << "p7" << -1;
    QTest::newRow("whole number") << "x 12,y" << -1 << "p4 .1 p1" << -1;
    QTest::newRow("numbers leave their separator alone")
        << "1.5 1x2 1a a1" << -1 << "p3 .1 p3 .1 p5" << -1;
    QTest::newRow("minus is a separator before a number")
        << "x=-5 y" << -1 << "p4 .1 p1" << -1;
    QTest::newRow("number colour covers the trimmed word only")
        << "\t12 x" << -1 << "p2 .2 p1" << -1;

    // A line that ends inside an open string hands on state 1. The next row starts from 1, and
    // closing the quote there hands on 0.
    QTest::newRow("string opens and stays open")
        << "say \"hello world" << -1 << "p4 s12" << 1;
    QTest::newRow("open string swallows words and closes")
        << "goto end\" wait" << 1 << "s10 c4" << 0;
    QTest::newRow("complete string in one piece keeps the state")
        << "\"ab\" goto" << -1 << "s5 c4" << -1;
    QTest::newRow("lone quote opens nothing")
        << "\" hi\" goto" << -1 << "s2 p4 c4" << -1;
    QTest::newRow("quote inside a comment opens a string")
        << "// see \"x" << -1 << "/7 s2" << 1;
    QTest::newRow("comment goes on after a closed string")
        << "// \"a b\" c" << -1 << "/3 s6 /1" << 0;
    QTest::newRow("empty pieces stay black inside a string")
        << " \t goto" << 1 << "p1 s2 s4" << 1;
    QTest::newRow("whitespace-only piece is plain") << "a \t b" << -1 << "p2 p2 p1" << -1;
}

void TestScriptHighlighter::formatLine()
{
    QFETCH(QString, line);
    QFETCH(int, incoming);
    QFETCH(QString, runs);
    QFETCH(int, outgoing);

    QVector<QTextCharFormat> formats;
    // formatLine is static and needs no document, so each row is checked on its own.
    const int state = ScriptHighlighter::formatLine(line, incoming, formats);
    QCOMPARE(formatCodes(formats), expandRuns(runs));
    QCOMPARE(state, outgoing);
}

void TestScriptHighlighter::oddInputStaysInsideLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("incoming");
    QTest::addColumn<QString>("runs");

    // U+0130 lower-cases to two characters: the number must still be
    // measured on the text as it stands.
    QTest::newRow("number whose lower case is longer")
        << QString::fromUtf16(u"1\u01301 x") << 0 << "p3 .1 p1";
    // Incoming states far from -1 and 1, such as INT_MIN and INT_MAX, must still yield exactly one
    // format per character.
    QTest::newRow("lone surrogates") << QString::fromUtf16(u"\xD800 \"\xDC00") << INT_MIN << "p2 s2";
    QTest::newRow("separators only") << ",[]-+=<> " << INT_MAX << "p9";
    QTest::newRow("quote at the very end") << "x \"" << 1 << "s2 s1";
}

void TestScriptHighlighter::oddInputStaysInsideLine()
{
    QFETCH(QString, line);
    QFETCH(int, incoming);
    QFETCH(QString, runs);

    QVector<QTextCharFormat> formats(3); // stale content must not survive
    (void)ScriptHighlighter::formatLine(line, incoming, formats);
    QCOMPARE(formats.size(), line.size());
    QCOMPARE(formatCodes(formats), expandRuns(runs));
}

void TestScriptHighlighter::stringRecoloursFollowingLines()
{
    QTextEdit edit;
    ScriptHighlighter highlighter(&edit);
    // The text is set after the highlighter is attached, so every block is highlighted as it is
    // inserted; the last block starts out as a plain command line.
    edit.setPlainText(QStringLiteral("say hi\ngoto a\nwait 5"));
    QTextDocument *doc = edit.document();
    const auto codes = [doc](int line) { return formatCodes(blockFormats(doc->findBlockByNumber(line))); };
    QCOMPARE(codes(2), expandRuns("c5 p1"));

    // Opening a string on the first line reaches every line below it.
    QTextCursor cursor(doc->findBlockByNumber(0));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" \"open"));
    // Inserting the quote rehighlights the blocks below it. "goto a" becomes six string
    // characters, and the last block ends with user state 1.
    QCOMPARE(codes(1), expandRuns("s6"));
    QCOMPARE(codes(2), expandRuns("s6"));
    QCOMPARE(doc->findBlockByNumber(2).userState(), 1);

    // Closing it in the middle line gives the last line back its words.
    cursor = QTextCursor(doc->findBlockByNumber(1));
    // The cursor sits at the start of the middle block, which gives x, a quote, a space and then
    // "goto a": three string characters, after which the command is coloured again and the last
    // block turns plain.
    cursor.insertText(QStringLiteral("x\" "));
    QCOMPARE(codes(1), expandRuns("s3 c5 p1"));
    QCOMPARE(codes(2), expandRuns("c5 p1"));
}

void TestScriptHighlighter::formatsCarryTheEditFont()
{
    QTextEdit edit;
    QFont font(QStringLiteral("DejaVu Sans Mono"), 13);
    edit.setFont(font);
    // The highlighter reads the edit's font here, at construction, so the monospace font set just
    // before is the one expected below.
    ScriptHighlighter highlighter(&edit);
    // A later change of the edit's font does not reach the highlighter.
    edit.setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    edit.setPlainText(QStringLiteral("label goto"));
    highlighter.rehighlight();

    QCOMPARE(highlighter.family(), QStringLiteral("DejaVu Sans Mono"));
    // QFontInfo reports the point size actually resolved, which can differ from the requested 13.
    QCOMPARE(highlighter.pointSize(), QFontInfo(font).pointSize());
    const QVector<QTextCharFormat> formats = blockFormats(edit.document()->firstBlock());
    QCOMPARE(formatCodes(formats), expandRuns("L10"));
    for (const QTextCharFormat &format : formats) {
        // Every format names only the highlighter's family and size, so the underlined label line
        // does not pick up the serif font set later.
        QCOMPARE(format.fontFamilies().toStringList(), QStringList{highlighter.family()});
        QCOMPARE(format.fontPointSize(), qreal(highlighter.pointSize()));
        QVERIFY(format.fontUnderline());
    }
}

QTEST_MAIN(TestScriptHighlighter)
#include "tst_scripthighlighter.moc"
