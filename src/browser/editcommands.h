#pragma once

#include <QObject>
#include <QString>

class MainWidget;
class sceneedit;
class QTreeWidgetItem;

// The rename and Apply commands: a new name typed into an entry list, the
// placement and model name of the object panel, and a script applied in its
// editor window, each written into the open scene file. The window keeps the
// slots its parts connect to and hands them on here.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    explicit EditCommands(MainWidget *owner);

    void renameEntry(bool definition, QTreeWidgetItem *item, const QString &text);
    void applyPlacement();
    void applyModel();
    void applyScript(int index, QString script, int storedLength);

private:
    // The window's model, followed as files are opened and closed.
    [[nodiscard]] sceneedit *scene() const;
    [[nodiscard]] bool checkLatin1(const QString &text, const QString &what);

    MainWidget *const window;
};
