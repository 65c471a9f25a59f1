/*
 * Tests the start-order commands on the schedule grid: sorting by rubriek, head number, span
 * width, result, lowest faults and best 25 percent, and reversing rows. The rij helper builds rows
 * into grdRooster and regelrecords, a command runs, and the order is read back from the horse
 * column. uitwisselsortering is the reference model that the rubriek and head-number sorts must
 * match on random keys, including where equal keys end up. The best-25% dialog is a stub that
 * records the proposed count and returns the test's answer.
 */
#include "mainwindow/AfrmRoostersStartvolgorde.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "mainwindow/frmBeste25ProcentModel.h"
#include "model/codeHippodarGridselectie.h"
#include "model/tROOSTERINFO.h"

#include "model/Roostergrid.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace AfrmRoostersStartvolgorde;

namespace {

// What the best-25% dialog does in a test: the proposal it saw, and what the secretary leaves.
QString voorstel;
// An empty optional means the dialog was left without an answer, which leaves beste25_aantal
// empty.
std::optional<QString> antwoord;
void beste25_dialoog()
{
    // The command has put its proposed count in beste25_aantal before the dialog runs; the stub
    // keeps that count and replaces it with the answer.
    voorstel = beste25_aantal;
    beste25_aantal = antwoord.value_or(QString());
}

class Startvolgorde : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        schoon_roostergrid();
        schoon_roostergrid();
        // Method 2, rhcapu 1 and the groups in rhcap hold for every test; a test that needs
        // another method sets rcom itself.
        roosterinfo.rcom = 2;
        roosterinfo.rhcapu = 1;
        roosterinfo.rhcap = QStringLiteral("*L/B**M/B*");
        // antwoord is reset after registering, so each test starts with an unanswered dialog.
        registreer_beste25_venster(beste25_dialoog);
        antwoord.reset();
    }
    void TearDown() override
    {
        registreer_beste25_venster(nullptr);
        SchoneToestand::TearDown();
    }

    // A row named `naam` (in the horse column) for entry `inr` ("P" for a pause) with its record and
    // score cells "a1|a2|a3|..."; `cel` fills one more column.
    static void rij(const QString& naam, const QString& inr, const QString& record = {}, const QString& scores = {},
                    int kolom = 0, const QString& cel = {})
    {
        FlexGrid& g = grdRooster();
        // Each row is appended below the current last one, so the order of rij calls is the grid
        // order below the header.
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, kolommen.inr, inr);
        g.setTextMatrix(r, kolommen.paard, naam);
        const int nummer = inr.toInt();
        // Pauses and entry 0 get no record; each '|' in the record becomes the tab that separates
        // fields.
        if (nummer >= 1)
            regelrecords[size_t(nummer)] = QString(record).replace(u'|', u'\t');
        const QStringList delen = scores.isEmpty() ? QStringList() : scores.split(u'|');
        // At most six score cells are filled, into a[1] to a[6]; an empty part leaves its cell
        // empty, so "0||8" fills a[1] and a[3].
        for (int i = 0; i < delen.size() && i < 6; ++i)
            g.setTextMatrix(r, kolommen.a[size_t(i + 1)], delen[i]);
        if (kolom > 0)
            g.setTextMatrix(r, kolom, cel);
    }
    static QStringList namen()
    {
        // Collects the horse names of every row below the header, which is the order the
        // assertions compare.
        QStringList uit;
        for (int r = 1; r < grdRooster().Rows(); ++r)
            uit << grdRooster().TextMatrix(r, kolommen.paard);
        return uit;
    }
    static QString inr(int r) { return grdRooster().TextMatrix(r, kolommen.inr); }

    ScriptedUi ui;
    RecordingMainWindowServices venster;
};

