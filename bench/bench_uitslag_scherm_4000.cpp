// The result list on screen built from a generated schedule of 4,000 entries in 100 groups: every
// group ranked, copied into the result grid, condensed, and the empty columns hidden.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "output/codeUitslagScherm.h"
#include "output/frmUitslagSchermModel.h"

#include "support/RecordingMainWindowServices.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

constexpr int AANTAL_INSCHRIJVINGEN = 4000;
constexpr int AANTAL_RUBRIEKEN = 100;

using namespace codeHippodar;

// A rubric-based jumping schedule with a jump-off, entries spread over the classes in turn.
void bouw_rooster()
{
    reset_programmatoestand();
    reset_roosterinfo();
    reset_roostergrids();
    reset_proeven();
    codeRubrieken::reset_rubrieken();
    init_kolomnummers();
    singlesignin = 1;
    roosternummer = 7;
    roosterinfo.rdis = QStringLiteral("S");
    roosterinfo.rcom = 2;
    roosterinfo.rprijzen1op4 = 0;
    for (int p = 1; p <= 15; ++p)
        roosterinfo.rprijs[p] = QString::number(200 - 10 * p);
    QStringList titels;
    for (int k = 1; k <= AANTAL_RUBRIEKEN; ++k)
        titels << QString::number(k);
    roosterinfo.rrubi = titels.join(u'/');
    for (int k = 1; k <= AANTAL_RUBRIEKEN; ++k) {
        tRUBRIEK& r = codeRubrieken::rubrieken[k];
        r.discode = roosterinfo.rdis;
        r.oms = QStringLiteral("Rubriek %1").arg(k);
    }
    FlexGrid& grid = grdRooster();
    grid.setCols(33);
    grid.setRows(AANTAL_INSCHRIJVINGEN + 1);
    grid.setTextMatrix(0, kolommen.ruiter, QStringLiteral("Ruiter"));
    for (int inr = 1; inr <= AANTAL_INSCHRIJVINGEN; ++inr) {
        const int rubriek = 1 + inr % AANTAL_RUBRIEKEN;
        regelrecords[inr] = QStringLiteral("cnr:%1\tna:Ruiter %1\tpa:Paard %1\trubi:%2\tca:P").arg(inr).arg(rubriek);
        const bool barrage = inr % 4 == 0;
        const QStringList cellen{inr % 53 == 0 ? QStringLiteral("Uit") : QString::number(4 * (inr % 3)),
                                 QStringLiteral("%1.%2").arg(60 + inr % 15).arg(inr % 100),
                                 barrage ? QString::number(4 * (inr % 2)) : QString(),
                                 barrage ? QStringLiteral("%1.%2").arg(35 + inr % 9).arg(inr % 100) : QString()};
        grid.setTextMatrix(inr, kolommen.inr, QString::number(inr));
        grid.setTextMatrix(inr, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(inr));
        grid.setTextMatrix(inr, kolommen.proef, QStringLiteral("A%1").arg(rubriek % 3));
        for (int i = 0; i < cellen.size(); ++i)
            grid.setTextMatrix(inr, kolommen.a[i + 1], cellen[i]);
    }
}

void BM_UitslagNaarScherm(benchmark::State& state)
{
    RecordingMainWindowServices diensten;
    bouw_rooster();
    for (auto _ : state) {
        codeUitslagScherm::uitslag_naar_scherm(false);
        benchmark::DoNotOptimize(codeUitslagScherm::frmUitslagScherm().grdSchermUitslag.Rows());
    }
    state.counters["rijen"] = codeUitslagScherm::frmUitslagScherm().grdSchermUitslag.Rows();
}
BENCHMARK(BM_UitslagNaarScherm)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
