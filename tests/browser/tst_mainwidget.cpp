// The main window driven as a user drives it: start-up, menus and their
// states, opening and closing scene files, selection, preview, page switch.

#include "tst_mainwidget_support.h"

#include "objectwidget.h"
#include "sceneedit.h"
#include "scriptmainwindow.h"
#include "scriptworkspace.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace mwtest;
using scenebuilder::Scene;

namespace {

// Builds the main scene the tests rely on: 14 objects obj1 to obj14 and 7 definitions, so object
// rows 1 to 14 and definition rows 1 to 7 exist. Odd entries get the model barrel and even ones an
// empty model; for example i = 3 gives 3 % 2 = 1, so barrel, and i = 2 gives an empty name. Entry
// 12 is then replaced by box01 with model car01 and ten placement values.
Scene firstScene()
{
    Scene s;
    // Counting from 1 makes entry numbers match the numbers rowOf() takes and the padded text in
    // column 2, so entry 12 shows as 0012.
    for (int i = 1; i <= 14; ++i) {
        const QByteArray name = "obj" + QByteArray::number(i);
        s.objects.push_back(object(name.constData(), i % 2 ? "barrel" : ""));
    }
    // Entry 12 is the one the panel test selects.
    s.objects[11] = object("box01", "car01", {1.5f, -2.5f, 0.1f, 0, 0, 0, 1, 12.345678f, 1e6f, 1e-5f});
    // Intro is definition entry 1 and Guard entry 2; Intro's CRLF script is what the script editor
    // later shows as "wait 100\nend". Guard also carries 79 bytes of extra data.
    s.definitions.push_back(definition("Intro", 5, "wait 100\r\nend"));
    s.definitions.push_back(definition("Guard", 27, "enemy_wait\r\n", QByteArray(79, '\x05')));
    // Def3 to Def6 fill entries 3 to 6, so Lamp lands on entry 7, the number the unknown-type
    // notice names as Object 0007.
    for (int i = 3; i <= 6; ++i) {
        const QByteArray name = "Def" + QByteArray::number(i);
        s.definitions.push_back(definition(name.constData(), 9));
    }
    s.definitions.push_back(definition("Lamp", 1)); // entry 7
    return s;
}

// A one-object, one-definition scene: a file that differs from firstScene in every list, and the
// base of the truncated and preview scenes.
Scene secondScene()
{
    Scene s;
    s.objects.push_back(object("other_object", "crate"));
    s.definitions.push_back(definition("Other_Script", 5, "end"));
    return s;
}

// Once the journal of a write is complete, lets `allowed` more writes through
// and fails every one after them, undoing included: the write is left half
// done, with its journal beside the file.
class BrokenDiskIo : public SceneIo
{
public:
    // Writes still let through once the journal is complete; with the default 1, the first write
    // after that passes and every later one fails.
    int allowed = 1;
    // The first folder sync is taken as the moment the journal is complete; from then on writes
    // are counted against allowed.
    bool syncFolder(const QByteArray &path) override
    {
        committed = true;
        return SceneIo::syncFolder(path);
    }
    // Before the journal is complete every write goes through. Afterwards allowed-- > 0 is true
    // once for allowed = 1 (1 > 0, then 0 > 0 is false), and a refused write never reaches
    // SceneIo::write, so it reports failure without touching the file.
    bool write(std::FILE *file, const char *data, qint64 size) override
    {
        return (!committed || allowed-- > 0) && SceneIo::write(file, data, size);
    }

private:
    // Set on the first sync and never cleared, so the undo that follows a failed write is counted
    // too and fails.
    bool committed = false;
};

} // namespace

// Each slot builds its own MainWidget and drives it through actions, buttons, keys and clicks.
// Modal dialogs are answered by the ModalDriver: a test queues answers with then() before the
// action that opens the dialog. It then checks seen, whose entries read like box|title|message or
// contain file| for a file dialog.
class TestMainWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each slot: resets the environment, checks the temporary folder and gives the
    // slot a fresh driver, so answers queued in one slot never reach the next.
    void init();
    // Deletes the driver before resetting the environment again, so the next slot starts from the
    // same state as the first.
    void cleanup();

    void firstStart();
    void languageMenu_data();
    void languageMenu();
    void commandStates();
    void accelerators_data();
    void accelerators();
    void openSecondFile();
    void cancelledOpenKeepsFile();
    void openRecentOfDeletedFile();
    void openRecentReopensLastOpen();
    void fileGoneAfterOpenRecent_data();
    void fileGoneAfterOpenRecent();
    void refusedFileKeepsOpenOne_data();
    void refusedFileKeepsOpenOne();
    void selectingObjectFillsPanel();
    void modelFieldFollowsKind_data();
    void modelFieldFollowsKind();
    void failedReadEmptiesPanel_data();
    void failedReadEmptiesPanel();
    void focusAloneMakesNoRowCurrent_data();
    void focusAloneMakesNoRowCurrent();
    void preview_data();
    void preview();
    void unknownTypeInPreviewAndWindow();
    void doubleClickAndReturnOpenOneWindowPerName();
    void pageSwitchKeepsPanelAndWindows();
    void viewToggles();
    void floatingPreviewFollowsScriptArea_data();
    void floatingPreviewFollowsScriptArea();
    void openUndoesInterruptedEdit_data();
    void openUndoesInterruptedEdit();

private:
    // Opens path with File|Open, answering the dialog.
    void openWith(MainWidget &w, const QString &path);
    // Writes a built scene under the temporary folder, creating subfolders such as a or "two wörds
    // €" first. A failed write only warns, so the slot goes on and its later checks fail instead.
    QString writeScene(const QString &name, const Scene &scene);

    // Lives as long as the test object, so files from earlier slots stay beside those of later
    // ones.
    QTemporaryDir dir;
    // Owned by the test object: created in init() and deleted in cleanup().
    ModalDriver *driver = nullptr;
};

void TestMainWidget::init()
{
    resetEnvironment();
    QVERIFY(dir.isValid());
    driver = new ModalDriver;
}

void TestMainWidget::cleanup()
{
    delete driver;
    driver = nullptr;
    resetEnvironment();
}

// Makes the name's folder part, for example a for a/scene2.bin.
QString TestMainWidget::writeScene(const QString &name, const Scene &scene)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    if (!scenebuilder::writeFile(path, scenebuilder::build(scene)))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// The answer has to be queued first, because the file dialog runs modally inside trigger() and
// only returns once the driver has answered it.
void TestMainWidget::openWith(MainWidget &w, const QString &path)
{
    driver->then(ModalDriver::chooseFile(path));
    w.openAction->trigger();
}

