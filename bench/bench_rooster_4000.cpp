// The work that runs after every typed score (the extra score columns) and on every open and
// re-import (the class recalculation), the allowed-time dialog's OK and its log window, on a
// generated schedule of 4,000 entries in 300 classes.
#include "calculators/jumping/frmLOGModel.h"
#include "calculators/jumping/frmRubriekVraagToegestaneTijdModel.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeExtraKolommen.h"
#include "model/codeRubriekHerberekening.h"
#include "model/codeRubrieken.h"
#include "model/tLOG.h"
#include "model/tROOSTERINFO.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int AANTAL_INSCHRIJVINGEN = 4000;
constexpr int AANTAL_RUBRIEKEN = 300;

using namespace codeHippodar;

// A rubric-based jumping schedule: classes of three rounds (method 6) and of method 19 in turn,
// titles of three classes each, every entry with three rounds of scores over the allowed time.
void bouw_rooster()
{
    reset_programmatoestand();
    reset_roosterinfo();
    reset_roostergrids();
    codeRubrieken::reset_rubrieken();
    codeWijzigingenlog::reset_wijzigingenlog();
    init_kolomnummers();
    singlesignin = 1;
    roosternummer = 12;
    roosterinfo.rdis = "S";
    roosterinfo.rcom = 6;
    roosterinfo.rmex = 3;

    QStringList titels;
    for (int k = 1; k <= AANTAL_RUBRIEKEN; ++k) {
        tRUBRIEK& r = codeRubrieken::rubrieken[k];
        r.id = QString::number(k);
        r.discode = "S";
        r.cpc = k % 2 ? "6" : "19";
        r.oms = QStringLiteral("Rubriek %1 springen 1.10m").arg(k);
        for (int omloop = 1; omloop <= 3; ++omloop) {
            r.ttd[omloop] = "72";
            r.sps[omloop] = "1/4";
        }
        if (k % 3 == 1)
            titels << QStringLiteral(",%1,%2,%3,").arg(k).arg(k + 1).arg(k + 2);
    }
    roosterinfo.rrubi = titels.join(u'/');

    QString regel = QStringLiteral("rid:R12\trcom:6\trdis:S\trmex:3\trrubi:") + roosterinfo.rrubi;
    FlexGrid& grid = grdRooster();
    grid.setCols(33);
    grid.setRows(AANTAL_INSCHRIJVINGEN + 1);
    for (int inr = 1; inr <= AANTAL_INSCHRIJVINGEN; ++inr) {
        const int rubriek = 1 + inr % AANTAL_RUBRIEKEN;
        regelrecords[inr] = QStringLiteral("cnr:%1\tna:Ruiter %1\tpa:Paard %1\trubi:%2\tsh:0\tca:P").arg(inr).arg(rubriek);
        QString scores;
        QStringList cellen;
        for (int omloop = 1; omloop <= 3; ++omloop) {
            const QString eindtijd = QString::number(70 + inr % 11) + ".25";
            const QString fouten = QString::number(4 * (inr % 3));
            // A full round as the calculators store it: the penalties per obstacle and the totals.
            for (int hindernis = 1; hindernis <= 16; ++hindernis)
                scores += QStringLiteral("r_hinp_%1_%2:0\tr_hins_%1_%2:\tr_hint_%1_%2:\tr_hino_%1_%2:0\t").arg(omloop).arg(hindernis);
            scores += QStringLiteral("r_eindtijd%1:%2\tr_sprftn%1:%3\tr_tijdftn%1:0\tr_ftntot%1:%3\tr_wvr%1:%4\t"
                                     "r_tijd%1:%2\tr_straftijd%1:0\tr_punten%1:0\tr_code%1:\tr_eindtot%1:%3\t")
                          .arg(omloop).arg(eindtijd, fouten).arg(6 + inr % 4);
            cellen << fouten << eindtijd;
        }
        scoresregels[inr] = scores;
        regel += QStringLiteral("\tdnr:%1\t").arg(inr) + cellen.join(u'\t');
        grid.setTextMatrix(inr, kolommen.inr, QString::number(inr));
        for (int i = 0; i < 6; ++i)
            grid.setTextMatrix(inr, kolommen.a[i + 1], cellen[i]);
    }
    roosterinfo_regel = regel;
}

// Every round of every class listed as changed, as after a re-import that changed all courses.
QString alle_rondes()
{
    QStringList lijst;
    for (int k = 1; k <= AANTAL_RUBRIEKEN; ++k)
        for (int omloop = 1; omloop <= 3; ++omloop)
            lijst << QStringLiteral("%1-%2").arg(k).arg(omloop);
    return lijst.join(u'\t');
}

void BM_rubric_recalculate_all(benchmark::State& state)
{
    bouw_rooster();
    const PerInschrijving scores = scoresregels;
    const QString regel = roosterinfo_regel;
    const QString lijst = alle_rondes();
    for (auto _ : state) {
        state.PauseTiming();
        scoresregels = scores;
        roosterinfo_regel = regel;
        codeWijzigingenlog::log_wissen();
        state.ResumeTiming();
        codeRubriekHerberekening::rubric_recalculate_all(lijst, true);
    }
}
BENCHMARK(BM_rubric_recalculate_all)->Unit(benchmark::kMillisecond);

