// The jump-off determination after a typed score and the start-order operations on a generated
// jumping schedule of 4,000 entries in 100 ranking groups.
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/AfrmRoostersStartvolgorde.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "ranking/codeBarrage.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

constexpr int AANTAL_INSCHRIJVINGEN = 4000;
constexpr int AANTAL_GROEPEN = 100;

using namespace codeHippodar;

// The window's services without a window.
struct GeenVenster : MainWindowServices {
    void toon_hoofdvenster() override {}
    void scherm_positie_standaard() override {}
    int32_t open_met_standaardprogramma(const QString&) override { return 0; }
    void toon_help(int16_t, int16_t) override {}
    void vulrooster(const QString&, FlexGrid&, const QString&, bool) override {}
    void vullabels() override {}
    void AfrmRoosters_timers_enabled(bool) override {}
    bool AfrmRoosters_timers_enabled() const override { return true; }
    bool BestandOpslaanOpdracht(bool, const QString&) override { return false; }
    void MenuBarRoosters_Checked(const QString&, bool) override {}
    void optActieveOmloop_Caption(int16_t, const QString&) override {}
    void optActieveOmloop_Move(int16_t, int32_t, int32_t) override {}
    void optActieveOmloop_Visible(int16_t, bool) override {}
    void lblActieveOmloop_Move(int16_t, int32_t, int32_t) override {}
    void lblActieveOmloop_Visible(int16_t, bool) override {}
    void bereken_starttijden() override {}
    void toon_aantal_combinaties() override { codeBarrage::toon_aantal_combinaties(); }
    void bepaal_barrage(const QString&, bool tonen) override { codeBarrage::bepaal_barrage(tonen); }
    QWidget* hoofdvenster_eigenaar() override { return nullptr; }
    QString lblRoosterRubriekOmschrijvingen_Caption() override { return {}; }
    void grdRooster_SetFocus() override {}
    void lblRingmeesterMutatie_Visible(bool) override {}
    void lblRingmeesterMutatie_BackColor(int32_t) override {}
    bool AfrmRoosters_geminimaliseerd() const override { return false; }
    void lblFTP_Caption(const QString&) override {}
    void lblFTP_ForeColor(int32_t) override {}
};

void bouw_rooster()
{
    reset_programmatoestand();
    reset_roosterinfo();
    reset_roostergrids();
    reset_proeven();
    reset_wedstrijdgegevens();
    codeRubrieken::reset_rubrieken();
    init_kolomnummers();
    roosternummer = 7;
    roosterinfo.rdis = QStringLiteral("S");
    roosterinfo.rcom = 2;
    roosterinfo.rbarr = 2;
    roosterinfo.rhcapu = 1;
    for (int g = 1; g <= AANTAL_GROEPEN; ++g)
        roosterinfo.rhcap += QStringLiteral("*K%1/A*").arg(g);
    wedstrijdinfo.useextendedbarragefunctions = true;

    FlexGrid& grid = grdRooster();
    grid.setCols(33);
    grid.setRows(AANTAL_INSCHRIJVINGEN + 1);
    for (int inr = 1; inr <= AANTAL_INSCHRIJVINGEN; ++inr) {
        const int groep = 1 + inr % AANTAL_GROEPEN;
        regelrecords[inr] = QStringLiteral("na:Ruiter %1\tsk:K%2\tca:A\trubi:%2").arg(inr).arg(groep);
        grid.setTextMatrix(inr, kolommen.inr, QString::number(inr));
        grid.setTextMatrix(inr, kolommen.klasse, QStringLiteral("K%1").arg(groep));
        grid.setTextMatrix(inr, kolommen.hnr, QString::number((inr * 7919) % 5000));
        grid.setTextMatrix(inr, kolommen.a[1], inr % 53 == 0 ? QStringLiteral("Uit") : QString::number(4 * (inr % 3)));
        grid.setTextMatrix(inr, kolommen.a[2], QStringLiteral("%1.%2").arg(60 + inr % 15).arg(inr % 100));
    }
}

void BM_BepaalBarrage(benchmark::State& state)
{
    GeenVenster venster;
    register_main_window_services(&venster);
    bouw_rooster();
    for (auto _ : state)
        codeBarrage::bepaal_barrage(true);
    register_main_window_services(nullptr);
}
BENCHMARK(BM_BepaalBarrage)->Unit(benchmark::kMillisecond);

// Its parts: one determination, and the marking alone.
void BM_TekstBarrage(benchmark::State& state)
{
    bouw_rooster();
    for (auto _ : state)
        benchmark::DoNotOptimize(codeBarrage::tekst_barrage(true));
}
BENCHMARK(BM_TekstBarrage)->Unit(benchmark::kMillisecond);

void BM_MarkeerBarrageRijen(benchmark::State& state)
{
    bouw_rooster();
    const QString tweede = codeBarrage::tekst_tweede_manche(false);
    const QString groepen_ = codeBarrage::tekst_groepen(false);
    for (auto _ : state)
        codeBarrage::markeer_barrage_rijen(tweede, groepen_);
}
BENCHMARK(BM_MarkeerBarrageRijen)->Unit(benchmark::kMillisecond);

template <typename Operatie> void meet(benchmark::State& state, Operatie operatie)
{
    GeenVenster venster;
    register_main_window_services(&venster);
    for (auto _ : state) {
        state.PauseTiming();
        bouw_rooster();
        state.ResumeTiming();
        operatie();
    }
    register_main_window_services(nullptr);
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
BENCHMARK(BM_Hoofdstelnummer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rubriek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Omdraaien)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VolgensUitslag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Laagste)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
