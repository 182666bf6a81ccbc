/*
 * Drives a ScriptWorkspace through its public calls and through the widgets a user would touch;
 * the workspace is a multi-window area that keeps one sub-window per script name. Each test gets a
 * fresh 800×600 workspace from init, shown and active so that focus checks hold, and cleanup
 * destroys it. Windows are found by the ScriptWidget's object name, their editor as the unnamed
 * QTextEdit, and Apply as the widget's QPushButton. A click on Apply emits SaveScript, whose first
 * three arguments the tests compare as entry index, text and byte length. Message boxes raised by
 * settling or closing are answered in order by a ModalDriver created before the call.
 */
#include "scriptwidget.h"
#include "scriptworkspace.h"

#include "modaldriver.h"
#include "scripttext.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {

ScriptWidget *windowOf(QMdiSubWindow *sub)
{
    // Returns null when the sub-window's content is not a ScriptWidget.
    return qobject_cast<ScriptWidget *>(sub->widget());
}

// Matches on the content widget's object name rather than the sub-window title, and returns
// nullptr when no window has that name.
QMdiSubWindow *subWindow(ScriptWorkspace &workspace, const QString &name)
{
    // Creation order makes the first match deterministic when names repeat.
    const auto windows = workspace.subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : windows) {
        if (windowOf(sub)->objectName() == name)
            return sub;
    }
    return nullptr;
}

QTextEdit *editorOf(QMdiSubWindow *sub)
{
    // Named text edits inside the window are skipped; the editor is the first one without an
    // object name, or nullptr if there is none.
    const auto edits = sub->findChildren<QTextEdit *>();
    for (QTextEdit *edit : edits) {
        if (edit->objectName().isEmpty())
            return edit;
    }
    return nullptr;
}

// Types at the end of the window's editor, as a user would.
void typeInto(QMdiSubWindow *sub, const QString &text)
{
    QTextEdit *editor = editorOf(sub);
    // Without this, the key clicks would land wherever the cursor was left, for example at the
    // start after setPlainText.
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, text);
}

} // namespace

using Answers = QList<QMessageBox::StandardButton>;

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
    void answersAreCarriedOutOnlyWhenAllAreGiven_data();
    void answersAreCarriedOutOnlyWhenAllAreGiven();
    void otherEntryOfTheSameNameAsksFirst_data();
    void otherEntryOfTheSameNameAsksFirst();
    void noticeWindowIsNeverMarked();

private:
    // Owned by the test and replaced in every init, so no window survives from one test function
    // to the next.
    std::unique_ptr<ScriptWorkspace> workspace;
};

void TestScriptWorkspace::init()
{
    workspace = std::make_unique<ScriptWorkspace>(nullptr, QStringLiteral("ScriptWorkspace"));
    workspace->resize(800, 600);
    workspace->show();
    workspace->activateWindow();
    // Focus and activeSubWindow checks in the tests depend on the top-level window being active
    // first.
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
    // The window added last becomes the active one.
    QCOMPARE(workspace->activeSubWindow(), subWindow(*workspace, "B"));

    QSignalSpy spy(workspace.get(), &ScriptWorkspace::SaveScript);
    // Same name "A" with another index: the existing window is reused, so the count stays at 2.
    workspace->addScriptWidget("A", "0003", "27", "end\r\n");
    QCOMPARE(workspace->subWindowList().size(), 2);
    QCOMPARE(workspace->activeSubWindow(), a);
    // Focus moves into the refilled window, not just its activation.
    QVERIFY(a->isAncestorOf(QApplication::focusWidget()));
    // The CR LF of the request is shown as a plain line break.
    QCOMPARE(editorOf(a)->toPlainText(), QStringLiteral("end\n"));

    // The refilled window saves under its new index with the new length.
    windowOf(a)->findChild<QPushButton *>()->click();
    QCOMPARE(spy.size(), 1);
    // 3 comes from the id "0003", and 5 is the byte length of "end\r\n" as requested, not of the 4
    // characters shown.
    QCOMPARE(spy.at(0).mid(0, 3), (QList<QVariant>{3, QStringLiteral("end\n"), 5}));

    // Activation by name alone, without refilling.
    workspace->focusScriptWidget("B");
    QCOMPARE(workspace->activeSubWindow(), subWindow(*workspace, "B"));
}

