#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// Watches for modal dialogs while a widget test runs and hands each one that
// appears to the next queued answer, in order. A dialog nobody expected, or
// one still open a short while after its answer, is closed and fails the
// running test at once with the dialog's title and text, so that a fault
// shows up as a plain failure instead of a test that waits for a click until
// the test runner gives up on it.
class ModalDriver : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    ModalDriver();

    void then(Answer answer);

    static Answer chooseFile(const QString &path);
    static Answer cancel();
    static Answer press(QMessageBox::StandardButton button);

    // One line per dialog seen: "box|title|text", "file|title" or "other|title".
    QStringList seen;
    // Dialogs that came with no answer queued.
    int unexpected = 0;
    [[nodiscard]] bool idle() const { return answers.empty(); }

    // How long an answered dialog may stay open before it counts as a hang.
    static constexpr int answerLimitMs = 3000;

private:
    static void closeModal(QWidget *w);
    static QString describe(QWidget *w);
    void fail(const char *what, QWidget *w);

    void schedule();
    void poll();

    std::deque<Answer> answers;
    QPointer<QWidget> current;
    QElapsedTimer openFor;
};
