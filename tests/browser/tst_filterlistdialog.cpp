/*
 * Exercises FilterListDialog the way the user and the program drive it: its construction defaults,
 * the fixed list of type codes, its layout at several fonts and languages, the keyboard tab chain,
 * the single-selection rule of the type list and the request sent by filterCurrentList. Each case
 * builds its own dialog and changes widgets directly or through QTest key and mouse events. It
 * then clicks OK or calls emitFilter and reads the signal's arguments from a QSignalSpy. A request
 * is compared as the list {name text, name mode, lowest id, highest id, type code}, where an
 * unchecked bound or "All Types" is sent as -1. The font and translator cases change
 * application-wide state and undo it within the same case.
 */
#include "filterlistdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

namespace {

using Request = QList<QVariant>;

// Packs the values in the order filterCurrentList sends them, so a whole QSignalSpy entry can be
// compared with one QCOMPARE; as request_data shows, mode is 0 for starts-with, 1 for contains and
// 2 for ends-with.
Request makeRequest(const QString &text, int mode, int lowestId, int highestId, int type)
{
    return {text, mode, lowestId, highestId, type};
}

// A catalogue that renders every text of the dialog in another language,
// keeping the type codes in front as real catalogues must.
class ShoutingTranslator : public QTranslator
{
public:
    // Answers every lookup of the FilterListDialog context and ignores the disambiguation and
    // plural arguments.
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        // An empty result makes Qt fall back to the source text, so texts of other contexts stay
        // in English.
        if (qstrcmp(context, "FilterListDialog") != 0)
            return QString();
        const QString text = QString::fromUtf8(sourceText);
        // A fixed rendering for the first row, which has no code in front.
        if (text == QLatin1String("All Types"))
            return QStringLiteral("ALLE TYPEN");
        // Uppercasing keeps the two digits and the colon at the start, so "08: Trolley" becomes
        // "08: TROLLEY (VERY LONG TRANSLATION THAT NEEDS ROOM)" and text().left(2).toInt() still
        // yields 8; the suffix makes every caption much longer than the English one.
        return text.toUpper() + QStringLiteral(" (VERY LONG TRANSLATION THAT NEEDS ROOM)");
    }
    // Reports content although no file was loaded into it.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestFilterListDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void typeList();
    void fitsAtDesktopFont_data();
    void fitsAtDesktopFont();
    void tabChain_data();
    void tabChain();
    void oneTypeAlwaysSelected_data();
    void oneTypeAlwaysSelected();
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
    // The arguments are parent, object name and modality; with a null name the object name falls
    // back to the class name. The dialog belongs to window and is deleted with it.
    auto *dialog = new FilterListDialog(&window, nullptr, true);
    QCOMPARE(dialog->objectName(), QStringLiteral("FilterListDialog"));
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Filter current list"));
    // The icon offers a single 16 x 16 pixmap.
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
    // QVERIFY2 prints the name that could not be found.
    for (const char *name : names)
        QVERIFY2(dialog->findChild<QWidget *>(name), name);

    QVERIFY(dialog->radioNameContains->isChecked());
    QVERIFY(!dialog->radioNameStartsWith->isChecked());
    QVERIFY(!dialog->radioNameEndsWith->isChecked());
    // Both id bounds start disabled, span 0 to 99999999 and sit at 0.
    for (QSpinBox *box : {dialog->spinBoxIDMin, dialog->spinBoxIDMax}) {
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->minimum(), 0);
        QCOMPARE(box->maximum(), 99999999);
        QCOMPARE(box->value(), 0);
    }
    QCOMPARE(dialog->groupBoxHint->title(), QString());
    // The hint has an empty group title and a text of five lines.
    QCOMPARE(dialog->labelHint->text().split('\n').size(), 5);
}

