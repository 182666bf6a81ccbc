/*
 * Exercises ScriptMainWindow through its public widgets: the workspace as central widget, the
 * preview dock on the right, the Windows menu with its Alt shortcuts, and the questions asked when
 * script windows with unapplied text are closed. init gives each test a fresh window that is shown
 * and active, so that the Alt key clicks reach it, and cleanup destroys it. Message boxes are
 * answered through ModalDriver: its queued presses are used in order, and its seen list counts the
 * boxes that came up. Highlighting in the read-only preview is checked with the same letter codes
 * the highlighter test uses.
 */
#include "highlightcodes.h"
#include "modaldriver.h"
#include "scriptwidget.h"
#include "scriptmainwindow.h"
#include "scriptworkspace.h"

#include <QAction>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

class TestScriptMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layout();
    void windowsMenu();
    void closeAllAsksAboutUnappliedText_data();
    void closeAllAsksAboutUnappliedText();
    void previewIsColouredAndReadOnly();

private:
    [[nodiscard]] QAction *action(const QString &text) const;
    std::unique_ptr<ScriptMainWindow> area;
};

void TestScriptMainWindow::init()
{
    area = std::make_unique<ScriptMainWindow>();
    area->resize(1000, 700);
    area->show();
    area->activateWindow();
    // If the window never becomes active, init fails here rather than letting later shortcut
    // presses go nowhere.
    QVERIFY(QTest::qWaitForWindowActive(area.get()));
}

void TestScriptMainWindow::cleanup()
{
    area.reset();
}

QAction *TestScriptMainWindow::action(const QString &text) const
{
    // Only the top-level menu titled Windows is searched, and item text must match exactly. It
    // returns null when no item has that text, which windowsMenu checks before using the actions.
    const auto menus = area->menuBar()->actions();
    for (QAction *menu : menus) {
        if (menu->text() != QStringLiteral("Windows") || !menu->menu())
            continue;
        const auto items = menu->menu()->actions();
        for (QAction *item : items) {
            if (item->text() == text)
                return item;
        }
    }
    return nullptr;
}

void TestScriptMainWindow::layout()
{
    QCOMPARE(area->centralWidget(), area->workspace);
    QCOMPARE(area->workspace->objectName(), QStringLiteral("ScriptWorkspace"));
    QCOMPARE(area->scriptPreview->objectName(), QStringLiteral("Script Preview TextEdit"));
    QCOMPARE(area->previewDock->widget(), area->scriptPreview);
    QCOMPARE(area->previewDock->windowTitle(), QStringLiteral("Script Preview"));
    QCOMPARE(area->dockWidgetArea(area->previewDock), Qt::RightDockWidgetArea);
    QVERIFY(!area->previewDock->isFloating());
    QVERIFY(area->previewDock->features().testFlag(QDockWidget::DockWidgetClosable));

    // Closing the dock hides it; it can be shown again.
    area->previewDock->close();
    QVERIFY(area->previewDock->isHidden());
    area->previewDock->show();
    QVERIFY(area->previewDock->isVisible());
}

void TestScriptMainWindow::windowsMenu()
{
    QAction *cascade = action("Cascade");
    QAction *tile = action("Tile");
    QAction *closeAll = action("Close All");
    QVERIFY(cascade && tile && closeAll);
    QCOMPARE(cascade->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
    QCOMPARE(tile->shortcut(), QKeySequence(Qt::ALT | Qt::Key_T));
    QCOMPARE(closeAll->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Q));

    // With nothing open the commands do nothing.
    cascade->trigger();
    tile->trigger();
    closeAll->trigger();
    QVERIFY(area->workspace->subWindowList().isEmpty());

    // Two sub-windows are created, A then B. CreationOrder keeps A at index 0 whatever the
    // stacking.
    area->workspace->addScriptWidget("A", "1", "27", "goto a");
    area->workspace->addScriptWidget("B", "2", "27", "goto b");
    const auto windows = area->workspace->subWindowList(QMdiArea::CreationOrder);

    QTest::keyClick(area.get(), Qt::Key_T, Qt::AltModifier);
    // When tiled, the windows must not overlap, and together their widths must fill the viewport
    // to within two pixels.
    QVERIFY(!windows.at(0)->geometry().intersects(windows.at(1)->geometry()));
    const int tiledWidth = windows.at(0)->width() + windows.at(1)->width();
    QVERIFY(tiledWidth >= area->workspace->viewport()->width() - 2);

    QTest::keyClick(area.get(), Qt::Key_C, Qt::AltModifier);
    // When cascaded, the windows overlap but are offset from each other.
    QVERIFY(windows.at(0)->geometry().intersects(windows.at(1)->geometry()));
    QVERIFY(windows.at(0)->pos() != windows.at(1)->pos());

    QTest::keyClick(area.get(), Qt::Key_Q, Qt::AltModifier);
    QVERIFY(area->workspace->subWindowList().isEmpty());
}

