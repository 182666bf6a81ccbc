// The Import and Export commands. Most cases drive them as the user does,
// through the window's menus, and check the bytes of the scene file and the
// fragments; the first ones run the command group on its own, with a model
// and the lists but no window, and watch its signals.

#include "editfixture.h"

#include "filterlistdialog.h"
#include "fragmentcommands.h"
#include "objectwidget.h"
#include "sceneedit.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace edittest;
using namespace mwtest;
using scenebuilder::Scene;

namespace {

// Places a FragmentCommands on the lists and model of StandaloneLists, with no window; failure
// reports and listsStale both land in events, the latter as "stale".
class Standalone : public StandaloneLists
{
public:
    explicit Standalone(const QString &path)
        : StandaloneLists(path), commands(new FragmentCommands(lists, &box))
    {
        commands->setModel(model);
        // Failures are written into the same events list as "stale", so a case sees which of the
        // two happened.
        recordFailures(commands);
        QObject::connect(commands, &FragmentCommands::listsStale, commands,
                         [this] { events << QStringLiteral("stale"); });
        fill();
    }

    FragmentCommands *commands;
};

} // namespace

class TestFragmentCommands : public EditFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function, so each function gets a fresh
    // fixture from setUp and tearDown.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void exportWithoutShownRowOnItsOwn_data();
    void exportWithoutShownRowOnItsOwn();
    void importSectorOnItsOwn_data();
    void importSectorOnItsOwn();

    void exportAndImportObject();
    void definitionIntoAnotherFile();
    void behaviourCopiedBetweenEnemies();
    void behaviourCommandsNeedType27_data();
    void behaviourCommandsNeedType27();
    void filteredAwayRowIsNoCurrentRow_data();
    void filteredAwayRowIsNoCurrentRow();
    void brokenFragmentRefused_data();
    void brokenFragmentRefused();
    void exportOntoFilesInUseRefused_data();
    void exportOntoFilesInUseRefused();
};

void TestFragmentCommands::exportWithoutShownRowOnItsOwn_data()
{
    QTest::addColumn<bool>("sector");
    QTest::addColumn<bool>("filtered"); // else the list has no current row
    QTest::newRow("sector, no row") << true << false;
    QTest::newRow("sector, row filtered away") << true << true;
    QTest::newRow("definition, no row") << false << false;
    QTest::newRow("definition, row filtered away") << false << true;
}

// Nothing the user can see is current: the command says so, asks for no
// file and neither writes nor asks for the lists.
void TestFragmentCommands::exportWithoutShownRowOnItsOwn()
{
    QFETCH(bool, sector);
    QFETCH(bool, filtered);
    // The bytes from before the command are kept to prove the file is left untouched.
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    Standalone parts(path);
    QVERIFY(parts.filled);
    // A sector export reads the objects page and a definition export reads the definitions page.
    QTreeWidget *list =
        parts.lists->listOf(sector ? ListTab::Page::Objects : ListTab::Page::Definitions);
    if (filtered) {
        list->setCurrentItem(rowOf(list, 1));
        // filterCurrent acts on currentList, so it is pointed at this list first; the arguments
        // follow the filter dialog's request, mode 0 with no bounds or type, and the text hides
        // the current row.
        parts.lists->currentList = list;
        parts.lists->filterCurrent(QStringLiteral("Lamp"), 0, -1, -1, -1);
        QVERIFY(list->currentItem()->isHidden());
    }
    // One Ok is queued for the error box.
    driver->then(ModalDriver::press(QMessageBox::Ok));
    parts.commands->exportFragment(sector ? FragmentCommands::Fragment::Sector
                                          : FragmentCommands::Fragment::Definition);
    // seen records each modal as kind|title|text, and no file dialog appears in it.
    QCOMPARE(driver->seen, QStringList{"box|Error|Please select the entry to export first."});
    QCOMPARE(parts.events, QStringList{});
    QCOMPARE(scenebuilder::readFile(path), before);
    // Only the scene file is in the folder, so no fragment file was created.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"scene2.bin"});
}