// Worked through: the ascending keys 3, pause, 12 and 3 compare as text, so 12 comes first. The
// pause keeps row 2 and the two 3s keep their order, giving B P A C. The sort also sets the
// current cell to row 1, column a[1], scrolls to the top, and recomputes start times and the
// count.
TEST_F(Startvolgorde, SortsByColumnAndReversal)
{
    const auto& k = kolommen;
    rij("A", "1", "rubi:3", {}, k.hnr, "10");
    rij("P", "P", {}, {}, k.hnr, "");
    rij("B", "2", "rubi:12", {}, k.hnr, "2");
    rij("C", "3", "rubi:3", {}, k.hnr, "x");
    rooster_startvolgorde_rubriek("Oplopend", false);
    EXPECT_EQ(namen(), QStringList({"B", "P", "A", "C"}));
    EXPECT_TRUE(gewijzigd);
    EXPECT_EQ(grdRooster().Row(), 1);
    EXPECT_EQ(grdRooster().Col(), k.a[1]);
    EXPECT_EQ(grdRooster().TopRow(), 1);
    EXPECT_TRUE(venster.calls.contains("bereken_starttijden"));
    EXPECT_TRUE(venster.calls.contains("toon_aantal_combinaties"));
    EXPECT_FALSE(kleuren_bezig);

    // Descending from B P A C: position 1 takes A, the first of the two largest keys, and position
    // 3 then takes C over B, giving A P C B.
    rooster_startvolgorde_rubriek("aflopend", false);
    EXPECT_EQ(namen(), QStringList({"A", "P", "C", "B"}));

    // Numbered head numbers first; empty and text after them, as equal keys.
    rooster_startvolgorde_hoofdstelnummer(false);
    EXPECT_EQ(namen(), QStringList({"B", "A", "C", "P"}));

    // -1, -1 reverses every row below the header, the pause included; 2, 3 reverses only grid rows
    // 2 and 3.
    rooster_startvolgorde_omdraaien(false, -1, -1);
    EXPECT_EQ(namen(), QStringList({"P", "C", "A", "B"}));
    rooster_startvolgorde_omdraaien(false, 2, 3);
    EXPECT_EQ(namen(), QStringList({"P", "A", "C", "B"}));
    // Bounds outside the grid are clamped.
    rooster_startvolgorde_omdraaien(false, 0, 99);
    EXPECT_EQ(namen(), QStringList({"B", "C", "A", "P"}));
}

// The exchange sort written out as the secretary's start orders define it: for each position the
// first row below it with the smallest key takes its place when that key is smaller; rows without
// a key (`vast`) neither move nor are taken. Gives the row names (their first positions) in the end order.
template <typename Sleutel, typename Kleiner, typename Vast>
QStringList uitwisselsortering(std::vector<Sleutel> sleutels, Kleiner kleiner, Vast vast)
{
    std::vector<int> rijen;
    for (size_t i = 0; i < sleutels.size(); ++i)
        rijen.push_back(int(i));
    // Among equal keys the first one found wins, since only a strictly smaller key replaces best;
    // the swap can still carry a row past its equals, so the order is not stable.
    for (size_t i = 0; i < sleutels.size(); ++i) {
        if (vast(sleutels[i]))
            continue;
        size_t best = i;
        for (size_t j = i + 1; j < sleutels.size(); ++j)
            if (!vast(sleutels[j]) && kleiner(sleutels[j], sleutels[best]))
                best = j;
        // When best is still i, the swap does nothing; row indices move with their keys, so the
        // result names rows by their first positions.
        std::swap(sleutels[i], sleutels[best]);
        std::swap(rijen[i], rijen[best]);
    }
    QStringList namen_;
    for (int r : rijen)
        namen_ << QString::number(r);
    return namen_;
}

// Random keys 1..soorten as text, about one in eight empty; few kinds give many ties.
std::vector<QString> toevallige_sleutels(int aantal, int soorten, unsigned zaad)
{
    std::vector<QString> sleutels;
    for (int i = 0; i < aantal; ++i) {
        // A fixed linear congruential step, so the same seed always gives the same keys.
        zaad = zaad * 1103515245u + 12345u;
        const unsigned k = (zaad >> 16) % unsigned(soorten * 8);
        // k % 8 == 0 gives the empty key, otherwise k / 8 + 1 lies in 1..soorten; with soorten 3,
        // k 9 gives key 2.
        sleutels.push_back(k % 8 == 0 ? QString() : QString::number(k / 8 + 1));
    }
    return sleutels;
}

