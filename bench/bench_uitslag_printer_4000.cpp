// The result of the generated schedules of 4,000 entries in 300 classes printed through both
// passes into a PDF file, landscape: every group ranked twice (at most 101 groups). Jumping, and
// dressage with the five judges' scores. The secretary ticks the columns in the output options and
// keeps the PDF printer in the printer choice.
#include "EchtRooster.h"

#include "mainwindow/ui/AfrmRoosters.h"
#include "output/codeUitslagafdruk.h"
#include "platform/Printer.h"
#include "platform/Printers.h"

#include "PdfPrinters.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QStringList velden{QStringLiteral("chkInschrijf"),     QStringLiteral("chkCombinatie"),
                           QStringLiteral("chkRuiterNaam"),    QStringLiteral("chkDierNaam"),
                           QStringLiteral("chkVereniging"),    QStringLiteral("chkLandAfkorting"),
                           QStringLiteral("chkPrijzengeld"),   QStringLiteral("chkToonJuryScores"),
                           QStringLiteral("optPrinterStand1")};

void uitslag_naar_pdf(benchmark::State& state, const char* rooster)
{
    if (!echtrooster::open(state, rooster))
        return;
    QTemporaryDir map;
    const QString pdf_pad = map.filePath(QStringLiteral("uitslag.pdf"));
    for (auto _ : state) {
        PdfPrinters pdf(pdf_pad);
        Printers::install(&pdf);
        echtrooster::beantwoord({echtrooster::vink(velden), {}});
        codeUitslagafdruk::uitslag_naar_printer(&echtrooster::venster());
        printer().set_device(nullptr);
        Printers::install(nullptr);
    }
    echtrooster::beantwoord({});
    state.counters["pdf_bytes"] = double(QFileInfo(pdf_pad).size());
}

void BM_UitslagSpringen4000NaarPdf(benchmark::State& state) { uitslag_naar_pdf(state, echtrooster::springen); }
BENCHMARK(BM_UitslagSpringen4000NaarPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UitslagDressuur4000NaarPdf(benchmark::State& state) { uitslag_naar_pdf(state, echtrooster::dressuur); }
BENCHMARK(BM_UitslagDressuur4000NaarPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

VELDORINE_BENCHMARK_MAIN();