void TestFragmentCommands::importSectorOnItsOwn_data()
{
    QTest::addColumn<bool>("whole");
    QTest::newRow("an object record") << true;
    QTest::newRow("a cut object record") << false;
}

// An import that added an object asks for the lists once; one the model
// refused reports that instead and leaves the file as it was.
void TestFragmentCommands::importSectorOnItsOwn()
{
    QFETCH(bool, whole);
    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    const QByteArray before = scenebuilder::readFile(path);
    // The fragment holds the first object's record; the cut case drops its last three bytes.
    QByteArray record = scenebuilder::objectRecord(scene.objects[0]);
    if (!whole)
        record.chop(3);
    const QString fragment = dir.filePath(QStringLiteral("door.vtr"));
    QVERIFY(scenebuilder::writeFile(fragment, record));
    Standalone parts(path);
    QVERIFY(parts.filled);

    driver->then(ModalDriver::chooseFile(fragment));
    parts.commands->importFragment(FragmentCommands::Fragment::Sector);
    // The file chooser is the only modal in both cases.
    QCOMPARE(driver->seen, QStringList{"file|Choose a sector to import."});
    if (whole) {
        QCOMPARE(parts.events, QStringList{"stale"});
        // A good import appends a copy of the first object to the end of the scene.
        scene.objects.push_back(scene.objects[0]);
        compareWithScene(path, scene);
    } else {
        QCOMPARE(parts.events, QStringList{"failed|The sector could not be imported."});
        // The model keeps an error string when it refuses the record.
        QVERIFY(!parts.model->errorString().isEmpty());
        QCOMPARE(scenebuilder::readFile(path), before);
    }
}

void TestFragmentCommands::exportAndImportObject()
{
    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    // A name with non-ASCII letters, a space and no extension.
    const QString fragment = dir.filePath(QStringLiteral("t\u00fcr \u20ac"));
    MainWidget w;
    w.show();
    open(w, path);
    // rowOf counts from 1, so row 1 is scene.objects[0], whose exact record the export must write.
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 1));

    driver->then(ModalDriver::chooseFile(fragment));
    w.exportSectorAction->trigger();
    // No extension is added to the name the user gave.
    QCOMPARE(scenebuilder::readFile(fragment), scenebuilder::objectRecord(scene.objects[0]));

    driver->then(ModalDriver::chooseFile(fragment));
    w.importSectorAction->trigger();
    // The three objects become four, and the new last row shows the imported name.
    QCOMPARE(w.listTab->objectsTree->topLevelItemCount(), 4);
    QCOMPARE(rowOf(w.listTab->objectsTree, 4)->text(0), QStringLiteral("Door"));
    // The definitions list still shows GuardA in row 2.
    QCOMPARE(rowOf(w.listTab->objectDefinitionsTree, 2)->text(0), QStringLiteral("GuardA"));
    scene.objects.push_back(scene.objects[0]);
    compareWithScene(path, scene);
    QCOMPARE(driver->unexpected, 0);
    // Neither command shows a message box.
    QCOMPARE(boxesIn(driver->seen), QStringList{});
}

void TestFragmentCommands::definitionIntoAnotherFile()
{
    const Scene source = editScene();
    // The source and target scenes are both named scene2.bin, in separate folders a and b.
    const QString sourcePath = writeScene(QStringLiteral("a/scene2.bin"), source);
    Scene target;
    target.objects.push_back(object("Crane", "crane"));
    target.definitions.push_back(definition("Crane_Script", 5, "end"));
    const QString targetPath = writeScene(QStringLiteral("b/scene2.bin"), target);
    const QString fragment = dir.filePath(QStringLiteral("guard.vtr"));

    MainWidget w;
    w.show();
    open(w, sourcePath);
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    // Row 2 is source.definitions[1], the record that the fragment must match.
    w.listTab->objectDefinitionsTree->setCurrentItem(rowOf(w.listTab->objectDefinitionsTree, 2));
    driver->then(ModalDriver::chooseFile(fragment));
    w.exportDefObjAction->trigger();
    QCOMPARE(scenebuilder::readFile(fragment), scenebuilder::definitionRecord(source.definitions[1]));

    // Opening the target replaces the source in the same window, as the title shows.
    open(w, targetPath);
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor scene2.bin Editor :: ") + targetPath);
    driver->then(ModalDriver::chooseFile(fragment));
    driver->then(ModalDriver::press(QMessageBox::Ok));
    w.importDefObjAction->trigger();
    // The import asks the user to rename the new definition and still appends it under its source
    // name.
    QCOMPARE(boxesIn(driver->seen),
             QStringList{"box|Hint|Please change the name of the imported object to a name "
                         "which isn't used yet!"});
    QCOMPARE(namesOf(w.listTab->objectDefinitionsTree), (QStringList{"Crane_Script", "GuardA"}));
    target.definitions.push_back(source.definitions[1]);
    compareWithScene(targetPath, target);
    // The export left the source scene exactly as it was written.
    compareWithScene(sourcePath, source);
}

