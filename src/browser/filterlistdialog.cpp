#include "filterlistdialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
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
    // The form is laid out by hand for this one size, in every language.
    setMinimumSize(545, 275);
    setMaximumSize(545, 275);
    setWindowIcon(QPixmap(filterlistdialog_icon));

    FilterListDialogLayout = new QGridLayout(this);
    FilterListDialogLayout->setObjectName(QStringLiteral("FilterListDialogLayout"));
    FilterListDialogLayout->setContentsMargins(11, 11, 11, 11);
    FilterListDialogLayout->setSpacing(6);

    buttonGroupID = new QGroupBox(this);
    buttonGroupID->setObjectName(QStringLiteral("buttonGroupID"));
    buttonGroupID->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttonGroupID->setMinimumSize(229, 78);
    buttonGroupID->setMaximumSize(229, 78);
    checkBoxIDMax = new QCheckBox(buttonGroupID);
    checkBoxIDMax->setObjectName(QStringLiteral("checkBoxIDMax"));
    checkBoxIDMax->setGeometry(9, 53, 80, 21);
    checkBoxIDMin = new QCheckBox(buttonGroupID);
    checkBoxIDMin->setObjectName(QStringLiteral("checkBoxIDMin"));
    checkBoxIDMin->setGeometry(9, 23, 80, 21);
    spinBoxIDMin = new QSpinBox(buttonGroupID);
    spinBoxIDMin->setObjectName(QStringLiteral("spinBoxIDMin"));
    spinBoxIDMin->setGeometry(149, 23, 71, 21);
    setUpIdSpinBox(spinBoxIDMin);
    spinBoxIDMax = new QSpinBox(buttonGroupID);
    spinBoxIDMax->setObjectName(QStringLiteral("spinBoxIDMax"));
    spinBoxIDMax->setGeometry(149, 53, 71, 21);
    setUpIdSpinBox(spinBoxIDMax);
    FilterListDialogLayout->addWidget(buttonGroupID, 1, 0);

    groupBoxHint = new QGroupBox(this);
    groupBoxHint->setObjectName(QStringLiteral("groupBoxHint"));
    groupBoxHint->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    // As wide as the boxes above it: without a layout of its own the box
    // would shrink to its empty title.
    groupBoxHint->setMinimumSize(229, 81);
    groupBoxHint->setFlat(false);
    labelHint = new QLabel(groupBoxHint);
    labelHint->setObjectName(QStringLiteral("labelHint"));
    labelHint->setGeometry(5, 5, 220, 70);
    labelHint->setAutoFillBackground(true);
    labelHint->setBackgroundRole(QPalette::Base);
    labelHint->setFrameShape(QFrame::NoFrame);
    labelHint->setAlignment(Qt::AlignTop);
    FilterListDialogLayout->addWidget(groupBoxHint, 2, 0, 2, 1);

    bottomLayout = new QHBoxLayout();
    bottomLayout->setObjectName(QStringLiteral("bottomLayout"));
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(6);
    bottomLayout->addItem(new QSpacerItem(251, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonOK = new QPushButton(this);
    buttonOK->setObjectName(QStringLiteral("buttonOK"));
    bottomLayout->addWidget(buttonOK);
    buttonCancel = new QPushButton(this);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    bottomLayout->addWidget(buttonCancel);
    FilterListDialogLayout->addLayout(bottomLayout, 3, 1);

    buttonGroupName = new QGroupBox(this);
    buttonGroupName->setObjectName(QStringLiteral("buttonGroupName"));
    buttonGroupName->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttonGroupName->setMinimumSize(229, 92);
    buttonGroupName->setMaximumSize(229, 92);
    radioNameEndsWith = new QRadioButton(buttonGroupName);
    radioNameEndsWith->setObjectName(QStringLiteral("radioNameEndsWith"));
    radioNameEndsWith->setGeometry(154, 60, 67, 21);
    radioNameStartsWith = new QRadioButton(buttonGroupName);
    radioNameStartsWith->setObjectName(QStringLiteral("radioNameStartsWith"));
    radioNameStartsWith->setGeometry(8, 60, 73, 21);
    lineEditName = new QLineEdit(buttonGroupName);
    lineEditName->setObjectName(QStringLiteral("lineEditName"));
    lineEditName->setGeometry(10, 30, 210, 21);
    radioNameContains = new QRadioButton(buttonGroupName);
    radioNameContains->setObjectName(QStringLiteral("radioNameContains"));
    radioNameContains->setGeometry(84, 60, 63, 21);
    radioNameContains->setChecked(true);
    nameModeGroup = new QButtonGroup(buttonGroupName);
    nameModeGroup->addButton(radioNameStartsWith);
    nameModeGroup->addButton(radioNameContains);
    nameModeGroup->addButton(radioNameEndsWith);
    FilterListDialogLayout->addWidget(buttonGroupName, 0, 0);

    buttonGroupType = new QGroupBox(this);
    buttonGroupType->setObjectName(QStringLiteral("buttonGroupType"));
    buttonGroupType->setMinimumSize(288, 224);
    buttonGroupTypeLayout = new QGridLayout(buttonGroupType);
    buttonGroupTypeLayout->setContentsMargins(11, 11, 11, 11);
    buttonGroupTypeLayout->setSpacing(6);
    buttonGroupTypeLayout->setAlignment(Qt::AlignTop);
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

    setTabOrder(lineEditName, radioNameContains);
    setTabOrder(radioNameContains, checkBoxIDMin);
    setTabOrder(checkBoxIDMin, spinBoxIDMin);
    setTabOrder(spinBoxIDMin, checkBoxIDMax);
    setTabOrder(checkBoxIDMax, spinBoxIDMax);
    setTabOrder(spinBoxIDMax, listBoxType);
    setTabOrder(listBoxType, buttonOK);
    setTabOrder(buttonOK, buttonCancel);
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
    listBoxType->setCurrentRow(-1);

    fitFont();
}

void FilterListDialog::fitFont()
{
    // The buttons and the hint sit at widths made for a small dialog font;
    // today's default fonts are larger and would cut their captions off. So
    // the dialog takes the largest font up to 8 points in which they fit.
    const QFont base = QApplication::font(this);
    if (base.pointSizeF() <= 0)
        return;
    const QList<QWidget *> placed{radioNameStartsWith, radioNameContains, radioNameEndsWith,
                                  checkBoxIDMin,       checkBoxIDMax,     labelHint};
    QFont fitted = base;
    for (qreal size = qMin(base.pointSizeF(), 8.0); size >= 6.0; size -= 0.5) {
        fitted.setPointSizeF(size);
        setFont(fitted);
        const bool fits = std::all_of(placed.begin(), placed.end(), [](const QWidget *w) {
            const QSize hint = w->sizeHint();
            return hint.width() <= w->width() && hint.height() <= w->height();
        });
        if (fits)
            return;
    }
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
