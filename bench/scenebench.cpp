// Figures for the scene file model on large files:
//   - opening plus both walks, for growing numbers of entries (should grow
//     linearly: see the fitted complexity line);
//   - looking up the first and the last entry (should cost the same);
//   - renaming the first object by one byte in files of 1, 16 and 64 MiB, and
//     a plain block copy of the same file and the cp program on it, timed in
//     the same run; the counters "vs_copy" and "vs_cp" are rename time / copy
//     time. The rename writes the moving tail into its journal and waits for
//     the disk twice (fsync:1); fsync:0 shows the same without the waits;
//   - writing the placement of an object in the middle of the same files,
//     with and without the waits, and how much of the file one such write
//     reads (counter "read_KiB");
//   - peak resident memory of each benchmark (counter "peak_MiB"), which
//     should stay far below the file's size.
// The files are written record by record, never held whole in memory, so that
// the memory figures show the model and not the benchmark.

#include "sceneedit.h"
#include "sceneio.h"
#include "scenebuilder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        std::exit(1);
    }
    return dir;
}

// Peak resident memory since the last reset, in MiB (Linux: VmHWM, reset by
// writing 5 to clear_refs). Zero where the system does not tell.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

void putU16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void putU32(QByteArray &out, quint32 v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xff));
}

bool patchU32(QFile &file, qint64 at, quint32 v)
{
    QByteArray bytes;
    putU32(bytes, v);
    return file.seek(at) && file.write(bytes) == 4;
}

struct Shape
{
    int objects = 0;         // stop after this many object records ...
    int definitions = 0;     // ... and this many definition records,
    qint64 objectBytes = 0;  // or once the objects fill this many bytes ...
    qint64 totalBytes = 0;   // ... and the whole file this many (0: no limit)
};

