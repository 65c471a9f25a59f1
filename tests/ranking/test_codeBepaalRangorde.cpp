/*
 * Tests codeBepaalRangorde::bepaalvolgorde. It selects the schedule rows of a ranking group and
 * fills the sort table grdBepaalVolgorde in ranked order, one row per entry: column 0 the grid
 * row, 1 the rank label, 2 the prize text. It also returns the counts of started and not-started
 * entries and the number of prizes. The group string selects by class lists or level/category
 * items; HC marks and the selection mode decide which rows stay, and mixed class codes raise
 * warnings. A run is refused while another is busy, a state Rangordebeurt also holds. The random
 * test compares each method with Referentiesortering's selection sort followed by bepaal_rang.
 */
#include "ranking/codeBepaalRangorde.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarRijmarkeringen.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "ranking/codeBepaalRangordeBepaalRang.h"
#include "ranking/codeBepaalRangordeRangsleutels.h"

#include "Referentiesortering.h"
#include "UiMetTik.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace codeHippodar;
using namespace codeBepaalRangorde;

namespace {

struct Uitkomst {
    // -1 marks an output the run did not set.
    int16_t gestart = -1, niet_gestart = -1, prijzen = -1;
    QStringList rijen, labels, prijsteksten;
};

class BepaalVolgorde : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        roosternummer = 12;
        roosterinfo.rid = QStringLiteral("R1");
        grdRooster().setCols(33);
        grdRooster().setRows(1);
    }
    // A grid row for the entry with its record and score cells "a1|a2|...|a6"; returns the row.
    static int rij(int inr, const QString& record, const QString& cellen = {})
    {
        FlexGrid& g = grdRooster();
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, kolommen.inr, QString::number(inr));
        if (inr >= 1 && inr <= MAX_INSCHRIJVINGEN)
            regelrecords[static_cast<size_t>(inr)] = QString(record).replace(u'|', u'\t');
        const QStringList delen = cellen.split(u'|');
        for (int i = 0; i < delen.size() && i < 6; ++i)
            g.setTextMatrix(r, kolommen.a[static_cast<size_t>(i + 1)], delen[i]);
        return r;
    }
    // Reads the three columns of the sort table, row by row.
    static Uitkomst tabel()
    {
        Uitkomst u;
        const Sorteertabel& t = grdBepaalVolgorde();
        for (int r = 0; r < t.Rows(); ++r) {
            u.rijen << t.TextMatrix(r, 0);
            u.labels << t.TextMatrix(r, 1);
            u.prijsteksten << t.TextMatrix(r, 2);
        }
        return u;
    }
    // The run must succeed; the fifth argument stays 0 in every test.
    static Uitkomst rangschik(const QString& groep, bool met_hc = false, int16_t selectiemodus = 1, bool waarschuwen = true)
    {
        Uitkomst u;
        int16_t gestart = -1, niet_gestart = -1, prijzen = -1;
        EXPECT_TRUE(bepaalvolgorde(groep, gestart, niet_gestart, prijzen, 0, met_hc, selectiemodus, waarschuwen));
        u = tabel();
        u.gestart = gestart;
        u.niet_gestart = niet_gestart;
        u.prijzen = prijzen;
        return u;
    }
    // Sets the class's discipline code and the two codes whose mismatch within a group raises the
    // warnings.
    static void rubriek(int nummer, const char* discode, const char* cpc = "", const char* mnc = "")
    {
        tRUBRIEK& r = codeRubrieken::rubrieken[static_cast<size_t>(nummer)];
        r.discode = QString::fromLatin1(discode);
        r.cpc = QString::fromLatin1(cpc);
        r.mnc = QString::fromLatin1(mnc);
    }

    ScriptedUi ui;
};

} // namespace

