#pragma once

#include <QBrush>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QVector>

// Highlighting results as one letter per character, so that a failing case
// shows the whole line's colouring at a glance:
//   .  left alone        p  black (plain words, numbers, empty pieces)
//   s  string            /  comment
//   c  command           m  vector/matrix command
//   L  underlined blue   D  red
inline QChar formatCode(const QTextCharFormat &format)
{
    if (format.propertyCount() == 0)
        return QLatin1Char('.');
    const QColor color = format.foreground().color();
    const bool underline = format.fontUnderline();
    if (format.fontItalic() || (format.hasProperty(QTextFormat::FontWeight)
                                && format.fontWeight() != QFont::Normal))
        return QLatin1Char('?');
    if (color == QColor(0, 0, 180))
        return underline ? QLatin1Char('L') : QLatin1Char('c');
    if (underline)
        return QLatin1Char('?');
    if (color == QColor(0, 0, 0))
        return QLatin1Char('p');
    if (color == QColor(230, 0, 180))
        return QLatin1Char('s');
    if (color == QColor(0, 125, 0))
        return QLatin1Char('/');
    if (color == QColor(0, 80, 0))
        return QLatin1Char('m');
    if (color == QColor(255, 0, 0))
        return QLatin1Char('D');
    return QLatin1Char('?');
}

inline QString formatCodes(const QVector<QTextCharFormat> &formats)
{
    QString codes;
    for (const QTextCharFormat &format : formats)
        codes += formatCode(format);
    return codes;
}

// "c5 p1" -> "cccccp"
inline QString expandRuns(const QString &runs)
{
    QString codes;
    const QStringList parts = runs.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        codes += QString(part.mid(1).toInt(), part.at(0));
    return codes;
}

// The highlighting that a document block actually carries.
inline QVector<QTextCharFormat> blockFormats(const QTextBlock &block)
{
    QVector<QTextCharFormat> formats(block.length() - 1);
    const auto ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        for (int i = range.start; i < range.start + range.length && i < formats.size(); ++i)
            formats[i] = range.format;
    }
    return formats;
}
