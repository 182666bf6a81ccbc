/*
 * Tests the script editor window by building a ScriptWidget from a name, an index string, a third
 * string and a stored script, then driving its QTextEdit with keys, the clipboard, undo and direct
 * text changes. The checks read the saveScript signal, whose arguments are the index, the sent
 * text, the stored length and a digest, together with the line number column's visible rows,
 * widget sizes, the caption and any message box caught by ModalDriver. The helpers in the
 * anonymous namespace find the editor, the column and the Apply button inside a window, so each
 * test works only through the widget's public surface. Each test builds its own window, so no
 * state carries over between tests. Checks that depend on layout or painting first show the window
 * and wait until it is exposed.
 */
#include "scriptwidget.h"

#include "highlightcodes.h"
#include "linenumbercolumn.h"
#include "modaldriver.h"
#include "scripttext.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>
#include <QWindow>

namespace {

// Returns the first QTextEdit child whose object name is empty, which tells the editor apart from
// any named QTextEdit child. It returns nullptr when there is none, and every caller then
// dereferences that null on first use.
QTextEdit *editorOf(ScriptWidget &window)
{
    const auto edits = window.findChildren<QTextEdit *>();
    for (QTextEdit *edit : edits) {
        if (edit->objectName().isEmpty())
            return edit;
    }
    return nullptr;
}

// Found by its object name, so renaming the column inside the widget makes this return null and
// breaks every test that uses it.
LineNumberColumn *numbersOf(ScriptWidget &window)
{
    return window.findChild<LineNumberColumn *>(QStringLiteral("LineNumbers"));
}

// findChild returns a single push button, and the tests treat it as Apply. Another QPushButton
// found ahead of it would take these clicks instead.
void apply(ScriptWidget &window)
{
    window.findChild<QPushButton *>()->click();
}

// Inclusive range, for example numbered(1, 3) gives {1, 2, 3}. When first is greater than last it
// gives an empty list.
QList<int> numbered(int first, int last)
{
    QList<int> numbers;
    for (int row = first; row <= last; ++row)
        numbers.append(row);
    return numbers;
}

// Numbers of the rows the column reports as visible, kept in the order visibleRows returns them.
QList<int> shownNumbers(ScriptWidget &window)
{
    QList<int> numbers;
    const QList<LineNumberColumn::Row> rows = numbersOf(window)->visibleRows();
    for (const LineNumberColumn::Row &row : rows)
        numbers.append(row.number);
    return numbers;
}

// Adds up the visual lines of every block, so a block wrapped onto three rows counts three. A
// block that has not been laid out adds its layout's line count, which is why callers force layout
// or wait with QTRY first.
int displayedRows(QTextEdit *edit)
{
    int rows = 0;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        rows += block.layout()->lineCount();
    return rows;
}

// The number that the column shows beside the editor's row at height y of
// the editor's viewport, and the line of the script at that row.
QPair<QString, int> besideRow(ScriptWidget &window, int y)
{
    QTextEdit *editor = editorOf(window);
    LineNumberColumn *numbers = numbersOf(window);
    // Where two rows meet the editor and the column may each pick another:
    // look at the middle of the editor's row.
    y = editor->cursorRect(editor->cursorForPosition(QPoint(4, y))).center().y();
    // The editor viewport and the column are separate widgets with different origins, so y is
    // carried across through global coordinates.
    const int inNumbers = numbers->mapFromGlobal(editor->viewport()->mapToGlobal(QPoint(4, y))).y();
    QString number;
    const QList<LineNumberColumn::Row> rows = numbers->visibleRows();
    for (const LineNumberColumn::Row &row : rows) {
        // The row spans are half-open, so a y on a shared edge belongs to the lower row. If no row
        // matches, number stays empty and the caller's comparison fails.
        if (row.top <= inNumbers && inNumbers < row.top + row.height)
            number = QString::number(row.number);
    }
    // blockNumber is zero-based, hence the +1 that gives a one-based script line. It counts blocks
    // and not wrapped rows, so it matches the column only where no line wraps.
    return {number, editor->cursorForPosition(QPoint(4, y)).blockNumber() + 1};
}

// Builds "wait 1\r\nwait 2\r\n..." and chops the last CR LF, so the script has exactly count lines
// and no empty row after them. For example, count 2 gives "wait 1\r\nwait 2".
QString numberedLines(int count)
{
    QString script;
    for (int i = 1; i <= count; ++i)
        script += QStringLiteral("wait %1\r\n").arg(i);
    script.chop(2);
    return script;
}

// All 256 characters from U+0000 to U+00FF, the Latin-1 range in which every character maps to one
// byte.
QString everyByte()
{
    QString bytes;
    for (int b = 0; b < 256; ++b)
        bytes += QChar(b);
    return bytes;
}

} // namespace

