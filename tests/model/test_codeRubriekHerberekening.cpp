/*
 * Checks how time faults, fault totals and end totals of jumping rounds are worked out again from
 * the end time, the allowed time and the rate of a class. The fixture puts entry 7 (class 12) and
 * entry 8 (class 13) in a header line of method 2, with an allowed time of 72 and a rate of 1/4.
 * Each test fills score strings, calls rubric_recalculate, rubric_recalculate_all or
 * rubric_recalculate_lijst, and then checks the score strings, the change log and
 * roosterinfo_regel. A preview (false) writes only log lines, while a store (true) also rewrites
 * the score string and the header cell. A run reads only the current string, so a second run over
 * a stored string logs nothing.
 */
#include "model/codeRubriekHerberekening.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/codeRubrieken.h"
#include "model/tLOG.h"
#include "model/tROOSTERINFO.h"
#include "support/SchoneToestand.h"


#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace codeRubriekHerberekening;
using codeHippodar::roosterinfo_regel;
using codeHippodar::scoresregels;
using codeRubrieken::rubrieken;
using codeWijzigingenlog::wijzigingenlog;

namespace {

// Every test starts from the clean global state of SchoneToestand, so the table values set here do
// not carry over between tests.
class Herberekening : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // Entries are tied to classes through their rubi field only while singlesignin is 1;
        // OnlyTheClassAndItsDisciplines shows that nothing changes when it is 0.
        codeHippodar::singlesignin = 1;
        codeHippodar::roosternummer = 12;
        rubrieken[12].discode = "S";
        // Index 0 of ttd and sps is not used: rounds 1 to 3 sit at indices 1 to 3.
        rubrieken[12].ttd = {"", "72", "72", "72"};
        // A rate of 1/4 gives 1 fault for every started 4 seconds over the allowed time. For
        // example, 75.3 is 3.3 s over 72, which is one started period and so 1 time fault.
        rubrieken[12].sps = {"", "1/4", "1/4", "1/4"};
        codeHippodar::regelrecords[7] = "na:Anna\tpa:Bles\trubi:12";
        codeHippodar::regelrecords[8] = "na:Bert\tpa:Max\trubi:13";
        // Class 13 gets the same allowed times and rates, so that any difference between the
        // entries comes only from class selection.
        rubrieken[13] = rubrieken[12];
        schema(2);
    }
    // A header line of the schedule's method with the entries 7 and 8, their score cells filled.
    static void schema(int rcom)
    {
        // In the tests, round n writes its result into cell 2n-1 after the dnr item. Round 1 fills
        // a1 and round 2 fills a3.
        roosterinfo_regel = QStringLiteral("rid:1\trcom:%1\tdnr:7\ta1\ta2\ta3\ta4\ta5\ta6\tdnr:8\tb1\tb2\tb3\tb4\tb5\tb6").arg(rcom);
    }
    static QString veld(const char* sleutel, int inr = 7)
    {
        // Reads one key from an entry's score string, the same way the code under test reads it.
        return codeHippodar::haal_veld(sleutel, scoresregels[inr], codeHippodar::TAB);
    }
};

} // namespace

