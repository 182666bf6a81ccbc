// The rename and Apply commands. Most cases drive them as the user does,
// through the window, and check the scene file's bytes against the builder;
// the first ones run the command group on its own, with a model, the lists,
// the panel and a script workspace but no window, and watch its signals.

#include "editfixture.h"

#include "editcommands.h"
#include "objectwidget.h"
#include "sceneedit.h"
#include "scriptwidget.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <cstdio>

using namespace edittest;
using namespace mwtest;
using scenebuilder::Scene;

namespace {

// The parts the edit commands work on besides the lists: the panel and the
// workspace, with the workspace's save requests going to the commands.
class Standalone : public StandaloneLists
{
public:
    // The members are built in their declaration order, and the commands need the lists, the panel
    // and the workspace already made. All of them are children of box and are deleted with it.
    explicit Standalone(const QString &path)
        : StandaloneLists(path),
          panel(new ObjectWidget(&box)),
          workspace(new ScriptWorkspace(&box)),
          commands(new EditCommands(lists, panel, workspace, &box))
    {
        // The model is set before any command runs; the "closed" row of scriptApplyOnItsOwn sets
        // it back to null to run a command with no file.
        commands->setModel(model);
        recordFailures(commands);
        // Only records the request; nothing here refills the lists, so the recorded text is what
        // entry 1 of the objects list shows at the moment of the signal.
        QObject::connect(commands, &EditCommands::listsStale, commands, [this] {
            // The row of entry 1 as the refill would find it.
            QTreeWidgetItem *row = rowOf(lists->objectsTree, 1);
            events << QStringLiteral("stale|") + (row ? row->text(0) : QString());
        });
        // Connected directly, so clicking a window's Apply runs applyScript inside the workspace's
        // emission, as it does in the window.
        QObject::connect(workspace, &ScriptWorkspace::SaveScript, commands,
                         &EditCommands::applyScript);
        // Filled last, after the base constructor's defObjChanged connection exists, so the
        // model's rows reach the lists; filled is true only if both lists were generated.
        fill();
    }

    ObjectWidget *panel;
    ScriptWorkspace *workspace;
    EditCommands *commands;
};

} // namespace

class TestEditCommands : public EditFixture
{
    Q_OBJECT

private slots:
    // Runs before each function and each data row, so every row starts with no settings and a
    // fresh driver.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void renameOnItsOwn_data();
    void renameOnItsOwn();
    void failedRenameShowsTheOldName();
    void scriptApplyOnItsOwn_data();
    void scriptApplyOnItsOwn();

    void rename_data();
    void rename();
    void renameRefusesCharacterOutsideLatin1();
    void placementApply_data();
    void placementApply();
    void modelAppliesInARow();
    void emptyModelSetAgain_data();
    void emptyModelSetAgain();
    void modelRefusesCharacterOutsideLatin1();
    void scriptApply_data();
    void scriptApply();
    void staleScriptSaveRefused();
    void uneditedApplyKeepsEveryByte();
    void applyAfterAnotherWindowsApplyRefused();
    void scriptlessSaveRefused();
};

void TestEditCommands::renameOnItsOwn_data()
{
    QTest::addColumn<bool>("definitionList");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("newName");
    // Entry numbers are 1-based: object 1 is "Door", and definition 4 is "Lamp" of type 1, renamed
    // here to an empty name.
    QTest::newRow("object") << false << 1 << "Door_north";
    QTest::newRow("definition") << true << 4 << "";
}

