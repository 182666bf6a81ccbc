/*
 * Checks the about box in two ways. The first case checks how it is built: modal, fixed at 270 by
 * 155 at a set place, with the tool flag, an OK button below a read-only credits text, and a team
 * name after each section label. The second case checks that OK only hides the box, so the same
 * object can be shown and closed again.
 */
#include "aboutdialog.h"
#include "projectinfo.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void okHidesAndBoxShowsAgain();
};

void TestAboutDialog::construction()
{
    QWidget window;
    auto *box = new AboutDialog(&window, nullptr,
                                Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QVERIFY(box->isModal());
    QCOMPARE(box->windowTitle(), QStringLiteral("About"));
    QCOMPARE(box->minimumSize(), QSize(270, 155));
    QCOMPARE(box->maximumSize(), QSize(270, 155));
    QCOMPARE(box->geometry(), QRect(400, 300, 270, 155));
    QVERIFY(box->windowFlags() & Qt::Tool);

    QCOMPARE(box->okButton->text(), QStringLiteral("OK"));
    QCOMPARE(box->okButton->geometry(), QRect(105, 130, 60, 25));
    auto *credits = box->findChild<QTextEdit *>();
    QVERIFY(credits);
    QVERIFY(credits->isReadOnly());
    QCOMPARE(credits->geometry(), QRect(0, 0, 270, 130));

    const QString text = credits->toPlainText();
    QVERIFY(text.startsWith("Credits:"));
    // Each of the three labels must be followed directly by the team name; a failure names the
    // label that did not match.
    for (const char *section : {"File actions: ", "Graphical Interface: ", "File documentation: "})
        QVERIFY2(text.contains(section + QLatin1String(projectinfo::teamName)), section);
}

void TestAboutDialog::okHidesAndBoxShowsAgain()
{
    QWidget window;
    auto *box = new AboutDialog(&window);
    QPointer<AboutDialog> alive(box);
    box->show();
    QVERIFY(box->isVisible());
    QTest::mouseClick(box->okButton, Qt::LeftButton);
    QVERIFY(!box->isVisible());
    // Runs pending deferred deletions, so a deleteLater from the OK button would have cleared the
    // QPointer before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The box survives its OK, which lets the second show below use the same object.
    QVERIFY(alive);

    box->show();
    QVERIFY(box->isVisible());
    box->close();
    QVERIFY(!box->isVisible());
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
