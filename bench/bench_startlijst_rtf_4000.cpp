// The rich-text start list of the generated jumping schedule of 4,000 entries, landscape, with
// most columns and a flag in every row: the whole command (the secretary ticks the columns in the
// output options; the document is written, saved and handed to the word processor), and the
// document in memory alone, to tell the writing of the rows from the rest.
#include "EchtRooster.h"

#include "core/codeHippodarRoostergrids.h"
#include "core/tOPMAAK.h"
#include "mainwindow/AfrmRoostersTekstverwerker.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "output/RTFbestand.h"
#include "output/codeRTF.h"
#include "output/codeRTFStartlijst.h"

namespace {

const QStringList velden{QStringLiteral("chkInschrijf"),    QStringLiteral("chkCombinatie"),
                           QStringLiteral("chkKlasse"),       QStringLiteral("chkCategorie"),
                           QStringLiteral("chkVereniging"),   QStringLiteral("chkLandAfkorting"),
                           QStringLiteral("chkLandVlag"),     QStringLiteral("chkDierGeslacht"),
                           QStringLiteral("chkDierLeeftijd"), QStringLiteral("optPapierStand1")};

void naar_tekstverwerker()
{
    echtrooster::beantwoord({echtrooster::vink(velden)});
    AfrmRoostersTekstverwerker::startlijst_naar_tekstverwerker(&echtrooster::venster());
    echtrooster::beantwoord({});
}

bool voorbereid(benchmark::State& state)
{
    if (!echtrooster::open(state, echtrooster::springen))
        return false;
    echtrooster::maak_vlaggen();
    (void)echtrooster::geopende_bestanden();
    return true;
}

void BM_Startlijst4000NaarRTF(benchmark::State& state)
{
    if (!voorbereid(state))
        return;
    for (auto _ : state)
        naar_tekstverwerker();
    if (echtrooster::geopende_bestanden() != state.iterations())
        state.SkipWithError("the document was not handed to the word processor");
}
BENCHMARK(BM_Startlijst4000NaarRTF)->Unit(benchmark::kMillisecond)->Iterations(5);

// The document in memory with the settings the command left.
void BM_Startlijst4000RTFInGeheugen(benchmark::State& state)
{
    if (!voorbereid(state))
        return;
    naar_tekstverwerker();
    qsizetype regels = 0;
    for (auto _ : state) {
        RTFbestand bestand;
        codeRTF::rtf_documentkop(bestand, codeOpmaak::opmaak_startlijst);
        codeRTF::startlijst_naar_RTF(bestand, codeHippodar::grdRooster());
        codeRTF::rtf_afsluiten(bestand);
        regels = bestand.regels().size();
    }
    state.counters["regels"] = double(regels);
}
BENCHMARK(BM_Startlijst4000RTFInGeheugen)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

VELDORINE_BENCHMARK_MAIN();
