// The rank per judge loads a dressage or freestyle calculator once per ranked entry, the batch
// recalculation loads and stores it: 4,000 loads (and stores) with restore and computation, a
// 22-movement test for the dressage calculators and 50 movements for the freestyle ones, five judges.
#include "calculators/dressage/frmRekenmachineDressuur7Model.h"
#include "calculators/dressage/frmRekenmachineDressuurModel.h"
#include "calculators/dressage/frmRekenmachineDressuurVrijeProefModel.h"
#include "calculators/freestyle/frmRekenmachineDressuurKur1Model.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Builds a grid row for every possible entry (row number equal to entry number, row 0 left over)
// and stores a five-judge dressage score string for each, which every calculator model then loads.
void vul_rooster()
{
    using namespace codeHippodar;
    init_kolomnummers();
    grdRooster().setRows(MAX_INSCHRIJVINGEN + 1);
    grdRooster().setCols(33);
    roosterinfo.rajl = 5;
    roosterinfo.runo = 2;
    // The two groups make up the 22 movements: 16 plus 6.
    huidige_proef.aantal_groep1 = 16;
    huidige_proef.aantal_groep2 = 6;
    huidige_proef.groep1_halven = true;
    huidige_proef.groep2_halven = true;
    // Movements 5, 10, 15 and 20 weigh 2 and the other 18 weigh 1, so 18 + 8 = 26, the weight sum
    // set below; 260 is that sum times 10.
    for (int m = 1; m <= 22; ++m)
        huidige_proef.gewicht[size_t(m)] = m % 5 == 0 ? QStringLiteral("2") : QStringLiteral("1");
    huidige_proef.som_gewichten = 26;
    huidige_proef.max_punten = 260;
    for (int inr = 1; inr <= MAX_INSCHRIJVINGEN; ++inr) {
        QStringList items;
        for (int j = 1; j <= 5; ++j)
            for (int c = 0; c < 22; ++c)
                items << QStringLiteral("%1_%2:%3").arg(j).arg(c).arg(5 + (inr + j + c) % 10 / 2.0);
        items << QStringLiteral("not:");
        // Five judges times 22 marks make 110 items per entry, followed by the "not:" item, all
        // joined by tabs.
        zet_scores_dressuur(int16_t(inr), 1, items.join(u'\t'));
    }
}

// Loads every entry's calculator in turn; with if constexpr, the store call is compiled only into
// the instantiations where opslaan is true.
template <class Model, bool opslaan>
void BM_laad_4000(benchmark::State& state)
{
    vul_rooster();
    for (auto _ : state) {
        for (int inr = 1; inr <= codeHippodar::MAX_INSCHRIJVINGEN; ++inr) {
            // Form_Load reads the entry through these globals, so both are set before the model is
            // made.
            codeHippodar::huidige_inr = int16_t(inr);
            codeHippodar::huidige_rij = int16_t(inr);
            // A new model for each entry, just as each ranked entry loads its own calculator.
            Model model;
            model.Form_Load();
            if constexpr (opslaan)
                benchmark::DoNotOptimize(model.opslag(false));
            benchmark::DoNotOptimize(model.percentage(5));
        }
    }
}
// The plain dressage calculator is measured only loading; the other two are measured both with and
// without a store.
BENCHMARK(BM_laad_4000<frmRekenmachineDressuurModel, false>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_laad_4000<frmRekenmachineDressuur7Model, false>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_laad_4000<frmRekenmachineDressuur7Model, true>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_laad_4000<frmRekenmachineDressuurVrijeProefModel, false>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_laad_4000<frmRekenmachineDressuurVrijeProefModel, true>)->Unit(benchmark::kMillisecond);

void vul_kurrooster()
{
    using namespace codeHippodar;
    init_kolomnummers();
    grdRooster().setRows(MAX_INSCHRIJVINGEN + 1);
    grdRooster().setCols(33);
    roosterinfo.rajl = 5;
    // Resets the test first, so fields set by vul_rooster, such as the second group's halving and
    // the weight sum, do not carry into the freestyle test.
    huidige_proef = tPROEF{};
    huidige_proef.aantal_groep1 = 30;
    huidige_proef.aantal_groep2 = 20;
    huidige_proef.groep1_halven = true;
    huidige_proef.groep1_totaal = QStringLiteral("%");
    huidige_proef.groep2_totaal = QStringLiteral("@");
    huidige_proef.straf_soort = QStringLiteral("p");
    // Across the 50 movements every fifth weighs 2: 10 movements at 2 and 40 at 1.
    for (int m = 1; m <= 50; ++m)
        huidige_proef.gewicht[size_t(m)] = m % 5 == 0 ? QStringLiteral("2") : QStringLiteral("1");
    for (int inr = 1; inr <= MAX_INSCHRIJVINGEN; ++inr) {
        QStringList items;
        for (int j = 1; j <= 5; ++j) {
            for (int c = 0; c < 50; ++c)
                items << QStringLiteral("%1_%2:%3").arg(j).arg(c).arg(5 + (inr + j + c) % 10 / 2.0);
            // Each judge gets 50 marks plus a ts and an m item, 52 items; five judges give 260,
            // then the "not:" item.
            items << QStringLiteral("%1_ts:1").arg(j) << QStringLiteral("%1_m:0.5").arg(j);
        }
        items << QStringLiteral("not:");
        zet_scores_dressuur(int16_t(inr), 1, items.join(u'\t'));
    }
}

// Runs the same loop as BM_laad_4000, but passes the freestyle variant to the model and chooses
// the store at run time.
void kurlaad(benchmark::State& state, frmRekenmachineDressuurKur1Model::Uitvoering uitvoering, bool opslaan)
{
    vul_kurrooster();
    for (auto _ : state) {
        for (int inr = 1; inr <= codeHippodar::MAX_INSCHRIJVINGEN; ++inr) {
            codeHippodar::huidige_inr = int16_t(inr);
            codeHippodar::huidige_rij = int16_t(inr);
            frmRekenmachineDressuurKur1Model model(uitvoering);
            model.Form_Load();
            if (opslaan)
                benchmark::DoNotOptimize(model.opslag(false));
            benchmark::DoNotOptimize(model.percentage(5));
        }
    }
}

void BM_kur1_laad_4000(benchmark::State& state)
{
    kurlaad(state, frmRekenmachineDressuurKur1Model::Uitvoering::Kur1, false);
}
BENCHMARK(BM_kur1_laad_4000)->Unit(benchmark::kMillisecond);

void BM_kur2_laad_4000(benchmark::State& state)
{
    kurlaad(state, frmRekenmachineDressuurKur1Model::Uitvoering::Kur2, false);
}
BENCHMARK(BM_kur2_laad_4000)->Unit(benchmark::kMillisecond);

void BM_kur1_opslag_4000(benchmark::State& state)
{
    kurlaad(state, frmRekenmachineDressuurKur1Model::Uitvoering::Kur1, true);
}
BENCHMARK(BM_kur1_opslag_4000)->Unit(benchmark::kMillisecond);

void BM_kur2_opslag_4000(benchmark::State& state)
{
    kurlaad(state, frmRekenmachineDressuurKur1Model::Uitvoering::Kur2, true);
}
BENCHMARK(BM_kur2_opslag_4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The application object exists before any benchmark runs; benchmark::Initialize then parses
    // the benchmark flags from the command line.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
