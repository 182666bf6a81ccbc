// The edit commands of the main window, driven as a user drives them, with
// the scene file's bytes checked against the builder afterwards: renames,
// the two Apply buttons, script saves, fragments, and the language choice.

#include "tst_mainwidget_support.h"

#include "filterlistdialog.h"
#include "objectwidget.h"
#include "sceneedit.h"
#include "scriptmainwindow.h"
#include "scriptwidget.h"
#include "scriptworkspace.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace mwtest;
using scenebuilder::Scene;

namespace {

const QByteArray behaviourA(79, '\x0a');

// Renames a row as the user does: F2's editor, a new text, Return.
void typeNewName(EntryList *list, int entry, const QString &text)
{
    list->startRename(rowOf(list, entry));
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
}
const QByteArray behaviourB = QByteArray(40, '\x0b') + QByteArray(39, '\x0c');

Scene editScene()
{
    Scene s;
    s.objects.push_back(object("Door", "door_wood",
                               {1234.5678f, 0.5f, -88.125f, 0.1f, 0.2f, 0.3f, 0.9f, 1, 1, 1}));
    s.objects.push_back(object("crate_obj", "crate"));
    s.objects.push_back(object("Lamp"));
    s.definitions.push_back(definition("Intro", 5, "a\r\nb"));
    s.definitions.push_back(definition("GuardA", 27, "x", behaviourA));
    s.definitions.push_back(definition("GuardB", 27, "y", behaviourB));
    s.definitions.push_back(definition("Lamp", 1));
    return s;
}

QStringList boxesIn(const QStringList &seen)
{
    return seen.filter(QStringLiteral("box|"));
}

} // namespace

class TestMainWidgetEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rename_data();
    void rename();
    void renameRefusesCharacterOutsideLatin1();
    void f2OnFilteredRowWritesNothing();
    void f2OnRowOutOfViewRenamesIt();
    void tabLeavesRenameWithoutWriting_data();
    void tabLeavesRenameWithoutWriting();
    void placementApply_data();
    void placementApply();
    void modelAppliesInARow();
    void modelRefusesCharacterOutsideLatin1();
    void scriptApply_data();
    void scriptApply();
    void staleScriptSaveRefused();
    void uneditedApplyKeepsEveryByte();
    void unappliedTextAskedFirst_data();
    void unappliedTextAskedFirst();
    void failedSaveKeepsTheWindow();
    void twoWindowsAnswerAsOne_data();
    void twoWindowsAnswerAsOne();
    void applyAfterAnotherWindowsApplyRefused();
    void otherDefinitionOfTheSameNameAsksFirst();
    void scriptlessSaveRefused();
    void newWindowFitsA800x600Window();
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
    void replacedSceneFileRefused_data();
    void replacedSceneFileRefused();
    void languageStored_data();
    void languageStored();
    void germanStart();

private:
    void open(MainWidget &w, const QString &path);
    // Opens the window of the entry and returns its editor.
    QTextEdit *openScriptWindow(MainWidget &w, int entryIndex);
    QString writeScene(const QString &name, const Scene &scene);
    // The file as the builder would write the scene; a shrinking write may
    // leave bytes behind the logical end, which are not compared.
    void compareWithScene(const QString &path, const Scene &scene,
                          const Scene *original = nullptr);

    QTemporaryDir dir;
    ModalDriver *driver = nullptr;
};

void TestMainWidgetEdit::init()
{
    resetEnvironment();
    QVERIFY(dir.isValid());
    driver = new ModalDriver;
}

void TestMainWidgetEdit::cleanup()
{
    delete driver;
    driver = nullptr;
    resetEnvironment();
}

QString TestMainWidgetEdit::writeScene(const QString &name, const Scene &scene)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    if (!scenebuilder::writeFile(path, scenebuilder::build(scene)))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

void TestMainWidgetEdit::open(MainWidget &w, const QString &path)
{
    driver->then(ModalDriver::chooseFile(path));
    w.OpenFile();
    QVERIFY(w.scene);
    driver->seen.clear();
}

void TestMainWidgetEdit::compareWithScene(const QString &path, const Scene &scene,
                                          const Scene *original)
{
    QByteArray expected = scenebuilder::build(scene);
    if (original) {
        // The length of an object's 0x4011 sub-record belongs to no length
        // chain: a name or model of another size leaves it as it was.
        const QByteArray before = scenebuilder::build(*original);
        for (int i = 0; i < int(original->objects.size()) && i < int(scene.objects.size()); ++i) {
            const qint64 from = scenebuilder::objectRecordOffset(*original, i) + 8;
            const qint64 to = scenebuilder::objectRecordOffset(scene, i) + 8;
            expected.replace(int(to), 4, before.mid(int(from), 4));
        }
    }
    const QByteArray actual = scenebuilder::readFile(path);
    QVERIFY(actual.size() >= expected.size());
    QCOMPARE(actual.left(expected.size()), expected);
}

void TestMainWidgetEdit::rename_data()
{
    QTest::addColumn<bool>("definitionList");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("newName");

    QTest::newRow("object longer") << false << 1 << "Door2";
    QTest::newRow("object same name") << false << 1 << "Door";
    QTest::newRow("object shorter") << false << 2 << "c";
    QTest::newRow("object with Latin-1 letter") << false << 3 << "L\u00e4mpchen";
    QTest::newRow("definition longer") << true << 2 << "GuardA_Harbour";
    QTest::newRow("definition empty") << true << 1 << "";
    // Longer than a line edit takes by default; pasted names are kept whole.
    QTest::newRow("object name of 40000 characters") << false << 2 << QString(40000, QLatin1Char('n'));
}

