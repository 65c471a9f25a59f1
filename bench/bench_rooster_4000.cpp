// The work that runs after every typed score (the extra score columns) and on every open and
// re-import (the class recalculation), the allowed-time dialog's OK and its log window, on the
// generated jumping schedule of 4,000 entries in 300 classes. The counter "logregels" tells how
// many scores the recalculation changed: it recomputes only rounds whose end time the jumping
// calculator stored.
#include "EchtRooster.h"

#include "calculators/jumping/frmRubriekVraagToegestaneTijdModel.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "model/codeExtraKolommen.h"
#include "model/codeRubriekHerberekening.h"
#include "model/codeRubrieken.h"
#include "model/tLOG.h"

#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <vector>

namespace {

using namespace codeHippodar;

std::vector<int16_t> alle_rubrieken()
{
    std::vector<int16_t> nummers;
    for (int16_t k = 1; k <= codeRubrieken::MAX_RUBRIEKEN; ++k)
        if (!codeRubrieken::rubrieken[size_t(k)].id.isEmpty())
            nummers.push_back(k);
    return nummers;
}

// Every round of every class listed as changed, as after a re-import that changed all courses.
QString alle_rondes()
{
    QStringList lijst;
    for (const int16_t k : alle_rubrieken())
        for (int omloop = 1; omloop <= 3; ++omloop)
            if (!codeRubrieken::rubrieken[size_t(k)].ttd[size_t(omloop)].isEmpty())
                lijst << QStringLiteral("%1-%2").arg(k).arg(omloop);
    return lijst.join(u'\t');
}

double logregels() { return double(codeWijzigingenlog::wijzigingenlog.tekst.count(QStringLiteral("\r\n"))); }

bool open(benchmark::State& state, echtrooster::Openen wanneer = echtrooster::Openen::zo_nodig)
{
    return echtrooster::open(state, echtrooster::springen, wanneer);
}

void BM_rubric_recalculate_all(benchmark::State& state)
{
    if (!open(state, echtrooster::Openen::opnieuw))
        return;
    // What the open left, put back before every run.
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
    state.counters["logregels"] = logregels();
    codeWijzigingenlog::log_wissen();
    echtrooster::rooster_gewijzigd();
}
BENCHMARK(BM_rubric_recalculate_all)->Unit(benchmark::kMillisecond);

// Opening the schedule again: every round is listed, and every score string already holds what the
// recalculation computes.
void BM_rubric_recalculate_all_niets_gewijzigd(benchmark::State& state)
{
    if (!open(state, echtrooster::Openen::opnieuw))
        return;
    const QString lijst = alle_rondes();
    codeRubriekHerberekening::rubric_recalculate_all(lijst, true);
    codeWijzigingenlog::log_wissen();
    for (auto _ : state)
        codeRubriekHerberekening::rubric_recalculate_all(lijst, true);
    state.counters["logregels"] = logregels();
    codeWijzigingenlog::log_wissen();
    echtrooster::rooster_gewijzigd();
}
BENCHMARK(BM_rubric_recalculate_all_niets_gewijzigd)->Unit(benchmark::kMillisecond);

// The allowed-time dialog: a preview of every class, one call per class.
void BM_rubric_recalculate_preview_per_class(benchmark::State& state)
{
    if (!open(state))
        return;
    const std::vector<int16_t> alle = alle_rubrieken();
    for (auto _ : state) {
        state.PauseTiming();
        codeWijzigingenlog::log_wissen();
        state.ResumeTiming();
        for (const int16_t k : alle)
            codeRubriekHerberekening::rubric_recalculate(k, false);
    }
    state.counters["logregels"] = logregels();
    codeWijzigingenlog::log_wissen();
}
BENCHMARK(BM_rubric_recalculate_preview_per_class)->Unit(benchmark::kMillisecond);

// The same preview in one run over the chosen classes.
void BM_rubric_recalculate_preview_lijst(benchmark::State& state)
{
    if (!open(state))
        return;
    const std::vector<int16_t> alle = alle_rubrieken();
    for (auto _ : state) {
        state.PauseTiming();
        codeWijzigingenlog::log_wissen();
        state.ResumeTiming();
        codeRubriekHerberekening::rubric_recalculate_lijst(alle, false);
    }
    state.counters["logregels"] = logregels();
    codeWijzigingenlog::log_wissen();
}
BENCHMARK(BM_rubric_recalculate_preview_lijst)->Unit(benchmark::kMillisecond);

// The dialog's OK over all 300 classes with a new allowed time: the preview shown in the log
// window and declined there; then the preview confirmed and the store. The classes are those
// chosen in the classes window: all of them (its selection is set, not clicked).
void toegestane_tijd_ok(benchmark::State& state, bool bevestigen)
{
    if (!open(state, bevestigen ? echtrooster::Openen::opnieuw : echtrooster::Openen::zo_nodig))
        return;
    QStringList gekozen;
    for (const int16_t k : alle_rubrieken())
        gekozen << QString::number(k);
    codeRubrieken::geselecteerde_rubrieken = gekozen.join(u'\t');
    const echtrooster::Antwoord weigeren = [](QDialog& log) {
        if (auto* annuleren = log.findChild<QPushButton*>(QStringLiteral("btnCancel")))
            annuleren->click();
    };
    int n = 0, logvensters = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frmRubriekVraagToegestaneTijdModel dialoog;
        dialoog.eigenaar = &echtrooster::venster();
        dialoog.Form_Load();
        dialoog.tekst_getypt(frmRubriekVraagToegestaneTijdModel::Veld::ToegestaneTijd, 1, ++n % 2 ? "70" : "72");
        echtrooster::beantwoord({bevestigen ? echtrooster::Antwoord() : weigeren});
        state.ResumeTiming();
        dialoog.btnOK_Click();
        // The log window took the answer when it showed.
        logvensters += echtrooster::programma().ui.bij_modaal ? 0 : 1;
    }
    state.counters["logvensters"] = logvensters;
    echtrooster::beantwoord({});
    codeRubrieken::geselecteerde_rubrieken.clear();
    if (bevestigen)
        echtrooster::rooster_gewijzigd();
}
void BM_toegestane_tijd_voorbeeld(benchmark::State& state) { toegestane_tijd_ok(state, false); }
BENCHMARK(BM_toegestane_tijd_voorbeeld)->Unit(benchmark::kMillisecond);
void BM_toegestane_tijd_voorbeeld_en_opslaan(benchmark::State& state) { toegestane_tijd_ok(state, true); }
BENCHMARK(BM_toegestane_tijd_voorbeeld_en_opslaan)->Unit(benchmark::kMillisecond);

void BM_bepaal_extra_kolommen_alle_rijen(benchmark::State& state)
{
    if (!open(state))
        return;
    for (auto _ : state)
        codeExtraKolommen::bepaal_extra_kolommen(-1);
    echtrooster::tel_inschrijvingen(state);
}
BENCHMARK(BM_bepaal_extra_kolommen_alle_rijen)->Unit(benchmark::kMillisecond);

// After a typed score: one row, then the combined ranking of all rows.
void BM_bepaal_extra_kolommen_een_rij(benchmark::State& state)
{
    if (!open(state))
        return;
    for (auto _ : state)
        codeExtraKolommen::bepaal_extra_kolommen(2000);
}
BENCHMARK(BM_bepaal_extra_kolommen_een_rij)->Unit(benchmark::kMillisecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
