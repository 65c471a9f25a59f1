// The rank per judge runs on every dressage output (the monitor result every 10 seconds), the batch
// recalculation on a change of score notation: a 4,000-entry group of a 22-movement standard test
// with five judges, each entry with stored marks.
#include "calculators/dressage/frmRekenmachineDressuurModel.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "ranking/codeBerekenDressuur.h"
#include "ranking/codeRangPerJury.h"

#include "support/RecordingMainWindowServices.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void vul_rooster()
{
    using namespace codeHippodar;
    init_kolomnummers();
    singlesignin = 1;
    proeven_uit_rooster = true;
    rooster_proefcodes = {QStringLiteral("L1")};
    QString definitie = QStringLiteral("L1\t2023\tD\t\t\t\t\t\t\t16h/6h\t5\t12");
    for (int m = 1; m <= 22; ++m)
        definitie += QStringLiteral("\t%1*%2").arg(m).arg(m % 5 == 0 ? 2 : 1);
    rooster_proefdefinities = {definitie};
    codeRubrieken::rubrieken[1].pid = QStringLiteral("L1");
    roosternummer = 1;
    roosterinfo.rcom = 0;
    roosterinfo.rajl = 5;
    roosterinfo.runo = 2;
    FlexGrid& rooster = grdRooster();
    rooster.setRows(MAX_INSCHRIJVINGEN + 1);
    rooster.setCols(33);
    Sorteertabel& volgorde = grdBepaalVolgorde();
    volgorde.leegmaken();
    for (int inr = 1; inr <= MAX_INSCHRIJVINGEN; ++inr) {
        rooster.setTextMatrix(inr, kolommen.inr, QString::number(inr));
        regelrecords[size_t(inr)] = QStringLiteral("rubi:1");
        QStringList items;
        for (int j = 1; j <= 5; ++j)
            for (int c = 0; c < 22; ++c)
                items << QStringLiteral("%1_%2:%3").arg(j).arg(c).arg(5 + (inr * 7 + j * 3 + c) % 10 / 2.0);
        zet_scores_dressuur(int16_t(inr), roosternummer, items.join(u'\t'));
        volgorde.AddItem(QStringLiteral("%1\t%2").arg(inr).arg(inr));
    }
    frmRekenmachineDressuurModel::registreer();
}

void BM_bepaal_RangPerJury_4000(benchmark::State& state)
{
    RecordingMainWindowServices diensten;
    vul_rooster();
    for (auto _ : state)
        codeRangPerJury::bepaal_RangPerJury(QStringLiteral("bench"));
    if (codeRangPerJury::grdRangPerJury().TextMatrix(0, 22).isEmpty() || codeRangPerJury::haal_RangPerJury(1, 5).isEmpty())
        state.SkipWithError("no judge values read");
}
BENCHMARK(BM_bepaal_RangPerJury_4000)->Unit(benchmark::kMillisecond);

// The 20 sorts and the five judges' ranks on the filled table.
void BM_sorteer_en_nummer_4000(benchmark::State& state)
{
    RecordingMainWindowServices diensten;
    vul_rooster();
    codeRangPerJury::bepaal_RangPerJury(QStringLiteral("bench"));
    for (auto _ : state) {
        for (int16_t j = 1; j <= 5; ++j) {
            for (int kolom = 4 * j + 5; kolom >= 4 * j + 2; --kolom)
                codeRangPerJury::sorteer_RangPerJury(int16_t(kolom));
            codeRangPerJury::nummer_RangPerJury(j, int16_t(4 * j + 2), int16_t(4 * j + 5));
        }
    }
}
BENCHMARK(BM_sorteer_en_nummer_4000)->Unit(benchmark::kMillisecond);

// Every entry's rank by every judge, as an output asks.
void BM_haal_RangPerJury_4000x5(benchmark::State& state)
{
    RecordingMainWindowServices diensten;
    vul_rooster();
    codeRangPerJury::bepaal_RangPerJury(QStringLiteral("bench"));
    for (auto _ : state)
        for (int inr = 1; inr <= codeHippodar::MAX_INSCHRIJVINGEN; ++inr)
            for (int16_t j = 1; j <= 5; ++j)
                benchmark::DoNotOptimize(codeRangPerJury::haal_RangPerJury(int16_t(inr), j));
}
BENCHMARK(BM_haal_RangPerJury_4000x5)->Unit(benchmark::kMillisecond);

void BM_herbereken_dressuur_4000(benchmark::State& state)
{
    RecordingMainWindowServices diensten;
    vul_rooster();
    for (auto _ : state)
        codeBerekenDressuur::herbereken_dressuur(true, 0, 2);
}
BENCHMARK(BM_herbereken_dressuur_4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