TEST_F(BepaalVolgorde, JumpOffRidersFirstThenTheRestWithLabelsAndPrizes)
{
    roosterinfo.rcom = 2;
    roosterinfo.rprijs[1] = QStringLiteral("100");
    roosterinfo.rprijs[2] = QStringLiteral("75");
    const int a = rij(1, "na:A|sk:L|ca:B", "0|65.2|4|38.0");
    const int b = rij(2, "na:B|sk:L|ca:B", "0|66.0|0|40.5");
    const int c = rij(3, "na:C|sk:L|ca:B", "4|60.0");
    const int d = rij(4, "na:D|sk:L|ca:B", "Uit");
    const int e = rij(5, "na:E|sk:L|ca:B", "0|70.0|Uit");
    const Uitkomst u = rangschik(QStringLiteral("L/B"));
    auto n = [](int r) { return QString::number(r); };
    // Entries a and b both rode the jump-off, b without faults there. Entry e was clear in round
    // one but "Uit" in the jump-off, and still ranks above c's 4 faults. Entry d, "Uit" in round
    // one, is labelled "x" yet counts as started. Prize amounts are written with two decimals.
    EXPECT_EQ(u.rijen, QStringList({n(b), n(a), n(e), n(c), n(d)}));
    EXPECT_EQ(u.labels, QStringList({"1", "2", "3", "4", "x"}));
    EXPECT_EQ(u.prijsteksten, QStringList({"100.00", "75.00", "", "", ""}));
    EXPECT_EQ(u.gestart, 5);
    EXPECT_EQ(u.niet_gestart, 0);
    EXPECT_EQ(u.prijzen, 2);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(BepaalVolgorde, ClassListsAndYouthCategoriesSelectExactly)
{
    singlesignin = 1;
    roosterinfo.rcom = 2;
    roosterinfo_regel = QStringLiteral("rid:1\trulcat:1");
    wedstrijdinfo.springenopleeftijdscategorie = true;
    for (int k : {1, 12, 13, 123})
        rubriek(k, "D");
    codeRubrieken::rubrieken[12].dtm = QStringLiteral("15-06-2024");
    const int r1 = rij(1, "rubi:1", "0");
    // Entry 2 was born exactly twelve years before class 12's date. It is in JO15 but in neither
    // JO12 nor JO19, and entry 5, with no birth date, is in no youth category.
    const int r12 = rij(2, "rubi:12|gebdat:15-06-2012|ca:A", "0");
    const int r13 = rij(3, "rubi:13", "0");
    rij(4, "rubi:123", "0");
    const int r12_zonder = rij(5, "rubi:12", "0");
    // "12,13" takes classes 12 and 13 only, not 1 or 123.
    EXPECT_EQ(rangschik(QStringLiteral("12,13")).rijen,
              QStringList({QString::number(r12), QString::number(r13), QString::number(r12_zonder)}));
    EXPECT_EQ(rangschik(QStringLiteral("12 en JO15")).rijen, QStringList({QString::number(r12)}));
    EXPECT_EQ(rangschik(QStringLiteral("12 en JO12,JO19")).rijen, QStringList());
    // An empty class list takes the rows without a class.
    const int zonder = rij(6, "na:X", "0");
    EXPECT_EQ(rangschik(QString()).rijen, QStringList({QString::number(zonder)}));
    // A class named with a comma is found in the list as its text stands.
    const int met_komma = rij(7, "rubi:12,13", "0");
    EXPECT_EQ(rangschik(QStringLiteral("1,12,13")).rijen,
              QStringList({QString::number(r1), QString::number(r12), QString::number(r13), QString::number(r12_zonder),
                           QString::number(met_komma)}));
}

TEST_F(BepaalVolgorde, LevelAndCategoryItemsSelectByTheMethodsDiscipline)
{
    roosterinfo.rcom = 2;
    const int l1 = rij(1, "sk:L1|dk:M|ca:B", "0");
    const int l2 = rij(2, "sk:L2|ca:B", "0");
    rij(3, "sk:L1|ca:C", "0");
    const auto n = [](int r) { return QString::number(r); };
    // "/B" takes category B at every level. Of the two items in "M/C-L1/B", only L1/B matches,
    // because under method 2 the level comes from sk. "l1/B" finds nothing, so case counts, and an
    // empty group finds nothing either.
    EXPECT_EQ(rangschik(QStringLiteral("/B")).rijen, QStringList({n(l1), n(l2)}));
    EXPECT_EQ(rangschik(QStringLiteral("M/C-L1/B")).rijen, QStringList({n(l1)}));
    EXPECT_EQ(rangschik(QStringLiteral("l1/B")).rijen, QStringList());
    EXPECT_EQ(rangschik(QString()).rijen, QStringList());
    roosterinfo.rcom = 0; // dressage reads the dressage level
    // Method 0 reads dk, so row 1, with dk:M, now matches M.
    EXPECT_EQ(rangschik(QStringLiteral("M/B")).rijen, QStringList({n(l1)}));
}

TEST_F(BepaalVolgorde, CountsAndTheNumberOfPrizes)
{
    roosterinfo.rcom = 2;
    rij(1, "ca:B", "");
    rij(2, "ca:B", "|||ns");
    rij(3, "ca:B", "NG|NG");
    rij(4, "ca:B", "Uit");
    Uitkomst u = rangschik(QStringLiteral("/B"));
    // Of the four rows, two count as started and one as not started.
    EXPECT_EQ(u.gestart, 2);
    EXPECT_EQ(u.niet_gestart, 1);
    EXPECT_EQ(u.prijzen, 1);
    EXPECT_EQ(u.rijen.size(), 4);

    SchoneToestand::reset();
    init_kolomnummers();
    grdRooster().setCols(33);
    grdRooster().setRows(1);
    roosterinfo.rid = QStringLiteral("R1");
    roosterinfo.rcom = 2;
    for (int inr = 1; inr <= 9; ++inr)
        rij(inr, "ca:B", QString::number(inr));
    // rhc:R1(1) names the fixture's schedule id R1, which is_hc confirms as an HC mark.
    const int hc1 = rij(10, "ca:B|rhc:R1(1)", "0");
    const int hc2 = rij(11, "ca:B|rhc:R1(1)", "0");
    ASSERT_TRUE(is_hc(roosterinfo, 10)) << "the fixture's HC mark";
    // With HC rows included there are 11 started and 3 prizes. The HC rows come last, the first
    // labelled "x" and the second with no label.
    u = rangschik(QStringLiteral("/B"), true);
    EXPECT_EQ(u.gestart, 11);
    EXPECT_EQ(u.prijzen, 3);
    EXPECT_EQ(u.rijen.mid(9), QStringList({QString::number(hc1), QString::number(hc2)}));
    EXPECT_EQ(u.labels.mid(8), QStringList({"9", "x", ""}));
    EXPECT_EQ(rangschik(QStringLiteral("/B")).rijen.size(), 9);

    // With 11 started: rprijzen1op4 1 gives a prize to each of them. Setting 2 takes the count
    // typed in rprijzenaantal, 6, but a non-numeric or too large count gives 0, as does setting 3
    // with "6". With setting 0, rdubprijs 1, 2 and 3 give 2, 1 and 0 prizes.
    const struct {
        int16_t op4, dubbel;
        const char* aantal;
        int16_t prijzen;
    } gevallen[] = {{0, 1, "", 2}, {0, 2, "", 1}, {0, 3, "", 0}, {1, 0, "", 11}, {2, 0, "6", 6}, {2, 0, "x", 0},
                    {2, 0, "40000", 0}, {3, 0, "6", 0}};
    for (const auto& g : gevallen) {
        roosterinfo.rprijzen1op4 = g.op4;
        roosterinfo.rdubprijs = g.dubbel;
        roosterinfo.rprijzenaantal = QString::fromLatin1(g.aantal);
        EXPECT_EQ(rangschik(QStringLiteral("/B"), true).prijzen, g.prijzen) << g.op4 << " " << g.dubbel << " " << g.aantal;
    }
}

TEST_F(BepaalVolgorde, EmptyGroupGivesAnEmptyTableAndNoPrize)
{
    roosterinfo.rcom = 2;
    rij(1, "ca:B", "0");
    // A leftover row in the table must be gone after the run.
    grdBepaalVolgorde().AddItem(QStringLiteral("old"));
    const Uitkomst u = rangschik(QStringLiteral("/C"));
    EXPECT_TRUE(u.rijen.isEmpty());
    EXPECT_EQ(u.gestart, 0);
    EXPECT_EQ(u.niet_gestart, 0);
    EXPECT_EQ(u.prijzen, 0);
}

TEST_F(BepaalVolgorde, SelectionModesDropRowsWithoutAResult)
{
    roosterinfo.rcom = 2;
    rij(1, "ca:B", "0|60");
    rij(2, "ca:B", "Uit");
    rij(3, "ca:B", "NG|NS");
    rij(4, "ca:B", "");
    // Mode 1 keeps every row and mode 0 only the row with a result; mode 2 also keeps the "Uit"
    // row and reports one not started.
    EXPECT_EQ(rangschik(QStringLiteral("/B"), false, 1).rijen, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(rangschik(QStringLiteral("/B"), false, 0).rijen, QStringList({"1"}));
    const Uitkomst u = rangschik(QStringLiteral("/B"), false, 2);
    EXPECT_EQ(u.rijen, QStringList({"1", "2"}));
    EXPECT_EQ(u.niet_gestart, 1);
}

TEST_F(BepaalVolgorde, MixedMethodsWarnOnceAndRankByTheLastRow)
{
    singlesignin = 1;
    roosterinfo.rcom = 2;
    rubriek(1, "S", "2");
    rubriek(2, "S", "3", "1");
    rubriek(3, "S", "3", "1");
    rij(1, "rubi:1", "0|70");
    rij(2, "rubi:2", "8|70");
    rij(3, "rubi:3", "4|70");
    // Class 1 differs from classes 2 and 3 in both codes, so both warnings appear, and the order
    // follows the method of the last row's class: 8, 4, 0 penalties give 2, 3, 1.
    const Uitkomst u = rangschik(QStringLiteral("1,2,3"));
    EXPECT_EQ(ui.messages(),
              QStringList({"De combinaties/spannen in rooster 12 hebben verschillende competitiecodes.\r\n"
                           "Plaats rubrieken die verschillende competitiecodes hebben niet in handicap.",
                           "De combinaties/spannen in rooster 12 hebben verschillende artikelcodes.\r\n"
                           "Plaats rubrieken die verschillende artikelcodes hebben niet in handicap."}));
    // Method 3 ranks the penalty points descending.
    EXPECT_EQ(u.rijen, QStringList({"2", "3", "1"}));

    ui.answer(vb::vbOK);
    // Classes 2 and 3 share both codes, so no warning is added; classes 1 and 2 differ, but
    // waarschuwen false keeps them silent.
    rangschik(QStringLiteral("2,3"));
    EXPECT_EQ(ui.messages().size(), 2);
    rangschik(QStringLiteral("1,2"), false, 1, false);
    EXPECT_EQ(ui.messages().size(), 2);
}

TEST_F(BepaalVolgorde, NoRunStartsWhileAnotherFillsTheTable)
{
    // tijdens_box runs while the message box is open. Classes 1 and 2 differ only in their first
    // code, so one box opens and the nested call runs once.
    UiMetTik tik;
    singlesignin = 1;
    rubriek(1, "S", "2");
    rubriek(2, "S", "3");
    rij(1, "rubi:1", "0|70");
    rij(2, "rubi:2", "8|70");
    int binnen = 0;
    tik.tijdens_box = [&] {
        EXPECT_TRUE(rangorde_bezig());
        int16_t g = 7, n = 7, p = 7;
        // The nested run returns false and leaves its outputs at 7.
        EXPECT_FALSE(bepaalvolgorde(QStringLiteral("1"), g, n, p, 0, false, 1));
        EXPECT_EQ(g, 7);
        ++binnen;
    };
    EXPECT_FALSE(rangorde_bezig());
    const Uitkomst u = rangschik(QStringLiteral("1,2"));
    EXPECT_EQ(binnen, 1);
    EXPECT_EQ(u.rijen, QStringList({"2", "1"}));
    EXPECT_FALSE(rangorde_bezig());
    {
        // The busy state lasts as long as the Rangordebeurt exists.
        const Rangordebeurt beurt;
        EXPECT_TRUE(rangorde_bezig());
    }
    EXPECT_FALSE(rangorde_bezig());
}

TEST_F(BepaalVolgorde, DressageRankingLeavesTheLastRowsTest)
{
    singlesignin = 1;
    roosterinfo.rcom = 0;
    rubriek(1, "D");
    rubriek(2, "D");
    codeRubrieken::rubrieken[1].pid = QStringLiteral("P1");
    codeRubrieken::rubrieken[2].pid = QStringLiteral("P2");
    rij(1, "rubi:2", "65,3");
    rij(2, "rubi:1", "65,7");
    rij(3, "rubi:1", "Uit");
    rij(4, "rubi:2", "");
    // Cleared so the test the run chooses can be seen.
    huidige_proef = tPROEF{};
    const Uitkomst u = rangschik(QStringLiteral("1,2"));
    // The chosen test is that of class 2, the class of the last grid row.
    EXPECT_EQ(huidige_proef.proefid, QStringLiteral("P2"));
    // Comma decimals are read, so "65,7" beats "65,3"; the "Uit" row is labelled "x" and the empty
    // row gets no label.
    EXPECT_EQ(u.rijen, QStringList({"2", "1", "3", "4"}));
    EXPECT_EQ(u.labels, QStringList({"1", "2", "x", ""}));
}

TEST_F(BepaalVolgorde, EntryNumbersOutOfRangeReadAnEmptyRecord)
{
    roosterinfo.rcom = 2;
    rij(5000, "", "4|70");
    rij(40000, "", "0|70");
    rij(0, "", "0|60");
    const int tekst = rij(1, "ca:B", "0|50");
    grdRooster().setTextMatrix(tekst, kolommen.inr, QStringLiteral("abc"));
    // Entries 5000 and 40000 read an empty record and are ranked, 40000 with 0 faults first. Entry
    // 0 and the row whose entry number is "abc" are left out.
    const Uitkomst u = rangschik(QStringLiteral("/"));
    EXPECT_EQ(u.rijen, QStringList({"2", "1"}));
    EXPECT_EQ(u.labels, QStringList({"1", "2"}));
}

// Every method on random grids: the run's order, labels and prizes are those that the selection
// sort gives on the same keys.
TEST_F(BepaalVolgorde, EveryMethodMatchesARunWithTheSelectionSort)
{
    // A fixed seed makes every round repeatable.
    std::mt19937 gen(2718);
    auto kies = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    const QStringList statussen = {"Uit", "uit4", "Vrijw", "Dis", "NG", "EL", "RET", "NS", "DIS", "x"};
    // A random cell: empty in two cases of nine, otherwise a status code, a time or a multiple of
    // 4 faults, or a half-point score.
    auto cel = [&](bool tijd) -> QString {
        switch (kies(9)) {
        case 0: case 1: return {};
        case 2: return statussen[kies(statussen.size())];
        case 3: return tijd ? QStringLiteral("1:%1,%2").arg(kies(60), 2, 10, QChar(u'0')).arg(kies(10)) : QString::number(4 * kies(3));
        case 4: return QString::number(60 + kies(5)) + QStringLiteral(",5");
        default: return tijd ? QString::number(55 + kies(20)) + u'.' + QString::number(kies(3)) : QString::number(4 * kies(3));
        }
    };
    for (int methode = 0; methode <= 23; ++methode) {
        for (int ronde = 0; ronde < 6; ++ronde) {
            SchoneToestand::reset();
            init_kolomnummers();
            grdRooster().setCols(33);
            grdRooster().setRows(1);
            roosterinfo.rcom = static_cast<int16_t>(methode);
            roosterinfo.rmex = static_cast<int16_t>(kies(4));
            // The part string varies in case and length between rounds.
            roosterinfo.rjpart = QStringList({"S8", "s8-sp", "S8-SP-TD", ""})[kies(4)];
            roosterinfo.rdubprijs = static_cast<int16_t>(kies(3));
            roosterinfo.rxqd = static_cast<int16_t>(kies(2));
            roosterinfo.rid = QStringLiteral("R1");
            for (int p = 1; p <= 6; ++p)
                roosterinfo.rprijs[static_cast<size_t>(p)] = QString::number(100 - 10 * p);
            const int n = kies(40);
            for (int inr = 1; inr <= n; ++inr) {
                QStringList cellen;
                for (int k = 1; k <= 6; ++k)
                    cellen << cel(k % 2 == 0);
                const int r = rij(inr, kies(8) == 0 ? QStringLiteral("ca:B|rhc:R1(1)") : QStringLiteral("ca:B"), cellen.join(u'|'));
                for (int k = 2; k <= 4; ++k)
                    grdRooster().setTextMatrix(r, kolommen.b[static_cast<size_t>(k)], cel(false));
                scoresregels[static_cast<size_t>(inr)] = QStringLiteral("r_wvr1:%1\tr_wvr2:%2\tr_wvr3:%3\tr_jaa1:%4")
                                                             .arg(kies(10)).arg(kies(10)).arg(kies(10)).arg(kies(10));
            }
            // HC rows are included at random.
            const Uitkomst snel = rangschik(QStringLiteral("/B"), kies(2) == 1);

            // The table back in grid order, without labels and prizes, then the reference sorts.
            Sorteertabel& t = grdBepaalVolgorde();
            std::vector<int> volgorde(static_cast<size_t>(t.Rows()));
            for (int r = 0; r < t.Rows(); ++r)
                volgorde[static_cast<size_t>(r)] = r;
            // Sorting on column 0 puts the table back in grid order.
            std::sort(volgorde.begin(), volgorde.end(), [&](int x, int y) { return t.getal(x, 0) < t.getal(y, 0); });
            t.herschik(volgorde);
            for (int r = 0; r < t.Rows(); ++r) {
                t.setTextMatrix(r, 1, QString());
                t.setTextMatrix(r, 2, QString());
            }
            // Equal keys keep their earlier order, since the selection sort takes the first best
            // row and moving it leaves the others in order. So each later sort outranks the
            // earlier ones, and the final sort on column 3 is the main key.
            for (const Kolomsortering& s : sorteervolgorde(roosterinfo.rcom, roosterinfo.rjpart))
                referentie_sorteer_kolom(t, s.kolom, s.aflopend ? QStringLiteral("aflopend") : QStringLiteral("oplopend"));
            referentie_sorteer_kolom(t, 3, QStringLiteral("oplopend"));
            // Labels and prizes come from bepaal_rang with the run's own prize count.
            bepaal_rang(roosterinfo.rcom, snel.prijzen, true);
            const Uitkomst referentie = tabel();
            ASSERT_EQ(snel.rijen, referentie.rijen) << "method " << methode << " round " << ronde;
            ASSERT_EQ(snel.labels, referentie.labels) << "method " << methode << " round " << ronde;
            ASSERT_EQ(snel.prijsteksten, referentie.prijsteksten) << "method " << methode << " round " << ronde;
        }
    }
}

TEST_F(BepaalVolgorde, RunsWithinATurnGiveWhatSingleRunsGive)
{
    singlesignin = 1;
    // Method 6 with rmex 3; odd classes get code "6" and even ones "2".
    roosterinfo.rcom = 6;
    roosterinfo.rmex = 3;
    for (int k = 1; k <= 10; ++k)
        rubriek(k, "S", k % 2 ? "6" : "2");
    for (int inr = 1; inr <= 200; ++inr)
        rij(inr, QStringLiteral("rubi:%1").arg(1 + inr % 10), QStringLiteral("%1|%2|%3|7%4").arg(4 * (inr % 3)).arg(60 + inr % 7).arg(inr % 2 ? "0" : "").arg(inr % 9));
    auto alle = [] {
        QList<Uitkomst> uit;
        for (int k = 1; k <= 10; ++k)
            uit << rangschik(QString::number(k));
        return uit;
    };
    auto gelijk = [](const QList<Uitkomst>& x, const QList<Uitkomst>& y) {
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(x[k].rijen, y[k].rijen) << k;
            EXPECT_EQ(x[k].labels, y[k].labels) << k;
            EXPECT_EQ(x[k].prijsteksten, y[k].prijsteksten) << k;
            EXPECT_EQ(x[k].gestart, y[k].gestart) << k;
        }
    };
    const QList<Uitkomst> los = alle();
    QList<Uitkomst> binnen;
    {
        const Rangordebeurt beurt;
        // Inside a turn, runs match those made outside it.
        gelijk(alle(), los);
        // The grid may change while a turn is held.
        grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("Uit"));
        grdRooster().setTextMatrix(2, kolommen.a[1], QStringLiteral("0"));
        // After these grid changes, the runs still inside the turn must match fresh runs made once
        // the turn has ended.
        grdRooster().setRowPosition(5, 1);
        binnen = alle();
    }
    gelijk(binnen, alle());
}
