#include "mainwidget.h"

#include "aboutdialog.h"
#include "editcommands.h"
#include "entrycolumns.h"
#include "entrylist.h"
#include "filterlistdialog.h"
#include "fragmentcommands.h"
#include "listtab.h"
#include "objectwidget.h"
#include "previewvisibility.h"
#include "projectinfo.h"
#include "sceneedit.h"
#include "sceneids.h"
#include "scriptmainwindow.h"
#include "scriptworkspace.h"
#include "waitcursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <utility>

#include "closeicon.xpm"
#include "filtericon.xpm"
#include "openicon.xpm"
#include "reopenicon.xpm"
#include "windowicon.xpm"

namespace {

const QString noValue = QStringLiteral("VANTOREDITOR_ERROR:NOFILEAVAILABLE");
const QString captionStart = QStringLiteral("Vantor scene2.bin Editor :: ");
const QString loadedSuffix = QStringLiteral(" wurde erfolgreich geladen.");
const QString germanCatalogue = QStringLiteral("language/vted_de.qm");
const QString frenchCatalogue = QStringLiteral("language/vted_fr.qm");
const QString spanishCatalogue = QStringLiteral("language/vted_es.qm");

} // namespace

MainWidget::MainWidget(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QMainWindow(parent, f),
      settings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor"))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    version = QStringLiteral("1.2");
    openIcon = QPixmap(openicon_xpm);
    reopenIcon = QPixmap(reopenicon_xpm);
    closeIcon = QPixmap(closeicon_xpm);
    windowIcon = QPixmap(windowicon_xpm);

    // 800 x 600, or less where the screen is smaller.
    fitMinimumToScreen();
    // No catalogue is installed yet, so the caption always stays English.
    setWindowTitle(tr("Vantor scene2.bin Editor :: 1.2"));
    setWindowIcon(QIcon(windowIcon));

    aboutDialog = new AboutDialog(this, nullptr,
                                  Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    aboutDialog->hide();
    filterDialog = new FilterListDialog(this, nullptr, true);
    filterDialog->hide();

    chooseLanguage();
    buildMenus();
    buildToolBar();
    buildListDock();

    objectWidget = new ObjectWidget(this);
    scriptWindow = new ScriptMainWindow(this);
    objectWidget->applyStandardButton->setEnabled(false);
    objectWidget->applyModelButton->setEnabled(false);
    scriptWindow->hide();
    previewVisibility = std::make_unique<PreviewVisibility>(scriptWindow->previewDock, scriptWindow);
    fragmentCommands = new FragmentCommands(listTab, this);
    editCommands = new EditCommands(listTab, objectWidget, scriptWindow->workspace, this);

    statusBar()->showMessage(tr("Program started."), 2000);

    const QString recent = settings.value(QStringLiteral("recentfiles"), noValue).toString();
    if (recent != noValue) {
        recentFile = QFileInfo(recent);
        reopenAction->setEnabled(true);
        reopenButton->setEnabled(true);
    }

    connectParts();
}

// The model is a child and goes with the window; nothing else needs undoing.
MainWidget::~MainWidget() = default;

void MainWidget::chooseLanguage()
{
    QString language = settings.value(QStringLiteral("language"), noValue).toString();
    if (language == noValue) {
        settings.setValue(QStringLiteral("language"), QStringLiteral("English"));
        settings.sync();
    }
    QString catalogue;
    if (language == QLatin1String("German"))
        catalogue = germanCatalogue;
    else if (language == QLatin1String("French"))
        catalogue = frenchCatalogue;
    else if (language == QLatin1String("Spanish"))
        catalogue = spanishCatalogue;
    if (!catalogue.isEmpty() && QFile::exists(catalogue)) {
        // A damaged catalogue leaves the texts English, like a missing one.
        const bool loaded = translator.load(catalogue, QStringLiteral("."));
        Q_UNUSED(loaded)
        QApplication::installTranslator(&translator);
    }
}

void MainWidget::runIfAvailable(QMenu *menu, QAction *item, void (MainWidget::*command)())
{
    if (menu->isEnabled() && item->isEnabled())
        (this->*command)();
}

void MainWidget::buildMenus()
{
    fileMenu = new QMenu(tr("&File"), this);
    openAction = fileMenu->addAction(tr("&Open"), this, &MainWidget::OpenFile);
    openAction->setShortcut(QKeySequence(tr("Ctrl+O", "File|Open")));
    reopenAction = fileMenu->addAction(tr("Open &Recent"), this, &MainWidget::ReopenFile);
    reopenAction->setShortcut(QKeySequence(tr("Ctrl+R", "File|Open Recent")));
    fileMenu->addSeparator();
    quitAction = fileMenu->addAction(tr("&Quit"), this, [this] {
        if (scriptWindow->workspace->settleUnappliedScripts())
            QApplication::quit();
    });
    quitAction->setShortcut(QKeySequence(tr("Ctrl+Q", "File|Quit")));
    reopenAction->setEnabled(false);

    // An item of these two menus acts only while the menu as a whole is
    // enabled too; its shortcut alone would reach the slot without a file.
    const auto guarded = [this](QMenu *menu, const QString &text, const QString &keys,
                                void (MainWidget::*command)()) {
        QAction *action = menu->addAction(text);
        action->setShortcut(QKeySequence(keys));
        connect(action, &QAction::triggered, this,
                [this, menu, action, command] { runIfAvailable(menu, action, command); });
        return action;
    };
    importMenu = new QMenu(tr("&Import"), this);
    importBehaviorAction = guarded(importMenu, tr("Import &Behavior"),
                                   tr("Ctrl+Shift+B", "Import|Behavior"), &MainWidget::importBehavior);
    importDefObjAction = guarded(importMenu, tr("Import &Object Definition"),
                                 tr("Ctrl+Shift+C", "Import|Object Definition"),
                                 &MainWidget::importDefObj);
    importSectorAction = guarded(importMenu, tr("Import &Sector"),
                                 tr("Ctrl+Shift+S", "Import|Sector"), &MainWidget::importSector);
    importMenu->setEnabled(false);

    exportMenu = new QMenu(tr("&Export"), this);
    exportBehaviorAction = guarded(exportMenu, tr("Export &Behavior"),
                                   tr("Ctrl+Alt+B", "Export|Behavior"), &MainWidget::exportBehavior);
    exportDefObjAction = guarded(exportMenu, tr("Export &Object Definition"),
                                 tr("Ctrl+Alt+C", "Export|Object Definition"),
                                 &MainWidget::exportDefObj);
    exportSectorAction = guarded(exportMenu, tr("Export &Sector"),
                                 tr("Ctrl+Alt+S", "Export|Sector"), &MainWidget::exportSector);
    exportMenu->setEnabled(false);

    viewMenu = new QMenu(tr("&View"), this);
    objectListAction = viewMenu->addAction(tr("&Object List"), this, &MainWidget::setListDockVisible);
    scriptPreviewAction =
        viewMenu->addAction(tr("&Script Preview"), this, &MainWidget::setScriptPreviewVisible);

    menuBar()->addMenu(fileMenu);
    menuBar()->addMenu(importMenu);
    menuBar()->addMenu(exportMenu);
    menuBar()->addMenu(viewMenu);

    const bool german = QFile::exists(germanCatalogue);
    const bool french = QFile::exists(frenchCatalogue);
    const bool spanish = QFile::exists(spanishCatalogue);
    if (german || french || spanish) {
        // The language names are shown as they stand, in their own language.
        languageMenu = new QMenu(tr("&Language"), this);
        languageMenu->addAction(QStringLiteral("English"), this, &MainWidget::setLanguageEnglish);
        if (german)
            languageMenu->addAction(QStringLiteral("Deutsch"), this, &MainWidget::setLanguageGerman);
        if (french)
            languageMenu->addAction(QStringLiteral("Fran\u00e7ais"), this,
                                    &MainWidget::setLanguageFrench);
        if (spanish)
            languageMenu->addAction(QStringLiteral("Espa\u00f1ol"), this,
                                    &MainWidget::setLanguageSpanish);
        menuBar()->addMenu(languageMenu);
    }

    auto *helpMenu = new QMenu(tr("&Help"), this);
    aboutAction = helpMenu->addAction(tr("&About"), aboutDialog, &QWidget::show);
    aboutAction->setShortcut(QKeySequence(tr("Ctrl+H", "Help|About")));
    menuBar()->addMenu(helpMenu);
}

void MainWidget::buildToolBar()
{
    auto *toolBar = new QToolBar(tr("Menu Bar"), this);
    toolBar->setObjectName(QStringLiteral("file operations"));
    toolBar->setAllowedAreas(Qt::TopToolBarArea);
    toolBar->setFloatable(true);
    toolBar->setIconSize(QSize(32, 32));
    addToolBar(Qt::TopToolBarArea, toolBar);

    const auto button = [this, toolBar](const QPixmap &icon, const QString &label) {
        auto *b = new QToolButton(toolBar);
        b->setIcon(QIcon(icon));
        b->setIconSize(QSize(32, 32));
        b->setToolTip(label);
        b->setAutoRaise(true);
        toolBar->addWidget(b);
        return b;
    };
    QToolButton *openButton = button(openIcon, tr("Open a scene2.bin"));
    connect(openButton, &QToolButton::clicked, this, &MainWidget::OpenFile);
    reopenButton = button(reopenIcon, tr("Reopen recent scene2.bin"));
    connect(reopenButton, &QToolButton::clicked, this, &MainWidget::ReopenFile);
    reopenButton->setEnabled(false);
    closeButton = button(closeIcon, tr("Close current scene2.bin"));
    connect(closeButton, &QToolButton::clicked, this, &MainWidget::CloseFile);
    closeButton->setEnabled(false);
    toolBar->addSeparator();
    filterButton = button(QPixmap(filtericon_xpm), tr("Filter current object list"));
    connect(filterButton, &QToolButton::clicked, filterDialog, &QWidget::show);
    filterButton->setEnabled(false);
}

void MainWidget::buildListDock()
{
    listDock = new QDockWidget(tr("Object Tree"), this);
    listDock->setObjectName(QStringLiteral("Scriptlist"));
    listDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                          | QDockWidget::DockWidgetFloatable);
    listTab = new ListTab(listDock, "ListTab");
    listDock->setWidget(listTab);
    addDockWidget(Qt::LeftDockWidgetArea, listDock);
}

