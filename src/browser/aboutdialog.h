#pragma once

#include <QDialog>

class QPushButton;

// The modal About box with the credits; built once and shown again on demand.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr, const char *name = nullptr,
                         Qt::WindowFlags f = {});

    QPushButton *okButton;

    // The credits, translated when the box is built.
    [[nodiscard]] static QString creditsText();
};
