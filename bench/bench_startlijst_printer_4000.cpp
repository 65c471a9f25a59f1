// The start list of a 4,000-entry schedule printed through both passes into a PDF file, with
// most columns and a flag in every row.
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "output/Uitvoeropties.h"
#include "output/codeStartlijstafdruk.h"
#include "platform/Printers.h"

#include "PdfPrinters.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void rooster_vullen(const QString& vlaggenmap)
{
    using namespace codeHippodar;
    init_kolomnummers();
    FlexGrid& g = grdRooster();
    g.setCols(kolommen.laatste + 1);
    g.setRows(MAX_INSCHRIJVINGEN + 1);
    g.setFixedRows(1);
    g.setTextMatrix(0, kolommen.nr, QStringLiteral("Start"));
    g.setTextMatrix(0, kolommen.paard, QStringLiteral("Paard"));
    const char* landen[] = {"NED - Nederland", "BEL - Belgie", "GER - Duitsland", "FRA - Frankrijk"};
    for (int r = 1; r <= MAX_INSCHRIJVINGEN; ++r) {
        g.setTextMatrix(r, kolommen.nr, QStringLiteral("%1--%2:%3").arg(r).arg(8 + r / 60).arg(r % 60, 2, 10, QChar(u'0')));
        g.setTextMatrix(r, kolommen.inr, QString::number(r));
        g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter met een naam %1").arg(r));
        g.setTextMatrix(r, kolommen.vereniging, QStringLiteral("Rijvereniging De Ruiters (Ede)"));
        g.setTextMatrix(r, kolommen.klasse, QStringLiteral("M"));
        g.setTextMatrix(r, kolommen.categorie, QStringLiteral("B"));
        regelrecords[size_t(r)] = QStringLiteral("pa:Paard %1\tco:%2KW\tld:%3\tdi_gs:m\tdi_gb:2015\tei:Eigenaar\tva:Vader")
                                      .arg(r)
                                      .arg(r * 7)
                                      .arg(QString::fromLatin1(landen[r % 4]));
    }
    paden[PAD_FLAGS] = vlaggenmap + u'/';
    for (const char* code : {"NED", "BEL", "GER", "FRA"}) {
        QImage vlag(24, 16, QImage::Format_RGB32);
        vlag.fill(Qt::red);
        vlag.save(vlaggenmap + u'/' + QString::fromLatin1(code) + QStringLiteral(".gif"), "PNG");
    }
    auto& v = publicatie_instellingen;
    v.algemeen_fontsize = QStringLiteral("10");
    v.algemeen_fontname = QStringLiteral("Arial");
    v.papierstand = QStringLiteral("landscape");
    v.aantal_afdrukken = 1;
    v.inschrijfkolomvlag = v.combinatiekolomvlag = v.klassekolomvlag = v.categoriekolomvlag = true;
    v.verenigingkolomvlag = v.landafkortingkolomvlag = v.landvlagkolomvlag = v.algemeen_tabellijnen = true;
    v.diergeslachtkolomvlag = v.dierleeftijdkolomvlag = true;
    roosterinfo.roms = QStringLiteral("Rubriek 4");
}

void BM_Startlijst4000NaarPdf(benchmark::State& state)
{
    QTemporaryDir map;
    rooster_vullen(map.path());
    Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) { codeHippodar::geannuleerd = false; });
    codeStartlijstafdruk::registreer_printerkeuze_venster([](QWidget*, const QString&) { codeHippodar::geannuleerd = false; });
    for (auto _ : state) {
        PdfPrinters pdf(map.filePath(QStringLiteral("lijst.pdf")));
        Printers::install(&pdf);
        codeStartlijstafdruk::startlijst_naar_printer(nullptr);
        printer().set_device(nullptr);
        Printers::install(nullptr);
    }
}
BENCHMARK(BM_Startlijst4000NaarPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
