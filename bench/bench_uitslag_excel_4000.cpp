// The result of a 4,000-entry schedule in 100 classes written as a spreadsheet file: every group
// ranked, each row's cells, formats and flag picture in the sheet, then the .xlsx file. A jumping
// schedule with scores and round totals, and a dressage schedule whose three judges' totals are
// percentages of each entry's test.
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "output/Uitvoeropties.h"
#include "publication/codeExcelUitslag.h"

#include "Uitslagrooster4000.h"
#include "support/RecordingMainWindowServices.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace codeHippodar;

// The shared result schedule, with the flag pictures and the coloured caption row of the sheet.
void bouw_rooster(bool dressuur)
{
    uitslagrooster::bouw_rooster(dressuur);
    publicatie_instellingen.landvlagkolomvlag = true;
    publicatie_instellingen.algemeen_koprijkleuren = true;
}

void uitslag_naar_xlsx(benchmark::State& state, bool dressuur)
{
    QTemporaryDir map;
    bouw_rooster(dressuur);
    paden[PAD_GEBRUIKER_DOCUMENTEN] = map.path() + u'/';
    paden[PAD_FLAGS] = map.path() + u'/';
    QImage vlag(24, 16, QImage::Format_RGB32);
    vlag.fill(Qt::red);
    vlag.save(map.filePath(QStringLiteral("NED.gif")), "PNG");
    RecordingMainWindowServices diensten;
    Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) { codeHippodar::geannuleerd = false; });
    for (auto _ : state)
        codeExcelUitslag::uitslag_naar_XLS_rooster(nullptr);
    Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
    if (diensten.geopend.size() != qsizetype(state.iterations()))
        state.SkipWithError("the workbook was not written");
}

void BM_UitslagSpringen4000NaarExcel(benchmark::State& state)
{
    uitslag_naar_xlsx(state, false);
}
BENCHMARK(BM_UitslagSpringen4000NaarExcel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UitslagDressuur4000NaarExcel(benchmark::State& state)
{
    uitslag_naar_xlsx(state, true);
}
BENCHMARK(BM_UitslagDressuur4000NaarExcel)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