// Start-up with no file: default title and status text, commands that need a file or a recent path
// switched off, and the objects page in front.
void TestMainWidget::firstStart()
{
    MainWidget w;
    w.show();
    // After construction the language setting holds English.
    QSettings settings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor"));
    QCOMPARE(settings.value(QStringLiteral("language")).toString(), QStringLiteral("English"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor scene2.bin Editor :: 1.2"));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Program started."));
    // No recent path is known yet, so Open Recent and its button start disabled.
    QVERIFY(!w.reopenAction->isEnabled());
    QVERIFY(!w.reopenButton->isEnabled());
    QVERIFY(!w.closeButton->isEnabled());
    QVERIFY(!w.filterButton->isEnabled());
    QVERIFY(!w.importMenu->isEnabled());
    QVERIFY(!w.exportMenu->isEnabled());
    QVERIFY(!w.objectWidget->applyStandardButton->isEnabled());
    QVERIFY(!w.objectWidget->applyModelButton->isEnabled());

    // The objects page is in front and the property panel fills the centre.
    QCOMPARE(w.centralWidget(), static_cast<QWidget *>(w.objectWidget));
    QVERIFY(w.objectWidget->isVisible());
    QVERIFY(!w.scriptWindow->isVisible());
    QCOMPARE(w.listTab->currentList, static_cast<QTreeWidget *>(w.listTab->objectsTree));
    // The import menu itself is off, but its items already follow the objects page: sector import
    // on, behaviour import off.
    QVERIFY(w.importSectorAction->isEnabled());
    QVERIFY(!w.importBehaviorAction->isEnabled());

    QStringList titles;
    for (QAction *menu : w.menuBar()->actions())
        titles << menu->text();
    // Five menus and no Language menu, as no language files exist here.
    QCOMPARE(titles, (QStringList{"&File", "&Import", "&Export", "&View", "&Help"}));
    QCOMPARE(w.minimumSize(), QSize(800, 600));
    QCOMPARE(w.listDock->windowTitle(), QStringLiteral("Object Tree"));
}

// files lists the language codes whose .qm files are created, stored is the language in the
// settings, and items is the expected Language menu; an empty items means no Language menu at all.
void TestMainWidget::languageMenu_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("items");

    // Without any language file there is no menu, whatever language is stored.
    QTest::newRow("none") << QStringList{} << "German" << QStringList{};
    QTest::newRow("all") << QStringList{"de", "fr", "es"} << "English"
                         << QStringList{"English", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol"};
    // German is stored but only the French file exists: English texts.
    QTest::newRow("only french") << QStringList{"fr"} << "German"
                                 << QStringList{"English", "Fran\u00e7ais"};
    // A stored name in lower case still yields the menu for the files present.
    QTest::newRow("lower case name") << QStringList{"de"} << "german"
                                     << QStringList{"English", "Deutsch"};
}

