// The result of the generated schedules of 4,000 entries in 300 classes written as a spreadsheet
// file: every group ranked (at most 101), each row's cells, formats and flag picture in the sheet,
// then the .xlsx file handed to the spreadsheet program. Jumping, and dressage with the five
// judges' scores. The secretary ticks the columns in the output options.
#include "EchtRooster.h"

#include "mainwindow/ui/AfrmRoosters.h"
#include "publication/codeExcelUitslag.h"

namespace {

const QStringList velden{QStringLiteral("chkInschrijf"),     QStringLiteral("chkCombinatie"),
                           QStringLiteral("chkRuiterNaam"),    QStringLiteral("chkDierNaam"),
                           QStringLiteral("chkVereniging"),    QStringLiteral("chkLandAfkorting"),
                           QStringLiteral("chkLandVlag"),      QStringLiteral("chkPrijzengeld"),
                           QStringLiteral("chkToonJuryScores")};

void uitslag_naar_xlsx(benchmark::State& state, const char* rooster)
{
    if (!echtrooster::open(state, rooster))
        return;
    echtrooster::maak_vlaggen();
    (void)echtrooster::geopende_bestanden();
    for (auto _ : state) {
        echtrooster::beantwoord({echtrooster::vink(velden)});
        codeExcelUitslag::uitslag_naar_XLS_rooster(&echtrooster::venster());
    }
    echtrooster::beantwoord({});
    if (echtrooster::geopende_bestanden() != state.iterations())
        state.SkipWithError("the workbook was not written");
}

void BM_UitslagSpringen4000NaarExcel(benchmark::State& state) { uitslag_naar_xlsx(state, echtrooster::springen); }
BENCHMARK(BM_UitslagSpringen4000NaarExcel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UitslagDressuur4000NaarExcel(benchmark::State& state) { uitslag_naar_xlsx(state, echtrooster::dressuur); }
BENCHMARK(BM_UitslagDressuur4000NaarExcel)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

VELDORINE_BENCHMARK_MAIN();
