#include "scriptwidget.h"

#include "scripthighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

#include "scriptwidget_icon.xpm"

namespace {

const int numberColumnWidth = 32;

QFont scriptFont()
{
    QFont font(QStringLiteral("Courier New"), 9);
    // Where the family is missing the platform should still pick a
    // fixed-pitch face, or columns of script would not line up.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The scene file keeps one byte per character. Returns the position of the
// first character that does not fit, or -1.
int firstUnstorable(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() > 0xFF)
            return i;
    }
    return -1;
}

// The character at `position` written out for a message, joined with its low
// half when it starts a surrogate pair.
QPair<QString, char32_t> characterAt(const QString &text, int position)
{
    const QChar c = text.at(position);
    if (c.isHighSurrogate() && position + 1 < text.size() && text.at(position + 1).isLowSurrogate())
        return {text.mid(position, 2), QChar::surrogateToUcs4(c, text.at(position + 1))};
    if (c.isSurrogate())
        return {QString(), c.unicode()};
    return {QString(c), c.unicode()};
}

} // namespace

ScriptWidget::ScriptWidget(QWidget *parent, const QString &name, const QString &id,
                           const QString &type, const QString &text, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name);
    const QFont font = scriptFont();

    setFocusPolicy(Qt::StrongFocus);
    setWindowIcon(QIcon(QPixmap(scriptwidget_icon_xpm)));

    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    outer->setSpacing(5);

    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    auto *inner = new QGridLayout(frame);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);

    scrollView = new QScrollArea(frame);
    scrollView->setObjectName(QStringLiteral("ScriptScrollView"));
    scrollView->setFixedWidth(numberColumnWidth);
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    scrollView->setWidgetResizable(false);

    QPalette grey = palette();
    grey.setColor(QPalette::Base, QColor(200, 200, 200));
    grey.setColor(QPalette::Window, QColor(200, 200, 200));
    scrollView->setPalette(grey);
    scrollView->viewport()->setAutoFillBackground(true);

    lineNumbers = new QTextEdit;
    lineNumbers->setObjectName(QStringLiteral("LineNumbers"));
    lineNumbers->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    lineNumbers->setMinimumWidth(numberColumnWidth);
    lineNumbers->setReadOnly(true);
    lineNumbers->setFrameShape(QFrame::NoFrame);
    lineNumbers->setLineWrapMode(QTextEdit::NoWrap);
    lineNumbers->setAcceptRichText(false);
    lineNumbers->setPalette(grey);
    lineNumbers->setFont(font);
    lineNumbers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lineNumbers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column only follows the editor: it must neither take the focus
    // nor scroll or zoom on its own (see eventFilter).
    lineNumbers->setFocusPolicy(Qt::NoFocus);
    lineNumbers->viewport()->installEventFilter(this);
    scrollView->setWidget(lineNumbers);

    editor = new QTextEdit(frame);
    editor->setAcceptRichText(false);
    editor->setAutoFormatting(QTextEdit::AutoNone);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editor->setFont(font);
    setFocusProxy(editor);

    highlighter = std::make_unique<ScriptHighlighter>(editor);

    auto *spacer = new QSpacerItem(30, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

    applyButton = new QPushButton(tr("Apply"), this);
    applyButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    inner->addWidget(scrollView, 0, 0);
    inner->addWidget(editor, 0, 1);
    outer->addWidget(frame, 0, 0, 1, 2);
    outer->addItem(spacer, 1, 0);
    outer->addWidget(applyButton, 1, 1);

    connect(editor, &QTextEdit::textChanged, this, [this] { setLineNumbers(); });
    // Rewrapping on a resize and the editor's lazy layout of long texts
    // change the displayed rows without any text change.
    connect(editor->document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] { setLineNumbers(); });
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ScriptWidget::followEditorScroll);
    connect(applyButton, &QPushButton::clicked, this, &ScriptWidget::emitSave);

    if (parent)
        resize(parent->width() / 2 - 8, parent->height() / 2 - 32);

    setInputFields(name, id, type, text);
}

ScriptWidget::~ScriptWidget()
{
    // Detaching the highlighter touches the editor's document, so it goes
    // while the editor still exists.
    highlighter.reset();
}

void ScriptWidget::setInputFields(const QString &name, const QString &id, const QString &type,
                                  const QString &text)
{
    idField = id;
    nameField = name;
    typeField = type;
    storedScript = text;
    editor->setPlainText(text);
    setLineNumbers(0);
    setWindowTitle(name);
}

int ScriptWidget::displayedRows() const
{
    int rows = 0;
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next()) {
        // A block not laid out yet shows at least one row; the count is
        // taken again once the layout reaches it.
        const QTextLayout *layout = block.layout();
        rows += std::max(1, layout ? layout->lineCount() : 0);
    }
    return rows;
}

void ScriptWidget::setLineNumbers(int extra)
{
    const int rows = displayedRows() + extra;
    if (rows != numberedRows) {
        numberedRows = rows;
        QString numbers;
        for (int row = 1; row <= rows; ++row) {
            numbers += QString::number(row);
            numbers += QLatin1Char('\n');
        }
        lineNumbers->setPlainText(numbers);
    }
    fitNumberColumn();
}

void ScriptWidget::fitNumberColumn()
{
    // Wide enough for the largest number, and as tall as the editor's text
    // plus one screen, so that the column can always scroll as far as the
    // editor does.
    const int digits = int(QString::number(std::max(1, numberedRows)).size());
    const int margin = int(lineNumbers->document()->documentMargin());
    const int needed = lineNumbers->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0')))
                       + 2 * margin + 2;
    const int width = std::max(numberColumnWidth, needed);
    if (scrollView->width() != width)
        scrollView->setFixedWidth(width);

    const qreal textHeight = std::max(editor->document()->size().height(),
                                      lineNumbers->document()->size().height());
    const int height = int(textHeight) + std::max(scrollView->viewport()->height(), editor->height());
    if (lineNumbers->size() != QSize(width, height))
        lineNumbers->resize(width, height);
    followEditorScroll();
}

void ScriptWidget::followEditorScroll()
{
    scrollView->verticalScrollBar()->setValue(editor->verticalScrollBar()->value());
}

bool ScriptWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineNumbers->viewport() && event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(editor->viewport(), event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ScriptWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitNumberColumn();
}

void ScriptWidget::emitSave()
{
    // The raw text keeps no-break spaces, which plain-text export would turn
    // into ordinary spaces and so change the stored bytes.
    QString script = editor->document()->toRawText();
    script.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    script.replace(QChar::LineSeparator, QLatin1Char('\n'));

    const int bad = firstUnstorable(script);
    if (bad >= 0) {
        const auto [shown, code] = characterAt(script, bad);
        const QString codeText =
            QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
        QMessageBox::warning(
            this, tr("Apply"),
            tr("The script contains the character \"%1\" (%2), which the scene file cannot "
               "store: it holds only characters up to U+00FF.\n"
               "Nothing has been written. Replace the character and apply again.")
                .arg(shown, codeText));
        return;
    }

    const int index = idField.toInt();
    const int length = int(storedScript.size());
    emit saveScript(index, script, length);
    storedScript = script;
    storedScript.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
