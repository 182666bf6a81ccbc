#include "entrylist.h"

#include "fieldlimits.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

// The toolkit writes an edited text into the model only through the
// delegate, and it does so exactly once per commit, whether or not the text
// changed: that is the one place where a user's rename can be told apart from
// a setText by the program.
class RenameDelegate : public QStyledItemDelegate
{
public:
    explicit RenameDelegate(EntryList *list) : QStyledItemDelegate(list), m_list(list) {}

    // The editor's default limit would cut a long pasted name short without
    // a word.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setMaxLength(fieldlimits::longestText);
        return editor;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        // The toolkit also commits an open editor when the current row
        // changes, which emptying the list for a refill does. A rename is
        // written into the scene file, so only Return or Enter accepts one.
        if (!editor || editor != accepted)
            return;
        accepted = nullptr;
        QStyledItemDelegate::setModelData(editor, model, index);
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            m_list->commitRename(index, edit->text());
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // The toolkit would take Tab on to the neighbouring row and open
            // an editor there; a rename is of one row and only F2 starts it,
            // so Tab drops the edit as Escape does.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                if (editor)
                    emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The toolkit commits a moment later, once the editor has
                // seen the key; a swallowed key commits nothing.
                accepted = editor;
                const bool swallowed = QStyledItemDelegate::eventFilter(object, event);
                if (swallowed)
                    accepted = nullptr;
                return swallowed;
            }
        }
        // Moving the focus elsewhere (another row, the other page) drops the
        // edit instead of renaming an entry the user has left.
        if (event->type() == QEvent::FocusOut) {
            QWidget *focus = QApplication::focusWidget();
            // No focus widget: the window was deactivated, editing goes on
            // when it comes back. A popup of the editor itself is no leaving.
            if (!editor || !focus || editor->isAncestorOf(focus) || focus == editor)
                return false;
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    EntryList *m_list;
    // The editor whose Return or Enter is being committed.
    mutable QPointer<QWidget> accepted;
};

EntryList::EntryList(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new RenameDelegate(this));
}

void EntryList::startRename(QTreeWidgetItem *item)
{
    // The editor takes the keyboard and Return writes the name into the scene
    // file, so it only opens where the user can see it: never on a hidden
    // row, never outside the viewport, and a second F2 must not reload it
    // from the row over what has been typed.
    if (!item || item->treeWidget() != this || item->isHidden() || state() == EditingState)
        return;
    scrollToItem(item);
    renaming = QPersistentModelIndex(indexFromItem(item, 0));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editItem(item, 0);
    // The toolkit may refuse to open the editor; the row must not stay
    // editable for a later move of the toolkit's own.
    if (state() != EditingState)
        endRename();
}

void EntryList::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTreeWidget::closeEditor(editor, hint);
    endRename();
}

void EntryList::endRename()
{
    if (QTreeWidgetItem *item = itemFromIndex(renaming))
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    renaming = QPersistentModelIndex();
}

void EntryList::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != EditingState) {
        // A row the filter hides opens nothing: the user cannot see it.
        if (QTreeWidgetItem *item = currentItem(); item && !item->isHidden()) {
            emit returnPressed(item);
            event->accept();
            return;
        }
    }
    QTreeWidget::keyPressEvent(event);
}

// The toolkit makes the first row current, without selecting it, when a list
// with no current row gets the keyboard focus: a page switch hands it the
// focus that way. The window reads, previews and exports the current row, so
// that would act on an entry nobody picked. The list stays without a current
// row until a click or a key picks one, and no slot hears of the passing one.
void EntryList::focusInEvent(QFocusEvent *event)
{
    if (currentIndex().isValid()) {
        QTreeWidget::focusInEvent(event);
        return;
    }
    const QSignalBlocker quiet(this);
    QTreeWidget::focusInEvent(event);
    if (currentIndex().isValid())
        selectionModel()->clearCurrentIndex();
}

void EntryList::commitRename(const QModelIndex &index, const QString &text)
{
    QTreeWidgetItem *item = itemFromIndex(index);
    if (item)
        emit itemRenamed(item, index.column(), text);
}
