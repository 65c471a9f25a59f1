/*
 * Tests zet_roosterkoppen, which writes the schedule grid's header row. It sets the score captions
 * in a(1..6) and b(1..6) for the method, tie-break notation, runo and output language, the round
 * names on the main-window options and the fixed captions. It also sets the hidden columns, the b
 * column widths and the background colour. In a rubric schedule the method and tie-break come from
 * the class of the entry in the current row. kolomkop_omschrijving describes a score column from
 * its current caption, and verzamel_manieren lists the methods a grid uses.
 */
#include "model/codeHippodarKolomkoppen.h"

#include "core/codeHippodarVertaal.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"

#include "Roostergrid.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeRubrieken::rubrieken;

namespace {

class Kolomkoppen : public SchoneToestand {
protected:
    // Row 1 holds entry 1, row 2 entry 2, row 3 a pause and row 4 entry 3.
    void SetUp() override { schoon_roostergrid({"1", "2", "P", "3"}); }

    // Records the captions zet_roosterkoppen gives the main window's round options; opt[1] to
    // opt[3] are read.
    RecordingMainWindowServices venster;

    // Reads the header captions of score columns 1 to 6; index 0 of the column array is not used.
    static QStringList koppen(const std::array<int16_t, 7>& kolommen_)
    {
        QStringList lijst;
        for (size_t k = 1; k <= 6; ++k)
            lijst << grdRooster().TextMatrix(0, kolommen_[k]);
        return lijst;
    }
    static QList<int> breedtes(const std::array<int16_t, 7>& kolommen_)
    {
        QList<int> lijst;
        for (size_t k = 1; k <= 6; ++k)
            lijst << grdRooster().ColWidth(kolommen_[k]);
        return lijst;
    }
    // Entry inr in class n of a rubric-based schedule with its own show-jumping method and tie-break.
    static void in_rubriek(int16_t inr, int16_t n, const char* manier, const char* mex)
    {
        // Entry inr's record points to rubric n, whose method and tie-break are stored as text.
        singlesignin = 1;
        regelrecords[inr] = QStringLiteral("rubi:%1").arg(n);
        rubrieken[n].discode = "S";
        rubrieken[n].cpc = manier;
        rubrieken[n].mnc = mex;
    }
};

TEST_F(Kolomkoppen, CaptionsRoundNamesAndExtraColumnsPerMethodNotationAndLanguage)
{
    struct Geval {
        int16_t manier, mex, runo;
        const char* taal;
        QStringList a, b, omlopen;
        const char* proef;
    };
    const QString leeg;
    const Geval gevallen[] = {
        {0, 0, 2, "", {"prc.", "xq1", "xq2", "xq3", "", ""}, {"", "", "", "", "", ""}, {"", "", ""}, "Proef"},
        {0, 0, 3, "", {"", "xq1", "xq2", "xq3", "", ""}, {"", "", "", "", "", ""}, {"", "", ""}, "Proef"},
        {7, 0, 1, "EN", {"av.", "xq1", "xq2", "xq3", "", ""}, {"", "", "", "", "", ""}, {"", "", ""}, "Proef"},
        {6, 2, 0, "", {"sptn1", "tijd1", "sptn2", "tijd2", "sptn3", "tijd3"}, {"", "", "sptn.tot", "tijd2", "", ""},
         {"1e manche", "2e manche", "barrage"}, "Parcours"},
        // The extra captions stay untranslated.
        {6, 3, 0, "EN", {"flts1", "time1", "flts2", "time2", "flts3", "time3"}, {"", "", "sptn.tot", "tijd.tot", "", ""},
         {"1e manche", "2e manche", "barrage"}, "Parcours"},
        {10, 1, 0, "", {"sptn1", "tijd1", "sptn2", "tijd2", "", ""}, {"", "", "", "", "", ""}, {"1e fase", "2e fase", ""}, "Parcours"},
        {10, 3, 0, "", {"sptn1", "tijd1", "sptn2", "tijd2", "", ""}, {"", "", "sptn.tot", "tijd2", "", ""}, {"1e fase", "2e fase", ""}, "Parcours"},
        {14, 1, 0, "", {"sptn1", "stijl1", "sptn2", "stijl2", "sptn3", "stijl3"}, {"", "", "sptn.tot", "stijl1", "", ""},
         {"1e manche", "2e manche", "barrage"}, "Parcours"},
        {19, 0, 0, "", {"sptn1", "stijl1", "sptn2", "tijd2", "", ""}, {"wvr1", "pp1", "pp2", "pp.tot", "", ""}, {"1e omloop", "barrage", ""}, "Parcours"},
        {22, 0, 0, "", {"btijd1", "etijd1", "btijd2", "etijd2", "", ""}, {"", "", "totaal", "", "", ""}, {"1e manche", "2e manche", ""}, "Parcours"},
        {4, 0, 0, "", {"btijd1", "etijd1", "", "", "", ""}, {"", "", "", "", "", ""}, {"1e omloop", "", ""}, "Parcours"},
        // No such method: empty captions and round names, the test caption as it was.
        {24, 3, 0, "", {"", "", "", "", "", ""}, {"", "", "", "", "", ""}, {"", "", ""}, "vorige"},
        {-1, 3, 0, "", {"", "", "", "", "", ""}, {"", "", "", "", "", ""}, {"", "", ""}, "vorige"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "method " << g.manier << " mex " << g.mex << " " << g.taal);
        uitvoertaal = g.taal;
        roosterinfo.rcom = g.manier;
        roosterinfo.rmex = g.mex;
        roosterinfo.runo = g.runo;
        // Each case resets the test caption, so a method that does not rewrite it leaves "vorige"
        // visible.
        grdRooster().setTextMatrix(0, kolommen.proef, "vorige");
        zet_roosterkoppen(grdRooster(), roosterinfo, true);
        EXPECT_EQ(koppen(kolommen.a), g.a);
        EXPECT_EQ(koppen(kolommen.b), g.b);
        QList<int> verwacht;
        for (const QString& b : g.b)
            verwacht << (b.isEmpty() ? 0 : 660);
        EXPECT_EQ(breedtes(kolommen.b), verwacht);
        EXPECT_EQ((QStringList{venster.opt[1].caption, venster.opt[2].caption, venster.opt[3].caption}), g.omlopen);
        EXPECT_EQ(grdRooster().TextMatrix(0, kolommen.proef), g.proef);
    }
}

TEST_F(Kolomkoppen, FixedCaptionsInTheOutputLanguage)
{
    roosterinfo.rdis = "S";
    roosterinfo.rcat = "*P*";
    rooster_toon_vader = 1;
    uitvoertaal = "EN";
    zet_roosterkoppen(grdRooster(), roosterinfo, true);
    const FlexGrid& grid = grdRooster();
    EXPECT_EQ(grid.TextMatrix(0, kolommen.ruiter), "Rider");
    EXPECT_EQ(grid.TextMatrix(0, kolommen.paard), "Horse");
    EXPECT_EQ(grid.TextMatrix(0, kolommen.klasse), "Class");
    EXPECT_EQ(grid.TextMatrix(0, kolommen.hc), "HC");
    EXPECT_EQ(grid.TextMatrix(0, kolommen.nr), "");
    // A shown and two hidden columns.
    EXPECT_EQ(grid.TextMatrix(0, kolommen.vader), "Sire");
    EXPECT_EQ(grid.TextMatrix(0, kolommen.inr), "");
    // The land column is hidden by width 0.
    EXPECT_EQ(grid.ColWidth(kolommen.land), 0);
}

TEST_F(Kolomkoppen, ScheduleColourOrTheSettingsBackground)
{
    grid_achtergrondkleurwaarde = 0x123456;
    roosterinfo.rbgcv = 0xABCDEF;
    zet_roosterkoppen(grdRooster(), roosterinfo, true);
    // Without a schedule colour name, rbgcv is ignored and the settings' background is used.
    EXPECT_EQ(grdRooster().BackColor(), 0x123456);
    roosterinfo.rbgcs = "lichtblauw";
    zet_roosterkoppen(grdRooster(), roosterinfo, true);
    // Once rbgcs names a colour, rbgcv becomes the background. The call leaves redraw switched
    // off.
    EXPECT_EQ(grdRooster().BackColor(), 0xABCDEF);
    EXPECT_FALSE(grdRooster().Redraw());
}

TEST_F(Kolomkoppen, OneMethodScheduleRewritesOnlyOnRequest)
{
    roosterinfo.rcom = 2;
    // With rewriting off, a schedule whose method is fixed in its header keeps the old, here
    // empty, captions. Passing true writes sptn1 for method 2.
    zet_roosterkoppen(grdRooster(), roosterinfo, false);
    EXPECT_EQ(grdRooster().TextMatrix(0, kolommen.a[1]), "");
    zet_roosterkoppen(grdRooster(), roosterinfo, true);
    EXPECT_EQ(grdRooster().TextMatrix(0, kolommen.a[1]), "sptn1");
}

TEST_F(Kolomkoppen, RubricScheduleFollowsTheCurrentEntrysClass)
{
    roosterinfo.rcom = 2;
    roosterinfo.rmex = 0;
    in_rubriek(2, 7, "6", "3");
    FlexGrid& grid = grdRooster();
    struct Geval { int rij; const char* a5; const char* b4; const char* proef; };
    const Geval gevallen[] = {
        {2, "sptn3", "tijd.tot", "Parcours"}, // entry 2: class method 6, tie-break 3
        {1, "", "", "Parcours"},              // entry 1 has no class: the header's method
        {3, "", "", "Parcours"},              // a pause row
        {0, "", "", "Parcours"},              // the header row
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.rij);
        // The current row decides which entry's class supplies the method. Rows without an entry
        // or class fall back to the header's method 2, which has no a(5) caption.
        grid.setRow(g.rij);
        zet_roosterkoppen(grid, roosterinfo, false);
        EXPECT_EQ(grid.TextMatrix(0, kolommen.a[5]), g.a5);
        EXPECT_EQ(grid.TextMatrix(0, kolommen.b[4]), g.b4);
        // The third round name is shown only when a(5) has a caption.
        EXPECT_EQ(venster.opt[3].caption, g.a5[0] ? "barrage" : "");
    }
}