void TestMainWidget::languageMenu()
{
    QFETCH(QStringList, files);
    QFETCH(QString, stored);
    QFETCH(QStringList, items);

    // The folder is relative to the current directory, which is where the widget is expected to
    // look for catalogues.
    QDir().mkpath(QStringLiteral("language"));
    for (const QString &code : files) {
        // Empty files: present, but no catalogue a translator could load.
        QFile file(QStringLiteral("language/vted_%1.qm").arg(code));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Written before MainWidget is built, because the constructor is where the setting and the
    // files are read.
    QSettings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor"))
        .setValue(QStringLiteral("language"), stored);

    MainWidget w;
    QStringList titles;
    for (QAction *menu : w.menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles.last(), QStringLiteral("&Help"));
    QCOMPARE(titles.first(), QStringLiteral("&File"));
    // With no menu the pointer stays null and the bar keeps its five menus.
    if (items.isEmpty()) {
        QVERIFY(!w.languageMenu);
        QCOMPARE(titles.size(), 5);
        return;
    }
    QVERIFY(w.languageMenu);
    // The Language menu sits at index 4, between View and Help.
    QCOMPARE(titles.at(4), QStringLiteral("&Language"));
    QStringList shown;
    for (QAction *item : w.languageMenu->actions())
        shown << item->text();
    QCOMPARE(shown, items);
}

// Open switches on the file commands and stores the path as the recent file; the page in front
// decides which import and export items are on. Close switches the menus off but keeps Open
// Recent.
void TestMainWidget::commandStates()
{
    const QString path = writeScene(QStringLiteral("a/scene2.bin"), firstScene());
    MainWidget w;
    w.show();
    openWith(w, path);
    QVERIFY(w.scene);
    QVERIFY(w.importMenu->isEnabled());
    QVERIFY(w.exportMenu->isEnabled());
    QVERIFY(w.closeButton->isEnabled());
    QVERIFY(w.filterButton->isEnabled());
    QVERIFY(w.reopenAction->isEnabled());
    QVERIFY(w.reopenButton->isEnabled());
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor scene2.bin Editor :: ") + path);
    QCOMPARE(w.statusBar()->currentMessage(), path + QStringLiteral(" wurde erfolgreich geladen."));
    // The recent file is kept as one path string, the one just opened.
    QCOMPARE(QSettings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor"))
                 .value(QStringLiteral("recentfiles"))
                 .toString(),
             path);

    // Order: import behaviour, import definition object, import sector, export behaviour, export
    // definition object, export sector.
    const auto items = [&w] {
        return QList<bool>{w.importBehaviorAction->isEnabled(), w.importDefObjAction->isEnabled(),
                           w.importSectorAction->isEnabled(), w.exportBehaviorAction->isEnabled(),
                           w.exportDefObjAction->isEnabled(), w.exportSectorAction->isEnabled()};
    };
    // On the objects page only the two sector items are enabled.
    QCOMPARE(items(), (QList<bool>{false, false, true, false, false, true}));
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    // Switching to the definitions page flips every item and also puts the script area in the
    // centre.
    QCOMPARE(items(), (QList<bool>{true, true, false, true, true, false}));
    QCOMPARE(w.centralWidget(), static_cast<QWidget *>(w.scriptWindow));
    QCOMPARE(w.listTab->currentList, static_cast<QTreeWidget *>(w.listTab->objectDefinitionsTree));
    // The script area sits inside the main window, not in a window of its own.
    QVERIFY(!w.scriptWindow->isWindow());
    QCOMPARE(w.scriptWindow->window(), static_cast<QWidget *>(&w));

    // Closing the file empties both lists and restores the start-up title.
    w.closeButton->click();
    QVERIFY(!w.scene);
    QVERIFY(!w.importMenu->isEnabled());
    QVERIFY(!w.exportMenu->isEnabled());
    QVERIFY(!w.closeButton->isEnabled());
    QVERIFY(!w.filterButton->isEnabled());
    // The stored path survives the close, so Open Recent stays available.
    QVERIFY(w.reopenAction->isEnabled());
    // The items keep the page's state while their menus are off.
    QCOMPARE(items(), (QList<bool>{true, true, false, true, true, false}));
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor scene2.bin Editor :: 1.2"));
    QCOMPARE(w.listTab->objectsTree->topLevelItemCount(), 0);
    QCOMPARE(w.listTab->objectDefinitionsTree->topLevelItemCount(), 0);
    // No dialog came up that the driver counted as unexpected.
    QCOMPARE(driver->unexpected, 0);
}

// fileOpen says whether a scene is opened first, definitionsPage which page is in front, and
// dialog whether the shortcut is expected to reach a file dialog.
void TestMainWidget::accelerators_data()
{
    QTest::addColumn<bool>("fileOpen");
    QTest::addColumn<bool>("definitionsPage");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("dialog");

    const QKeySequence importSector(QStringLiteral("Ctrl+Shift+S"));
    const QKeySequence exportSector(QStringLiteral("Ctrl+Alt+S"));
    const QKeySequence importDefinition(QStringLiteral("Ctrl+Shift+C"));
    const QKeySequence exportDefinition(QStringLiteral("Ctrl+Alt+C"));
    // Without a file no shortcut reaches a dialog, whichever page is in front.
    QTest::newRow("no file, import sector") << false << false << importSector << false;
    QTest::newRow("no file, export sector") << false << false << exportSector << false;
    QTest::newRow("no file, definitions page") << false << true << importDefinition << false;
    // With a file, the sector shortcuts act on the objects page and the definition shortcuts on
    // the definitions page; the other page's keys do nothing.
    QTest::newRow("objects page, import sector") << true << false << importSector << true;
    QTest::newRow("objects page, export sector") << true << false << exportSector << true;
    QTest::newRow("objects page, import definition") << true << false << importDefinition << false;
    QTest::newRow("definitions page, import definition") << true << true << importDefinition << true;
    QTest::newRow("definitions page, export definition") << true << true << exportDefinition << true;
    QTest::newRow("definitions page, import sector") << true << true << importSector << false;
}

// Presses one import or export shortcut and checks whether a file dialog came up.
void TestMainWidget::accelerators()
{
    QFETCH(bool, fileOpen);
    QFETCH(bool, definitionsPage);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, dialog);

    const QString path = writeScene(QStringLiteral("keys/scene2.bin"), firstScene());
    MainWidget w;
    w.show();
    if (fileOpen) {
        openWith(w, path);
        QVERIFY(w.scene);
    }
    if (fileOpen) {
        // An export asks for a file only when its list has a current row.
        w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 1));
        w.listTab->objectDefinitionsTree->setCurrentItem(rowOf(w.listTab->objectDefinitionsTree, 1));
    }
    if (definitionsPage)
        w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    // Clearing drops Open's own file dialog from seen; the queued cancel dismisses whatever dialog
    // the shortcut opens.
    driver->seen.clear();
    driver->then(ModalDriver::cancel());
    // The offscreen platform does not hand the focus back after a dialog.
    QApplication::setActiveWindow(&w);
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&w));
    QTest::keySequence(&w, keys);
    // Gives the shortcut's handler time to run before seen is read.
    QTest::qWait(50);
    // filter() matches entries that contain file| anywhere.
    const bool fileDialogSeen = !driver->seen.filter(QStringLiteral("file|")).isEmpty();
    QCOMPARE(fileDialogSeen, dialog);
    // A cancelled import or export must leave the opened scene file where it was.
    if (w.scene)
        QVERIFY(QFile::exists(path));
}

// Opening a second file replaces the first: the old model and its work directory go away, the
// lists show the new file, the panel is empty and script windows are closed.
void TestMainWidget::openSecondFile()
{
    const QString first = writeScene(QStringLiteral("one/scene2.bin"), firstScene());
    // Blanks and letters outside ASCII in the folder name: the model gets the
    // whole path in the system's own encoding.
    const QString second =
        writeScene(QStringLiteral("two w\u00f6rds \u20ac/scene2.bin"), secondScene());
    MainWidget w;
    w.show();
    openWith(w, first);
    QVERIFY(w.scene);
    // A QPointer turns null when the object is deleted, which is how the check further down proves
    // the first model was destroyed.
    const QPointer<sceneedit> firstModel = w.scene;
    const QString firstWork = w.scene->workDirectory();
    QVERIFY(!firstWork.isEmpty() && QFileInfo::exists(firstWork));

    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 12));
    QVERIFY(w.objectWidget->entryIndex == 12);
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    w.listTab->objectDefinitionsTree->setCurrentItem(rowOf(w.listTab->objectDefinitionsTree, 1));
    // Opens one script window for Intro, so the window count can be seen dropping to 0 after the
    // second open.
    w.callDefObjScriptView(rowOf(w.listTab->objectDefinitionsTree, 1));
    QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 1);

    openWith(w, second);
    QVERIFY(w.scene);
    QVERIFY(!firstModel);
    // The first model's work directory is removed along with the model.
    QVERIFY(!QFileInfo::exists(firstWork));
    QCOMPARE(namesOf(w.listTab->objectsTree), QStringList{"other_object"});
    QCOMPARE(namesOf(w.listTab->objectDefinitionsTree), QStringList{"Other_Script"});
    // An entry index of 0 is the panel's "nothing selected" state, shown by the No Object Selected
    // title.
    QCOMPARE(w.objectWidget->entryIndex, 0);
    QCOMPARE(w.objectWidget->titleLabel->text(), QStringLiteral("No Object Selected"));
    // Polled, so windows that close only after pending events are processed still count as gone.
    QTRY_COMPARE(w.scriptWindow->workspace->subWindowList().size(), 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor scene2.bin Editor :: ") + second);
    // After Open no row is current, so the first click on any row acts.
    QVERIFY(!w.listTab->objectsTree->currentItem());
    QVERIFY(!w.listTab->objectDefinitionsTree->currentItem());
}

