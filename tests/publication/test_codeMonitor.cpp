/*
 * Tests codeMonitor, which writes line-based "key:value" text files for an external monitor: a
 * start list and a result file per schedule, named by the schedule number. The fixture builds a
 * schedule grid in a temporary directory and sets the version strings and schedule info. It also
 * replaces the pause function with a recorder: the recorder stores each requested pause in seconds
 * and can run tijdens_pauze to simulate timer work during the wait. The tests cover how the
 * monitor folder is chosen, start lists for dressage and for jumping rounds, result files with
 * prize separators, hidden ranks and judge totals, deleting a file that has nothing left to show,
 * a failing write, and the combined save. TearDown removes the pause hook and any registered
 * round-list callbacks so later tests start from defaults.
 */
#include "publication/codeMonitor.h"

#include "calculators/dressage/frmRekenmachineDressuurModel.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarPauzeer.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/TestFiles.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class Monitor : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        paden[PAD_DOCUMENTENBASIS] = map.path() + u'/';
        paden[PAD_GEDEELD] = map.path() + QStringLiteral("/GEDEELD/");
        // A working-copy path stands for an open schedule; one test clears it to check that only
        // the countdown is reset.
        werkkopie_pad = map.path() + QStringLiteral("/werkkopie.txt");
        // Schedule 7 gives the file names ending in "007.dat" used by startlijst() and uitslag().
        roosternummer = 7;
        versie = QStringLiteral("5.1.2");
        versiefamilie = QStringLiteral("5");
        roosterinfo.rid = QStringLiteral("R1");
        roosterinfo.roms = QStringLiteral("Proef L");
        // Row 0 is the header; its order-column caption "tijd" is what the start list's rij_k line
        // begins with.
        grdRooster().setCols(33);
        grdRooster().setRows(1);
        grdRooster().setTextMatrix(0, kolommen.nr, QStringLiteral("tijd"));
        // Every pause is recorded instead of waited for, then tijdens_pauze (if set) runs as if
        // the timers had fired during the wait.
        zet_pauzeer_voor_test([this](double s) {
            pauzes.push_back(s);
            if (tijdens_pauze)
                tijdens_pauze();
        });
    }
    void TearDown() override
    {
        zet_pauzeer_voor_test({});
        // Clears the round-list callbacks that JumpingRoundsAndTheRoundVariant registers, so they
        // cannot leak into other tests.
        codeMonitor::registreer_rondelijsten({});
        SchoneToestand::TearDown();
    }

    // A grid row: order cell, entry-number cell, record ("key:value|...") and score cells "a1|..|a6".
    static int rij(const QString& nr, const QString& inr, const QString& record = {}, const QString& scores = {},
                   const QString& totalen = {})
    {
        FlexGrid& g = grdRooster();
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, kolommen.nr, nr);
        g.setTextMatrix(r, kolommen.inr, inr);
        // toInt() on "P" gives 0, so pause rows take the else branch: no record, no horse or club,
        // and the rider cell reads "pauze".
        const int n = inr.toInt();
        if (n >= 1) {
            // The record is stored under the entry number with '|' turned into tabs, for example
            // "na:A|sk:L|ca:B" becomes "na:A\tsk:L\tca:B".
            regelrecords[size_t(n)] = QString(record).replace(u'|', u'\t');
            g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter ") + inr);
            g.setTextMatrix(r, kolommen.paard, QStringLiteral("Paard ") + inr);
            g.setTextMatrix(r, kolommen.vereniging, QStringLiteral("Club (NED)"));
        } else {
            g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("pauze"));
        }
        // QStringList::value returns an empty string past the end, so all six a and b cells are
        // always written; for example "0|60.1" fills a[1] and a[2] and clears a[3] to a[6].
        const QStringList s = scores.split(u'|'), t = totalen.split(u'|');
        for (int i = 0; i < 6; ++i) {
            g.setTextMatrix(r, kolommen.a[size_t(i + 1)], s.value(i));
            g.setTextMatrix(r, kolommen.b[size_t(i + 1)], t.value(i));
        }
        // The row index is returned so a test can set further cells, such as the sire column.
        return r;
    }
    QString startlijst() const { return paden[PAD_GEDEELD] + QStringLiteral("hippodar startlijst rooster 007.dat"); }
    QString uitslag() const { return paden[PAD_GEDEELD] + QStringLiteral("hippodar uitslag rooster 007.dat"); }
    static QStringList regels(const QString& pad) { return textfile::read_lines(pad).lines; }
    // The lines from the first that starts with `vanaf`.
    static QStringList vanaf(const QStringList& alle, const QString& vanaf)
    {
        // Returns an empty list when no line starts with the prefix, which makes the size checks
        // that follow fail rather than crash.
        for (qsizetype i = 0; i < alle.size(); ++i)
            if (alle[i].startsWith(vanaf))
                return alle.mid(i);
        return {};
    }

    QTemporaryDir map;
    ScriptedUi ui;
    RecordingMainWindowServices diensten;
    std::vector<double> pauzes;
    // Set by a test to run publishing calls from inside a pause.
    std::function<void()> tijdens_pauze;
};

} // namespace

