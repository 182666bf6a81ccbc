#include "scriptwidget.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>

namespace {

QTextEdit *editorOf(ScriptWidget &window)
{
    const auto edits = window.findChildren<QTextEdit *>();
    for (QTextEdit *edit : edits) {
        if (edit->objectName().isEmpty())
            return edit;
    }
    return nullptr;
}

QTextEdit *numbersOf(ScriptWidget &window)
{
    return window.findChild<QTextEdit *>(QStringLiteral("LineNumbers"));
}

void apply(ScriptWidget &window)
{
    window.findChild<QPushButton *>()->click();
}

QString numbered(int rows)
{
    QString text;
    for (int row = 1; row <= rows; ++row)
        text += QString::number(row) + QLatin1Char('\n');
    return text;
}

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
    QTextEdit *numbers = numbersOf(window);
    const QPoint inEditor(4, y);
    const QPoint inNumbers = numbers->viewport()->mapFromGlobal(editor->viewport()->mapToGlobal(inEditor));
    return {numbers->cursorForPosition(inNumbers).block().text(),
            editor->cursorForPosition(inEditor).blockNumber() + 1};
}

} // namespace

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
    void wrappedLinesTakeSeveralNumbers();
    void longScriptKeepsColumnBesideEditor();
    void windowTakesHalfTheParent();
};

void TestScriptWidget::applySendsTextAndStoredLength_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("index");

    QTest::newRow("CR LF line ends") << "0042" << "goto a\r\nwait 5\r\n" << "goto a\nwait 5\n" << 42;
    QTest::newRow("no final line end") << "0001" << "a\r\nb" << "a\nb" << 1;
    QTest::newRow("empty script") << "0007" << "" << "" << 7;
    QTest::newRow("high Latin-1 bytes survive") << "3" << QString::fromLatin1("x\xA0y\xFF") << QString::fromLatin1("x\xA0y\xFF") << 3;
    QTest::newRow("index that is no number") << "abc" << "end" << "end" << 0;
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
    QCOMPARE(length, stored.size());
    QCOMPARE(QString(sent).replace("\n", "\r\n").size() - length, 0);
}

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
    QCOMPARE(spy.at(0).at(2).toInt(), 4);
    QCOMPARE(spy.at(1).at(2).toInt(), 8); // "a\r\nbb\r\nc"

    // Reopening the definition replaces unsaved edits and the length.
    editor->setPlainText(QStringLiteral("unsaved edit"));
    window.setInputFields(QStringLiteral("other"), QStringLiteral("9"), QStringLiteral("5"),
                          QStringLiteral("x\r\n"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("x\n"));
    QCOMPARE(window.windowTitle(), QStringLiteral("other"));
    QCOMPARE(window.objectName(), QStringLiteral("def"));
    apply(window);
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
    QTimer::singleShot(0, this, [&message] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    QTimer fallback;
    connect(&fallback, &QTimer::timeout, this, [] {
        if (QWidget *left = QApplication::activeModalWidget())
            left->close();
    });
    fallback.start(2000);
    apply(window);

    QCOMPARE(spy.size(), 0);
    QVERIFY2(message.contains(named), qPrintable(message));
    QVERIFY2(message.contains(character), qPrintable(message));

    // Nothing was written, so the stored length is still the original one.
    editorOf(window)->setPlainText(QStringLiteral("fixed"));
    apply(window);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(2).toInt(), 3);
}

void TestScriptWidget::numbersFollowRows_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rows");

    QTest::newRow("empty script has row 1") << "" << 1;
    QTest::newRow("final CR LF leaves an empty last row") << "a\r\nb\r\n" << 3;
    QTest::newRow("one line") << "goto a" << 1;
}

void TestScriptWidget::numbersFollowRows()
{
    QFETCH(QString, script);
    QFETCH(int, rows);

    ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"), script);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(numbersOf(window)->toPlainText(), numbered(rows));

    // Typing a new line adds a number.
    QTextCursor cursor = editorOf(window)->textCursor();
    cursor.movePosition(QTextCursor::End);
    editorOf(window)->setTextCursor(cursor);
    QTest::keyClick(editorOf(window), Qt::Key_Return);
    QCOMPARE(numbersOf(window)->toPlainText(), numbered(rows + 1));
}

void TestScriptWidget::wrappedLinesTakeSeveralNumbers()
{
    const QString longLine = QStringLiteral("wait 5 ").repeated(30);
    ScriptWidget window(nullptr, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"),
                        QStringLiteral("goto a\r\n") + longLine + QStringLiteral("\r\nend"));
    window.resize(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextEdit *editor = editorOf(window);

    QTRY_VERIFY(displayedRows(editor) >= 5);
    const int narrowRows = displayedRows(editor);
    QTRY_COMPARE(numbersOf(window)->toPlainText(), numbered(narrowRows));
    // The last script line stands beside the last number.
    const QRect last = editor->cursorRect(QTextCursor(editor->document()->lastBlock()));
    QCOMPARE(besideRow(window, last.center().y()).first, QString::number(narrowRows));

    // Widening the window rewraps the long line onto fewer rows, with no
    // text change at all.
    window.resize(900, 300);
    QTRY_VERIFY(displayedRows(editor) < narrowRows);
    QTRY_COMPARE(numbersOf(window)->toPlainText(), numbered(displayedRows(editor)));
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
    QCOMPARE(numbersOf(window)->toPlainText(), numbered(lines));

    editor->moveCursor(QTextCursor::End);
    editor->ensureCursorVisible();
    QScrollBar *bar = editor->verticalScrollBar();
    QVERIFY(bar->maximum() > 31000); // far beyond any fixed column height

    for (const int value : {bar->maximum(), bar->maximum() / 2, 0}) {
        bar->setValue(value);
        for (const int y : {10, editor->viewport()->height() / 2, editor->viewport()->height() - 10}) {
            const auto [number, line] = besideRow(window, y);
            QCOMPARE(number, QString::number(line));
        }
    }

    // The wheel over the column scrolls the editor, and the column follows.
    const QPoint at(5, 20);
    QWheelEvent wheel(at, numbersOf(window)->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(numbersOf(window)->viewport(), &wheel);
    QVERIFY(bar->value() > 0);
    const auto [number, line] = besideRow(window, 20);
    QCOMPARE(number, QString::number(line));
}

void TestScriptWidget::windowTakesHalfTheParent()
{
    QWidget parent;
    parent.resize(801, 601);
    ScriptWidget window(&parent, QStringLiteral("def"), QStringLiteral("1"), QStringLiteral("27"), QString());
    QCOMPARE(window.size(), QSize(801 / 2 - 8, 601 / 2 - 32));
    QCOMPARE(window.objectName(), QStringLiteral("def"));
    QCOMPARE(window.windowTitle(), QStringLiteral("def"));
    QCOMPARE(window.windowIcon().actualSize(QSize(16, 16)), QSize(16, 16));
}

QTEST_MAIN(TestScriptWidget)
#include "tst_scriptwidget.moc"
