// The live page of the generated schedules of 4,000 entries, as the import/export timer rewrites
// it every 5 seconds: one grid pass for the marks and the kept columns, and the judges' check of
// dressage. The secretary sends the start list to the monitor (which makes the monitor folder the
// page goes into), shows the Live column (View menu) and marks the entry in the ring and the next
// one there (a left and a right click).
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "model/tROOSTERINFO.h"
#include "publication/codeHuidigeCombinatie.h"
#include "publication/codeMonitor.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QString>

namespace {

using namespace codeHippodar;

bool live_gemarkeerd(benchmark::State& state, const char* rooster)
{
    if (!echtrooster::open(state, rooster))
        return false;
    AfrmRoosters& venster = echtrooster::venster();
    if (!venster.chkMonitor[0]->isChecked())
        venster.chkMonitor[0]->click();
    if (rooster_toon_live != 1)
        venster.MenuBarRoosters_Click(QStringLiteral("mnuBeeldToonLive"));
    if (!echtrooster::markeer_live_en_nieuw()) {
        state.SkipWithError("the clicks in the Live column marked nothing");
        return false;
    }
    return true;
}

void live_pagina(benchmark::State& state, const char* rooster)
{
    if (!live_gemarkeerd(state, rooster))
        return;
    for (auto _ : state)
        codeHuidigeCombinatie::publiceer_huidige_combinatie(QString(), codeHuidigeCombinatie::Aanroep::Timer);
    const QString pagina = codeMonitor::monitor_pad(roosterinfo.rdis) + QStringLiteral("huidigecombinatie.htm");
    state.counters["bytes"] = double(QFileInfo(pagina).size());
    echtrooster::tel_inschrijvingen(state);
}

void BM_LivePaginaSpringen(benchmark::State& state) { live_pagina(state, echtrooster::springen); }
void BM_LivePaginaDressuur(benchmark::State& state) { live_pagina(state, echtrooster::dressuur); }

BENCHMARK(BM_LivePaginaSpringen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LivePaginaDressuur)->Unit(benchmark::kMillisecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