void TestMainWidgetEdit::rename()
{
    QFETCH(bool, definitionList);
    QFETCH(int, entry);
    QFETCH(QString, newName);

    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    MainWidget w;
    w.show();
    open(w, path);
    if (definitionList)
        w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    EntryList *list = definitionList ? w.listTab->objectDefinitionsTree : w.listTab->objectsTree;
    QTreeWidgetItem *row = rowOf(list, entry);
    QVERIFY(row);
    list->setCurrentItem(row);
    const QString panelTitle = w.objectWidget->titleLabel->text();

    driver->then(ModalDriver::press(QMessageBox::Ok));
    list->startRename(row);
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(newName);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(driver->idle());
    QCOMPARE(boxesIn(driver->seen),
             QStringList{"box|Renaming...|Vantor Editor is going to rename this item. This may "
                         "take some time."});

    (definitionList ? scene.definitions[std::size_t(entry - 1)].name
                    : scene.objects[std::size_t(entry - 1)].name) = newName.toLatin1();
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

void TestMainWidgetEdit::renameRefusesCharacterOutsideLatin1()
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
    editor->setText(QStringLiteral("Door\u20ac"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(driver->idle());
    QTRY_COMPARE(rowOf(list, 1)->text(0), QStringLiteral("Door"));
    const QStringList boxes = boxesIn(driver->seen);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("box|Error|")), qPrintable(boxes.first()));
    QVERIFY(boxes.first().contains(QStringLiteral("\u20ac")));
    QVERIFY(boxes.first().contains(QStringLiteral("only characters up to U+00FF (Latin-1)")));
    QCOMPARE(scenebuilder::readFile(path), before);
}

void TestMainWidgetEdit::f2OnFilteredRowWritesNothing()
{
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    EntryList *list = w.listTab->objectsTree;
    list->setCurrentItem(rowOf(list, 1));
    w.listTab->filterCurrent(QStringLiteral("Lamp"), 0, -1, -1, -1);
    QVERIFY(rowOf(list, 1)->isHidden());
    QCOMPARE(list->currentItem(), rowOf(list, 1));

    list->setFocus();
    QVERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_F2);
    QVERIFY(!list->viewport()->findChild<QLineEdit *>());
    // The user types on as if an editor were open.
    QTest::keyClicks(QApplication::focusWidget(), "Blind");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(100);

    QCOMPARE(driver->seen, QStringList{});
    QCOMPARE(scenebuilder::readFile(path), before);
    QCOMPARE(rowOf(list, 1)->text(0), QStringLiteral("Door"));
}

void TestMainWidgetEdit::f2OnRowOutOfViewRenamesIt()
{
    Scene scene = editScene();
    for (int i = 0; i < 200; ++i) {
        const QByteArray name = "filler" + QByteArray::number(i);
        scene.objects.push_back(object(name.constData()));
    }
    const Scene original = scene;
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    MainWidget w;
    w.show();
    open(w, path);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    EntryList *list = w.listTab->objectsTree;
    list->setCurrentItem(rowOf(list, 1));
    QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QVERIFY(!list->viewport()->rect().intersects(list->visualItemRect(rowOf(list, 1))));

    list->setFocus();
    QTest::keyClick(list, Qt::Key_F2);
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(list->viewport()->rect().contains(editor->geometry()));
    QCOMPARE(editor->text(), QStringLiteral("Door"));
    driver->then(ModalDriver::press(QMessageBox::Ok));
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, "_2");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(driver->idle());

    scene.objects[0].name = "Door_2";
    QTRY_COMPARE(rowOf(list, 1)->text(1), QStringLiteral("Door_2"));
    compareWithScene(path, scene, &original);
    QCOMPARE(driver->unexpected, 0);
}

void TestMainWidgetEdit::tabLeavesRenameWithoutWriting_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers();
    QTest::addRow("Shift+Tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::addRow("Tab with Shift held") << int(Qt::Key_Tab)
                                         << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// Tab in the rename editor drops the typed name and stays on the row; no
// editor opens on a neighbour, not even on one whose F2 was cancelled
// before, so the Return that follows renames nothing.
void TestMainWidgetEdit::tabLeavesRenameWithoutWriting()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    EntryList *list = w.listTab->objectsTree;
    list->setFocus();
    QTreeWidgetItem *middle = list->topLevelItem(1);
    const QList<QTreeWidgetItem *> neighbours{list->itemAbove(middle), list->itemBelow(middle)};
    for (QTreeWidgetItem *row : neighbours) {
        QVERIFY(row);
        list->setCurrentItem(row);
        QTest::keyClick(list, Qt::Key_F2);
        QVERIFY(list->viewport()->findChild<QLineEdit *>());
        QTest::keyClick(list->viewport()->findChild<QLineEdit *>(), Qt::Key_Escape);
        QTRY_VERIFY(!list->viewport()->findChild<QLineEdit *>());
    }
    list->setCurrentItem(middle);
    QTest::keyClick(list, Qt::Key_F2);
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "Gate");
    QTest::keyClick(editor, Qt::Key(key), modifiers);
    QTRY_VERIFY(!list->viewport()->findChild<QLineEdit *>());
    QTest::qWait(50);
    QVERIFY(!list->viewport()->findChild<QLineEdit *>());
    QCOMPARE(list->currentItem(), middle);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        QVERIFY(!(list->topLevelItem(i)->flags() & Qt::ItemIsEditable));

    QTest::keyClicks(QApplication::focusWidget(), "Blind");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(100);
    QCOMPARE(driver->seen, QStringList{});
    QCOMPARE(scenebuilder::readFile(path), before);
    QCOMPARE(namesOf(list), (QStringList{"Door", "Lamp", "crate_obj"}));
}

