#include "editcommands.h"

#include "entrycolumns.h"
#include "entrylist.h"
#include "listtab.h"
#include "objectwidget.h"
#include "sceneedit.h"
#include "scripttext.h"
#include "scriptworkspace.h"
#include "waitcursor.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>

#include <array>
#include <cmath>
#include <limits>

// The texts here stay in the window's catalogue context, where the panels
// that run these commands are translated too, never in this class's own.

namespace {

enum class Placement { Taken, NotANumber, OutOfRange };

// A placement text is taken only when, apart from blanks around it, it is
// one whole number as the C locale writes it: a German "1,5" or a cleared
// field would otherwise reach the file as 1 or as a scale of 0. A number a
// 32-bit float cannot hold is refused as well, with its own message.
Placement parsePlacement(const QString &text, float *value)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return Placement::NotANumber;
    // QLocale refuses a number beyond a double's range; the pattern above has
    // already shown it to be a number, so it is only too large.
    bool ok = false;
    const double d = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
        return Placement::OutOfRange;
    *value = static_cast<float>(d);
    return Placement::Taken;
}

} // namespace

EditCommands::EditCommands(ListTab *entryLists, ObjectWidget *objectPanel,
                           ScriptWorkspace *scriptWorkspace, QWidget *boxParent)
    : QObject(boxParent),
      lists(entryLists),
      panel(objectPanel),
      workspace(scriptWorkspace),
      dialogParent(boxParent)
{
}

void EditCommands::setModel(sceneedit *model)
{
    openModel = model;
}

sceneedit *EditCommands::scene() const
{
    return openModel;
}

void EditCommands::showError(const QString &text)
{
    QMessageBox::critical(dialogParent, QCoreApplication::translate("MainWidget", "Error"), text);
}

// Texts reach the file one byte per character; anything above U+00FF would
// be stored as "?" without a word.
bool EditCommands::checkLatin1(const QString &text, const QString &what)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            showError(QCoreApplication::translate("MainWidget",
                                                  "%1 cannot hold the character \"%2\": the scene "
                                                  "file holds only characters up to U+00FF "
                                                  "(Latin-1). Nothing was written.")
                          .arg(what, QString(c)));
            return false;
        }
    }
    return true;
}

// The list is still inside its editor's commit when it reports a rename, so
// the notice, the write and the refill run right after that has returned:
// a modal box there, or rows deleted under the editor, would pull the list
// apart beneath itself.
void EditCommands::renameEntry(ListTab::Page page, QTreeWidgetItem *item, const QString &text)
{
    if (!item || !scene())
        return;
    const QString oldName = item->text(entrycolumns::oldName);
    const int index = entrycolumns::entryIndexOf(item);
    const QPointer<sceneedit> model = scene();
    QTimer::singleShot(0, this, [this, page, oldName, index, text, model] {
        if (!model || model != scene())
            return;
        if (checkLatin1(text, QCoreApplication::translate("MainWidget", "The name"))) {
            QMessageBox::information(
                dialogParent, QCoreApplication::translate("MainWidget", "Renaming..."),
                QCoreApplication::translate("MainWidget",
                                            "Vantor Editor is going to rename this item. "
                                            "This may take some time."));
            if (model != scene())
                return;
            const QByteArray bytes = text.toLatin1();
            const int delta = int(text.size() - oldName.size());
            const bool ok = WaitCursor::during([&] {
                return page == ListTab::Page::Definitions
                           ? scene()->write_defobj_name(index, bytes, delta)
                           : scene()->write_sector_name(index, bytes, delta);
            });
            if (!ok) {
                emit failed(
                    QCoreApplication::translate("MainWidget", "The new name could not be written."));
                // The row shows the name the file still holds, also where
                // the lists are not read again.
                if (QTreeWidgetItem *row = ListTab::rowOfEntry(lists->listOf(page), index))
                    row->setText(0, oldName);
            }
        }
        emit listsStale();
    });
}

