// The ring-master exchange on the generated jumping schedule of 4,000 entries: a reorder of every
// row, the export written again, and a tick that finds no new mutation file. The exchange needs a
// schedule the main program exported for a ring master on the day of the show: a copy of the
// generated file with those two settings.
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "files/codeRingmeester.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace codeHippodar;

bool open_ringmeesterrooster(benchmark::State& state)
{
    const QByteArray vandaag = nu().toString(QStringLiteral("dd-MM-yyyy")).toLatin1();
    static const QString rooster = echtrooster::variant(echtrooster::springen, QStringLiteral("big_4000_ringmeester.rst"),
                                                        {{"ringmeesterexports:0", "ringmeesterexports:1"},
                                                         {"rdatum:29-6-2024", "rdatum:" + vandaag}});
    return echtrooster::open(state, rooster);
}

void BM_Herordenen(benchmark::State& state)
{
    if (!open_ringmeesterrooster(state))
        return;
    const QTemporaryDir map;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The ring master's new order: every row of the grid, shuffled.
        QStringList volgorde = codeRingmeester::ringmeester_huidige_volgorde().split(u'\t');
        std::shuffle(volgorde.begin(), volgorde.end(), *QRandomGenerator::global());
        const QString pad = map.filePath(QStringLiteral("m%1.mut").arg(n++));
        (void)textfile::save_lines(pad, {QStringLiteral("order:") + volgorde.join(u'\t')});
        state.ResumeTiming();
        if (!codeRingmeester::ringmeester_apply_mutation(pad))
            state.SkipWithError("the new order changed nothing");
    }
    echtrooster::rooster_gewijzigd();
    echtrooster::tel_inschrijvingen(state);
}
BENCHMARK(BM_Herordenen)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State& state)
{
    if (!open_ringmeesterrooster(state))
        return;
    for (auto _ : state)
        codeRingmeester::ringmeester_make_export_file();
    state.counters["bytes"] = double(QFileInfo(ringmeester_exportbestand).size());
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

void BM_TikZonderBestand(benchmark::State& state)
{
    if (!open_ringmeesterrooster(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(codeRingmeester::ringmeester_check_for_mutations());
}
BENCHMARK(BM_TikZonderBestand)->Unit(benchmark::kMicrosecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