TEST_F(Kolomkoppen, KeepsTheScrollPositionAndRepaintsNothingWhenNothingChanged)
{
    in_rubriek(1, 7, "6", "3");
    in_rubriek(2, 7, "6", "3");
    FlexGrid& grid = grdRooster();
    grid.setTopRow(3);
    grid.setLeftCol(9);
    grid.setRow(1);
    // Rewriting the header keeps the top row and left column where they were.
    zet_roosterkoppen(grid, roosterinfo, true);
    EXPECT_EQ(grid.TopRow(), 3);
    EXPECT_EQ(grid.LeftCol(), 9);

    // Moving to another entry of the same class changes nothing the view shows.
    grid.setRedraw(true);
    grid.setRow(2);
    QSignalSpy cellen(&grid, &FlexGrid::cells_changed);
    QSignalSpy opmaak(&grid, &FlexGrid::layout_changed);
    // Entry 2 is in the same class as entry 1, so nothing changes and the grid emits no cell or
    // layout change.
    zet_roosterkoppen(grid, roosterinfo, false);
    grid.setRedraw(true);
    EXPECT_EQ(cellen.count(), 0);
    EXPECT_EQ(opmaak.count(), 0);
}

TEST_F(Kolomkoppen, DescriptionOfAScoreHeader)
{
    roosterinfo.rcom = 19;
    zet_roosterkoppen(grdRooster(), roosterinfo, true);
    // Under method 19, b(4) pp.tot is described as "plaatsingspunten totaal". Non-score columns
    // and an unknown column give an empty text.
    EXPECT_EQ(kolomkop_omschrijving(kolommen.b[4]), "plaatsingspunten totaal");
    EXPECT_EQ(kolomkop_omschrijving(kolommen.a[2]), "stijlpunten 1e omloop");
    EXPECT_EQ(kolomkop_omschrijving(kolommen.ruiter), "");
    EXPECT_EQ(kolomkop_omschrijving(99), "");

    // In English the translated score captions are found, the untranslated extra ones are not.
    roosterinfo.rcom = 6;
    roosterinfo.rmex = 3;
    uitvoertaal = "EN";
    zet_roosterkoppen(grdRooster(), roosterinfo, true);
    // The English caption flts1 is still found and described in Dutch, but the untranslated extra
    // caption sptn.tot is not matched while the output language is English.
    EXPECT_EQ(kolomkop_omschrijving(kolommen.a[1]), "strafpunten 1e omloop");
    EXPECT_EQ(kolomkop_omschrijving(kolommen.b[3]), "");
    roosterinfo.rcom = 22;
    zet_roosterkoppen(grdRooster(), roosterinfo, true);
    EXPECT_EQ(grdRooster().TextMatrix(0, kolommen.b[3]), "totaal");
    // Under English output the total caption of method 22 is written but not described.
    EXPECT_EQ(kolomkop_omschrijving(kolommen.b[3]), "");
}

TEST_F(Kolomkoppen, MethodsOfTheScheduleInRowOrderOnce)
{
    roosterinfo.rcom = 2;
    QStringList lijst;
    FlexGrid leeg;
    leeg.setRows(1);
    // A grid with only its header gives just the schedule's own method.
    verzamel_manieren(roosterinfo, leeg, lijst);
    EXPECT_EQ(lijst, QStringList{"2"});

    schoon_roostergrid({"4", "P", "", "x", "1", "2", "3", "5"});
    roosterinfo.rcom = 2;
    in_rubriek(1, 7, "6", "");
    in_rubriek(2, 8, "2", "");
    in_rubriek(3, 9, "19", "");
    in_rubriek(4, 9, "19", "");
    in_rubriek(5, 7, "6", "");
    // The schedule's method comes first, then each class method in row order without repeats.
    // Pause, empty and non-numeric rows add nothing, so entry 4 in row 1 gives 19 before the 6 of
    // row 5.
    verzamel_manieren(roosterinfo, grdRooster(), lijst);
    EXPECT_EQ(lijst, (QStringList{"2", "19", "6"}));
}

} // namespace