// Data-driven slots take their rows from the matching _data slot, and QTest runs the slot once per
// row.
class TestScriptWidget : public QObject
{
    Q_OBJECT

private slots:
    void applySendsTextAndStoredLength_data();
    void applySendsTextAndStoredLength();
    void laterApplyCarriesWrittenLength();
    void unstorableCharacterIsRefused_data();
    void unstorableCharacterIsRefused();
    void numbersFollowRows_data();
    void numbersFollowRows();
    void lineBreakStartsItsOwnLine_data();
    void lineBreakStartsItsOwnLine();
    void columnNarrowsWithTheLines_data();
    void columnNarrowsWithTheLines();
    void wrappedLinesTakeSeveralNumbers();
    void longScriptKeepsColumnBesideEditor();
    void wrappedRowsAboveTheViewAreCounted();
    void windowTakesHalfTheParent();
    void newWindowShowsFortyCharactersByTenRows();
    void newWindowFitsFortyCharactersBesideItsNumbers_data();
    void newWindowFitsFortyCharactersBesideItsNumbers();
    void unappliedTextMarksTheCaption();
    void captionShowsTheNameAsStored_data();
    void captionShowsTheNameAsStored();
    void closingAsksAboutUnappliedText_data();
    void closingAsksAboutUnappliedText();
    void noticeCannotBeEditedOrApplied();
};

// The id is given to the constructor as text, and index is the number the signal is expected to
// carry for it. For example, "0042" gives 42 and "abc" gives 0.
void TestScriptWidget::applySendsTextAndStoredLength_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("index");

    // Each CR LF pair becomes a real line break in the shown text.
    QTest::newRow("CR LF line ends") << "0042" << "goto a\r\nwait 5\r\n" << "goto a\nwait 5\n" << 42;
    QTest::newRow("no final line end") << "0001" << "a\r\nb" << "a\nb" << 1;
    QTest::newRow("empty script") << "0007" << "" << "" << 7;
    QTest::newRow("high Latin-1 bytes survive") << "3" << QString::fromLatin1("x\xA0y\xFF") << QString::fromLatin1("x\xA0y\xFF") << 3;
    QTest::newRow("index that is no number") << "abc" << "end" << "end" << 0;
    // A CR with no LF after it cannot be a line break, so it is shown as U+240D.
    QTest::newRow("lone CR shown as a stand-in")
        << "4" << "a\rb\r" << QString::fromUtf16(u"a\u240Db\u240D") << 4;
    // Traced through: "a", a lone LF shown as U+240A, "b", a lone CR shown as U+240D, then a CR LF
    // pair that becomes "\n".
    QTest::newRow("lone LF shown as a stand-in")
        << "4" << "a\nb\r\r\n" << QString::fromUtf16(u"a\u240Ab\u240D\n") << 4;
    QString bytesShown = everyByte();
    bytesShown[10] = QChar(0x240A);
    bytesShown[13] = QChar(0x240D);
    QTest::newRow("every byte value") << "8" << everyByte() << bytesShown << 8;
}

