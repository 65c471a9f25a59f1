// The ring-master exchange on a 4,000-entry schedule: a reorder of every row, the export written
// again, and a tick that finds no new mutation file.
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "files/codeRingmeester.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int AANTAL = 4000;

using namespace codeHippodar;

struct StilleDiensten : MainWindowServices {
    void toon_hoofdvenster() override {}
    void scherm_positie_standaard() override {}
    int32_t open_met_standaardprogramma(const QString&) override { return 42; }
    void toon_help(int16_t, int16_t) override {}
    void vulrooster(const QString&, FlexGrid&, const QString&, bool) override {}
    void vullabels() override {}
    void AfrmRoosters_timers_enabled(bool) override {}
    bool AfrmRoosters_timers_enabled() const override { return true; }
    bool BestandOpslaanOpdracht(bool, const QString&) override { return true; }
    void MenuBarRoosters_Checked(const QString&, bool) override {}
    void optActieveOmloop_Caption(int16_t, const QString&) override {}
    void optActieveOmloop_Move(int16_t, int32_t, int32_t) override {}
    void optActieveOmloop_Visible(int16_t, bool) override {}
    void lblActieveOmloop_Move(int16_t, int32_t, int32_t) override {}
    void lblActieveOmloop_Visible(int16_t, bool) override {}
    void bereken_starttijden() override {}
    void toon_aantal_combinaties() override {}
    void bepaal_barrage(const QString&, bool) override {}
    QWidget* hoofdvenster_eigenaar() override { return nullptr; }
    QString lblRoosterRubriekOmschrijvingen_Caption() override { return {}; }
    void grdRooster_SetFocus() override {}
    void lblRingmeesterMutatie_Visible(bool) override {}
    void lblRingmeesterMutatie_BackColor(int32_t) override {}
    bool AfrmRoosters_geminimaliseerd() const override { return false; }
    void lblFTP_Caption(const QString&) override {}
    void lblFTP_ForeColor(int32_t) override {}
};

void opzetten(const QTemporaryDir& map)
{
    static StilleDiensten diensten;
    register_main_window_services(&diensten);
    reset_programmatoestand();
    reset_roosterinfo();
    init_kolomnummers();
    paden[PAD_LIJSTEN] = map.path() + u'/';
    roosterbestand_pad = map.filePath(QStringLiteral("rooster.rst"));
    ringmeesterexports = ringmeestereditvolgorde = ringmeestereditnietgestart = 1;
    roosternummer = 12;
    roosterinfo.rid = ringmeester_rid = QStringLiteral("R12");
    roosterinfo.roms = QStringLiteral("Springen");
    roosterinfo.rdis = QStringLiteral("S");
    FlexGrid& g = grdRooster();
    g.setCols(kolommen.laatste + 1);
    g.setRows(AANTAL + 1);
    g.setFixedRows(1);
    for (int r = 1; r <= AANTAL; ++r) {
        g.setTextMatrix(r, kolommen.inr, QString::number(r));
        g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(r));
        g.setTextMatrix(r, kolommen.vereniging, QStringLiteral("Vereniging (%1)").arg(r));
        g.setTextMatrix(r, kolommen.a[1], QStringLiteral("4"));
        regelrecords[size_t(r)] = QStringLiteral("na:Ruiter %1").arg(r);
    }
    ringmeester_exportbestand = map.filePath(codeRingmeester::ringmeester_bestandsnaam() + QStringLiteral(".rmr"));
}

void BM_Herordenen(benchmark::State& state)
{
    const QTemporaryDir map;
    opzetten(map);
    std::vector<int> volgorde(AANTAL);
    for (int i = 0; i < AANTAL; ++i)
        volgorde[size_t(i)] = i + 1;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::shuffle(volgorde.begin(), volgorde.end(), *QRandomGenerator::global());
        QStringList lijst;
        for (const int v : volgorde)
            lijst << QString::number(v);
        const QString pad = map.filePath(QStringLiteral("m%1.mut").arg(n++));
        (void)textfile::save_lines(pad, {QStringLiteral("order:") + lijst.join(u'\t')});
        state.ResumeTiming();
        benchmark::DoNotOptimize(codeRingmeester::ringmeester_apply_mutation(pad));
    }
}
BENCHMARK(BM_Herordenen)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State& state)
{
    const QTemporaryDir map;
    opzetten(map);
    for (auto _ : state)
        codeRingmeester::ringmeester_make_export_file();
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

void BM_TikZonderBestand(benchmark::State& state)
{
    const QTemporaryDir map;
    opzetten(map);
    for (auto _ : state)
        benchmark::DoNotOptimize(codeRingmeester::ringmeester_check_for_mutations());
}
BENCHMARK(BM_TikZonderBestand)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
