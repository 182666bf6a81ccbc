// The window around its edit commands, driven as a user drives it: F2 and
// Tab in the lists, typed script text settled before a command goes on, the
// script windows, a replaced scene file, and the language choice. The
// commands themselves have test files of their own.

#include "editfixture.h"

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

using namespace edittest;
using namespace mwtest;
using scenebuilder::Scene;

class TestMainWidgetEdit : public EditFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void f2OnFilteredRowWritesNothing();
    void f2OnRowOutOfViewRenamesIt();
    void tabLeavesRenameWithoutWriting_data();
    void tabLeavesRenameWithoutWriting();
    void unappliedTextAskedFirst_data();
    void unappliedTextAskedFirst();
    void failedSaveKeepsTheWindow();
    void twoWindowsAnswerAsOne_data();
    void twoWindowsAnswerAsOne();
    void otherDefinitionOfTheSameNameAsksFirst();
    void newWindowFitsA800x600Window();
    void replacedSceneFileRefused_data();
    void replacedSceneFileRefused();
    void failedRelistEmptiesPanel_data();
    void failedRelistEmptiesPanel();
    void languageStored_data();
    void languageStored();
    void germanStart();
};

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

void TestMainWidgetEdit::failedRelistEmptiesPanel_data()
{
    QTest::addColumn<bool>("placement"); // else the model Apply
    QTest::addColumn<int>("boxes");
    // The file's length field changed: the write is refused, and no list can
    // be read.
    QTest::newRow("model refused") << false << 2;
    // The second object's record changed: the placement of the first is
    // written, the objects list breaks off after the first.
    QTest::newRow("placement written") << true << 1;
}

// The panel must not outlive the lists: an Apply on an object they no longer
// show would go to an object the user cannot see.
void TestMainWidgetEdit::failedRelistEmptiesPanel()
{
    QFETCH(bool, placement);
    QFETCH(int, boxes);
    const Scene scene = editScene();
    const QString path = writeScene(QStringLiteral("scene2.bin"), scene);
    MainWidget w;
    w.show();
    open(w, path);
    EntryList *list = w.listTab->objectsTree;
    list->setCurrentItem(rowOf(list, 1));
    ObjectWidget *panel = w.objectWidget;
    QCOMPARE(panel->entryIndex, 1);
    QVERIFY(bumpU32(path, placement ? scenebuilder::objectRecordOffset(scene, 1) + 2 : 2));
    const QByteArray changed = scenebuilder::readFile(path);

    for (int i = 0; i < boxes; ++i)
        driver->then(ModalDriver::press(QMessageBox::Ok));
    if (placement) {
        panel->coordinateXEdit->setText(QStringLiteral("5"));
        panel->applyStandardButton->click();
    } else {
        panel->modelEdit->setText(QStringLiteral("door_iron"));
        panel->applyModelButton->click();
        QCOMPARE(scenebuilder::readFile(path), changed);
    }
    QTRY_VERIFY(driver->idle());
    const QStringList seen = boxesIn(driver->seen);
    QCOMPARE(seen.size(), boxes);
    QVERIFY2(seen.last().startsWith(QStringLiteral("box|Error|The lists could not be read again.")),
             qPrintable(seen.last()));
    // Where the first object is listed again, it is not marked.
    QCOMPARE(rowOf(list, 1) != nullptr, placement);
    QCOMPARE(list->currentItem(), nullptr);
    QCOMPARE(panel->entryIndex, 0);
    QCOMPARE(panel->titleLabel->text(), QStringLiteral("No Object Selected"));
    QVERIFY(!panel->applyStandardButton->isEnabled());
    QVERIFY(!panel->applyModelButton->isEnabled());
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