void TestScriptWidget::applySendsTextAndStoredLength()
{
    QFETCH(QString, id);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, index);

    ScriptWidget window(nullptr, QStringLiteral("def"), id, QStringLiteral("27"), stored);
    // Each CR LF is one line break, with no CR left visible.
    QTextDocument *doc = editorOf(window)->document();
    QCOMPARE(doc->blockCount(), int(shown.count(QLatin1Char('\n'))) + 1);
    // toRawText keeps every character as the document holds it, so a CR cannot be hidden by a
    // plain-text conversion.
    QVERIFY(!doc->toRawText().contains(QLatin1Char('\r')));

    QSignalSpy spy(&window, &ScriptWidget::saveScript);
    apply(window);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), index);
    const QString sent = spy.at(0).at(1).toString();
    QCOMPARE(sent, shown);
    // The receiver writes line ends as CR LF: an unedited script must not
    // change its byte length in the file.
    const int length = spy.at(0).at(2).toInt();
    // On a first apply the length is that of the script the window was filled with. For example,
    // "goto a\r\nwait 5\r\n" is 16.
    QCOMPARE(length, stored.size());
    // The sent text must convert back to exactly the original bytes, so an unedited apply leaves
    // the file unchanged.
    QCOMPARE(ScriptText::toStored(sent).bytes, stored.toLatin1());
    QCOMPARE(ScriptText::toStored(sent).bytes.size() - length, 0);
    // The request names the script it was worked out against.
    QCOMPARE(spy.at(0).at(3).toByteArray(), ScriptText::digest(stored));
}

// Checks that each apply reports the length and digest of what the previous apply wrote, not of
// the text it is sending now.
void TestScriptWidget::laterApplyCarriesWrittenLength()
{
    ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("5"), QStringLiteral("27"),
                        QStringLiteral("a\r\nb"));
    QSignalSpy spy(&window, &ScriptWidget::saveScript);
    QTextEdit *editor = editorOf(window);

    editor->setPlainText(QStringLiteral("a\nbb\nc"));
    apply(window);
    apply(window);
    QCOMPARE(spy.size(), 2);
    // The first apply still reports 4, the length of "a\r\nb" as first filled, although the edited
    // text is longer.
    QCOMPARE(spy.at(0).at(2).toInt(), 4);
    QCOMPARE(spy.at(1).at(2).toInt(), 8); // "a\r\nbb\r\nc"
    QCOMPARE(spy.at(0).at(3).toByteArray(), ScriptText::digest(QStringLiteral("a\r\nb")));
    QCOMPARE(spy.at(1).at(3).toByteArray(), ScriptText::digest(QStringLiteral("a\r\nbb\r\nc")));

    // Reopening the definition replaces unsaved edits and the length.
    editor->setPlainText(QStringLiteral("unsaved edit"));
    // Refilling replaces the caption but not the object name, which keeps the name the window was
    // built with.
    window.setInputFields(QStringLiteral("other"), QStringLiteral("9"), QStringLiteral("5"),
                          QStringLiteral("x\r\n"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("x\n"));
    QCOMPARE(window.windowTitle(), QStringLiteral("other"));
    QCOMPARE(window.objectName(), QStringLiteral("def"));
    apply(window);
    // Index 9 comes from the new id, and length 3 is that of "x\r\n", the script just filled in.
    QCOMPARE(spy.at(2).at(0).toInt(), 9);
    QCOMPARE(spy.at(2).at(2).toInt(), 3);
}

void TestScriptWidget::unstorableCharacterIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("named");

    QTest::newRow("euro sign") << QString::fromUtf16(u"goto \u20AC") << QString::fromUtf16(u"\u20AC")
                               << "U+20AC";
    // Both the emoji and U+0100 are unstorable, and only the first one, written as a surrogate
    // pair, must be named.
    QTest::newRow("outside the basic plane, first of two")
        << QString::fromUtf16(u"a\U0001F600b\u0100") << QString::fromUtf16(u"\U0001F600") << "U+1F600";
}

void TestScriptWidget::unstorableCharacterIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, character);
    QFETCH(QString, named);

    ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("5"), QStringLiteral("27"),
                        QStringLiteral("abc"));
    QSignalSpy spy(&window, &ScriptWidget::saveScript);
    editorOf(window)->setPlainText(typed);

    QString message;
    // ModalDriver gives the modal message box to the callback. The callback records the box's text
    // and presses Ok, so the box closes and apply() returns.
    ModalDriver boxes;
    boxes.then([&message](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w))
            message = box->text();
        ModalDriver::press(QMessageBox::Ok)(w);
    });
    apply(window);

    // A refused text emits nothing, so the receiver never gets bytes it could not write.
    QCOMPARE(spy.size(), 0);
    QVERIFY2(message.contains(named), qPrintable(message));
    QVERIFY2(message.contains(character), qPrintable(message));

    // Nothing was written, so the stored length is still the original one.
    editorOf(window)->setPlainText(QStringLiteral("fixed"));
    apply(window);
    QCOMPARE(spy.size(), 1);
    // Still 3, the length of "abc", because the refused attempt wrote nothing.
    QCOMPARE(spy.at(0).at(2).toInt(), 3);
}