// Asking for a definition again must not throw away what was typed into its
// window; the save still names the script the window was filled with, so a
// script that changed meanwhile is refused, not overwritten.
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
    // Index 1 and length 8 are those of the first fill, "goto a\r\n", even though "0001" was
    // requested again with "end\r\n".
    QCOMPARE(spy.at(0).mid(0, 3), (QList<QVariant>{1, QStringLiteral("typed"), 8}));
}

void TestScriptWorkspace::namesShareWindowsOnlyWhenEqual_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("windows");

    QTest::newRow("equal names share one window") << "Guard" << "Guard" << 1;
    // Window lookup by name is case-sensitive.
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
    // 20 comes from "0020" and 6 is the byte length of "second".
    QCOMPARE(spy.at(0).mid(0, 3), (QList<QVariant>{20, QStringLiteral("second"), 6}));
}

void TestScriptWorkspace::closedWindowLeavesTheList()
{
    workspace->addScriptWidget("A", "1", "27", "a");
    workspace->addScriptWidget("B", "2", "27", "b");
    workspace->addScriptWidget("C", "3", "27", "c");
    QMdiSubWindow *b = subWindow(*workspace, "B");

    // A closed window drops out of subWindowList at once.
    subWindow(*workspace, "A")->close();
    QCOMPARE(workspace->subWindowList().size(), 2);
    workspace->addScriptWidget("B", "2", "27", "b again");
    QCOMPARE(workspace->subWindowList().size(), 2);
    // B's existing window is reused after A's is gone.
    QCOMPARE(workspace->activeSubWindow(), b);

    // Asked for again before the closed window is even deleted, a name gets
    // a fresh window of the workspace-derived size.
    workspace->addScriptWidget("A", "1", "27", "a again");
    QCOMPARE(workspace->subWindowList().size(), 3);
    ScriptWidget *a = windowOf(subWindow(*workspace, "A"));
    QCOMPARE(editorOf(subWindow(*workspace, "A"))->toPlainText(), QStringLiteral("a again"));
    // Half the workspace minus frame margins: 800/2 - 8 = 392 wide and 600/2 - 32 = 268 high.
    QCOMPARE(a->size(), QSize(800 / 2 - 8, 600 / 2 - 32));
    // QTRY waits for the closed A widget to be deleted; until then four ScriptWidgets exist, then
    // B, C and the new A remain.
    QTRY_COMPARE(workspace->findChildren<ScriptWidget *>().size(), 3);
}

void TestScriptWorkspace::minimisedWindowIsShownBeforeRefill()
{
    workspace->addScriptWidget("A", "1", "27", "a");
    workspace->addScriptWidget("B", "2", "27", "b");
    QMdiSubWindow *a = subWindow(*workspace, "A");
    a->showMinimized();
    QVERIFY(a->isMinimized());

    // The refill must restore the minimised window to its normal state, not to maximised.
    workspace->addScriptWidget("A", "1", "27", "a again");
    QVERIFY(!a->isMinimized());
    QVERIFY(!a->isMaximized());
    QCOMPARE(workspace->activeSubWindow(), a);
    QCOMPARE(editorOf(a)->toPlainText(), QStringLiteral("a again"));
    QVERIFY(editorOf(a)->isVisible());
    // Focus arrives through the event loop, so this polls instead of checking once.
    QTRY_VERIFY(editorOf(a)->hasFocus());
}

void TestScriptWorkspace::subWindowShowsTheEditorIcon()
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    // A red workspace icon that the sub-window must not inherit.
    workspace->setWindowIcon(QIcon(red));
    workspace->addScriptWidget("A", "1", "27", "a");
    QMdiSubWindow *a = subWindow(*workspace, "A");
    const QImage shown = a->windowIcon().pixmap(16, 16).toImage();
    QCOMPARE(shown, windowOf(a)->windowIcon().pixmap(16, 16).toImage());
    // The sub-window carries the ScriptWidget's own icon, which differs from the workspace's.
    QVERIFY(shown != red.toImage());
}