// The rename answers once the list's commit has returned: the notice, the
// write, then one request to read the lists again.
void TestEditCommands::renameOnItsOwn()
{
    QFETCH(bool, definitionList);
    QFETCH(int, entry);
    QFETCH(QString, newName);
    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    Standalone parts(path);
    QVERIFY(parts.filled);
    const ListTab::Page page =
        definitionList ? ListTab::Page::Definitions : ListTab::Page::Objects;
    QTreeWidgetItem *row = rowOf(parts.lists->listOf(page), entry);
    QVERIFY(row);

    // Queued now for the notice, which comes up only after renameEntry has returned.
    driver->then(ModalDriver::press(QMessageBox::Ok));
    parts.commands->renameEntry(page, row, newName);
    // Nothing was shown during the call itself, which shows the command defers its work to the
    // event loop.
    QCOMPARE(driver->seen, QStringList{});
    // Waits on the event loop until the deferred rename has run and asked once for the lists.
    QTRY_COMPARE(parts.events.size(), 1);
    // Both rows record "Door" because no refill runs here; the event only proves that exactly one
    // request came.
    QCOMPARE(parts.events, QStringList{QStringLiteral("stale|Door")});
    QCOMPARE(boxesIn(driver->seen),
             QStringList{"box|Renaming...|Vantor Editor is going to rename this item. This may "
                         "take some time."});
    (definitionList ? scene.definitions[std::size_t(entry - 1)].name
                    : scene.objects[std::size_t(entry - 1)].name) = newName.toLatin1();
    // Passed as the original so that the object's 0x4011 length is kept from the old build, as the
    // write leaves it.
    const Scene original = editScene();
    compareWithScene(path, scene, &original);
}

// A write the model refuses is reported before the lists are asked for, and
// the row shows the name the file still holds by then.
void TestEditCommands::failedRenameShowsTheOldName()
{
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    Standalone parts(path);
    QVERIFY(parts.filled);
    // A copy renamed over the path gives a new file under the same name while the model still
    // holds the old one, so its write must be refused.
    const QString newCopy = dir.filePath(QStringLiteral("new.bin"));
    QVERIFY(QFile::copy(path, newCopy));
    QVERIFY(std::rename(QFile::encodeName(newCopy).constData(), QFile::encodeName(path).constData())
            == 0);
    // Read after the swap, so the check below covers the file that now stands at the path.
    const QByteArray before = scenebuilder::readFile(path);

    QTreeWidgetItem *row = rowOf(parts.lists->objectsTree, 1);
    row->setText(0, QStringLiteral("Door_north")); // as the editor leaves it
    driver->then(ModalDriver::press(QMessageBox::Ok));
    parts.commands->renameEntry(ListTab::Page::Objects, row, QStringLiteral("Door_north"));
    // The failure comes first and the request for the lists second, as the comment above the
    // function requires.
    QTRY_COMPARE(parts.events.size(), 2);
    QCOMPARE(parts.events, (QStringList{QStringLiteral("failed|The new name could not be written."),
                                        QStringLiteral("stale|Door")}));
    QVERIFY2(parts.model->errorString().contains(QStringLiteral("replaced, moved or deleted")),
             qPrintable(parts.model->errorString()));
    QCOMPARE(scenebuilder::readFile(path), before);
    QCOMPARE(driver->unexpected, 0);
}

void TestEditCommands::scriptApplyOnItsOwn_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QByteArray>("stored"); // empty: the file stays as it was
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("boxes");

    // The typed "c" follows "b", so the file gets "a\r\nbc": one request for the lists and no box.
    QTest::newRow("applied") << "open" << QByteArray("a\r\nbc") << QStringList{"stale|Door"}
                             << 0;
    // The file's script is changed under the open window; the command refuses with one box and
    // still asks for the lists.
    QTest::newRow("script changed meanwhile")
        << "changed" << QByteArray() << QStringList{"stale|Door"} << 1;
    // The file at the path is swapped as in failedRenameShowsTheOldName: a reported failure and no
    // box.
    QTest::newRow("file replaced")
        << "replaced" << QByteArray()
        << QStringList{"failed|The script could not be written.", "stale|Door"} << 0;
    // With no model set, the request does nothing: no signal and no box.
    QTest::newRow("no file open") << "closed" << QByteArray() << QStringList{} << 0;
}

