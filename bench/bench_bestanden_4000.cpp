// Opening the generated schedule files of 4,000 entries in 300 classes through Ctrl+O, and saving
// the working copy: the open that reads the schedule file, the open again that reads the working
// copy an earlier open left and merges the schedule file into it, and the save after a change.
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "platform/ui/FlexGridView.h"

#include <QFile>
#include <QTest>

namespace {

using namespace codeHippodar;

// Ctrl+O on the schedule file the benchmark's first open copied, until the program is idle.
void ctrl_o(const QString& pad)
{
    echtrooster::programma().ui.bestand = pad;
    QTest::keyClick(echtrooster::venster().grdRooster, Qt::Key_O, Qt::ControlModifier);
    tot_rust();
}

void openen(benchmark::State& state, const char* rooster, bool met_werkkopie)
{
    if (!echtrooster::open(state, rooster, echtrooster::Openen::opnieuw))
        return;
    const QString pad = roosterbestand_pad;
    const QString werkkopie = werkkopie_pad;
    for (auto _ : state) {
        state.PauseTiming();
        if (!met_werkkopie)
            QFile::remove(werkkopie);
        state.ResumeTiming();
        ctrl_o(pad);
    }
    echtrooster::venster().TimerImportExport.stop();
    echtrooster::programma().ui.meldingen.clear();
    echtrooster::rooster_gewijzigd();
    echtrooster::tel_inschrijvingen(state);
}

void BM_rooster_openen(benchmark::State& state, const char* rooster) { openen(state, rooster, false); }
BENCHMARK_CAPTURE(BM_rooster_openen, springen, echtrooster::springen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_rooster_openen, dressuur, echtrooster::dressuur)->Unit(benchmark::kMillisecond);

void BM_rooster_heropenen(benchmark::State& state, const char* rooster) { openen(state, rooster, true); }
BENCHMARK_CAPTURE(BM_rooster_heropenen, springen, echtrooster::springen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_rooster_heropenen, dressuur, echtrooster::dressuur)->Unit(benchmark::kMillisecond);

void BM_werkkopie_opslaan(benchmark::State& state, const char* rooster)
{
    if (!echtrooster::open(state, rooster))
        return;
    for (auto _ : state) {
        gewijzigd = true; // as after a typed score
        echtrooster::venster().MenuBarRoosters_Click(QStringLiteral("mnuFileSave"));
    }
    state.counters["bytes"] = double(QFile(werkkopie_pad).size());
}
BENCHMARK_CAPTURE(BM_werkkopie_opslaan, springen, echtrooster::springen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_werkkopie_opslaan, dressuur, echtrooster::dressuur)->Unit(benchmark::kMillisecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
