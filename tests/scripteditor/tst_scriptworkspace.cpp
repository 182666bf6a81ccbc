#include "scriptwidget.h"
#include "scriptworkspace.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {

ScriptWidget *windowOf(QMdiSubWindow *sub)
{
    return qobject_cast<ScriptWidget *>(sub->widget());
}

QMdiSubWindow *subWindow(ScriptWorkspace &workspace, const QString &name)
{
    const auto windows = workspace.subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : windows) {
        if (windowOf(sub)->objectName() == name)
            return sub;
    }
    return nullptr;
}

QTextEdit *editorOf(QMdiSubWindow *sub)
{
    const auto edits = sub->findChildren<QTextEdit *>();
    for (QTextEdit *edit : edits) {
        if (edit->objectName().isEmpty())
            return edit;
    }
    return nullptr;
}

} // namespace

class TestScriptWorkspace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openWindowIsRefilledAndFocused();
    void unappliedTextSurvivesARequest();
    void namesShareWindowsOnlyWhenEqual_data();
    void namesShareWindowsOnlyWhenEqual();
    void closedWindowLeavesTheList();
    void minimisedWindowIsShownBeforeRefill();
    void subWindowShowsTheEditorIcon();

private:
    std::unique_ptr<ScriptWorkspace> workspace;
};

void TestScriptWorkspace::init()
{
    workspace = std::make_unique<ScriptWorkspace>(nullptr, QStringLiteral("ScriptWorkspace"));
    workspace->resize(800, 600);
    workspace->show();
    workspace->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(workspace.get()));
}

void TestScriptWorkspace::cleanup()
{
    workspace.reset();
}

void TestScriptWorkspace::openWindowIsRefilledAndFocused()
{
    workspace->addScriptWidget("A", "0001", "27", "goto a\r\n");
    workspace->addScriptWidget("B", "0002", "5", "wait 1");
    QCOMPARE(workspace->subWindowList().size(), 2);
    QMdiSubWindow *a = subWindow(*workspace, "A");
    QCOMPARE(workspace->activeSubWindow(), subWindow(*workspace, "B"));

    QSignalSpy spy(workspace.get(), &ScriptWorkspace::SaveScript);
    workspace->addScriptWidget("A", "0003", "27", "end\r\n");
    QCOMPARE(workspace->subWindowList().size(), 2);
    QCOMPARE(workspace->activeSubWindow(), a);
    QVERIFY(a->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(editorOf(a)->toPlainText(), QStringLiteral("end\n"));

    // The refilled window saves under its new index with the new length.
    windowOf(a)->findChild<QPushButton *>()->click();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{3, QStringLiteral("end\n"), 5}));

    workspace->focusScriptWidget("B");
    QCOMPARE(workspace->activeSubWindow(), subWindow(*workspace, "B"));
}

// Asking for a definition again must not throw away what was typed into its
// window; the save still carries the length the window was filled with, so a
// script that changed meanwhile is refused by the model, not overwritten.
void TestScriptWorkspace::unappliedTextSurvivesARequest()
{
    workspace->addScriptWidget("A", "0001", "27", "goto a\r\n");
    workspace->addScriptWidget("B", "0002", "5", "wait 1");
    QMdiSubWindow *a = subWindow(*workspace, "A");
    editorOf(a)->setPlainText("typed");
    QVERIFY(windowOf(a)->hasUnappliedText());

    QSignalSpy spy(workspace.get(), &ScriptWorkspace::SaveScript);
    workspace->addScriptWidget("A", "0001", "27", "end\r\n");
    QCOMPARE(workspace->activeSubWindow(), a);
    QCOMPARE(editorOf(a)->toPlainText(), QStringLiteral("typed"));
    QVERIFY(windowOf(a)->hasUnappliedText());

    windowOf(a)->findChild<QPushButton *>()->click();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{1, QStringLiteral("typed"), 8}));
}

void TestScriptWorkspace::namesShareWindowsOnlyWhenEqual_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("windows");

    QTest::newRow("equal names share one window") << "Guard" << "Guard" << 1;
    QTest::newRow("letter case makes two") << "Guard" << "guard" << 2;
}

void TestScriptWorkspace::namesShareWindowsOnlyWhenEqual()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, windows);

    QSignalSpy spy(workspace.get(), &ScriptWorkspace::SaveScript);
    workspace->addScriptWidget(first, "0010", "27", "first");
    workspace->addScriptWidget(second, "0020", "27", "second");
    QCOMPARE(workspace->subWindowList().size(), windows);

    // Apply in the window of the second request writes to the second entry.
    QMdiSubWindow *sub = workspace->subWindowList(QMdiArea::CreationOrder).last();
    QCOMPARE(sub->windowTitle(), second);
    windowOf(sub)->findChild<QPushButton *>()->click();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{20, QStringLiteral("second"), 6}));
}

void TestScriptWorkspace::closedWindowLeavesTheList()
{
    workspace->addScriptWidget("A", "1", "27", "a");
    workspace->addScriptWidget("B", "2", "27", "b");
    workspace->addScriptWidget("C", "3", "27", "c");
    QMdiSubWindow *b = subWindow(*workspace, "B");

    subWindow(*workspace, "A")->close();
    QCOMPARE(workspace->subWindowList().size(), 2);
    workspace->addScriptWidget("B", "2", "27", "b again");
    QCOMPARE(workspace->subWindowList().size(), 2);
    QCOMPARE(workspace->activeSubWindow(), b);

    // Asked for again before the closed window is even deleted, a name gets
    // a fresh window of the workspace-derived size.
    workspace->addScriptWidget("A", "1", "27", "a again");
    QCOMPARE(workspace->subWindowList().size(), 3);
    ScriptWidget *a = windowOf(subWindow(*workspace, "A"));
    QCOMPARE(editorOf(subWindow(*workspace, "A"))->toPlainText(), QStringLiteral("a again"));
    QCOMPARE(a->size(), QSize(800 / 2 - 8, 600 / 2 - 32));
    QTRY_COMPARE(workspace->findChildren<ScriptWidget *>().size(), 3);
}

void TestScriptWorkspace::minimisedWindowIsShownBeforeRefill()
{
    workspace->addScriptWidget("A", "1", "27", "a");
    workspace->addScriptWidget("B", "2", "27", "b");
    QMdiSubWindow *a = subWindow(*workspace, "A");
    a->showMinimized();
    QVERIFY(a->isMinimized());

    workspace->addScriptWidget("A", "1", "27", "a again");
    QVERIFY(!a->isMinimized());
    QVERIFY(!a->isMaximized());
    QCOMPARE(workspace->activeSubWindow(), a);
    QCOMPARE(editorOf(a)->toPlainText(), QStringLiteral("a again"));
    QVERIFY(editorOf(a)->isVisible());
    QTRY_VERIFY(editorOf(a)->hasFocus());
}

void TestScriptWorkspace::subWindowShowsTheEditorIcon()
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    workspace->setWindowIcon(QIcon(red));
    workspace->addScriptWidget("A", "1", "27", "a");
    QMdiSubWindow *a = subWindow(*workspace, "A");
    const QImage shown = a->windowIcon().pixmap(16, 16).toImage();
    QCOMPARE(shown, windowOf(a)->windowIcon().pixmap(16, 16).toImage());
    QVERIFY(shown != red.toImage());
}

QTEST_MAIN(TestScriptWorkspace)
#include "tst_scriptworkspace.moc"
