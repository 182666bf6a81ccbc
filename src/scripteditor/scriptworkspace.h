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

    // Settles every window whose text was not applied, in creation order,
    // by asking the user (see ScriptWidget::settleUnappliedText). False as
    // soon as one answer is Cancel or one save fails: the command that asked
    // must then stop and leave everything as it was.
    [[nodiscard]] bool settleUnappliedScripts();

public slots:
    // Refills and focuses the open window of `name`, or opens a new one.
    void addScriptWidget(const QString &name, const QString &id, const QString &type,
                         const QString &text);
    void focusScriptWidget(const QString &name);
    // Closes the windows in creation order, asking about unapplied text;
    // stops at the first window that stays open.
    void closeAllWindows();
    // The receiver of SaveScript calls this, during the emission, when the
    // script could not be written.
    void refuseSave();

signals:
    void SaveScript(int index, const QString &script, int length);

private:
    [[nodiscard]] QList<QMdiSubWindow *> openWindows(const QString &name) const;
    [[nodiscard]] QList<ScriptWidget *> editorWindows() const;
    void focusWindow(QMdiSubWindow *window);
};
