#include "filterlistdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

namespace {

using Request = QList<QVariant>;

Request makeRequest(const QString &text, int mode, int lowestId, int highestId, int type)
{
    return {text, mode, lowestId, highestId, type};
}

// A catalogue that renders every text of the dialog in another language,
// keeping the type codes in front as real catalogues must.
class ShoutingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "FilterListDialog") != 0)
            return QString();
        const QString text = QString::fromUtf8(sourceText);
        if (text == QLatin1String("All Types"))
            return QStringLiteral("ALLE TYPEN");
        return text.toUpper() + QStringLiteral(" (VERY LONG TRANSLATION THAT NEEDS ROOM)");
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestFilterListDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void typeList();
    void captionsFitTheirPlaces();
    void request_data();
    void request();
    void okAcceptsBeforeEmitting();
    void cancelEmitsNothing_data();
    void cancelEmitsNothing();
    void checkBoxesSwitchBounds();
    void settingsSurviveShowings();
    void languageChange();
};

void TestFilterListDialog::construction()
{
    QWidget window;
    auto *dialog = new FilterListDialog(&window, nullptr, true);
    QCOMPARE(dialog->objectName(), QStringLiteral("FilterListDialog"));
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Filter current list"));
    QCOMPARE(dialog->minimumSize(), QSize(545, 275));
    QCOMPARE(dialog->maximumSize(), QSize(545, 275));
    QCOMPARE(dialog->windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});

    FilterListDialog named(nullptr, "filter", false);
    QCOMPARE(named.objectName(), QStringLiteral("filter"));
    QVERIFY(!named.isModal());

    // Widgets are found by their field names.
    const char *names[] = {"buttonGroupID",   "checkBoxIDMax",     "checkBoxIDMin",
                           "spinBoxIDMin",    "spinBoxIDMax",      "groupBoxHint",
                           "labelHint",       "buttonOK",          "buttonCancel",
                           "buttonGroupName", "radioNameEndsWith", "radioNameStartsWith",
                           "lineEditName",    "radioNameContains", "buttonGroupType",
                           "listBoxType"};
    for (const char *name : names)
        QVERIFY2(dialog->findChild<QWidget *>(name), name);

    QVERIFY(dialog->radioNameContains->isChecked());
    QVERIFY(!dialog->radioNameStartsWith->isChecked());
    QVERIFY(!dialog->radioNameEndsWith->isChecked());
    for (QSpinBox *box : {dialog->spinBoxIDMin, dialog->spinBoxIDMax}) {
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->minimum(), 0);
        QCOMPARE(box->maximum(), 99999999);
        QCOMPARE(box->value(), 0);
    }
    QCOMPARE(dialog->groupBoxHint->title(), QString());
    QCOMPARE(dialog->labelHint->text().split('\n').size(), 5);
    QCOMPARE(dialog->lineEditName->geometry(), QRect(10, 30, 210, 21));
    QCOMPARE(dialog->spinBoxIDMax->geometry(), QRect(149, 53, 71, 21));

    // Tab order.
    const QList<QWidget *> order{dialog->lineEditName,  dialog->radioNameContains,
                                 dialog->checkBoxIDMin, dialog->spinBoxIDMin,
                                 dialog->checkBoxIDMax, dialog->spinBoxIDMax,
                                 dialog->listBoxType,   dialog->buttonOK,
                                 dialog->buttonCancel};
    for (int i = 0; i + 1 < int(order.size()); ++i) {
        QWidget *next = order[i]->nextInFocusChain();
        // Skip what Tab never stops at: the boxes, and a spin box's inner edit.
        while (!(next->focusPolicy() & Qt::TabFocus) || next->focusProxy())
            next = next->nextInFocusChain();
        QCOMPARE(next, order[i + 1]);
    }
}

void TestFilterListDialog::typeList()
{
    FilterListDialog dialog;
    QCOMPARE(dialog.listBoxType->count(), 22);
    QCOMPARE(dialog.listBoxType->currentRow(), -1);
    QCOMPARE(dialog.listBoxType->item(0)->text(), QStringLiteral("All Types"));
    QCOMPARE(dialog.listBoxType->item(14)->text(),
             QStringLiteral("24: Rail route (\"lucky bastard\" mission only)"));
    QList<int> codes;
    for (int row = 1; row < dialog.listBoxType->count(); ++row)
        codes << dialog.listBoxType->item(row)->text().left(2).toInt();
    QCOMPARE(codes, QList<int>({1, 2, 4, 5, 6, 8, 9, 12, 18, 20, 21, 22, 23, 24, 25, 27, 28,
                                30, 34, 35, 36}));
}

