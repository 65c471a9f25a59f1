// The result of a 4,000-entry schedule in 100 classes printed through both passes into a PDF file:
// every group ranked twice. A jumping schedule with scores and round totals, and a dressage
// schedule whose three judges' totals are printed as percentages of each entry's test.
#include "core/codeHippodar.h"
#include "output/Uitvoeropties.h"
#include "output/codeStartlijstafdruk.h"
#include "output/codeUitslagafdruk.h"
#include "platform/Printers.h"

#include "PdfPrinters.h"
#include "Uitslagrooster4000.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace codeHippodar;
using uitslagrooster::bouw_rooster;

void uitslag_naar_pdf(benchmark::State& state, bool dressuur)
{
    QTemporaryDir map;
    bouw_rooster(dressuur);
    Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) { codeHippodar::geannuleerd = false; });
    codeStartlijstafdruk::registreer_printerkeuze_venster([](QWidget*, const QString&) { codeHippodar::geannuleerd = false; });
    for (auto _ : state) {
        PdfPrinters pdf(map.filePath(QStringLiteral("uitslag.pdf")));
        Printers::install(&pdf);
        codeUitslagafdruk::uitslag_naar_printer(nullptr);
        printer().set_device(nullptr);
        Printers::install(nullptr);
    }
}

void BM_UitslagSpringen4000NaarPdf(benchmark::State& state)
{
    uitslag_naar_pdf(state, false);
}
BENCHMARK(BM_UitslagSpringen4000NaarPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UitslagDressuur4000NaarPdf(benchmark::State& state)
{
    uitslag_naar_pdf(state, true);
}
BENCHMARK(BM_UitslagDressuur4000NaarPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
