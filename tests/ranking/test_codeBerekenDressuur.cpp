/*
 * Tests codeBerekenDressuur against the shared schedule state: roosterinfo, the grid grdRooster,
 * the per-entry records and the stored dressage scores. controleer_jurypunten_compleet warns
 * through the scripted UI about entries that some, but not all, judges marked. ScriptedUi records
 * each message and returns the answer queued with answer(). converteer_notatie rewrites one score
 * cell from one notation to another. herbereken_dressuur recomputes rows that have marks and can
 * convert the others. The fixtures set the global state each function reads before calling it.
 */
#include "ranking/codeBerekenDressuur.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tROOSTERINFO.h"

#include "ranking/Dressuurrooster.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using namespace codeHippodar;
using codeBerekenDressuur::controleer_jurypunten_compleet;
using codeBerekenDressuur::converteer_notatie;
using codeBerekenDressuur::herbereken_dressuur;

namespace {

class Jurypunten : public SchoneToestand {
protected:
    // The shared state for these tests: schedule 5, discipline "D", its title and three judges.
    // init_kolomnummers runs before any kolommen index is used, and the grid starts with one row
    // so entries are appended from row 1.
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        roosternummer = 5;
        roosterinfo.rdis = QStringLiteral("D");
        roosterinfo.roms = QStringLiteral("L1 dressuur");
        roosterinfo.rajl = 3;
        grdRooster().setCols(33);
        grdRooster().setRows(1);
    }
    // Appends one grid row holding the entry number. Only numbers of 1 and up also get a record
    // with name and horse and the given score items, so entry "0" has a row and nothing else.
    static void deelnemer(const QString& inr, const QString& naam, const QString& items)
    {
        FlexGrid& g = grdRooster();
        g.setRows(g.Rows() + 1);
        g.setTextMatrix(g.Rows() - 1, kolommen.inr, inr);
        const int16_t n = int16_t(inr.toInt());
        if (n >= 1) {
            regelrecords[size_t(n)] = QStringLiteral("na:") + naam + QStringLiteral("\tpa:Bles");
            zet_scores_dressuur(n, roosternummer, items);
        }
    }
    ScriptedUi ui;
};

// With three judges, entry 1 has two of them marked and entry 4 has only judge 1: an empty value,
// judge 4 and the key 1_sx are not counted. Entries 2 (all three), 3 (none) and 0 are left out.
TEST_F(Jurypunten, ListsOnlyEntriesThatSomeButNotAllJudgesMarked)
{
    deelnemer("1", "Twee", "1_s:20\t2_s:21\tnot:1_s");
    deelnemer("2", "Alle", "1_s:20\t2_s:21\t3_s:19");
    deelnemer("3", "Geen", "");
    deelnemer("4", "Vier", "1_s:20\t2_s:\t4_s:22\t1_sx:3"); // empty, judge 4 and other keys do not count
    deelnemer("0", "Nul", "");
    // Cancel on the question makes the check return false. Only the message of that first call is
    // checked.
    ui.answer(vb::vbCancel);
    EXPECT_FALSE(controleer_jurypunten_compleet(QStringLiteral("Sub test")));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first(),
              QStringLiteral("Voor rooster 5: L1 dressuur\r\n\r\nZijn bij de volgende deelnemer(s) in de rekenmachine niet "
                             "voor alle juryleden de punten ingevuld.\r\n\r\nTwee met Bles\r\nVier met Bles\r\n\r\nDoorgaan?"));
    // The same list asked again and answered OK lets the caller go on.
    ui.answer(vb::vbOK);
    EXPECT_TRUE(controleer_jurypunten_compleet(QStringLiteral("Sub test")));
}