TEST_F(Monitor, FolderFromSettingsAndFileNames)
{
    const QString basis = paden[PAD_DOCUMENTENBASIS];
    struct Geval {
        const char* dressuur;
        const char* springen;
        const char* code;
        QString verwacht;
    };
    // Going by this table: dressage codes use monitor_pad_dressuur and "S" uses
    // monitor_pad_springen; an empty setting, a non-matching code or "alle" falls back to the
    // shared folder; a relative backslash path is placed under the base with forward slashes; and
    // a drive-letter or UNC path gives an empty string.
    const Geval gevallen[] = {
        {"", "", "D", basis + "GEDEELD/"},
        {"/srv/mon", "", "AD", "/srv/mon/"},
        {"/srv/mon", "", "S", basis + "GEDEELD/"},
        {"", "mon\\ring", "MV", basis + "mon/ring/"},
        {"", "C:\\mon", "S", ""},
        {"\\\\server\\mon", "", "MD", ""},
        {"/srv/mon", "/srv/spring", "alle", basis + "GEDEELD/"},
    };
    for (const Geval& g : gevallen) {
        monitor_pad_dressuur = QString::fromLatin1(g.dressuur);
        monitor_pad_springen = QString::fromLatin1(g.springen);
        // Streaming the case into the failure message shows which row of the table failed.
        EXPECT_EQ(codeMonitor::monitor_pad(QString::fromLatin1(g.code)), g.verwacht) << g.dressuur << g.springen << g.code;
    }
    // The schedule number is written with three digits: 1234 keeps its last three digits, "234",
    // and 7 is padded to "007".
    EXPECT_EQ(codeMonitor::startlijstbestand(QStringLiteral("/m/"), 1234), QStringLiteral("/m/hippodar startlijst rooster 234.dat"));
    EXPECT_EQ(codeMonitor::uitslagbestand(QStringLiteral("/m/"), 7), QStringLiteral("/m/hippodar uitslag rooster 007.dat"));
}

