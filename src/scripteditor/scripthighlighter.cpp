/*
 * Colours script text one line at a time. Each line is split at separator characters, and each
 * piece takes the first rule that fits: open string, a line style already chosen, comment, line
 * word, token word, number, or plain. formatLine does this without a document. highlightParagraph
 * then merges equal neighbouring formats into runs, adds the font captured by the constructor, and
 * applies them with setFormat. The format and word tables are built once, on first use.
 */
#include "scripthighlighter.h"

#include "scriptvocabulary.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QTextEdit>

#include <algorithm>
#include <array>

namespace {

// Each value indexes styleFormats(), so this order must match that array's entries. StyleCount
// sizes the array.
enum Style : std::size_t {
    Untouched,
    Plain, // also numbers and the empty pieces between two separators
    String,
    Comment,
    Command,
    Math,
    Block,       // "label", "event": underlined to the end of the line
    Declaration, // "dim_*": red to the end of the line
    StyleCount
};

QTextCharFormat baseFormat(const QColor &color, bool underline = false)
{
    QTextCharFormat format;
    format.setForeground(color);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(underline);
    return format;
}

const std::array<QTextCharFormat, StyleCount> &styleFormats()
{
    // The Untouched entry is an empty format with no properties; highlightParagraph skips such
    // characters.
    static const std::array<QTextCharFormat, StyleCount> formats = {
        QTextCharFormat(),
        baseFormat(QColor(0, 0, 0)),
        baseFormat(QColor(230, 0, 180)),
        baseFormat(QColor(0, 125, 0)),
        baseFormat(QColor(0, 0, 180)),
        baseFormat(QColor(0, 80, 0)),
        baseFormat(QColor(0, 0, 180), true),
        baseFormat(QColor(255, 0, 0)),
    };
    return formats;
}

struct WordStyles
{
    QHash<QString, Style> tokenWords;
    QHash<QString, Style> lineWords;
};

const WordStyles &wordStyles()
{
    static const WordStyles styles = [] {
        WordStyles s;
        const QList<QStringList> tokens = ScriptVocabulary::tokenGroups();
        const Style tokenStyles[] = {Command, Math};
        // The first token group is styled as Command and the second as Math. A word that appears
        // in both keeps the later group's style, since insert replaces the earlier value.
        for (int g = 0; g < tokens.size(); ++g)
            for (const QString &word : tokens.at(g))
                s.tokenWords.insert(word, tokenStyles[g]);
        const QList<QStringList> lines = ScriptVocabulary::lineGroups();
        const Style lineStyles[] = {Block, Declaration};
        for (int g = 0; g < lines.size(); ++g)
            for (const QString &word : lines.at(g))
                s.lineWords.insert(word, lineStyles[g]);
        return s;
    }();
    return styles;
}

// Every piece's painted span also covers the separator that follows it.
bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case ',': case '[': case ']': case '-': case '+': case '=': case '<': case '>': case ' ':
        return true;
    default:
        return false;
    }
}

// Only ASCII digits make a number in the game's scripts.
bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

} // namespace

ScriptHighlighter::ScriptHighlighter(QTextEdit *textEdit)
    : QSyntaxHighlighter(static_cast<QObject *>(nullptr))
{
    // The current character format names a family only when one was set on
    // it; otherwise the widget font's family is what the edit shows.
    fontFamily = textEdit->currentCharFormat().font().resolve(textEdit->font()).family();
    // QFontInfo reports the point size the font actually resolves to, which may differ from the
    // size requested.
    fontPointSize = QFontInfo(textEdit->font()).pointSize();
    setDocument(textEdit->document());
}

ScriptHighlighter::~ScriptHighlighter() = default;