void TestFilterListDialog::typeList()
{
    FilterListDialog dialog;
    // The 22 rows are "All Types" followed by 21 type codes.
    QCOMPARE(dialog.listBoxType->count(), 22);
    QCOMPARE(dialog.listBoxType->currentRow(), 0);
    QCOMPARE(dialog.listBoxType->item(0)->text(), QStringLiteral("All Types"));
    QCOMPARE(dialog.listBoxType->item(14)->text(),
             QStringLiteral("24: Rail route (\"lucky bastard\" mission only)"));
    // Every row after the first begins with a two-digit code, read here as its first two
    // characters, so "08: ..." gives 8. The codes rise strictly but skip values, so row 14 carries
    // code 24.
    QList<int> codes;
    for (int row = 1; row < dialog.listBoxType->count(); ++row)
        codes << dialog.listBoxType->item(row)->text().left(2).toInt();
    QCOMPARE(codes, QList<int>({1, 2, 4, 5, 6, 8, 9, 12, 18, 20, 21, 22, 23, 24, 25, 27, 28,
                                30, 34, 35, 36}));
}

void TestFilterListDialog::fitsAtDesktopFont_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("pointSize"); // 0: the desktop's own font
    for (const char *language : {"en", "de", "fr", "es"})
        QTest::addRow("%s", language) << QString::fromLatin1(language) << 0.0;
    // Only English and German are also checked at 14 points.
    QTest::addRow("en, large font") << "en" << 14.0;
    QTest::addRow("de, large font") << "de" << 14.0;
}

