#pragma once

#include <QMdiArea>
#include <QString>

class QMdiSubWindow;
class ScriptWidget;

// Holds the script editor windows, at most one per definition name (compared
// with case), and passes on the save requests of all of them.
class ScriptWorkspace : public QMdiArea
{
    Q_OBJECT

public:
    explicit ScriptWorkspace(QWidget *parent = nullptr, const QString &name = QString());
    ~ScriptWorkspace() override;

public slots:
    // Refills and focuses the open window of `name`, or opens a new one.
    void addScriptWidget(const QString &name, const QString &id, const QString &type,
                         const QString &text);
    void focusScriptWidget(const QString &name);

signals:
    void SaveScript(int index, const QString &script, int length);

private:
    [[nodiscard]] QList<QMdiSubWindow *> openWindows(const QString &name) const;
    void focusWindow(QMdiSubWindow *window);
};