void MainWidget::connectParts()
{
    EntryList *definitions = listTab->objectDefinitionsTree;
    EntryList *objects = listTab->objectsTree;
    connect(definitions, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item, int) { callDefObjScriptView(item); });
    connect(definitions, &EntryList::returnPressed, this, &MainWidget::callDefObjScriptView);
    connect(definitions, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) { setPreview(current); });
    connect(definitions, &EntryList::itemRenamed, this, &MainWidget::applyDefObjName);
    connect(objects, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) { callObjectScriptView(current); });
    connect(objects, &EntryList::itemRenamed, this, &MainWidget::applyObjectName);
    connect(listTab, &QTabWidget::currentChanged, this,
            [this](int page) { setMiddleWidget(listTab->widget(page)); });
    connect(objectWidget->applyStandardButton, &QPushButton::clicked, this,
            &MainWidget::applyObjectStandart);
    connect(objectWidget->applyModelButton, &QPushButton::clicked, this,
            &MainWidget::applyObjectModel);
    connect(scriptWindow->workspace, &ScriptWorkspace::SaveScript, this,
            &MainWidget::applyDefObjScript);
    connect(filterDialog, &FilterListDialog::filterCurrentList, listTab, &ListTab::filterCurrent);
    connect(editCommands, &EditCommands::listsStale, this, &MainWidget::regenerateLists);
    connect(editCommands, &EditCommands::failed, this, &MainWidget::reportModelError);
    connect(fragmentCommands, &FragmentCommands::listsStale, this, &MainWidget::regenerateLists);
    connect(fragmentCommands, &FragmentCommands::failed, this, &MainWidget::reportModelError);
}

