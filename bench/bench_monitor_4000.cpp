// The two monitor files of the generated schedules of 4,000 entries in 300 classes, as the
// import/export timer rewrites them every 10 seconds: jumping, and dressage with five judges. The
// files go to the program's own monitor folder (the shared folder under its documents).
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "model/tROOSTERINFO.h"
#include "platform/TextFile.h"
#include "publication/codeMonitor.h"

namespace {

using namespace codeHippodar;

// Shows what the run ranked: the groups and lines of the result file written last.
void tel_uitslag(benchmark::State& state)
{
    const QStringList regels =
        textfile::read_lines(codeMonitor::uitslagbestand(codeMonitor::monitor_pad(roosterinfo.rdis), roosternummer)).lines;
    state.counters["groepen"] = double(regels.count(QStringLiteral("rij_w:")));
    state.counters["regels"] = double(regels.size());
    echtrooster::tel_inschrijvingen(state);
}

void monitorbestanden(benchmark::State& state, const char* rooster)
{
    if (!echtrooster::open(state, rooster))
        return;
    for (auto _ : state) {
        codeMonitor::publiceer_monitor_startlijst(true);
        codeMonitor::publiceer_monitor_uitslag(true);
    }
    tel_uitslag(state);
}

void BM_MonitorbestandenSpringen(benchmark::State& state) { monitorbestanden(state, echtrooster::springen); }
BENCHMARK(BM_MonitorbestandenSpringen)->Unit(benchmark::kMillisecond);

void BM_MonitorbestandenDressuurVijfJuryleden(benchmark::State& state) { monitorbestanden(state, echtrooster::dressuur); }
BENCHMARK(BM_MonitorbestandenDressuurVijfJuryleden)->Unit(benchmark::kMillisecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