// Jumping ("S") and "MV" schedules return true without a question, and so does a dressage schedule
// with a single judge, although entry 1 is marked by one judge only.
TEST_F(Jurypunten, JumpingAndCompleteSchedulesNeverAsk)
{
    deelnemer("1", "Twee", "1_s:20");
    for (const char* d : {"S", "MV"}) {
        roosterinfo.rdis = QString::fromLatin1(d);
        EXPECT_TRUE(controleer_jurypunten_compleet(QString()));
    }
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rajl = 1;
    EXPECT_TRUE(controleer_jurypunten_compleet(QString()));
    EXPECT_TRUE(ui.messages().isEmpty());
}

using Notatie = SchoneToestand;

TEST_F(Notatie, ConvertsEachScoreCellBetweenNotations)
{
    init_kolomnummers();
    grdRooster().setCols(33);
    grdRooster().setRows(2);
    // Each case gives the score column index k into kolommen.a, the from and to notations, the
    // maximum points, the number of judges, the cell text and the expected result. For example, an
    // average of 180 out of 250 becomes 72.000 percent. 72 percent back to absolute with 2 judges
    // is 180 × 2 = 360, while column 4 stays per judge: 73 percent of 250 is 182.5. Column 1
    // percentages keep three decimals, the others two.
    const struct {
        int k;
        const char* van;
        const char* naar;
        int maximum, juryleden;
        const char* waarde;
        const char* nieuw;
    } gevallen[] = {
        {1, "gemiddeld", "procenten", 250, 2, "180", "72.000"},
        {2, "gemiddeld", "procenten", 250, 2, "7.5", "75.00"},
        {4, "gemiddeld", "procenten", 250, 2, "182.5", "73.00"},
        {1, "procenten", "absoluut", 250, 2, "72.000", "360"},
        {2, "procenten", "absoluut", 250, 2, "75.00", "15"},
        {4, "procenten", "absoluut", 250, 2, "73.00", "182.5"},
        {1, "absoluut", "procenten", 300, 3, "630", "70.000"},
        {3, "absoluut", "procenten", 300, 3, "21", "70.00"},
        {4, "absoluut", "procenten", 300, 3, "210", "70.00"},
        {1, "procenten", "gemiddeld", 300, 3, "65.123", "195.37"},
        {4, "procenten", "gemiddeld", 300, 3, "70.00", "210"},
        {1, "procenten", "gemiddeld", 100, 1, "12.345", "12.35"}, // halves away from zero
        {1, "gemiddeld", "absoluut", 300, 3, "65.50", "196.5"},
        {2, "gemiddeld", "absoluut", 300, 3, "7.00", "21"},
        {4, "gemiddeld", "absoluut", 300, 3, " 210.50 ", "210.50"}, // one judge: only trimmed
        {4, "absoluut", "gemiddeld", 300, 3, "210.0", "210.0"},
        {1, "absoluut", "gemiddeld", 300, 3, "196,5", "65.50"}, // a decimal comma is read
        {1, "absoluut", "absoluut", 300, 3, " 65,5 ", "65,5"},
        {1, "absoluut", "procenten", 300, 3, "", ""},
        {1, "", "absoluut", 300, 3, "65,50", "65.5"}, // an unknown pair is only formatted
        {2, "procenten", "gemiddeld", 300, 3, "abc", "0.00"},
    };
    for (const auto& g : gevallen) {
        // Row 1 of the score column is set first because converteer_notatie reads the value from
        // the grid row it is given; only the returned text is checked.
        grdRooster().setTextMatrix(1, kolommen.a[size_t(g.k)], QString::fromLatin1(g.waarde));
        EXPECT_EQ(converteer_notatie(1, g.k, QString::fromLatin1(g.van), QString::fromLatin1(g.naar), g.maximum, g.juryleden),
                  QString::fromLatin1(g.nieuw))
            << g.k << " " << g.van << "-" << g.naar << " " << g.waarde;
    }
}

// The Dressuurrooster fixture adds entries with a calculator kind, marks and grid cells, and
// returns their rows.
struct Herberekening : Dressuurrooster {};

