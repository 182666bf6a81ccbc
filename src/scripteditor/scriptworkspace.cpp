#include "scriptworkspace.h"

#include "scriptwidget.h"

#include <QMdiSubWindow>

ScriptWorkspace::ScriptWorkspace(QWidget *parent, const QString &name)
    : QMdiArea(parent)
{
    setObjectName(name);
    // Windows moved partly out of sight can be scrolled back into view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

ScriptWorkspace::~ScriptWorkspace() = default;

QList<QMdiSubWindow *> ScriptWorkspace::openWindows(const QString &name) const
{
    QList<QMdiSubWindow *> found;
    const QList<ScriptWidget *> windows = editorWindows();
    for (ScriptWidget *editorWindow : windows) {
        if (editorWindow->objectName() == name)
            found.append(qobject_cast<QMdiSubWindow *>(editorWindow->parentWidget()));
    }
    return found;
}

QList<ScriptWidget *> ScriptWorkspace::editorWindows() const
{
    QList<ScriptWidget *> found;
    const QList<QMdiSubWindow *> windows = subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *window : windows) {
        // A closed window waits for its deferred deletion hidden; it must
        // not be refilled or asked about, or what it holds would vanish with
        // it.
        if (window->isHidden())
            continue;
        if (auto *editorWindow = qobject_cast<ScriptWidget *>(window->widget()))
            found.append(editorWindow);
    }
    return found;
}

bool ScriptWorkspace::settleUnappliedScripts()
{
    const QList<ScriptWidget *> windows = editorWindows();
    for (ScriptWidget *editorWindow : windows) {
        if (!editorWindow->settleUnappliedText())
            return false;
    }
    return true;
}

void ScriptWorkspace::closeAllWindows()
{
    const QList<QMdiSubWindow *> windows = subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *window : windows) {
        if (!window->isHidden() && !window->close())
            return;
    }
}

void ScriptWorkspace::refuseSave()
{
    const QList<ScriptWidget *> windows = editorWindows();
    for (ScriptWidget *editorWindow : windows)
        editorWindow->refuseSave();
}

void ScriptWorkspace::focusWindow(QMdiSubWindow *window)
{
    setActiveSubWindow(window);
    if (QWidget *inner = window->widget())
        inner->setFocus(Qt::OtherFocusReason);
}

void ScriptWorkspace::addScriptWidget(const QString &name, const QString &id, const QString &type,
                                      const QString &text)
{
    const QList<QMdiSubWindow *> open = openWindows(name);
    if (!open.isEmpty()) {
        QMdiSubWindow *window = open.first();
        // A minimised window would take the text and the keys out of sight.
        if (window->isMinimized())
            window->showNormal();
        // Typed text that was not applied stays: refilling would throw it
        // away without a word. Its save still carries the stored length it
        // was filled with, so a script changed meanwhile is refused, not
        // overwritten.
        auto *editor = static_cast<ScriptWidget *>(window->widget());
        if (!editor->hasUnappliedText())
            editor->setInputFields(name, id, type, text);
        focusWindow(window);
        return;
    }

    auto *editorWindow = new ScriptWidget(this, name, id, type, text);
    connect(editorWindow, &ScriptWidget::saveScript, this, &ScriptWorkspace::SaveScript);
    // The window has sized itself from the workspace; the frame that the
    // workspace puts around it comes on top of that size.
    const QSize clientSize = editorWindow->size();
    QMdiSubWindow *window = addSubWindow(editorWindow);
    // The sub-window took the main window's icon before it met the editor's.
    window->setWindowIcon(editorWindow->windowIcon());
    const QSize frameSize = window->sizeHint() - editorWindow->sizeHint();
    window->resize((clientSize + frameSize).boundedTo(viewport()->size()));
    window->show();
}

void ScriptWorkspace::focusScriptWidget(const QString &name)
{
    const QList<QMdiSubWindow *> open = openWindows(name);
    for (QMdiSubWindow *window : open)
        focusWindow(window);
}