// Every caption shows whole in the desktop's font, in every language, and
// no box or button is drawn across another. The dialog lies on the screen it
// opens on: with a large font on this 800-pixel screen the hint wraps and the
// type list scrolls sideways rather than the dialog growing past the edge.
void TestFilterListDialog::fitsAtDesktopFont()
{
    QFETCH(QString, language);
    QFETCH(qreal, pointSize);

    // The desktop font is kept so it can be restored and used as the base for the larger size.
    const QFont desktop = QApplication::font();
    QFont font = desktop;
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    // Set before the dialog is built, so its layout is computed at this size.
    QApplication::setFont(font);
    QTranslator catalogue;
    // English captions are the source strings and need no catalogue; other languages load
    // vted_<language>.qm from VTED_QM_DIR, and a missing file fails with its path.
    if (language != QLatin1String("en")) {
        const QString file = QStringLiteral(VTED_QM_DIR "/vted_%1.qm").arg(language);
        QVERIFY2(catalogue.load(file), qPrintable(file));
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
    }
    FilterListDialog dialog(nullptr, nullptr, true);
    // The catalogue reaches a dialog as a posted announcement, as in the
    // program, where it is installed after the dialog is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The translator and font are restored before any check, because a failing QVERIFY returns
    // from the case and would leave them set for the following rows.
    QCoreApplication::removeTranslator(&catalogue);
    QApplication::setFont(desktop);

    // Proves that the German catalogue took effect, using a caption it is known to change.
    if (language == QLatin1String("de"))
        QCOMPARE(dialog.buttonCancel->text(), QStringLiteral("Abbrechen"));
    QVERIFY(dialog.width() >= 545);
    QVERIFY(dialog.height() >= 275);
    // The frame geometry includes the window decorations and must fit the available area of the
    // screen the dialog opened on; the message reports both sizes.
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY2(dialog.frameGeometry().width() <= screen.width()
                 && dialog.frameGeometry().height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2 on a screen of %3 x %4")
                            .arg(dialog.frameGeometry().width())
                            .arg(dialog.frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));

    const QList<QWidget *> captioned{
        dialog.radioNameStartsWith, dialog.radioNameContains, dialog.radioNameEndsWith,
        dialog.checkBoxIDMin,       dialog.checkBoxIDMax,     dialog.labelHint,
        dialog.buttonOK,            dialog.buttonCancel,      dialog.lineEditName,
        dialog.spinBoxIDMin,        dialog.spinBoxIDMax};
    for (QWidget *w : captioned) {
        // A wrapped hint needs the height of its lines at the width it got.
        if (w == dialog.labelHint && dialog.labelHint->wordWrap()) {
            QVERIFY2(w->height() >= w->heightForWidth(w->width()),
                     qPrintable(QStringLiteral("labelHint is %1 high but needs %2")
                                    .arg(w->height())
                                    .arg(w->heightForWidth(w->width()))));
            continue;
        }
        // Every other captioned widget must get at least its size hint, so no caption or value is
        // clipped.
        QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->sizeHint().height(),
                 qPrintable(QStringLiteral("%1 is %2 x %3 but needs %4 x %5")
                                .arg(w->objectName())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(w->sizeHint().width())
                                .arg(w->sizeHint().height())));
    }
    const QList<QGroupBox *> boxes{dialog.buttonGroupName, dialog.buttonGroupID,
                                   dialog.groupBoxHint, dialog.buttonGroupType};
    for (QGroupBox *box : boxes) {
        // A group box title is not a child widget, so its width is measured from the box's font,
        // and the box must be strictly wider.
        const int titleWidth = box->fontMetrics().horizontalAdvance(box->title());
        QVERIFY2(box->width() >= box->minimumSizeHint().width() && box->width() > titleWidth,
                 qPrintable(box->objectName()));
        // The children stay inside the box, below its title, and apart.
        const QList<QWidget *> children = box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            QVERIFY2(box->contentsRect().contains(child->geometry()),
                     qPrintable(child->objectName()));
            // Each pair is checked in both orders; QRect::intersects needs a shared pixel, so
            // widgets that only touch at an edge pass.
            for (QWidget *other : children) {
                if (other != child)
                    QVERIFY2(!child->geometry().intersects(other->geometry()),
                             qPrintable(child->objectName() + " / " + other->objectName()));
            }
        }
    }
    // The four boxes and two buttons must lie within the dialog and must not overlap one another;
    // each geometry is in its parent's coordinates and is compared with the dialog's own
    // rectangle.
    const QList<QWidget *> parts{dialog.buttonGroupName, dialog.buttonGroupID,
                                 dialog.groupBoxHint,    dialog.buttonGroupType,
                                 dialog.buttonOK,        dialog.buttonCancel};
    for (QWidget *part : parts) {
        QVERIFY2(dialog.rect().contains(part->geometry()), qPrintable(part->objectName()));
        for (QWidget *other : parts) {
            if (other != part)
                QVERIFY2(!part->geometry().intersects(other->geometry()),
                         qPrintable(part->objectName() + " / " + other->objectName()));
        }
    }
    // Each type is shown whole, or the list scrolls far enough to show it.
    QListWidget *types = dialog.listBoxType;
    // reach is the first x that scrolling cannot bring into view: with a 200-pixel viewport and a
    // scroll maximum of 50, an item whose right edge is at 249 passes and one at 250 fails.
    const int reach = types->viewport()->width() + types->horizontalScrollBar()->maximum();
    for (int row = 0; row < types->count(); ++row)
        QVERIFY2(types->visualItemRect(types->item(row)).right() < reach,
                 qPrintable(types->item(row)->text()));
    // At the desktop's own size nothing may wrap or scroll sideways; these fallbacks are allowed
    // only in the 14-point rows.
    if (pointSize == 0) {
        QVERIFY(!dialog.labelHint->wordWrap());
        QCOMPARE(types->horizontalScrollBar()->maximum(), 0);
    }
    // No text is shrunk below what the user reads elsewhere.
    for (QWidget *w : dialog.findChildren<QWidget *>())
        QVERIFY2(w->font().pointSizeF() >= font.pointSizeF() - 1, qPrintable(w->objectName()));
}

void TestFilterListDialog::tabChain_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addRow("contains") << "radioNameContains";
    QTest::addRow("starts with") << "radioNameStartsWith";
    QTest::addRow("ends with") << "radioNameEndsWith";
}