// The window's Apply reaches the command through the workspace's request; a
// refused request leaves the window with its typed text.
void TestEditCommands::scriptApplyOnItsOwn()
{
    QFETCH(QString, situation);
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, events);
    QFETCH(int, boxes);
    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    Standalone parts(path);
    QVERIFY(parts.filled);
    bool ok = false;
    // Entry 1 is "Intro", whose stored script is "a\r\nb"; the window is filled with it, as the
    // window would fill it.
    const QString script = parts.model->read_defobj_script(1, &ok);
    QVERIFY(ok);
    parts.box.show();
    // The id and type follow definition 1, which editScene gives type 5.
    parts.workspace->addScriptWidget(QStringLiteral("Intro"), QStringLiteral("0001"),
                                     QStringLiteral("05"), script);
    auto *window = parts.workspace->findChild<ScriptWidget *>();
    QVERIFY(window);
    QTextEdit *editor = nullptr;
    for (QTextEdit *edit : window->findChildren<QTextEdit *>())
        if (!edit->isReadOnly())
            editor = edit;
    QVERIFY(editor);
    // Moved to the end so the "c" lands after "b", making the editor's text different from what
    // was applied.
    editor->moveCursor(QTextCursor::End);
    editor->insertPlainText(QStringLiteral("c"));
    QVERIFY(window->hasUnappliedText());

    if (situation == QLatin1String("changed")) {
        // "a\r\nz" has the same four bytes as "a\r\nb", so the refusal cannot come from a length
        // check; only the content differs.
        QVERIFY(parts.model->write_defobj_script(1, QByteArray("a\r\nz"), 0));
        // Read again so the model and the lists match the rewritten file before Apply.
        parts.fill();
        QVERIFY(parts.filled);
    } else if (situation == QLatin1String("replaced")) {
        const QString newCopy = dir.filePath(QStringLiteral("new.bin"));
        QVERIFY(QFile::copy(path, newCopy));
        QVERIFY(std::rename(QFile::encodeName(newCopy).constData(),
                            QFile::encodeName(path).constData())
                == 0);
    } else if (situation == QLatin1String("closed")) {
        parts.commands->setModel(nullptr);
    }
    // Taken after each situation is set up, so it is the file that a refused Apply must leave
    // alone.
    const QByteArray before = scenebuilder::readFile(path);

    // One Ok is queued for each box the row expects; for the rows with no box, nothing is queued.
    for (int i = 0; i < boxes; ++i)
        driver->then(ModalDriver::press(QMessageBox::Ok));
    // The window's first push button is taken as its Apply button.
    window->findChild<QPushButton *>()->click();
    QCOMPARE(parts.events, events);
    QCOMPARE(boxesIn(driver->seen).size(), boxes);
    // Text stays unapplied exactly when nothing was written.
    QCOMPARE(window->hasUnappliedText(), stored.isEmpty());
    if (stored.isEmpty()) {
        QCOMPARE(scenebuilder::readFile(path), before);
    } else {
        scene.definitions[0].script = stored;
        compareWithScene(path, scene);
    }
}

void TestEditCommands::rename_data()
{
    QTest::addColumn<bool>("definitionList");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("newName");

    // Each length case moves the bytes after the name by a different amount: 1 longer, 0, and 8
    // shorter ("crate_obj" to "c").
    QTest::newRow("object longer") << false << 1 << "Door2";
    QTest::newRow("object same name") << false << 1 << "Door";
    QTest::newRow("object shorter") << false << 2 << "c";
    // U+00E4 lies within Latin-1, so toLatin1 below stores it as one byte and the write is
    // accepted.
    QTest::newRow("object with Latin-1 letter") << false << 3 << "L\u00e4mpchen";
    QTest::newRow("definition longer") << true << 2 << "GuardA_Harbour";
    // Intro is renamed to an empty name, which must be accepted and written.
    QTest::newRow("definition empty") << true << 1 << "";
    // Longer than a line edit takes by default; pasted names are kept whole.
    QTest::newRow("object name of 40000 characters") << false << 2 << QString(40000, QLatin1Char('n'));
}

