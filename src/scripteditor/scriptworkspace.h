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

    // Asks every window whose text was not applied, in creation order, and
    // carries out the answers only once all were given and none was Cancel:
    // the saves first, then the discards. False on a Cancel, which leaves
    // every window as it was, or when a save fails, which stops there with
    // that window and the ones not yet carried out as they were; the command
    // that asked must then stop. `saved` tells whether a script was written.
    [[nodiscard]] bool settleUnappliedScripts(bool *saved = nullptr);

public slots:
    // Refills and focuses the open window of `name`, or opens a new one.
    void addScriptWidget(const QString &name, const QString &id, const QString &type,
                         const QString &text);
    // The same for a definition whose type carries no script: the window
    // shows `notice`, read-only.
    void addNoticeWidget(const QString &name, const QString &id, const QString &type,
                         const QString &notice);
    void focusScriptWidget(const QString &name);
    // Settles unapplied text as settleUnappliedScripts does, then closes
    // every window; nothing closes when that is cancelled or fails.
    void closeAllWindows();
    // The receiver of SaveScript calls this, during the emission, when the
    // script could not be written.
    void refuseSave();

signals:
    void SaveScript(int index, const QString &script, int length,
                    const QByteArray &storedDigest = QByteArray());

private:
    void showEntry(const QString &name, const QString &id, const QString &type,
                   const QString &text, bool script);
    [[nodiscard]] QList<QMdiSubWindow *> openWindows(const QString &name) const;
    [[nodiscard]] QList<ScriptWidget *> editorWindows() const;
    void focusWindow(QMdiSubWindow *window);
};