void EditCommands::applyPlacement()
{
    if (!scene())
        return;
    static const char *const fieldNames[10] = {
        QT_TRANSLATE_NOOP("MainWidget", "Coordinate X"),
        QT_TRANSLATE_NOOP("MainWidget", "Coordinate Y"),
        QT_TRANSLATE_NOOP("MainWidget", "Coordinate Z"),
        QT_TRANSLATE_NOOP("MainWidget", "Rotation 1"),
        QT_TRANSLATE_NOOP("MainWidget", "Rotation 2"),
        QT_TRANSLATE_NOOP("MainWidget", "Rotation 3"),
        QT_TRANSLATE_NOOP("MainWidget", "Rotation 4"),
        QT_TRANSLATE_NOOP("MainWidget", "Scaling X"),
        QT_TRANSLATE_NOOP("MainWidget", "Scaling Y"),
        QT_TRANSLATE_NOOP("MainWidget", "Scaling Z")};
    const std::array<QLineEdit *, 10> edits = panel->placementEdits();
    std::array<float, 10> values{};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const QString text = edits[i]->text();
        // An untouched field writes back what the file holds, not the six
        // significant digits it shows.
        if (text == panel->filledTexts[i]) {
            values[i] = panel->filledValues[i];
            continue;
        }
        const QString field = QCoreApplication::translate("MainWidget", fieldNames[i]);
        switch (parsePlacement(text, &values[i])) {
        case Placement::Taken:
            break;
        case Placement::NotANumber:
            showError(QCoreApplication::translate("MainWidget",
                                                  "%1: \"%2\" is not a number.\nPlease write one "
                                                  "number with a point as the decimal separator, "
                                                  "for example 1.5. Nothing was written.")
                          .arg(field, text));
            return;
        case Placement::OutOfRange:
            showError(QCoreApplication::translate("MainWidget",
                                                  "%1: \"%2\" is out of range for this field.\nThe "
                                                  "file stores it as a 32-bit floating-point "
                                                  "number, which holds values from -3.40282e+38 to "
                                                  "3.40282e+38. Nothing was written.")
                          .arg(field, text.trimmed()));
            return;
        }
    }
    const bool written = WaitCursor::during([&] {
        return scene()->write_sector_standard(panel->entryIndex, values[0], values[1], values[2],
                                              values[3], values[4], values[5], values[6],
                                              values[7], values[8], values[9]);
    });
    if (!written) {
        emit failed(
            QCoreApplication::translate("MainWidget", "The placement could not be written."));
    } else {
        for (std::size_t i = 0; i < edits.size(); ++i) {
            panel->filledValues[i] = values[i];
            panel->filledTexts[i] = edits[i]->text();
        }
    }
    emit listsStale();
}

void EditCommands::applyModel()
{
    if (!scene())
        return;
    const QString name = panel->modelEdit->text();
    if (!checkLatin1(name, QCoreApplication::translate("MainWidget", "The model name")))
        return;
    const QByteArray bytes = name.toLatin1();
    const int delta = int(name.size() - panel->oldModel.size());
    if (WaitCursor::during(
            [&] { return scene()->write_sector_model(panel->entryIndex, bytes, delta); }))
        panel->oldModel = name;
    else
        emit failed(
            QCoreApplication::translate("MainWidget", "The model name could not be written."));
    emit listsStale();
}

// Two windows can edit one definition (after a rename, the new name opens a
// second one), and an import can replace a script under an open window. A
// save worked out against a script the file no longer holds would overwrite
// the other change without a word, also where the length happens to agree.
bool EditCommands::checkStoredScript(int index, const QByteArray &storedDigest)
{
    if (storedDigest.isEmpty())
        return true;
    bool ok = false;
    const QString current = scene()->read_defobj_script(index, &ok);
    if (!ok) {
        emit failed(QCoreApplication::translate("MainWidget", "The script could not be written."));
        return false;
    }
    if (ScriptText::digest(current) == storedDigest)
        return true;
    showError(QCoreApplication::translate(
            "MainWidget",
            "The script was changed after this window was filled or last applied, "
            "by another window or by an import. Nothing was written, and the "
            "window keeps the text you typed.\n"
            "To see the current script, close the window and open the definition "
            "again."));
    return false;
}

void EditCommands::applyScript(int index, const QString &script, int storedLength,
                               const QByteArray &storedDigest)
{
    if (!scene()) {
        workspace->refuseSave();
        return;
    }
    if (!checkStoredScript(index, storedDigest)) {
        workspace->refuseSave();
        emit listsStale();
        return;
    }
    const ScriptText::Stored stored = ScriptText::toStored(script);
    if (stored.storable()) {
        const int delta = int(stored.bytes.size()) - storedLength;
        if (!WaitCursor::during(
                [&] { return scene()->write_defobj_script(index, stored.bytes, delta); })) {
            workspace->refuseSave();
            emit failed(
                QCoreApplication::translate("MainWidget", "The script could not be written."));
        }
    } else {
        workspace->refuseSave();
        showError(stored.refusal);
    }
    emit listsStale();
}