void MainWidget::closeEvent(QCloseEvent *event)
{
    if (!scriptWindow->workspace->settleUnappliedScripts()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWidget::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    fitMinimumToScreen();
    if (!firstShowDone) {
        firstShowDone = true;
        if (QWindow *handle = windowHandle())
            connect(handle, &QWindow::screenChanged, this, &MainWidget::fitMinimumToScreen);
        setMiddleWidget(listTab->currentWidget());
        // Before the first show the dock area has no size of its own yet and
        // the toolkit drops the width asked for; from here on it keeps it.
        resizeDocks({listDock}, {310}, Qt::Horizontal);
    }
}

// 800 x 600 is the size the window returns to when it is restored. With
// large fonts the toolkit counts in larger pixels, and on a small screen (a
// 1366 x 768 laptop at 150 %) that size reaches past the bottom of the screen,
// taking the panel's Apply buttons with it. The minimum therefore never asks
// for more than the screen offers; the panel scrolls instead.
void MainWidget::fitMinimumToScreen()
{
    const QScreen *where = screen();
    if (!where)
        return;
    // The title bar and the bottom border count; the side borders are a few
    // pixels that a window at the screen's edge may lose without harm. Until
    // the window manager has framed the window its frame is unknown, and a
    // title bar is what it will take at least.
    int frame = frameGeometry().height() - geometry().height();
    if (frame <= 0)
        frame = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QSize room = where->availableGeometry().size() - QSize(0, frame);
    setMinimumSize(QSize(800, 600).boundedTo(room.expandedTo(QSize(0, 0))));
}

bool MainWidget::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        if (!tip.isEmpty()) {
            shownTip = tip;
        } else {
            // An empty tip only takes back a tip that is still on show;
            // any other message stays.
            const bool tipOnShow = !shownTip.isEmpty() && statusBar()->currentMessage() == shownTip;
            shownTip.clear();
            if (!tipOnShow)
                return true;
        }
    }
    return QMainWindow::event(event);
}