void TestScriptWidget::numbersFollowRows_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rows");

    QTest::newRow("empty script has row 1") << "" << 1;
    // The final CR LF ends line two, so an empty third row follows it and is numbered.
    QTest::newRow("final CR LF leaves an empty last row") << "a\r\nb\r\n" << 3;
    QTest::newRow("one line") << "goto a" << 1;
}

void TestScriptWidget::numbersFollowRows()
{
    QFETCH(QString, script);
    QFETCH(int, rows);

    ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"), script);
    // The column's visible rows come from the laid-out editor, so the window is sized, shown and
    // exposed before they are read.
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(shownNumbers(window), numbered(1, rows));

    // Typing a new line adds a number.
    QTextCursor cursor = editorOf(window)->textCursor();
    // The cursor is moved to the end so that Return appends one row instead of splitting a line.
    cursor.movePosition(QTextCursor::End);
    editorOf(window)->setTextCursor(cursor);
    QTest::keyClick(editorOf(window), Qt::Key_Return);
    QCOMPARE(shownNumbers(window), numbered(1, rows + 1));
}

void TestScriptWidget::lineBreakStartsItsOwnLine_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // Key 0 pastes a line separator instead of typing.
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    QTest::newRow("Shift+Enter on the keypad")
        << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier);
    // The zero key marks the row that pastes a line separator instead of pressing a key.
    QTest::newRow("pasted line separator") << 0 << 0;
}

void TestScriptWidget::lineBreakStartsItsOwnLine()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"),
                        QStringLiteral("// remark wait 5"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextEdit *editor = editorOf(window);
    QTextCursor cursor = editor->textCursor();
    // Puts the cursor after "// remark ", which is 10 characters, so the break splits the comment
    // from "wait 5".
    cursor.setPosition(int(QStringLiteral("// remark ").size()));
    editor->setTextCursor(cursor);
    if (key) {
        QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        // U+2028 is put on the clipboard and pasted, and the result must still be a second block
        // and not a break inside one block.
        QApplication::clipboard()->setText(QString(QChar::LineSeparator));
        editor->paste();
    }

    // The comment ends with its line: the command after the break is
    // coloured as a line of its own.
    QTextDocument *doc = editor->document();
    QCOMPARE(doc->blockCount(), 2);
    QCOMPARE(doc->lastBlock().text(), QStringLiteral("wait 5"));
    // The first block must carry the highlighting for a comment alone, and the second block that
    // of a command line starting fresh.
    QCOMPARE(formatCodes(blockFormats(doc->firstBlock())), expandRuns("/10"));
    QCOMPARE(formatCodes(blockFormats(doc->lastBlock())), expandRuns("c5 p1"));
    QCOMPARE(shownNumbers(window), numbered(1, 2));

    QSignalSpy spy(&window, &ScriptWidget::saveScript);
    apply(window);
    QCOMPARE(spy.size(), 1);
    // Whichever way the break was made, it is sent as a plain "\n".
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("// remark \nwait 5"));

    // One undo takes the whole break back.
    editor->undo();
    // A single undo must give back the one-block text, so the break counts as one undo step.
    QCOMPARE(doc->blockCount(), 1);
    QCOMPARE(doc->toRawText(), QStringLiteral("// remark wait 5"));
}

void TestScriptWidget::columnNarrowsWithTheLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("kept");

    // A kept value of 0 selects the whole script and types "x" over it.
    QTest::newRow("select all, one letter") << 1000 << 0;
    QTest::newRow("10,000 lines cut to 50") << 10000 << 50;
    QTest::newRow("10,000 lines cut to 9,999") << 10000 << 9999;
}

