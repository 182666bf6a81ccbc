#pragma once

#include <QList>
#include <QWidget>

class QTextBlock;
class QTextEdit;

// The grey column beside a script editor that numbers the editor's displayed
// rows; a paragraph the editor wraps takes one number per row. It paints only
// the rows in view, from the layout of the blocks in view, so its cost
// follows the window and not the length of the script.
class LineNumberColumn : public QWidget
{
    Q_OBJECT

public:
    LineNumberColumn(QTextEdit *editor, QWidget *parent);

    // One displayed row of the editor beside the column, in the column's
    // coordinates.
    struct Row
    {
        int number = 0;
        int top = 0;
        int height = 0;
        int baseline = 0;
    };
    // The rows that lie at least partly within the editor's view.
    [[nodiscard]] QList<Row> visibleRows() const;

    // Fits the width to the largest number and repaints; `extraRows` rows
    // after the text are allowed for in the width.
    void refresh(int extraRows = 0);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void forgetCountsFrom(int position, int removed, int added);
    [[nodiscard]] int rowsBefore(const QTextBlock &block) const;

    QTextEdit *editor;
    int reservedRows = 0;
    // The blocks before this one have their displayed rows recorded in the
    // document's line counts, so that the rows above the view are one
    // lookup away instead of a walk over the whole script.
    mutable int countedBlocks = 0;
    mutable qreal countedAtWidth = -1;
    int highestShown = 0;
    int widthDigits = 0;
};
