// Not a measurement: every file the program publishes from a schedule, written by the real program
// and copied into one folder, so that a change meant to make publishing faster can be checked to
// leave every byte as it was: run it before and after and compare the folders. Per schedule: both
// monitor files, the result for the word processor, the web result page, the result workbook, and
// the working copy a save writes. What differs from run to run is the web page's publication time,
// the document's creation minute, the freshly salted FTP password of the working copy and the
// workbook's zip container (compare its members under xl/).
//
//   PUBLICATIES_NAAR=<folder> publicaties_4000
//   PUBLICATIES_ROOSTERS=<a.rst>:<b.rst>       (default: big_4000.rst and big_dressage_4000.rst)
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "model/tROOSTERINFO.h"
#include "publication/codeMonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace codeHippodar;

const QStringList velden{QStringLiteral("chkInschrijf"),       QStringLiteral("chkCombinatie"),
                           QStringLiteral("chkRuiterNaam"),      QStringLiteral("chkDierNaam"),
                           QStringLiteral("chkVereniging"),      QStringLiteral("chkLandAfkorting"),
                           QStringLiteral("chkPrijzengeld"),     QStringLiteral("chkToonJuryScores"),
                           QStringLiteral("chkToonJuryRangordes"), QStringLiteral("chkVermeldNotitiesSecretariaat")};

bool kopieer(const QString& van, const QString& naar)
{
    QFile::remove(naar);
    const bool gelukt = QFile::copy(van, naar);
    std::printf("  %s %s\n", gelukt ? "kept" : "MISSING", qPrintable(QFileInfo(naar).fileName()));
    return gelukt;
}

// The file the last output handed to another program.
QString laatst_geopend(const std::function<void()>& uitvoer)
{
    (void)echtrooster::geopende_paden();
    uitvoer();
    const QStringList paden = echtrooster::geopende_paden();
    return paden.isEmpty() ? QString() : paden.back();
}

void leg_vast(benchmark::State& state, const QString& rooster, const QDir& naar)
{
    if (!echtrooster::open(state, rooster, echtrooster::Openen::opnieuw))
        return;
    const QString naam = QFileInfo(rooster).completeBaseName();
    std::printf("%s\n", qPrintable(naam));
    echtrooster::maak_vlaggen();

    codeMonitor::publiceer_monitor_startlijst(true);
    codeMonitor::publiceer_monitor_uitslag(true);
    const QString monitor = codeMonitor::monitor_pad(roosterinfo.rdis);
    kopieer(codeMonitor::startlijstbestand(monitor, roosternummer), naar.filePath(naam + QStringLiteral(".monitor-startlijst.dat")));
    kopieer(codeMonitor::uitslagbestand(monitor, roosternummer), naar.filePath(naam + QStringLiteral(".monitor-uitslag.dat")));

    echtrooster::beantwoord({echtrooster::vink(velden)});
    kopieer(laatst_geopend([] { echtrooster::venster().MenuBarRoosters_Click(QStringLiteral("mnuUitslag1")); }),
            naar.filePath(naam + QStringLiteral(".uitslag.rtf")));

    echtrooster::beantwoord({echtrooster::vink(velden)});
    kopieer(laatst_geopend([] { echtrooster::venster().snelknop_Click(7); }), naar.filePath(naam + QStringLiteral(".uitslag.html")));

    echtrooster::beantwoord({echtrooster::vink(velden)});
    kopieer(laatst_geopend([] { echtrooster::venster().MenuBarRoosters_Click(QStringLiteral("mnuUitslag2")); }),
            naar.filePath(naam + QStringLiteral(".uitslag.xlsx")));
    echtrooster::beantwoord({});

    gewijzigd = true;
    echtrooster::venster().MenuBarRoosters_Click(QStringLiteral("mnuFileSave"));
    kopieer(werkkopie_pad, naar.filePath(naam + QStringLiteral(".werkkopie")));
    echtrooster::rooster_gewijzigd();
}

void BM_Publicaties(benchmark::State& state)
{
    const QString map = qEnvironmentVariable("PUBLICATIES_NAAR");
    if (map.isEmpty() || !QDir().mkpath(map)) {
        state.SkipWithError("PUBLICATIES_NAAR names no folder");
        return;
    }
    QStringList roosters = qEnvironmentVariable("PUBLICATIES_ROOSTERS").split(u':', Qt::SkipEmptyParts);
    if (roosters.isEmpty())
        roosters = {roosterbestand(echtrooster::springen), roosterbestand(echtrooster::dressuur)};
    for (auto _ : state)
        for (const QString& rooster : roosters)
            leg_vast(state, rooster, QDir(map));
}
BENCHMARK(BM_Publicaties)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
