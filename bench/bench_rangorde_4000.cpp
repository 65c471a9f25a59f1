// The ranking run on a generated schedule of 4,000 entries: one group of all entries (jumping with
// a jump-off, and dressage with its tie-breaks), and 100 groups of 40 in turn, as an output does.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "ranking/codeBepaalRangorde.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

constexpr int AANTAL_INSCHRIJVINGEN = 4000;

using namespace codeHippodar;

// A rubric-based schedule of `rubrieken` classes of the method, entries spread over them in turn.
void bouw_rooster(int16_t methode, int rubrieken)
{
    reset_programmatoestand();
    reset_roosterinfo();
    reset_roostergrids();
    reset_proeven();
    codeRubrieken::reset_rubrieken();
    init_kolomnummers();
    singlesignin = 1;
    roosternummer = 7;
    const bool dressuur = methode == 0;
    roosterinfo.rdis = dressuur ? QStringLiteral("D") : QStringLiteral("S");
    roosterinfo.rcom = methode;
    roosterinfo.rxqd = 1;
    roosterinfo.rhjd = 1;
    roosterinfo.rprijzen1op4 = 1;
    for (int p = 1; p <= 15; ++p)
        roosterinfo.rprijs[p] = QString::number(200 - 10 * p);
    for (int k = 1; k <= rubrieken; ++k) {
        tRUBRIEK& r = codeRubrieken::rubrieken[k];
        r.discode = roosterinfo.rdis;
        r.pid = QStringLiteral("B%1").arg(k % 5);
        r.prgr = k % 2 ? QStringLiteral("1") : QStringLiteral("2");
    }

    FlexGrid& grid = grdRooster();
    grid.setCols(33);
    grid.setRows(AANTAL_INSCHRIJVINGEN + 1);
    for (int inr = 1; inr <= AANTAL_INSCHRIJVINGEN; ++inr) {
        const int rubriek = 1 + inr % rubrieken;
        regelrecords[inr] = QStringLiteral("cnr:%1\tna:Ruiter %1\tpa:Paard %1\trubi:%2\tsh:0\tca:P\tdk:L1").arg(inr).arg(rubriek);
        QStringList cellen;
        if (dressuur) {
            juryscoresregels[inr] = QStringLiteral("7\t1_s:%1\t2_s:%2\x07").arg(200 + inr % 37).arg(201 + inr % 41);
            cellen << (inr % 97 == 0 ? QStringLiteral("Uit") : QStringLiteral("%1.%2").arg(55 + inr % 20).arg(inr % 1000, 3, 10, QChar(u'0')))
                   << QString::number(6 + inr % 4) << QString::number(5 + inr % 5);
        } else {
            const bool barrage = inr % 4 == 0;
            cellen << (inr % 53 == 0 ? QStringLiteral("Uit") : QString::number(4 * (inr % 3)))
                   << QStringLiteral("%1.%2").arg(60 + inr % 15).arg(inr % 100)
                   << (barrage ? QString::number(4 * (inr % 2)) : QString())
                   << (barrage ? QStringLiteral("%1.%2").arg(35 + inr % 9).arg(inr % 100) : QString());
        }
        grid.setTextMatrix(inr, kolommen.inr, QString::number(inr));
        for (int i = 0; i < cellen.size(); ++i)
            grid.setTextMatrix(inr, kolommen.a[i + 1], cellen[i]);
    }
}

void rangschik(const QString& groep)
{
    int16_t gestart = 0, niet_gestart = 0, prijzen = 0;
    codeBepaalRangorde::bepaalvolgorde(groep, gestart, niet_gestart, prijzen, 0, false, 1, false);
    benchmark::DoNotOptimize(grdBepaalVolgorde().TextMatrix(0, 1));
}

void BM_EenGroepSpringenMetBarrage(benchmark::State& state)
{
    bouw_rooster(2, 1);
    for (auto _ : state)
        rangschik(QStringLiteral("1"));
}
BENCHMARK(BM_EenGroepSpringenMetBarrage)->Unit(benchmark::kMillisecond);

void BM_EenGroepDressuur(benchmark::State& state)
{
    bouw_rooster(0, 1);
    for (auto _ : state)
        rangschik(QStringLiteral("1"));
}
BENCHMARK(BM_EenGroepDressuur)->Unit(benchmark::kMillisecond);

// An output ranks every group of the schedule in turn while it holds the sort table.
void BM_HonderdGroepen(benchmark::State& state)
{
    bouw_rooster(static_cast<int16_t>(state.range(0)), 100);
    for (auto _ : state) {
        const codeBepaalRangorde::Rangordebeurt beurt;
        for (int k = 1; k <= 100; ++k)
            rangschik(QString::number(k));
    }
}
BENCHMARK(BM_HonderdGroepen)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