// A cancelled File dialog leaves the open file as it was; only the status bar reports that nothing
// was chosen.
void TestMainWidget::cancelledOpenKeepsFile()
{
    const QString path = writeScene(QStringLiteral("c/scene2.bin"), firstScene());
    MainWidget w;
    w.show();
    openWith(w, path);
    sceneedit *model = w.scene;
    QVERIFY(model);
    driver->then(ModalDriver::cancel());
    // OpenFile() is called directly here, so the slot behaves the same whether or not it is
    // reached through the action.
    w.OpenFile();
    QCOMPARE(w.scene, model);
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("No file selected."));
    QCOMPARE(w.listTab->objectsTree->topLevelItemCount(), 14);
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor scene2.bin Editor :: ") + path);
    QVERIFY(w.closeButton->isEnabled());
}

// A recent path whose file was deleted before start-up: the commands start enabled and only Open
// Recent finds out.
void TestMainWidget::openRecentOfDeletedFile()
{
    const QString path = writeScene(QStringLiteral("gone/scene2.bin"), firstScene());
    QSettings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor"))
        .setValue(QStringLiteral("recentfiles"), path);
    QVERIFY(QFile::remove(path));
    MainWidget w;
    w.show();
    // The stored path still enables the commands; only Open Recent finds out.
    QVERIFY(w.reopenAction->isEnabled());
    QVERIFY(w.reopenButton->isEnabled());
    // Ok answers the error box; no file dialog is queued, so Open Recent must go straight to the
    // stored path.
    driver->then(ModalDriver::press(QMessageBox::Ok));
    w.reopenAction->trigger();
    // Exactly one dialog, the error box, whose message starts with File not found.
    QCOMPARE(driver->seen.size(), 1);
    QVERIFY(driver->seen.first().startsWith(QStringLiteral("box|Error|File not found.\n")));
    // After the failure both Open Recent controls are off, while the setting below still holds the
    // path.
    QVERIFY(!w.reopenAction->isEnabled());
    QVERIFY(!w.reopenButton->isEnabled());
    QVERIFY(!w.scene);
    QCOMPARE(QSettings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor"))
                 .value(QStringLiteral("recentfiles"))
                 .toString(),
             path);
}

// Close then Open Recent brings the same file back with all 14 rows and the file menus enabled.
void TestMainWidget::openRecentReopensLastOpen()
{
    const QString path = writeScene(QStringLiteral("r/scene2.bin"), firstScene());
    MainWidget w;
    w.show();
    openWith(w, path);
    w.CloseFile();
    QVERIFY(!w.scene);
    QVERIFY(w.reopenAction->isEnabled());
    // The toolbar button does the same as the Open Recent action.
    w.reopenButton->click();
    QVERIFY(w.scene);
    QCOMPARE(w.listTab->objectsTree->topLevelItemCount(), 14);
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor scene2.bin Editor :: ") + path);
    QVERIFY(w.importMenu->isEnabled());
    QCOMPARE(driver->unexpected, 0);
}

// In the second row the removed file's path becomes a folder, which must still count as not found.
void TestMainWidget::fileGoneAfterOpenRecent_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addRow("deleted") << false;
    QTest::addRow("replaced by a folder") << true;
}

// Once looked at, a file is looked at again: a recent file that went away
// after a successful Open and Open Recent is "not found", and the Open
// dialog no longer starts in its folder.
void TestMainWidget::fileGoneAfterOpenRecent()
{
    QFETCH(bool, folder);
    const QString path = writeScene(QStringLiteral("later/scene2.bin"), firstScene());
    MainWidget w;
    w.show();
    openWith(w, path);
    QVERIFY(w.scene);
    // Open Recent on the file that is already open reloads it without any dialog.
    w.reopenAction->trigger();
    QVERIFY(w.scene);
    QCOMPARE(driver->unexpected, 0);

    QVERIFY(QFile::remove(path));
    if (folder)
        QVERIFY(QDir().mkpath(path));
    driver->seen.clear();
    // One Ok for the not-found box; the open scene must survive it.
    driver->then(ModalDriver::press(QMessageBox::Ok));
    w.reopenButton->click();
    QCOMPARE(driver->seen.size(), 1);
    QVERIFY2(driver->seen.first().startsWith(QStringLiteral("box|Error|File not found.\n")),
             qPrintable(driver->seen.first()));
    QVERIFY(!w.reopenAction->isEnabled());
    QVERIFY(!w.reopenButton->isEnabled());
    // The file that was open stays open.
    QVERIFY(w.scene);
    QCOMPARE(w.listTab->objectsTree->topLevelItemCount(), 14);

    QString startFolder;
    // Notes where the File dialog starts, then cancels it like the plain cancel answer.
    driver->then([&startFolder](QWidget *dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog))
            startFolder = files->directory().absolutePath();
        ModalDriver::cancel()(dialog);
    });
    w.openAction->trigger();
    // With the recent file gone, the dialog starts in the current directory and not in the later
    // folder.
    QCOMPARE(QFileInfo(startFolder).canonicalFilePath(), QDir::current().canonicalPath());
    QVERIFY(!w.reopenAction->isEnabled());
}

// Three kinds of file that must be refused: plain text, no bytes at all, and secondScene with its
// last 20 bytes cut off.
void TestMainWidget::refusedFileKeepsOpenOne_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text file") << QByteArray("these are not the bytes of a scene\n");
    QTest::newRow("empty") << QByteArray();
    QByteArray truncated = scenebuilder::build(secondScene());
    truncated.chop(20);
    QTest::newRow("truncated scene") << truncated;
}