void TestMainWidgetEdit::placementApply_data()
{
    QTest::addColumn<QString>("text"); // a null text leaves the field untouched
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("complaint");

    const QString noNumber = QStringLiteral("is not a number");
    const QString outOfRange = QStringLiteral("is out of range for this field");
    QTest::newRow("untouched") << QString() << true << 0.5f << QString();
    QTest::newRow("exponent after a blank") << " 2.5e1" << true << 25.0f << QString();
    QTest::newRow("negative") << "-3" << true << -3.0f << QString();
    QTest::newRow("point first") << "+.5 " << true << 0.5f << QString();
    QTest::newRow("largest float") << "3.4e38" << true << 3.4e38f << QString();
    QTest::newRow("decimal comma") << "1,5" << false << 0.0f << noNumber;
    QTest::newRow("trailing letters") << "7.25xyz" << false << 0.0f << noNumber;
    QTest::newRow("letters") << "abc" << false << 0.0f << noNumber;
    QTest::newRow("cleared") << "" << false << 0.0f << noNumber;
    QTest::newRow("beyond float") << "1e40" << false << 0.0f << outOfRange;
    QTest::newRow("beyond float, negative") << "-3.5e38" << false << 0.0f << outOfRange;
    QTest::newRow("beyond double") << "1e400" << false << 0.0f << outOfRange;
    QTest::newRow("not a number") << "nan" << false << 0.0f << noNumber;
    QTest::newRow("two numbers") << "1 2" << false << 0.0f << noNumber;
}

void TestMainWidgetEdit::placementApply()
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
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 1));
    // The panel rounds to six digits; the file must not be rounded with it.
    QCOMPARE(w.objectWidget->coordinateXEdit->text(), QStringLiteral("1234.57"));
    if (!text.isNull())
        w.objectWidget->coordinateYEdit->setText(text);
    if (!accepted)
        driver->then(ModalDriver::press(QMessageBox::Ok));
    w.objectWidget->applyStandardButton->click();

    if (!accepted) {
        QCOMPARE(scenebuilder::readFile(path), before);
        const QStringList boxes = boxesIn(driver->seen);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QStringLiteral("Coordinate Y")), qPrintable(boxes.first()));
        QVERIFY2(boxes.first().contains(complaint), qPrintable(boxes.first()));
        return;
    }
    scene.objects[0].placement[1] = value;
    compareWithScene(path, scene);
    QCOMPARE(driver->seen, QStringList{});
}

void TestMainWidgetEdit::modelAppliesInARow()
{
    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    MainWidget w;
    w.show();
    open(w, path);
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 2));
    QCOMPARE(w.objectWidget->modelEdit->text(), QStringLiteral("crate"));
    for (const char *model : {"crate_big", "crate"}) {
        w.objectWidget->modelEdit->setText(QString::fromLatin1(model));
        w.objectWidget->applyModelButton->click();
        QCOMPARE(w.objectWidget->oldModel, QString::fromLatin1(model));
        scene.objects[1].model = model;
        const Scene original = editScene();
        compareWithScene(path, scene, &original);
        QCOMPARE(rowOf(w.listTab->objectsTree, 2)->text(5), QString::fromLatin1(model));
    }
    QCOMPARE(driver->seen, QStringList{});
}

void TestMainWidgetEdit::modelRefusesCharacterOutsideLatin1()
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

void TestMainWidgetEdit::scriptApply_data()
{
    QTest::addColumn<QString>("edited"); // a null text applies the window unedited
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("unchanged, delta 0") << QString() << QByteArray("a\r\nb");
    QTest::newRow("third line, delta 3") << "a\nb\nc" << QByteArray("a\r\nb\r\nc");
    QTest::newRow("shorter") << "z" << QByteArray("z");
}

void TestMainWidgetEdit::scriptApply()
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

void TestMainWidgetEdit::staleScriptSaveRefused()
{
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    // The window believes the script has 9 bytes, the file holds 4 ("a", CR,
    // LF, "b"): a write worked out from that would move the wrong bytes.
    driver->then(ModalDriver::press(QMessageBox::Ok));
    emit w.scriptWindow->workspace->SaveScript(1, QStringLiteral("new\ntext"), 9);
    const QStringList boxes = boxesIn(driver->seen);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("box|Error|")), qPrintable(boxes.first()));
    QCOMPARE(scenebuilder::readFile(path), before);
    QCOMPARE(rowOf(w.listTab->objectDefinitionsTree, 1)->text(0), QStringLiteral("Intro"));
}

QTextEdit *TestMainWidgetEdit::openScriptWindow(MainWidget &w, int entryIndex)
{
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    QTreeWidgetItem *row = rowOf(w.listTab->objectDefinitionsTree, entryIndex);
    if (!row)
        return nullptr;
    // A save the window asks for rebuilds the lists, and the row with them.
    const QString name = row->text(0);
    emit w.listTab->objectDefinitionsTree->itemDoubleClicked(row, 0);
    for (QMdiSubWindow *window : w.scriptWindow->workspace->subWindowList()) {
        if (window->widget()->objectName() != name)
            continue;
        for (QTextEdit *edit : window->widget()->findChildren<QTextEdit *>())
            if (!edit->isReadOnly())
                return edit;
    }
    return nullptr;
}

void TestMainWidgetEdit::uneditedApplyKeepsEveryByte()
{
    // Every byte, NUL included, with lone CRs and LFs among the CR LF pairs
    // and one at the very end.
    QByteArray script;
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
    auto *window = qobject_cast<ScriptWidget *>(editor->parentWidget()->parentWidget());
    QVERIFY(window);
    QVERIFY(!window->hasUnappliedText());
    window->findChild<QPushButton *>()->click();
    QCOMPARE(driver->seen, QStringList{});
    QCOMPARE(scenebuilder::readFile(path), before);
}

