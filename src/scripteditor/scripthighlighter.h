#pragma once

#include <QString>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

class QTextEdit;

// Colours the game's script words, strings, comments and numbers in a text
// edit. The only state carried from one line to the next is whether a string
// literal is still open (state 1).
class ScriptHighlighter : public QSyntaxHighlighter
{
public:
    // Takes the font family and size from the text edit once, so set the
    // edit's font before creating the highlighter. The creator owns the
    // highlighter and must destroy it while the text edit still exists.
    explicit ScriptHighlighter(QTextEdit *textEdit);
    ~ScriptHighlighter() override;

    ScriptHighlighter(const ScriptHighlighter &) = delete;
    ScriptHighlighter &operator=(const ScriptHighlighter &) = delete;

    // Colours one line without touching any document: `formats` gets one
    // entry per character of `line`; an entry without properties marks a
    // character the highlighter leaves alone. The formats carry colour,
    // weight, slant and underline but no font family or size. Returns the
    // state for the next line. Defined for any text and any incoming state.
    [[nodiscard]] static int formatLine(const QString &line, int incomingState,
                                        QVector<QTextCharFormat> &formats);

    // Applies formatLine's result to the current block, adding this
    // highlighter's font family and size, and returns the end state.
    int highlightParagraph(const QString &text, int endStateOfLastPara);

    [[nodiscard]] QString family() const { return fontFamily; }
    [[nodiscard]] int pointSize() const { return fontPointSize; }

protected:
    void highlightBlock(const QString &text) override;

private:
    QString fontFamily;
    int fontPointSize = 0;
};
