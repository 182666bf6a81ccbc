#pragma once

// Shared by the main-window tests: answers the modal dialogs the window opens
// and builds small scene files.

#include "entrylist.h"
#include "listtab.h"
#include "mainwidget.h"
#include "scenebuilder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>

#include <deque>
#include <functional>

// Watches for modal dialogs while a test runs. Each dialog that appears is
// recorded and handed to the next queued answer; a dialog nobody expected is
// recorded and closed, and one left open for long is closed as well, so a
// failing test never hangs.
class ModalDriver : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    ModalDriver() { schedule(); }

    void then(Answer answer) { answers.push_back(std::move(answer)); }

    static Answer chooseFile(const QString &path)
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
    static Answer cancel()
    {
        return [](QWidget *w) { closeModal(w); };
    }
    static Answer press(QMessageBox::StandardButton button)
    {
        return [button](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->button(button))
                box->button(button)->click();
            else
                closeModal(w);
        };
    }

    // One line per dialog seen: "box|title|text" or "file|title".
    QStringList seen;
    int unexpected = 0;
    [[nodiscard]] bool idle() const { return answers.empty(); }

private:
    static void closeModal(QWidget *w)
    {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        else
            w->close();
    }

    // A chain of single shots rather than one repeating timer: an answer can
    // open the next dialog (a replace question) in a nested event loop, and
    // the next poll must run meanwhile, which a timer never does while its
    // own slot is still running.
    void schedule() { QTimer::singleShot(10, this, &ModalDriver::poll); }

    void poll()
    {
        schedule();
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            current = nullptr;
            return;
        }
        if (w != current) {
            current = w;
            waited = 0;
            if (auto *box = qobject_cast<QMessageBox *>(w))
                seen << QStringLiteral("box|%1|%2").arg(box->windowTitle(), box->text());
            else if (qobject_cast<QFileDialog *>(w))
                seen << QStringLiteral("file|%1").arg(w->windowTitle());
            else
                seen << QStringLiteral("other|%1").arg(w->windowTitle());
            if (!answers.empty()) {
                Answer answer = answers.front();
                answers.pop_front();
                answer(w);
            } else {
                ++unexpected;
                closeModal(w);
            }
            return;
        }
        if (++waited > 500)
            closeModal(w);
    }

    std::deque<Answer> answers;
    QPointer<QWidget> current;
    int waited = 0;
};

namespace mwtest {

inline QTreeWidgetItem *rowOf(QTreeWidget *list, int entryIndex)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(2).toInt() == entryIndex)
            return list->topLevelItem(i);
    return nullptr;
}

inline QStringList namesOf(QTreeWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(0);
    names.sort();
    return names;
}

inline scenebuilder::Object object(const char *name, const char *model = "",
                                   std::array<float, 10> placement = {0, 0, 0, 0, 0, 0, 1, 1, 1,
                                                                      1})
{
    scenebuilder::Object o;
    o.name = name;
    o.sector = "sector_a";
    o.model = model;
    o.placement = placement;
    return o;
}

inline scenebuilder::Definition definition(const char *name, qint32 type,
                                           const QByteArray &script = {},
                                           const QByteArray &prefix = {})
{
    scenebuilder::Definition d;
    d.name = name;
    d.type = type;
    d.script = script;
    d.prefix = prefix;
    if (type != 5 && type != 27)
        d.data = QByteArray(8, '\x01');
    return d;
}

// A clean slate for every test: no stored settings, no catalogues in the
// working folder.
inline void resetEnvironment()
{
    QSettings(QStringLiteral("VantorEditor"), QStringLiteral("VantorEditor")).clear();
    QDir(QStringLiteral("language")).removeRecursively();
}

} // namespace mwtest