void TestScriptWidget::columnNarrowsWithTheLines()
{
    QFETCH(int, lines);
    QFETCH(int, kept);

    // Reference width for a fresh window that is never shown, so it reflects the line count alone
    // and nothing painted.
    const auto columnWidthFor = [](const QString &script) {
        ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("1"),
                            QStringLiteral("27"), script);
        return numbersOf(window)->width();
    };
    const int wide = columnWidthFor(numberedLines(lines));
    const QString left = kept ? numberedLines(kept) : QStringLiteral("x");
    const int narrow = columnWidthFor(left);
    // For example, 10,000 lines need five digits while 9,999 need four.
    QVERIFY(narrow < wide);

    ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"),
                        numberedLines(lines));
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextEdit *editor = editorOf(window);
    LineNumberColumn *numbers = numbersOf(window);
    // From the end of the script, so that the highest numbers have been
    // painted before they go.
    editor->moveCursor(QTextCursor::End);
    // Waits until the column lists the last line, so the widest number has been shown.
    QTRY_VERIFY(shownNumbers(window).contains(lines));
    // Forces a paint at the widest numbers, so the narrowing is checked after the column has drawn
    // them.
    numbers->repaint();
    QCOMPARE(numbers->width(), wide);

    if (kept) {
        // Selects from the end of line kept to the end of the text, which removes the trailing CR
        // LF too. Kept 50 therefore leaves exactly numberedLines(50).
        QTextCursor cursor(editor->document()->findBlockByNumber(kept - 1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        QTest::keyClick(editor, Qt::Key_Delete);
    } else {
        editor->selectAll();
        QTest::keyClicks(editor, "x");
    }
    QCOMPARE(ScriptText::sent(editor->document()->toRawText()), ScriptText::shown(left));
    // The width must drop right after the edit, not only on a later paint.
    QCOMPARE(numbers->width(), narrow);
    // and it stays so once the column has painted what is left.
    QTest::qWait(50);
    QCOMPARE(numbers->width(), narrow);

    editor->undo();
    // Undo brings the lines back, and with them the wide column.
    QCOMPARE(numbers->width(), wide);
}

void TestScriptWidget::wrappedLinesTakeSeveralNumbers()
{
    // The long line is 210 characters, which cannot fit on one row in a 300-pixel window.
    const QString longLine = QStringLiteral("wait 5 ").repeated(30);
    ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"),
                        QStringLiteral("goto a\r\n") + longLine + QStringLiteral("\r\nend"));
    window.resize(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextEdit *editor = editorOf(window);

    QTRY_VERIFY(displayedRows(editor) >= 5);
    const int narrowRows = displayedRows(editor);
    QTRY_COMPARE(shownNumbers(window), numbered(1, narrowRows));
    // The last script line stands beside the last number.
    const QRect last = editor->cursorRect(QTextCursor(editor->document()->lastBlock()));
    // The last line must sit beside the number of the last row, not beside 3, because the column
    // counts rows and not lines.
    QCOMPARE(besideRow(window, last.center().y()).first, QString::number(narrowRows));

    // Widening the window rewraps the long line onto fewer rows, with no
    // text change at all.
    window.resize(900, 300);
    QTRY_VERIFY(displayedRows(editor) < narrowRows);
    QTRY_COMPARE(shownNumbers(window), numbered(1, displayedRows(editor)));
}

void TestScriptWidget::longScriptKeepsColumnBesideEditor()
{
    const int lines = 4000;
    QString script;
    for (int i = 1; i <= lines; ++i)
        script += QStringLiteral("wait %1\r\n").arg(i);
    script.chop(2);

    ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"), script);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextEdit *editor = editorOf(window);
    QCOMPARE(shownNumbers(window).first(), 1);

    // The editor lays out a long text in steps; until it is done its
    // scroll range is only an estimate.
    (void)editor->document()->documentLayout()->documentSize();
    QApplication::processEvents();
    editor->moveCursor(QTextCursor::End);
    editor->ensureCursorVisible();
    QScrollBar *bar = editor->verticalScrollBar();
    QVERIFY(bar->maximum() > 31000); // far beyond any fixed column height

    // Checks the bottom, the middle and the top of the scroll range, each at three heights in the
    // viewport. No line wraps here, so the row number must equal the line number.
    for (const int value : {bar->maximum(), bar->maximum() / 2, 0}) {
        bar->setValue(value);
        for (const int y : {10, editor->viewport()->height() / 2, editor->viewport()->height() - 10}) {
            const auto [number, line] = besideRow(window, y);
            QCOMPARE(number, QString::number(line));
        }
    }

    // The wheel over the column scrolls the editor, and the column follows.
    const QPoint at(5, 20);
    // The loop leaves the bar at 0, and an angle delta of -120 is one notch downward. Any value
    // above 0 afterwards proves the editor scrolled.
    QWheelEvent wheel(at, numbersOf(window)->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(numbersOf(window), &wheel);
    QVERIFY(bar->value() > 0);
    const auto [number, line] = besideRow(window, 20);
    QCOMPARE(number, QString::number(line));
}

void TestScriptWidget::windowTakesHalfTheParent()
{
    QWidget parent;
    parent.resize(801, 601);
    ScriptWidget window(&parent, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"), QString());
    // Integer halving, then 8 taken from the width and 32 from the height, gives 392 by 268.
    QCOMPARE(window.size(), QSize(801 / 2 - 8, 601 / 2 - 32));
    QCOMPARE(window.objectName(), QStringLiteral("def"));
    QCOMPARE(window.windowTitle(), QStringLiteral("def"));
    // The window must have an icon with a 16 by 16 size.
    QCOMPARE(window.windowIcon().actualSize(QSize(16, 16)), QSize(16, 16));
}

void TestScriptWidget::wrappedRowsAboveTheViewAreCounted()
{
    // Every tenth line wraps, so the numbers run ahead of the script lines.
    QString script;
    // Every tenth line is 140 characters long and wraps. The trailing CR LF adds an empty row 601.
    for (int i = 1; i <= 600; ++i)
        script += (i % 10 == 0 ? QStringLiteral("wait 5 ").repeated(20) : QStringLiteral("goto a"))
                  + QStringLiteral("\r\n");
    ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"), script);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextEdit *editor = editorOf(window);
    QTextDocument *document = editor->document();
    // Lays out every block, scrolls to the bottom, and then requires the last shown number to
    // equal the total row count, which holds only if wrapped rows above the view were counted.
    const auto lastShownIsLastRow = [&] {
        (void)document->documentLayout()->documentSize(); // lays out every block
        editor->verticalScrollBar()->setValue(editor->verticalScrollBar()->maximum());
        const QList<int> shown = shownNumbers(window);
        return !shown.isEmpty() && shown.last() == displayedRows(editor);
    };

    QVERIFY(lastShownIsLastRow());
    QVERIFY(displayedRows(editor) > 600);

    // A narrower window rewraps the rows above the view.
    window.resize(300, 300);
    QTRY_VERIFY(lastShownIsLastRow());

    // Lines added and removed far above the view.
    QTextCursor top(document);
    // Adds a 210-character wrapping line and a "label x" line at the top, far above the view.
    top.insertText(QStringLiteral("wait 5 ").repeated(30) + QStringLiteral("\nlabel x\n"));
    QVERIFY(lastShownIsLastRow());
    top.movePosition(QTextCursor::Start);
    // Selects eight lines down from the start and removes them, taking away rows above the view.
    top.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 8);
    top.removeSelectedText();
    QVERIFY(lastShownIsLastRow());
}

void TestScriptWidget::newWindowShowsFortyCharactersByTenRows()
{
    // Half of a small workspace would leave a few characters a row.
    QWidget parent;
    parent.resize(800, 600);
    {
        ScriptWidget window(&parent, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"),
                            QString());
        // This is the same half-size rule: 800 by 600 gives 392 by 268.
        QCOMPARE(window.size(), QSize(800 / 2 - 8, 600 / 2 - 32));
    }
    parent.resize(300, 200);
    ScriptWidget window(&parent, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"),
                        QStringLiteral("wait 5 ").repeated(40));
    // In a 300 by 200 parent the half size would be too small, so the window takes its minimum
    // script size, cut down to the parent's size.
    QCOMPARE(window.size(), window.minimumScriptSize().boundedTo(parent.size()));
    parent.resize(1000, 800);
    ScriptWidget roomy(&parent, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"),
                       QStringLiteral("wait 5 ").repeated(40));
    roomy.resize(roomy.minimumScriptSize());
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QTextEdit *editor = editorOf(roomy);
    const QFontMetrics metrics(editor->font());
    const int margins = 2 * int(editor->document()->documentMargin());
    // After the document margins on both sides, the viewport must hold forty widths of '0' across
    // and ten line spacings down.
    QVERIFY(editor->viewport()->width() - margins >= 40 * metrics.horizontalAdvance(QLatin1Char('0')));
    QVERIFY(editor->viewport()->height() - margins >= 10 * metrics.lineSpacing());
}

void TestScriptWidget::newWindowFitsFortyCharactersBesideItsNumbers_data()
{
    QTest::addColumn<int>("lines");

    QTest::newRow("two lines") << 2;
    QTest::newRow("1,000 lines") << 1000;
    QTest::newRow("10,000 lines") << 10000;
}

void TestScriptWidget::newWindowFitsFortyCharactersBesideItsNumbers()
{
    QFETCH(int, lines);

    // Half of this workspace is too small, the whole of it large enough.
    QWidget parent;
    // The first line holds forty digits, followed by lines - 1 numbered lines, so the number
    // column's width grows with the data row.
    parent.resize(640, 480);
    const QString forty = QStringLiteral("0123456789").repeated(4);
    ScriptWidget window(&parent, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"),
                        forty + QStringLiteral("\r\n") + numberedLines(lines - 1));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QTextEdit *editor = editorOf(window);
    // Even with a five-digit column, the window stays narrower than its parent.
    QVERIFY(window.width() < parent.width());
    // Forty characters stand on one row, however wide the numbers are.
    QCOMPARE(editor->document()->firstBlock().layout()->lineCount(), 1);
    const QFontMetrics metrics(editor->font());
    const int margins = 2 * int(editor->document()->documentMargin());
    QVERIFY(editor->viewport()->height() - margins >= 10 * metrics.lineSpacing());
}

void TestScriptWidget::unappliedTextMarksTheCaption()
{
    ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"),
                        QStringLiteral("goto a\r\nend"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextEdit *editor = editorOf(window);
    // Unapplied means the text differs from what was last filled in or applied, not that the undo
    // stack holds steps.
    QVERIFY(!window.hasUnappliedText());

    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "x");
    QVERIFY(window.hasUnappliedText());
    // Typed and taken back by hand: the text is the one filled in again.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QVERIFY(!window.hasUnappliedText());
    QTest::keyClicks(editor, "y");
    editor->undo();
    QVERIFY(!window.hasUnappliedText());

    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(window.hasUnappliedText());
    apply(window);
    QVERIFY(!window.hasUnappliedText());
    QTest::keyClicks(editor, "z");
    QVERIFY(window.hasUnappliedText());
    // Refilling sets a new baseline, which clears the mark left by the typed "z".
    window.setInputFields(QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"),
                          QStringLiteral("other"));
    QVERIFY(!window.hasUnappliedText());

    // A save the receiver refuses leaves the text unapplied.
    connect(&window, &ScriptWidget::saveScript, &window, &ScriptWidget::refuseSave);
    QTest::keyClicks(editor, "w");
    QSignalSpy spy(&window, &ScriptWidget::saveScript);
    apply(window);
    QCOMPARE(spy.size(), 1);
    QVERIFY(window.hasUnappliedText());
    apply(window);
    QCOMPARE(spy.at(1).at(2).toInt(), 5); // still the length of "other"
    QCOMPARE(spy.at(1).at(3).toByteArray(), ScriptText::digest(QStringLiteral("other")));
}

// A definition whose type carries no script gets a notice: nothing typed
// could be written, so nothing may look as if it were kept.
void TestScriptWidget::noticeCannotBeEditedOrApplied()
{
    const QString notice = QStringLiteral("Unknown Type: 04 in Object 0003");
    ScriptWidget window(nullptr, QStringLiteral("Lamp"), QStringLiteral("3"), QStringLiteral("04"),
                        QStringLiteral("goto a"));
    // The notice replaces the script in the editor, makes the editor read-only and disables Apply.
    window.setNotice(QStringLiteral("Lamp"), QStringLiteral("3"), QStringLiteral("04"), notice);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextEdit *editor = editorOf(window);
    auto *applyButton = window.findChild<QPushButton *>();
    QCOMPARE(editor->toPlainText(), notice);
    QVERIFY(editor->isReadOnly());
    QVERIFY(!applyButton->isEnabled());

    QSignalSpy spy(&window, &ScriptWidget::saveScript);
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    // Typing into the read-only editor and clicking the disabled button must change nothing and
    // emit nothing.
    QTest::keyClicks(editor, "typed");
    QTest::mouseClick(applyButton, Qt::LeftButton);
    QCOMPARE(editor->toPlainText(), notice);
    QVERIFY(!window.hasUnappliedText());
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamp"));
    QCOMPARE(spy.size(), 0);
    {
        ModalDriver boxes;
        // The close goes through with no box shown, because a notice never counts as unapplied
        // text.
        QVERIFY(window.close());
        QCOMPARE(boxes.seen, QStringList());
    }

    // Filled with a script again, the window edits and applies as usual.
    window.setInputFields(QStringLiteral("Lamp"), QStringLiteral("5"), QStringLiteral("05"),
                          QStringLiteral("wait 1"));
    window.show();
    QVERIFY(!editor->isReadOnly());
    QVERIFY(applyButton->isEnabled());
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "0");
    QVERIFY(window.hasUnappliedText());
    apply(window);
    QCOMPARE(spy.size(), 1);
    // The typed "0" after "wait 1" gives "wait 10".
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("wait 10"));
}

