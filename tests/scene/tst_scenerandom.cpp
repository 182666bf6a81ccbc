/*
 * Drives a sceneedit model through random sequences of edits on a scene built from sampleScene.
 * After each edit it compares the file on disk byte for byte with what scenefiles::expectedAfter
 * derives from the test's own Scene description. It then checks the ListingSpy listing and two
 * single-entry reads against that description. text, randomObject and randomDefinition all draw
 * from the shared random member, so the order of draws fixes every sequence for a given seed.
 * Imports go through a fragment file that sits in the same temporary directory as the scene.
 */
#include "listingspy.h"
#include "scenebuilder.h"
#include "sceneedit.h"
#include "scenefiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace scenebuilder;

// Random edit sequences, each edit checked against a description of the
// scene that the test keeps itself and turns into bytes with the builder.
// The seed is fixed so that a failure repeats; VTED_SCENE_SEED picks another.
// The sequences come in parts, each from a generator of its own (the seed
// plus the part's number), so that the parts can run apart.
class tst_SceneRandom : public QObject
{
    Q_OBJECT

private slots:
    // Adds one row per part, named by the range of sequence numbers it covers; with 50 sequences
    // per part, part 1 is "sequences 50 to 99".
    void randomEdits_data();
    void randomEdits();

private:
    // Returns a random number of draws from 0 to maxLength inclusive. With lines set, a draw can
    // become CR LF, which adds two bytes, so a script-like result can be longer than maxLength.
    QByteArray text(int maxLength, bool lines = false);
    // Builds a random object description in one of two shapes: a plain record holding only raw
    // bytes, or a full object whose kind decides whether it has a model name or kind data.
    Object randomObject();
    Definition randomDefinition();

    // Shared by every helper, so adding, removing or reordering a draw anywhere changes every
    // later sequence for the same seed.
    QRandomGenerator random;
};

QByteArray tst_SceneRandom::text(int maxLength, bool lines)
{
    // The draw below uses sizeof letters - 1, so the terminating NUL is never picked.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789 \xe4\xfc";
    // Using maxLength + 1 makes maxLength itself reachable and also allows an empty result, so
    // empty names and scripts get tested.
    const int length = int(random.bounded(maxLength + 1));
    QByteArray out;
    for (int i = 0; i < length; ++i) {
        // Roughly one position in twelve becomes a line break, and only when lines is set.
        if (lines && random.bounded(12) == 0)
            out.append("\r\n");
        else
            out.append(letters[random.bounded(int(sizeof letters - 1))]);
    }
    return out;
}

Object tst_SceneRandom::randomObject()
{
    Object o;
    // One draw in six gives a plain object. It has no name or placement, and randomEdits leaves it
    // out of the listed vector because the listing skips it.
    if (random.bounded(6) == 0) {
        o.plain = true;
        o.raw = text(20);
        return o;
    }
    o.name = text(70);
    // The values are multiples of 1/8 from -625 to 624.875. Each is exact in a float, so the
    // read-back comparison in randomEdits can use ==.
    for (float &v : o.placement)
        v = float(random.bounded(-5000, 5000)) / 8.0f;
    o.sector = text(110);
    // Seven draws in eight link the sector. The listing reports the sector name only for linked
    // objects.
    o.sectorLink = random.bounded(8) != 0;
    o.unknown12 = random.generate();
    // There are three kind families. Kind 0x2012 carries a model name, while 0x8000 to 0x80ff and
    // 0x1000 to 0x10ff carry short kind data instead.
    switch (random.bounded(3)) {
    case 0:
        o.kind = 0x2012;
        o.model = text(40);
        break;
    case 1:
        // Once cast to qint16, these kinds read as negative numbers, and the listing check in
        // randomEdits compares them that way.
        o.kind = quint16(0x8000 + random.bounded(0x100));
        o.kindData = text(10);
        break;
    default:
        o.kind = quint16(0x1000 + random.bounded(0x100));
        o.kindData = text(10);
        break;
    }
    o.tail = text(8);
    return o;
}

Definition tst_SceneRandom::randomDefinition()
{
    Definition d;
    d.name = text(60);
    // Only types 5 and 27 carry a script that read_defobj_script returns. Type 27 is also the only
    // one that takes a behaviour import.
    const int types[] = {5, 27, 4, 12, 1};
    d.type = types[random.bounded(5)];
    // Type 5 gets a prefix of at most 10 bytes; every other type gets at most 79.
    d.prefix = text(d.type == 5 ? 10 : 79);
    d.script = text(300, true);
    d.data = text(30);
    return d;
}

namespace {

// Five parts of 50 give 250 sequences, each of up to ten edits.
constexpr int parts = 5;
constexpr int sequencesPerPart = 50;

} // namespace

void tst_SceneRandom::randomEdits_data()
{
    QTest::addColumn<int>("part");
    for (int part = 0; part < parts; ++part)
        QTest::addRow("sequences %d to %d", part * sequencesPerPart,
                      (part + 1) * sequencesPerPart - 1)
            << part;
}