// Each row is run once for settleUnappliedScripts and once for closeAllWindows. A and B are both
// edited, so two questions come. Whenever a Cancel appears, nothing is done, even after an earlier
// Save. In "Discard, Save", A goes back to "goto a" and B is written as entry 2, and both end
// unmarked.
void TestScriptWorkspace::answersAreCarriedOutOnlyWhenAllAreGiven_data()
{
    QTest::addColumn<bool>("closeAll");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<bool>("refuseFirstSave");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QList<int>>("saved"); // entry indexes written, in order
    QTest::addColumn<QStringList>("texts"); // A's and B's text afterwards
    QTest::addColumn<QList<bool>>("marked"); // whether A and B still hold unapplied text

    // What A and B hold after the typing: one character added to each original text.
    const QStringList typed{"goto a!", "wait 1?"};
    const QList<bool> both{true, true};
    for (const bool closeAll : {false, true}) {
        const char *command = closeAll ? "Close All" : "settle";
        QTest::addRow("%s: Discard, Cancel", command)
            << closeAll << Answers{QMessageBox::Discard, QMessageBox::Cancel} << false << false
            << QList<int>{} << typed << both;
        QTest::addRow("%s: Save, Cancel", command)
            << closeAll << Answers{QMessageBox::Save, QMessageBox::Cancel} << false << false
            << QList<int>{} << typed << both;
        QTest::addRow("%s: Discard, Save", command)
            << closeAll << Answers{QMessageBox::Discard, QMessageBox::Save} << false << true
            << QList<int>{2} << QStringList{"goto a", "wait 1?"} << QList<bool>{false, false};
        // The discard waits for the saves: a save that fails stops the
        // command with the text to be discarded still there.
        QTest::addRow("%s: Save refused, Discard", command)
            << closeAll << Answers{QMessageBox::Save, QMessageBox::Discard} << true << false
            << QList<int>{1} << typed << both;
    }
}

void TestScriptWorkspace::answersAreCarriedOutOnlyWhenAllAreGiven()
{
    QFETCH(bool, closeAll);
    QFETCH(Answers, answers);
    QFETCH(bool, refuseFirstSave);
    QFETCH(bool, goesOn);
    QFETCH(QList<int>, saved);
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, marked);

    workspace->addScriptWidget("A", "1", "27", "goto a");
    workspace->addScriptWidget("B", "2", "5", "wait 1");
    // C is never edited, so it draws no question.
    workspace->addScriptWidget("C", "3", "5", "untouched");
    const QList<QMdiSubWindow *> subs = workspace->subWindowList(QMdiArea::CreationOrder);
    typeInto(subs.at(0), "!");
    typeInto(subs.at(1), "?");

    QList<int> written;
    connect(workspace.get(), &ScriptWorkspace::SaveScript, this,
            [&](int index, const QString &, int, const QByteArray &) {
                written << index;
                if (refuseFirstSave && index == 1)
                    workspace->refuseSave();
            });
    // Two answers queued before the command; any further dialog would fail the test.
    ModalDriver boxes;
    boxes.then(ModalDriver::press(answers.at(0)));
    boxes.then(ModalDriver::press(answers.at(1)));
    if (closeAll)
        workspace->closeAllWindows();
    else
        QCOMPARE(workspace->settleUnappliedScripts(), goesOn);

    // One question for each marked window, all asked before anything is
    // carried out.
    QCOMPARE(boxes.seen.size(), 2);
    // The question text names the window in double quotes, in creation order A then B.
    QVERIFY(boxes.seen.at(0).contains(QStringLiteral("\"A\"")));
    QVERIFY(boxes.seen.at(1).contains(QStringLiteral("\"B\"")));
    QCOMPARE(written, saved);
    if (closeAll && goesOn) {
        // Closing finishes through the event loop, so the list is polled until it is empty.
        QTRY_COMPARE(workspace->subWindowList().size(), 0);
        return;
    }
    QCOMPARE(workspace->subWindowList().size(), 3);
    for (int i = 0; i < 2; ++i) {
        QTextEdit *editor = editorOf(subs.at(i));
        QCOMPARE(editor->toPlainText(), texts.at(i));
        QCOMPARE(windowOf(subs.at(i))->hasUnappliedText(), marked.at(i));
        // A window left marked keeps its typing undoable: undo removes the last typed character,
        // "goto a!" becoming "goto a".
        if (marked.at(i)) {
            // The undo history is the one the typing left.
            QVERIFY(editor->document()->isUndoAvailable());
            editor->undo();
            QCOMPARE(editor->toPlainText(), texts.at(i).chopped(1));
        }
    }
}