void TestMainWidgetEdit::unappliedTextAskedFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QMessageBox::StandardButton>("answer");

    for (const char *command : {"Close", "Open", "Open Recent", "Language", "Quit", "Close box"})
        QTest::addRow("%s, Cancel", command) << QString::fromLatin1(command) << QMessageBox::Cancel;
    for (const char *command : {"Close", "Open", "Open Recent", "Close box"}) {
        QTest::addRow("%s, Discard", command) << QString::fromLatin1(command) << QMessageBox::Discard;
        QTest::addRow("%s, Save", command) << QString::fromLatin1(command) << QMessageBox::Save;
    }
}

void TestMainWidgetEdit::unappliedTextAskedFirst()
{
    QFETCH(QString, command);
    QFETCH(QMessageBox::StandardButton, answer);

    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    const QString other = writeScene(QStringLiteral("other/scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    const QPointer<sceneedit> model = w.scene;
    QTextEdit *editor = openScriptWindow(w, 1);
    QVERIFY(editor);
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "c");
    const QPointer<ScriptWidget> window =
        qobject_cast<ScriptWidget *>(editor->parentWidget()->parentWidget());
    QVERIFY(window && window->hasUnappliedText());

    bool closed = false;
    if (command == QLatin1String("Close")) {
        driver->then(ModalDriver::press(answer));
        w.CloseFile();
    } else if (command == QLatin1String("Open")) {
        driver->then(ModalDriver::chooseFile(other));
        driver->then(ModalDriver::press(answer));
        w.OpenFile();
    } else if (command == QLatin1String("Open Recent")) {
        driver->then(ModalDriver::press(answer));
        w.ReopenFile();
    } else if (command == QLatin1String("Language")) {
        driver->then(ModalDriver::press(QMessageBox::Yes));
        driver->then(ModalDriver::press(answer));
        w.setLanguageGerman();
    } else if (command == QLatin1String("Quit")) {
        driver->then(ModalDriver::press(answer));
        w.quitAction->trigger();
    } else {
        driver->then(ModalDriver::press(answer));
        closed = w.close();
    }
    const QStringList boxes = boxesIn(driver->seen);
    QVERIFY2(!boxes.isEmpty() && boxes.last().contains(QStringLiteral("\"Intro\"")),
             qPrintable(boxes.join(QLatin1Char('\n'))));

    if (answer == QMessageBox::Cancel) {
        // The command stops before it has changed anything.
        QVERIFY(w.isVisible() && !closed);
        QCOMPARE(w.scene, model.data());
        QVERIFY(window);
        QVERIFY(window->hasUnappliedText());
        QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Vantor scene2.bin Editor :: ")
                                      + QFileInfo(path).absoluteFilePath());
        QCOMPARE(scenebuilder::readFile(path), before);
        return;
    }
    if (command != QLatin1String("Close box")) {
        QVERIFY(!model);
        QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 0);
    }
    if (command.startsWith(QLatin1String("Open"))) {
        // Open Recent opens the very file the saved script went into: the
        // new file is listed as it is after the save.
        QVERIFY(w.scene);
        QCOMPARE(w.listTab->objectDefinitionsTree->topLevelItemCount(), 4);
        QCOMPARE(w.listTab->objectsTree->topLevelItemCount(), 3);
        QCOMPARE(boxesIn(driver->seen).size(), 1);
    }
    if (answer == QMessageBox::Save) {
        scene.definitions[0].script = "a\r\nbc";
        compareWithScene(path, scene);
    } else {
        QCOMPARE(scenebuilder::readFile(path), before);
    }
}

void TestMainWidgetEdit::failedSaveKeepsTheWindow()
{
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    MainWidget w;
    w.show();
    open(w, path);
    QTextEdit *editor = openScriptWindow(w, 1);
    QVERIFY(editor);
    QTest::keyClicks(editor, "c");
    // Another save changes the script's length behind the window's back,
    // so the length the window sends no longer matches the file.
    emit w.scriptWindow->workspace->SaveScript(1, QStringLiteral("longer\ntext"), 4);
    const QByteArray written = scenebuilder::readFile(path);

    driver->then(ModalDriver::press(QMessageBox::Save));
    driver->then(ModalDriver::press(QMessageBox::Ok));
    w.CloseFile();
    const QStringList boxes = boxesIn(driver->seen);
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes.last().startsWith(QStringLiteral("box|Error|")), qPrintable(boxes.last()));
    QVERIFY(w.scene);
    QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 1);
    QVERIFY(qobject_cast<ScriptWidget *>(editor->parentWidget()->parentWidget())->hasUnappliedText());
    QCOMPARE(scenebuilder::readFile(path), written);
}

void TestMainWidgetEdit::twoWindowsAnswerAsOne_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QMessageBox::StandardButton>("first");

    for (const char *command :
         {"Close All", "Close", "Open Recent", "Language", "Quit", "Close box"}) {
        QTest::addRow("%s, Discard then Cancel", command)
            << QString::fromLatin1(command) << QMessageBox::Discard;
        QTest::addRow("%s, Save then Cancel", command)
            << QString::fromLatin1(command) << QMessageBox::Save;
    }
}