// ---------------------------------------------------------------------------
// Scene file commands

void MainWidget::OpenFile()
{
    // A file info keeps its first answers; the file may have gone since.
    currentFile.refresh();
    const QString start =
        currentFile.exists() && currentFile.isFile() ? currentFile.path() : QStringLiteral("./");
    currentFile = QFileInfo(QFileDialog::getOpenFileName(nullptr, QString(), start,
                                                         QStringLiteral("scene2.bin ( *.bin )")));
    if (currentFile.filePath().isEmpty() || !currentFile.exists() || !currentFile.isFile()) {
        statusBar()->showMessage(tr("No file selected."));
        return;
    }
    const QString path = currentFile.absoluteFilePath();
    if (!openScene(currentFile))
        return;
    settings.setValue(QStringLiteral("recentfiles"), path);
    settings.sync();
    recentFile = QFileInfo(path);
    reopenAction->setEnabled(true);
    reopenButton->setEnabled(true);
}

void MainWidget::ReopenFile()
{
    // The file may have been deleted or replaced since it was last looked at.
    recentFile.refresh();
    if (!recentFile.exists() || !recentFile.isFile()) {
        reopenAction->setEnabled(false);
        reopenButton->setEnabled(false);
        QMessageBox::critical(this, tr("Error"),
                              tr("File not found.\nPlease write a bug report to %1.")
                                  .arg(QLatin1String(projectinfo::contactAddress)));
        return;
    }
    openScene(recentFile);
}

void MainWidget::CloseFile()
{
    if (!scriptWindow->workspace->settleUnappliedScripts())
        return;
    closeScene();
    setWindowTitle(captionStart + version);
}