void TestFragmentCommands::behaviourCopiedBetweenEnemies()
{
    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    const QString fragment = dir.filePath(QStringLiteral("behaviour.vtr"));
    MainWidget w;
    w.show();
    open(w, path);
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    EntryList *list = w.listTab->objectDefinitionsTree;
    // Row 2 is GuardA, whose behaviour bytes are exported as behaviourA.
    list->setCurrentItem(rowOf(list, 2));
    driver->then(ModalDriver::chooseFile(fragment));
    w.exportBehaviorAction->trigger();
    QCOMPARE(scenebuilder::readFile(fragment), behaviourA);

    list->setCurrentItem(rowOf(list, 3));
    driver->then(ModalDriver::chooseFile(fragment));
    w.importBehaviorAction->trigger();
    // Importing into row 3 replaces only the prefix of definitions[2] with behaviourA, while the
    // name GuardB and the current row stay as they were.
    scene.definitions[2].prefix = behaviourA;
    compareWithScene(path, scene);
    QCOMPARE(rowOf(list, 3)->text(0), QStringLiteral("GuardB"));
    QCOMPARE(list->currentItem(), rowOf(list, 3));
    QCOMPARE(boxesIn(driver->seen), QStringList{});
}

void TestFragmentCommands::behaviourCommandsNeedType27_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<int>("entry"); // 0: no current row
    // Rows 1 and 4 hold definitions of types 5 and 1, neither of which is type 27.
    QTest::newRow("import, type 5") << true << 1;
    QTest::newRow("export, type 5") << false << 1;
    QTest::newRow("export, type 1") << false << 4;
    QTest::newRow("import, no row") << true << 0;
}

void TestFragmentCommands::behaviourCommandsNeedType27()
{
    QFETCH(bool, import);
    QFETCH(int, entry);
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    if (entry)
        w.listTab->objectDefinitionsTree->setCurrentItem(rowOf(w.listTab->objectDefinitionsTree, entry));
    // Modals seen while opening are dropped, so only those of this command are compared.
    driver->seen.clear();
    driver->then(ModalDriver::press(QMessageBox::Ok));
    (import ? w.importBehaviorAction : w.exportBehaviorAction)->trigger();
    // Only the error box appears, before any file dialog.
    QCOMPARE(driver->seen,
             QStringList{"box|Error|You must select an Enemy with Script. They are Type 27."});
    QCOMPARE(scenebuilder::readFile(path), before);
}

void TestFragmentCommands::filteredAwayRowIsNoCurrentRow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    const QString select = QStringLiteral("box|Error|Please select the entry to export first.");
    const QString enemy =
        QStringLiteral("box|Error|You must select an Enemy with Script. They are Type 27.");
    // For a hidden row, the behaviour commands give the type-27 error and the definition and
    // sector exports give the selection error.
    QTest::newRow("import behavior") << "import behavior" << enemy;
    QTest::newRow("export behavior") << "export behavior" << enemy;
    QTest::newRow("export definition") << "export definition" << select;
    QTest::newRow("export sector") << "export sector" << select;
}

