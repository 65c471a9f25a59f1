// The rich-text result of a 4,000-entry schedule in 100 classes, every group ranked and written,
// with a flag in every row, and saved: a jumping schedule, and a dressage schedule with each judge's
// percentage and rank.
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "output/Uitvoeropties.h"
#include "output/codeRTFUitslag.h"
#include "support/RecordingMainWindowServices.h"

#include "Uitslagrooster4000.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace codeHippodar;

// Flag picture groups of a realistic size for the countries of the schedule.
void vlaggen(const QString& map)
{
    QByteArray hex;
    for (int i = 0; i < 25; ++i)
        hex += QByteArray(64, 'a') + "\r\n";
    QFile vlag(map + QStringLiteral("/NED.gif.rtf"));
    if (vlag.open(QIODevice::WriteOnly))
        vlag.write("{\\rtf1{\\pict\\wmetafile8\\picw24\\pich16\r\n" + hex + "}}");
}

void uitslag_naar_rtf(benchmark::State& state, bool dressuur)
{
    QTemporaryDir map;
    uitslagrooster::bouw_rooster(dressuur);
    vlaggen(map.path());
    paden[PAD_FLAGS] = map.path() + u'/';
    paden[PAD_GEBRUIKER_DOCUMENTEN] = map.path() + u'/';
    auto& v = publicatie_instellingen;
    v.algemeen_fontname = QStringLiteral("Liberation Sans");
    v.landvlagkolomvlag = v.toonjuryrangordeskolomvlag = v.notitiessecretariaatvlag = true;
    RecordingMainWindowServices diensten;
    Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) { codeHippodar::geannuleerd = false; });
    for (auto _ : state) {
        codeRTF::uitslag_naar_RTF(nullptr);
        if (diensten.geopend.isEmpty())
            state.SkipWithError("the document was not written");
        diensten.geopend.clear();
    }
    Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
}

void BM_UitslagSpringen4000NaarRTF(benchmark::State& state)
{
    uitslag_naar_rtf(state, false);
}
BENCHMARK(BM_UitslagSpringen4000NaarRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UitslagDressuur4000NaarRTF(benchmark::State& state)
{
    uitslag_naar_rtf(state, true);
}
BENCHMARK(BM_UitslagDressuur4000NaarRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