int ScriptHighlighter::formatLine(const QString &line, int incomingState,
                                  QVector<QTextCharFormat> &formats)
{
    const auto &styles = styleFormats();
    const WordStyles &words = wordStyles();
    const int length = int(line.size());
    // Every entry starts as an empty format, so any character no rule paints stays Untouched.
    formats = QVector<QTextCharFormat>(length);

    // A range may reach past the line (the last piece's separator never
    // exists), so every write is cut back to the line.
    const auto paint = [&](int from, int count, Style style) {
        const int to = std::min(length, from + std::max(0, count));
        for (int i = from; i < to; ++i)
            formats[i] = styles[style];
    };

    int state = incomingState;
    Style lineStyle = Untouched;
    bool inComment = false;
    int position = 0;
    for (;;) {
        int end = position;
        while (end < length && !isSeparator(line.at(end)))
            ++end;
        const int pieceLength = end - position;

        // An empty piece occurs when two separators are adjacent or the line starts with one; only
        // the separator itself is painted. In "a,,b", the second comma at position 2 is painted
        // this way.
        if (pieceLength == 0) {
            paint(position, 1, Plain);
        } else {
            // Tests and lookups use the trimmed, lower-cased piece.
            const QString simplified = line.mid(position, pieceLength).simplified();
            const QString word = simplified.toLower();
            // For "ab,c", the piece "ab" paints positions 0 to 2, which includes the comma.
            const int span = pieceLength + 1;
            const QChar quote = QLatin1Char('"');
            // The string state splits a quoted text at its spaces. In "hello world", the piece
            // "hello opens the string and world" closes it.
            if (state == 1) {
                paint(position, span, String);
                if (word.endsWith(quote))
                    state = 0;
            } else if (word.startsWith(quote)) {
                paint(position, span, String);
                if (!word.endsWith(quote))
                    state = 1;
            } else if (lineStyle != Untouched) {
                paint(position, span, lineStyle);
            } else if (inComment || word.startsWith(QLatin1String("//"))) {
                paint(position, span, Comment);
                inComment = true;
            } else if (const auto it = words.lineWords.constFind(word); it != words.lineWords.cend()) {
                paint(position, span, it.value());
                lineStyle = it.value();
            } else if (const auto tt = words.tokenWords.constFind(word); tt != words.tokenWords.cend()) {
                paint(position, span, tt.value());
            } else if (!simplified.isEmpty() && isDigit(simplified.front())
                       && isDigit(simplified.back())) {
                // Only the number's own length is coloured; the separator
                // after it keeps whatever it had.
                paint(position, int(simplified.size()), Plain);
            } else {
                paint(position, span, Plain);
            }
        }
        // An empty line passes through once: paint(0, 1) is cut to nothing and the loop ends.
        if (end >= length)
            break;
        position = end + 1;
    }
    // 1 means a string is still open at the end of the line; any other incoming value behaves like
    // 0.
    return state;
}

int ScriptHighlighter::highlightParagraph(const QString &text, int endStateOfLastPara)
{
    QVector<QTextCharFormat> formats;
    const int state = formatLine(text, endStateOfLastPara, formats);
    const QStringList families{fontFamily};
    int start = 0;
    // Equal neighbours are merged into one run. For example, "ab,c" with every character Plain
    // becomes a single setFormat(0, 4).
    while (start < formats.size()) {
        int end = start + 1;
        while (end < formats.size() && formats.at(end) == formats.at(start))
            ++end;
        // Untouched characters keep whatever formatting the document already has.
        if (formats.at(start).propertyCount() > 0) {
            QTextCharFormat format = formats.at(start);
            format.setFontFamilies(families);
            // A non-positive size is left off, and the format keeps the document's size.
            if (fontPointSize > 0)
                format.setFontPointSize(fontPointSize);
            setFormat(start, end - start, format);
        }
        start = end;
    }
    return state;
}

void ScriptHighlighter::highlightBlock(const QString &text)
{
    // For the first block, previousBlockState is -1, which formatLine treats as no open string.
    setCurrentBlockState(highlightParagraph(text, previousBlockState()));
}