// The command asks both windows, and the Cancel at the second takes back the
// first answer too: nothing was carried out.
void TestMainWidgetEdit::twoWindowsAnswerAsOne()
{
    QFETCH(QString, command);
    QFETCH(QMessageBox::StandardButton, first);

    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    const QPointer<sceneedit> model = w.scene;
    QTextEdit *intro = openScriptWindow(w, 1);
    QTextEdit *guard = openScriptWindow(w, 2);
    QVERIFY(intro && guard);
    for (QTextEdit *editor : {intro, guard}) {
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, "qz");
    }

    if (command == QLatin1String("Language"))
        driver->then(ModalDriver::press(QMessageBox::Yes));
    driver->then(ModalDriver::press(first));
    driver->then(ModalDriver::press(QMessageBox::Cancel));
    bool closed = false;
    if (command == QLatin1String("Close All")) {
        QAction *closeAll = nullptr;
        for (QAction *action : w.scriptWindow->findChildren<QAction *>())
            if (action->text() == QLatin1String("Close All"))
                closeAll = action;
        QVERIFY(closeAll);
        closeAll->trigger();
    } else if (command == QLatin1String("Close")) {
        w.closeButton->click();
    } else if (command == QLatin1String("Open Recent")) {
        w.reopenAction->trigger();
    } else if (command == QLatin1String("Language")) {
        w.setLanguageGerman();
    } else if (command == QLatin1String("Quit")) {
        w.quitAction->trigger();
    } else {
        closed = w.close();
    }
    QTRY_VERIFY(driver->idle());
    const QStringList boxes = boxesIn(driver->seen);
    QCOMPARE(boxes.size(), command == QLatin1String("Language") ? 3 : 2);
    QVERIFY2(boxes.at(boxes.size() - 2).contains(QStringLiteral("\"Intro\""))
                 && boxes.last().contains(QStringLiteral("\"GuardA\"")),
             qPrintable(boxes.join(QLatin1Char('\n'))));

    QVERIFY(!closed && w.isVisible());
    QCOMPARE(w.scene, model.data());
    QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 2);
    QCOMPARE(scenebuilder::readFile(path), before);
    const QStringList typed{QStringLiteral("a\nbqz"), QStringLiteral("xqz")};
    const QList<QTextEdit *> editors{intro, guard};
    for (int i = 0; i < 2; ++i) {
        QTextEdit *editor = editors.at(i);
        QCOMPARE(editor->toPlainText(), typed.at(i));
        QVERIFY(qobject_cast<ScriptWidget *>(editor->parentWidget()->parentWidget())
                    ->hasUnappliedText());
        // The typing is still in the undo history, step by step.
        QVERIFY(editor->document()->isUndoAvailable());
        editor->undo();
        QVERIFY(editor->toPlainText() != typed.at(i));
        QVERIFY(typed.at(i).startsWith(editor->toPlainText()));
    }
}

// Two windows for one definition (the second opened under the name it got
// since): a save from the first, made against the script it was filled
// with, must not overwrite what the second applied, even at equal length.
void TestMainWidgetEdit::applyAfterAnotherWindowsApplyRefused()
{
    Scene scene = editScene();
    scene.definitions[0].script = "SetTimer 1 30\r\nend";
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    MainWidget w;
    w.show();
    open(w, path);
    QTextEdit *first = openScriptWindow(w, 1);
    QVERIFY(first);

    driver->then(ModalDriver::press(QMessageBox::Ok));
    typeNewName(w.listTab->objectDefinitionsTree, 1, QStringLiteral("IntroRenamed"));
    QTRY_COMPARE(rowOf(w.listTab->objectDefinitionsTree, 1)->text(1),
                 QStringLiteral("IntroRenamed"));
    QTextEdit *second = openScriptWindow(w, 1);
    QVERIFY(second && second != first);
    QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 2);

    QTextCursor cursor = second->document()->find(QStringLiteral("1 30"));
    cursor.insertText(QStringLiteral("9 99"));
    second->parentWidget()->parentWidget()->findChild<QPushButton *>()->click();
    scene.definitions[0].name = "IntroRenamed";
    scene.definitions[0].script = "SetTimer 9 99\r\nend";
    const Scene original = editScene();
    compareWithScene(path, scene, &original);
    const QByteArray applied = scenebuilder::readFile(path);
    driver->seen.clear();

    first->setFocus();
    first->moveCursor(QTextCursor::End);
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClicks(first, "D");
    driver->then(ModalDriver::press(QMessageBox::Ok));
    first->parentWidget()->parentWidget()->findChild<QPushButton *>()->click();
    const QStringList boxes = boxesIn(driver->seen);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("box|Error|The script was changed after this "
                                                     "window was filled")),
             qPrintable(boxes.first()));
    QCOMPARE(scenebuilder::readFile(path), applied);
    QCOMPARE(first->toPlainText(), QStringLiteral("SetTimer 1 30\nenD"));
    auto *window = qobject_cast<ScriptWidget *>(first->parentWidget()->parentWidget());
    QVERIFY(window->hasUnappliedText());
    QVERIFY(window->windowTitle().endsWith(QLatin1Char('*')));
}

// Two definitions share a name and so a window; the user asks for the second
// while the window holds typed text of the first.
void TestMainWidgetEdit::otherDefinitionOfTheSameNameAsksFirst()
{
    Scene scene = editScene();
    scene.definitions[2].name = "GuardA"; // entry 3 now shares entry 2's name
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    MainWidget w;
    w.show();
    open(w, path);
    QTextEdit *editor = openScriptWindow(w, 2);
    QVERIFY(editor);
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "2");

    // The same entry again keeps the text and asks nothing.
    QCOMPARE(openScriptWindow(w, 2), editor);
    QCOMPARE(editor->toPlainText(), QStringLiteral("x2"));
    QCOMPARE(driver->seen, QStringList());

    driver->then(ModalDriver::press(QMessageBox::Save));
    QCOMPARE(openScriptWindow(w, 3), editor);
    QTRY_VERIFY(driver->idle());
    QCOMPARE(boxesIn(driver->seen).size(), 1);
    QVERIFY2(driver->seen.first().contains(QStringLiteral("\"GuardA\"")), qPrintable(driver->seen.first()));
    QCOMPARE(w.scriptWindow->workspace->subWindowList().size(), 1);
    QCOMPARE(editor->toPlainText(), QStringLiteral("y"));
    scene.definitions[1].script = "x2";
    compareWithScene(path, scene);

    // The window's Apply now goes to the entry asked for last.
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "3");
    editor->parentWidget()->parentWidget()->findChild<QPushButton *>()->click();
    scene.definitions[2].script = "y3";
    compareWithScene(path, scene);
    QCOMPARE(boxesIn(driver->seen).size(), 1);
}