TEST_F(Herberekening, PreviewLogsOnlyApplyChangesAndASecondRunFindsNothing)
{
    scoresregels[7] = "r_eindtijd1:75.3\tr_sprftn1:4\tr_ftntot1:4";
    const QString regel = roosterinfo_regel;

    // Preview: 4 jump faults plus 1 time fault gives a total of 5. The log shows class, rider with
    // horse, round, old value 4 and new value 5, and leaves the string and header untouched.
    rubric_recalculate(12, false);
    EXPECT_EQ(wijzigingenlog.tekst, "\r\n12\tAnna met Bles\t1\t4\t5");
    EXPECT_EQ(scoresregels[7], "r_eindtijd1:75.3\tr_sprftn1:4\tr_ftntot1:4");
    EXPECT_EQ(roosterinfo_regel, regel);

    codeWijzigingenlog::log_wissen();
    // A store logs the same line, writes r_tijdftn1 and r_ftntot1, and puts the new total in the
    // entry's first header cell.
    rubric_recalculate(12, true);
    EXPECT_EQ(wijzigingenlog.tekst, "\r\n12\tAnna met Bles\t1\t4\t5");
    EXPECT_EQ(veld("r_tijdftn1"), "1");
    EXPECT_EQ(veld("r_ftntot1"), "5");
    EXPECT_EQ(roosterinfo_regel, "rid:1\trcom:2\tdnr:7\t5\ta2\ta3\ta4\ta5\ta6\tdnr:8\tb1\tb2\tb3\tb4\tb5\tb6");

    codeWijzigingenlog::log_wissen();
    // The string is now consistent, so a third run has nothing to change.
    rubric_recalculate(12, true);
    EXPECT_FALSE(codeWijzigingenlog::log_heeft_regels());
}

TEST_F(Herberekening, TimeFaultsPerStartedPeriod)
{
    struct Geval { const char* tarief; const char* eindtijd; const char* tijdftn; };
    // Worked cases: at 72.00 nothing is over, and at 72.01 one period has started. At 76.00 one
    // full period is used, and at 76.01 a second has started. With 2/1, 74.5 is 2.5 s over, which
    // is 3 started seconds times 2, or 6. Blanks inside the rate are ignored: 8.5 s over at 1/4
    // gives 3. With 0.5/1, 1.2 s over gives 2 periods times 0.5, or 1.
    const Geval gevallen[] = {
        {"1/4", "72.00", "0"}, {"1/4", "72.01", "1"}, {"1/4", "76.00", "1"}, {"1/4", "76.01", "2"},
        {"2/1", "74.5", "6"},  {"2/1", "72", "0"},    {" 1 / 4 ", "80.5", "3"}, {"0.5/1", "73.2", "1"},
    };
    for (const Geval& g : gevallen) {
        rubrieken[12].sps[1] = g.tarief;
        // r_tijdftn1 starts as "x", so every case differs from the worked value and is stored.
        scoresregels[7] = QStringLiteral("r_eindtijd1:%1\tr_sprftn1:4\tr_tijdftn1:x").arg(g.eindtijd);
        rubric_recalculate(12, true);
        EXPECT_EQ(veld("r_tijdftn1"), QString(g.tijdftn)) << g.tarief << " " << g.eindtijd;
        EXPECT_EQ(veld("r_ftntot1").toDouble(), 4 + QString(g.tijdftn).toDouble()) << g.tarief << " " << g.eindtijd;
    }
}

TEST_F(Herberekening, UnchangedTimeFaultsLeaveTheRoundAlone)
{
    // The stored 1 time fault equals the worked value, so r_ftntot1 stays at 9 even though 4+1 is
    // not 9. The total is rewritten only when the time faults change.
    scoresregels[7] = "r_eindtijd1:75.3\tr_sprftn1:4\tr_tijdftn1:1\tr_ftntot1:9";
    rubric_recalculate(12, true);
    EXPECT_EQ(veld("r_ftntot1"), "9");
    EXPECT_FALSE(codeWijzigingenlog::log_heeft_regels());
}

