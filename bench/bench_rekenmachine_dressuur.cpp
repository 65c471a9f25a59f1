// The rank per judge loads a dressage calculator once per ranked entry, the batch recalculation
// loads and stores it: 4,000 loads (and stores) with restore and computation of a 22-movement test
// and five judges, for each calculator.
#include "calculators/dressage/frmRekenmachineDressuur7Model.h"
#include "calculators/dressage/frmRekenmachineDressuurModel.h"
#include "calculators/dressage/frmRekenmachineDressuurVrijeProefModel.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void vul_rooster()
{
    using namespace codeHippodar;
    init_kolomnummers();
    grdRooster().setRows(MAX_INSCHRIJVINGEN + 1);
    grdRooster().setCols(33);
    roosterinfo.rajl = 5;
    roosterinfo.runo = 2;
    huidige_proef.aantal_groep1 = 16;
    huidige_proef.aantal_groep2 = 6;
    huidige_proef.groep1_halven = true;
    huidige_proef.groep2_halven = true;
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
        zet_scores_dressuur(int16_t(inr), 1, items.join(u'\t'));
    }
}

template <class Model, bool opslaan>
void BM_laad_4000(benchmark::State& state)
{
    vul_rooster();
    for (auto _ : state) {
        for (int inr = 1; inr <= codeHippodar::MAX_INSCHRIJVINGEN; ++inr) {
            codeHippodar::huidige_inr = int16_t(inr);
            codeHippodar::huidige_rij = int16_t(inr);
            Model model;
            model.Form_Load();
            if constexpr (opslaan)
                benchmark::DoNotOptimize(model.opslag(false));
            benchmark::DoNotOptimize(model.percentage(5));
        }
    }
}
BENCHMARK(BM_laad_4000<frmRekenmachineDressuurModel, false>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_laad_4000<frmRekenmachineDressuur7Model, false>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_laad_4000<frmRekenmachineDressuur7Model, true>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_laad_4000<frmRekenmachineDressuurVrijeProefModel, false>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_laad_4000<frmRekenmachineDressuurVrijeProefModel, true>)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