// A current row that the filter hides is one the user cannot see: the
// commands answer as they do without a current row, ask for no file and
// write nothing. Once the filter shows the row again, they act on it.
void TestFragmentCommands::filteredAwayRowIsNoCurrentRow()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QString fragment = dir.filePath(QStringLiteral("fragment.vtr"));
    QVERIFY(scenebuilder::writeFile(fragment, behaviourB));
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);

    // Only the sector export works on the objects page.
    const bool objects = command == QLatin1String("export sector");
    EntryList *list = objects ? w.listTab->objectsTree : w.listTab->objectDefinitionsTree;
    w.listTab->setCurrentWidget(list);
    // Door and the type-27 GuardA: rows every command would take.
    list->setCurrentItem(rowOf(list, objects ? 1 : 2));
    // Filtering through the real dialog with a name that the current row does not match hides that
    // row.
    w.filterDialog->lineEditName->setText(objects ? QStringLiteral("Lamp")
                                                  : QStringLiteral("Intro"));
    w.filterDialog->buttonOK->click();
    QVERIFY(list->currentItem()->isHidden());

    // Maps the command name of the data row to its menu action.
    QAction *action = command == QLatin1String("import behavior") ? w.importBehaviorAction
                      : command == QLatin1String("export behavior") ? w.exportBehaviorAction
                      : command == QLatin1String("export definition") ? w.exportDefObjAction
                                                                      : w.exportSectorAction;
    const bool import = action == w.importBehaviorAction;
    driver->then(ModalDriver::press(QMessageBox::Ok));
    action->trigger();
    QCOMPARE(driver->seen, QStringList{answer});
    QCOMPARE(scenebuilder::readFile(path), before);

    // Shown again, the same row is taken.
    w.filterDialog->lineEditName->clear();
    w.filterDialog->buttonOK->click();
    QVERIFY(!list->currentItem()->isHidden());
    driver->seen.clear();
    // An import reads the prepared behaviourB fragment, while an export writes a new file named
    // after the command.
    const QString target =
        import ? fragment : dir.filePath(command + QStringLiteral(" filtered.vtr"));
    driver->then(ModalDriver::chooseFile(target));
    action->trigger();
    // The file chooser is recorded too, so only message boxes are compared.
    QCOMPARE(driver->seen.filter(QStringLiteral("box|")), QStringList{});
    // An import changes the scene file, and an export writes a non-empty fragment.
    if (import)
        QVERIFY(scenebuilder::readFile(path) != before);
    else
        QVERIFY(!scenebuilder::readFile(target).isEmpty());
    QCOMPARE(driver->unexpected, 0);
}

void TestFragmentCommands::brokenFragmentRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("fragment");

    const Scene scene = editScene();
    // Each row pairs an import command with bytes it must refuse: unrelated text, empty input, a
    // record of the other kind, a cut record, behaviour data of 78 or 80 bytes, and a whole
    // definition.
    QTest::newRow("text as object") << "sector" << QByteArray("not a record at all");
    QTest::newRow("empty object") << "sector" << QByteArray();
    QTest::newRow("definition as object")
        << "sector" << scenebuilder::definitionRecord(scene.definitions[0]);
    QTest::newRow("object as definition")
        << "definition" << scenebuilder::objectRecord(scene.objects[0]);
    QByteArray cut = scenebuilder::definitionRecord(scene.definitions[1]);
    cut.chop(3);
    QTest::newRow("cut definition") << "definition" << cut;
    QTest::newRow("short behaviour") << "behaviour" << QByteArray(78, '\x01');
    QTest::newRow("long behaviour") << "behaviour" << QByteArray(80, '\x01');
    QTest::newRow("definition as behaviour")
        << "behaviour" << scenebuilder::definitionRecord(scene.definitions[1]);
}

