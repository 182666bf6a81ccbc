#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// The property panel of the object selected in the objects list. It only
// builds and resets its widgets; the main window fills and reads them.
class ObjectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ObjectWidget(QWidget *parent = nullptr, const char *name = nullptr);
    ~ObjectWidget() override;

    int entryIndex = 0;
    QLabel *titleLabel;
    QLineEdit *coordinateXEdit;
    QLineEdit *coordinateYEdit;
    QLineEdit *coordinateZEdit;
    QLineEdit *rotation0Edit;
    QLineEdit *rotation1Edit;
    QLineEdit *rotation2Edit;
    QLineEdit *rotation3Edit;
    QLineEdit *scalingXEdit;
    QLineEdit *scalingYEdit;
    QLineEdit *scalingZEdit;
    QLineEdit *sectorEdit;
    QPushButton *applyStandardButton;
    QLineEdit *modelEdit;
    QString oldModel;
    QPushButton *applyModelButton;
    // Holds the fields; it scrolls only when they do not fit.
    QScrollArea *scrollArea;

    // The values and texts the ten edits were last filled with, so that an
    // Apply writes an untouched value back bit for bit instead of the
    // rounded text it shows.
    std::array<float, 10> filledValues{};
    std::array<QString, 10> filledTexts;

    // Coordinates x, y, z, the four rotation values, scaling x, y, z.
    [[nodiscard]] std::array<QLineEdit *, 10> placementEdits() const;

public slots:
    void clearAll();
};