// A save request for a definition whose type carries no script, as a window
// filled with the "Unknown Type" text would send it: the model refuses it
// and the user is told, instead of a silent success.
void TestMainWidgetEdit::scriptlessSaveRefused()
{
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    const QString shown = QStringLiteral("Unknown Type: 01 in Object 0004");
    driver->then(ModalDriver::press(QMessageBox::Ok));
    emit w.scriptWindow->workspace->SaveScript(4, shown + QStringLiteral("\nmore"),
                                               int(shown.size()));
    const QStringList boxes = boxesIn(driver->seen);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("box|Error|"))
                 && boxes.first().contains(QStringLiteral("\"Lamp\" is of type 1, which carries "
                                                          "no script")),
             qPrintable(boxes.first()));
    QCOMPARE(scenebuilder::readFile(path), before);
}

void TestMainWidgetEdit::newWindowFitsA800x600Window()
{
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    MainWidget w;
    w.resize(800, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    open(w, path);
    QTextEdit *editor = openScriptWindow(w, 1);
    QVERIFY(editor);
    QMdiArea *workspace = w.scriptWindow->workspace;
    QMdiSubWindow *window = workspace->subWindowList().first();
    QVERIFY(workspace->viewport()->rect().contains(window->geometry()));
    // About 40 characters by 10 rows, as far as the workspace has room.
    const QFontMetrics metrics(editor->font());
    const int margins = 2 * int(editor->document()->documentMargin());
    const bool wideEnough =
        editor->viewport()->width() - margins >= 40 * metrics.horizontalAdvance(QLatin1Char('0'));
    QVERIFY(wideEnough || window->width() == workspace->viewport()->width());
    const bool tallEnough = editor->viewport()->height() - margins >= 10 * metrics.lineSpacing();
    QVERIFY(tallEnough || window->height() == workspace->viewport()->height());
    QVERIFY(editor->viewport()->width() > 20 * metrics.horizontalAdvance(QLatin1Char('0')));
}

void TestMainWidgetEdit::exportAndImportObject()
{
    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    const QString fragment = dir.filePath(QStringLiteral("t\u00fcr \u20ac"));
    MainWidget w;
    w.show();
    open(w, path);
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 1));

    driver->then(ModalDriver::chooseFile(fragment));
    w.exportSectorAction->trigger();
    // No extension is added to the name the user gave.
    QCOMPARE(scenebuilder::readFile(fragment), scenebuilder::objectRecord(scene.objects[0]));

    driver->then(ModalDriver::chooseFile(fragment));
    w.importSectorAction->trigger();
    QCOMPARE(w.listTab->objectsTree->topLevelItemCount(), 4);
    QCOMPARE(rowOf(w.listTab->objectsTree, 4)->text(0), QStringLiteral("Door"));
    QCOMPARE(rowOf(w.listTab->objectDefinitionsTree, 2)->text(0), QStringLiteral("GuardA"));
    scene.objects.push_back(scene.objects[0]);
    compareWithScene(path, scene);
    QCOMPARE(driver->unexpected, 0);
    QCOMPARE(boxesIn(driver->seen), QStringList{});
}

void TestMainWidgetEdit::definitionIntoAnotherFile()
{
    const Scene source = editScene();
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
    w.listTab->objectDefinitionsTree->setCurrentItem(rowOf(w.listTab->objectDefinitionsTree, 2));
    driver->then(ModalDriver::chooseFile(fragment));
    w.exportDefObjAction->trigger();
    QCOMPARE(scenebuilder::readFile(fragment), scenebuilder::definitionRecord(source.definitions[1]));

    open(w, targetPath);
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor scene2.bin Editor :: ") + targetPath);
    driver->then(ModalDriver::chooseFile(fragment));
    driver->then(ModalDriver::press(QMessageBox::Ok));
    w.importDefObjAction->trigger();
    QCOMPARE(boxesIn(driver->seen),
             QStringList{"box|Hint|Please change the name of the imported object to a name "
                         "which isn't used yet!"});
    QCOMPARE(namesOf(w.listTab->objectDefinitionsTree), (QStringList{"Crane_Script", "GuardA"}));
    target.definitions.push_back(source.definitions[1]);
    compareWithScene(targetPath, target);
    compareWithScene(sourcePath, source);
}

void TestMainWidgetEdit::behaviourCopiedBetweenEnemies()
{
    Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    const QString fragment = dir.filePath(QStringLiteral("behaviour.vtr"));
    MainWidget w;
    w.show();
    open(w, path);
    w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
    EntryList *list = w.listTab->objectDefinitionsTree;
    list->setCurrentItem(rowOf(list, 2));
    driver->then(ModalDriver::chooseFile(fragment));
    w.exportBehaviorAction->trigger();
    QCOMPARE(scenebuilder::readFile(fragment), behaviourA);

    list->setCurrentItem(rowOf(list, 3));
    driver->then(ModalDriver::chooseFile(fragment));
    w.importBehaviorAction->trigger();
    scene.definitions[2].prefix = behaviourA;
    compareWithScene(path, scene);
    QCOMPARE(rowOf(list, 3)->text(0), QStringLiteral("GuardB"));
    QCOMPARE(list->currentItem(), rowOf(list, 3));
    QCOMPARE(boxesIn(driver->seen), QStringList{});
}