void TestFilterListDialog::captionsFitTheirPlaces()
{
    // Larger than the form was made for: the dialog must shrink its font.
    QFont large = QApplication::font();
    large.setPointSize(14);
    QApplication::setFont(large);
    FilterListDialog dialog;
    QApplication::setFont(QFont());

    for (QWidget *w : std::initializer_list<QWidget *>{
             dialog.radioNameStartsWith, dialog.radioNameContains, dialog.radioNameEndsWith,
             dialog.checkBoxIDMin, dialog.checkBoxIDMax, dialog.labelHint}) {
        QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(w->objectName()));
        QVERIFY2(w->sizeHint().height() <= w->height(), qPrintable(w->objectName()));
    }
    QVERIFY(dialog.font().pointSizeF() >= 6.0);
}

void TestFilterListDialog::request_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("minValue"); // -1: box left unchecked
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("typeRow"); // -1: no current entry
    QTest::addColumn<Request>("expected");

    QTest::addRow("untouched") << "" << "" << -1 << -1 << -1 << makeRequest("", 1, -1, -1, -1);
    QTest::addRow("starts with") << "door" << "radioNameStartsWith" << -1 << -1 << -1
                                 << makeRequest("door", 0, -1, -1, -1);
    QTest::addRow("ends with, untrimmed") << " door " << "radioNameEndsWith" << -1 << -1 << -1
                                          << makeRequest(" door ", 2, -1, -1, -1);
    QTest::addRow("lowest id 0 is a bound") << "" << "" << 0 << -1 << -1
                                            << makeRequest("", 1, 0, -1, -1);
    QTest::addRow("crossed bounds sent unchanged")
        << "" << "" << 500 << 100 << -1 << makeRequest("", 1, 500, 100, -1);
    QTest::addRow("highest id at the top") << "" << "" << -1 << 99999999 << -1
                                           << makeRequest("", 1, -1, 99999999, -1);
    QTest::addRow("All Types") << "" << "" << -1 << -1 << 0 << makeRequest("", 1, -1, -1, -1);
    QTest::addRow("08: Trolley") << "" << "" << -1 << -1 << 6 << makeRequest("", 1, -1, -1, 8);
    QTest::addRow("09: A chair") << "" << "" << -1 << -1 << 7 << makeRequest("", 1, -1, -1, 9);
    QTest::addRow("36: Truck") << "" << "" << -1 << -1 << 21 << makeRequest("", 1, -1, -1, 36);
    QTest::addRow("everything") << "x" << "radioNameContains" << 3 << 4 << 16
                                << makeRequest("x", 1, 3, 4, 27);
}

void TestFilterListDialog::request()
{
    QFETCH(QString, name);
    QFETCH(QString, radio);
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(int, typeRow);
    QFETCH(Request, expected);

    FilterListDialog dialog(nullptr, nullptr, true);
    dialog.show();
    QSignalSpy spy(&dialog, &FilterListDialog::filterCurrentList);

    dialog.lineEditName->setText(name);
    if (!radio.isEmpty())
        dialog.findChild<QRadioButton *>(radio)->click();
    if (minValue != -1) {
        dialog.checkBoxIDMin->click();
        dialog.spinBoxIDMin->setValue(minValue);
    }
    if (maxValue != -1) {
        dialog.checkBoxIDMax->click();
        dialog.spinBoxIDMax->setValue(maxValue);
    }
    if (typeRow != -1)
        dialog.listBoxType->setCurrentRow(typeRow);

    QTest::mouseClick(dialog.buttonOK, Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first(), expected);
    QVERIFY(!dialog.isVisible());
}

