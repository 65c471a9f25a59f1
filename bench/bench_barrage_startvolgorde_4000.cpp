// The jump-off determination after a typed score and the start-order operations on the generated
// jumping schedule of 4,000 entries in 300 classes. Each start order runs on the schedule as the
// open left it: the file is opened again before every run.
#include "EchtRooster.h"

#include "mainwindow/AfrmRoostersStartvolgorde.h"
#include "ranking/codeBarrage.h"

#include <QString>

namespace {

void BM_BepaalBarrage(benchmark::State& state)
{
    if (!echtrooster::open(state, echtrooster::springen))
        return;
    for (auto _ : state)
        codeBarrage::bepaal_barrage(true);
    echtrooster::tel_inschrijvingen(state);
}
BENCHMARK(BM_BepaalBarrage)->Unit(benchmark::kMillisecond);

// Its parts: one determination, and the marking alone.
void BM_TekstBarrage(benchmark::State& state)
{
    if (!echtrooster::open(state, echtrooster::springen))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(codeBarrage::tekst_barrage(true));
}
BENCHMARK(BM_TekstBarrage)->Unit(benchmark::kMillisecond);

void BM_MarkeerBarrageRijen(benchmark::State& state)
{
    if (!echtrooster::open(state, echtrooster::springen))
        return;
    const QString tweede = codeBarrage::tekst_tweede_manche(false);
    const QString groepen_ = codeBarrage::tekst_groepen(false);
    for (auto _ : state)
        codeBarrage::markeer_barrage_rijen(tweede, groepen_);
}
BENCHMARK(BM_MarkeerBarrageRijen)->Unit(benchmark::kMillisecond);

template <typename Operatie> void meet(benchmark::State& state, Operatie operatie)
{
    for (auto _ : state) {
        state.PauseTiming();
        const bool geopend = echtrooster::open(state, echtrooster::springen, echtrooster::Openen::opnieuw);
        state.ResumeTiming();
        if (!geopend)
            break;
        operatie();
    }
    echtrooster::rooster_gewijzigd();
    echtrooster::tel_inschrijvingen(state);
}

using namespace AfrmRoostersStartvolgorde;

void BM_Hoofdstelnummer(benchmark::State& s) { meet(s, [] { rooster_startvolgorde_hoofdstelnummer(false); }); }
void BM_Rubriek(benchmark::State& s) { meet(s, [] { rooster_startvolgorde_rubriek(QStringLiteral("oplopend"), false); }); }
void BM_Omdraaien(benchmark::State& s) { meet(s, [] { rooster_startvolgorde_omdraaien(false, -1, -1); }); }
void BM_VolgensUitslag(benchmark::State& s) { meet(s, [] { rooster_startvolgorde_volgensuitslag(false); }); }
void BM_Laagste(benchmark::State& s)
{
    meet(s, [] {
        int16_t n = 0;
        rooster_startvolgorde_laagste(false, n);
    });
}
// Every run opens the file again (a quarter of a second, not timed): a few runs tell enough.
BENCHMARK(BM_Hoofdstelnummer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Rubriek)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Omdraaien)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_VolgensUitslag)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Laagste)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

VELDORINE_BENCHMARK_MAIN();
