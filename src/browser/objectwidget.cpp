#include "objectwidget.h"

#include "fieldlimits.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

ObjectWidget::ObjectWidget(QWidget *parent, const char *name) : QWidget(parent)
{
    if (name)
        setObjectName(QLatin1String(name));

    // With large fonts on a small screen the fields need more room than the
    // window has: they scroll, so that every field and both Apply buttons
    // stay within reach instead of the window growing past the screen.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    outer->addWidget(scrollArea);
    auto *fields = new QWidget(scrollArea);

    auto *grid = new QGridLayout(fields);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);

    titleLabel = new QLabel(tr("No Object Selected"), fields);
    auto *coordinatesLabel = new QLabel(tr("Coordinates: "), fields);
    auto *rotationLabel = new QLabel(tr("Rotation: "), fields);
    auto *scalingLabel = new QLabel(tr("Scaling: "), fields);
    auto *sectorLabel = new QLabel(tr("Sector: "), fields);
    auto *modelLabel = new QLabel(tr("Model: "), fields);
    titleLabel->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold, false));

    // Creation order is the keyboard focus order.
    coordinateXEdit = new QLineEdit(fields);
    coordinateYEdit = new QLineEdit(fields);
    coordinateZEdit = new QLineEdit(fields);
    rotation0Edit = new QLineEdit(fields);
    rotation1Edit = new QLineEdit(fields);
    rotation2Edit = new QLineEdit(fields);
    rotation3Edit = new QLineEdit(fields);
    scalingXEdit = new QLineEdit(fields);
    scalingYEdit = new QLineEdit(fields);
    scalingZEdit = new QLineEdit(fields);
    sectorEdit = new QLineEdit(fields);
    // No command writes a sector: an editable field would take a change that
    // Apply then drops without a word. It can still be selected and copied.
    sectorEdit->setReadOnly(true);
    auto *spacer = new QSpacerItem(100, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
    applyStandardButton = new QPushButton(tr("Apply"), fields);
    modelEdit = new QLineEdit(fields);
    applyModelButton = new QPushButton(tr("Apply"), fields);

    grid->addWidget(titleLabel, 1, 1, 1, 5);
    grid->addWidget(coordinatesLabel, 3, 1);
    grid->addWidget(coordinateXEdit, 3, 2);
    grid->addWidget(coordinateYEdit, 3, 3);
    grid->addWidget(coordinateZEdit, 3, 4);
    grid->addWidget(rotationLabel, 4, 1);
    grid->addWidget(rotation0Edit, 4, 2);
    grid->addWidget(rotation1Edit, 4, 3);
    grid->addWidget(rotation2Edit, 4, 4);
    grid->addWidget(rotation3Edit, 4, 5, 1, 2);
    grid->addWidget(scalingLabel, 5, 1);
    grid->addWidget(scalingXEdit, 5, 2);
    grid->addWidget(scalingYEdit, 5, 3);
    grid->addWidget(scalingZEdit, 5, 4);
    grid->addWidget(sectorLabel, 6, 1);
    grid->addWidget(sectorEdit, 6, 2, 1, 2);
    grid->addItem(spacer, 6, 5);
    grid->addWidget(applyStandardButton, 6, 6);
    grid->addWidget(modelLabel, 8, 1);
    grid->addWidget(modelEdit, 8, 2);
    grid->addWidget(applyModelButton, 8, 6);
    // Without a stretch the toolkit hands the spare height to every row,
    // which pulls the title away from the fields; it belongs below them.
    grid->setRowStretch(9, 1);
    scrollArea->setWidget(fields);

    modelEdit->setMaxLength(fieldlimits::longestText);
}

ObjectWidget::~ObjectWidget() = default;

std::array<QLineEdit *, 10> ObjectWidget::placementEdits() const
{
    return {coordinateXEdit, coordinateYEdit, coordinateZEdit, rotation0Edit, rotation1Edit,
            rotation2Edit,   rotation3Edit,   scalingXEdit,    scalingYEdit,  scalingZEdit};
}

void ObjectWidget::clearAll()
{
    entryIndex = 0;
    titleLabel->setText(tr("No Object Selected"));
    for (QLineEdit *edit : placementEdits())
        edit->clear();
    sectorEdit->clear();
    applyStandardButton->setEnabled(false);
    // The model edit keeps its enabled state: only a shown object decides it.
    modelEdit->clear();
    oldModel.clear();
    applyModelButton->setEnabled(false);
    filledValues.fill(0.0F);
    for (QString &text : filledTexts)
        text.clear();
}