void TestScriptWidget::captionShowsTheNameAsStored_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "Guard";
    // Qt treats "[*]" in a window title as a placeholder for the modified mark. These rows require
    // the name to appear on the native window exactly as it is stored.
    QTest::newRow("marker inside") << "a[*]b";
    QTest::newRow("marker at the end") << "Guard[*]";
    QTest::newRow("two markers") << "[*][*]";
    QTest::newRow("broken marker") << "x[*";
}

void TestScriptWidget::captionShowsTheNameAsStored()
{
    QFETCH(QString, name);

    ScriptWidget window(nullptr, name, QStringLiteral("1"), QStringLiteral("27"),
                        QStringLiteral("goto a"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // windowHandle()->title() is the caption as the platform receives it, after any placeholder
    // handling.
    QCOMPARE(window.windowHandle()->title(), name);
    QTest::keyClicks(editorOf(window), "x");
    QVERIFY(window.hasUnappliedText());
    // Unapplied text appends one '*' after the full name.
    QCOMPARE(window.windowHandle()->title(), name + QLatin1Char('*'));
}

void TestScriptWidget::closingAsksAboutUnappliedText_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("saves");

    // A save that goes through closes the window. A refused save emits the signal once and keeps
    // the window open.
    QTest::newRow("Save") << QMessageBox::Save << false << true << 1;
    QTest::newRow("Save refused") << QMessageBox::Save << true << false << 1;
    QTest::newRow("Discard") << QMessageBox::Discard << false << true << 0;
    QTest::newRow("Cancel") << QMessageBox::Cancel << false << false << 0;
}

void TestScriptWidget::closingAsksAboutUnappliedText()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, refused);
    QFETCH(bool, closed);
    QFETCH(int, saves);

    ScriptWidget window(nullptr, QStringLiteral("Intro"), QStringLiteral("1"), QStringLiteral("27"),
                        QStringLiteral("goto a"));
    if (refused)
        connect(&window, &ScriptWidget::saveScript, &window, &ScriptWidget::refuseSave);
    QSignalSpy spy(&window, &ScriptWidget::saveScript);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    {
        // Without unapplied text nothing is asked.
        ModalDriver boxes;
        // With nothing unapplied, close returns true and no box appears. The window is then shown
        // again for the next step.
        QVERIFY(window.close());
        QCOMPARE(boxes.seen, QStringList());
        window.show();
    }

    editorOf(window)->moveCursor(QTextCursor::End);
    // Appends " b", so a save would send "goto a b".
    QTest::keyClicks(editorOf(window), " b");
    ModalDriver boxes;
    boxes.then(ModalDriver::press(answer));
    QCOMPARE(window.close(), closed);
    QCOMPARE(boxes.seen.size(), 1);
    // The question names the script's window by its name in double quotes.
    QVERIFY2(boxes.seen.first().contains(QStringLiteral("\"Intro\"")), qPrintable(boxes.seen.first()));
    QCOMPARE(spy.size(), saves);
    if (saves)
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("goto a b"));
    QCOMPARE(window.isVisible(), !closed);
    // Only a completed save applies the text. Discard closes the window with the text still
    // unapplied, and a kept window keeps its unapplied text.
    QCOMPARE(window.hasUnappliedText(), !closed || answer == QMessageBox::Discard);
}

// QTEST_MAIN makes a full QApplication, which the windows, the clipboard and the message boxes
// need.
QTEST_MAIN(TestScriptWidget)
#include "tst_scriptwidget.moc"