// Rows with an empty key are built as pauses, which makes them the fixed rows of the model; from 1
// to 400 kinds cover many ties and wide spread in both directions.
TEST_F(Startvolgorde, ByClassIsTheExchangeSort)
{
    const auto leeg = [](const QString& k) { return k.isEmpty(); };
    for (const int soorten : {1, 2, 3, 13, 400}) {
        const std::vector<QString> sleutels = toevallige_sleutels(300, soorten, 12345u + unsigned(soorten));
        for (bool oplopend : {true, false}) {
            schoon_roostergrid();
            for (size_t i = 0; i < sleutels.size(); ++i)
                rij(QString::number(i), sleutels[i].isEmpty() ? QStringLiteral("P") : QString::number(i + 1),
                    QStringLiteral("rubi:") + sleutels[i]);
            rooster_startvolgorde_rubriek(oplopend ? "oplopend" : "aflopend", false);
            const auto kleiner = [oplopend](const QString& a, const QString& b) { return oplopend ? a < b : a > b; };
            EXPECT_EQ(namen(), uitwisselsortering(sleutels, kleiner, leeg)) << soorten << " " << oplopend;
        }
    }

    // Rubriek keys compare as text, so the order is 10, 2, 9.
    schoon_roostergrid();
    rij("2", "1", "rubi:2");
    rij("10", "2", "rubi:10");
    rij("9", "3", "rubi:9");
    rooster_startvolgorde_rubriek("oplopend", false);
    EXPECT_EQ(namen(), QStringList({"10", "2", "9"}));
}

TEST_F(Startvolgorde, ByHeadNumberEqualNumbersEndWhereTheExchangeSortPutsThem)
{
    // Head numbers read as numbers; empty and text ones are one key after every number, and every
    // row takes part.
    const auto getal = [](const QString& k) { return conv::is_number(k) ? conv::leading_number(k) : HUGE_VAL; };
    const auto kleiner = [&](const QString& a, const QString& b) { return getal(a) < getal(b); };
    const auto nooit = [](const QString&) { return false; };
    for (const int soorten : {2, 3, 13, 400}) {
        std::vector<QString> sleutels = toevallige_sleutels(300, soorten, 777u + unsigned(soorten));
        // Every eleventh key is replaced: odd positions by the text x, even ones by a leading zero
        // that still reads as the same number, so different texts tie.
        for (size_t i = 0; i < sleutels.size(); i += 11)
            sleutels[i] = i % 2 ? QStringLiteral("x") : QStringLiteral("0") + sleutels[i]; // "x" and "05" next to "5"
        schoon_roostergrid();
        for (size_t i = 0; i < sleutels.size(); ++i)
            rij(QString::number(i), QString::number(i + 1), {}, {}, kolommen.hnr, sleutels[i]);
        rooster_startvolgorde_hoofdstelnummer(false);
        EXPECT_EQ(namen(), uitwisselsortering(sleutels, kleiner, nooit)) << soorten;
    }
}

TEST_F(Startvolgorde, ReversalOfAPartAndOfASingleRow)
{
    for (const char* n : {"1", "2", "3", "4", "5"})
        rij(n, n);
    // Bounds 2 and 4 are grid rows, both included.
    rooster_startvolgorde_omdraaien(false, 2, 4);
    EXPECT_EQ(namen(), QStringList({"1", "4", "3", "2", "5"}));

    schoon_roostergrid();
    venster.calls.clear();
    rij("1", "1");
    // Reversing a single row still marks the schedule changed but does not recompute start times.
    rooster_startvolgorde_omdraaien(false, -1, -1);
    EXPECT_TRUE(gewijzigd);
    EXPECT_FALSE(venster.calls.contains("bereken_starttijden"));
}

