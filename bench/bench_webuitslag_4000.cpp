// The web result page of a schedule of 4,000 entries in 100 classes, written and queued as the web
// publication run does every 30 seconds: jumping, and dressage with five judges as percentages.
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/tFTPINSTELLINGEN.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/TextFile.h"
#include "publication/codeHTMLUitslag.h"
#include "publication/codePublicatielijst.h"
#include "support/RecordingMainWindowServices.h"
#include "publication/codeWebPublicatie.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int AANTAL_INSCHRIJVINGEN = 4000;
constexpr int AANTAL_RUBRIEKEN = 100;

using namespace codeHippodar;

void bouw_rooster(bool dressuur, const QString& map)
{
    reset_programmatoestand();
    reset_roosterinfo();
    reset_roostergrids();
    reset_proeven();
    reset_paden();
    codeRubrieken::reset_rubrieken();
    codeWebPublicatie::reset_webpublicatie();
    init_kolomnummers();
    paden[PAD_HTML] = map + QStringLiteral("/HTML/");
    paden[PAD_LIJSTEN] = map + QStringLiteral("/LIJSTEN/");
    QDir().mkpath(paden[PAD_HTML]);
    QDir().mkpath(paden[PAD_LIJSTEN]);
    auto& f = codeFTP::ftp_instellingen;
    f.ftp_url = QStringLiteral("ftp.example.org");
    f.ftp_username = QStringLiteral("ring");
    f.ftp_password = QStringLiteral("geheim");
    auto& p = publicatie_instellingen;
    p.inschrijfkolomvlag = p.verenigingkolomvlag = p.landafkortingkolomvlag = p.prijzengeldkolomvlag = true;
    p.toonjuryrangordeskolomvlag = true;
    p.toonjuryscoreskolomvlag = true;
    p.deelnemersmethc = true;
    werkkopie_pad = map + QStringLiteral("/werkkopie.txt");
    singlesignin = 1;
    roosternummer = 7;
    roosterinfo.rdis = dressuur ? QStringLiteral("D") : QStringLiteral("S");
    roosterinfo.rcom = dressuur ? 0 : 2;
    roosterinfo.rajl = dressuur ? 5 : 1;
    roosterinfo.rujno = dressuur ? 1 : 0;
    roosterinfo.rprijzen1op4 = 1;
    for (int p = 1; p <= 15; ++p)
        roosterinfo.rprijs[p] = QString::number(200 - 10 * p);
    QStringList groepen;
    for (int k = 1; k <= AANTAL_RUBRIEKEN; ++k)
        groepen << QString::number(k);
    roosterinfo.rrubi = groepen.join(u'/'); // one group per class
    for (int k = 1; k <= AANTAL_RUBRIEKEN; ++k) {
        tRUBRIEK& r = codeRubrieken::rubrieken[k];
        r.discode = roosterinfo.rdis;
        r.pid = QStringLiteral("B%1").arg(k % 5);
    }
    FlexGrid& grid = grdRooster();
    grid.setCols(33);
    grid.setRows(AANTAL_INSCHRIJVINGEN + 1);
    for (int inr = 1; inr <= AANTAL_INSCHRIJVINGEN; ++inr) {
        const int rubriek = 1 + inr % AANTAL_RUBRIEKEN;
        regelrecords[inr] = QStringLiteral("cnr:%1\tna:Ruiter %1\tpa:Paard %1\trubi:%2\tca:P").arg(inr).arg(rubriek);
        grid.setTextMatrix(inr, kolommen.nr, QString::number(inr));
        grid.setTextMatrix(inr, kolommen.inr, QString::number(inr));
        grid.setTextMatrix(inr, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(inr));
        grid.setTextMatrix(inr, kolommen.paard, QStringLiteral("Paard %1").arg(inr));
        grid.setTextMatrix(inr, kolommen.vereniging, QStringLiteral("Club (NED)"));
        if (inr % 3 == 0)
            continue; // still to ride
        if (dressuur) {
            juryscoresregels[inr] = QStringLiteral("7\t1_s:%1\t2_s:%2\t3_s:%3\t4_s:%4\t5_s:%5\x07")
                                        .arg(200 + inr % 37).arg(201 + inr % 41).arg(199 + inr % 31).arg(202 + inr % 29)
                                        .arg(198 + inr % 23);
            grid.setTextMatrix(inr, kolommen.a[1], QStringLiteral("%1.%2").arg(55 + inr % 20).arg(inr % 1000, 3, 10, QChar(u'0')));
        } else {
            grid.setTextMatrix(inr, kolommen.a[1], QString::number(4 * (inr % 3)));
            grid.setTextMatrix(inr, kolommen.a[2], QStringLiteral("%1.%2").arg(60 + inr % 15).arg(inr % 100));
        }
    }
}

// Shows that the run ranked the groups: the tables and rows of the page written last.
void tel_pagina(benchmark::State& state)
{
    const QStringList regels = textfile::read_lines(paden[PAD_HTML] + QStringLiteral("uitslag007.html")).lines;
    state.counters["tabellen"] = double(regels.count(QStringLiteral("</table>")));
    state.counters["regels"] = double(regels.size());
}

void BM_WebuitslagSpringen(benchmark::State& state)
{
    QTemporaryDir map;
    RecordingMainWindowServices diensten;
    bouw_rooster(false, map.path());
    for (auto _ : state) {
        codeHTMLUitslag::uitslag_naar_HTM(nullptr, true, false, 12, 13);
        codePublicatielijst::lstFTPfilesExtern.clear();
    }
    tel_pagina(state);
}
BENCHMARK(BM_WebuitslagSpringen)->Unit(benchmark::kMillisecond);

void BM_WebuitslagDressuurVijfJuryleden(benchmark::State& state)
{
    QTemporaryDir map;
    RecordingMainWindowServices diensten;
    bouw_rooster(true, map.path());
    for (auto _ : state) {
        codeHTMLUitslag::uitslag_naar_HTM(nullptr, true, false, 12, 13);
        codePublicatielijst::lstFTPfilesExtern.clear();
    }
    tel_pagina(state);
}
BENCHMARK(BM_WebuitslagDressuurVijfJuryleden)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
