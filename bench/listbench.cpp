// Figures for the objects list of a large scene file (100,000 objects):
//   - filling it through the entry announcement, as every open and every
//     refill after an edit does, including its first sort (by Type);
//   - sorting the freshly filled list by each visible column, as a click on
//     a column title does. Each sort starts from a new fill, so what a row
//     prepares for the first sort by a column is part of the figure.
// The names mix capitals, small letters and Latin-1 letters, and the list
// collates them for German, so that the figures include real collation work.

#include "entrylist.h"
#include "listtab.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QLocale>
#include <QRandomGenerator>

#include <vector>

namespace {

constexpr int rowCount = 100000;

struct Entry
{
    QByteArray name;
    QByteArray sector;
    QString model;
    long type = 0;
};

// The same entries for every run: a fixed seed.
const std::vector<Entry> &entries()
{
    static const std::vector<Entry> all = [] {
        const char *const stems[] = {"T\xfcr", "door", "caf\xe9", "\xc6" "ble", "Crate", "barrel",
                                     "Lamp", "\xd6lfass", "wall", "Zaun", "enemy", "Stra\xdf" "e"};
        const long kinds[] = {0, 5, 9, 27, 0x2012, 0x2015, 0x4040, 12, 100, 99999, -3};
        QRandomGenerator random(20240601);
        std::vector<Entry> list;
        list.reserve(rowCount);
        for (int i = 0; i < rowCount; ++i) {
            Entry e;
            e.name = QByteArray(stems[random.bounded(int(std::size(stems)))]) + '_'
                     + QByteArray::number(random.bounded(100000));
            e.sector = "sector_" + QByteArray::number(random.bounded(300));
            e.model = random.bounded(4) == 0
                          ? QString()
                          : QStringLiteral("model_%1.i3d").arg(random.bounded(2000));
            e.type = kinds[random.bounded(int(std::size(kinds)))];
            list.push_back(e);
        }
        return list;
    }();
    return all;
}

void fill(ListTab &tab)
{
    tab.objectsTree->clear();
    int index = 0;
    for (const Entry &e : entries()) {
        // The announcement hands out buffers that are only valid during the
        // call; copies stand in for them.
        QByteArray name = e.name;
        QByteArray sector = e.sector;
        tab.addScriptListItem(++index, name.data(), e.type, 0, sector.data(), e.model);
    }
    // The list sorts new rows when it is next read.
    benchmark::DoNotOptimize(tab.objectsTree->topLevelItem(0));
}

void BM_FillObjects(benchmark::State &state)
{
    ListTab tab;
    for (auto _ : state)
        fill(tab);
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_FillObjects)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SortObjects(benchmark::State &state)
{
    const int column = int(state.range(0));
    ListTab tab;
    for (auto _ : state) {
        state.PauseTiming();
        fill(tab);
        state.ResumeTiming();
        // The fill leaves the list sorted by Type ascending; descending makes
        // the Type column sort again.
        tab.objectsTree->sortByColumn(column, column == 3 ? Qt::DescendingOrder
                                                          : Qt::AscendingOrder);
        benchmark::DoNotOptimize(tab.objectsTree->topLevelItem(0));
        state.PauseTiming();
        tab.objectsTree->sortByColumn(3, Qt::AscendingOrder);
        state.ResumeTiming();
    }
    state.SetLabel(tab.objectsTree->headerItem()->text(column).toStdString());
}
BENCHMARK(BM_SortObjects)
    ->Arg(0)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The list is never shown: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