void TestEditCommands::rename()
{
    QFETCH(bool, definitionList);
    QFETCH(int, entry);
    QFETCH(QString, newName);

    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    MainWidget w;
    w.show();
    open(w, path);
    // The definitions page is made current before its row is renamed.
    if (definitionList)
        w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    EntryList *list = definitionList ? w.listTab->objectDefinitionsTree : w.listTab->objectsTree;
    QTreeWidgetItem *row = rowOf(list, entry);
    QVERIFY(row);
    // The row is selected first so the panel shows it; its title is kept to check that the refill
    // leaves it unchanged.
    list->setCurrentItem(row);
    const QString panelTitle = w.objectWidget->titleLabel->text();

    driver->then(ModalDriver::press(QMessageBox::Ok));
    list->startRename(row);
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(newName);
    QTest::keyClick(editor, Qt::Key_Return);
    // Waits until the driver has answered every box it was given.
    QTRY_VERIFY(driver->idle());
    QCOMPARE(boxesIn(driver->seen),
             QStringList{"box|Renaming...|Vantor Editor is going to rename this item. This may "
                         "take some time."});

    (definitionList ? scene.definitions[std::size_t(entry - 1)].name
                    : scene.objects[std::size_t(entry - 1)].name) = newName.toLatin1();
    // Column 1 takes the new name only once the lists were read again, so this waits for the
    // refill before the file is compared.
    QTRY_COMPARE(rowOf(list, entry)->text(1), newName);
    const Scene original = editScene();
    compareWithScene(path, scene, &original);
    QCOMPARE(rowOf(list, entry)->text(0), newName);
    // The refill puts the user back on the renamed entry, and the panel keeps
    // what it showed.
    QCOMPARE(list->currentItem(), rowOf(list, entry));
    QCOMPARE(w.objectWidget->titleLabel->text(), panelTitle);
    QCOMPARE(driver->unexpected, 0);
}

void TestEditCommands::renameRefusesCharacterOutsideLatin1()
{
    const Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    EntryList *list = w.listTab->objectsTree;
    list->setCurrentItem(rowOf(list, 1));
    driver->then(ModalDriver::press(QMessageBox::Ok));
    list->startRename(rowOf(list, 1));
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    // U+20AC lies above U+00FF, so the name cannot be stored in Latin-1.
    editor->setText(QStringLiteral("Door\u20ac"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(driver->idle());
    // After the refusal, the row goes back to the name the file still holds.
    QTRY_COMPARE(rowOf(list, 1)->text(0), QStringLiteral("Door"));
    const QStringList boxes = boxesIn(driver->seen);
    QCOMPARE(boxes.size(), 1);
    // The one box is an error that names the rejected character and the Latin-1 limit.
    QVERIFY2(boxes.first().startsWith(QStringLiteral("box|Error|")), qPrintable(boxes.first()));
    QVERIFY(boxes.first().contains(QStringLiteral("\u20ac")));
    QVERIFY(boxes.first().contains(QStringLiteral("only characters up to U+00FF (Latin-1)")));
    QCOMPARE(scenebuilder::readFile(path), before);
}

void TestEditCommands::placementApply_data()
{
    QTest::addColumn<QString>("text"); // a null text leaves the field untouched
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("complaint");

    const QString noNumber = QStringLiteral("is not a number");
    const QString outOfRange = QStringLiteral("is out of range for this field");
    // Y is left at 0.5, as editScene placed it, so an Apply with no change must still write the
    // same bytes.
    QTest::newRow("untouched") << QString() << true << 0.5f << QString();
    // A blank before the number and an exponent are accepted: " 2.5e1" becomes 25.
    QTest::newRow("exponent after a blank") << " 2.5e1" << true << 25.0f << QString();
    QTest::newRow("negative") << "-3" << true << -3.0f << QString();
    QTest::newRow("point first") << "+.5 " << true << 0.5f << QString();
    // 3.4e38 is still below the largest float, about 3.40282e38, so it is stored.
    QTest::newRow("largest float") << "3.4e38" << true << 3.4e38f << QString();
    QTest::newRow("decimal comma") << "1,5" << false << 0.0f << noNumber;
    QTest::newRow("trailing letters") << "7.25xyz" << false << 0.0f << noNumber;
    QTest::newRow("letters") << "abc" << false << 0.0f << noNumber;
    // An emptied field counts as not a number, not as zero.
    QTest::newRow("cleared") << "" << false << 0.0f << noNumber;
    // 1e40 is a valid double but exceeds float, so it is out of range rather than not a number.
    QTest::newRow("beyond float") << "1e40" << false << 0.0f << outOfRange;
    QTest::newRow("beyond float, negative") << "-3.5e38" << false << 0.0f << outOfRange;
    // Even past double's range, the complaint is out of range.
    QTest::newRow("beyond double") << "1e400" << false << 0.0f << outOfRange;
    QTest::newRow("not a number") << "nan" << false << 0.0f << noNumber;
    QTest::newRow("two numbers") << "1 2" << false << 0.0f << noNumber;
}

void TestEditCommands::placementApply()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(float, value);
    QFETCH(QString, complaint);

    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    // Object 1, "Door", has X 1234.5678 and Y 0.5 in editScene.
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 1));
    // The panel rounds to six digits; the file must not be rounded with it.
    QCOMPARE(w.objectWidget->coordinateXEdit->text(), QStringLiteral("1234.57"));
    if (!text.isNull())
        w.objectWidget->coordinateYEdit->setText(text);
    if (!accepted)
        driver->then(ModalDriver::press(QMessageBox::Ok));
    // Apply writes the whole panel, so the untouched X field shows whether its rounded text leaked
    // into the file.
    w.objectWidget->applyStandardButton->click();

    if (!accepted) {
        QCOMPARE(scenebuilder::readFile(path), before);
        const QStringList boxes = boxesIn(driver->seen);
        QCOMPARE(boxes.size(), 1);
        // The box names the field that was refused and, below, the reason given for that row.
        QVERIFY2(boxes.first().contains(QStringLiteral("Coordinate Y")), qPrintable(boxes.first()));
        QVERIFY2(boxes.first().contains(complaint), qPrintable(boxes.first()));
        return;
    }
    scene.objects[0].placement[1] = value;
    // No original is needed, since no name or model changed length.
    compareWithScene(path, scene);
    QCOMPARE(driver->seen, QStringList{});
}

