/*
 * Builds a result schedule in memory: it resets the program state, then fills in the schedule
 * info, two test codes and 100 classes, and writes 4,000 entry rows into the grid with matching
 * regelrecords. The resets and init_kolomnummers run first because the kolommen indices used for
 * every grid write come from them. Jumping rows get score cells in the a columns and a copy of the
 * first one in b[1]. Dressage rows get a value in a[1] and judges' scores through
 * zet_scores_dressuur. The publication settings at the end switch on the columns the lists show.
 */
#pragma once
// A 4,000-entry result schedule in 100 classes for the result benchmarks: a jumping schedule with
// scores and round totals, or a dressage schedule whose three judges' totals are shown as
// percentages of each entry's test.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"

namespace uitslagrooster {

constexpr int AANTAL_INSCHRIJVINGEN = 4000;
constexpr int AANTAL_RUBRIEKEN = 100;

// A rubric-based schedule, entries spread over the classes in turn.
inline void bouw_rooster(bool dressuur)
{
    using namespace codeHippodar;
    reset_programmatoestand();
    reset_roosterinfo();
    reset_roostergrids();
    reset_proeven();
    codeRubrieken::reset_rubrieken();
    init_kolomnummers();
    singlesignin = 1;
    roosternummer = 7;
    roosterinfo.rdis = dressuur ? QStringLiteral("D") : QStringLiteral("S");
    roosterinfo.rcom = dressuur ? 0 : 2;
    roosterinfo.rajl = dressuur ? 3 : 1;
    roosterinfo.rujno = 1;
    roosterinfo.rjp = {QString(), QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("H")};
    roosterinfo.roms = QStringLiteral("Rubriek 4");
    // The prizes for places 1 to 15 fall by 10 each: place 1 gets 190 and place 15 gets 50.
    for (int p = 1; p <= 15; ++p)
        roosterinfo.rprijs[p] = QString::number(200 - 10 * p);
    QStringList titels;
    for (int k = 1; k <= AANTAL_RUBRIEKEN; ++k)
        titels << QString::number(k);
    // The class titles 1 to 100 are joined with slashes: "1/2/…/100".
    roosterinfo.rrubi = titels.join(u'/');
    proeven_uit_rooster = true;
    rooster_proefcodes = {QStringLiteral("T1"), QStringLiteral("T2")};
    rooster_proefdefinities = {QStringLiteral("N\t2023\tD\t\t\t\t\t\t\t38"), QStringLiteral("N\t2023\tV\t\t\t\t\t\t\t20")};
    for (int k = 1; k <= AANTAL_RUBRIEKEN; ++k) {
        tRUBRIEK& r = codeRubrieken::rubrieken[k];
        r.discode = roosterinfo.rdis;
        r.oms = QStringLiteral("Rubriek %1").arg(k);
        // Odd classes use test T1 and even classes use T2.
        r.pid = k % 2 ? QStringLiteral("T1") : QStringLiteral("T2");
    }
    FlexGrid& grid = grdRooster();
    grid.setCols(kolommen.laatste + 1);
    // One caption row plus one row per entry, so each grid row number equals its entry number.
    grid.setRows(AANTAL_INSCHRIJVINGEN + 1);
    grid.setFixedRows(1);
    grid.setTextMatrix(0, kolommen.ruiter, QStringLiteral("Ruiter"));
    grid.setTextMatrix(0, kolommen.paard, QStringLiteral("Paard"));
    for (int inr = 1; inr <= AANTAL_INSCHRIJVINGEN; ++inr) {
        // Entries go round the classes: entry 1 goes to class 2, entry 99 to class 100 and entry
        // 100 to class 1.
        const int rubriek = 1 + inr % AANTAL_RUBRIEKEN;
        regelrecords[inr] =
            QStringLiteral("cnr:%1\tna:Ruiter %1\tpa:Paard %1\trubi:%2\tca:P\tco:%1KW\tld:NED").arg(inr).arg(rubriek);
        grid.setTextMatrix(inr, kolommen.nr, QString::number(inr));
        grid.setTextMatrix(inr, kolommen.inr, QString::number(inr));
        grid.setTextMatrix(inr, kolommen.ruiter, QStringLiteral("Ruiter met een naam %1").arg(inr));
        grid.setTextMatrix(inr, kolommen.vereniging, QStringLiteral("Rijvereniging De Ruiters (Ede)"));
        if (dressuur) {
            // Entry 7 gets "62.007": 55 plus 7 mod 20, then 7 mod 1000 padded to three digits.
            grid.setTextMatrix(inr, kolommen.a[1], QStringLiteral("%1.%2").arg(55 + inr % 20).arg(inr % 1000, 3, 10, QChar(u'0')));
            zet_scores_dressuur(int16_t(inr), roosternummer,
                                QStringLiteral("1_s:%1\t2_s:%2.5\t3_s:%3\tnot:").arg(200 + inr % 50).arg(210 + inr % 40).arg(205 + inr % 30));
        } else {
            // Every fourth entry gets jump-off cells. Every 53rd entry shows "Uit" in place of a
            // number; the others show 0, 4 or 8 (entry 5 shows 8).
            const bool barrage = inr % 4 == 0;
            const QStringList cellen{inr % 53 == 0 ? QStringLiteral("Uit") : QString::number(4 * (inr % 3)),
                                     QStringLiteral("%1.%2").arg(60 + inr % 15).arg(inr % 100),
                                     barrage ? QString::number(4 * (inr % 2)) : QString(),
                                     barrage ? QStringLiteral("%1.%2").arg(35 + inr % 9).arg(inr % 100) : QString()};
            for (int i = 0; i < cellen.size(); ++i)
                grid.setTextMatrix(inr, kolommen.a[i + 1], cellen[i]);
            grid.setTextMatrix(inr, kolommen.b[1], cellen[0]);
        }
    }
    auto& v = publicatie_instellingen;
    v.algemeen_fontsize = QStringLiteral("10");
    v.algemeen_fontname = QStringLiteral("Arial");
    v.papierstand = QStringLiteral("landscape");
    v.aantal_afdrukken = 1;
    v.inschrijfkolomvlag = v.combinatiekolomvlag = v.ruiternaamkolomvlag = v.diernaamkolomvlag = true;
    v.verenigingkolomvlag = v.landafkortingkolomvlag = v.prijzengeldkolomvlag = v.algemeen_tabellijnen = true;
    v.toonjuryscoreskolomvlag = true;
}

} // namespace uitslagrooster
