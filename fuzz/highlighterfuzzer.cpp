// Arbitrary text through the script colouring, line after line with the state
// carried over. The first input byte picks the first line's incoming state
// (low bits) and how the rest is read (high bit: raw UTF-16, so that lone
// surrogates and any other code unit reach the highlighter; else UTF-8).
//
// Checked for every line: one format per character, an end state of 1, 0 or
// the incoming value, and that every incoming state other than 1 colours the
// line exactly as "outside a string" does.

#include "scripthighlighter.h"

#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QVector>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char *what, const QString &line)
{
    std::fprintf(stderr, "fuzz check failed: %s in line \"%s\"\n", what, qPrintable(line));
    std::abort();
}

// Values the document hands over (-1 for the first block, earlier results)
// and values it never does, which must still behave as "outside a string".
constexpr int incomingStates[] = {-1, 0, 1, -2, 2, INT_MIN, INT_MAX, 27};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    int state = incomingStates[data[0] % (sizeof incomingStates / sizeof *incomingStates)];
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const qsizetype restSize = qsizetype(size - 1);
    QString text;
    if (data[0] & 0x80) {
        text = QString(restSize / 2, Qt::Uninitialized);
        std::memcpy(text.data(), rest, size_t(text.size()) * sizeof(QChar));
    } else {
        text = QString::fromUtf8(rest, restSize);
    }

    QVector<QTextCharFormat> formats;
    QVector<QTextCharFormat> outsideFormats;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const int incoming = state;
        state = ScriptHighlighter::formatLine(line, incoming, formats);
        if (formats.size() != line.size())
            fail("not one format per character", line);
        if (state != 1 && state != 0 && state != incoming)
            fail("end state neither 1, 0 nor the incoming state", line);

        if (incoming != 1) {
            const int outside = ScriptHighlighter::formatLine(line, 0, outsideFormats);
            if (outsideFormats != formats)
                fail("an incoming state other than 1 coloured differently", line);
            if (state == incoming ? outside != 0 : outside != state)
                fail("an incoming state other than 1 ended differently", line);
        }
    }
    return 0;
}