// The focus starts in the name; Tab stops once in the name modes, on the
// checked one, and then follows the boxes down to the buttons.
void TestFilterListDialog::tabChain()
{
    QFETCH(QString, mode);
    FilterListDialog dialog(nullptr, nullptr, true);
    // The data value is the object name of a radio button, which is looked up at run time.
    auto *checked = dialog.findChild<QRadioButton *>(mode);
    checked->setChecked(true);
    // Both bounds are checked, so their spin boxes are enabled and take part in the chain.
    dialog.checkBoxIDMin->setChecked(true);
    dialog.checkBoxIDMax->setChecked(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Focus starts in the name field whichever mode is checked.
    QCOMPARE(QApplication::focusWidget(), dialog.lineEditName);

    // The chain ends with the name field again, so the last step checks that Tab wraps round from
    // Cancel.
    const QList<QWidget *> chain{dialog.lineEditName,  checked,
                                 dialog.checkBoxIDMin, dialog.spinBoxIDMin,
                                 dialog.checkBoxIDMax, dialog.spinBoxIDMax,
                                 dialog.listBoxType,   dialog.buttonOK,
                                 dialog.buttonCancel,  dialog.lineEditName};
    // Maps the focus widget to its chain entry: the loop climbs from a spin box's inner line edit
    // to the spin box itself and returns any other widget unchanged.
    const auto focused = [] {
        QWidget *w = QApplication::focusWidget();
        // A spin box takes the focus in its inner edit.
        while (w && !w->objectName().startsWith(QLatin1String("spinBox")) && w->parentWidget()
               && qobject_cast<QSpinBox *>(w->parentWidget()))
            w = w->parentWidget();
        return w;
    };
    // Tab from each entry must land on the next one, which takes nine presses for the ten entries.
    for (int i = 1; i < int(chain.size()); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), chain[i]);
    }
    // Backtab retraces the chain from the final name entry down to index 0.
    for (int i = int(chain.size()) - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focused(), chain[i]);
    }

    // The arrow keys move within the modes, and Tab follows the new one.
    QTest::keyClick(dialog.lineEditName, Qt::Key_Tab);
    // Ends-with has no neighbour on its right, so it moves left while the other two move right;
    // the arrow key both moves the focus and checks the new button.
    QTest::keyClick(checked, checked == dialog.radioNameEndsWith ? Qt::Key_Left : Qt::Key_Right);
    QVERIFY(!checked->isChecked());
    QAbstractButton *moved = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    QVERIFY(moved && moved->isChecked());
    // Only the checked mode sits in the tab chain, so Backtab and Tab pass directly between the
    // name field and the newly checked button.
    QTest::keyClick(moved, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), dialog.lineEditName);
    QTest::keyClick(dialog.lineEditName, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), moved);

    // A dialog shown again starts in the name once more.
    dialog.buttonCancel->setFocus();
    // Hiding and showing again must put the focus back in the name field even though Cancel held
    // it.
    dialog.hide();
    dialog.show();
    QCOMPARE(dialog.focusWidget(), dialog.lineEditName);
}

void TestFilterListDialog::oneTypeAlwaysSelected_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("selected");
    // selected is the only row expected to be selected after the click: a Ctrl+click neither adds
    // a second row nor deselects the row it hits.
    QTest::addRow("click") << 6 << Qt::KeyboardModifiers() << 6;
    QTest::addRow("ctrl+click on another") << 6 << Qt::KeyboardModifiers(Qt::ControlModifier) << 6;
    QTest::addRow("ctrl+click on the selected") << 4 << Qt::KeyboardModifiers(Qt::ControlModifier)
                                                << 4;
    QTest::addRow("ctrl+click on All Types") << 0 << Qt::KeyboardModifiers(Qt::ControlModifier)
                                             << 0;
}

