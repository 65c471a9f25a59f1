// The rank per judge runs on every dressage output (the monitor result every 10 seconds), the batch
// recalculation on a change of score notation: the generated dressage schedule of 4,000 entries in
// 300 classes riding 28 standard tests with five judges, ranked as one group of every class (its
// ridden entries with their stored marks).
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "ranking/codeBepaalRangorde.h"
#include "ranking/codeBerekenDressuur.h"
#include "ranking/codeRangPerJury.h"

#include <QString>

namespace {

using namespace codeHippodar;

// The dressage schedule open and ranked as one group of every class the header's groups name.
bool gerangschikt(benchmark::State& state)
{
    if (!echtrooster::open(state, echtrooster::dressuur))
        return false;
    int16_t gestart = 0, niet_gestart = 0, prijzen = 0;
    codeBepaalRangorde::bepaalvolgorde(QString(roosterinfo.rrubi).remove(u'/'), gestart, niet_gestart, prijzen, 0, false,
                                       1, false);
    state.counters["gerangschikt"] = grdBepaalVolgorde().Rows();
    return true;
}

void BM_bepaal_RangPerJury_4000(benchmark::State& state)
{
    if (!gerangschikt(state))
        return;
    for (auto _ : state)
        codeRangPerJury::bepaal_RangPerJury(QStringLiteral("bench"));
    if (codeRangPerJury::grdRangPerJury().TextMatrix(0, 22).isEmpty())
        state.SkipWithError("no judge values read");
}
BENCHMARK(BM_bepaal_RangPerJury_4000)->Unit(benchmark::kMillisecond);

// The 20 sorts and the five judges' ranks on the filled table.
void BM_sorteer_en_nummer_4000(benchmark::State& state)
{
    if (!gerangschikt(state))
        return;
    codeRangPerJury::bepaal_RangPerJury(QStringLiteral("bench"));
    for (auto _ : state) {
        for (int16_t j = 1; j <= roosterinfo.rajl; ++j) {
            for (int kolom = 4 * j + 5; kolom >= 4 * j + 2; --kolom)
                codeRangPerJury::sorteer_RangPerJury(int16_t(kolom));
            codeRangPerJury::nummer_RangPerJury(j, int16_t(4 * j + 2), int16_t(4 * j + 5));
        }
    }
    state.counters["rijen"] = codeRangPerJury::grdRangPerJury().Rows();
}
BENCHMARK(BM_sorteer_en_nummer_4000)->Unit(benchmark::kMillisecond);

// Every entry's rank by every judge, as an output asks.
void BM_haal_RangPerJury_4000x5(benchmark::State& state)
{
    if (!gerangschikt(state))
        return;
    codeRangPerJury::bepaal_RangPerJury(QStringLiteral("bench"));
    int gevonden = 0;
    for (auto _ : state) {
        gevonden = 0;
        for (int inr = 1; inr <= MAX_INSCHRIJVINGEN; ++inr)
            for (int16_t j = 1; j <= roosterinfo.rajl; ++j)
                gevonden += !codeRangPerJury::haal_RangPerJury(int16_t(inr), j).isEmpty();
    }
    state.counters["rangen"] = gevonden;
}
BENCHMARK(BM_haal_RangPerJury_4000x5)->Unit(benchmark::kMillisecond);

void BM_herbereken_dressuur_4000(benchmark::State& state)
{
    if (!echtrooster::open(state, echtrooster::dressuur))
        return;
    for (auto _ : state)
        codeBerekenDressuur::herbereken_dressuur(true, 0, 2);
    echtrooster::rooster_gewijzigd();
    echtrooster::tel_inschrijvingen(state);
}
BENCHMARK(BM_herbereken_dressuur_4000)->Unit(benchmark::kMillisecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