// The new file is tried before the open one is closed: a file the model
// refuses leaves the open file, its lists and its editor windows alone, and
// nobody is asked about unapplied text for a file that does not open.
bool MainWidget::openScene(const QFileInfo &file)
{
    const QString path = file.absoluteFilePath();
    const auto tryOpen = [&] {
        return WaitCursor::during(
            [&] { return new sceneedit(QFile::encodeName(path).constData(), this); });
    };
    auto *model = tryOpen();
    // The undo of an interrupted edit has changed the file on disk whatever
    // the user answers next, so it is told even when the open stops here.
    const QString recovered = model->rolledBack() ? model->recoveryMessage() : QString();
    const auto tellRecovery = [&] {
        if (!recovered.isEmpty())
            QMessageBox::information(this, tr("Interrupted edit undone"), recovered);
    };
    bool saved = false;
    if (model->isOpen() && !scriptWindow->workspace->settleUnappliedScripts(&saved)) {
        delete model;
        tellRecovery();
        return false;
    }
    // A script saved just now went into the open file; where that is this
    // very file, the new model's offsets are out of date.
    if (saved && scene && model->holdsSameFileAs(*scene)) {
        delete model;
        model = tryOpen();
    }
    if (!model->isOpen()) {
        const QString why = model->errorString();
        delete model;
        QMessageBox::critical(this, tr("Error"),
                              tr("The file %1 cannot be opened:\n%2")
                                  .arg(QDir::toNativeSeparators(path), why));
        tellRecovery();
        return false;
    }
    if (scene)
        closeScene();
    adoptModel(model);
    openPath = path;
    if (!WaitCursor::during([this] { return fillLists(); })) {
        const QString why = scene->errorString();
        // The editor windows went with the file closed above; nothing is
        // left to ask about.
        closeScene();
        setWindowTitle(captionStart + version);
        QMessageBox::critical(this, tr("Error"),
                              tr("The file %1 cannot be opened:\n%2")
                                  .arg(QDir::toNativeSeparators(path), why));
        tellRecovery();
        return false;
    }
    statusBar()->showMessage(path + loadedSuffix, 5000);
    importMenu->setEnabled(true);
    exportMenu->setEnabled(true);
    closeButton->setEnabled(true);
    filterButton->setEnabled(true);
    setWindowTitle(captionStart + path);
    tellRecovery();
    return true;
}

void MainWidget::adoptModel(sceneedit *model)
{
    scene = model;
    editCommands->setModel(model);
    fragmentCommands->setModel(model);
    connect(scene, &sceneedit::defObjChanged, listTab,
            qOverload<int, char *, long, int, char *, QString>(&ListTab::addScriptListItem));
    connect(scene, &sceneedit::sectorChanged, this, &MainWidget::addSector);
}

void MainWidget::closeScene()
{
    delete scene;
    scene = nullptr;
    editCommands->setModel(nullptr);
    fragmentCommands->setModel(nullptr);
    openPath.clear();
    {
        const QSignalBlocker objects(listTab->objectsTree);
        const QSignalBlocker definitions(listTab->objectDefinitionsTree);
        listTab->objectsTree->clear();
        listTab->objectDefinitionsTree->clear();
    }
    importMenu->setEnabled(false);
    exportMenu->setEnabled(false);
    objectWidget->clearAll();
    scriptWindow->workspace->closeAllSubWindows();
    closeButton->setEnabled(false);
    filterButton->setEnabled(false);
}

// Empties both lists and lets the model announce every entry again. No
// current-row signal may run meanwhile: its slots call the model, which is in
// the middle of a walk.
bool MainWidget::fillLists()
{
    const QSignalBlocker objects(listTab->objectsTree);
    const QSignalBlocker definitions(listTab->objectDefinitionsTree);
    listTab->objectsTree->clear();
    listTab->objectDefinitionsTree->clear();
    return scene->generate_defobj_list() && scene->generate_sector_list();
}

void MainWidget::regenerateLists()
{
    if (!scene)
        return;
    // A file that another program replaced cannot be listed; the rows stay
    // as the user last saw them, and every command on it says why it is
    // refused until the file is opened again.
    if (!scene->checkSameFile())
        return;
    // The user keeps working on the entry they had: the commands that act on
    // the current row must not silently move to another one.
    const int objectRow = listTab->currentEntryIndex(listTab->objectsTree);
    const int definitionRow = listTab->currentEntryIndex(listTab->objectDefinitionsTree);
    const bool ok = WaitCursor::during([this] { return fillLists(); });
    // Objects the lists no longer show cannot be read or written through
    // the panel either: it goes with them, and no row stands for it.
    if (ok)
        listTab->makeCurrent(listTab->objectsTree, objectRow);
    else
        objectWidget->clearAll();
    listTab->makeCurrent(listTab->objectDefinitionsTree, definitionRow);
    if (!ok)
        reportModelError(tr("The lists could not be read again."));
}

void MainWidget::reportModelError(const QString &what)
{
    const QString why = scene ? scene->errorString() : QString();
    QMessageBox::critical(this, tr("Error"), why.isEmpty() ? what : what + QLatin1Char('\n') + why);
}

// ---------------------------------------------------------------------------
// Selection, preview and page switch

