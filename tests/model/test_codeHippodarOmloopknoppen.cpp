#include "model/codeHippodarOmloopknoppen.h"

#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

#include "Roostergrid.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// Grid at left 300, top 1500 on the window, 30000 twips wide; every column 100 twips wide, so
// that with the six fixed columns in view column c starts at 100 * c while nothing is scrolled.
class Omloopknoppen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        FlexGrid& grid = schoon_roostergrid({"1", "2"});
        for (int kolom = 0; kolom < grid.Cols(); ++kolom)
            grid.setColWidth(kolom, 100);
        schema("S", 2);
    }

    static void schema(const char* rdis, int manier)
    {
        roosterinfo.rdis = rdis;
        roosterinfo_regel = QStringLiteral("rdis:%1\trcom:%2").arg(rdis).arg(manier);
    }
    void plaats(int32_t breedte = 30000) { positioneer_omloopknoppen({300, 1500, breedte}); }
    QList<bool> knoppen() const { return {venster.opt[1].zichtbaar, venster.opt[2].zichtbaar, venster.opt[3].zichtbaar}; }
    QList<bool> labels() const { return {venster.lbl[1].zichtbaar, venster.lbl[2].zichtbaar, venster.lbl[3].zichtbaar}; }

    RecordingMainWindowServices venster;
};

TEST_F(Omloopknoppen, ShowJumpingWithTwoRoundsPlacesTwoButtonsOverTheirRounds)
{
    plaats();
    EXPECT_EQ(knoppen(), (QList<bool>{true, true, false}));
    EXPECT_EQ(labels(), (QList<bool>{false, false, false}));
    EXPECT_EQ(venster.opt[1].links, 300 + 2100 + 120);
    EXPECT_EQ(venster.opt[1].boven, 1500 - 255);
    EXPECT_EQ(venster.opt[2].links, 300 + 2500 + 120);
    EXPECT_EQ(venster.lbl[2].links, 300 + 2500 + 120 + 360);
    EXPECT_EQ(venster.lbl[2].boven, 1500 - 480);

    wedstrijdinfo.useextendedbarragefunctions = true;
    plaats();
    EXPECT_EQ(labels(), (QList<bool>{true, true, false}));
}

TEST_F(Omloopknoppen, ButtonsOfRoundsOutOfViewAreHidden)
{
    schema("MV", 6);
    plaats();
    EXPECT_EQ(knoppen(), (QList<bool>{true, true, true}));

    // Round 1's second column scrolled out to the left; the others move left with the scroll.
    grdRooster().setLeftCol(kolommen.a[2] + 1);
    plaats();
    EXPECT_EQ(knoppen(), (QList<bool>{false, true, true}));
    EXPECT_EQ(venster.opt[2].links, 300 + 600 + 200 + 120);

    // A narrow grid shows round 2 (second column starts at 1200) but not round 3.
    grdRooster().setLeftCol(6);
    plaats(2700);
    EXPECT_EQ(knoppen(), (QList<bool>{true, true, false}));

    // A hidden column is not in view.
    grdRooster().setColWidth(kolommen.a[4], 0);
    plaats();
    EXPECT_EQ(knoppen(), (QList<bool>{true, false, true}));
}

TEST_F(Omloopknoppen, NoButtonsForDressageOrAnEmptyClassList)
{
    wedstrijdinfo.useextendedbarragefunctions = true;
    plaats();
    schema("D", 0);
    plaats();
    EXPECT_EQ(knoppen(), (QList<bool>{false, false, false}));
    EXPECT_EQ(labels(), (QList<bool>{false, false, false}));

    schema("S", 6);
    singlesignin = 1;
    roosterinfo.rrubi = "";
    plaats();
    EXPECT_EQ(knoppen(), (QList<bool>{false, false, false}));
}

} // namespace
