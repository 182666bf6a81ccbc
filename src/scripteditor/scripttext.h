#pragma once

#include <QByteArray>
#include <QString>

// How a stored script (one character per byte, CR LF line ends) is shown in an
// editor window and written back. The editor turns any CR or LF into a line
// break, so a CR or LF that is not part of a CR LF pair is shown as a visible
// stand-in instead; the stand-ins lie above U+00FF and so can never be stored
// bytes themselves.
namespace ScriptText {

inline constexpr char16_t loneCarriageReturn = u'\u240D'; // SYMBOL FOR CARRIAGE RETURN
inline constexpr char16_t loneLineFeed = u'\u240A';       // SYMBOL FOR LINE FEED

// The text for the editor: CR LF pairs stay (the editor shows each as one
// line break), a lone CR or LF becomes its stand-in.
[[nodiscard]] QString shown(const QString &stored);

// The editor's text as the script save request carries it: a line feed alone
// at each line break, the stand-ins as they are.
[[nodiscard]] QString sent(const QString &editorText);

// What a sent text is stored as: each line feed becomes CR LF and each
// stand-in the byte it stands for, one byte per character. A character above
// U+00FF has no byte; then the whole text is refused, `bytes` stays empty and
// `refusal` tells the user which character it was. An unedited window gives
// back exactly the bytes it was filled with.
struct Stored
{
    QByteArray bytes;
    QString refusal;

    [[nodiscard]] bool storable() const { return refusal.isNull(); }
};
[[nodiscard]] Stored toStored(const QString &sentText);

// A strong digest of stored script bytes: a save names the script it was
// worked out against by it, and is refused when the file holds another.
[[nodiscard]] QByteArray digest(const QString &stored);

} // namespace ScriptText
