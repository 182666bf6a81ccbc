#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Composes a filter request for the entry list in front: a name text with a
// name mode, optional lowest and highest entry indices and an optional
// definition type. The request signal is its only output.
class FilterListDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FilterListDialog(QWidget *parent = nullptr, const char *name = nullptr,
                              bool modal = false, Qt::WindowFlags fl = {});

    QGroupBox *buttonGroupID;
    QCheckBox *checkBoxIDMax;
    QCheckBox *checkBoxIDMin;
    QSpinBox *spinBoxIDMin;
    QSpinBox *spinBoxIDMax;
    QGroupBox *groupBoxHint;
    QLabel *labelHint;
    QPushButton *buttonOK;
    QPushButton *buttonCancel;
    QGroupBox *buttonGroupName;
    QRadioButton *radioNameEndsWith;
    QRadioButton *radioNameStartsWith;
    QLineEdit *lineEditName;
    QRadioButton *radioNameContains;
    QGroupBox *buttonGroupType;
    QListWidget *listBoxType;

    // Fitted to the screen it opens on before it is shown.
    void setVisible(bool visible) override;

signals:
    // Name text, name mode (0 starts with, 1 contains, 2 ends with), lowest
    // ID, highest ID, type code; -1 leaves a test out.
    void filterCurrentList(const QString &text, int mode, int lowestId, int highestId, int type);

public slots:
    void emitFilter();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected slots:
    virtual void languageChange();

protected:
    QGridLayout *FilterListDialogLayout;
    QHBoxLayout *bottomLayout;
    QGridLayout *buttonGroupTypeLayout;
    // Keeps exactly one name mode checked.
    QButtonGroup *nameModeGroup;

private:
    void tabToCheckedMode();
    void keepTypeSelected();
    void fitToScreen();

    // The type list's width with its longest entry shown whole.
    int wholeTypesWidth = 0;
};
