/*
 * Converts scripts between the stored text, the editor's text and the bytes to be written, and
 * hashes stored scripts. shown and toStored undo each other around sent: a lone CR becomes U+240D
 * on the way in and the byte 0x0D again on the way out, while a CR LF pair becomes one line break
 * and then CR LF again.
 */
#include "scripttext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPair>

namespace ScriptText {

QString shown(const QString &stored)
{
    QString text;
    // No case adds more characters than it consumes, so the stored size is an upper bound.
    text.reserve(stored.size());
    const qsizetype size = stored.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = stored.at(i);
        if (c == u'\r') {
            if (i + 1 < size && stored.at(i + 1) == u'\n') {
                text += u'\n';
                ++i;
            } else {
                text += QChar(loneCarriageReturn);
            }
        } else if (c == u'\n') {
            text += QChar(loneLineFeed);
        } else {
            text += c;
        }
    }
    return text;
}

QString sent(const QString &editorText)
{
    QString text = editorText;
    // The editor's raw text separates paragraphs with U+2029; without this replacement no line
    // feed would reach toStored.
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

namespace {

// The character at `position` written out for a message, joined with its low
// half when it starts a surrogate pair; a lone half cannot be shown.
QPair<QString, char32_t> characterAt(const QString &text, qsizetype position)
{
    const QChar c = text.at(position);
    if (c.isHighSurrogate() && position + 1 < text.size() && text.at(position + 1).isLowSurrogate())
        return {text.mid(position, 2), QChar::surrogateToUcs4(c, text.at(position + 1))};
    if (c.isSurrogate())
        return {QString(), c.unicode()};
    return {QString(c), c.unicode()};
}

QString refusalFor(const QString &text, qsizetype position)
{
    const auto [shown, code] = characterAt(text, position);
    // The width of 4 only pads: 0x20ac gives "U+20AC" and 0x1f600 gives "U+1F600".
    const QString codeText =
        QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
    // The script window's catalogue context, where the text was first met.
    return QCoreApplication::translate(
               "ScriptWidget",
               "The script contains the character \"%1\" (%2), which the scene file cannot "
               "store: it holds only characters up to U+00FF.\n"
               "Nothing has been written. Replace the character and apply again.")
        .arg(shown, codeText);
}

} // namespace

Stored toStored(const QString &sentText)
{
    Stored result;
    // Each character gives one byte except a line feed, which gives two: "a\nb" reserves 4 for
    // "a\r\nb".
    result.bytes.reserve(sentText.size() + sentText.count(u'\n'));
    const qsizetype size = sentText.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = sentText.at(i).unicode();
        if (c == u'\n') {
            result.bytes += "\r\n";
        } else if (c == loneCarriageReturn) {
            result.bytes += '\r';
        } else if (c == loneLineFeed) {
            result.bytes += '\n';
        } else if (c <= 0xFF) {
            result.bytes += char(c);
        } else {
            // Bytes already written are dropped, so a refused text yields nothing partial.
            result.bytes.clear();
            result.refusal = refusalFor(sentText, i);
            return result;
        }
    }
    return result;
}

QByteArray digest(const QString &stored)
{
    // The stored string holds one character per byte, so toLatin1 recovers exactly those bytes for
    // hashing.
    return QCryptographicHash::hash(stored.toLatin1(), QCryptographicHash::Sha256);
}

} // namespace ScriptText