void MainWidget::callObjectScriptView(QTreeWidgetItem *item)
{
    if (!item || !scene)
        return;
    const int index = entrycolumns::entryIndexOf(item);
    if (!scene->read_sector_standard(index)) {
        // The panel still holds the object before, and its Apply would
        // write to that one while the list marks this row: the panel is
        // emptied and the list marks nothing, as the panel shows nothing.
        objectWidget->clearAll();
        QTreeWidget *list = listTab->objectsTree;
        ListTab::dropCurrent(list);
        reportModelError(tr("The object could not be read."));
        // A click marks its row only after it has made the row current, that
        // is after this slot has returned; the mark goes once it is made,
        // unless the user has picked another row meanwhile.
        QTimer::singleShot(0, list, [list, index] {
            const QTreeWidgetItem *current = list->currentItem();
            if (!current || entrycolumns::entryIndexOf(current) == index)
                ListTab::dropCurrent(list);
        });
        return;
    }
    objectWidget->applyStandardButton->setEnabled(true);
}

void MainWidget::addSector(int index, char *name, float x, float y, float z, float r0, float r1,
                           float r2, float r3, float sx, float sy, float sz, char *sector,
                           short kind, QString model)
{
    objectWidget->entryIndex = index;
    objectWidget->titleLabel->setText(
        QStringLiteral("Object Nr. %1: %2").arg(index).arg(QString::fromLatin1(name)));
    const std::array<float, 10> values{x, y, z, r0, r1, r2, r3, sx, sy, sz};
    const std::array<QLineEdit *, 10> edits = objectWidget->placementEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const QString text = QString::number(double(values[i]), 'g', 6);
        edits[i]->setText(text);
        objectWidget->filledValues[i] = values[i];
        objectWidget->filledTexts[i] = text;
    }
    objectWidget->sectorEdit->setText(QString::fromLatin1(sector));
    // Every object of the model kind holds a model name, an empty one too:
    // the Apply that emptied it must be able to set it again. Objects of the
    // other kinds have none to write.
    if (quint16(kind) == sceneids::modelKind) {
        objectWidget->modelEdit->setEnabled(true);
        objectWidget->applyModelButton->setEnabled(true);
        objectWidget->modelEdit->setText(model);
        objectWidget->oldModel = model;
    } else {
        objectWidget->modelEdit->clear();
        objectWidget->modelEdit->setEnabled(false);
        objectWidget->applyModelButton->setEnabled(false);
    }
}

QString MainWidget::scriptOrUnknown(QTreeWidgetItem *item, bool *scriptless)
{
    bool ok = true;
    QString text = scene->read_defobj_script(entrycolumns::entryIndexOf(item), &ok);
    if (!ok) {
        reportModelError(tr("The script could not be read."));
        return QString();
    }
    const bool none = text == QLatin1String(sceneedit::noScript);
    if (none)
        text = tr("Unknown Type: ") + item->text(entrycolumns::type) + tr(" in Object ")
               + item->text(entrycolumns::id);
    if (scriptless)
        *scriptless = none;
    return text;
}

void MainWidget::setPreview(QTreeWidgetItem *item)
{
    if (!item || !scene)
        return;
    const QString text = scriptOrUnknown(item);
    if (text.isNull())
        return;
    scriptWindow->scriptPreview->setText(
        text.split(QStringLiteral(" \r\n"), Qt::SkipEmptyParts).join(QStringLiteral("\r\n")));
}

void MainWidget::callDefObjScriptView(QTreeWidgetItem *item)
{
    if (!item || !scene)
        return;
    bool scriptless = false;
    const QString text = scriptOrUnknown(item, &scriptless);
    if (text.isNull())
        return;
    ScriptWorkspace *workspace = scriptWindow->workspace;
    if (scriptless)
        workspace->addNoticeWidget(item->text(0), item->text(entrycolumns::id),
                                   item->text(entrycolumns::type), text);
    else
        workspace->addScriptWidget(item->text(0), item->text(entrycolumns::id),
                                   item->text(entrycolumns::type), text);
}

