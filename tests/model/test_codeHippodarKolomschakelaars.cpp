#include "model/codeHippodarKolomschakelaars.h"

#include "core/codeHippodarVertaal.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

#include "Roostergrid.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// Fixture for the column toggle tests; venster captures the check marks that the toggles set.
class Kolomschakelaars : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // Row 0 is the header the toggles write captions into, and row 1 is the data row some
        // tests fill.
        schoon_roostergrid({"1", "2"});
    }
    static FlexGrid& grid() { return grdRooster(); }

    // The toggles' menu check marks are read back from its vinkjes map, keyed by menu item name.
    RecordingMainWindowServices venster;
};

TEST_F(Kolomschakelaars, WebCheckBoxShowsTheLiveColumnAndHidingEmptiesIt)
{
    grid().setTextMatrix(1, kolommen.live, "Live");
    // The web check box alone shows the column, because rooster_toon_live is still 0 after the
    // reset.
    chkWeb[1] = 1;
    toon_kolom_live();
    EXPECT_EQ(grid().ColWidth(kolommen.live), kolombreedtes[size_t(kolommen.live)]);
    EXPECT_EQ(grid().TextMatrix(0, kolommen.live), "Live");
    EXPECT_TRUE(venster.vinkjes.value("mnuBeeldToonLive"));
    EXPECT_EQ(grid().TextMatrix(1, kolommen.live), "Live");

    // Hiding blanks both the header and the data cell in row 1, not just the width.
    chkWeb[1] = 0;
    toon_kolom_live();
    EXPECT_EQ(grid().ColWidth(kolommen.live), 0);
    EXPECT_EQ(grid().TextMatrix(0, kolommen.live), "");
    EXPECT_EQ(grid().TextMatrix(1, kolommen.live), "");
    // Passing true as the default makes this fail if no check mark was recorded at all, so the
    // toggle must explicitly write false.
    EXPECT_FALSE(venster.vinkjes.value("mnuBeeldToonLive", true));

    // With chkWeb[1] still 0, the flag alone shows the column again, so either source is enough.
    rooster_toon_live = 1;
    toon_kolom_live();
    EXPECT_EQ(grid().ColWidth(kolommen.live), kolombreedtes[size_t(kolommen.live)]);
}

TEST_F(Kolomschakelaars, DraggedWidthKeptOnlyOnTheWideTextColumns)
{
    // Both columns are dragged to 3000, but only the vader column keeps that width.
    rooster_toon_vader = rooster_toon_cnr = 1;
    grid().setColWidth(kolommen.vader, 3000);
    grid().setColWidth(kolommen.cnr, 3000);
    toon_kolom_vader();
    toon_kolom_cnr();
    EXPECT_EQ(grid().ColWidth(kolommen.vader), 3000);
    EXPECT_EQ(grid().ColWidth(kolommen.cnr), kolombreedtes[size_t(kolommen.cnr)]);

    // Hidden and shown again: the default width, kept width or not.
    rooster_toon_vader = 0;
    // Hiding sets the width to 0, so the dragged 3000 is lost and showing again gives the default.
    toon_kolom_vader();
    EXPECT_EQ(grid().ColWidth(kolommen.vader), 0);
    rooster_toon_vader = 1;
    toon_kolom_vader();
    EXPECT_EQ(grid().ColWidth(kolommen.vader), kolombreedtes[size_t(kolommen.vader)]);
}

TEST_F(Kolomschakelaars, FlaggedColumnsWithTheirMenuItemsAndCaptions)
{
    // One row per flagged column: its flag, its toggle, its column, its menu item and its Dutch
    // and English captions.
    struct Geval {
        int16_t* vlag;
        void (*schakelaar)();
        int16_t kolom;
        const char* menu;
        const char* kop_nl;
        const char* kop_en;
    };
    const auto& k = kolommen;
    const Geval gevallen[] = {
        {&rooster_toon_inr, toon_kolom_inr, k.inr, "mnuBeeldToonInr", "Inr", "Inr"},
        {&rooster_toon_cnr, toon_kolom_cnr, k.cnr, "mnuBeeldToonCnr", "Cnr", "Cnr"},
        {&rooster_toon_land, toon_kolom_land, k.land, "mnuBeeldToonLand", "Land", "Country"},
        {&rooster_toon_categorie, toon_kolom_categorie, k.categorie, "mnuBeeldToonCategorie", "Cat.", "Cat."},
        {&rooster_toon_restbedrag, toon_kolom_restbedrag, k.restbedrag, "mnuBeeldToonRestbedrag", "Versch.", "Due"},
        {&rooster_toon_vader, toon_kolom_vader, k.vader, "mnuBeeldToonVader", "Vader", "Sire"},
        {&rooster_toon_vereniging, toon_kolom_vereniging, k.vereniging, "mnuBeeldToonVereniging", "Vereniging", "Union"},
        {&rooster_toon_kring, toon_kolom_kring, k.kring, "mnuBeeldToonKring", "Kring", "Circle"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.menu);
        // An empty uitvoertaal gives the Dutch caption, and "EN" gives the English one.
        for (const char* taal : {"", "EN"}) {
            uitvoertaal = taal;
            // Only exactly 1 shows the column.
            for (int16_t waarde : {int16_t(1), int16_t(0), int16_t(2)}) {
                *g.vlag = waarde;
                g.schakelaar();
                const bool getoond = waarde == 1;
                // The default is the opposite of the expected value, so a missing check mark fails
                // whichever way is expected.
                EXPECT_EQ(venster.vinkjes.value(g.menu, !getoond), getoond);
                EXPECT_EQ(grid().ColWidth(g.kolom) != 0, getoond);
                // A hidden column has an empty header, in either language.
                const QString kop = !getoond ? QString() : *taal ? QString(g.kop_en) : QString(g.kop_nl);
                EXPECT_EQ(grid().TextMatrix(0, g.kolom), kop);
            }
        }
    }
}