// Numbers sort by value (2.5 before 10) and texts in character order (Abc before abc). Numbers
// come before texts ascending and after them descending, and the empty cell stays last both times.
TEST_F(Startvolgorde, SpanWidthNumbersBeforeTextsEmptyLast)
{
    const int k = kolommen.hinspr;
    rij("a", "1", {}, {}, k, "2.5");
    rij("b", "2", {}, {}, k, "abc");
    rij("c", "3", {}, {}, k, "");
    rij("d", "4", {}, {}, k, "10");
    rij("e", "5", {}, {}, k, "Abc");
    rooster_startvolgorde_totaalbreedte("oplopend", false);
    EXPECT_EQ(namen(), QStringList({"a", "d", "e", "b", "c"}));
    rooster_startvolgorde_totaalbreedte("aflopend", false);
    EXPECT_EQ(namen(), QStringList({"b", "e", "d", "a", "c"}));
    gewijzigd = false;
    rooster_startvolgorde_totaalbreedte("Oplopend", false);
    EXPECT_EQ(namen(), QStringList({"b", "e", "d", "a", "c"}));
    EXPECT_TRUE(gewijzigd);
}

TEST_F(Startvolgorde, CancelLeavesEverything)
{
    rij("A", "1", "rubi:3");
    rij("B", "2", "rubi:1");
    // With confirmation asked and Cancel answered, the OK/Cancel warning is the only thing shown,
    // and neither the order nor the changed flag moves.
    ui.answer(vb::vbCancel);
    rooster_startvolgorde_rubriek("oplopend", true);
    EXPECT_EQ(namen(), QStringList({"A", "B"}));
    EXPECT_FALSE(gewijzigd);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].prompt, "De startvolgorde wordt volgens rubriek gezet.\r\n\r\n"
                                     "De originele startvolgorde is hierna niet weer terug te halen.");
    EXPECT_EQ(ui.shown()[0].buttons, vb::vbOKCancel + vb::vbExclamation);
}

TEST_F(Startvolgorde, ByResultKeepsUnlistedEntriesAndDropsPauses)
{
    bool focus = false;
    grid_focus = [&] { focus = true; };
    rij("c", "3", "sk:M|ca:B");
    rij("P", "P");
    rij("a", "1", "sk:L|ca:B");
    // Without any score yet, the command only returns the focus to the grid, with no message and
    // no change.
    rooster_startvolgorde_volgensuitslag(true);
    EXPECT_TRUE(focus);
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_FALSE(gewijzigd);
    grid_focus = nullptr;

    // c gets score 0 and a gets 4; x has a group sk:Z that is not in rhcap, b is a new entry, and
    // one row has entry 0.
    grdRooster().setTextMatrix(1, kolommen.a[1], "0");
    grdRooster().setTextMatrix(3, kolommen.a[1], "4");
    rij("x", "9", "sk:Z|ca:B", "0");
    rij("b", "2", "sk:L|ca:B", "0");
    rij("", "0");
    grdRooster().setTextMatrix(1, 0, "1");
    // The pause and the entry-0 row are dropped, the 1 in column 0 does not travel with c, and
    // three entries are listed with b's first.
    rooster_startvolgorde_volgensuitslag(true);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_TRUE(ui.shown()[0].prompt.contains("-  worden HC combinaties onderaan geplaatst\r\n\r\n"));
    EXPECT_EQ(namen(), QStringList({"b", "a", "c", "x"}));
    EXPECT_EQ(grdRooster().TextMatrix(3, kolommen.a[1]), "0");
    EXPECT_EQ(grdRooster().TextMatrix(3, 0), "");
    EXPECT_EQ(lstSorteerStartlijst.size(), 3);
    EXPECT_TRUE(lstSorteerStartlijst[0].startsWith("\t\t2\t"));
    EXPECT_TRUE(gewijzigd);
}