// Opening the schedule again: every round is listed, and every score string already holds what the
// recalculation computes.
void BM_rubric_recalculate_all_niets_gewijzigd(benchmark::State& state)
{
    bouw_rooster();
    const QString lijst = alle_rondes();
    codeRubriekHerberekening::rubric_recalculate_all(lijst, true);
    for (auto _ : state)
        codeRubriekHerberekening::rubric_recalculate_all(lijst, true);
}
BENCHMARK(BM_rubric_recalculate_all_niets_gewijzigd)->Unit(benchmark::kMillisecond);

// The allowed-time dialog: a preview of every class, one call per class.
void BM_rubric_recalculate_preview_per_class(benchmark::State& state)
{
    bouw_rooster();
    for (auto _ : state) {
        state.PauseTiming();
        codeWijzigingenlog::log_wissen();
        state.ResumeTiming();
        for (int16_t k = 1; k <= AANTAL_RUBRIEKEN; ++k)
            codeRubriekHerberekening::rubric_recalculate(k, false);
    }
}
BENCHMARK(BM_rubric_recalculate_preview_per_class)->Unit(benchmark::kMillisecond);

// The same preview in one run over the chosen classes.
void BM_rubric_recalculate_preview_lijst(benchmark::State& state)
{
    bouw_rooster();
    std::vector<int16_t> alle;
    for (int16_t k = 1; k <= AANTAL_RUBRIEKEN; ++k)
        alle.push_back(k);
    for (auto _ : state) {
        state.PauseTiming();
        codeWijzigingenlog::log_wissen();
        state.ResumeTiming();
        codeRubriekHerberekening::rubric_recalculate_lijst(alle, false);
    }
}
BENCHMARK(BM_rubric_recalculate_preview_lijst)->Unit(benchmark::kMillisecond);

// The dialog's OK over all 300 classes with a new allowed time: the preview, declined in the log
// window; then the preview confirmed and the store.
bool bevestig_log = false;
void log_venster(QWidget*)
{
    codeHippodar::geannuleerd = !bevestig_log;
    codeWijzigingenlog::log_wissen();
}
void toegestane_tijd_ok(benchmark::State& state, bool bevestigen)
{
    bouw_rooster();
    frmLOGModel::registreer_log_venster(log_venster);
    bevestig_log = bevestigen;
    QStringList gekozen;
    for (int k = 1; k <= AANTAL_RUBRIEKEN; ++k)
        gekozen << QString::number(k);
    codeRubrieken::geselecteerde_rubrieken = gekozen.join(u'\t');
    veldorineeditrubriek = 1;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frmRubriekVraagToegestaneTijdModel dialoog;
        dialoog.Form_Load();
        dialoog.tekst_getypt(frmRubriekVraagToegestaneTijdModel::Veld::ToegestaneTijd, 1, ++n % 2 ? "70" : "72");
        state.ResumeTiming();
        dialoog.btnOK_Click();
    }
    frmLOGModel::registreer_log_venster(nullptr);
}
void BM_toegestane_tijd_voorbeeld(benchmark::State& state) { toegestane_tijd_ok(state, false); }
BENCHMARK(BM_toegestane_tijd_voorbeeld)->Unit(benchmark::kMillisecond);
void BM_toegestane_tijd_voorbeeld_en_opslaan(benchmark::State& state) { toegestane_tijd_ok(state, true); }
BENCHMARK(BM_toegestane_tijd_voorbeeld_en_opslaan)->Unit(benchmark::kMillisecond);

// The log window's grid filled with 12,000 lines.
void BM_log_venster_12000_regels(benchmark::State& state)
{
    codeWijzigingenlog::reset_wijzigingenlog();
    codeWijzigingenlog::wijzigingenlog.koppen = {"Rooster", "Combinatie", "Omloop", "Oude score", "Nieuwe score"};
    for (int i = 0; i < 12000; ++i)
        codeWijzigingenlog::log_regel_toevoegen("12", QStringLiteral("Ruiter %1 met Paard %1").arg(i), "1", "4", "5");
    for (auto _ : state) {
        frmLOGModel venster;
        venster.Form_Load(10395);
        benchmark::DoNotOptimize(venster.MSFlexGrid1.Rows());
    }
}
BENCHMARK(BM_log_venster_12000_regels)->Unit(benchmark::kMillisecond);

void BM_bepaal_extra_kolommen_alle_rijen(benchmark::State& state)
{
    bouw_rooster();
    for (auto _ : state)
        codeExtraKolommen::bepaal_extra_kolommen(-1);
}
BENCHMARK(BM_bepaal_extra_kolommen_alle_rijen)->Unit(benchmark::kMillisecond);

// After a typed score: one row, then the combined ranking of all rows.
void BM_bepaal_extra_kolommen_een_rij(benchmark::State& state)
{
    bouw_rooster();
    for (auto _ : state)
        codeExtraKolommen::bepaal_extra_kolommen(2000);
}
BENCHMARK(BM_bepaal_extra_kolommen_een_rij)->Unit(benchmark::kMillisecond);

} // namespace


BENCHMARK_MAIN();