void TestMainWidgetEdit::behaviourCommandsNeedType27_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<int>("entry"); // 0: no current row
    QTest::newRow("import, type 5") << true << 1;
    QTest::newRow("export, type 5") << false << 1;
    QTest::newRow("export, type 1") << false << 4;
    QTest::newRow("import, no row") << true << 0;
}

void TestMainWidgetEdit::behaviourCommandsNeedType27()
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
    driver->seen.clear();
    driver->then(ModalDriver::press(QMessageBox::Ok));
    (import ? w.importBehaviorAction : w.exportBehaviorAction)->trigger();
    QCOMPARE(driver->seen,
             QStringList{"box|Error|You must select an Enemy with Script. They are Type 27."});
    QCOMPARE(scenebuilder::readFile(path), before);
}

void TestMainWidgetEdit::filteredAwayRowIsNoCurrentRow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    const QString select = QStringLiteral("box|Error|Please select the entry to export first.");
    const QString enemy =
        QStringLiteral("box|Error|You must select an Enemy with Script. They are Type 27.");
    QTest::newRow("import behavior") << "import behavior" << enemy;
    QTest::newRow("export behavior") << "export behavior" << enemy;
    QTest::newRow("export definition") << "export definition" << select;
    QTest::newRow("export sector") << "export sector" << select;
}

// A current row that the filter hides is one the user cannot see: the
// commands answer as they do without a current row, ask for no file and
// write nothing. Once the filter shows the row again, they act on it.
void TestMainWidgetEdit::filteredAwayRowIsNoCurrentRow()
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

    const bool objects = command == QLatin1String("export sector");
    EntryList *list = objects ? w.listTab->objectsTree : w.listTab->objectDefinitionsTree;
    w.listTab->setCurrentWidget(list);
    // Door and the type-27 GuardA: rows every command would take.
    list->setCurrentItem(rowOf(list, objects ? 1 : 2));
    w.filterDialog->lineEditName->setText(objects ? QStringLiteral("Lamp")
                                                  : QStringLiteral("Intro"));
    w.filterDialog->buttonOK->click();
    QVERIFY(list->currentItem()->isHidden());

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
    const QString target =
        import ? fragment : dir.filePath(command + QStringLiteral(" filtered.vtr"));
    driver->then(ModalDriver::chooseFile(target));
    action->trigger();
    QCOMPARE(driver->seen.filter(QStringLiteral("box|")), QStringList{});
    if (import)
        QVERIFY(scenebuilder::readFile(path) != before);
    else
        QVERIFY(!scenebuilder::readFile(target).isEmpty());
    QCOMPARE(driver->unexpected, 0);
}

void TestMainWidgetEdit::brokenFragmentRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("fragment");

    const Scene scene = editScene();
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

void TestMainWidgetEdit::brokenFragmentRefused()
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
        w.listTab->objectDefinitionsTree->setCurrentItem(rowOf(w.listTab->objectDefinitionsTree, 2));
        action = command == QLatin1String("definition") ? w.importDefObjAction
                                                         : w.importBehaviorAction;
    }
    driver->then(ModalDriver::chooseFile(fragmentPath));
    driver->then(ModalDriver::press(QMessageBox::Ok));
    action->trigger();
    const QStringList boxes = boxesIn(driver->seen);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("box|Error|")), qPrintable(boxes.first()));
    QCOMPARE(scenebuilder::readFile(path), before);
    QCOMPARE(w.listTab->objectsTree->topLevelItemCount(), 3);
    QCOMPARE(w.listTab->objectDefinitionsTree->topLevelItemCount(), 4);
}

void TestMainWidgetEdit::exportOntoFilesInUseRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("the scene file") << "scene";
    QTest::newRow("a work file") << "work";
    QTest::newRow("a hard link of the scene file") << "link";
    QTest::newRow("a symbolic link to the scene file") << "symlink";
}

void TestMainWidgetEdit::exportOntoFilesInUseRefused()
{
    QFETCH(QString, target);
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QByteArray before = scenebuilder::readFile(path);
    MainWidget w;
    w.show();
    open(w, path);
    QString chosen = path;
    if (target == QLatin1String("work")) {
        QDir work(w.scene->workDirectory());
        const QStringList files = work.entryList(QDir::Files);
        QVERIFY(!files.isEmpty());
        chosen = work.filePath(files.first());
    } else if (target == QLatin1String("link")) {
        chosen = dir.filePath(QStringLiteral("copy.vtr"));
#ifdef Q_OS_UNIX
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(chosen).constData())
                == 0);
#else
        QSKIP("hard links are made with POSIX calls here");
#endif
    } else if (target == QLatin1String("symlink")) {
        chosen = dir.filePath(QStringLiteral("sym.vtr"));
        QVERIFY(QFile::link(path, chosen));
    }
    const QByteArray chosenBefore = scenebuilder::readFile(chosen);
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 1));
    driver->then(ModalDriver::chooseFile(chosen));
    driver->then(ModalDriver::press(QMessageBox::Yes)); // replace the existing file?
    driver->then(ModalDriver::press(QMessageBox::Ok));
    w.exportSectorAction->trigger();
    const QStringList boxes = boxesIn(driver->seen);
    QVERIFY(!boxes.isEmpty());
    QVERIFY2(boxes.last().startsWith(QStringLiteral("box|Error|")), qPrintable(boxes.last()));
    QCOMPARE(scenebuilder::readFile(path), before);
    QCOMPARE(scenebuilder::readFile(chosen), chosenBefore);
    if (target == QLatin1String("symlink"))
        QCOMPARE(QFileInfo(chosen).symLinkTarget(), path);
    QVERIFY2(boxes.last().contains(target == QLatin1String("work") ? QStringLiteral("work folder")
                                                                    : QStringLiteral("open scene file")),
             qPrintable(boxes.last()));
    // The model still works on intact files.
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 2));
    QCOMPARE(w.objectWidget->titleLabel->text(), QStringLiteral("Object Nr. 2: crate_obj"));
}