TEST_F(Monitor, DressageStartListThroughTheDay)
{
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rcom = 0;
    roosterinfo.rring = QStringLiteral("1");
    roosterinfo.rtype = QStringLiteral("Ring");
    // Rows in order: entry 1 scored, a pause, entry 2 unscored, a pause, entry 3 on the waiting
    // list (wacht:1), and entry 4 scored with a sire.
    rij(QStringLiteral("09:00"), QStringLiteral("1"), {}, QStringLiteral("65.2"));
    rij(QStringLiteral("09:10"), QStringLiteral("P"));
    rij(QStringLiteral("09:20"), QStringLiteral("2"));
    rij(QStringLiteral("09:30"), QStringLiteral("P"));
    rij(QStringLiteral("09:40"), QStringLiteral("3"), QStringLiteral("wacht:1"));
    const int vier = rij(QStringLiteral("09:50"), QStringLiteral("4"), {}, QStringLiteral("63.0"));
    grdRooster().setTextMatrix(vier, kolommen.vader, QStringLiteral("Vader (KWPN)"));

    // Unticked and not forced: nothing.
    codeMonitor::publiceer_monitor_startlijst(false);
    EXPECT_FALSE(QFileInfo::exists(startlijst()));

    // Ticking box 0 through the click handler writes the start list at once.
    codeMonitor::chkMonitor_Click(0, 1);
    const QStringList r = regels(startlijst());
    // Fifteen header lines, then rij_c, rij_k and one further line before the combination rows
    // begin at index 18.
    ASSERT_GE(r.size(), 18);
    EXPECT_EQ(r.mid(0, 15), QStringList({"owner:veldorineprogramma", "versie:5.1.2", "versiefamilie:5", "type:startlijst",
                                         "xcompetitie:0", "titel:Ring 1, Proef L", "mededeling:", "coltype0:time",
                                         "coltype1:hnr", "coltype2:rider", "coltype3:horse", "coltype4:union",
                                         "coltype5:proef", "omloop:1", "barrage_rijders:"}));
    EXPECT_EQ(r[15], QStringLiteral("rij_c:\t\t"));
    EXPECT_TRUE(r[16].startsWith(QStringLiteral("rij_k:tijd\t")));
    EXPECT_TRUE(r[16].endsWith(QStringLiteral("\tProef")));
    // The pause above a rider still to ride is listed, the one above the waiting list is not.
    EXPECT_EQ(r.mid(18), QStringList({"rij_p:09:10\t\tpauze\t\t\t", "rij_d:09:20\t2\tRuiter 2\tPaard 2\tClub\t",
                                      "rij_db:\t\tClub\t"}));

    // Everyone has ridden: the file goes; a cleared score brings it back.
    grdRooster().setTextMatrix(3, kolommen.a[3], QStringLiteral("60"));
    codeMonitor::publiceer_monitor_startlijst(false);
    EXPECT_FALSE(QFileInfo::exists(startlijst()));
    grdRooster().setTextMatrix(3, kolommen.a[3], QString());
    codeMonitor::publiceer_monitor_startlijst(false);
    EXPECT_TRUE(QFileInfo::exists(startlijst()));
    // With the start list present, the buttons for box 0 report on and those for box 1 off.
    EXPECT_TRUE(codeMonitor::monitor_knoppen_aan(0));
    EXPECT_FALSE(codeMonitor::monitor_knoppen_aan(1));

    // The button call deletes the start list and shows no message.
    codeMonitor::btnMonitorbestand_Click(1);
    EXPECT_FALSE(QFileInfo::exists(startlijst()));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Monitor, JumpingRoundsAndTheRoundVariant)
{
    roosterinfo.rdis = QStringLiteral("S");
    // Three is the rtvk value for this jumping schedule; the order cells combine a start number
    // and a time as "n--hh:mm".
    roosterinfo.rtvk = 3;
    rij(QStringLiteral("1--10:00"), QStringLiteral("1"), {}, QStringLiteral("0|60.1"));
    rij(QStringLiteral("2--10:02"), QStringLiteral("2"), {}, QStringLiteral("4|62.0"));
    rij(QStringLiteral("3--10:04"), QStringLiteral("3"), {}, QStringLiteral("0|61.0|0|40.0"));
    rij(QStringLiteral("4--10:06"), QStringLiteral("4"), {}, QStringLiteral("0|59.0"));
    int gevraagd = 0;
    // The first callback gives the jump-off riders and counts how often it is asked; the second
    // gives the list used once the user picks round 3.
    codeMonitor::registreer_rondelijsten({[&](bool) { ++gevraagd; return QStringLiteral("\t1\t3\t4\t"); },
                                          [&](bool) { return QStringLiteral("\t1\t3\t"); }});

    // Round 1 complete, round 2 begun: the jump-off riders without a round-2 score.
    codeMonitor::publiceer_monitor_startlijst(true);
    QStringList r = regels(startlijst());
    EXPECT_TRUE(r.contains(QStringLiteral("omloop:2")));
    EXPECT_TRUE(r.contains(QStringLiteral("barrage_rijders:\t1\t3\t4\t")));
    EXPECT_EQ(gevraagd, 1);
    QStringList rijen = vanaf(r, QStringLiteral("rij_d:")).filter(QStringLiteral("rij_d:"));
    ASSERT_EQ(rijen.size(), 2);
    // Of the jump-off riders 1, 3 and 4, entry 3 already rode round 2, so only entries 1 and 4 are
    // listed.
    EXPECT_TRUE(rijen[0].startsWith(QStringLiteral("rij_d:1--10:00\t1\t")));
    EXPECT_TRUE(rijen[1].startsWith(QStringLiteral("rij_d:4--10:06\t4\t")));

    // The round the user chose, round 3, order column cut before "--".
    wedstrijdinfo.useextendedbarragefunctions = true;
    actieve_omloop = 3;
    codeMonitor::publiceer_monitor_startlijst(true);
    r = regels(startlijst());
    EXPECT_EQ(r[0], QStringLiteral("owner:hoofdprogramma"));
    EXPECT_TRUE(r.contains(QStringLiteral("omloop:3")));
    EXPECT_TRUE(vanaf(r, QStringLiteral("rij_k:")).value(0).startsWith(QStringLiteral("rij_k:nr.\t")));
    rijen = r.filter(QStringLiteral("rij_d:"));
    ASSERT_EQ(rijen.size(), 2);
    EXPECT_TRUE(rijen[0].startsWith(QStringLiteral("rij_d:1\t1\t")));
    EXPECT_TRUE(rijen[1].startsWith(QStringLiteral("rij_d:3\t3\t")));

    // All three rounds ridden in the partial writer: round 4 lists no combination.
    wedstrijdinfo.useextendedbarragefunctions = false;
    // Row 0 is the header, so the loop starts at 1; filling a1 to a6 gives every entry three
    // scored rounds.
    for (int rr = 1; rr < grdRooster().Rows(); ++rr)
        for (int k = 1; k <= 6; ++k)
            grdRooster().setTextMatrix(rr, kolommen.a[size_t(k)], QStringLiteral("0"));
    codeMonitor::publiceer_monitor_startlijst(true);
    r = regels(startlijst());
    EXPECT_TRUE(r.contains(QStringLiteral("omloop:4")));
    EXPECT_TRUE(r.filter(QStringLiteral("rij_d:")).isEmpty());
}