// Only the rows with the lowest faults, 4 for b and d, move to the top in their order, and n
// counts them. An empty row with entry number 0 follows, then the others in their previous order
// without the pause. uit5 does not count as lowest.
TEST_F(Startvolgorde, LowestFaultsFirst)
{
    rij("P", "P");
    rij("a", "1", {}, "8");
    rij("b", "2", {}, "4");
    rij("u", "3", {}, "uit5");
    rij("c", "4", {}, "4,5");
    rij("d", "5", {}, "4");
    int16_t n = -1;
    rooster_startvolgorde_laagste(false, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(namen(), QStringList({"b", "d", "", "a", "u", "c"}));
    EXPECT_EQ(inr(3), "0");

    // The empty row goes again and "4,5" reads 4.5, above 4.
    grdRooster().setTextMatrix(1, kolommen.a[1], "5");
    grdRooster().setTextMatrix(2, kolommen.a[1], "5");
    // With a single lowest row no empty row is inserted, and the earlier one is removed.
    rooster_startvolgorde_laagste(false, n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(namen(), QStringList({"c", "b", "d", "a", "u"}));

    // A dressage method refuses silently.
    roosterinfo.rcom = 0;
    gewijzigd = false;
    rooster_startvolgorde_laagste_opdracht(1, true);
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_FALSE(gewijzigd);
}

TEST_F(Startvolgorde, LowestFaultsOfTwoManchesAddUp)
{
    // Method 6 adds a[1] and a[3], giving 8 for a, 4 for b and NS for c, so b alone is lowest and
    // c ends last.
    roosterinfo.rcom = 6;
    rij("a", "1", {}, "0||8");
    rij("b", "2", {}, "4||0");
    rij("c", "3", {}, "0||NS");
    int16_t n = -1;
    rooster_startvolgorde_laagste(false, n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(namen(), QStringList({"b", "a", "c"}));

    // No second manche anywhere: round 1 alone counts.
    for (int r = 1; r <= 3; ++r)
        grdRooster().setTextMatrix(r, kolommen.a[3], QString());
    // Over a[1] alone, a and c both score 0, so n is 2 and the empty row goes before b.
    rooster_startvolgorde_laagste(false, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(namen(), QStringList({"a", "c", "", "b"}));
}

// The three clear rows come first, ordered by falling a[2] (70, 65, 60), then the empty row, then
// the row with faults.
TEST_F(Startvolgorde, LowestFaultsInReverseRankingOrder)
{
    rij("c", "3", "sk:L|ca:B", "0|70");
    rij("a", "1", "sk:L|ca:B", "0|60");
    rij("x", "4", "sk:L|ca:B", "4|50");
    rij("b", "2", "sk:L|ca:B", "0|65");
    rooster_startvolgorde_laagste_opdracht(3, false);
    EXPECT_EQ(namen(), QStringList({"c", "b", "a", "", "x"}));
}

TEST_F(Startvolgorde, BestTwentyFivePercent)
{
    // Group L/B ranks b, a; group M/B ranks c, d; one prize each (one per four started).
    rij("a", "1", "sk:L|ca:B", "4");
    rij("P", "P");
    rij("d", "4", "sk:M|ca:B", "8");
    rij("b", "2", "sk:L|ca:B", "0");
    rij("c", "3", "sk:M|ca:B", "0");
    rij("x", "9", "sk:Z|ca:B", "0");

    // The proposal is 2, and the empty answer leaves the order and the changed flag untouched.
    rooster_startvolgorde_beste25procent(1, false);
    EXPECT_EQ(voorstel, "2");
    EXPECT_EQ(namen(), QStringList({"a", "P", "d", "b", "c", "x"})) << "cancelled: nothing moves";
    EXPECT_FALSE(gewijzigd);

    // With 3, the pause row is gone and an empty row separates the moved rows from d and x.
    antwoord = QStringLiteral("3");
    rooster_startvolgorde_beste25procent(1, false);
    EXPECT_EQ(namen(), QStringList({"a", "b", "c", "", "d", "x"}));
    EXPECT_TRUE(gewijzigd);

    antwoord = QStringLiteral("0");
    rooster_startvolgorde_beste25procent(1, false);
    EXPECT_EQ(namen(), QStringList({"", "a", "b", "c", "d", "x"}));

    // No number reads 0; below 0 moves nothing and inserts no row.
    antwoord = QStringLiteral("geen getal");
    rooster_startvolgorde_beste25procent(1, false);
    EXPECT_EQ(namen(), QStringList({"", "a", "b", "c", "d", "x"}));
    antwoord = QStringLiteral("-3");
    rooster_startvolgorde_beste25procent(1, false);
    EXPECT_EQ(namen(), QStringList({"a", "b", "c", "d", "x"}));
    antwoord = QStringLiteral("70000");
    // A count far above the number of rows, with argument 2, reorders the rows without inserting
    // an empty row.
    rooster_startvolgorde_beste25procent(2, false);
    EXPECT_EQ(namen(), QStringList({"b", "a", "c", "d", "x"}));
}

} // namespace