void TestScriptWorkspace::otherEntryOfTheSameNameAsksFirst_data()
{
    QTest::addColumn<QString>("askedId");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QList<int>>("saved");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("appliesTo");

    // Save writes the old entry 1 with "first!" before "second" is shown. Discard shows "second"
    // without writing. Cancel keeps "first!", and Apply still targets entry 1. Requesting the same
    // entry again asks nothing.
    QTest::newRow("Save") << "0002" << QMessageBox::Save << 1 << QList<int>{1} << "second" << 2;
    QTest::newRow("Discard") << "0002" << QMessageBox::Discard << 1 << QList<int>{} << "second"
                             << 2;
    QTest::newRow("Cancel") << "0002" << QMessageBox::Cancel << 1 << QList<int>{} << "first!" << 1;
    QTest::newRow("same entry again") << "0001" << QMessageBox::NoButton << 0 << QList<int>{}
                                      << "first!" << 1;
}

void TestScriptWorkspace::otherEntryOfTheSameNameAsksFirst()
{
    QFETCH(QString, askedId);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, questions);
    QFETCH(QList<int>, saved);
    QFETCH(QString, shown);
    QFETCH(int, appliesTo);

    workspace->addScriptWidget("Guard", "0001", "27", "first");
    QMdiSubWindow *sub = workspace->subWindowList().first();
    // The window now holds unapplied text belonging to entry 1.
    typeInto(sub, "!");
    QList<int> written;
    QSignalSpy spy(workspace.get(), &ScriptWorkspace::SaveScript);

    ModalDriver boxes;
    boxes.then(ModalDriver::press(answer));
    // Same name with another id, or the same id again, with a matching script text.
    workspace->addScriptWidget("Guard", askedId, "27", askedId == "0001" ? "first" : "second");
    QCOMPARE(boxes.seen.size(), questions);
    for (const QList<QVariant> &request : std::as_const(spy))
        written << request.at(0).toInt();
    QCOMPARE(written, saved);
    if (!saved.isEmpty())
        QCOMPARE(spy.first().at(1).toString(), QStringLiteral("first!"));
    // Whatever the answer, the name keeps its single window.
    QCOMPARE(workspace->subWindowList().size(), 1);
    QCOMPARE(workspace->activeSubWindow(), sub);
    QCOMPARE(editorOf(sub)->toPlainText(), shown);

    // The window's Apply goes to the entry it now shows.
    spy.clear();
    windowOf(sub)->findChild<QPushButton *>()->click();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toInt(), appliesTo);
}

void TestScriptWorkspace::noticeWindowIsNeverMarked()
{
    // A notice window shows text instead of a script: read-only, with its Apply button disabled.
    workspace->addNoticeWidget("Lamp", "0003", "04", "Unknown Type: 04 in Object 0003");
    workspace->addScriptWidget("Intro", "0001", "05", "end");
    QMdiSubWindow *lamp = subWindow(*workspace, "Lamp");
    QVERIFY(editorOf(lamp)->isReadOnly());
    QVERIFY(!windowOf(lamp)->findChild<QPushButton *>()->isEnabled());
    // Key clicks into a read-only editor leave its text unchanged.
    typeInto(lamp, "typed");
    QCOMPARE(editorOf(lamp)->toPlainText(), QStringLiteral("Unknown Type: 04 in Object 0003"));

    ModalDriver boxes;
    // No answers are queued, so any question would fail the test; a notice window never counts as
    // unapplied.
    QVERIFY(workspace->settleUnappliedScripts());
    QCOMPARE(boxes.seen, QStringList());

    // Another definition of that name with a script makes the window an
    // editor again, and the other way round.
    workspace->addScriptWidget("Lamp", "0004", "05", "wait 2");
    QVERIFY(!editorOf(lamp)->isReadOnly());
    QVERIFY(windowOf(lamp)->findChild<QPushButton *>()->isEnabled());
    QCOMPARE(editorOf(lamp)->toPlainText(), QStringLiteral("wait 2"));
    workspace->addNoticeWidget("Lamp", "0003", "04", "Unknown Type: 04 in Object 0003");
    QVERIFY(editorOf(lamp)->isReadOnly());
    QCOMPARE(workspace->subWindowList().size(), 2);
}

QTEST_MAIN(TestScriptWorkspace)
#include "tst_scriptworkspace.moc"