// Checks which schedule-dependent columns apply for each mix of sign-in mode, discipline, youth
// category and performance-class settings.
TEST_F(Kolomschakelaars, ColumnsThatApplyOnlyToSomeSchedules)
{
    struct Geval {
        int16_t singlesignin;
        const char* rdis;
        bool leeftijd, prestatie;
        int16_t rulcat;
        bool hoogte, lcat, pklasse, hinspr;
    };
    // For example, the first row has singlesignin 0, so no height column appears even for "S". The
    // row with lowercase "s" shows that the discipline match is case-sensitive.
    const Geval gevallen[] = {
        {0, "S", true, true, 1, false, false, false, false},
        {1, "S", false, false, 1, true, false, false, false},
        {1, "S", true, false, 1, true, true, false, false},
        {1, "S", true, false, 0, true, false, false, false},
        {1, "S", false, true, 0, true, false, true, false},
        {1, "D", true, true, 1, false, false, false, false},
        {1, "s", true, true, 1, false, false, false, false},
        {0, "MV", true, true, 1, false, false, false, true},
        {1, "MD", true, true, 1, false, false, false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.singlesignin << g.rdis << g.leeftijd << g.prestatie << g.rulcat);
        singlesignin = g.singlesignin;
        roosterinfo.rdis = g.rdis;
        roosterinfo.rulcat = g.rulcat;
        wedstrijdinfo.springenopleeftijdscategorie = g.leeftijd;
        wedstrijdinfo.usespringenprestatieklassen = g.prestatie;
        EXPECT_EQ(kolom_hoogte_van_toepassing(), g.hoogte);
        EXPECT_EQ(kolom_lcat_van_toepassing(), g.lcat);
        EXPECT_EQ(kolom_pklasse_van_toepassing(), g.pklasse);
        // All four toggles are run so that every width reflects the current row before it is
        // checked.
        for (auto schakelaar : {toon_kolom_hoogte, toon_kolom_lcat, toon_kolom_pklasse, toon_kolom_hinspr})
            schakelaar();
        EXPECT_EQ(grid().ColWidth(kolommen.hoogte) != 0, g.hoogte);
        EXPECT_EQ(grid().ColWidth(kolommen.lcat) != 0, g.lcat);
        EXPECT_EQ(grid().ColWidth(kolommen.pklasse) != 0, g.pklasse);
        EXPECT_EQ(grid().ColWidth(kolommen.hinspr) != 0, g.hinspr);
        EXPECT_EQ(grid().TextMatrix(0, kolommen.hinspr), g.hinspr ? "hin/spr" : "");
        // An applied lcat column is centred in both the data cells and the fixed row, and
        // otherwise right-aligned.
        const int lcat_uitlijning = g.lcat ? flex::flexAlignCenterCenter : flex::flexAlignRightCenter;
        EXPECT_EQ(grid().ColAlignment(kolommen.lcat), lcat_uitlijning);
        EXPECT_EQ(grid().FixedAlignment(kolommen.lcat), lcat_uitlijning);
        const int pkl_uitlijning = g.pklasse ? flex::flexAlignCenterCenter : flex::flexAlignRightCenter;
        EXPECT_EQ(grid().ColAlignment(kolommen.pklasse), pkl_uitlijning);
    }
    // The P-Kl. column follows its test alone: no menu check mark, whatever its flag.
    rooster_toon_pklasse = 1;
    toon_kolom_pklasse();
    // contains checks that no entry was recorded at all, rather than that one was recorded as
    // false.
    EXPECT_FALSE(venster.vinkjes.contains("mnuBeeldToonPklasse"));
}

TEST_F(Kolomschakelaars, DraggedPerformanceClassWidthKept)
{
    // These settings match the table row where the performance-class column applies, so the
    // dragged 1500 is kept rather than reset.
    singlesignin = 1;
    roosterinfo.rdis = "S";
    wedstrijdinfo.usespringenprestatieklassen = true;
    grid().setColWidth(kolommen.pklasse, 1500);
    toon_kolom_pklasse();
    EXPECT_EQ(grid().ColWidth(kolommen.pklasse), 1500);
}

} // namespace