TEST_F(Monitor, JumpingResultRanksGroupsWithPrizeSeparator)
{
    // The Dutch locale gives decimal commas; it is reset at once after publishing so no assertion
    // below can leave it set for other tests.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    roosterinfo.rdis = QStringLiteral("S");
    roosterinfo.rcom = 2;
    // rhcapu with the group string in rhcap; every record carries sk:L and ca:B so all entries
    // fall in one group.
    roosterinfo.rhcapu = 1; // the groups the header names
    roosterinfo.rhcap = QStringLiteral("*L/B*");
    for (int p = 1; p <= 2; ++p)
        roosterinfo.rprijs[size_t(p)] = QStringLiteral("10");
    // Entry 1 has two rounds plus totals in the b cells; entry 4 has the status "uit3"; entry 5 is
    // "Uit" in round 2; entry 6 is out of competition for schedule R1.
    rij("1", "1", "na:A|sk:L|ca:B", "0|65.2|4|38.0", "0|65.2");
    rij("2", "2", "na:B|sk:L|ca:B", "0|66.0|0|40.5");
    rij("3", "3", "na:C|sk:L|ca:B", "4|60.0");
    rij("4", "4", "na:D|sk:L|ca:B", "uit3");
    rij("5", "5", "na:E|sk:L|ca:B", "0|70.0|Uit");
    rij("6", "6", "na:F|sk:L|ca:B|rhc:R1(1)", "0|50.0");
    // Box 1 is the result box; monitor_timerbeurt is a timer tick that writes the result and
    // resets the countdown to 10.
    codeMonitor::chkMonitor[1] = 1;
    codeMonitor::monitor_timerbeurt();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(codeMonitor::aftellen_monitor, 10);
    const QStringList r = regels(uitslag());
    ASSERT_GE(r.size(), 28);
    EXPECT_EQ(r.mid(0, 5), QStringList({"owner:veldorineprogramma", "versie:5.1.2", "versiefamilie:5", "type:uitslag",
                                        "xcompetitie:2"}));
    EXPECT_EQ(r[13], QStringLiteral("coltype6:score"));
    EXPECT_EQ(r[17], QStringLiteral("coltype10:separator"));
    EXPECT_EQ(r[27], QStringLiteral("coltype20:"));
    const QStringList groep = vanaf(r, QStringLiteral("rij_c:"));
    // Twenty lines from rij_c: rij_c, two more lines, five three-line blocks (bold, rij_d,
    // rij_db), one rij_s separator and a closing rij_w; entry 6 is not counted among the five.
    ASSERT_EQ(groep.size(), 1 + 2 + 3 * 3 + 1 + 2 * 3 + 1);
    EXPECT_TRUE(groep[0].endsWith(QStringLiteral("totaal 5 combinaties"))) << groep[0].toStdString();
    QStringList soorten;
    for (const QString& l : groep.mid(3))
        soorten << l.section(u':', 0, 0) + (l.startsWith(u"bold:") ? l.mid(4) : QString());
    // Five starters give two prize places.
    EXPECT_EQ(soorten, QStringList({"bold:True", "rij_d", "rij_db", "bold:True", "rij_d", "rij_db", "rij_s", "bold:False",
                                    "rij_d", "rij_db", "bold:False", "rij_d", "rij_db", "bold:False", "rij_d", "rij_db",
                                    "rij_w"}));
    // Rank 2 is entry 1: its cells in three rounds, decimal comma.
    EXPECT_EQ(groep[7], QStringLiteral("rij_d:2\t1\tRuiter 1\tPaard 1\tClub\t\t0\t65,2\t0\t65,2\t\t4\t38,0\t\t\t\t\t\t\t\t"));
    // Index 17 is the rij_d of the last block: entry 4 with rank "x", showing "Uit".
    EXPECT_TRUE(groep[17].startsWith(QStringLiteral("rij_d:x\t4\t")));
    EXPECT_TRUE(groep[17].contains(QStringLiteral("\t\tUit\t")));
    // The rij_db line under rank 2 has sixteen tabs, the same count as its rij_d line.
    EXPECT_EQ(groep[8].count(u'\t'), 16);

    // Hidden ranks: the prize places show "?" for the rank and every filled score, the rest shows all.
    chkRangEnScoresVerbergen = 1;
    codeMonitor::publiceer_monitor_uitslag(true);
    const QStringList verborgen = vanaf(regels(uitslag()), QStringLiteral("rij_c:"));
    ASSERT_EQ(verborgen.size(), groep.size());
    // Indices 4 and 7 are the rij_d lines of the two prize places; no '.' may remain, because the
    // hidden scores are written as "?".
    for (int i : {4, 7}) {
        EXPECT_TRUE(verborgen[i].startsWith(QStringLiteral("rij_d:?\t"))) << verborgen[i].toStdString();
        EXPECT_FALSE(verborgen[i].contains(u'.')) << verborgen[i].toStdString();
    }
    EXPECT_EQ(verborgen[11], QString(groep[11]).replace(u',', u'.')); // written without the comma locale
}