// Opening a refused file keeps everything of the file already open: model, rows, selection, script
// window, typed text and recent path. The refused file stays unchanged on disk.
void TestMainWidget::refusedFileKeepsOpenOne()
{
    QFETCH(QByteArray, bytes);
    const QString good = writeScene(QStringLiteral("good/scene2.bin"), firstScene());
    const QString bad = dir.filePath(QStringLiteral("bad.bin"));
    QVERIFY(scenebuilder::writeFile(bad, bytes));

    MainWidget w;
    w.show();
    openWith(w, good);
    sceneedit *model = w.scene;
    QVERIFY(model);
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    w.callDefObjScriptView(rowOf(w.listTab->objectDefinitionsTree, 1));
    w.listTab->setCurrentWidget(w.listTab->objectsTree);
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 12));
    // Text typed into the open window: a file that does not open is no
    // reason to ask about it, let alone to discard it.
    QTextEdit *editor = nullptr;
    // Takes the last editable QTextEdit in the workspace, skipping read-only ones, so the typing
    // goes into the script editor.
    for (QTextEdit *edit : w.scriptWindow->workspace->findChildren<QTextEdit *>())
        if (!edit->isReadOnly())
            editor = edit;
    QVERIFY(editor);
    editor->moveCursor(QTextCursor::End);
    // A typed "!" makes the editor hold unsaved text, which must not trigger a question when the
    // new file turns out to be unreadable.
    QTest::keyClicks(editor, "!");

    driver->seen.clear();
    // Two answers in order: the file to open, then Ok for the error box.
    driver->then(ModalDriver::chooseFile(bad));
    driver->then(ModalDriver::press(QMessageBox::Ok));
    w.OpenFile();
    // Two dialogs only, the file dialog and the error, so no question about the typed text came
    // up.
    QCOMPARE(driver->seen.size(), 2);
    // The CRLF script reads back with plain line ends, followed by the typed "!".
    QCOMPARE(editor->toPlainText(), QStringLiteral("wait 100\nend!"));
    QVERIFY(editor->document()->isUndoAvailable());
    QVERIFY2(driver->seen.at(1).startsWith(QStringLiteral("box|Error|")), qPrintable(driver->seen.at(1)));
    // The error names the refused file in the platform's own separators.
    QVERIFY(driver->seen.at(1).contains(QDir::toNativeSeparators(bad)));

    QCOMPARE(w.scene, model);
    QCOMPARE(w.listTab->objectsTree->topLevelItemCount(), 14);
    QCOMPARE(w.listTab->objectDefinitionsTree->topLevelItemCount(), 7);
    QCOMPARE(w.objectWidget->entryIndex, 12);
    QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 1);
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor scene2.bin Editor :: ") + good);
    // The refused file is not written to.
    QCOMPARE(scenebuilder::readFile(bad), bytes);
    // The refused file does not become the recent one.
    QCOMPARE(QSettings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor"))
                 .value(QStringLiteral("recentfiles"))
                 .toString(),
             good);
}

// Selecting object row 12 fills the panel from that entry's record: title, placement texts,
// sector, model and the apply buttons.
void TestMainWidget::selectingObjectFillsPanel()
{
    const QString path = writeScene(QStringLiteral("p/scene2.bin"), firstScene());
    MainWidget w;
    w.show();
    openWith(w, path);
    QTreeWidgetItem *row = rowOf(w.listTab->objectsTree, 12);
    QVERIFY(row);
    // Column 2 holds the entry number padded to four digits.
    QCOMPARE(row->text(2), QStringLiteral("0012"));
    w.listTab->objectsTree->setCurrentItem(row);

    ObjectWidget *panel = w.objectWidget;
    QCOMPARE(panel->entryIndex, 12);
    QCOMPARE(panel->titleLabel->text(), QStringLiteral("Object Nr. 12: box01"));
    QStringList texts;
    for (QLineEdit *edit : panel->placementEdits())
        texts << edit->text();
    // The texts match six significant digits in 'g' style: 12.345678 becomes 12.3457, 1e6 becomes
    // 1e+06 and 1e-5 becomes 1e-05.
    QCOMPARE(texts, (QStringList{"1.5", "-2.5", "0.1", "0", "0", "0", "1", "12.3457", "1e+06",
                                 "1e-05"}));
    // sector_a is not set in firstScene, so it comes from what object() or the scene builder fills
    // in.
    QCOMPARE(panel->sectorEdit->text(), QStringLiteral("sector_a"));
    QVERIFY(panel->modelEdit->isEnabled());
    QCOMPARE(panel->modelEdit->text(), QStringLiteral("car01"));
    // oldModel holds the model name as read, next to the editable field.
    QCOMPARE(panel->oldModel, QStringLiteral("car01"));
    QVERIFY(panel->applyStandardButton->isEnabled());
    QVERIFY(panel->applyModelButton->isEnabled());
    QCOMPARE(driver->unexpected, 0);
}

// entry is the object row picked, model the expected field text, and oldModel the kept name after
// the pick.
void TestMainWidget::modelFieldFollowsKind_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("model"); // a null text: the field is disabled
    QTest::addColumn<QString>("oldModel");

    // Entry 3 is odd, so firstScene gave it barrel.
    QTest::newRow("model kind with a model") << 3 << "barrel" << "barrel";
    // An emptied model name can be set again.
    QTest::newRow("model kind, empty model") << 2 << "" << "";
    // Entry 15 is the appended light: its field is off, and oldModel keeps barrel from row 1
    // picked before it.
    QTest::newRow("another kind") << 15 << QString() << "barrel";
}

void TestMainWidget::modelFieldFollowsKind()
{
    QFETCH(int, entry);
    QFETCH(QString, model);
    QFETCH(QString, oldModel);
    Scene s = firstScene();
    scenebuilder::Object light = object("light15");
    // The light gets a kind of its own and 5 bytes of kind data, unlike every other object.
    light.kind = 0x1005;
    light.kindData = QByteArray(5, '\x01');
    s.objects.push_back(light);
    const QString path = writeScene(QStringLiteral("m/scene2.bin"), s);
    MainWidget w;
    w.show();
    openWith(w, path);
    EntryList *list = w.listTab->objectsTree;
    // Picking row 1 first sets oldModel to barrel, so each row shows whether the next pick
    // replaces it or keeps it.
    list->setCurrentItem(rowOf(list, 1)); // barrel
    QCOMPARE(w.objectWidget->oldModel, QStringLiteral("barrel"));
    list->setCurrentItem(rowOf(list, entry));
    ObjectWidget *panel = w.objectWidget;
    QCOMPARE(panel->entryIndex, entry);
    // A null model is compared as QString(), the text a disabled field is expected to hold.
    QCOMPARE(panel->modelEdit->text(), model.isNull() ? QString() : model);
    QCOMPARE(panel->modelEdit->isEnabled(), !model.isNull());
    QCOMPARE(panel->applyModelButton->isEnabled(), !model.isNull());
    QVERIFY(panel->applyStandardButton->isEnabled());
    QCOMPARE(panel->oldModel, oldModel);
}

// The unreadable row is reached once by a mouse click and once by the Down key.
void TestMainWidget::failedReadEmptiesPanel_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("arrow key") << true;
}

