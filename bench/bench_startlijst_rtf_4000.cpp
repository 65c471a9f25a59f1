// The rich-text start list of a 4,000-entry schedule with most columns and a flag in every row,
// written and saved.
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/tOPMAAK.h"
#include "model/tROOSTERINFO.h"
#include "output/RTFbestand.h"
#include "output/codeRTF.h"
#include "output/codeRTFStartlijst.h"

#include <QFile>
#include <QGuiApplication>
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
        g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter {met} een naam %1").arg(r));
        g.setTextMatrix(r, kolommen.vereniging, QStringLiteral("Rijvereniging De Ruiters (Ede)"));
        g.setTextMatrix(r, kolommen.klasse, QStringLiteral("M"));
        g.setTextMatrix(r, kolommen.categorie, QStringLiteral("B"));
        regelrecords[size_t(r)] = QStringLiteral("pa:Paard %1\tco:%2KW\tld:%3\tdi_gs:m\tdi_gb:2015\tei:Eigenaar\tva:Vader")
                                      .arg(r)
                                      .arg(r * 7)
                                      .arg(QString::fromLatin1(landen[r % 4]));
    }
    paden[PAD_FLAGS] = vlaggenmap + u'/';
    // A flag picture group of a realistic size: a 24 x 16 bitmap as some 1,600 hexadecimal digits,
    // in lines of 64 as word processors write them.
    QByteArray hex;
    for (int i = 0; i < 25; ++i)
        hex += QByteArray(64, 'a') + "\r\n";
    const QByteArray groep = "{\\rtf1{\\pict\\wmetafile8\\picw24\\pich16\r\n" + hex + "}}";
    for (const char* code : {"NED", "BEL", "GER", "FRA"}) {
        QFile vlag(vlaggenmap + u'/' + QString::fromLatin1(code) + QStringLiteral(".gif.rtf"));
        if (vlag.open(QIODevice::WriteOnly))
            vlag.write(groep);
    }
    auto& v = publicatie_instellingen;
    v.lijstsoort = QStringLiteral("startlijst");
    v.algemeen_fontname = QStringLiteral("Liberation Sans");
    v.papierstand = QStringLiteral("landscape");
    v.voorkolomvlag2 = v.ruiternaamkolomvlag = v.diernaamkolomvlag = true;
    v.inschrijfkolomvlag = v.combinatiekolomvlag = v.klassekolomvlag = v.categoriekolomvlag = true;
    v.verenigingkolomvlag = v.landafkortingkolomvlag = v.landvlagkolomvlag = v.algemeen_tabellijnen = true;
    v.diergeslachtkolomvlag = v.dierleeftijdkolomvlag = true;
    roosterinfo.roms = QStringLiteral("Rubriek 4");
}

// The document in memory only, to tell the writing of the rows from the saving.
void BM_Startlijst4000RTFInGeheugen(benchmark::State& state)
{
    QTemporaryDir map;
    rooster_vullen(map.path());
    for (auto _ : state) {
        RTFbestand bestand;
        codeRTF::rtf_documentkop(bestand, codeOpmaak::opmaak_startlijst);
        codeRTF::startlijst_naar_RTF(bestand, codeHippodar::grdRooster());
        codeRTF::rtf_afsluiten(bestand);
        benchmark::DoNotOptimize(bestand.regels().size());
    }
}
BENCHMARK(BM_Startlijst4000RTFInGeheugen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Startlijst4000NaarRTF(benchmark::State& state)
{
    QTemporaryDir map;
    rooster_vullen(map.path());
    for (auto _ : state) {
        RTFbestand bestand;
        codeRTF::rtf_documentkop(bestand, codeOpmaak::opmaak_startlijst);
        codeRTF::startlijst_naar_RTF(bestand, codeHippodar::grdRooster());
        codeRTF::rtf_afsluiten(bestand);
        if (!bestand.opslaan(map.filePath(QStringLiteral("startlijst001.rtf"))).ok())
            state.SkipWithError("the document could not be saved");
    }
}
BENCHMARK(BM_Startlijst4000NaarRTF)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