TEST_F(Monitor, DressageResultWritesJudgeTotalsWithCommonDecimals)
{
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rcom = 0;
    roosterinfo.rajl = 2;
    // Two judges, with positions C and E, which end the rij_k line.
    roosterinfo.rjp[1] = QStringLiteral("C");
    roosterinfo.rjp[2] = QStringLiteral("E");
    roosterinfo.rhcapu = 1;
    roosterinfo.rhcap = QStringLiteral("*L/B*");
    rij("1", "1", "dk:L|ca:B", "65.5");
    rij("2", "2", "dk:L|ca:B", "64.25");
    juryscoresregels[1] = QStringLiteral("1_s:65.5\t2_s:66");
    juryscoresregels[2] = QStringLiteral("1_s:64.25\t2_s:63.125");
    // Each judge's rank follows the judge's total, from the entries' calculators.
    frmRekenmachineDressuurModel::registreer();
    codeMonitor::publiceer_monitor_uitslag(true);
    // Registering nullptr for "D" removes the dressage calculator again, so other tests do not use
    // it.
    registreer_dressuur_rekenmachine(QStringLiteral("D"), nullptr, nullptr);
    QLocale::setDefault(QLocale::c());
    const QStringList r = regels(uitslag());
    EXPECT_TRUE(r.contains(QStringLiteral("coltype13:jury")));
    EXPECT_TRUE(r.filter(QStringLiteral("rij_k:")).value(0).endsWith(QStringLiteral("\t\tC\tE")));
    // Judge totals get three decimals and the judge's rank: entry 1 beats entry 2 with 65.5
    // against 64.25 for judge 1 and 66 against 63.125 for judge 2, so both ranks are (1).
    EXPECT_TRUE(r.filter(QStringLiteral("Ruiter 1")).value(0).endsWith(QStringLiteral("\t65,5\t\t\t\t\t\t\t65,500 (1)\t66,000 (1)")));
    EXPECT_TRUE(r.filter(QStringLiteral("Ruiter 2")).value(0).endsWith(QStringLiteral("\t64,250 (2)\t63,125 (2)")));
    // The rij_db line holds twelve tabs.
    EXPECT_EQ(r.filter(QStringLiteral("rij_db:")).value(0).count(u'\t'), 12);
}