void tst_SceneRandom::randomEdits()
{
    QFETCH(int, part);
    // qEnvironmentVariableIntValue returns 0 for a value that is not a number, so such a setting
    // runs with seed 0 rather than the default.
    const quint32 seed = qEnvironmentVariableIsSet("VTED_SCENE_SEED")
                             ? quint32(qEnvironmentVariableIntValue("VTED_SCENE_SEED"))
                             : 20261217u;
    // Each data row gets its own stream. For example, part 3 starts from the seed plus 3, so a
    // single row can be rerun alone and still see the same draws.
    random.seed(seed + quint32(part));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    // Reused by every import case; each import overwrites it before the model reads it.
    const QString fragment = dir.filePath(QStringLiteral("f.vtr"));

    for (int sequence = part * sequencesPerPart; sequence < (part + 1) * sequencesPerPart;
         ++sequence) {
        // Each sequence starts from a fresh sample scene with random bytes behind the logical end.
        // Every edit must then keep or move those bytes exactly as expectedAfter predicts.
        Scene s = sampleScene();
        s.behindLogicalEnd = text(20);
        QByteArray file = build(s);
        QVERIFY(writeFile(path, file));
        // A new model and spy are made per sequence. The spy regenerates before any write, since
        // writes are checked against the latest listing.
        sceneedit model(QFile::encodeName(path).constData());
        QVERIFY2(model.isOpen(), qPrintable(model.errorString()));
        ListingSpy spy(&model);
        QVERIFY(spy.regenerate());

        for (int step = 0; step < 10; ++step) {
            // The 32-bit value at offset 2 is read before the edit because expectedAfter builds
            // the expected file from the previous bytes, this old length and the new content.
            const qint64 oldLength = scenefiles::u32At(file, 2);
            // Set only by the two definition edits, and passed on to expectedAfter unchanged.
            bool filled = false;
            bool ok = false;
            QString edit;
            std::vector<int> listed;
            std::vector<int> withModel;
            // Collects positions in s.objects that the listing shows, skipping plain objects. Of
            // those, only kind 0x2012 can take a model write.
            for (size_t i = 0; i < s.objects.size(); ++i) {
                if (s.objects[i].plain)
                    continue;
                listed.push_back(int(i));
                if (s.objects[i].kind == 0x2012)
                    withModel.push_back(int(i));
            }
            std::vector<int> scripted;
            std::vector<int> behaviours;
            // Types 5 and 27 take script writes; only type 27 takes a behaviour import.
            for (size_t i = 0; i < s.definitions.size(); ++i) {
                if (s.definitions[i].type == 5 || s.definitions[i].type == 27)
                    scripted.push_back(int(i));
                if (s.definitions[i].type == 27)
                    behaviours.push_back(int(i));
            }
            // Draws one element uniformly. from must not be empty, which is why case 1 and the
            // default check before calling it.
            auto pick = [&](const std::vector<int> &from) {
                return from[size_t(random.bounded(int(from.size())))];
            };
            // Edits never touch an object's 0x4011 length.
            auto freeze = [&](Object &o) {
                // A negative mainLength means not yet fixed. The first edit of an object stores
                // its built record size less 6, and later edits keep that value. freeze runs
                // before the new field is stored, so the size comes from the record as it was.
                if (o.mainLength < 0)
                    o.mainLength = objectRecord(o).size() - 6;
            };

            // Eight equally likely edit kinds. When case 1 or the default find nothing to edit,
            // continue skips the step, which still uses up one of the ten steps.
            switch (random.bounded(8)) {
            case 0: {
                const int p = pick(listed);
                Object &o = s.objects[size_t(p)];
                const QByteArray name = text(70);
                edit = QStringLiteral("rename object %1 to %2 bytes").arg(p + 1).arg(name.size());
                // The last argument is the change in length, new minus old. The model compares it
                // with the file, so a wrong delta is refused rather than written.
                ok = model.write_sector_name(p + 1, name.constData(),
                                             int(name.size() - o.name.size()));
                freeze(o);
                o.name = name;
                break;
            }
            case 1: {
                if (withModel.empty())
                    continue;
                const int p = pick(withModel);
                Object &o = s.objects[size_t(p)];
                const QByteArray name = text(40);
                edit = QStringLiteral("model of object %1").arg(p + 1);
                ok = model.write_sector_model(p + 1, name.constData(),
                                              int(name.size() - o.model.size()));
                freeze(o);
                o.model = name;
                break;
            }
            case 2: {
                const int p = pick(listed);
                Object &o = s.objects[size_t(p)];
                std::array<float, 10> v{};
                for (float &f : v)
                    f = float(random.bounded(-5000, 5000)) / 4.0f;
                edit = QStringLiteral("placement of object %1").arg(p + 1);
                ok = model.write_sector_standard(p + 1, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                                 v[7], v[8], v[9]);
                o.placement = v;
                // Cleared to match the record a placement write leaves, as
                // tst_SceneWrite::placementWrite also expects.
                o.hasFourth = false;
                break;
            }
            case 3: {
                // Any definition can be renamed, whatever its type.
                const int p = int(random.bounded(int(s.definitions.size())));
                Definition &d = s.definitions[size_t(p)];
                const QByteArray name = text(60);
                edit = QStringLiteral("rename definition %1").arg(p + 1);
                ok = model.write_defobj_name(p + 1, name.constData(),
                                             int(name.size() - d.name.size()));
                d.name = name;
                filled = true;
                break;
            }
            case 4: {
                const int p = pick(scripted);
                Definition &d = s.definitions[size_t(p)];
                const QByteArray script = text(400, true);
                edit = QStringLiteral("script of definition %1").arg(p + 1);
                ok = model.write_defobj_script(p + 1, script.constData(),
                                               int(script.size() - d.script.size()));
                d.script = script;
                filled = true;
                break;
            }
            case 5: {
                // The model appends the imported record, so the description appends too. This
                // keeps description positions and entry indices (position + 1) aligned.
                const Object o = randomObject();
                QVERIFY(writeFile(fragment, objectRecord(o)));
                edit = QStringLiteral("import object");
                ok = model.import_sector_full(QFile::encodeName(fragment).constData());
                s.objects.push_back(o);
                break;
            }
            case 6: {
                const Definition d = randomDefinition();
                QVERIFY(writeFile(fragment, definitionRecord(d)));
                edit = QStringLiteral("import definition");
                ok = model.import_defobj_full(QFile::encodeName(fragment).constData());
                s.definitions.push_back(d);
                break;
            }
            default: {
                if (behaviours.empty())
                    continue;
                const int p = pick(behaviours);
                // Behaviour blocks are always 79 bytes: random text padded with 'b'. For example,
                // 30 random bytes get 49 bytes of 'b'.
                QByteArray block = text(79);
                block.append(QByteArray(79 - block.size(), 'b'));
                QVERIFY(writeFile(fragment, block));
                edit = QStringLiteral("behaviour of definition %1").arg(p + 1);
                ok = model.import_defobj_script_behavior(p + 1,
                                                         QFile::encodeName(fragment).constData());
                s.definitions[size_t(p)].prefix = block;
                break;
            }
            }
            // Names the seed, sequence and step, so a failure message is enough to replay it with
            // VTED_SCENE_SEED.
            const QString where = QStringLiteral("seed %1, sequence %2, step %3 (%4)")
                                      .arg(seed)
                                      .arg(sequence)
                                      .arg(step)
                                      .arg(edit);
            QVERIFY2(ok, qPrintable(where + QStringLiteral(": ") + model.errorString()));
            // The expected bytes become the base for the next step, so each step is checked
            // against the state the previous one left.
            file = scenefiles::expectedAfter(file, oldLength, scenefiles::content(s), filled);
            QVERIFY2(readFile(path) == file, qPrintable(where));

            QVERIFY2(spy.regenerate(), qPrintable(where + QStringLiteral(": ") + model.errorString()));
            QVERIFY2(spy.definitions.size() == s.definitions.size(), qPrintable(where));
            for (size_t i = 0; i < s.definitions.size(); ++i) {
                QVERIFY2(spy.definitions[i].name == s.definitions[i].name, qPrintable(where));
                QVERIFY2(spy.definitions[i].type == s.definitions[i].type, qPrintable(where));
            }
            // k walks spy.objects while i walks the description. Plain objects advance only i, yet
            // each entry's index must equal i + 1, so entry indices count plain objects too.
            size_t k = 0;
            for (size_t i = 0; i < s.objects.size(); ++i) {
                const Object &o = s.objects[i];
                if (o.plain)
                    continue;
                QVERIFY2(k < spy.objects.size(), qPrintable(where));
                const ListingSpy::Entry &e = spy.objects[k++];
                QVERIFY2(e.index == int(i) + 1 && e.name == o.name, qPrintable(where));
                QVERIFY2(e.sector == (o.sectorLink ? o.sector : QByteArray()), qPrintable(where));
                // The listing reports kind as a signed 16-bit value; for example, 0x8003 lists as
                // -32765.
                QVERIFY2(e.type == long(qint16(o.kind)), qPrintable(where));
                QVERIFY2(e.model == QString::fromLatin1(o.kind == 0x2012 ? o.model : QByteArray()),
                         qPrintable(where));
            }
            QVERIFY2(k == spy.objects.size(), qPrintable(where));

            // Spot checks of the single-entry reads.
            const int p = pick(listed);
            QVERIFY2(model.read_sector_standard(p + 1), qPrintable(where));
            QVERIFY2(spy.placements.back().values == s.objects[size_t(p)].placement,
                     qPrintable(where));
            const int d = int(random.bounded(int(s.definitions.size())));
            const Definition &def = s.definitions[size_t(d)];
            // Types other than 5 and 27 return a fixed error text instead of a script.
            const QString script = model.read_defobj_script(d + 1);
            QVERIFY2(script == (def.type == 5 || def.type == 27
                                    ? QString::fromLatin1(def.script)
                                    : QStringLiteral("VANTOREDITOR_ERROR:NOSCRIPTAVAILABLE")),
                     qPrintable(where));
        }
    }
}

QTEST_GUILESS_MAIN(tst_SceneRandom)
#include "tst_scenerandom.moc"