// Another program changed the record of the object the user picks next: the
// panel must not go on showing, and applying to, the object before.
void TestMainWidget::failedReadEmptiesPanel()
{
    QFETCH(bool, byKey);
    const Scene scene = firstScene();
    const QString path = writeScene(QStringLiteral("r/scene2.bin"), scene);
    MainWidget w;
    w.show();
    openWith(w, path);
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    EntryList *list = w.listTab->objectsTree;
    QTreeWidgetItem *first = list->topLevelItem(0);
    QTreeWidgetItem *next = list->topLevelItem(1);
    clickRow(list, first);
    // The entry number is read from the padded column 2 text, for example 0001 gives 1.
    const int firstEntry = first->text(2).toInt();
    QCOMPARE(w.objectWidget->entryIndex, firstEntry);
    const int nextEntry = next->text(2).toInt();
    // Alters the file at objectRecordOffset(scene, nextEntry - 1) + 2; the offset helper takes a
    // zero-based index, so entry 2 means record 1.
    QVERIFY(bumpU32(path, scenebuilder::objectRecordOffset(scene, nextEntry - 1) + 2));
    // The altered bytes, kept to prove later that Apply writes nothing.
    const QByteArray changed = scenebuilder::readFile(path);

    driver->then(ModalDriver::press(QMessageBox::Ok));
    if (byKey)
        QTest::keyClick(list, Qt::Key_Down);
    else
        clickRow(list, next);
    // Waits until the queued Ok has been used, since the error box comes up inside the selection
    // handling.
    QTRY_VERIFY(driver->idle());
    // Two entries: the file dialog from openWith, which was not cleared, and the read error naming
    // the next entry.
    QCOMPARE(driver->seen.size(), 2);
    QVERIFY2(driver->seen.last().startsWith(
                 QStringLiteral("box|Error|The object could not be read.\nReading object %1")
                     .arg(nextEntry)),
             qPrintable(driver->seen.last()));
    ObjectWidget *panel = w.objectWidget;
    QCOMPARE(panel->entryIndex, 0);
    QCOMPARE(panel->titleLabel->text(), QStringLiteral("No Object Selected"));
    QVERIFY(!panel->applyStandardButton->isEnabled());
    QVERIFY(!panel->applyModelButton->isEnabled());
    // No row is marked, as the panel shows none; a click marks its row only
    // after its slot has returned, so the mark is looked at afterwards.
    QTest::qWait(50);
    QCOMPARE(list->currentItem(), nullptr);
    QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem *>());
    // A click on the disabled Apply button; the file must still hold the altered bytes.
    QTest::mouseClick(panel->applyStandardButton, Qt::LeftButton);
    QCOMPARE(scenebuilder::readFile(path), changed);

    // A row that can be read is picked as ever.
    clickRow(list, first);
    QCOMPARE(panel->entryIndex, firstEntry);
    QCOMPARE(list->currentItem(), first);
    QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem *>{first});
    QVERIFY(panel->applyStandardButton->isEnabled());
    QCOMPARE(driver->unexpected, 0);
}

// Each row starts on one page with a row picked, then clicks over to the other page.
void TestMainWidget::focusAloneMakesNoRowCurrent_data()
{
    QTest::addColumn<bool>("toDefinitions");
    QTest::newRow("objects row, then the definitions page") << true;
    QTest::newRow("definition row, then the objects page") << false;
}

// The toolkit would make the first row of a list current when a page switch
// hands it the focus; the panel, the preview and the exports act on the
// current row, and nobody picked that one.
void TestMainWidget::focusAloneMakesNoRowCurrent()
{
    QFETCH(bool, toDefinitions);
    const QString path = writeScene(QStringLiteral("f/scene2.bin"), firstScene());
    MainWidget w;
    w.show();
    openWith(w, path);
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    ListTab *tabs = w.listTab;
    EntryList *from = toDefinitions ? tabs->objectsTree : tabs->objectDefinitionsTree;
    EntryList *to = toDefinitions ? tabs->objectDefinitionsTree : tabs->objectsTree;
    // For the objects row the definitions page is brought in front first, so the click on the
    // objects tab is a real switch.
    if (!toDefinitions)
        clickTab(tabs, from);
    QCOMPARE(tabs->currentWidget(), static_cast<QWidget *>(from));
    // Row 12 on the objects list or row 2 on the definitions list gives the from-list a current
    // row and the focus.
    clickRow(from, rowOf(from, toDefinitions ? 12 : 2));
    QVERIFY(from->hasFocus());
    clickTab(tabs, to);
    QCOMPARE(tabs->currentWidget(), static_cast<QWidget *>(to));
    // The switch has handed the focus on to the list in front.
    QVERIFY(to->hasFocus());
    QCOMPARE(to->currentItem(), nullptr);
    ObjectWidget *panel = w.objectWidget;
    // On the definitions page nothing shown means an empty preview; on the objects page it means
    // the empty panel with both Apply buttons off.
    const auto nothingShown = [&] {
        if (toDefinitions)
            return w.scriptWindow->scriptPreview->toPlainText().isEmpty();
        return panel->entryIndex == 0 && !panel->applyStandardButton->isEnabled()
               && !panel->applyModelButton->isEnabled();
    };
    QVERIFY(nothingShown());

    // The export of the list in front finds no row to export.
    driver->seen.clear();
    driver->then(ModalDriver::press(QMessageBox::Ok));
    // Ctrl+Alt+C exports a definition and Ctrl+Alt+S a sector; each is the export of the page now
    // in front.
    QTest::keySequence(&w, QKeySequence(toDefinitions ? QStringLiteral("Ctrl+Alt+C")
                                                      : QStringLiteral("Ctrl+Alt+S")));
    QTRY_VERIFY(driver->idle());
    // The only dialog is the error box; no file dialog is reached without a current row.
    QCOMPARE(driver->seen,
             QStringList{QStringLiteral("box|Error|Please select the entry to export first.")});
    QVERIFY(nothingShown());

    // A key picks a row, the first one from none.
    QApplication::setActiveWindow(&w);
    // Even focus given as by the Tab key makes no row current.
    to->setFocus(Qt::TabFocusReason);
    QCOMPARE(to->currentItem(), nullptr);
    // Down from no current row lands on the first row, which then fills the panel or the preview.
    QTest::keyClick(to, Qt::Key_Down);
    QCOMPARE(to->currentItem(), to->topLevelItem(0));
    QVERIFY(!nothingShown());
    QCOMPARE(driver->unexpected, 0);
}

// Cases for turning a stored script into preview text: CRLF becomes LF, spaces before a line end
// go, blank lines fold away, a final line end is kept, and a blank first line is dropped.
void TestMainWidget::preview_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("preview");
    QTest::newRow("plain") << QByteArray("wait 100\r\nend") << "wait 100\nend";
    QTest::newRow("space before line end") << QByteArray("a \r\nb \r\nc") << "a\nb\nc";
    QTest::newRow("blank line folded") << QByteArray("a \r\n \r\nb") << "a\nb";
    QTest::newRow("final line end kept") << QByteArray("a\r\nb\r\n") << "a\nb\n";
    QTest::newRow("leading space line end") << QByteArray(" \r\nx") << "x";
}

