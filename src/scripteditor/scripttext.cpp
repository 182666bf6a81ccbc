#include "scripttext.h"

#include <QCryptographicHash>

namespace ScriptText {

QString shown(const QString &stored)
{
    QString text;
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
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QString stored(const QString &sentText)
{
    QString bytes;
    bytes.reserve(sentText.size() + sentText.count(u'\n'));
    for (const QChar c : sentText) {
        if (c == u'\n')
            bytes += QLatin1String("\r\n");
        else if (c == loneCarriageReturn)
            bytes += u'\r';
        else if (c == loneLineFeed)
            bytes += u'\n';
        else
            bytes += c;
    }
    return bytes;
}

QByteArray digest(const QString &stored)
{
    return QCryptographicHash::hash(stored.toLatin1(), QCryptographicHash::Sha256);
}

} // namespace ScriptText
