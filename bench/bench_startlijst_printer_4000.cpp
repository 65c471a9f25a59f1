// The start list of the generated jumping schedule of 4,000 entries printed through both passes
// into a PDF file, landscape, with most columns and a flag in every row: the secretary ticks the
// columns in the output options, keeps the PDF printer in the printer choice and has the points
// printed (the message box's first answer).
#include "EchtRooster.h"

#include "mainwindow/ui/AfrmRoosters.h"
#include "output/codeStartlijstafdruk.h"
#include "platform/Printer.h"
#include "platform/Printers.h"

#include "PdfPrinters.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QStringList velden{QStringLiteral("chkInschrijf"),    QStringLiteral("chkCombinatie"),
                           QStringLiteral("chkKlasse"),       QStringLiteral("chkCategorie"),
                           QStringLiteral("chkVereniging"),   QStringLiteral("chkLandAfkorting"),
                           QStringLiteral("chkLandVlag"),     QStringLiteral("chkDierGeslacht"),
                           QStringLiteral("chkDierLeeftijd"), QStringLiteral("optPrinterStand1")};

void BM_Startlijst4000NaarPdf(benchmark::State& state)
{
    if (!echtrooster::open(state, echtrooster::springen))
        return;
    echtrooster::maak_vlaggen();
    QTemporaryDir map;
    const QString pdf_pad = map.filePath(QStringLiteral("lijst.pdf"));
    for (auto _ : state) {
        PdfPrinters pdf(pdf_pad);
        Printers::install(&pdf);
        echtrooster::beantwoord({echtrooster::vink(velden), {}});
        codeStartlijstafdruk::startlijst_naar_printer(&echtrooster::venster());
        printer().set_device(nullptr);
        Printers::install(nullptr);
    }
    echtrooster::beantwoord({});
    state.counters["pdf_bytes"] = double(QFileInfo(pdf_pad).size());
}
BENCHMARK(BM_Startlijst4000NaarPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

VELDORINE_BENCHMARK_MAIN();