void TestMainWidget::preview()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, preview);
    Scene s = secondScene();
    // Preview is appended after Other_Script, so it is definition row 2.
    s.definitions.push_back(definition("Preview", 5, script));
    const QString path = writeScene(QStringLiteral("pv/scene2.bin"), s);
    MainWidget w;
    w.show();
    openWith(w, path);
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    w.listTab->objectDefinitionsTree->setCurrentItem(rowOf(w.listTab->objectDefinitionsTree, 2));
    QCOMPARE(w.scriptWindow->scriptPreview->toPlainText(), preview);
}

// A definition of a type the editor does not know shows a notice instead of a script, in the
// preview and in its window; the notice can be neither edited nor applied, and closing the file
// writes nothing.
void TestMainWidget::unknownTypeInPreviewAndWindow()
{
    const QString path = writeScene(QStringLiteral("u/scene2.bin"), firstScene());
    MainWidget w;
    w.show();
    openWith(w, path);
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    QTreeWidgetItem *lamp = rowOf(w.listTab->objectDefinitionsTree, 7);
    QVERIFY(lamp);
    w.listTab->objectDefinitionsTree->setCurrentItem(lamp);
    QCOMPARE(w.scriptWindow->scriptPreview->toPlainText(),
             QStringLiteral("Unknown Type: 01 in Object 0007"));
    // Emitting the signal directly opens the window without a mouse.
    emit w.listTab->objectDefinitionsTree->itemDoubleClicked(lamp, 0);
    const QList<QMdiSubWindow *> windows = w.scriptWindow->workspace->subWindowList();
    QCOMPARE(windows.size(), 1);
    // The window's widget carries the definition name as its object name.
    QCOMPARE(windows.first()->widget()->objectName(), QStringLiteral("Lamp"));
    QTextEdit *shown = nullptr;
    // Finds the editor that shows the notice among the window's text edits.
    for (QTextEdit *edit : windows.first()->widget()->findChildren<QTextEdit *>())
        if (edit->toPlainText() == QStringLiteral("Unknown Type: 01 in Object 0007"))
            shown = edit;
    QVERIFY(shown);

    // The notice is no script: it cannot be typed into or applied, so there
    // is never text that looks kept but is not.
    const QByteArray before = scenebuilder::readFile(path);
    QVERIFY(shown->isReadOnly());
    // The first button in the window is the Apply button, which is expected to be disabled.
    auto *apply = windows.first()->widget()->findChild<QPushButton *>();
    QVERIFY(apply && !apply->isEnabled());
    shown->setFocus();
    QTest::keyClicks(shown, "typed");
    QTest::mouseClick(apply, Qt::LeftButton);
    QCOMPARE(shown->toPlainText(), QStringLiteral("Unknown Type: 01 in Object 0007"));
    // The title stays Lamp, with no marker of unsaved changes after the typing.
    QCOMPARE(windows.first()->widget()->windowTitle(), QStringLiteral("Lamp"));
    driver->seen.clear();
    // Closing asks nothing, as there is nothing unsaved to ask about.
    w.CloseFile();
    QCOMPARE(driver->seen, QStringList());
    QVERIFY(!w.scene);
    QCOMPARE(scenebuilder::readFile(path), before);
}

// A click and then a double-click on Intro open one window, Return on Intro opens none more, and
// Enter on Guard opens a second; CreationOrder checks that order.
void TestMainWidget::doubleClickAndReturnOpenOneWindowPerName()
{
    const QString path = writeScene(QStringLiteral("d/scene2.bin"), firstScene());
    MainWidget w;
    w.show();
    openWith(w, path);
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    EntryList *list = w.listTab->objectDefinitionsTree;
    QTreeWidgetItem *intro = rowOf(list, 1);
    QTreeWidgetItem *guard = rowOf(list, 2);

    // Item rectangles are only valid once the window is on screen, so it is awaited before
    // computing the click point.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint introPos = list->visualItemRect(intro).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, introPos);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, introPos);
    QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 1);
    list->setCurrentItem(intro);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 1);
    list->setCurrentItem(guard);
    QTest::keyClick(list, Qt::Key_Enter);
    const QList<QMdiSubWindow *> windows =
        w.scriptWindow->workspace->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows.at(0)->widget()->objectName(), QStringLiteral("Intro"));
    QCOMPARE(windows.at(1)->widget()->objectName(), QStringLiteral("Guard"));
    QCOMPARE(driver->unexpected, 0);
}

// Switching pages hides the other page's widget instead of deleting it: the panel keeps entry 12
// and the script window survives.
void TestMainWidget::pageSwitchKeepsPanelAndWindows()
{
    const QString path = writeScene(QStringLiteral("s/scene2.bin"), firstScene());
    MainWidget w;
    w.show();
    openWith(w, path);
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 12));
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    w.callDefObjScriptView(rowOf(w.listTab->objectDefinitionsTree, 1));
    w.listTab->setCurrentWidget(w.listTab->objectsTree);
    QCOMPARE(w.centralWidget(), static_cast<QWidget *>(w.objectWidget));
    QVERIFY(w.scriptWindow->isHidden());
    QCOMPARE(w.objectWidget->titleLabel->text(), QStringLiteral("Object Nr. 12: box01"));
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    QCOMPARE(w.centralWidget(), static_cast<QWidget *>(w.scriptWindow));
    QVERIFY(w.objectWidget->isHidden());
    QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 1);
    // Neither widget was deleted on the way.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w.objectWidget->titleLabel->text(), QStringLiteral("Object Nr. 12: box01"));
    QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 1);
}

// The View actions toggle the list dock and the preview dock.
void TestMainWidget::viewToggles()
{
    MainWidget w;
    w.show();
    QVERIFY(!w.listDock->isHidden());
    w.objectListAction->trigger();
    QVERIFY(w.listDock->isHidden());
    w.objectListAction->trigger();
    QVERIFY(!w.listDock->isHidden());

    // On the objects page the preview is only invisible with its area, not
    // hidden itself, so the first toggle hides it.
    QDockWidget *preview = w.scriptWindow->previewDock;
    QVERIFY(!preview->isHidden());
    w.scriptPreviewAction->trigger();
    QVERIFY(preview->isHidden());
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    QVERIFY(preview->isHidden());
    w.scriptPreviewAction->trigger();
    QVERIFY(preview->isVisible());
}

