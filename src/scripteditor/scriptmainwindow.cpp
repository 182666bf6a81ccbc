/*
 * Builds the script editor's main window. A workspace fills the centre, a Windows menu's Cascade,
 * Tile and Close All actions drive that workspace, and a read-only preview sits in a right-side
 * dock with a ScriptHighlighter on its text edit.
 */
#include "scriptmainwindow.h"

#include "scripthighlighter.h"
#include "scriptworkspace.h"

#include <QAction>
#include <QDockWidget>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

ScriptMainWindow::ScriptMainWindow(QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    setObjectName(name);

    // The menu bar owns the menu, so it goes with the script area.
    QMenu *windowsMenu = menuBar()->addMenu(tr("Windows"));

    // The workspace must exist before the actions below connect to it.
    workspace = new ScriptWorkspace(this, QStringLiteral("ScriptWorkspace"));

    QAction *cascade = windowsMenu->addAction(tr("Cascade"));
    // The shortcut text goes through tr with a menu context, so a translation can choose a
    // different key.
    cascade->setShortcut(QKeySequence(tr("Alt+C", "Windows|Cascade")));
    connect(cascade, &QAction::triggered, workspace, &ScriptWorkspace::cascadeSubWindows);

    QAction *tile = windowsMenu->addAction(tr("Tile"));
    tile->setShortcut(QKeySequence(tr("Alt+T", "Windows|Tile")));
    connect(tile, &QAction::triggered, workspace, &ScriptWorkspace::tileSubWindows);

    windowsMenu->addSeparator();

    QAction *closeAll = windowsMenu->addAction(tr("Close All"));
    closeAll->setShortcut(QKeySequence(tr("Alt+Q", "Windows|Close All")));
    connect(closeAll, &QAction::triggered, workspace, &ScriptWorkspace::closeAllWindows);

    previewDock = new QDockWidget(tr("Script Preview"), this);
    previewDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                             | QDockWidget::DockWidgetFloatable);
    // The dock starts docked, and the user may float, move or close it.
    previewDock->setFloating(false);

    scriptPreview = new QTextEdit(previewDock);
    scriptPreview->setObjectName(QStringLiteral("Script Preview TextEdit"));
    scriptPreview->setReadOnly(true);

    // The highlighter is not a QObject child of anything, so this unique_ptr alone owns it. It
    // takes the preview's font as it stands now, so any font change must come before this line.
    highlighter = std::make_unique<ScriptHighlighter>(scriptPreview);

    previewDock->setWidget(scriptPreview);
    addDockWidget(Qt::RightDockWidgetArea, previewDock);

    // The workspace was parented to this window earlier; the main window now places it as the
    // central widget.
    setCentralWidget(workspace);
}

ScriptMainWindow::~ScriptMainWindow()
{
    // The highlighter detaches from the preview's document, which must
    // still exist then.
    highlighter.reset();
}