void TestFragmentCommands::brokenFragmentRefused()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, fragment);
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    const QString fragmentPath = dir.filePath(QStringLiteral("broken.vtr"));
    QVERIFY(scenebuilder::writeFile(fragmentPath, fragment));

    MainWidget w;
    w.show();
    open(w, path);
    QAction *action = w.importSectorAction;
    if (command != QLatin1String("sector")) {
        w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
        // Definition and behaviour imports act on GuardA, row 2 of the definitions.
        w.listTab->objectDefinitionsTree->setCurrentItem(rowOf(w.listTab->objectDefinitionsTree, 2));
        action = command == QLatin1String("definition") ? w.importDefObjAction
                                                         : w.importBehaviorAction;
    }
    driver->then(ModalDriver::chooseFile(fragmentPath));
    // Ok is queued for the single error box expected after the file chooser.
    driver->then(ModalDriver::press(QMessageBox::Ok));
    action->trigger();
    const QStringList boxes = boxesIn(driver->seen);
    // Exactly one box appears and it is an error; the scene file and both list sizes remain as
    // opened.
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("box|Error|")), qPrintable(boxes.first()));
    QCOMPARE(scenebuilder::readFile(path), before);
    QCOMPARE(w.listTab->objectsTree->topLevelItemCount(), 3);
    QCOMPARE(w.listTab->objectDefinitionsTree->topLevelItemCount(), 4);
}

void TestFragmentCommands::exportOntoFilesInUseRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("the scene file") << "scene";
    QTest::newRow("a work file") << "work";
    QTest::newRow("a hard link of the scene file") << "link";
    QTest::newRow("a symbolic link to the scene file") << "symlink";
}

void TestFragmentCommands::exportOntoFilesInUseRefused()
{
    QFETCH(QString, target);
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    QString chosen = path;
    if (target == QLatin1String("work")) {
        // The opened scene has a work folder holding at least one file, and its first file becomes
        // the target.
        QDir work(w.scene->workDirectory());
        const QStringList files = work.entryList(QDir::Files);
        QVERIFY(!files.isEmpty());
        chosen = work.filePath(files.first());
    } else if (target == QLatin1String("link")) {
        chosen = dir.filePath(QStringLiteral("copy.vtr"));
#ifdef Q_OS_UNIX
        // A hard link reaches the scene file's data under a different path.
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(chosen).constData())
                == 0);
#else
        // Hard links are only made on Unix here, so other systems skip this row.
        QSKIP("hard links are made with POSIX calls here");
#endif
    } else if (target == QLatin1String("symlink")) {
        chosen = dir.filePath(QStringLiteral("sym.vtr"));
        QVERIFY(QFile::link(path, chosen));
    }
    // The chosen file's contents are kept to prove that nothing was written to it.
    const QByteArray chosenBefore = scenebuilder::readFile(chosen);
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 1));
    driver->then(ModalDriver::chooseFile(chosen));
    driver->then(ModalDriver::press(QMessageBox::Yes)); // replace the existing file?
    // Ok closes the error box, which is the last box expected.
    driver->then(ModalDriver::press(QMessageBox::Ok));
    w.exportSectorAction->trigger();
    const QStringList boxes = boxesIn(driver->seen);
    QVERIFY(!boxes.isEmpty());
    // Whatever came before it, the last box must be the refusal.
    QVERIFY2(boxes.last().startsWith(QStringLiteral("box|Error|")), qPrintable(boxes.last()));
    QCOMPARE(scenebuilder::readFile(path), before);
    QCOMPARE(scenebuilder::readFile(chosen), chosenBefore);
    // The link itself must survive and still point to the scene file.
    if (target == QLatin1String("symlink"))
        QCOMPARE(QFileInfo(chosen).symLinkTarget(), path);
    // The message tells a work-file target apart from the scene file and its links.
    QVERIFY2(boxes.last().contains(target == QLatin1String("work") ? QStringLiteral("work folder")
                                                                    : QStringLiteral("open scene file")),
             qPrintable(boxes.last()));
    // The model still works on intact files.
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 2));
    // Selecting object row 2 still loads its details into the object widget.
    QCOMPARE(w.objectWidget->titleLabel->text(), QStringLiteral("Object Nr. 2: crate_obj"));
}

QTEST_MAIN(TestFragmentCommands)
#include "tst_fragmentcommands.moc"
