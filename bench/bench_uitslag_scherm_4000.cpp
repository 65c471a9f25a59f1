// The result list on screen built from the generated schedules of 4,000 entries in 300 classes:
// every group ranked (at most 101), copied into the result grid, condensed, and the empty columns
// hidden. Jumping, and dressage with five judges.
#include "EchtRooster.h"

#include "output/codeUitslagScherm.h"
#include "output/frmUitslagSchermModel.h"

namespace {

void BM_UitslagNaarScherm(benchmark::State& state, const char* rooster)
{
    if (!echtrooster::open(state, rooster))
        return;
    for (auto _ : state) {
        codeUitslagScherm::uitslag_naar_scherm(false);
        benchmark::DoNotOptimize(codeUitslagScherm::frmUitslagScherm().grdSchermUitslag.Rows());
    }
    state.counters["rijen"] = codeUitslagScherm::frmUitslagScherm().grdSchermUitslag.Rows();
}
BENCHMARK_CAPTURE(BM_UitslagNaarScherm, springen, echtrooster::springen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UitslagNaarScherm, dressuur, echtrooster::dressuur)->Unit(benchmark::kMillisecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
