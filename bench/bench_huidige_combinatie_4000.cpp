// The live page of a schedule of 4,000 entries, as the import/export timer rewrites it every
// 5 seconds: one grid pass for the marks and the kept columns, and the judges' check of dressage.
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"
#include "publication/codeHuidigeCombinatie.h"
#include "support/RecordingMainWindowServices.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int AANTAL_INSCHRIJVINGEN = 4000;

using namespace codeHippodar;

void bouw_rooster(bool dressuur, const QString& map)
{
    reset_programmatoestand();
    reset_roosterinfo();
    reset_roostergrids();
    reset_paden();
    init_kolomnummers();
    paden[PAD_DOCUMENTENBASIS] = map + u'/';
    paden[PAD_GEDEELD] = map + QStringLiteral("/GEDEELD/");
    QDir().mkpath(paden[PAD_GEDEELD]);
    rooster_toon_live = 1;
    roosternummer = 7;
    roosterinfo.rdis = dressuur ? QStringLiteral("D") : QStringLiteral("S");
    roosterinfo.rajl = dressuur ? 5 : 1;
    roosterinfo.roms = QStringLiteral("Rubriek 7");
    FlexGrid& grid = grdRooster();
    grid.setCols(33);
    grid.setRows(AANTAL_INSCHRIJVINGEN + 1);
    for (int inr = 1; inr <= AANTAL_INSCHRIJVINGEN; ++inr) {
        regelrecords[inr] = QStringLiteral("na:Ruiter %1\tpa:Paard %1").arg(inr);
        grid.setTextMatrix(inr, kolommen.inr, QString::number(inr));
        grid.setTextMatrix(inr, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(inr));
        grid.setTextMatrix(inr, kolommen.paard, QStringLiteral("Paard %1").arg(inr));
        grid.setTextMatrix(inr, kolommen.vereniging, QStringLiteral("Club & Co"));
        if (inr % 3 == 0)
            continue; // still to ride
        if (dressuur)
            juryscoresregels[inr] = QStringLiteral("7\t1_s:%1\t2_s:%2\t3_s:%3\t4_s:%4\t5_s:%5\x07")
                                        .arg(200 + inr % 37).arg(201 + inr % 41).arg(199 + inr % 31).arg(202 + inr % 29)
                                        .arg(198 + inr % 23);
        grid.setTextMatrix(inr, kolommen.a[1], QString::number(4 * (inr % 3)));
        grid.setTextMatrix(inr, kolommen.a[2], QStringLiteral("%1.%2").arg(60 + inr % 15).arg(inr % 100));
    }
    grid.setTextMatrix(2000, kolommen.live, QStringLiteral("live"));
    grid.setTextMatrix(2001, kolommen.live, QStringLiteral("new"));
}

void live_pagina(benchmark::State& state, bool dressuur)
{
    QTemporaryDir map;
    RecordingMainWindowServices venster;
    bouw_rooster(dressuur, map.path());
    for (auto _ : state)
        codeHuidigeCombinatie::publiceer_huidige_combinatie(QString(), codeHuidigeCombinatie::Aanroep::Timer);
}

void BM_LivePaginaSpringen(benchmark::State& state) { live_pagina(state, false); }
void BM_LivePaginaDressuur(benchmark::State& state) { live_pagina(state, true); }

BENCHMARK(BM_LivePaginaSpringen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LivePaginaDressuur)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
