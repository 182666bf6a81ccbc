#pragma once

#include <QCollator>
#include <QPersistentModelIndex>
#include <QTreeWidget>

class QFocusEvent;
class QKeyEvent;

// One flat entry list. It reports a committed in-place rename and Return or
// Enter on the current row as signals of its own: the toolkit's generic
// signals either miss a rename to the same text or also fire on clicks.
class EntryList : public QTreeWidget
{
    Q_OBJECT

public:
    explicit EntryList(QWidget *parent = nullptr);

    // Opens the in-place editor on column 0 of item, brought into view; only
    // this starts a rename, the list itself has no edit triggers. Nothing
    // happens without an item, for a row the filter hides, or while an
    // editor is already open.
    void startRename(QTreeWidgetItem *item);

    // Orders the text columns for the user's language; the rows keep sort
    // keys made with it.
    [[nodiscard]] const QCollator &collator() const { return textOrder; }

signals:
    // Emitted once when the user commits the editor of column col, also when
    // the text is unchanged; never for a text set by the program.
    void itemRenamed(QTreeWidgetItem *item, int col, const QString &text);
    void returnPressed(QTreeWidgetItem *item);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The keyboard focus alone makes no row current (see the .cpp).
    void focusInEvent(QFocusEvent *event) override;
    // However the editor closes, its row is read-only again.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class RenameDelegate;
    void commitRename(const QModelIndex &index, const QString &text);
    void endRename();

    QCollator textOrder;
    // The row whose rename is open; only it is editable meanwhile.
    QPersistentModelIndex renaming;
};