// Writes a scene file of varied records: objects with a model and a few
// hundred bytes of kind data, definitions of types 5, 27 and 4 with scripts.
QString writeScene(const QString &name, const Shape &shape)
{
    const QString path = folder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    QByteArray head;
    putU16(head, 0x4D4D);
    putU32(head, 0);
    putU16(head, 0x4000);
    putU32(head, 0);
    file.write(head);

    const auto objectsDone = [&](int i) {
        return shape.objectBytes > 0 ? file.pos() >= shape.objectBytes : i >= shape.objects;
    };
    for (int i = 0; !objectsDone(i); ++i) {
        scenebuilder::Object o;
        o.name = "Object_" + QByteArray::number(i);
        o.placement = {float(i), 1, 2, 0, 0, 0, 1, 1, 1, 1};
        o.sector = "Sector_" + QByteArray::number(i % 64);
        o.model = "model_" + QByteArray::number(i % 500) + ".mdl";
        o.tail = QByteArray(shape.objectBytes > 0 ? 400 : 24, '\x11');
        file.write(scenebuilder::objectRecord(o));
    }

    const qint64 definitionsAt = file.pos();
    QByteArray chunk;
    putU16(chunk, 0xAE20);
    putU32(chunk, 0);
    file.write(chunk);
    const auto definitionsDone = [&](int i) {
        return shape.totalBytes > 0 ? file.pos() >= shape.totalBytes : i >= shape.definitions;
    };
    for (int i = 0; !definitionsDone(i); ++i) {
        scenebuilder::Definition d;
        d.name = "Definition_" + QByteArray::number(i);
        d.type = i % 3 == 0 ? 27 : (i % 3 == 1 ? 5 : 4);
        if (d.type == 4)
            d.data = QByteArray(40, '\x22');
        else
            d.script = QByteArray("SetTimer 1 30\r\nWaitFor Timer 1\r\n").repeated(shape.totalBytes > 0 ? 40 : 2);
        file.write(scenebuilder::definitionRecord(d));
    }
    const qint64 end = file.pos();
    if (!patchU32(file, 2, quint32(end)) || !patchU32(file, 8, quint32(definitionsAt - 6))
        || !patchU32(file, definitionsAt + 2, quint32(end - definitionsAt)) || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

// One file per shape, written on first use.
QString sceneFor(const std::string &key, const Shape &shape)
{
    static std::map<std::string, QString> made;
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(key, writeScene(QString::fromStdString(key) + ".bin", shape)).first;
    return found->second;
}

QString walkScene(int objects)
{
    return sceneFor("walk" + std::to_string(objects), Shape{objects, objects / 5, 0, 0});
}

void openOrFail(benchmark::State &state, const sceneedit &model)
{
    if (!model.isOpen())
        state.SkipWithError(qPrintable(model.errorString()));
}

void BM_OpenAndWalk(benchmark::State &state)
{
    const int objects = int(state.range(0));
    const QByteArray path = QFile::encodeName(walkScene(objects));
    resetPeakMemory();
    for (auto _ : state) {
        sceneedit model(path.constData());
        openOrFail(state, model);
        if (!model.generate_defobj_list() || !model.generate_sector_list())
            state.SkipWithError(qPrintable(model.errorString()));
    }
    state.counters["file_MiB"] = double(QFile(QFile::decodeName(path)).size()) / (1024 * 1024);
    state.SetComplexityN(objects + objects / 5);
    state.SetItemsProcessed(state.iterations() * (objects + objects / 5));
    state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(BM_OpenAndWalk)
    ->Arg(12500)->Arg(25000)->Arg(50000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Looks up entries by index, alternating between two neighbours so that the
// model's cached record never spares the search. range(0): 0 the first two
// entries, 1 the last two.
void lookUp(benchmark::State &state, bool objects)
{
    constexpr int count = 100000;
    const QByteArray path = QFile::encodeName(walkScene(count));
    sceneedit model(path.constData());
    openOrFail(state, model);
    if (!model.generate_defobj_list() || !model.generate_sector_list())
        state.SkipWithError(qPrintable(model.errorString()));
    const int last = objects ? count : count / 5;
    const int a = state.range(0) == 0 ? 1 : last;
    const int b = state.range(0) == 0 ? 2 : last - 1;
    bool ok = true;
    for (auto _ : state) {
        if (objects) {
            ok = model.read_sector_standard(a) && model.read_sector_standard(b) && ok;
        } else {
            benchmark::DoNotOptimize(model.read_defobj_script(a, &ok));
            benchmark::DoNotOptimize(model.read_defobj_script(b, &ok));
        }
    }
    if (!ok)
        state.SkipWithError(qPrintable(model.errorString()));
    state.SetLabel(state.range(0) == 0 ? "first" : "last");
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_LookUpObject(benchmark::State &state)
{
    lookUp(state, true);
}
BENCHMARK(BM_LookUpObject)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LookUpDefinition(benchmark::State &state)
{
    lookUp(state, false);
}
BENCHMARK(BM_LookUpDefinition)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A cp-style copy: the whole file read and written in 128 KiB blocks.
double copySeconds(const QString &from, const QString &to)
{
    const auto start = Clock::now();
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    QByteArray block(128 * 1024, '\0');
    for (;;) {
        const qint64 got = in.read(block.data(), block.size());
        if (got <= 0)
            break;
        if (out.write(block.constData(), got) != got)
            return -1;
    }
    if (!out.flush())
        return -1;
    out.close();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The cp program itself, process start included.
double cpSeconds(const QString &from, const QString &to)
{
    const auto start = Clock::now();
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("--reflink=never"), from, to}) != 0)
        return -1;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Renames the first object, one byte longer each time: the whole rest of the
// file moves. Timed by hand so that the walks that a rename needs before it
// (and the copy run beside it) stay out of the figure.
void BM_RenameFirstObject(benchmark::State &state)
{
    const qint64 mib = state.range(0);
    // fsync:0 writes the same real files without waiting for the disk, so
    // that the row shows what the journal itself costs.
    SceneIo::setDurable(state.range(1) != 0);
    const auto durableAgain = qScopeGuard([] { SceneIo::setDurable(true); });
    const QString path = sceneFor("rename" + std::to_string(mib),
                                  Shape{0, 0, mib * 1024 * 1024 * 4 / 5, mib * 1024 * 1024});
    const QString copyPath = folder().filePath(QStringLiteral("copy.bin"));
    const QByteArray encoded = QFile::encodeName(path);
    sceneedit model(encoded.constData());
    openOrFail(state, model);

    // The file outlives one run of the benchmark, so the name is read back
    // from the walk instead of assumed.
    QByteArray name;
    QObject::connect(&model, &sceneedit::defObjChanged, &model,
                     [&name](int index, char *announced, long, int listKind, char *, const QString &) {
                         if (listKind == 0 && index == 1)
                             name = announced;
                     });
    double renameTotal = 0;
    double copyTotal = 0;
    double cpTotal = 0;
    resetPeakMemory();
    for (auto _ : state) {
        if (!model.generate_defobj_list() || !model.generate_sector_list()) {
            state.SkipWithError(qPrintable(model.errorString()));
            break;
        }
        name.append('x');
        const auto start = Clock::now();
        const bool renamed = model.write_sector_name(1, name.constData(), 1);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!renamed) {
            state.SkipWithError(qPrintable(model.errorString()));
            break;
        }
        state.SetIterationTime(seconds);
        renameTotal += seconds;
        copyTotal += copySeconds(path, copyPath);
        cpTotal += cpSeconds(path, copyPath);
    }
    QFile::remove(copyPath);
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
    state.counters["file_MiB"] = double(QFile(path).size()) / (1024 * 1024);
    state.counters["copy_ms"] = copyTotal * 1000 / double(state.iterations());
    state.counters["vs_copy"] = copyTotal > 0 ? renameTotal / copyTotal : 0;
    state.counters["cp_ms"] = cpTotal * 1000 / double(state.iterations());
    state.counters["vs_cp"] = cpTotal > 0 ? renameTotal / cpTotal : 0;
    state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(BM_RenameFirstObject)
    ->ArgNames({"MiB", "fsync"})
    ->ArgsProduct({{1, 16, 64}, {1, 0}})
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// Counts the bytes a write reads through the seam; waits for the disk only
// when asked to.
class CountingIo : public SceneIo
{
public:
    explicit CountingIo(bool waits) : wait(waits) {}
    qint64 bytesRead = 0;

    qint64 read(std::FILE *file, char *data, qint64 size) override
    {
        const qint64 got = SceneIo::read(file, data, size);
        bytesRead += qMax<qint64>(got, 0);
        return got;
    }
    bool sync(std::FILE *file) override { return wait ? SceneIo::sync(file) : flush(file); }
    bool syncFolder(const QByteArray &path) override
    {
        return !wait || SceneIo::syncFolder(path);
    }

private:
    bool wait;
};

// Writes the placement of an object in the middle of the file: 52 bytes
// change, and neither the journal nor its checks may read the file whole
// (counter "read_KiB": what one write reads).
void BM_PlacementWrite(benchmark::State &state)
{
    const qint64 mib = state.range(0);
    CountingIo io(state.range(1) != 0);
    const QString path = sceneFor("rename" + std::to_string(mib),
                                  Shape{0, 0, mib * 1024 * 1024 * 4 / 5, mib * 1024 * 1024});
    const QByteArray encoded = QFile::encodeName(path);
    sceneedit model(encoded.constData(), nullptr, nullptr, &io);
    openOrFail(state, model);
    int objects = 0;
    QObject::connect(&model, &sceneedit::defObjChanged, &model,
                     [&objects](int index, char *, long, int listKind, char *, const QString &) {
                         if (listKind == 0)
                             objects = qMax(objects, index);
                     });
    if (!model.generate_defobj_list() || !model.generate_sector_list())
        state.SkipWithError(qPrintable(model.errorString()));
    const int middle = qMax(1, objects / 2);
    qint64 read = 0;
    float x = 0;
    for (auto _ : state) {
        io.bytesRead = 0;
        x += 1;
        const auto start = Clock::now();
        const bool written = model.write_sector_standard(middle, x, 1, 2, 0, 0, 0, 1, 1, 1, 1);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        read += io.bytesRead;
        if (!written) {
            state.SkipWithError(qPrintable(model.errorString()));
            break;
        }
    }
    state.counters["file_MiB"] = double(QFile(path).size()) / (1024 * 1024);
    state.counters["read_KiB"] = double(read) / 1024 / double(qMax<qint64>(state.iterations(), 1));
}
BENCHMARK(BM_PlacementWrite)
    ->ArgNames({"MiB", "fsync"})
    ->ArgsProduct({{1, 16, 64}, {1, 0}})
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
