#pragma once

#include <QByteArray>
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
    // Refused, with nothing written, when storedDigest is given and the
    // file no longer holds the script it names.
    void applyScript(int index, const QString &script, int storedLength,
                     const QByteArray &storedDigest = QByteArray());

private:
    // The window's model, followed as files are opened and closed.
    [[nodiscard]] sceneedit *scene() const;
    [[nodiscard]] bool checkLatin1(const QString &text, const QString &what);
    [[nodiscard]] bool checkStoredScript(int index, const QByteArray &storedDigest);

    MainWidget *const window;
};