TEST_F(Herberekening, EndTotalsOfPointsAndYoungHorseTables)
{
    schema(3); // points in every round
    // 74.5 at 2/1 gives 6 time faults, so the fault total is 0+6 and the end total is 50 points
    // minus 6, or 44. The round 2 result goes into the third header cell.
    scoresregels[7] = "r_eindtijd2:74.5\tr_sprftn2:0\tr_punten2:50\tr_eindtot2:50";
    rubrieken[12].sps[2] = "2/1";
    rubric_recalculate(12, true);
    EXPECT_EQ(veld("r_ftntot2"), "6");
    EXPECT_EQ(veld("r_eindtot2"), "44");
    EXPECT_EQ(wijzigingenlog.tekst, "\r\n12\tAnna met Bles\t2\t50\t44");
    EXPECT_EQ(roosterinfo_regel, "rid:1\trcom:3\tdnr:7\ta1\ta2\t44\ta4\ta5\ta6\tdnr:8\tb1\tb2\tb3\tb4\tb5\tb6");

    codeWijzigingenlog::log_wissen();
    schema(17); // young horses in round 1
    // Method 17 uses the young-horse table in round 1. At 1/4, 73 is one started period over 72.
    scoresregels[7] = "r_eindtijd1:73\tr_sprftn1:0.5\tr_jongtot1:8.5";
    // Preview only, so just the log is checked.
    rubric_recalculate(12, false);
    EXPECT_EQ(wijzigingenlog.tekst, "\r\n12\tAnna met Bles\t1\t\t7");
}

TEST_F(Herberekening, RoundsWithoutTableOrDataAreNeverChanged)
{
    const QString zonder_eindtijd = "r_sprftn1:4\tr_tijdftn1:x";
    struct Geval { int rcom; const char* scores; const char* tarief; const char* toegestaan; };
    // In each case a precondition is missing: a table that takes no time faults (C), no table at
    // all, no end time, a rate without a divisor, no allowed time, or a zero divisor while the end
    // time is over.
    const Geval gevallen[] = {
        {4, "r_eindtijd1:80\tr_tijdftn1:x", "1/4", "72"},  // table C
        {0, "r_eindtijd1:80\tr_tijdftn1:x", "1/4", "72"},  // dressage
        {2, "r_sprftn1:4\tr_tijdftn1:x", "1/4", "72"},     // no end time
        {2, "r_eindtijd1:80\tr_tijdftn1:x", "1", "72"},    // rate without "/"
        {2, "r_eindtijd1:80\tr_tijdftn1:x", "1/", "72"},
        {2, "r_eindtijd1:80\tr_tijdftn1:x", "1/4", ""},    // no allowed time
        {2, "r_eindtijd1:80\tr_tijdftn1:x", "1/0", "72"},  // no seconds to divide by
    };
    for (const Geval& g : gevallen) {
        schema(g.rcom);
        scoresregels[7] = g.scores;
        rubrieken[12].sps[1] = g.tarief;
        rubrieken[12].ttd[1] = g.toegestaan;
        rubric_recalculate(12, true);
        EXPECT_EQ(scoresregels[7], QString(g.scores)) << g.rcom << " " << g.tarief;
        EXPECT_FALSE(codeWijzigingenlog::log_heeft_regels()) << g.rcom << " " << g.tarief;
    }
}

TEST_F(Herberekening, RateOfZeroSecondsStillClearsFaultsWithinTheTime)
{
    // With 70 under 72 no division is needed, so even a 1/0 rate resets a stale 3 time faults to 0
    // and the total to 4.
    rubrieken[12].sps[1] = "1/0";
    scoresregels[7] = "r_eindtijd1:70\tr_sprftn1:4\tr_tijdftn1:3\tr_ftntot1:7";
    rubric_recalculate(12, true);
    EXPECT_EQ(veld("r_tijdftn1"), "0");
    EXPECT_EQ(veld("r_ftntot1"), "4");
}

TEST_F(Herberekening, OnlyTheClassAndItsDisciplines)
{
    scoresregels[7] = "r_eindtijd1:80\tr_sprftn1:0";
    scoresregels[8] = "r_eindtijd1:80\tr_sprftn1:0";
    // Only entries of class 13 are touched: entry 8 gets 8 s over 72 at 1/4, which is 2 time
    // faults.
    rubric_recalculate(13, true);
    EXPECT_EQ(veld("r_tijdftn1", 7), "");
    EXPECT_EQ(veld("r_tijdftn1", 8), "2");

    // Discipline D is skipped while MV is treated like jumping.
    rubrieken[12].discode = "D";
    rubric_recalculate(12, true);
    EXPECT_EQ(veld("r_tijdftn1", 7), "");
    rubrieken[12].discode = "MV";
    rubric_recalculate(12, true);
    EXPECT_EQ(veld("r_tijdftn1", 7), "2");

    codeHippodar::singlesignin = 0;
    scoresregels[8] = "r_eindtijd1:80\tr_sprftn1:0";
    rubric_recalculate(13, true);
    // Without singlesignin neither the per-class call nor the list call "13-1" reaches entry 8.
    rubric_recalculate_all("13-1", true);
    EXPECT_EQ(veld("r_tijdftn1", 8), "");
}

