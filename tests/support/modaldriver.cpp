#include "modaldriver.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

ModalDriver::ModalDriver()
{
    schedule();
}

void ModalDriver::then(Answer answer)
{
    answers.push_back(std::move(answer));
}

ModalDriver::Answer ModalDriver::chooseFile(const QString &path)
{
    return [path](QWidget *w) {
        if (auto *dialog = qobject_cast<QFileDialog *>(w)) {
            dialog->selectFile(path);
            // selectFile changes the folder in the background and leaves
            // only the bare name in the edit; with the whole path there,
            // the dialog cannot answer with the file of another folder.
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                edit->setText(QFileInfo(path).absoluteFilePath());
            static_cast<QDialog *>(dialog)->accept();
        } else {
            w->close();
        }
    };
}

ModalDriver::Answer ModalDriver::cancel()
{
    return [](QWidget *w) { closeModal(w); };
}

ModalDriver::Answer ModalDriver::press(QMessageBox::StandardButton button)
{
    return [button](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->button(button))
            box->button(button)->click();
        else
            closeModal(w);
    };
}

void ModalDriver::closeModal(QWidget *w)
{
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->reject();
    else
        w->close();
}

QString ModalDriver::describe(QWidget *w)
{
    if (auto *box = qobject_cast<QMessageBox *>(w))
        return QStringLiteral("box|%1|%2").arg(box->windowTitle(), box->text());
    if (qobject_cast<QFileDialog *>(w))
        return QStringLiteral("file|%1").arg(w->windowTitle());
    return QStringLiteral("other|%1").arg(w->windowTitle());
}

void ModalDriver::fail(const char *what, QWidget *w)
{
    QString message;
    if (auto *box = qobject_cast<QMessageBox *>(w))
        message = QStringLiteral("%1 box: %2: %3").arg(QLatin1String(what), box->windowTitle(), box->text());
    else if (qobject_cast<QFileDialog *>(w))
        message = QStringLiteral("%1 file dialog: %2").arg(QLatin1String(what), w->windowTitle());
    else
        message = QStringLiteral("%1 dialog: %2").arg(QLatin1String(what), w->windowTitle());
    QTest::qFail(message.toUtf8().constData(), __FILE__, __LINE__);
}

// A chain of single shots rather than one repeating timer: an answer can
// open the next dialog (a replace question) in a nested event loop, and the
// next poll must run meanwhile, which a timer never does while its own slot
// is still running.
void ModalDriver::schedule()
{
    QTimer::singleShot(10, this, &ModalDriver::poll);
}

void ModalDriver::poll()
{
    schedule();
    QWidget *w = QApplication::activeModalWidget();
    if (!w) {
        current = nullptr;
        return;
    }
    if (w != current) {
        current = w;
        openFor.start();
        seen << describe(w);
        if (!answers.empty()) {
            Answer answer = answers.front();
            answers.pop_front();
            answer(w);
        } else {
            ++unexpected;
            fail("unexpected", w);
            closeModal(w);
        }
        return;
    }
    if (openFor.elapsed() > answerLimitMs) {
        fail("unanswered", w);
        closeModal(w);
        openFor.start();
    }
}
