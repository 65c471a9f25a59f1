#include "ranking/codeRangPerJury.h"

#include "core/codeHippodarSorteertabel.h"
#include "ranking/Dressuurrooster.h"

#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace codeRangPerJury;

namespace {

struct RangPerJury : Dressuurrooster {
    // The sort table as a ranking run leaves it: the grid row and the rank label of each row.
    static void rangorde(std::initializer_list<std::pair<int, const char*>> rijen)
    {
        Sorteertabel& t = grdBepaalVolgorde();
        t.leegmaken();
        for (const auto& [rij, label] : rijen)
            t.AddItem(QStringLiteral("%1\t%2").arg(rij).arg(QString::fromLatin1(label)));
    }
    // Ranks of judges 1 to 5 of the entry, joined by blanks.
    static QString rangen(int inr)
    {
        QStringList r;
        for (int16_t j = 1; j <= 5; ++j)
            r << haal_RangPerJury(int16_t(inr), j);
        return r.join(u' ');
    }
    static QString waarden(int inr, int jurylid)
    {
        const Juryrangtabel& t = grdRangPerJury();
        int rij = -1;
        for (int i = 0; i < t.Rows(); ++i)
            if (t.TextMatrix(i, 0) == QString::number(inr))
                rij = i;
        QStringList w;
        for (int k = 4 * jurylid + 2; k <= 4 * jurylid + 5; ++k)
            w << t.TextMatrix(rij, k);
        return w.join(u'|');
    }
    // A table filled by hand: entry number, then judge 1's values.
    static void tabel(std::initializer_list<const char*> regels)
    {
        Juryrangtabel& t = grdRangPerJury();
        t.leegmaken();
        for (const char* regel : regels)
            t.AddItem(QString::fromLatin1(regel));
    }
};

// Marks of judges 1 to 3 on a four-movement test whose tie-break movements are 2 and 3.
QString cijfers(const char* j1, const char* j2, const char* j3)
{
    QStringList items;
    int j = 0;
    for (const char* rij : {j1, j2, j3}) {
        ++j;
        for (int c = 0; rij[c]; ++c)
            items << QStringLiteral("%1_%2:%3").arg(j).arg(c).arg(QChar::fromLatin1(rij[c]));
    }
    return items.join(u'\t');
}

TEST_F(RangPerJury, EachJudgeRanksTheGroupByItsOwnValues)
{
    const int a = deelnemer(11, D, cijfers("7868", "7967", "6666"));
    const int b = deelnemer(12, D, cijfers("8867", "8867", "7777"));
    const int c = deelnemer(13, D, cijfers("7777", "9767", ""));
    const int hc = deelnemer(14, D, cijfers("9999", "9999", "9999"));
    const int leeg = deelnemer(15, D, cijfers("9999", "9999", "9999"));
    rangorde({{b, "1"}, {a, ""}, {c, "3"}, {hc, "x"}, {leeg, ""}});
    diensten.timers_aan = false;

    bepaal_RangPerJury(QStringLiteral("Public Sub publiceer_monitor_uitslag"));

    // Judge 1: 72.500 twice with equal tie-break marks, then 70.000. Judge 2: all 72.500, the
    // first tie-break mark decides. Judge 3: no marks for entry 13.
    EXPECT_EQ(waarden(11, 1), u"72.500|8|6|");
    EXPECT_EQ(waarden(13, 1), u"70.000|7|7|");
    EXPECT_EQ(rangen(11), u"1 1 2 x x");
    EXPECT_EQ(rangen(12), u"1 2 1 x x");
    EXPECT_EQ(rangen(13), u"3 3 x x x");
    // From the first unranked row of the sort table on, only the entry number.
    EXPECT_EQ(waarden(14, 1), u"|||");
    EXPECT_EQ(rangen(14), u"x x x x x");
    EXPECT_EQ(rangen(15), u"x x x x x");
    EXPECT_EQ(haal_RangPerJury(16, 1), u"");
    EXPECT_EQ(grdRangPerJury().Cols(), 26);
    EXPECT_EQ(grdRangPerJury().Rows(), 5);
    EXPECT_EQ(huidige_rij, leeg);
    EXPECT_EQ(huidige_inr, 15);
    EXPECT_FALSE(diensten.timers_aan); // as found
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(RangPerJury, EveryCalculatorGivesItsOwnValues)
{
    const int z7 = deelnemer(21, Z7, QStringLiteral("1_t:70\t1_a:36"));
    const int vrij = deelnemer(22, VRIJ, QStringLiteral("1_0:7\t1_1:8\t1_2:6\t1_3:7\t1_4:7"));
    const int kur = deelnemer(23, KUR, QStringLiteral("1_0:7\t1_1:8\t1_2:6"));
    const int anders = deelnemer(24, ONBEKEND, QStringLiteral("1_0:7"));
    rangorde({{z7, "1"}, {vrij, "2"}, {kur, "3"}, {anders, "4"}});

    bepaal_RangPerJury(QString());

    // Points typed without marks in the 2022 test are read as the calculator keeps them.
    EXPECT_EQ(waarden(21, 1), u"71.000|||");
    auto v = maak_dressuur_rekenmachine(QStringLiteral("V"));
    huidige_rij = int16_t(vrij);
    huidige_inr = 22;
    huidige_proef = get_tPROEF(22, roosterinfo);
    v->Form_Load();
    ASSERT_FALSE(v->tech_subtotaal(1).isEmpty());
    // Tie-break movement 9 lies beyond the marks grid.
    EXPECT_EQ(waarden(22, 1), v->percentage(1) + u'|' + v->tech_subtotaal(1) + QStringLiteral("|8|"));
    EXPECT_EQ(waarden(23, 1), u"68.333|18.0||");
    EXPECT_EQ(waarden(24, 1), u"|||");
    EXPECT_EQ(rangen(24), u"x x x x x");
    EXPECT_EQ(haal_RangPerJury(21, 2), u"x");
}

TEST_F(RangPerJury, OtherResultMethodsLeaveAnEmptyTable)
{
    const int a = deelnemer(11, D, cijfers("7868", "7967", "6666"));
    rangorde({{a, "1"}});
    tabel({"11\t1"});
    roosterinfo.rcom = 1;
    bepaal_RangPerJury(QString());
    EXPECT_EQ(grdRangPerJury().Cols(), 26);
    EXPECT_EQ(grdRangPerJury().Rows(), 0);
    EXPECT_EQ(haal_RangPerJury(11, 1), u"");
    EXPECT_EQ(diensten.timers_aan, true);
}

TEST_F(RangPerJury, NumericallyEqualValuesShareARank)
{
    // Judge 1's values in columns 6 to 9; empty cells sort last and rank "x" but still count.
    tabel({"1\t\t\t\t\t\t70.40", "2\t\t\t\t\t\t", "3\t\t\t\t\t\t70.400", "4\t\t\t\t\t\t71,5", "5\t\t\t\t\t\t70.1\t8",
           "6\t\t\t\t\t\t70.1\t8.0\t\t", "7\t\t\t\t\t\t70.1"});
    for (int16_t k = 9; k >= 6; --k)
        sorteer_RangPerJury(k);
    nummer_RangPerJury(1, 6, 9);
    QStringList volgorde, rang;
    for (int i = 0; i < grdRangPerJury().Rows(); ++i) {
        volgorde << grdRangPerJury().TextMatrix(i, 0);
        rang << grdRangPerJury().TextMatrix(i, 1);
    }
    EXPECT_EQ(volgorde.join(u' '), u"4 1 3 5 6 7 2");
    EXPECT_EQ(rang.join(u' '), u"1 2 2 4 4 6 x");
}

// The standard calculator's judges' values, counted.
int berekeningen = 0;
DressuurJurywaardenFunctie standaard = nullptr;
DressuurJurytabel geteld(const QString& detail, const tPROEF& proef, const DressuurRekenomgeving& omgeving)
{
    ++berekeningen;
    return standaard(detail, proef, omgeving);
}

TEST_F(RangPerJury, AnEntrysValuesAreComputedAgainOnlyWhenWhatTheyComeFromChanged)
{
    standaard = dressuur_jurywaarden(QStringLiteral("D"));
    registreer_dressuur_rekenmachine(QStringLiteral("D"), nullptr, geteld);
    berekeningen = 0;
    const int a = deelnemer(11, D, cijfers("7868", "7967", "6666"));
    const int b = deelnemer(12, D, cijfers("8867", "8867", "7777"));
    rangorde({{a, "1"}, {b, "2"}});
    const auto bouw = [] {
        bepaal_RangPerJury(QString());
        return berekeningen;
    };

    EXPECT_EQ(bouw(), 2);
    EXPECT_EQ(bouw(), 2);
    EXPECT_EQ(waarden(11, 1), u"72.500|8|6|");
    EXPECT_EQ(rangen(11), u"1 1 2 x x");

    zet_scores_dressuur(11, roosternummer, cijfers("5555", "7967", "6666"));
    EXPECT_EQ(bouw(), 3);
    EXPECT_EQ(waarden(11, 1), u"50.000|5|5|");
    EXPECT_EQ(rangen(11), u"2 1 2 x x");

    // The test's first movement now weighs 2.
    rooster_proefdefinities[0] = QStringLiteral("L1\t2023\tD\t\t\t\t\t\t\t4\t2\t3\t1*2*a\t2*1*b\t3*1*c\t4*1*d");
    EXPECT_EQ(bouw(), 5);
    EXPECT_EQ(waarden(12, 1), u"74.000|8|6|");

    roosterinfo.rajl = 2;
    EXPECT_EQ(bouw(), 7);
    EXPECT_EQ(waarden(12, 3), u"|||");

    rekenmachine_focus = 1;
    EXPECT_EQ(bouw(), 9);
    EXPECT_EQ(bouw(), 9);

    reset_RangPerJury();
    EXPECT_EQ(bouw(), 11);
}

TEST_F(RangPerJury, LookupTakesTheLastRowOfAnEntry)
{
    tabel({"7\t1", "8\t2", "7\t3"});
    EXPECT_EQ(haal_RangPerJury(7, 1), u"3");
    EXPECT_EQ(haal_RangPerJury(8, 1), u"2");
    EXPECT_EQ(haal_RangPerJury(8, 0), u"8");
    EXPECT_EQ(haal_RangPerJury(8, 26), u"");
    sorteer_RangPerJury(1); // the order changed: the lookup follows
    EXPECT_EQ(haal_RangPerJury(7, 1), u"1");
    reset_RangPerJury();
    EXPECT_EQ(haal_RangPerJury(7, 1), u"");
}

} // namespace
