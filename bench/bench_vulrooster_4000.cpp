// Filling the schedule grid of the main window from the header line of the generated schedules
// (4,000 entries; some 78,000 characters), as every open and re-import does.
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/ui/AfrmRoosters.h"

namespace {

using namespace codeHippodar;

void BM_VulRooster4000(benchmark::State& state, const char* rooster)
{
    if (!echtrooster::open(state, rooster))
        return;
    const QString regel = roosterinfo_regel;
    for (auto _ : state) {
        echtrooster::venster().vulrooster(QString(), grdRooster(), regel, false);
        benchmark::DoNotOptimize(grdRooster().Rows());
    }
    state.counters["kopregel_tekens"] = double(regel.size());
    echtrooster::tel_inschrijvingen(state);
}
BENCHMARK_CAPTURE(BM_VulRooster4000, springen, echtrooster::springen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VulRooster4000, dressuur, echtrooster::dressuur)->Unit(benchmark::kMillisecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
