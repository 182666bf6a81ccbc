#include "scriptworkspace.h"

#include "scriptwidget.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <utility>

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

bool ScriptWorkspace::settleUnappliedScripts(bool *saved)
{
    if (saved)
        *saved = false;
    // An answer carried out at once could not be taken back by a Cancel at
    // a later window: the text and its undo history, or the file, would
    // already have changed although the command stops.
    QList<QPointer<ScriptWidget>> toSave;
    QList<QPointer<ScriptWidget>> toDiscard;
    const QList<ScriptWidget *> windows = editorWindows();
    for (ScriptWidget *editorWindow : windows) {
        if (!editorWindow->hasUnappliedText())
            continue;
        switch (editorWindow->askAboutUnappliedText()) {
        case ScriptWidget::Answer::Save:
            toSave.append(editorWindow);
            break;
        case ScriptWidget::Answer::Discard:
            toDiscard.append(editorWindow);
            break;
        case ScriptWidget::Answer::Cancel:
            return false;
        }
    }
    // Saves first: one that fails stops the command, and text the user chose
    // to discard is then still there.
    for (const QPointer<ScriptWidget> &editorWindow : std::as_const(toSave)) {
        if (!editorWindow || !editorWindow->carryOut(ScriptWidget::Answer::Save))
            return false;
        if (saved)
            *saved = true;
    }
    for (const QPointer<ScriptWidget> &editorWindow : std::as_const(toDiscard)) {
        if (editorWindow)
            (void)editorWindow->carryOut(ScriptWidget::Answer::Discard);
    }
    return true;
}

void ScriptWorkspace::closeAllWindows()
{
    if (!settleUnappliedScripts())
        return;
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
    showEntry(name, id, type, text, true);
}

void ScriptWorkspace::addNoticeWidget(const QString &name, const QString &id, const QString &type,
                                      const QString &notice)
{
    showEntry(name, id, type, notice, false);
}

void ScriptWorkspace::showEntry(const QString &name, const QString &id, const QString &type,
                                const QString &text, bool script)
{
    const QList<QMdiSubWindow *> open = openWindows(name);
    if (!open.isEmpty()) {
        QMdiSubWindow *window = open.first();
        // A minimised window would take the text and the keys out of sight.
        if (window->isMinimized())
            window->showNormal();
        // Typed text that was not applied is neither thrown away without a
        // word nor left in a window that now seems to show another entry.
        auto *editor = static_cast<ScriptWidget *>(window->widget());
        if (editor->mayRefillWith(id)) {
            if (script)
                editor->setInputFields(name, id, type, text);
            else
                editor->setNotice(name, id, type, text);
        }
        focusWindow(window);
        return;
    }

    auto *editorWindow = new ScriptWidget(this, name, id, type, text);
    if (!script)
        editorWindow->setNotice(name, id, type, text);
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