TEST_F(Herberekening, AllClassesOnlyTheListedRounds)
{
    schema(6); // table A in all three rounds
    const QString scores = "r_eindtijd1:80\tr_eindtijd2:80\tr_eindtijd3:80";
    scoresregels[7] = scores;
    scoresregels[8] = scores;
    rubrieken[13].discode = "D";
    // The list holds class-round items. 13-1 is dressage here and "12-" has no round, so only
    // round 2 of class 12 changes: 80 is 8 s over at 1/4, giving 2.
    rubric_recalculate_all("12-2\t13-1\t12-", true);
    EXPECT_EQ(veld("r_tijdftn1", 7), "");
    EXPECT_EQ(veld("r_tijdftn2", 7), "2");
    EXPECT_EQ(veld("r_tijdftn3", 7), "");
    EXPECT_EQ(scoresregels[8], scores);
    EXPECT_EQ(wijzigingenlog.tekst, "\r\n12\tAnna met Bles\t2\t\t2");
    EXPECT_EQ(roosterinfo_regel, "rid:1\trcom:6\tdnr:7\ta1\ta2\t2\ta4\ta5\ta6\tdnr:8\tb1\tb2\tb3\tb4\tb5\tb6");
}

TEST_F(Herberekening, MethodOfTheEntrysClass)
{
    // The class's own cpc overrides the header's method 2. Points give an end total of 30 minus 2
    // time faults, or 28.
    rubrieken[12].cpc = "3"; // points, whatever the header says
    scoresregels[7] = "r_eindtijd1:80\tr_sprftn1:0\tr_punten1:30";
    rubric_recalculate(12, true);
    EXPECT_EQ(veld("r_eindtot1"), "28");
}

TEST_F(Herberekening, EntryNumbersOfTheHeaderLine)
{
    // Only positive numeric dnr values are listed, so P and 0 are left out.
    roosterinfo_regel = "rid:1\tdnr:7\t\t\t\t\t\t\tdnr:P\t5\t\t\t\t\t\tdnr:0\t\t\t\t\t\t\tdnr:12\t\t\t\t\t\t";
    EXPECT_EQ(haal_dnr_lijst(), "7,12");
    // Round 3 of entry 12 is cell 2·3−1 = 5 after its dnr item.
    zet_dnr_waarde(12, 3, "9");
    EXPECT_EQ(roosterinfo_regel, "rid:1\tdnr:7\t\t\t\t\t\t\tdnr:P\t5\t\t\t\t\t\tdnr:0\t\t\t\t\t\t\tdnr:12\t\t\t\t\t9\t");
    roosterinfo_regel = "rid:1";
    EXPECT_EQ(haal_dnr_lijst(), "");
}

TEST_F(Herberekening, FieldsAreReadAsTextRecordsReadThem)
{
    // Keys in any letter case, the first of two items, and an item with a blank before its key
    // that only the rewrite of the string brings into line.
    scoresregels[7] = "R_EINDTIJD1:80\tr_sprftn1:4\tr_sprftn1:8\t r_tijdftn1:x\tnot:goed gereden";
    // Keys match in any case, and the first r_sprftn1 (4) counts. 80 is 8 s over, giving 2 time
    // faults and a total of 6. The stored string drops the blank and appends the new total.
    rubric_recalculate(12, true);
    EXPECT_EQ(scoresregels[7], "R_EINDTIJD1:80\tr_sprftn1:4\tr_sprftn1:8\tr_tijdftn1:2\tnot:goed gereden\tr_ftntot1:6");
    EXPECT_EQ(wijzigingenlog.tekst, "\r\n12\tAnna met Bles\t1\t\t6");
}