TEST_F(Monitor, ResultFlatListAndDeletion)
{
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rcom = 0;
    // rmeet 1 with one judge: the list below has no groups and no separator, and its rij_c line
    // carries only the test name.
    roosterinfo.rmeet = 1;
    roosterinfo.rajl = 1;
    rij("1", "1", {}, "65.2");
    rij("2", "P");
    rij("3", "3");
    codeMonitor::publiceer_monitor_uitslag(true);
    const QStringList r = regels(uitslag());
    const QStringList lijst = vanaf(r, QStringLiteral("rij_c:"));
    EXPECT_EQ(lijst[0], QStringLiteral("rij_c:\t\tProef L"));
    // The pause row is left out, entry 3 is listed with empty score cells, and the list ends with
    // a bare "rij_d:" line.
    EXPECT_EQ(lijst.mid(3), QStringList({"bold:False", "rij_d:\t1\tRuiter 1\tPaard 1\tClub\t\t65.2\t\t\t\t\t\t",
                                         "rij_db:\t\tClub\t\t\t\t\t\t\t\t", "bold:False",
                                         "rij_d:\t3\tRuiter 3\tPaard 3\tClub\t\t\t\t\t\t\t\t",
                                         "rij_db:\t\tClub\t\t\t\t\t\t\t\t", "rij_d:"}));

    // Only an out-of-competition entry scored: the file goes.
    grdRooster().setTextMatrix(1, kolommen.a[1], QString());
    // rhc:R1(1) names this schedule's id R1, which makes entry 3 out of competition.
    regelrecords[3] = QStringLiteral("rhc:R1(1)");
    grdRooster().setTextMatrix(3, kolommen.a[1], QStringLiteral("60"));
    codeMonitor::publiceer_monitor_uitslag(true);
    EXPECT_FALSE(QFileInfo::exists(uitslag()));

    // No schedule open: only the countdown.
    codeMonitor::aftellen_monitor = -5;
    werkkopie_pad.clear();
    codeMonitor::publiceer_monitor_uitslag(true);
    EXPECT_EQ(codeMonitor::aftellen_monitor, 10);
    EXPECT_FALSE(QFileInfo::exists(uitslag()));
}

