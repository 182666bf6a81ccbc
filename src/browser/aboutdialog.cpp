/*
 * Builds the fixed-size modal About box: a read-only rich-text area filled from creditsText, above
 * an OK button that closes the dialog.
 */
#include "aboutdialog.h"

#include "projectinfo.h"

#include <QFont>
#include <QPushButton>
#include <QTextEdit>

AboutDialog::AboutDialog(QWidget *parent, const char *name, Qt::WindowFlags f) : QDialog(parent, f)
{
    if (name)
        setObjectName(QLatin1String(name));
    setModal(true);

    // Equal minimum and maximum sizes keep the user from resizing the box.
    setMinimumSize(270, 155);
    setMaximumSize(270, 155);
    setGeometry(400, 300, 270, 155);
    setWindowTitle(QStringLiteral("About"));

    auto *credits = new QTextEdit(this);
    credits->setReadOnly(true);
    credits->setGeometry(0, 0, 270, 130);
    const QFont font(QStringLiteral("Times"), 12, QFont::Bold, false);
    credits->setCurrentFont(font);
    // Rich text replaces the current format, so the names would otherwise
    // fall back to the widget's font.
    credits->document()->setDefaultFont(font);
    credits->setHtml(creditsText());

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setGeometry(105, 130, 60, 25);
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
}

// arg replaces every occurrence of the lowest marker, so one team name fills all three %1.
QString AboutDialog::creditsText()
{
    return tr("<font size=\"18\" face=\"Arial\"><b>Credits:</b></font>"
              "<p><u><b>File actions:</b></u> %1"
              "<p><u><b>Graphical Interface:</b></u> %1"
              "<p><u><b>File documentation:</b></u> %1</p>")
        .arg(QLatin1String(projectinfo::teamName));
}