// The chosen classes in one run give what calls class by class give: the same log lines in the
// same order, the same score strings and header line, in preview and when storing.
TEST_F(Herberekening, ChosenClassesInOneRunAsClassByClass)
{
    using Toestand = std::tuple<QString, QString, std::vector<QString>>;
    // Rebuilds the whole state, so the class-by-class run and the list run start from identical
    // globals.
    const auto maak = [] {
        SchoneToestand::reset();
        codeHippodar::singlesignin = 1;
        codeHippodar::roosternummer = 5;
        QString regel = QStringLiteral("rid:1\trcom:2");
        for (int inr = 1; inr <= 40; ++inr) {
            // (inr*7)%5 spreads the 40 entries over classes 1 to 5 in mixed order along the header
            // line.
            const int rubriek = 1 + (inr * 7) % 5; // classes 1..5, interleaved in the header line
            codeHippodar::regelrecords[inr] =
                QStringLiteral("na:R%1\tpa:P%1\trubi:%2").arg(inr).arg(rubriek);
            scoresregels[inr] = QStringLiteral("r_eindtijd1:%1\tr_sprftn1:%2\tr_ftntot1:%2\tr_eindtijd2:%3\tr_tijdftn2:0")
                                    .arg(60 + inr % 17)
                                    .arg(inr % 3 * 4)
                                    .arg(58 + inr % 11);
            regel += QStringLiteral("\tdnr:%1\ta\tb\tc\td\te\tf").arg(inr);
        }
        roosterinfo_regel = regel;
        for (int r = 1; r <= 5; ++r) {
            // Class 4 is dressage and round 3 has no allowed time, so both skip paths are taken
            // inside the mix.
            rubrieken[r].discode = r == 4 ? "D" : "S";
            rubrieken[r].ttd = {"", QString::number(60 + r), QString::number(59 + r), ""};
            rubrieken[r].sps = {"", "1/4", "1/1", ""};
        }
    };
    const auto toestand = [] {
        std::vector<QString> regels(scoresregels.begin() + 1, scoresregels.begin() + 41);
        return Toestand{wijzigingenlog.tekst, roosterinfo_regel, regels};
    };
    // The list has a duplicate (3) and class numbers outside the table (0 and 3001), whose outcome
    // must match the single calls.
    const std::vector<int16_t> gekozen = {3, 1, 4, 3, 0, 3001, 5};
    // Both preview and store must match, including the order of the log lines.
    for (const bool toepassen : {false, true}) {
        maak();
        for (const int16_t r : gekozen)
            rubric_recalculate(r, toepassen);
        const Toestand verwacht = toestand();
        maak();
        rubric_recalculate_lijst(gekozen, toepassen);
        EXPECT_EQ(toestand(), verwacht) << "toepassen " << toepassen;
        EXPECT_TRUE(codeWijzigingenlog::log_heeft_regels());
    }
}

