#pragma once

#include <QTextEdit>

class QKeyEvent;
class QMimeData;

// The text edit of a script editor window. A script knows only whole lines:
// the highlighter colours each paragraph as one line and Apply stores every
// break as CR LF, so a break inside a paragraph would be coloured as part of
// the line before it. Every line break typed or inserted here starts a new
// paragraph.
class ScriptTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ScriptTextEdit(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};