TEST_F(Herberekening, RecomputesRowsWithMarksAndConvertsTheOthers)
{
    const QString marks_d = QStringLiteral("1_0:7\t1_1:8\t1_2:6\t1_3:8\t2_0:7\t2_1:9\t2_2:6\t2_3:7\t3_0:6\t3_1:6\t3_2:6\t3_3:6");
    // The whole schedule is rebuilt for each pass, once with conversion and once without.
    for (const bool converteren : {true, false}) {
        SCOPED_TRACE(converteren);
        grdRooster().setRows(1);
        roosterinfo.runo = 2;
        const int d = deelnemer(1, D, marks_d, {"82", "23", "18", "29"});
        const int z7 = deelnemer(2, Z7, QStringLiteral("1_t:70\t1_a:36"), {"oud"});
        const int vrij = deelnemer(3, VRIJ, QStringLiteral("1_0:7\t1_1:8\t1_2:6\t1_3:7\t1_4:7"), {"oud"});
        const int zonder = deelnemer(4, D, QString(), {"96", "21", "", "30"});
        const int uit = deelnemer(5, D, marks_d, {"Uit", "23", "", ""});
        const int onbekend = deelnemer(6, ONBEKEND, QStringLiteral("1_0:7"), {"96", "21"});
        const int nul = deelnemer(0, D, QString(), {"96", "21"});
        // The timer flag is set to the conversion flag so each pass can check that it is restored
        // as found.
        diensten.timers_aan = converteren;
        gewijzigd = false;

        herbereken_dressuur(converteren, 0, 2);

        // Entries with marks are recomputed in both passes: the D marks give 68.333 and the Z7
        // points give 71.000.
        EXPECT_EQ(cel(d, 1), u"68.333");
        EXPECT_EQ(cel(z7, 1), u"71.000");
        EXPECT_NE(cel(vrij, 1), u"oud");
        EXPECT_TRUE(detail(2).contains(u"1_t:70")); // points typed without marks are kept
        // The entry without marks is converted only in the converting pass. Otherwise its typed
        // cells stay as they are.
        const std::array<const char*, 4> zonder_na =
            converteren ? std::array<const char*, 4>{"80.000", "70.00", "", "75.00"} : std::array<const char*, 4>{"96", "21", "", "30"};
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(cel(zonder, k), QString::fromLatin1(zonder_na[size_t(k - 1)])) << k;
        // A cell holding "Uit", an unknown calculator and entry 0 all keep their typed values.
        EXPECT_EQ(cel(uit, 1), u"Uit");
        EXPECT_EQ(cel(uit, 2), u"23");
        EXPECT_EQ(cel(onbekend, 1), u"96");
        EXPECT_EQ(cel(nul, 1), u"96");
        // The change mark is set because rows with marks were recomputed. The current row is left
        // at the last row added, entry 0.
        EXPECT_TRUE(gewijzigd);
        EXPECT_EQ(diensten.timers_aan, converteren); // as found
        EXPECT_EQ(huidige_rij, nul);
        EXPECT_TRUE(ui.messages().isEmpty());
    }
}

// Converting an entry without marks does not set the change mark. With no judges in roosterinfo
// the cell is not converted and keeps "96".
TEST_F(Herberekening, ConversionAloneLeavesTheChangeMarkAndNeedsJudges)
{
    const int rij = deelnemer(4, D, QString(), {"96", "21", "", "30"});
    gewijzigd = false;
    herbereken_dressuur(true, 0, 2);
    EXPECT_EQ(cel(rij, 1), u"80.000");
    EXPECT_FALSE(gewijzigd);

    roosterinfo.rajl = 0;
    grdRooster().setTextMatrix(rij, kolommen.a[1], QStringLiteral("96"));
    herbereken_dressuur(true, 0, 2);
    EXPECT_EQ(cel(rij, 1), u"96");
}

} // namespace