// A store writes its changes to a score string in one pass; the string comes out as zet_veld
// writes the fields one by one, on strings zet_veld keeps as they are and on strings it rewrites.
TEST_F(Herberekening, StoredStringsAsFieldByFieldWrites)
{
    schema(3); // points in every round; in rounds 2 and 3 time faults, faults and end total change
    for (int omloop = 1; omloop <= 3; ++omloop)
        rubrieken[12].sps[size_t(omloop)] = "2/1";
    // Round 2 has an upper-case key for its jump faults, and round 3 ends with extra items that
    // must keep their place.
    const QString rondes[] = {
        "r_eindtijd1:70\tr_sprftn1:0\tr_tijdftn1:0\tr_ftntot1:0\tr_punten1:50\tr_eindtot1:50", // within the time
        "r_eindtijd2:74.5\tR_SPRFTN2:4\tr_punten2:50", // no time faults, faults or end total yet
        "r_eindtijd3:74.5\tr_sprftn3:0\tr_punten3:50\tr_eindtot3:50\tr_hins_3_1:\tnot:goed",
    };
    const QString schoon = QStringList{rondes[0], rondes[1], rondes[2]}.join(u'\t');
    // Variants with a leading blank, a trailing tab, an empty item and a blank before a tab test
    // both strings zet_veld keeps and strings it rewrites.
    for (const QString& begin : {schoon, " " + schoon, schoon + "\t", rondes[0] + "\t\t" + rondes[1] + " \t" + rondes[2]}) {
        QString verwacht = begin;
        for (const char* omloop : {"2", "3"}) {
            // Round 2 has 4 jump faults, so its total is 10 and its end total is 40. Round 3 has
            // 0, giving 6 and 44.
            const QString sprftn = QString(omloop) == "2" ? "4" : "0";
            const QString ftntot = QString::number(sprftn.toInt() + 6);
            codeHippodar::zet_veld(QString("r_tijdftn") + omloop, verwacht, "6", codeHippodar::TAB);
            codeHippodar::zet_veld(QString("r_ftntot") + omloop, verwacht, ftntot, codeHippodar::TAB);
            codeHippodar::zet_veld(QString("r_eindtot") + omloop, verwacht, QString::number(50 - ftntot.toInt()), codeHippodar::TAB);
        }
        scoresregels[7] = begin;
        codeWijzigingenlog::log_wissen();
        rubric_recalculate(12, true);
        EXPECT_EQ(scoresregels[7], verwacht) << begin.toStdString();
        // Round 1 is within the time and already zero, so only rounds 2 and 3 are logged. Round 2
        // had no end total before, so its old value is empty.
        EXPECT_EQ(wijzigingenlog.tekst, "\r\n12\tAnna met Bles\t2\t\t40\r\n12\tAnna met Bles\t3\t50\t44");
    }
}

// A run depends on the string only, not on earlier runs: a fresh string changes in its first run
// and not again. Only a blank before the first key hides that item from the reads (the key must
// start its item); the store drops the blank, so the next run does see it.
TEST_F(Herberekening, FirstAndSecondRunOfAString)
{
    schema(3);
    // 74.5 at 2/1 gives 6 time faults in both rounds, so round 1 ends at 44 and round 2 at
    // 50−(4+6)=40.
    rubrieken[12].sps = {"", "2/1", "2/1", "2/1"};
    const QString schoon = "r_eindtijd1:74.5\tr_sprftn1:0\tr_tijdftn1:0\tr_ftntot1:0\tr_punten1:50\tr_eindtot1:50"
                           "\tr_eindtijd2:74.5\tR_SPRFTN2:4\tr_punten2:50";
    const QString omloop1 = "\r\n12\tAnna met Bles\t1\t50\t44";
    const QString omloop2 = "\r\n12\tAnna met Bles\t2\t\t40";
    const std::tuple<QString, QString, QString> gevallen[] = {
        {schoon, omloop1 + omloop2, ""},
        {schoon + "\t", omloop1 + omloop2, ""},
        {"\t" + schoon, omloop1 + omloop2, ""},
        {" " + schoon, omloop2, omloop1},
    };
    for (const auto& [begin, eerste, tweede] : gevallen) {
        scoresregels[7] = begin;
        codeWijzigingenlog::log_wissen();
        rubric_recalculate(12, true);
        EXPECT_EQ(wijzigingenlog.tekst, eerste) << begin.toStdString();
        codeWijzigingenlog::log_wissen();
        rubric_recalculate(12, true);
        EXPECT_EQ(wijzigingenlog.tekst, tweede) << begin.toStdString();
        // After two runs every variant has reached the same end total for round 1.
        EXPECT_EQ(veld("r_eindtot1"), "44") << begin.toStdString();
    }
}