void TestEditCommands::modelAppliesInARow()
{
    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    MainWidget w;
    w.show();
    open(w, path);
    // Object 2 is "crate_obj", whose model is "crate".
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 2));
    QCOMPARE(w.objectWidget->modelEdit->text(), QStringLiteral("crate"));
    // The first Apply lengthens the model, and the second goes back to "crate" starting from
    // "crate_big", the value oldModel holds after the first.
    for (const char *model : {"crate_big", "crate"}) {
        w.objectWidget->modelEdit->setText(QString::fromLatin1(model));
        w.objectWidget->applyModelButton->click();
        QCOMPARE(w.objectWidget->oldModel, QString::fromLatin1(model));
        scene.objects[1].model = model;
        const Scene original = editScene();
        compareWithScene(path, scene, &original);
        // Column 5 of the row follows each written model.
        QCOMPARE(rowOf(w.listTab->objectsTree, 2)->text(5), QString::fromLatin1(model));
    }
    QCOMPARE(driver->seen, QStringList{});
}

void TestEditCommands::emptyModelSetAgain_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("models"); // applied in turn, the object picked anew each time

    // Object 2's model is emptied and then set to a longer one.
    QTest::newRow("emptied, then set again") << 2 << QStringList{"", "crate_big"};
    // Object 3, "Lamp", is made with no model, so a model is added, emptied and then set again.
    QTest::newRow("empty in the file") << 3 << QStringList{"lamp_post", "", "lamp"};
}

// An object of the model kind keeps its model field whatever name it holds:
// an Apply that empties the name must not lock the object out of a new one.
void TestEditCommands::emptyModelSetAgain()
{
    QFETCH(int, entry);
    QFETCH(QStringList, models);
    Scene scene = editScene();
    // Kept from the start, so every comparison takes the 0x4011 length from the unedited build.
    const Scene original = scene;
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    MainWidget w;
    w.show();
    open(w, path);
    EntryList *list = w.listTab->objectsTree;
    ObjectWidget *panel = w.objectWidget;
    for (const QString &model : models) {
        // Picked anew, the panel is filled from the file.
        list->setCurrentItem(rowOf(list, 1));
        list->setCurrentItem(rowOf(list, entry));
        QCOMPARE(panel->entryIndex, entry);
        QCOMPARE(panel->modelEdit->text(), QString::fromLatin1(scene.objects[entry - 1].model));
        // The field and its button stay enabled even when the model read from the file is empty.
        QVERIFY(panel->modelEdit->isEnabled());
        QVERIFY(panel->applyModelButton->isEnabled());
        panel->modelEdit->setText(model);
        panel->applyModelButton->click();
        scene.objects[entry - 1].model = model.toLatin1();
        compareWithScene(path, scene, &original);
        QCOMPARE(rowOf(list, entry)->text(5), model);
    }
    QCOMPARE(driver->seen, QStringList{});
}

