// Writes the seed inputs of the fuzz corpora from the test builder:
//   fuzz_seeds <folder>   creates <folder>/scene, <folder>/fragment, <folder>/highlighter
// Run it again and commit the result when the builder learns a new shape.

#include "scenebuilder.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdio>

namespace {

// Creates the folder and any missing parents first, so a fresh root works; returns false if either
// step fails.
bool put(const QString &folder, const char *name, const QByteArray &bytes)
{
    if (!QDir().mkpath(folder))
        return false;
    return scenebuilder::writeFile(folder + QLatin1Char('/') + QLatin1String(name), bytes);
}

template <std::size_t N>
QByteArray literal(const char (&text)[N])
{
    // N counts the NUL the compiler appends, so N - 1 keeps every byte of the literal, including a
    // leading "\x00" that a NUL-terminated constructor would stop at: "\x00" "ab" has N = 4 and
    // gives 3 bytes.
    return QByteArray(text, int(N - 1)); // NUL bytes inside count
}

// A fragment input: one byte choosing the import, then the fragment.
QByteArray fragmentInput(char operation, const QByteArray &fragment)
{
    // For example, operation 1 and a 10-byte record give an 11-byte input.
    return QByteArray(1, operation) + fragment;
}

} // namespace

int main(int argc, char **argv)
{
    // Exit status 2 means wrong usage; 1 means a write failed.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString scenes = root + QStringLiteral("/scene");
    const QString fragments = root + QStringLiteral("/fragment");
    const QString lines = root + QStringLiteral("/highlighter");
    using namespace scenebuilder;

    const Scene sample = sampleScene();
    // Each later put is chained through `ok &&`, so after the first failed write the rest are
    // skipped and main reports the failure.
    bool ok = put(scenes, "sample.bin", build(sample));

    Scene trailing = sample;
    // The 40 bytes starting at the built sample's definitions chunk are placed behind the logical
    // end, so the file carries a stale copy of chunk bytes there.
    trailing.behindLogicalEnd = build(sample).mid(int(definitionsChunkOffset(sample)), 40);
    ok = ok && put(scenes, "stale-copy-behind-end.bin", build(trailing));

    // A default Scene with no objects and no definitions.
    Scene empty;
    ok = ok && put(scenes, "empty-chunks.bin", build(empty));

    Scene longTexts;
    Object longObject;
    longObject.name = QByteArray(80, 'n');
    longObject.sector = QByteArray(120, 's');
    longObject.model = QByteArray(320, 'm');
    longTexts.objects.push_back(longObject);
    // noLink keeps the long texts but clears sectorLink, so one scene holds both forms of object.
    Object noLink = longObject;
    noLink.name = "NoLink";
    noLink.sectorLink = false;
    longTexts.objects.push_back(noLink);
    Definition longDefinition;
    longDefinition.name = QByteArray(60, 'd');
    longDefinition.type = 27;
    longDefinition.script = QByteArray(300, 'x');
    longTexts.definitions.push_back(longDefinition);
    ok = ok && put(scenes, "long-texts.bin", build(longTexts));

    Scene prefixed = sample;
    prefixed.beforeObjects = QByteArray("\x00\x40\x10\x40\x20\xAE", 6);
    prefixed.afterDefinitions = QByteArray("\x20\xAE\x06\x00\x00\x00\x21\xAE", 8);
    ok = ok && put(scenes, "decoys-around-chunks.bin", build(prefixed));

    ok = ok && put(fragments, "object.bin", fragmentInput(0, objectRecord(sample.objects[0])));
    ok = ok && put(fragments, "object-plain.bin", fragmentInput(0, objectRecord(sample.objects[1])));
    ok = ok && put(fragments, "object-other-kind.bin", fragmentInput(0, objectRecord(sample.objects[2])));
    ok = ok && put(fragments, "object-long.bin", fragmentInput(0, objectRecord(longObject)));
    ok = ok && put(fragments, "definition-script.bin", fragmentInput(1, definitionRecord(sample.definitions[0])));
    ok = ok && put(fragments, "definition-enemy.bin", fragmentInput(1, definitionRecord(sample.definitions[1])));
    ok = ok && put(fragments, "definition-other.bin", fragmentInput(1, definitionRecord(sample.definitions[2])));
    ok = ok && put(fragments, "definition-long.bin", fragmentInput(1, definitionRecord(longDefinition)));
    // With the high bit set the record's length field is set to the size.
    QByteArray shortened = objectRecord(sample.objects[0]);
    // Three bytes shorter than its length field says; the 0x80 bit below has that field set to the
    // new size.
    shortened.chop(3);
    ok = ok && put(fragments, "object-length-fixed.bin", fragmentInput(char(0x80), shortened));
    // Two zero bytes longer than the record; with 0x81 the length field is made to match again.
    QByteArray grown = definitionRecord(sample.definitions[1]) + QByteArray("\x00\x00", 2);
    ok = ok && put(fragments, "definition-length-fixed.bin", fragmentInput(char(0x81), grown));
    // Operation byte 2 + 3 * k imports the block into the k-th definition.
    ok = ok && put(fragments, "behaviour-enemy.bin", fragmentInput(2 + 3 * 1, behaviourBlock(sample.definitions[4])));
    // Operation 2 is k = 0, so the second definition's behaviour block goes into the first
    // definition.
    ok = ok && put(fragments, "behaviour-short-definition.bin", fragmentInput(2, behaviourBlock(sample.definitions[1])));

    // Highlighter inputs: one byte choosing the first line's incoming state,
    // then lines of text.
    ok = ok && put(lines, "commands.txt", literal("\x00" "GOTO label1\n\twait 5 // pause\nSetTimer 1 30\n"));
    // The highlighter target takes the first byte modulo its eight-entry state table, and with the
    // high bit clear reads the rest as UTF-8: 0x00 starts at -1, 0x01 at 0, 0x02 at 1, 0x03 at -2.
    ok = ok && put(lines, "line-groups.txt", literal("\x01" "x = 1 label a, b\ndim_flt 3 \"q\" //c\n-5 + 1.5 1x2 1a a1\n"));
    // The string opened on the first line must stay open across the next line and close on the
    // third.
    ok = ok && put(lines, "strings.txt", literal("\x03" "say \"open string\nstill open // goto\nclosed\" goto\n\" lone \"\n"));
    // The trailing "\n\n" splits into an empty line and then an empty final line, so empty lines
    // reach the highlighter too.
    ok = ok && put(lines, "separators.txt", literal("\x02" ",[]-+=<> \n  \t  \n\n"));
    // argv[1] is printed as given, not the decoded QString.
    if (!ok) {
        std::fprintf(stderr, "could not write the seeds under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