void TestFilterListDialog::oneTypeAlwaysSelected()
{
    QFETCH(int, row);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, selected);

    FilterListDialog dialog(nullptr, nullptr, true);
    QListWidget *types = dialog.listBoxType;
    // At start "All Types" stands selected.
    QCOMPARE(types->selectedItems(), QList<QListWidgetItem *>{types->item(0)});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // For the other rows, row 4 is made current first, so the Ctrl+click on row 4 hits the row
    // that is already selected; the All Types case keeps its initial selection.
    if (row != 0)
        types->setCurrentRow(4);
    QSignalSpy spy(&dialog, &FilterListDialog::filterCurrentList);

    // The click goes to the viewport at the centre of the item's rectangle, which is given in
    // viewport coordinates.
    QTest::mouseClick(types->viewport(), Qt::LeftButton, modifiers,
                      types->visualItemRect(types->item(row)).center());
    QCOMPARE(types->selectedItems(), QList<QListWidgetItem *>{types->item(selected)});
    QCOMPARE(types->currentRow(), selected);
    // Ctrl+Space toggles the selection from the keyboard.
    types->setFocus();
    // Ctrl+Space on the selected current row must not leave the list with nothing selected.
    QTest::keyClick(types, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(types->selectedItems(), QList<QListWidgetItem *>{types->item(selected)});

    dialog.emitFilter();
    QCOMPARE(spy.size(), 1);
    // The fifth argument is -1 for All Types and otherwise the row's code, for example 8 for row
    // 6.
    QCOMPARE(spy.first().at(4).toInt(),
             selected == 0 ? -1 : types->item(selected)->text().left(2).toInt());
}

void TestFilterListDialog::request_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("minValue"); // -1: box left unchecked
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("typeRow"); // -1: left as it starts
    QTest::addColumn<Request>("expected");

    // Contains is checked at the start, so an untouched dialog sends mode 1, no bounds and type
    // -1.
    QTest::addRow("untouched") << "" << "" << -1 << -1 << -1 << makeRequest("", 1, -1, -1, -1);
    QTest::addRow("starts with") << "door" << "radioNameStartsWith" << -1 << -1 << -1
                                 << makeRequest("door", 0, -1, -1, -1);
    // The name is sent together with its surrounding spaces.
    QTest::addRow("ends with, untrimmed") << " door " << "radioNameEndsWith" << -1 << -1 << -1
                                          << makeRequest(" door ", 2, -1, -1, -1);
    // A checked bound of 0 is sent as 0, which keeps it apart from -1 for no bound.
    QTest::addRow("lowest id 0 is a bound") << "" << "" << 0 << -1 << -1
                                            << makeRequest("", 1, 0, -1, -1);
    // The lowest id may exceed the highest one, and both are passed on as entered.
    QTest::addRow("crossed bounds sent unchanged")
        << "" << "" << 500 << 100 << -1 << makeRequest("", 1, 500, 100, -1);
    QTest::addRow("highest id at the top") << "" << "" << -1 << 99999999 << -1
                                           << makeRequest("", 1, -1, 99999999, -1);
    QTest::addRow("All Types") << "" << "" << -1 << -1 << 0 << makeRequest("", 1, -1, -1, -1);
    // Rows 6, 7 and 21 send their codes 8, 9 and 36, not their row numbers.
    QTest::addRow("08: Trolley") << "" << "" << -1 << -1 << 6 << makeRequest("", 1, -1, -1, 8);
    QTest::addRow("09: A chair") << "" << "" << -1 << -1 << 7 << makeRequest("", 1, -1, -1, 9);
    QTest::addRow("36: Truck") << "" << "" << -1 << -1 << 21 << makeRequest("", 1, -1, -1, 36);
    // Row 16 carries code 27.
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
    // Shown, so that the OK click can also be seen hiding the dialog.
    dialog.show();
    QSignalSpy spy(&dialog, &FilterListDialog::filterCurrentList);

    dialog.lineEditName->setText(name);
    if (!radio.isEmpty())
        dialog.findChild<QRadioButton *>(radio)->click();
    if (minValue != -1) {
        // click() goes through the same signals as a user's click, which also enables the matching
        // spin box.
        dialog.checkBoxIDMin->click();
        dialog.spinBoxIDMin->setValue(minValue);
    }
    if (maxValue != -1) {
        dialog.checkBoxIDMax->click();
        dialog.spinBoxIDMax->setValue(maxValue);
    }
    if (typeRow != -1)
        dialog.listBoxType->setCurrentRow(typeRow);

    // One OK click must give exactly one emission carrying all five values, and must hide the
    // dialog.
    QTest::mouseClick(dialog.buttonOK, Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first(), expected);
    QVERIFY(!dialog.isVisible());
}