TEST_F(Monitor, FailedWriteRetriesOnceSilentlyAndNothingStartsDuringThePause)
{
    roosterinfo.rdis = QStringLiteral("S");
    rij("1", "1");
    codeMonitor::chkMonitor = {1, 1};
    // A folder where the file should be: every write fails.
    ASSERT_TRUE(QDir().mkpath(startlijst()));
    ASSERT_TRUE(QDir().mkpath(startlijst() + QStringLiteral("/binnen")));
    int tikken = 0;
    // Runs during the retry pause: it resets the countdown, removes any result file and calls both
    // result paths, so the checks below show whether anything was written meanwhile.
    tijdens_pauze = [&] {
        ++tikken;
        codeMonitor::aftellen_monitor = 0;
        QFile::remove(uitslag());
        codeMonitor::monitor_timerbeurt();
        codeMonitor::publiceer_monitor_uitslag(true);
    };
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("0"));
    codeMonitor::publiceer_monitor_startlijst(false);
    // Exactly one pause of 1.0 second, so a failed write is retried once after a one-second wait.
    EXPECT_EQ(pauzes, std::vector<double>({1.0}));
    EXPECT_EQ(tikken, 1);
    // No result file exists, so neither call made during the pause wrote anything.
    EXPECT_FALSE(QFileInfo::exists(uitslag()));
    EXPECT_TRUE(QFileInfo(startlijst() + QStringLiteral("/binnen")).isDir());
    EXPECT_TRUE(ui.messages().isEmpty());

    // A monitor folder whose parent is missing: nothing at all.
    monitor_pad_springen = map.path() + QStringLiteral("/weg/mon");
    tijdens_pauze = {};
    codeMonitor::publiceer_monitor_uitslag(true);
    EXPECT_FALSE(QFileInfo::exists(map.path() + QStringLiteral("/weg")));
}

TEST_F(Monitor, ASaveWritesBothFilesAsEachIsWrittenAlone)
{
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rcom = 0;
    roosterinfo.rhcapu = 1;
    roosterinfo.rhcap = QStringLiteral("*L/B*");
    rij(QStringLiteral("09:00"), QStringLiteral("1"), QStringLiteral("dk:L|ca:B"), QStringLiteral("65.5"));
    rij(QStringLiteral("09:10"), QStringLiteral("2"), QStringLiteral("dk:L|ca:B"));
    codeMonitor::chkMonitor = {1, 1};
    codeMonitor::publiceer_monitor_startlijst(false);
    codeMonitor::publiceer_monitor_uitslag(false);
    // Each file written on its own is the reference for the combined save below.
    const QByteArray alleen_startlijst = testfiles::read_bytes(startlijst());
    const QByteArray alleen_uitslag = testfiles::read_bytes(uitslag());
    ASSERT_FALSE(alleen_startlijst.isEmpty());
    ASSERT_FALSE(alleen_uitslag.isEmpty());

    // For each combination of ticked boxes, publiceer_monitorbestanden must write exactly the
    // ticked files, byte-identical to the references, and reset the countdown to 10.
    for (const std::array<int16_t, 2> vakjes : {std::array<int16_t, 2>{1, 1}, {1, 0}, {0, 1}}) {
        QFile::remove(startlijst());
        QFile::remove(uitslag());
        codeMonitor::aftellen_monitor = 0;
        codeMonitor::chkMonitor = vakjes;
        codeMonitor::publiceer_monitorbestanden();
        EXPECT_EQ(testfiles::read_bytes(startlijst()), vakjes[0] ? alleen_startlijst : QByteArray());
        EXPECT_EQ(testfiles::read_bytes(uitslag()), vakjes[1] ? alleen_uitslag : QByteArray());
        EXPECT_EQ(codeMonitor::aftellen_monitor, 10);
    }
}
