// Opening a schedule file of 4,000 entries in 300 classes (reading it into the program's state; the
// grid is filled by the main window and measured with it) and saving its working copy.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "files/codeRoosterbestandBestandOpenenOpdracht.h"
#include "files/codeRoosterbestandBestandOpslaanOpdracht.h"
#include "files/codeRoosterbestandFormaat.h"
#include "files/codeRoosterbestandRoosterscherm.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int AANTAL_INSCHRIJVINGEN = 4000;
constexpr int AANTAL_RUBRIEKEN = 300;

using namespace codeHippodar;

// The main window's part is left out: it is measured with the window.
struct StilScherm : codeRoosterbestand::Roosterscherm {
    QString programmatitel() override { return QStringLiteral("Veldorine"); }
    void zet_caption(const QString&) override {}
    void grid_focus() override {}
    void rooster_leegmaken(const QString&) override {}
    void vulrooster(const QString&, FlexGrid&, const QString&, bool) override {}
    void vullabels() override {}
    void maak_roosterinfo_regel(const QString&, int16_t) override {}
    void kleur_myFormGridSelectie(FlexGrid&, bool) override {}
    std::optional<QString> CmDialog1_ShowOpen(const QString&, const QString&) override { return std::nullopt; }
};

QStringList roosterbestand()
{
    QStringList regels{codeRoosterbestand::eerste_regel, QStringLiteral("organisatie:VAVU"),
                       QStringLiteral("singlesignin:1")};
    for (int k = 1; k <= AANTAL_RUBRIEKEN; ++k)
        regels << QStringLiteral("rubriek:%1\tid:%1\tdiscode:S\tcpc:6\toms:Rubriek %1 springen 1.10m\tttd1:72\tsps1:1/4").arg(k);
    QString kop = QStringLiteral("rid:R12\troms:Springen\trcom:6\trdis:S");
    for (int inr = 1; inr <= AANTAL_INSCHRIJVINGEN; ++inr) {
        regels << QStringLiteral("dnr:%1\tcnr:%1\tna:Ruiter %1\tvna:Jan\tpa:Paard %1\trubi:%2\tsh:0\tca:P\tle:Vereniging %1\tla:NED")
                      .arg(inr)
                      .arg(1 + inr % AANTAL_RUBRIEKEN)
               << QStringLiteral("dptn:%1\t").arg(inr)
               << QStringLiteral("sptn:%1\tF1:4\tT1:75.31\tF2:0\tT2:38.12").arg(inr)
               << QStringLiteral("versch:%1\t").arg(inr);
        kop += QStringLiteral("\tdnr:%1\t4\t75.31\t0\t38.12\t\t").arg(inr);
    }
    regels << QStringLiteral("rnr:12\t") + kop;
    return regels;
}

void opzetten(const QTemporaryDir& map)
{
    static StilScherm scherm;
    codeRoosterbestand::registreer_roosterscherm(&scherm);
    reset_programmatoestand();
    reset_roostergrids();
    init_kolomnummers();
    init_kolombreedtes();
    grdRooster().setCols(kolommen.laatste + 1);
    const QString pad = map.filePath(QStringLiteral("rooster.rst"));
    (void)textfile::save_lines(pad, roosterbestand());
    roosterbestand_pad = pad;
    werkkopie_pad = pad + u's';
}

void BM_rooster_openen(benchmark::State& state)
{
    QTemporaryDir map;
    opzetten(map);
    for (auto _ : state) {
        codeRubrieken::reset_rubrieken();
        codeRoosterbestand::open_bestand(roosterbestand_pad);
        benchmark::DoNotOptimize(regelrecords[AANTAL_INSCHRIJVINGEN]);
    }
}
BENCHMARK(BM_rooster_openen)->Unit(benchmark::kMillisecond);

void BM_werkkopie_opslaan(benchmark::State& state)
{
    QTemporaryDir map;
    opzetten(map);
    codeRoosterbestand::open_bestand(roosterbestand_pad);
    for (auto _ : state) {
        gewijzigd = true;
        benchmark::DoNotOptimize(codeRoosterbestand::BestandOpslaanOpdracht(false, QStringLiteral("save")));
    }
}
BENCHMARK(BM_werkkopie_opslaan)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
