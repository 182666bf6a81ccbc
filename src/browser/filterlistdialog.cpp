#include "filterlistdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QRadioButton>
#include <QScreen>
#include <QSpacerItem>
#include <QSpinBox>

#include "filterlistdialog_icon.xpm"

#include <algorithm>

namespace {

void setUpIdSpinBox(QSpinBox *box)
{
    box->setRange(0, 99999999);
    box->setSingleStep(1);
    box->setValue(0);
    box->setEnabled(false);
}

} // namespace

FilterListDialog::FilterListDialog(QWidget *parent, const char *name, bool modal,
                                   Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "FilterListDialog"));
    setModal(modal);
    setWindowIcon(QPixmap(filterlistdialog_icon));

    // The form was once drawn for one pixel size and one small font. Today's
    // desktop fonts and the longer translations do not fit that, so every box
    // is laid out from the desktop's font and the dialog takes the size its
    // contents need, never less than the form's own 545 x 275.
    FilterListDialogLayout = new QGridLayout(this);
    FilterListDialogLayout->setObjectName(QStringLiteral("FilterListDialogLayout"));
    FilterListDialogLayout->setContentsMargins(11, 11, 11, 11);
    FilterListDialogLayout->setSpacing(6);
    FilterListDialogLayout->setSizeConstraint(QLayout::SetFixedSize);

    buttonGroupID = new QGroupBox(this);
    buttonGroupID->setObjectName(QStringLiteral("buttonGroupID"));
    buttonGroupID->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    buttonGroupID->setMinimumWidth(229);
    checkBoxIDMax = new QCheckBox(buttonGroupID);
    checkBoxIDMax->setObjectName(QStringLiteral("checkBoxIDMax"));
    checkBoxIDMin = new QCheckBox(buttonGroupID);
    checkBoxIDMin->setObjectName(QStringLiteral("checkBoxIDMin"));
    spinBoxIDMin = new QSpinBox(buttonGroupID);
    spinBoxIDMin->setObjectName(QStringLiteral("spinBoxIDMin"));
    setUpIdSpinBox(spinBoxIDMin);
    spinBoxIDMax = new QSpinBox(buttonGroupID);
    spinBoxIDMax->setObjectName(QStringLiteral("spinBoxIDMax"));
    setUpIdSpinBox(spinBoxIDMax);
    auto *idLayout = new QGridLayout(buttonGroupID);
    idLayout->addWidget(checkBoxIDMin, 0, 0);
    idLayout->addWidget(spinBoxIDMin, 0, 2);
    idLayout->addWidget(checkBoxIDMax, 1, 0);
    idLayout->addWidget(spinBoxIDMax, 1, 2);
    idLayout->setColumnStretch(1, 1);
    FilterListDialogLayout->addWidget(buttonGroupID, 1, 0);

    groupBoxHint = new QGroupBox(this);
    groupBoxHint->setObjectName(QStringLiteral("groupBoxHint"));
    groupBoxHint->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    groupBoxHint->setMinimumSize(229, 81);
    groupBoxHint->setFlat(false);
    labelHint = new QLabel(groupBoxHint);
    labelHint->setObjectName(QStringLiteral("labelHint"));
    labelHint->setAutoFillBackground(true);
    labelHint->setBackgroundRole(QPalette::Base);
    labelHint->setFrameShape(QFrame::NoFrame);
    labelHint->setAlignment(Qt::AlignTop);
    auto *hintLayout = new QVBoxLayout(groupBoxHint);
    hintLayout->setContentsMargins(5, 5, 5, 5);
    hintLayout->addWidget(labelHint);
    FilterListDialogLayout->addWidget(groupBoxHint, 2, 0, 2, 1);

    bottomLayout = new QHBoxLayout();
    bottomLayout->setObjectName(QStringLiteral("bottomLayout"));
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(6);
    bottomLayout->addItem(new QSpacerItem(0, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonOK = new QPushButton(this);
    buttonOK->setObjectName(QStringLiteral("buttonOK"));
    bottomLayout->addWidget(buttonOK);
    buttonCancel = new QPushButton(this);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    bottomLayout->addWidget(buttonCancel);
    FilterListDialogLayout->addLayout(bottomLayout, 3, 1);

    buttonGroupName = new QGroupBox(this);
    buttonGroupName->setObjectName(QStringLiteral("buttonGroupName"));
    buttonGroupName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    buttonGroupName->setMinimumWidth(229);
    radioNameEndsWith = new QRadioButton(buttonGroupName);
    radioNameEndsWith->setObjectName(QStringLiteral("radioNameEndsWith"));
    radioNameStartsWith = new QRadioButton(buttonGroupName);
    radioNameStartsWith->setObjectName(QStringLiteral("radioNameStartsWith"));
    lineEditName = new QLineEdit(buttonGroupName);
    lineEditName->setObjectName(QStringLiteral("lineEditName"));
    radioNameContains = new QRadioButton(buttonGroupName);
    radioNameContains->setObjectName(QStringLiteral("radioNameContains"));
    radioNameContains->setChecked(true);
    nameModeGroup = new QButtonGroup(buttonGroupName);
    nameModeGroup->addButton(radioNameStartsWith);
    nameModeGroup->addButton(radioNameContains);
    nameModeGroup->addButton(radioNameEndsWith);
    auto *nameLayout = new QGridLayout(buttonGroupName);
    nameLayout->addWidget(lineEditName, 0, 0, 1, 3);
    nameLayout->addWidget(radioNameStartsWith, 1, 0);
    nameLayout->addWidget(radioNameContains, 1, 1);
    nameLayout->addWidget(radioNameEndsWith, 1, 2);
    FilterListDialogLayout->addWidget(buttonGroupName, 0, 0);

    buttonGroupType = new QGroupBox(this);
    buttonGroupType->setObjectName(QStringLiteral("buttonGroupType"));
    buttonGroupType->setMinimumSize(288, 224);
    buttonGroupTypeLayout = new QGridLayout(buttonGroupType);
    buttonGroupTypeLayout->setContentsMargins(11, 11, 11, 11);
    buttonGroupTypeLayout->setSpacing(6);
    listBoxType = new QListWidget(buttonGroupType);
    listBoxType->setObjectName(QStringLiteral("listBoxType"));
    buttonGroupTypeLayout->addWidget(listBoxType, 0, 0, 1, 3);
    FilterListDialogLayout->addWidget(buttonGroupType, 0, 1, 3, 1);

    languageChange();

    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonOK, &QPushButton::clicked, this, &FilterListDialog::emitFilter);
    connect(checkBoxIDMax, &QCheckBox::toggled, spinBoxIDMax, &QSpinBox::setEnabled);
    connect(checkBoxIDMin, &QCheckBox::toggled, spinBoxIDMin, &QSpinBox::setEnabled);
    connect(nameModeGroup, &QButtonGroup::buttonToggled, this,
            &FilterListDialog::tabToCheckedMode);
    connect(listBoxType, &QListWidget::itemSelectionChanged, this,
            &FilterListDialog::keepTypeSelected);

    // The three name modes sit side by side in the chain; only the checked
    // one is a Tab stop (the arrow keys move between them), so Tab goes from
    // the name to the mode and on to the ID box.
    setTabOrder(lineEditName, radioNameStartsWith);
    setTabOrder(radioNameStartsWith, radioNameContains);
    setTabOrder(radioNameContains, radioNameEndsWith);
    setTabOrder(radioNameEndsWith, checkBoxIDMin);
    setTabOrder(checkBoxIDMin, spinBoxIDMin);
    setTabOrder(spinBoxIDMin, checkBoxIDMax);
    setTabOrder(checkBoxIDMax, spinBoxIDMax);
    setTabOrder(spinBoxIDMax, listBoxType);
    setTabOrder(listBoxType, buttonOK);
    setTabOrder(buttonOK, buttonCancel);
    tabToCheckedMode();
}

void FilterListDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing starts where a filter starts: in the name.
    if (!event->spontaneous())
        lineEditName->setFocus(Qt::OtherFocusReason);
}

void FilterListDialog::tabToCheckedMode()
{
    for (QAbstractButton *mode : nameModeGroup->buttons()) {
        const Qt::FocusPolicy policy = mode->focusPolicy();
        mode->setFocusPolicy(mode->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                               : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// A Ctrl+click or Ctrl+Space on the selected type would leave the list with
// no type highlighted while that type is still sent; the current type stays
// selected instead.
void FilterListDialog::keepTypeSelected()
{
    QListWidgetItem *current = listBoxType->currentItem();
    if (current && listBoxType->selectedItems().isEmpty())
        current->setSelected(true);
}

void FilterListDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}

void FilterListDialog::languageChange()
{
    setWindowTitle(tr("Filter current list"));
    buttonGroupID->setTitle(tr("Filter by ID"));
    checkBoxIDMax->setText(tr("Highest ID"));
    checkBoxIDMin->setText(tr("Lowest ID"));
    groupBoxHint->setTitle(QString());
    labelHint->setText(tr("In this dialog you can filter the list so that only\n"
                          "items with, for example, type 05 are shown.\n"
                          "You can also hide all items that don't start with,\n"
                          "contain or end with the string you've typed into\n"
                          "the line above before or search by ID."));
    buttonOK->setText(tr("Ok"));
    buttonCancel->setText(tr("Cancel"));
    buttonGroupName->setTitle(tr("Filter by Name"));
    radioNameEndsWith->setText(tr("ends with"));
    radioNameStartsWith->setText(tr("starts with"));
    radioNameContains->setText(tr("contains"));
    buttonGroupType->setTitle(tr("Filter by Type"));

    // Every entry after the first starts with its two-digit type code, which
    // a translation keeps: emitFilter() reads the code from the text.
    listBoxType->clear();
    listBoxType->addItems({
        tr("All Types"),
        tr("01: Non-solid, visible object"),
        tr("02: Player"),
        tr("04: Car"),
        tr("05: Standart script"),
        tr("06: Door definitions"),
        tr("08: Trolley"),
        tr("09: A chair in the villa-mission"),
        tr("12: List of traffic car names"),
        tr("18: List of names of human models"),
        tr("20: Part of the scene.4ds"),
        tr("21: Dogs"),
        tr("22: Plane"),
        tr("23: Solid Objects (with Clipping)"),
        tr("24: Rail route (\"lucky bastard\" mission only)"),
        tr("25: Pumpar"),
        tr("27: Enemy with script"),
        tr("28: Race cameras"),
        tr("30: Wagons (\"lucky bastard\" mission only)"),
        tr("34: Clocks"),
        tr("35: Boxes"),
        tr("36: Truck"),
    });
    // One type is always selected; after a refill that is "All Types".
    listBoxType->setCurrentRow(0);
    // The list is as wide as its longest entry, so no type is shown cut.
    wholeTypesWidth = listBoxType->sizeHintForColumn(0) + 2 * listBoxType->frameWidth()
                      + listBoxType->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                          listBoxType);
    listBoxType->setMinimumWidth(wholeTypesWidth);
    if (isVisible())
        fitToScreen();
}

void FilterListDialog::setVisible(bool visible)
{
    if (visible)
        fitToScreen();
    QDialog::setVisible(visible);
}

// With a large desktop font the form can grow wider than a small screen, and
// its buttons would lie beyond the edge. Where it does not fit, the type list
// narrows first and scrolls sideways (the codes in front stay in view); if
// that is not enough, the hint wraps into the width of the boxes above it.
void FilterListDialog::fitToScreen()
{
    const QScreen *where = parentWidget() ? parentWidget()->screen() : screen();
    labelHint->setWordWrap(false);
    labelHint->setMaximumWidth(QWIDGETSIZE_MAX);
    listBoxType->setMinimumWidth(wholeTypesWidth);
    if (!where)
        return;
    // Until the window manager has framed the dialog, its frame is taken to
    // be as wide as the main window's.
    int frame = frameGeometry().width() - geometry().width();
    if (frame <= 0 && parentWidget())
        frame = parentWidget()->frameGeometry().width() - parentWidget()->width();
    if (frame <= 0)
        frame = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int room = where->availableGeometry().width() - frame;
    // The grid keeps the sizes the two boxes had; a changed list or hint
    // inside them must reach it before the dialog's size is worked out.
    const auto relayout = [this] {
        buttonGroupType->updateGeometry();
        groupBoxHint->updateGeometry();
        FilterListDialogLayout->invalidate();
        FilterListDialogLayout->activate();
    };
    relayout();
    int excess = sizeHint().width() - room;
    if (excess <= 0)
        return;
    // Narrower than its first entry the list would show no whole word.
    const int narrowest = listBoxType->fontMetrics().horizontalAdvance(listBoxType->item(0)->text())
                          + 2 * listBoxType->frameWidth()
                          + listBoxType->style()->pixelMetric(QStyle::PM_ScrollBarExtent,
                                                              nullptr, listBoxType);
    listBoxType->setMinimumWidth(std::max(narrowest, wholeTypesWidth - excess));
    relayout();
    excess = sizeHint().width() - room;
    if (excess <= 0)
        return;
    const int besideHint = groupBoxHint->sizeHint().width() - labelHint->sizeHint().width();
    const int column =
        std::max(buttonGroupName->sizeHint().width(), buttonGroupID->sizeHint().width());
    labelHint->setWordWrap(true);
    labelHint->setMaximumWidth(std::max(column - besideHint, labelHint->minimumSizeHint().width()));
    relayout();
}

void FilterListDialog::emitFilter()
{
    int mode = -1;
    if (radioNameStartsWith->isChecked())
        mode = 0;
    else if (radioNameContains->isChecked())
        mode = 1;
    else if (radioNameEndsWith->isChecked())
        mode = 2;

    const int lowestId = checkBoxIDMin->isChecked() ? spinBoxIDMin->value() : -1;
    const int highestId = checkBoxIDMax->isChecked() ? spinBoxIDMax->value() : -1;

    int type = -1;
    const int row = listBoxType->currentRow();
    if (row > 0)
        type = listBoxType->item(row)->text().left(2).toInt(nullptr, 10);

    emit filterCurrentList(lineEditName->text(), mode, lowestId, highestId, type);
}
