#include "linenumbercolumn.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QtMath>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

const int narrowest = 32;
const QColor background(200, 200, 200);

int rowsOf(const QTextBlock &block)
{
    // A block the editor has not laid out yet still shows one row.
    const QTextLayout *layout = block.layout();
    return std::max(1, layout ? layout->lineCount() : 0);
}

} // namespace

LineNumberColumn::LineNumberColumn(QTextEdit *edit, QWidget *parent)
    : QWidget(parent), editor(edit)
{
    setObjectName(QStringLiteral("LineNumbers"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    setFixedWidth(narrowest);
    setFont(edit->font());
    // The column only follows the editor: it never takes the focus.
    setFocusPolicy(Qt::NoFocus);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, background);
    setPalette(grey);
    setAutoFillBackground(true);

    QTextDocument *document = editor->document();
    connect(document, &QTextDocument::contentsChange, this, &LineNumberColumn::forgetCountsFrom);
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    connect(layout, &QAbstractTextDocumentLayout::update, this, [this] { update(); });
    connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] { update(); });
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
}

void LineNumberColumn::forgetCountsFrom(int position, int removed, int added)
{
    Q_UNUSED(added)
    const QTextBlock changed = editor->document()->findBlock(position);
    countedBlocks = changed.isValid() ? std::min(countedBlocks, changed.blockNumber()) : 0;
    // Rows painted before a removal may be gone: holding on to their numbers
    // would keep the column wide for lines that no longer exist. The next
    // paint widens it again if the rows in view still need it.
    if (removed > 0)
        highestShown = 0;
    refresh(reservedRows);
}

int LineNumberColumn::rowsBefore(const QTextBlock &block) const
{
    QTextDocument *document = editor->document();
    // A new page width rewraps every block.
    const qreal width = document->pageSize().width();
    if (width != countedAtWidth) {
        countedAtWidth = width;
        countedBlocks = 0;
    }
    const int target = block.blockNumber();
    if (countedBlocks < target) {
        // The editor has laid out everything above its view already; only
        // the blocks not recorded since the last change are read.
        QTextBlock b = document->findBlockByNumber(countedBlocks);
        for (int n = countedBlocks; n < target && b.isValid(); ++n, b = b.next())
            b.setLineCount(rowsOf(b));
        countedBlocks = target;
    }
    return block.firstLineNumber();
}

QList<LineNumberColumn::Row> LineNumberColumn::visibleRows() const
{
    QList<Row> rows;
    QTextDocument *document = editor->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const QWidget *view = editor->viewport();
    const int scrolled = editor->verticalScrollBar()->value();
    const int viewTop = mapFromGlobal(view->mapToGlobal(QPoint(0, 0))).y();
    const int viewHeight = view->height();

    // A point in the document's top margin hits no block, so the search
    // starts inside the text.
    const qreal margin = document->documentMargin();
    const int first = layout->hitTest(QPointF(margin, std::max<qreal>(scrolled, margin)), Qt::FuzzyHit);
    QTextBlock block = first >= 0 ? document->findBlock(first) : document->begin();
    // The rectangle lays the block out, and with it all blocks above.
    while (block.previous().isValid() && layout->blockBoundingRect(block).top() > scrolled)
        block = block.previous();
    int number = rowsBefore(block) + 1;
    for (; block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (box.top() - scrolled > viewHeight)
            break;
        const QTextLayout *lines = block.layout();
        const qreal blockTop = box.top() - lines->boundingRect().top();
        const int count = lines->lineCount();
        if (count == 0) {
            ++number;
            continue;
        }
        for (int i = 0; i < count; ++i, ++number) {
            const QTextLine line = lines->lineAt(i);
            const qreal top = blockTop + line.y() - scrolled;
            if (top + line.height() <= 0 || top > viewHeight)
                continue;
            // The pixel rows from the first whose top lies within the line to
            // the last: the same rows a click in the editor puts into it.
            Row row;
            row.number = number;
            row.top = viewTop + qCeil(top);
            row.height = qCeil(top + line.height()) - qCeil(top);
            row.baseline = viewTop + qRound(top + line.ascent());
            rows.append(row);
        }
    }
    return rows;
}

void LineNumberColumn::refresh(int extraRows)
{
    reservedRows = extraRows;
    // The document's line count holds the recorded rows and one for every
    // block not recorded yet, which is close enough to size the column.
    const int largest = std::max(editor->document()->lineCount() + extraRows, highestShown);
    const int digits = int(QString::number(std::max(1, largest)).size());
    widthDigits = digits;
    const int margin = int(editor->document()->documentMargin());
    const int needed =
        fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 2 * margin + 2;
    const int width = std::max(narrowest, needed);
    if (width != this->width())
        setFixedWidth(width);
    update();
}

void LineNumberColumn::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), background);
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    const int x = int(editor->document()->documentMargin());
    const QList<Row> rows = visibleRows();
    for (const Row &row : rows) {
        if (row.top > event->rect().bottom() || row.top + row.height < event->rect().top())
            continue;
        painter.drawText(x, row.baseline, QString::number(row.number));
    }
    // Wrapped rows can number past the document's line count; the column
    // widens for them, but not while it paints.
    highestShown = rows.isEmpty() ? 0 : rows.last().number;
    if (QString::number(highestShown).size() > widthDigits)
        QMetaObject::invokeMethod(
            this, [this] { refresh(reservedRows); }, Qt::QueuedConnection);
}

void LineNumberColumn::wheelEvent(QWheelEvent *event)
{
    // The column scrolls with the editor, never alone.
    QCoreApplication::sendEvent(editor->viewport(), event);
}
