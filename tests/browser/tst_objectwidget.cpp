/*
 * Tests the object panel on its own: its starting texts and font, its captions and which edits are
 * read-only, the keyboard order across the ten placement values, what clearAll resets and what it
 * keeps, where the rows land when the panel gets spare height, that a very long model name
 * survives, and that the sector edit refuses changes but still allows copying. Each test builds a
 * fresh panel. The layout and keyboard tests show it and wait until it is exposed, so that
 * geometry and focus are real.
 */
#include "objectwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestObjectWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void focusFollowsPlacementOrder();
    void clearAll_data();
    void clearAll();
    void spareHeightGoesBelowFields_data();
    void spareHeightGoesBelowFields();
    void longModelNameKeptWhole();
    void sectorIsShownOnly();
};

void TestObjectWidget::construction()
{
    QWidget window;
    // Parented to a plain window so that the panel is checked as a child widget; it is deleted
    // with the window.
    auto *panel = new ObjectWidget(&window);
    QCOMPARE(panel->entryIndex, 0);
    QCOMPARE(panel->titleLabel->text(), QStringLiteral("No Object Selected"));
    QVERIFY(panel->titleLabel->font().bold());
    QCOMPARE(panel->titleLabel->font().pointSize(), 12);
    QVERIFY(!panel->titleLabel->font().italic());
    QCOMPARE(panel->titleLabel->font().family(), QStringLiteral("Arial"));

    QStringList captions;
    // findChildren searches recursively, so every label below the panel is found; skipping the
    // title leaves just the five field captions, compared in the order findChildren yields them.
    for (const QLabel *label : panel->findChildren<QLabel *>()) {
        if (label != panel->titleLabel)
            captions << label->text();
    }
    QCOMPARE(captions, QStringList({"Coordinates: ", "Rotation: ", "Scaling: ", "Sector: ",
                                    "Model: "}));

    for (QLineEdit *edit : panel->findChildren<QLineEdit *>()) {
        QVERIFY(edit->text().isEmpty());
        QVERIFY(edit->isEnabled());
        // Only the sector edit is read-only; the placement and model edits must accept input from
        // the start.
        QCOMPARE(edit->isReadOnly(), edit == panel->sectorEdit);
    }
    QCOMPARE(panel->applyStandardButton->text(), QStringLiteral("Apply"));
    QVERIFY(panel->applyStandardButton->isEnabled());
    QVERIFY(panel->applyModelButton->isEnabled());
}

void TestObjectWidget::focusFollowsPlacementOrder()
{
    ObjectWidget panel;
    // placementEdits fixes which edit stands at each index; clearAll below relies on that same
    // index to pair edits with filledValues and filledTexts.
    const auto edits = panel.placementEdits();
    const std::array<QLineEdit *, 10> members{
        panel.coordinateXEdit, panel.coordinateYEdit, panel.coordinateZEdit,
        panel.rotation0Edit,   panel.rotation1Edit,   panel.rotation2Edit,
        panel.rotation3Edit,   panel.scalingXEdit,    panel.scalingYEdit,
        panel.scalingZEdit};
    QCOMPARE(edits, members);

    // Tab walks the values in placement order, then sector, Apply, model.
    QList<QWidget *> chain;
    QWidget *w = panel.coordinateXEdit;
    // 14 stops = the ten placement edits, then sector, Apply, model and the model's Apply button.
    for (int i = 0; i < 14; ++i) {
        chain << w;
        w = w->nextInFocusChain();
        // Widgets without focus, such as the captions, are part of the chain too and are stepped
        // over; this assumes a focusable widget always follows.
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
    }
    QList<QWidget *> expected(edits.begin(), edits.end());
    expected << panel.sectorEdit << panel.applyStandardButton << panel.modelEdit
             << panel.applyModelButton;
    QCOMPARE(chain, expected);
}

void TestObjectWidget::clearAll_data()
{
    QTest::addColumn<bool>("modelEnabled");
    QTest::addRow("model edit enabled") << true;
    QTest::addRow("model edit disabled") << false;
}