// Each row is a list of steps and a string with one digit per step: 1 when the preview must be on
// screen after that step. For example 110101 in the first row says the floating preview vanishes
// with the objects page and returns with the definitions page.
void TestMainWidget::floatingPreviewFollowsScriptArea_data()
{
    QTest::addColumn<QStringList>("steps");
    // After each step: 1 when the preview is on screen.
    QTest::addColumn<QString>("visible");

    QTest::addRow("two page switches")
        << QStringList{"definitions", "float", "objects", "definitions", "objects", "definitions"}
        << "110101";
    QTest::addRow("closed by its close box stays closed")
        << QStringList{"definitions", "float", "close", "objects", "definitions"} << "11000";
    QTest::addRow("closed from the View menu on the objects page")
        << QStringList{"definitions", "float", "objects", "view", "definitions"} << "11000";
    QTest::addRow("opened from the View menu on the objects page")
        << QStringList{"definitions", "float", "close", "objects", "view", "definitions"}
        << "110001";
    QTest::addRow("closed and opened again on the objects page")
        << QStringList{"definitions", "float", "objects", "view", "view", "definitions"}
        << "110001";
    QTest::addRow("View menu on the definitions page")
        << QStringList{"definitions", "float", "view", "view", "objects", "definitions"}
        << "110101";
    QTest::addRow("docked again before the switch")
        << QStringList{"definitions", "float", "dock", "objects", "definitions"} << "11101";
}

void TestMainWidget::floatingPreviewFollowsScriptArea()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, visible);

    MainWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QDockWidget *preview = w.scriptWindow->previewDock;
    // A point 150 pixels left of the window's right edge and 120 below its top, where the floating
    // preview is left.
    const QPoint leftAt(w.geometry().right() - 150, w.geometry().top() + 120);
    for (int i = 0; i < int(steps.size()); ++i) {
        const QString &step = steps[i];
        if (step == QLatin1String("definitions")) {
            w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
        } else if (step == QLatin1String("objects")) {
            w.listTab->setCurrentWidget(w.listTab->objectsTree);
        } else if (step == QLatin1String("float")) {
            preview->setFloating(true);
            preview->move(leftAt);
        } else if (step == QLatin1String("dock")) {
            preview->setFloating(false);
        } else if (step == QLatin1String("close")) {
            preview->close();
        } else if (step == QLatin1String("view")) {
            w.scriptPreviewAction->trigger();
        }
        // The message gives the 1-based step number and its name.
        QVERIFY2(preview->isVisible() == (visible.at(i) == QLatin1Char('1')),
                 qPrintable(QStringLiteral("after step %1, %2").arg(i + 1).arg(step)));
    }
    // A floating preview comes back where the user left it.
    if (preview->isVisible() && preview->isFloating())
        QCOMPARE(preview->pos(), leftAt);
}

// In the cancelled row the Open stops at the question about typed text; the undo has already
// happened.
void TestMainWidget::openUndoesInterruptedEdit_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("opened") << false;
    // The undo changed the file on disk before the question about typed
    // text, so the user hears of it also when the open stops there.
    QTest::newRow("cancelled at the question") << true;
}

// A scene write cut off after its journal leaves the file half changed. Opening that file undoes
// the interrupted edit, restores the bytes and removes the journal, and says so even when the open
// is then cancelled.
void TestMainWidget::openUndoesInterruptedEdit()
{
    QFETCH(bool, cancelled);
    const QString path = writeScene(QStringLiteral("cut/scene2.bin"), firstScene());
    const QByteArray before = scenebuilder::readFile(path);
    {
        BrokenDiskIo io;
        // QFile::encodeName gives the path in the local 8-bit encoding the model takes.
        sceneedit model(QFile::encodeName(path).constData(), nullptr, nullptr, &io);
        // The lists are built first, since the write works on an entry that must already be known.
        QVERIFY(model.generate_defobj_list() && model.generate_sector_list());
        // The write fails because BrokenDiskIo refuses writes after the first one past the
        // journal, and it refuses the undo too.
        QVERIFY(!model.write_sector_name(1, "obj1_north_gate", 11));
        QVERIFY2(QFile::exists(model.journalFile()), qPrintable(model.errorString()));
    }
    // The file now differs from the saved bytes: the write is left half done.
    QVERIFY(scenebuilder::readFile(path) != before);

    MainWidget w;
    w.show();
    QTextEdit *typedInto = nullptr;
    // Written in both rows but only opened in the cancelled row, where it gets the script window
    // with typed text.
    const QString other = writeScene(QStringLiteral("other/scene2.bin"), firstScene());
    if (cancelled) {
        openWith(w, other);
        w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
        w.callDefObjScriptView(rowOf(w.listTab->objectDefinitionsTree, 1));
        typedInto = w.scriptWindow->workspace->findChild<QTextEdit *>();
        QVERIFY(typedInto);
        typedInto->setFocus();
        typedInto->moveCursor(QTextCursor::End);
        // The typed "!" leaves unsaved text, so opening another file asks a question first.
        QTest::keyClicks(typedInto, "!");
        driver->seen.clear();
    }
    // Answers in order: the damaged file, then Cancel for the typed-text question in the cancelled
    // row, then Ok for the notice about the undo.
    driver->then(ModalDriver::chooseFile(path));
    if (cancelled)
        driver->then(ModalDriver::press(QMessageBox::Cancel));
    driver->then(ModalDriver::press(QMessageBox::Ok));
    w.openAction->trigger();
    QTRY_VERIFY(driver->idle());
    // File dialog and notice, plus the question in the cancelled row.
    QCOMPARE(driver->seen.size(), cancelled ? 3 : 2);
    const QString told = driver->seen.last();
    QVERIFY2(told.startsWith(QStringLiteral("box|Interrupted edit undone|")), qPrintable(told));
    QVERIFY(told.contains(QStringLiteral("undone")));
    QVERIFY(w.scene);
    QCOMPARE(w.listTab->objectsTree->topLevelItemCount(), 14);
    // The undo restores the file byte for byte, and the journal file beside it is gone.
    QVERIFY(scenebuilder::readFile(path) == before);
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    // With the open cancelled, the other file stays open and the typed text is kept.
    if (cancelled) {
        QVERIFY2(w.windowTitle().endsWith(QFileInfo(other).absoluteFilePath()),
                 qPrintable(w.windowTitle()));
        QVERIFY(typedInto->toPlainText().endsWith(QLatin1Char('!')));
    }
}

// Creates the application object and runs every private slot, with the _data slots feeding their
// rows; the moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMainWidget)
#include "tst_mainwidget.moc"