void TestEditCommands::modelRefusesCharacterOutsideLatin1()
{
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 2));
    w.objectWidget->modelEdit->setText(QStringLiteral("crate_\u0142"));
    driver->then(ModalDriver::press(QMessageBox::Ok));
    w.objectWidget->applyModelButton->click();
    QCOMPARE(boxesIn(driver->seen).size(), 1);
    QCOMPARE(w.objectWidget->oldModel, QStringLiteral("crate"));
    QCOMPARE(scenebuilder::readFile(path), before);
}

void TestEditCommands::scriptApply_data()
{
    QTest::addColumn<QString>("edited"); // a null text applies the window unedited
    QTest::addColumn<QByteArray>("stored");

    // Unchanged, the four bytes "a\r\nb" are kept.
    QTest::newRow("unchanged, delta 0") << QString() << QByteArray("a\r\nb");
    // The editor's LF becomes CR LF, so 4 bytes grow to 7: a delta of 3.
    QTest::newRow("third line, delta 3") << "a\nb\nc" << QByteArray("a\r\nb\r\nc");
    // Shrinks the script from 4 bytes to 1.
    QTest::newRow("shorter") << "z" << QByteArray("z");
}

void TestEditCommands::scriptApply()
{
    QFETCH(QString, edited);
    QFETCH(QByteArray, stored);

    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    MainWidget w;
    w.show();
    open(w, path);
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    QTreeWidgetItem *intro = rowOf(w.listTab->objectDefinitionsTree, 1);
    // A double click on Intro's row opens its window, the only one in the workspace.
    emit w.listTab->objectDefinitionsTree->itemDoubleClicked(intro, 0);
    const QList<QMdiSubWindow *> windows = w.scriptWindow->workspace->subWindowList();
    QCOMPARE(windows.size(), 1);
    QWidget *window = windows.first()->widget();
    QTextEdit *editor = nullptr;
    for (QTextEdit *edit : window->findChildren<QTextEdit *>())
        if (!edit->isReadOnly())
            editor = edit;
    QVERIFY(editor);
    if (!edited.isNull())
        editor->setPlainText(edited);
    auto *apply = window->findChild<QPushButton *>();
    QVERIFY(apply);
    apply->click();

    scene.definitions[0].script = stored;
    compareWithScene(path, scene);
    QCOMPARE(driver->seen, QStringList{});
    // A second Apply from the same window is worked out against what the
    // first one stored.
    editor->setPlainText(QStringLiteral("q\nr"));
    apply->click();
    scene.definitions[0].script = "q\r\nr";
    compareWithScene(path, scene);
    QCOMPARE(driver->seen, QStringList{});
}

void TestEditCommands::staleScriptSaveRefused()
{
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    // The window believes the script has 9 bytes, the file holds 4 ("a", CR,
    // LF, "b"): a write worked out from that would move the wrong bytes.
    driver->then(ModalDriver::press(QMessageBox::Ok));
    // Emitted directly, with no window, to send the length that disagrees with the file.
    emit w.scriptWindow->workspace->SaveScript(1, QStringLiteral("new\ntext"), 9);
    const QStringList boxes = boxesIn(driver->seen);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("box|Error|")), qPrintable(boxes.first()));
    QCOMPARE(scenebuilder::readFile(path), before);
    // The lists still show entry 1 under its name.
    QCOMPARE(rowOf(w.listTab->objectDefinitionsTree, 1)->text(0), QStringLiteral("Intro"));
}

void TestEditCommands::uneditedApplyKeepsEveryByte()
{
    // Every byte, NUL included, with lone CRs and LFs among the CR LF pairs
    // and one at the very end.
    QByteArray script;
    // Every byte value from 0 to 255 once, then the CR and LF mix.
    for (int b = 0; b < 256; ++b)
        script += char(b);
    script += "\r\r\n\n\r\n\r";
    Scene scene = editScene();
    scene.definitions[0].script = script;
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    QTextEdit *editor = openScriptWindow(w, 1);
    QVERIFY(editor);
    // The editor sits two levels below its ScriptWidget.
    auto *window = qobject_cast<ScriptWidget *>(editor->parentWidget()->parentWidget());
    QVERIFY(window);
    // A freshly opened window has nothing unapplied, so the round trip into the editor has not
    // changed the text.
    QVERIFY(!window->hasUnappliedText());
    // Apply without an edit must show no box and leave the file byte for byte as it was.
    window->findChild<QPushButton *>()->click();
    QCOMPARE(driver->seen, QStringList{});
    QCOMPARE(scenebuilder::readFile(path), before);
}

