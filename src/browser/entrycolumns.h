#pragma once

#include <QTreeWidgetItem>

// Columns of both entry lists, as the main window and its command groups
// read them back from a row.
namespace entrycolumns {

constexpr int oldName = 1;
constexpr int id = 2;
constexpr int type = 3;

// The entry a row stands for; 0 without a row, like an empty id column.
[[nodiscard]] inline int entryIndexOf(const QTreeWidgetItem *item)
{
    return item ? item->text(id).toInt() : 0;
}

} // namespace entrycolumns