void TestScriptMainWindow::closeAllAsksAboutUnappliedText_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("saves");

    // A and C hold typed text, B none. Close All asks about A, closes B
    // quietly and asks about C, unless an answer stops it at A.
    QTest::newRow("Save") << QMessageBox::Save << QStringList() << 2;
    QTest::newRow("Discard") << QMessageBox::Discard << QStringList() << 0;
    QTest::newRow("Cancel") << QMessageBox::Cancel << QStringList{"A", "B", "C"} << 0;
}

void TestScriptMainWindow::closeAllAsksAboutUnappliedText()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, left);
    QFETCH(int, saves);

    QSignalSpy spy(area->workspace, &ScriptWorkspace::SaveScript);
    for (const QString name : {"A", "B", "C"})
        area->workspace->addScriptWidget(name, "1", "27", "goto a");
    const auto windows = area->workspace->subWindowList(QMdiArea::CreationOrder);
    // Text is typed only into A and C. hasUnappliedText must then be true, or closing them would
    // ask nothing.
    for (const int i : {0, 2}) {
        // An empty name matches any object name, so this returns the first QTextEdit inside the
        // script widget.
        auto *edit = windows.at(i)->widget()->findChild<QTextEdit *>(QString());
        edit->insertPlainText("unsaved ");
        QVERIFY(qobject_cast<ScriptWidget *>(windows.at(i)->widget())->hasUnappliedText());
    }

    {
        // Two presses are queued, one for each possible box. After Cancel only one box comes up,
        // and the second press goes unused.
        ModalDriver boxes;
        boxes.then(ModalDriver::press(answer));
        boxes.then(ModalDriver::press(answer));
        action("Close All")->trigger();
        QCOMPARE(boxes.seen.size(), answer == QMessageBox::Cancel ? 1 : 2);
    }
    QStringList open;
    // A widget's object name is the script name passed to addScriptWidget, and the windows are
    // listed in creation order.
    for (QMdiSubWindow *window : area->workspace->subWindowList(QMdiArea::CreationOrder))
        open << window->widget()->objectName();
    QCOMPARE(open, left);
    QCOMPARE(spy.size(), saves);

    // Closing one window by itself asks the same way.
    if (!left.isEmpty()) {
        // This runs only when windows remain, which is the Cancel row. Closing A alone raises one
        // box, and Cancel makes close() return false, so all three stay.
        ModalDriver again;
        again.then(ModalDriver::press(QMessageBox::Cancel));
        QVERIFY(!windows.at(0)->close());
        QCOMPARE(again.seen.size(), 1);
        QCOMPARE(area->workspace->subWindowList().size(), 3);
    }
    // QMdiSubWindow children are counted again and again while events are processed, which gives
    // closed windows time to be deleted.
    QTRY_COMPARE(area->workspace->findChildren<QMdiSubWindow *>().size(), int(left.size()));
}

void TestScriptMainWindow::previewIsColouredAndReadOnly()
{
    QVERIFY(area->scriptPreview->isReadOnly());
    area->scriptPreview->setPlainText("goto a\nlabel x");
    QTextDocument *doc = area->scriptPreview->document();
    // QTRY_COMPARE lets the preview's highlighting arrive through the event loop. "goto a" gives
    // c5 p1, and "label x" gives L7.
    QTRY_COMPARE(formatCodes(blockFormats(doc->firstBlock())), expandRuns("c5 p1"));
    QCOMPARE(formatCodes(blockFormats(doc->lastBlock())), expandRuns("L7"));

    // Typing into the preview changes nothing.
    QTest::keyClicks(area->scriptPreview, "xyz");
    QCOMPARE(area->scriptPreview->toPlainText(), QStringLiteral("goto a\nlabel x"));
}

QTEST_MAIN(TestScriptMainWindow)
#include "tst_scriptmainwindow.moc"