// Two windows for one definition (the second opened under the name it got
// since): a save from the first, made against the script it was filled
// with, must not overwrite what the second applied, even at equal length.
void TestEditCommands::applyAfterAnotherWindowsApplyRefused()
{
    Scene scene = editScene();
    scene.definitions[0].script = "SetTimer 1 30\r\nend";
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    MainWidget w;
    w.show();
    open(w, path);
    QTextEdit *first = openScriptWindow(w, 1);
    QVERIFY(first);

    // Queued for the rename notice.
    driver->then(ModalDriver::press(QMessageBox::Ok));
    typeNewName(w.listTab->objectDefinitionsTree, 1, QStringLiteral("IntroRenamed"));
    QTRY_COMPARE(rowOf(w.listTab->objectDefinitionsTree, 1)->text(1),
                 QStringLiteral("IntroRenamed"));
    // The workspace keys its windows by name, so the new name opens a second window while the
    // first stays open.
    QTextEdit *second = openScriptWindow(w, 1);
    QVERIFY(second && second != first);
    QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 2);

    // "1 30" and "9 99" are both four characters, so the script keeps its length.
    QTextCursor cursor = second->document()->find(QStringLiteral("1 30"));
    cursor.insertText(QStringLiteral("9 99"));
    second->parentWidget()->parentWidget()->findChild<QPushButton *>()->click();
    scene.definitions[0].name = "IntroRenamed";
    scene.definitions[0].script = "SetTimer 9 99\r\nend";
    const Scene original = editScene();
    compareWithScene(path, scene, &original);
    // The file after the second window's Apply, which the refused save below must leave unchanged.
    const QByteArray applied = scenebuilder::readFile(path);
    driver->seen.clear();

    first->setFocus();
    // Changes the last "d" to "D", so the first window's save has the same length as what is
    // stored but was worked out from the old script.
    first->moveCursor(QTextCursor::End);
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClicks(first, "D");
    driver->then(ModalDriver::press(QMessageBox::Ok));
    first->parentWidget()->parentWidget()->findChild<QPushButton *>()->click();
    const QStringList boxes = boxesIn(driver->seen);
    QCOMPARE(boxes.size(), 1);
    // The box says the script changed after the window was filled.
    QVERIFY2(boxes.first().startsWith(QStringLiteral("box|Error|The script was changed after this "
                                                     "window was filled")),
             qPrintable(boxes.first()));
    QCOMPARE(scenebuilder::readFile(path), applied);
    // The refused window keeps its typed text, is still marked unapplied and keeps the '*' in its
    // title.
    QCOMPARE(first->toPlainText(), QStringLiteral("SetTimer 1 30\nenD"));
    auto *window = qobject_cast<ScriptWidget *>(first->parentWidget()->parentWidget());
    QVERIFY(window->hasUnappliedText());
    QVERIFY(window->windowTitle().endsWith(QLatin1Char('*')));
}

// A save request for a definition whose type carries no script, as a window
// filled with the "Unknown Type" text would send it: the model refuses it
// and the user is told, instead of a silent success.
void TestEditCommands::scriptlessSaveRefused()
{
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    // Definition 4 is "Lamp", of type 1; the length sent is that of this text, as such a window
    // would give it.
    const QString shown = QStringLiteral("Unknown Type: 01 in Object 0004");
    driver->then(ModalDriver::press(QMessageBox::Ok));
    emit w.scriptWindow->workspace->SaveScript(4, shown + QStringLiteral("\nmore"),
                                               int(shown.size()));
    const QStringList boxes = boxesIn(driver->seen);
    QCOMPARE(boxes.size(), 1);
    // The error names the definition and its type.
    QVERIFY2(boxes.first().startsWith(QStringLiteral("box|Error|"))
                 && boxes.first().contains(QStringLiteral("\"Lamp\" is of type 1, which carries "
                                                          "no script")),
             qPrintable(boxes.first()));
    // The file is unchanged: the save was refused, not silently reported as done.
    QCOMPARE(scenebuilder::readFile(path), before);
}

QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