void MainWidget::makeCentral(QWidget *widget)
{
    if (centralWidget() == widget) {
        widget->show();
        return;
    }
    // setCentralWidget would delete the widget it replaces; both live on.
    if (QWidget *previous = takeCentralWidget()) {
        previous->setParent(this);
        previous->hide();
    }
    // The script area is a main window of its own; as the centre it must be
    // an ordinary child, or it would open as a separate window.
    if (widget->isWindow())
        widget->setWindowFlags(Qt::Widget);
    setCentralWidget(widget);
    widget->show();
}

void MainWidget::setMiddleWidget(QWidget *page)
{
    const bool objectsPage = page == listTab->objectsTree;
    if (!objectsPage && page != listTab->objectDefinitionsTree)
        return;
    listTab->currentList =
        listTab->listOf(objectsPage ? ListTab::Page::Objects : ListTab::Page::Definitions);
    QWidget *shown = objectsPage ? static_cast<QWidget *>(objectWidget) : scriptWindow;
    QWidget *hidden = objectsPage ? static_cast<QWidget *>(scriptWindow) : objectWidget;
    hidden->hide();
    if (objectsPage)
        previewVisibility->areaHidden();
    for (QAction *item : {importBehaviorAction, importDefObjAction, exportBehaviorAction,
                          exportDefObjAction})
        item->setEnabled(!objectsPage);
    importSectorAction->setEnabled(objectsPage);
    exportSectorAction->setEnabled(objectsPage);
    // Shown only once it is central (see makeCentral).
    makeCentral(shown);
    if (!objectsPage)
        previewVisibility->areaShown();
}

// ---------------------------------------------------------------------------
// View and language commands

void MainWidget::setListDockVisible()
{
    listDock->setHidden(!listDock->isHidden());
}

void MainWidget::setScriptPreviewVisible()
{
    previewVisibility->toggle();
}

void MainWidget::storeLanguage(const QString &language)
{
    settings.setValue(QStringLiteral("language"), language);
    settings.sync();
    const auto answer = QMessageBox::question(
        this, tr("Restart Vantor Editor?"),
        tr("To change the language, you need to restart the Vantor Editor.\n"
           "Do you want to close it now?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes && scriptWindow->workspace->settleUnappliedScripts())
        QApplication::quit();
}

void MainWidget::setLanguageEnglish()
{
    storeLanguage(QStringLiteral("English"));
}

void MainWidget::setLanguageGerman()
{
    storeLanguage(QStringLiteral("German"));
}

void MainWidget::setLanguageFrench()
{
    storeLanguage(QStringLiteral("French"));
}

void MainWidget::setLanguageSpanish()
{
    storeLanguage(QStringLiteral("Spanish"));
}

// ---------------------------------------------------------------------------
// Rename and apply commands, run by EditCommands

void MainWidget::applyObjectName(QTreeWidgetItem *item, int column, const QString &text)
{
    Q_UNUSED(column)
    editCommands->renameEntry(ListTab::Page::Objects, item, text);
}

void MainWidget::applyDefObjName(QTreeWidgetItem *item, int column, const QString &text)
{
    Q_UNUSED(column)
    editCommands->renameEntry(ListTab::Page::Definitions, item, text);
}

void MainWidget::applyObjectStandart()
{
    editCommands->applyPlacement();
}

void MainWidget::applyObjectModel()
{
    editCommands->applyModel();
}

void MainWidget::applyDefObjScript(int index, QString script, int storedLength,
                                   const QByteArray &storedDigest)
{
    editCommands->applyScript(index, std::move(script), storedLength, storedDigest);
}

// ---------------------------------------------------------------------------
// Import and export commands, run by FragmentCommands

void MainWidget::importBehavior()
{
    fragmentCommands->importFragment(FragmentCommands::Fragment::Behavior);
}

void MainWidget::importDefObj()
{
    fragmentCommands->importFragment(FragmentCommands::Fragment::Definition);
}

void MainWidget::importSector()
{
    fragmentCommands->importFragment(FragmentCommands::Fragment::Sector);
}

void MainWidget::exportBehavior()
{
    fragmentCommands->exportFragment(FragmentCommands::Fragment::Behavior);
}

void MainWidget::exportDefObj()
{
    fragmentCommands->exportFragment(FragmentCommands::Fragment::Definition);
}

void MainWidget::exportSector()
{
    fragmentCommands->exportFragment(FragmentCommands::Fragment::Sector);
}
