// Re-importing a schedule file of 4,000 entries in which the main program changed a few dozen:
// riders renamed, entries added and removed, two blocks of the start order swapped.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "files/codeImportLog.h"
#include "files/codeRoosterbestandFormaat.h"
#include "files/codeRoosterbestandImporteerDeelnemers.h"
#include "files/codeRoosterbestandRoosterscherm.h"
#include "mainwindow/AfrmRoostersModel.h"
#include "model/tROOSTERINFO.h"
#include "platform/TextFile.h"
#include "support/RecordingMainWindowServices.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace codeHippodar;

// The main window's grid fill; the rest of the window is left out.
struct Scherm : codeRoosterbestand::Roosterscherm {
    AfrmRoostersModel model;
    QString programmatitel() override { return QStringLiteral("Veldorine"); }
    void zet_caption(const QString&) override {}
    void grid_focus() override {}
    void rooster_leegmaken(const QString&) override {}
    void vulrooster(const QString& naam, FlexGrid& grid, const QString& regel, bool melding) override
    {
        model.vulrooster(naam, grid, regel, melding);
    }
    void vullabels() override {}
    void maak_roosterinfo_regel(const QString&, int16_t) override {}
    void kleur_myFormGridSelectie(FlexGrid&, bool) override {}
    std::optional<QString> CmDialog1_ShowOpen(const QString&, const QString&) override { return std::nullopt; }
};

QString record(int n, bool hernoemd)
{
    return QStringLiteral("na:Ruiter %1%2\tpa:Paard %1\tco:%1\tld:NED - Nederland\tve:Vereniging\tsk:L")
        .arg(n)
        .arg(hernoemd ? QStringLiteral(" jr.") : QString());
}

// The schedule file: entries 1..4000 but 11..20 (removed), 4001.. none; with `gewijzigd` 30 riders
// renamed, ten new entries and two blocks of 500 swapped.
QStringList roosterbestand(bool gewijzigd)
{
    QStringList regels{codeRoosterbestand::eerste_regel};
    std::vector<int> volgorde;
    for (int n = 1; n <= MAX_INSCHRIJVINGEN; ++n)
        if (!gewijzigd || n < 11 || n > 20)
            volgorde.push_back(n);
    if (gewijzigd)
        std::swap_ranges(volgorde.begin() + 1000, volgorde.begin() + 1500, volgorde.begin() + 2500);
    QStringList kop{QStringLiteral("rcom:6"), QStringLiteral("rdis:S"), QStringLiteral("roms:Springen 4000")};
    for (int n : volgorde) {
        regels << QStringLiteral("dnr:%1\t").arg(n) + record(n, gewijzigd && n % 100 == 0 && n <= 3000);
        kop << QStringLiteral("dnr:%1").arg(n) << QString() << QString() << QString() << QString() << QString() << QString();
    }
    regels << QStringLiteral("rnr:1\t") + kop.join(u'\t');
    return regels;
}

void BM_ImporteerDeelnemers4000(benchmark::State& state)
{
    reset_programmatoestand();
    reset_roosterinfo();
    reset_roostergrids();
    init_kolomnummers();
    init_kolombreedtes();
    AfrmRoostersModel::grdRooster_inrichten();
    RecordingMainWindowServices diensten;
    Scherm scherm;
    codeRoosterbestand::registreer_roosterscherm(&scherm);

    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("x.rst"));
    const QStringList oud = roosterbestand(false);
    const QStringList nieuw = roosterbestand(true);
    for (auto _ : state) {
        state.PauseTiming();
        (void)textfile::save_lines(pad, oud);
        codeRoosterbestand::importeer_deelnemers(pad);
        (void)textfile::save_lines(pad, nieuw);
        codeImportLog::importlog_legen();
        state.ResumeTiming();
        codeRoosterbestand::importeer_deelnemers(pad);
        benchmark::DoNotOptimize(grdRooster().Rows());
    }
    codeRoosterbestand::registreer_roosterscherm(nullptr);
}
BENCHMARK(BM_ImporteerDeelnemers4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
