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
    const QList<QMdiSubWindow *> windows = subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *window : windows) {
        // A closed window waits for its deferred deletion hidden; it must
        // not be refilled, or the script handed in would vanish with it.
        if (window->isHidden())
            continue;
        const auto *editorWindow = qobject_cast<ScriptWidget *>(window->widget());
        if (editorWindow && editorWindow->objectName() == name)
            found.append(window);
    }
    return found;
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
        static_cast<ScriptWidget *>(window->widget())->setInputFields(name, id, type, text);
        focusWindow(window);
        return;
    }

    auto *editorWindow = new ScriptWidget(this, name, id, type, text);
    connect(editorWindow, &ScriptWidget::saveScript, this, &ScriptWorkspace::SaveScript);
    // The window has sized itself from the workspace; the frame that the
    // workspace puts around it comes on top of that size.
    const QSize clientSize = editorWindow->size();
    QMdiSubWindow *window = addSubWindow(editorWindow);
    window->resize(clientSize + (window->sizeHint() - editorWindow->sizeHint()));
    window->show();
}

void ScriptWorkspace::focusScriptWidget(const QString &name)
{
    const QList<QMdiSubWindow *> open = openWindows(name);
    for (QMdiSubWindow *window : open)
        focusWindow(window);
}
