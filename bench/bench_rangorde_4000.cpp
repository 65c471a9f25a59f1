// The ranking run on the generated schedules of 4,000 entries in 300 classes: one group of every
// class (all entries; in the jumping schedule its classes mix result methods), and the schedule's
// groups in turn (at most 101, as an output ranks them) while the sort table is held.
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "ranking/codeBepaalRangorde.h"

#include <QString>

namespace {

using namespace codeHippodar;

// The rows the run put into the sort table.
int rangschik(const QString& groep)
{
    int16_t gestart = 0, niet_gestart = 0, prijzen = 0;
    codeBepaalRangorde::bepaalvolgorde(groep, gestart, niet_gestart, prijzen, 0, false, 1, false);
    benchmark::DoNotOptimize(grdBepaalVolgorde().TextMatrix(0, 1));
    return grdBepaalVolgorde().Rows();
}

// Every class the header's groups name, as one group.
QString alle_rubrieken() { return QString(roosterinfo.rrubi).remove(u'/'); }

void BM_EenGroep(benchmark::State& state, const char* rooster)
{
    if (!echtrooster::open(state, rooster))
        return;
    const QString groep = alle_rubrieken();
    int rijen = 0;
    for (auto _ : state)
        rijen = rangschik(groep);
    state.counters["gerangschikt"] = rijen;
    echtrooster::tel_inschrijvingen(state);
}
BENCHMARK_CAPTURE(BM_EenGroep, springen, echtrooster::springen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EenGroep, dressuur, echtrooster::dressuur)->Unit(benchmark::kMillisecond);

// An output ranks every group of the schedule in turn while it holds the sort table.
void BM_AlleGroepen(benchmark::State& state, const char* rooster)
{
    if (!echtrooster::open(state, rooster))
        return;
    Groepenlijst groepen;
    int16_t hoogste = -1;
    codeRubrieken::rubriek_titels(roosterinfo, groepen, hoogste);
    int rijen = 0;
    for (auto _ : state) {
        const codeBepaalRangorde::Rangordebeurt beurt;
        rijen = 0;
        for (int g = 0; g <= hoogste; ++g)
            rijen += rangschik(groepen[size_t(g)]);
    }
    state.counters["groepen"] = hoogste + 1;
    state.counters["gerangschikt"] = rijen;
}
BENCHMARK_CAPTURE(BM_AlleGroepen, springen, echtrooster::springen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AlleGroepen, dressuur, echtrooster::dressuur)->Unit(benchmark::kMillisecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
