#include "scripttextedit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>

ScriptTextEdit::ScriptTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

void ScriptTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        // Handled as a plain Return, so that undo, the selection it replaces
        // and the scrolling to the cursor stay exactly those of a Return.
        QKeyEvent plainReturn(event->type(), Qt::Key_Return, Qt::NoModifier,
                              QStringLiteral("\r"), event->isAutoRepeat(), event->count());
        QTextEdit::keyPressEvent(&plainReturn);
        event->setAccepted(plainReturn.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void ScriptTextEdit::insertFromMimeData(const QMimeData *source)
{
    // Only a line separator stays inside its paragraph when plain text is
    // inserted; line feeds, CR and paragraph separators already start one.
    if (source && source->hasText()) {
        QString text = source->text();
        if (text.contains(QChar::LineSeparator)) {
            QMimeData lines;
            lines.setText(text.replace(QChar::LineSeparator, QLatin1Char('\n')));
            QTextEdit::insertFromMimeData(&lines);
            return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}