void TestFilterListDialog::okAcceptsBeforeEmitting()
{
    FilterListDialog dialog(nullptr, nullptr, true);
    dialog.show();
    // These start values are the opposite of the expected ones, so a signal that never fires fails
    // both checks.
    int resultAtEmit = -1;
    bool visibleAtEmit = true;
    // The lambda reads the dialog's state at the moment of emission, so any receiver sees a dialog
    // that is already accepted and hidden.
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

    // Changes made before rejecting must not be sent by any of the three ways out.
    dialog.lineEditName->setText("door");
    dialog.checkBoxIDMin->click();
    dialog.listBoxType->setCurrentRow(3);
    // Escape goes to the name field and reaches the dialog's own key handling; close() goes
    // through the close event, which rejects a visible QDialog.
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
    // Never shown: emitFilter sends the current state without going through OK.
    FilterListDialog dialog;
    QSignalSpy spy(&dialog, &FilterListDialog::filterCurrentList);

    dialog.checkBoxIDMax->click();
    QVERIFY(dialog.spinBoxIDMax->isEnabled());
    QVERIFY(!dialog.spinBoxIDMin->isEnabled());
    dialog.spinBoxIDMax->setValue(250);
    dialog.emitFilter();

    // Unchecking disables the spin box and sends -1 but keeps the value 250, so checking it again
    // sends 250 once more.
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
    // The lowest bound stays unchecked in all three emissions.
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

    // The second showing starts with the values left by the first, so OK alone repeats the
    // request: name "crate", mode 2 for ends-with, lowest 7, no highest and code 5 from row 4.
    dialog.show();
    dialog.buttonOK->click();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1), makeRequest("crate", 2, 7, -1, 5));
    QCOMPARE(spy.at(0), spy.at(1));
}

void TestFilterListDialog::languageChange()
{
    FilterListDialog dialog(nullptr, nullptr, true);
    // Row 6 is made current before the change to show that the refill does not keep it.
    dialog.listBoxType->setCurrentRow(6);
    QSignalSpy spy(&dialog, &FilterListDialog::filterCurrentList);

    ShoutingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // installTranslator posts a LanguageChange event, and sending the posted events delivers it at
    // once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // Row 6 now reads "08: TROLLEY (VERY ...", with its code still in front.
    QCOMPARE(dialog.listBoxType->item(6)->text().left(12), QStringLiteral("08: TROLLEY "));
    QCOMPARE(dialog.listBoxType->count(), 22);
    QVERIFY(dialog.buttonOK->text().startsWith("OK ("));
    // The empty hint title stays empty, although this translator turns even an empty source text
    // into a non-empty one.
    QCOMPARE(dialog.groupBoxHint->title(), QString());
    // The dialog grows with its longer texts.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.width() > 545);
    QVERIFY(dialog.buttonOK->width() >= dialog.buttonOK->sizeHint().width());

    // The refill goes back to "All Types".
    QCOMPARE(dialog.listBoxType->currentRow(), 0);
    // Three emissions follow: one straight after the refill, one after All Types is chosen
    // explicitly, and one after row 6 is chosen, which still sends 8 under the translation.
    dialog.emitFilter();
    dialog.listBoxType->setCurrentRow(0);
    dialog.emitFilter();
    dialog.listBoxType->setCurrentRow(6);
    dialog.emitFilter();

    // Removing the translator and delivering the event brings back the source caption "Ok", which
    // the translator had turned into "OK (VERY LONG ...)".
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
