// The rich-text result of the generated schedules of 4,000 entries in 300 classes, every group
// ranked and written (at most 101 groups), with a flag in every row, saved and handed to the word
// processor: jumping, and dressage with each judge's score and rank and the secretary's notes. The
// secretary ticks the columns in the output options.
#include "EchtRooster.h"

#include "mainwindow/ui/AfrmRoosters.h"
#include "output/codeRTFUitslag.h"

namespace {

const QStringList velden{QStringLiteral("chkInschrijf"),       QStringLiteral("chkCombinatie"),
                           QStringLiteral("chkRuiterNaam"),      QStringLiteral("chkDierNaam"),
                           QStringLiteral("chkVereniging"),      QStringLiteral("chkLandAfkorting"),
                           QStringLiteral("chkLandVlag"),        QStringLiteral("chkPrijzengeld"),
                           QStringLiteral("chkToonJuryScores"),  QStringLiteral("chkToonJuryRangordes"),
                           QStringLiteral("chkVermeldNotitiesSecretariaat"), QStringLiteral("optPapierStand1")};

void uitslag_naar_rtf(benchmark::State& state, const char* rooster)
{
    if (!echtrooster::open(state, rooster))
        return;
    echtrooster::maak_vlaggen();
    (void)echtrooster::geopende_bestanden();
    for (auto _ : state) {
        echtrooster::beantwoord({echtrooster::vink(velden)});
        codeRTF::uitslag_naar_RTF(&echtrooster::venster());
    }
    echtrooster::beantwoord({});
    if (echtrooster::geopende_bestanden() != state.iterations())
        state.SkipWithError("the document was not handed to the word processor");
}

void BM_UitslagSpringen4000NaarRTF(benchmark::State& state) { uitslag_naar_rtf(state, echtrooster::springen); }
BENCHMARK(BM_UitslagSpringen4000NaarRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UitslagDressuur4000NaarRTF(benchmark::State& state) { uitslag_naar_rtf(state, echtrooster::dressuur); }
BENCHMARK(BM_UitslagDressuur4000NaarRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

VELDORINE_BENCHMARK_MAIN();
