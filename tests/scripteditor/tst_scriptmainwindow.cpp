#include "highlightcodes.h"
#include "scriptmainwindow.h"
#include "scriptworkspace.h"

#include <QAction>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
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
    void closeAllAsksNothing();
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
    QVERIFY(QTest::qWaitForWindowActive(area.get()));
}

void TestScriptMainWindow::cleanup()
{
    area.reset();
}

QAction *TestScriptMainWindow::action(const QString &text) const
{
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

    area->workspace->addScriptWidget("A", "1", "27", "goto a");
    area->workspace->addScriptWidget("B", "2", "27", "goto b");
    const auto windows = area->workspace->subWindowList(QMdiArea::CreationOrder);

    QTest::keyClick(area.get(), Qt::Key_T, Qt::AltModifier);
    QVERIFY(!windows.at(0)->geometry().intersects(windows.at(1)->geometry()));
    const int tiledWidth = windows.at(0)->width() + windows.at(1)->width();
    QVERIFY(tiledWidth >= area->workspace->viewport()->width() - 2);

    QTest::keyClick(area.get(), Qt::Key_C, Qt::AltModifier);
    QVERIFY(windows.at(0)->geometry().intersects(windows.at(1)->geometry()));
    QVERIFY(windows.at(0)->pos() != windows.at(1)->pos());

    QTest::keyClick(area.get(), Qt::Key_Q, Qt::AltModifier);
    QVERIFY(area->workspace->subWindowList().isEmpty());
}

void TestScriptMainWindow::closeAllAsksNothing()
{
    area->workspace->addScriptWidget("A", "1", "27", "goto a");
    area->workspace->addScriptWidget("B", "2", "27", "goto b");
    const auto edits = area->workspace->findChildren<QTextEdit *>();
    for (QTextEdit *edit : edits)
        edit->insertPlainText("unsaved ");

    action("Close All")->trigger();
    QVERIFY(area->workspace->subWindowList().isEmpty());
    QTRY_VERIFY(area->workspace->findChildren<QMdiSubWindow *>().isEmpty());

    area->workspace->addScriptWidget("A", "1", "27", "goto a");
    QCOMPARE(area->workspace->subWindowList().size(), 1);
}

void TestScriptMainWindow::previewIsColouredAndReadOnly()
{
    QVERIFY(area->scriptPreview->isReadOnly());
    area->scriptPreview->setPlainText("goto a\nlabel x");
    QTextDocument *doc = area->scriptPreview->document();
    QTRY_COMPARE(formatCodes(blockFormats(doc->firstBlock())), expandRuns("c5 p1"));
    QCOMPARE(formatCodes(blockFormats(doc->lastBlock())), expandRuns("L7"));

    // Typing into the preview changes nothing.
    QTest::keyClicks(area->scriptPreview, "xyz");
    QCOMPARE(area->scriptPreview->toPlainText(), QStringLiteral("goto a\nlabel x"));
}

QTEST_MAIN(TestScriptMainWindow)
#include "tst_scriptmainwindow.moc"
