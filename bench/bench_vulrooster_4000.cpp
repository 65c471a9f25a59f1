// Filling the schedule grid from a header line of 4,000 entries, as every open and re-import does.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/AfrmRoostersModel.h"
#include "model/tROOSTERINFO.h"
#include "support/RecordingMainWindowServices.h"

#include <QGuiApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

using namespace codeHippodar;

QString bouw_rooster()
{
    reset_programmatoestand();
    reset_roosterinfo();
    reset_roostergrids();
    init_kolomnummers();
    init_kolombreedtes();
    AfrmRoostersModel::grdRooster_inrichten();
    QStringList delen = {QStringLiteral("rnr:1"), QStringLiteral("rcom:6"), QStringLiteral("rdis:S"),
                         QStringLiteral("roms:Springen 4000")};
    for (int n = 1; n <= MAX_INSCHRIJVINGEN; ++n) {
        regelrecords[size_t(n)] = QStringLiteral("na:Ruiter %1\tpa:Paard %1\tco:%1\tld:NED - Nederland\tve:Vereniging\t"
                                                 "sk:L\tru:%2")
                                      .arg(n)
                                      .arg(1 + n % 300);
        delen << QStringLiteral("dnr:%1").arg(n) << QStringLiteral("4") << QStringLiteral("61.25") << QString()
              << QString() << QString() << QString();
    }
    return delen.join(u'\t');
}

void BM_VulRooster4000(benchmark::State& state)
{
    const QString regel = bouw_rooster();
    RecordingMainWindowServices diensten;
    AfrmRoostersModel model;
    for (auto _ : state) {
        model.vulrooster(QString(), grdRooster(), regel, false);
        benchmark::DoNotOptimize(grdRooster().Rows());
    }
}
BENCHMARK(BM_VulRooster4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
