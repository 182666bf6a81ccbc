#pragma once

// Answers the message boxes a test makes the script editor open, in order,
// and records their texts. A box nobody expected, or one left open for long,
// is closed, so that a failing test never hangs.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <deque>

class BoxAnswers : public QObject
{
public:
    explicit BoxAnswers(std::initializer_list<QMessageBox::StandardButton> buttons)
        : answers(buttons)
    {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, &BoxAnswers::poll);
        timer.start();
    }

    QStringList seen;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            waited = 0;
            return;
        }
        if (box != current) {
            current = box;
            waited = 0;
            seen << box->text();
            if (!answers.empty()) {
                const QMessageBox::StandardButton button = answers.front();
                answers.pop_front();
                if (QAbstractButton *b = box->button(button)) {
                    b->click();
                    return;
                }
            }
            box->reject();
            return;
        }
        if (++waited > 300)
            box->reject();
    }

    std::deque<QMessageBox::StandardButton> answers;
    QTimer timer;
    QPointer<QMessageBox> current;
    int waited = 0;
};