void TestObjectWidget::clearAll()
{
    // Both states are run because clearAll must leave the model edit's enabled state as it found
    // it.
    QFETCH(bool, modelEnabled);

    ObjectWidget panel;
    // Filled as the main window fills it for one object.
    panel.entryIndex = 12;
    panel.titleLabel->setText("Object Nr. 12: crate");
    const auto edits = panel.placementEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // The values run from 0.1 for i = 0 up to 1.0 for i = 9; printed with six significant
        // digits, the first reads "0.1".
        panel.filledValues[i] = 0.1F * float(i + 1);
        panel.filledTexts[i] = QString::number(double(panel.filledValues[i]), 'g', 6);
        edits[i]->setText(panel.filledTexts[i]);
    }
    panel.sectorEdit->setText("sector");
    panel.modelEdit->setText("crate.i3d");
    panel.modelEdit->setEnabled(modelEnabled);
    panel.oldModel = "crate.i3d";

    panel.clearAll();

    QCOMPARE(panel.entryIndex, 0);
    QCOMPARE(panel.titleLabel->text(), QStringLiteral("No Object Selected"));
    for (QLineEdit *edit : edits) {
        QVERIFY(edit->text().isEmpty());
        QVERIFY(edit->isEnabled());
        QVERIFY(!edit->isReadOnly());
    }
    QVERIFY(panel.sectorEdit->text().isEmpty());
    QVERIFY(panel.sectorEdit->isEnabled());
    QVERIFY(panel.sectorEdit->isReadOnly());
    QVERIFY(panel.modelEdit->text().isEmpty());
    // The text is emptied, but enabled stays whatever the row set.
    QCOMPARE(panel.modelEdit->isEnabled(), modelEnabled);
    QVERIFY(panel.oldModel.isEmpty());
    // After clearing, both Apply buttons are disabled, whereas a freshly built panel starts with
    // them enabled.
    QVERIFY(!panel.applyStandardButton->isEnabled());
    QVERIFY(!panel.applyModelButton->isEnabled());
    for (const QString &text : panel.filledTexts)
        QVERIFY(text.isEmpty());
}

void TestObjectWidget::spareHeightGoesBelowFields_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addRow("small") << QSize(480, 260);
    QTest::addRow("tall") << QSize(480, 900);
    QTest::addRow("wide and tall") << QSize(1100, 950);
}

// The title stays on top with the fields right under it, whatever height the
// window gives the panel.
void TestObjectWidget::spareHeightGoesBelowFields()
{
    QFETCH(QSize, size);
    ObjectWidget panel;
    panel.resize(size);
    panel.show();
    // Geometry is only meaningful once the window is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    const QRect title = panel.titleLabel->geometry();
    // The title may sit at most 15 pixels from the top, so spare height must not push it down; the
    // message prints the actual top.
    QVERIFY2(title.top() <= 5 + 5 + 5, qPrintable(QString::number(title.top())));
    // The title must not absorb spare height: at most twice its preferred height.
    QVERIFY(title.height() <= 2 * panel.titleLabel->sizeHint().height());
    // Rows follow each other with the grid's spacing (and the one empty row).
    const QList<QWidget *> rows{panel.coordinateXEdit, panel.rotation0Edit, panel.scalingXEdit,
                                panel.sectorEdit, panel.modelEdit};
    int previousBottom = title.bottom();
    for (QWidget *row : rows) {
        // QRect::bottom is top + height - 1, so two widgets that touch with no spacing give a gap
        // of 1.
        const int gap = row->geometry().top() - previousBottom;
        // At most 11 = twice 5 plus that 1, which leaves room for the one empty row; any larger
        // gap means spare height went between the rows instead of below them.
        QVERIFY2(gap > 0 && gap <= 2 * 5 + 1, qPrintable(QString::number(gap)));
        previousBottom = row->geometry().bottom();
    }
}

void TestObjectWidget::longModelNameKeptWhole()
{
    ObjectWidget panel;
    // 40000 characters is more than QLineEdit's default maximum length of 32767, so both setText
    // and insert would cut it short unless the panel raises that limit.
    const QString name(40000, QLatin1Char('m'));
    panel.modelEdit->setText(name);
    QCOMPARE(panel.modelEdit->text(), name);
    panel.modelEdit->clear();
    // insert takes the same path as typed or pasted text, so the limit is checked there apart from
    // setText.
    panel.modelEdit->insert(name);
    QCOMPARE(panel.modelEdit->text().size(), name.size());
}

void TestObjectWidget::sectorIsShownOnly()
{
    ObjectWidget panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The name holds a non-ASCII character, so the text is also compared beyond plain ASCII.
    const QString sector = QStringLiteral("Au\u00dfenbereich_2");
    panel.sectorEdit->setText(sector);

    // Reached by the keyboard like the other fields, but typing, pasting and
    // deleting change nothing.
    panel.sectorEdit->setFocus();
    QVERIFY(panel.sectorEdit->hasFocus());
    // The clipboard is filled first, so Ctrl+V would visibly insert text if the edit allowed it.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(panel.sectorEdit, "xyz");
    QTest::keyClick(panel.sectorEdit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(panel.sectorEdit, Qt::Key_Backspace);
    // Backspace tries to remove the last character; Home then Delete tries to remove the first.
    QTest::keyClick(panel.sectorEdit, Qt::Key_Home);
    QTest::keyClick(panel.sectorEdit, Qt::Key_Delete);
    QCOMPARE(panel.sectorEdit->text(), sector);

    // It can still be selected and copied.
    QTest::keyClick(panel.sectorEdit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(panel.sectorEdit->selectedText(), sector);
    QTest::keyClick(panel.sectorEdit, Qt::Key_C, Qt::ControlModifier);
    // The clipboard held "pasted" before, so finding the sector here proves that Ctrl+C copied.
    QCOMPARE(QApplication::clipboard()->text(), sector);
}

// QTEST_MAIN creates the application object the widgets need and runs each private slot, feeding
// every _data slot's rows to its test.
QTEST_MAIN(TestObjectWidget)
#include "tst_objectwidget.moc"
