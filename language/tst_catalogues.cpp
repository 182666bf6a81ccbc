/*
 * Checks the de, fr and es translation catalogues against the code with Qt Test. initTestCase
 * copies each catalogue into a temporary folder, runs lupdate over the sources into those copies,
 * keeps its standard error and parses the updated copies into the updated map. complete and
 * contexts judge only that shared state, so they need initTestCase to have run first. consistent
 * parses the catalogues as kept in the source tree and checks each finished entry with problemsOf,
 * while compiled loads each built .qm file through QTranslator.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// One message element of a catalogue, flattened together with the name of the context around it.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // empty when finished; "unfinished", "vanished" or "obsolete" otherwise
};

// Each data-driven test runs once per code here; a catalogue for each must exist under
// VTED_LANGUAGE_SOURCE_DIR and a .qm under VTED_QM_DIR.
const QStringList languages{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

QString catalogueName(const QString &language)
{
    // For "de" this gives "vted_de.ts", the same name in the source tree and in the scratch
    // folder.
    return QStringLiteral("vted_%1.ts").arg(language);
}

// Streams the XML once and appends one Message at each message end tag; error is written only on
// failure, so callers pass an empty string and test it afterwards.
QList<Message> readCatalogue(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                // Clearing here keeps a context without a name element from inheriting the
                // previous context's name.
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Resetting keeps a comment or translation of the previous message from carrying
                // over into one that lacks that element.
                current = Message{};
                current.context = context;
            } else if (name == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                current.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                // The attribute is read before readElementText moves the reader on; an absent type
                // gives an empty string, which the tests treat as finished.
                current.type = xml.attributes().value(QLatin1String("type")).toString();
                // IncludeChildElements joins the text of child elements, so a plural translation
                // made of numerusform children is read instead of failing.
                current.translation =
                        xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // A message still open when the file ends or breaks is never appended.
            messages.append(current);
        }
    }
    // Malformed XML ends the loop early; the messages read up to that point are still returned
    // with the error.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// Label for failure reports; context MainWidget with source Error gives: MainWidget | "Error", and
// newlines show as \n so each entry stays on one report line.
QString describe(const Message &m)
{
    QString text = m.context + QStringLiteral(" | \"") + m.source + QLatin1Char('"');
    if (!m.comment.isEmpty())
        text += QStringLiteral(" (") + m.comment + QLatin1Char(')');
    return text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// For "  Save" this returns the two spaces; an all-blank text is returned whole.
QString leadingSpace(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return text.left(n);
}

// Scans from the end, so "Open… " yields the one trailing space.
QString trailingSpace(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace())
        ++n;
    return text.right(n);
}

QStringList placeholders(const QString &text)
{
    // Matches %1 to %99 and the %L forms; %1 and %L1 count as different markers, and %123 is read
    // as %12.
    static const QRegularExpression marker(QStringLiteral("%L?\\d{1,2}"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorting lets a translation reorder its arguments; duplicates still count, so a %1 used twice
    // must stay twice.
    found.sort();
    return found;
}

// Positions of single '&' (a doubled "&&" is a literal ampersand).
int mnemonicCount(const QString &text)
{
    // For "&File && &Edit" the doubled pair is skipped and the count is 2; a lone '&' at the very
    // end also counts.
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            // Skipping the second ampersand makes "&&&x" count one mnemonic, not two.
            ++i;
            continue;
        }
        ++count;
    }
    return count;
}

bool isKeySequence(const QString &text)
{
    // PortableText parses the untranslated key names such as Ctrl+S whatever the locale.
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (keys.isEmpty())
        return false;
    // One unknown key in the sequence rejects the whole text.
    for (int i = 0; i < keys.count(); ++i) {
        if (keys[i].key() == Qt::Key_unknown)
            return false;
    }
    return true;
}

// What a translation must keep of its source for the program to work and
// for the text to fit where the source fits.
QStringList problemsOf(const Message &m)
{
    QStringList problems;
    const QString &src = m.source;
    const QString &tr = m.translation;
    if (tr.isEmpty())
        problems << QStringLiteral("empty translation");
    if (placeholders(src) != placeholders(tr))
        problems << QStringLiteral("placeholders differ");
    if (leadingSpace(src) != leadingSpace(tr) || trailingSpace(src) != trailingSpace(tr))
        problems << QStringLiteral("blanks at the ends differ");
    // Source "A\nB" with translation "A B" is reported here.
    if (src.count(QLatin1Char('\n')) != tr.count(QLatin1Char('\n')))
        problems << QStringLiteral("number of lines differs");
    // Applies only when the source has exactly one mnemonic and does not begin with '<', which
    // leaves out rich text; a source without one demands nothing.
    if (!src.startsWith(QLatin1Char('<')) && mnemonicCount(src) == 1 && mnemonicCount(tr) != 1)
        problems << QStringLiteral("needs exactly one mnemonic");
    // The filter dialog reads the type code from the first two characters.
    static const QRegularExpression typePrefix(QStringLiteral("^\\d\\d: "));
    // For source "12: Mesh" the translation must begin with "12: ".
    if (typePrefix.match(src).hasMatch() && !tr.startsWith(src.left(4)))
        problems << QStringLiteral("type code prefix lost");
    // Menu accelerators are read back as key sequences.
    if (src.contains(QLatin1Char('+')) && isKeySequence(src) && !isKeySequence(tr))
        problems << QStringLiteral("not a key sequence");
    // An empty list means the entry passes every check.
    return problems;
}

} // namespace

// Each _data function gives one row per language, so every check reports each catalogue on its
// own.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void complete_data();
    void complete();
    void consistent_data();
    void consistent();
    void compiled_data();
    void compiled();
    void contexts();

private:
    // Holds the updated copies so lupdate never rewrites the catalogues in the source tree.
    QTemporaryDir scratch;
    // Messages of each scratch catalogue after lupdate, keyed by language code.
    QHash<QString, QList<Message>> updated;
    // lupdate's standard error, the only input of contexts.
    QString lupdateWarnings;
};

void TestCatalogues::initTestCase()
{
    QVERIFY2(scratch.isValid(), qPrintable(scratch.errorString()));
    // -no-obsolete drops texts the code no longer has and -locations none keeps line references
    // out; all copies follow -ts, so one lupdate run serves every language.
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                          QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral(VTED_SOURCE_DIR "/src"), QStringLiteral("-ts")};
    for (const QString &language : languages) {
        const QString copy = scratch.filePath(catalogueName(language));
        QVERIFY(QFile::copy(QDir(QStringLiteral(VTED_LANGUAGE_SOURCE_DIR))
                                    .filePath(catalogueName(language)),
                            copy));
        // A copy may inherit a read-only mode from the source file, and lupdate must write it.
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
        arguments << copy;
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(VTED_LUPDATE), arguments);
    // Waits at most two minutes; on timeout errorString gives the reason.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    // Read before the exit check so the text is both this test's failure message and the input of
    // contexts.
    lupdateWarnings = QString::fromLocal8Bit(lupdate.readAllStandardError());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             qPrintable(lupdateWarnings));
    for (const QString &language : languages) {
        QString error;
        // Each language gets a fresh empty error, since readCatalogue writes it only on failure.
        updated.insert(language,
                       readCatalogue(scratch.filePath(catalogueName(language)), &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
}

void TestCatalogues::complete_data()
{
    QTest::addColumn<QString>("language");
    // The row name is the language code, so a failure reads as complete(de).
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every text that the code passes to the translation function has a finished
// translation; a text new to the code shows up here as unfinished.
void TestCatalogues::complete()
{
    QFETCH(QString, language);
    QStringList missing;
    for (const Message &m : updated.value(language)) {
        // Entries the code no longer passes are not counted.
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            continue;
        // A translation marked finished but left empty counts as missing too.
        if (!m.type.isEmpty() || m.translation.isEmpty())
            missing << describe(m);
    }
    // With two gaps in German the report starts "2 text(s) without translation in vted_de.ts:".
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 text(s) without translation in %2:\n  %3")
                                .arg(missing.size())
                                .arg(catalogueName(language), missing.join(QStringLiteral("\n  ")))));
}

void TestCatalogues::consistent_data()
{
    // Reuses the language rows of complete.
    complete_data();
}

// Checks the entries that ship, that is the finished ones of the catalogue
// as it is kept in the source tree.
void TestCatalogues::consistent()
{
    QFETCH(QString, language);
    QString error;
    // Reads the source-tree file, not the lupdate copy, so the entries are checked as they ship.
    const QList<Message> messages = readCatalogue(
            QDir(QStringLiteral(VTED_LANGUAGE_SOURCE_DIR)).filePath(catalogueName(language)),
            &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const Message &m : messages) {
        if (!m.type.isEmpty())
            continue;
        const QStringList problems = problemsOf(m);
        if (!problems.isEmpty())
            faults << describe(m) + QStringLiteral(": ") + problems.join(QStringLiteral(", "));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestCatalogues::compiled_data()
{
    complete_data();
}

void TestCatalogues::compiled()
{
    QFETCH(QString, language);
    QTranslator translator;
    const QString qm = QDir(QStringLiteral(VTED_QM_DIR)).filePath(QStringLiteral("vted_%1.qm").arg(language));
    QVERIFY2(translator.load(qm), qPrintable(qm));
    // A catalogue without messages would load and still translate nothing.
    QVERIFY(!translator.isEmpty());
    // The language stored in the .qm must equal the row's code.
    QCOMPARE(translator.language(), language);
}

// lupdate files a text under the class whose member calls tr(). When that
// class has no meta-object of its own, the running program looks the text up
// under another context (the base class's, or whatever a local tr() helper
// passes), so its translation would never be shown.
void TestCatalogues::contexts()
{
    QStringList faults;
    // Each non-empty line of lupdate's standard error is tested for three warning texts.
    for (const QString &line : lupdateWarnings.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.contains(QLatin1String("lacks Q_OBJECT macro"))
            || line.contains(QLatin1String("Cannot invoke tr()"))
            || line.contains(QLatin1String("without context")))
            faults << line.trimmed();
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("lupdate cannot tell under which context these texts are "
                                       "looked up; use QCoreApplication::translate(\"context\", ...) "
                                       "or Q_DECLARE_TR_FUNCTIONS there:\n  ")
                        + faults.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(TestCatalogues)

#include "tst_catalogues.moc"