void TestMainWidgetEdit::replacedSceneFileRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("rename") << "rename";
    QTest::newRow("import sector") << "import";
}

// Another program saved a new copy over the open file: the window refuses
// the edit with the model's reason and keeps its lists.
void TestMainWidgetEdit::replacedSceneFileRefused()
{
    QFETCH(QString, command);
    const QString path = writeScene(QStringLiteral("scene2.bin"), editScene());
    const QString fragment = dir.filePath(QStringLiteral("door.vtr"));
    QVERIFY(scenebuilder::writeFile(fragment, scenebuilder::objectRecord(editScene().objects[0])));
    MainWidget w;
    w.show();
    open(w, path);
    EntryList *list = w.listTab->objectsTree;
    const int rows = list->topLevelItemCount();
    const QString oldName = rowOf(list, 1)->text(0);

    const QString newCopy = dir.filePath(QStringLiteral("new.bin"));
    QVERIFY(QFile::copy(path, newCopy));
    QVERIFY(std::rename(QFile::encodeName(newCopy).constData(), QFile::encodeName(path).constData())
            == 0);
    const QByteArray before = scenebuilder::readFile(path);

    if (command == QLatin1String("rename")) {
        list->setCurrentItem(rowOf(list, 1));
        driver->then(ModalDriver::press(QMessageBox::Ok)); // renaming may take time
        driver->then(ModalDriver::press(QMessageBox::Ok));
        typeNewName(list, 1, QStringLiteral("Door_north"));
        QTRY_VERIFY(driver->idle());
        QTRY_VERIFY(rowOf(list, 1) && rowOf(list, 1)->text(0) == oldName);
    } else {
        driver->then(ModalDriver::chooseFile(fragment));
        driver->then(ModalDriver::press(QMessageBox::Ok));
        w.importSectorAction->trigger();
    }
    const QStringList boxes = boxesIn(driver->seen);
    QVERIFY(!boxes.isEmpty());
    QVERIFY2(boxes.last().startsWith(QStringLiteral("box|Error|"))
                 && boxes.last().contains(QStringLiteral("replaced, moved or deleted")),
             qPrintable(boxes.join(QLatin1Char('\n'))));
    QCOMPARE(boxes.filter(QStringLiteral("box|Error|")).size(), 1);
    QCOMPARE(scenebuilder::readFile(path), before);
    QCOMPARE(list->topLevelItemCount(), rows);
    QCOMPARE(w.listTab->objectDefinitionsTree->topLevelItemCount(), 4);
}

void TestMainWidgetEdit::languageStored_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("German") << "German";
    QTest::newRow("French") << "French";
    QTest::newRow("Spanish") << "Spanish";
}

void TestMainWidgetEdit::languageStored()
{
    QFETCH(QString, language);
    MainWidget w;
    void (MainWidget::*slot)() = &MainWidget::setLanguageEnglish;
    if (language == QLatin1String("German"))
        slot = &MainWidget::setLanguageGerman;
    else if (language == QLatin1String("French"))
        slot = &MainWidget::setLanguageFrench;
    else if (language == QLatin1String("Spanish"))
        slot = &MainWidget::setLanguageSpanish;
    // Start from another value, so that writing is seen even for English.
    w.settings.setValue(QStringLiteral("language"), QStringLiteral("none"));
    driver->then(ModalDriver::press(QMessageBox::No));
    (w.*slot)();
    QCOMPARE(driver->seen, QStringList{"box|Restart Vantor Editor?|To change the language, you "
                                       "need to restart the Vantor Editor.\nDo you want to "
                                       "close it now?"});
    QCOMPARE(QSettings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor"))
                 .value(QStringLiteral("language"))
                 .toString(),
             language);
    // The running program keeps its texts until the next start.
    QCOMPARE(w.fileMenu->title(), QStringLiteral("&File"));
}

void TestMainWidgetEdit::germanStart()
{
    const QString built = QStringLiteral(VTED_QM_DIR "/vted_de.qm");
    if (!QFile::exists(built))
        QSKIP("the German catalogue has not been built");
    QDir().mkpath(QStringLiteral("language"));
    QVERIFY(QFile::copy(built, QStringLiteral("language/vted_de.qm")));
    QSettings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor"))
        .setValue(QStringLiteral("language"), QStringLiteral("German"));

    QTranslator reference;
    QVERIFY(reference.load(built));
    const QString file = reference.translate("MainWidget", "&File");
    QVERIFY2(!file.isEmpty() && file != QLatin1String("&File"), "no German text for &File");

    MainWidget w;
    QCOMPARE(w.fileMenu->title(), file);
    QCOMPARE(w.importMenu->title(), reference.translate("MainWidget", "&Import"));
    QCOMPARE(w.listDock->windowTitle(), reference.translate("MainWidget", "Object Tree"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor scene2.bin Editor :: 1.2"));
    QCOMPARE(w.languageMenu->actions().at(1)->text(), QStringLiteral("Deutsch"));
}

QTEST_MAIN(TestMainWidgetEdit)
#include "tst_mainwidget_edit.moc"