void TestFilterListDialog::okAcceptsBeforeEmitting()
{
    FilterListDialog dialog(nullptr, nullptr, true);
    dialog.show();
    int resultAtEmit = -1;
    bool visibleAtEmit = true;
    connect(&dialog, &FilterListDialog::filterCurrentList, &dialog, [&] {
        resultAtEmit = dialog.result();
        visibleAtEmit = dialog.isVisible();
    });
    dialog.buttonOK->click();
    QCOMPARE(resultAtEmit, int(QDialog::Accepted));
    QVERIFY(!visibleAtEmit);
}

void TestFilterListDialog::cancelEmitsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("Cancel") << "cancel";
    QTest::addRow("Escape") << "escape";
    QTest::addRow("window closed") << "close";
}

void TestFilterListDialog::cancelEmitsNothing()
{
    QFETCH(QString, how);
    FilterListDialog dialog(nullptr, nullptr, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy spy(&dialog, &FilterListDialog::filterCurrentList);

    dialog.lineEditName->setText("door");
    dialog.checkBoxIDMin->click();
    dialog.listBoxType->setCurrentRow(3);
    if (how == "cancel")
        QTest::mouseClick(dialog.buttonCancel, Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(dialog.lineEditName, Qt::Key_Escape);
    else
        dialog.close();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(spy.size(), 0);
}

void TestFilterListDialog::checkBoxesSwitchBounds()
{
    FilterListDialog dialog;
    QSignalSpy spy(&dialog, &FilterListDialog::filterCurrentList);

    dialog.checkBoxIDMax->click();
    QVERIFY(dialog.spinBoxIDMax->isEnabled());
    QVERIFY(!dialog.spinBoxIDMin->isEnabled());
    dialog.spinBoxIDMax->setValue(250);
    dialog.emitFilter();

    dialog.checkBoxIDMax->click();
    QVERIFY(!dialog.spinBoxIDMax->isEnabled());
    QCOMPARE(dialog.spinBoxIDMax->value(), 250);
    dialog.emitFilter();

    dialog.checkBoxIDMax->click();
    dialog.emitFilter();

    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(0).at(3).toInt(), 250);
    QCOMPARE(spy.at(1).at(3).toInt(), -1);
    QCOMPARE(spy.at(2).at(3).toInt(), 250);
    for (const auto &args : spy)
        QCOMPARE(args.at(2).toInt(), -1);
}

void TestFilterListDialog::settingsSurviveShowings()
{
    FilterListDialog dialog(nullptr, nullptr, true);
    QSignalSpy spy(&dialog, &FilterListDialog::filterCurrentList);
    dialog.show();
    dialog.lineEditName->setText("crate");
    dialog.radioNameEndsWith->click();
    dialog.checkBoxIDMin->click();
    dialog.spinBoxIDMin->setValue(7);
    dialog.listBoxType->setCurrentRow(4);
    dialog.buttonOK->click();

    dialog.show();
    dialog.buttonOK->click();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1), makeRequest("crate", 2, 7, -1, 5));
    QCOMPARE(spy.at(0), spy.at(1));
}

void TestFilterListDialog::languageChange()
{
    FilterListDialog dialog(nullptr, nullptr, true);
    dialog.listBoxType->setCurrentRow(6);
    QSignalSpy spy(&dialog, &FilterListDialog::filterCurrentList);

    ShoutingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(dialog.listBoxType->item(6)->text().left(12), QStringLiteral("08: TROLLEY "));
    QCOMPARE(dialog.listBoxType->count(), 22);
    QVERIFY(dialog.buttonOK->text().startsWith("OK ("));
    QCOMPARE(dialog.groupBoxHint->title(), QString());
    QCOMPARE(dialog.minimumSize(), QSize(545, 275));
    QCOMPARE(dialog.maximumSize(), QSize(545, 275));

    // The refill loses the chosen type.
    dialog.emitFilter();
    dialog.listBoxType->setCurrentRow(0);
    dialog.emitFilter();
    dialog.listBoxType->setCurrentRow(6);
    dialog.emitFilter();

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(dialog.buttonOK->text(), QStringLiteral("Ok"));

    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(0).at(4).toInt(), -1);
    QCOMPARE(spy.at(1).at(4).toInt(), -1);
    QCOMPARE(spy.at(2).at(4).toInt(), 8);
}

QTEST_MAIN(TestFilterListDialog)
#include "tst_filterlistdialog.moc"
