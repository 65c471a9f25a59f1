/*
 * Tests the schedule window model. vulrooster fills the grid from a schedule header line, and
 * vullabels builds the labels. Closing tries a silent save and asks only when it fails, clearing
 * restores defaults, and a jump-off switch is covered too. The fixture sets up the grid and points
 * PAD_LIJSTEN at a temporary folder, where the settings file is written. ScriptedUi records
 * messages and gives scripted answers, and RecordingMainWindowServices records calls and returns
 * the queued save results.
 */
#include "mainwindow/AfrmRoostersModel.h"

#include "core/codeHippodarPaden.h"
#include "model/codeHippodarRoosterinforegel.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

#include "model/Roostergrid.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/Tabs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class AfrmRoostersModelTest : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        schoon_roostergrid();
        AfrmRoostersModel::grdRooster_inrichten();
        roosternummer = 1;
        paden[PAD_LIJSTEN] = map.path() + u'/';
    }

    // The melding flag is passed straight to vulrooster, and the notation test turns it on.
    void vul(const QString& regel, bool melding = false) { model.vulrooster("", grdRooster(), tabs(regel), melding); }
    static QString cel(int rij, int kolom) { return grdRooster().TextMatrix(rij, kolom); }

    QTemporaryDir map;
    ScriptedUi ui;
    RecordingMainWindowServices venster;
    AfrmRoostersModel model;
};

TEST_F(AfrmRoostersModelTest, RowsFromTheGroupsOfTheHeaderLine)
{
    markeercombinatienummerlozen = true;
    regelrecords[3] = tabs("na:*Anna|pa:Bliksem|co:NL-AB|ld:NED - Nederland|ve:De Ruiters|s_coup:1|sk:M");
    regelrecords[5] = tabs("na:*Bert|pa:Donder|co:123|sk:L");
    // Each dnr group takes the next six items. Entry 3 gets 0 and 61.2. 4001 uses up a to f as an
    // empty "0" row. P with 15 and Koffie is a pause. The bare P is a pause of length 0. -2 gives
    // another "0" row. The line ends after 5|4. That makes the header plus six rows, seven in all.
    vul("rcom:2|rring: 3|ROMS:Springen|rtype :Ring|dnr:3|0|61.2|||||dnr:4001|a|b|c|d|e|f|"
        "dnr:P|15|Koffie|||||dnr:P|||||||geen:sleutel|rjn1:Jansen|dnr:-2|||||||dnr:5|4");
    const auto& k = kolommen;
    FlexGrid& grid = grdRooster();
    ASSERT_EQ(grid.Rows(), 7);
    ASSERT_EQ(grid.Cols(), 33);
    // Entry 3: coupe star in front, the name's own star dropped, country code.
    EXPECT_EQ(cel(1, k.inr), "3");
    EXPECT_EQ(cel(1, k.ruiter), "*Anna");
    EXPECT_EQ(cel(1, k.paard), "Bliksem");
    // Only the code before " - " of the ld item is shown.
    EXPECT_EQ(cel(1, k.land), "NED");
    EXPECT_EQ(cel(1, k.klasse), "M");
    EXPECT_EQ(cel(1, k.a[1]), "0");
    EXPECT_EQ(cel(1, k.a[2]), "61.2");
    // With markeercombinatienummerlozen on, entry 3, whose co is NL-AB, gets the colour. Entry 5,
    // with co 123, keeps 0.
    EXPECT_EQ(grid.cell_format(1, k.cnr).back_color, 0xA0A0FF);
    // Above 4000 and negative: an empty "0" row; the six items are used up.
    EXPECT_EQ(cel(2, k.inr), "0");
    EXPECT_EQ(cel(2, k.a[1]), "");
    EXPECT_EQ(cel(5, k.inr), "0");
    // Pauses: length and text; without a length the row data is 0.
    EXPECT_EQ(cel(3, k.inr), "P");
    EXPECT_EQ(cel(3, k.ruiter), "Koffie");
    EXPECT_EQ(grid.RowData(3), 15);
    EXPECT_EQ(grid.RowData(4), 0);
    // Without the coupe mark the star goes; a line that ends early leaves the rest empty.
    EXPECT_EQ(cel(6, k.ruiter), "Bert");
    EXPECT_EQ(cel(6, k.a[1]), "4");
    EXPECT_EQ(cel(6, k.a[2]), "");
    EXPECT_EQ(grid.cell_format(6, k.cnr).back_color, 0);
    // Keys in capitals or with blanks are read.
    EXPECT_EQ(roosterinfo.roms, "Springen");
    EXPECT_EQ(roosterinfo.rdis, "S");
    EXPECT_EQ(model.lblRoosterOmschrijving, "Rooster 1: Ring 3, Springen");
    // Under discipline S the first result column's header reads "sptn1".
    EXPECT_EQ(grid.TextMatrix(0, k.a[1]), "sptn1");
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(AfrmRoostersModelTest, EmptyLineLeavesTheHeaderRowAndDefaults)
{
    roosternummer = 1;
    vul("");
    EXPECT_EQ(grdRooster().Rows(), 1);
    EXPECT_EQ(grdRooster().Cols(), 33);
    EXPECT_EQ(roosterinfo.rtype, "Ring");
    EXPECT_EQ(model.lblRoosterRingType, "Ring/Jury:");
    // An rid alone leaves the ring and the description empty in the label.
    vul("rid:x");
    EXPECT_EQ(model.lblRoosterOmschrijving, "Rooster 1: Ring, ");
}

TEST_F(AfrmRoostersModelTest, NotationChangeAnnouncedForDressageOnly)
{
    vul("rcom:0|runo:0");
    // The warning is followed by the recalculation: two judges' 180 points of a test of 300.
    vul("rcom:0|runo:2|rajl:2|dnr:1|180", true);
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(cel(1, kolommen.a[1]), "30.000");
    vul("rcom:0", true); // no notation item: the notation stays
    // A notation change under rcom 2 adds no message.
    vul("rcom:2|runo:0", true);
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(AfrmRoostersModelTest, RefillFromTheRebuiltLineKeepsJudgesDateAndColours)
{
    // maak_roosterinfo_regel rebuilds the line from roosterinfo without the judge items. Refilling
    // from that line must still keep the judges, the date and the colours.
    vul("rid:9|roms:Dressuur|rcom:0|rdatum:1-6-2024|rjn1:Jansen|rjp1:E|rbgcs:blauw|rbgcv:255|dnr:1|65.5");
    regelrecords[1] = "na:Anna";
    maak_roosterinfo_regel("", roosternummer);
    EXPECT_FALSE(roosterinfo_regel.contains("rjn1"));
    vul(roosterinfo_regel);
    EXPECT_EQ(roosterinfo.rjn[1], "Jansen");
    EXPECT_EQ(roosterinfo.rjp[1], "E");
    EXPECT_EQ(roosterinfo.rdatum, "1-6-2024");
    EXPECT_EQ(roosterinfo.rbgcv, 255);
    EXPECT_EQ(cel(1, kolommen.a[1]), "65.5");
}

TEST_F(AfrmRoostersModelTest, Labels)
{
    roosterinfo.ruty = "9";
    roosterinfo.rtype = "Ring";
    roosterinfo.rring = " 2 ";
    roosterinfo.rjn[1] = "Jansen";
    roosterinfo.rjn[3] = " Pietersen ";
    roosterinfo.rdis = "S";
    roosterinfo.rp12 = 3;
    model.vullabels();
    EXPECT_EQ(model.lblRoosterDagTijd, ", 09:00 uur");
    EXPECT_EQ(model.lblRoosterRingType, "Ring/Jury:");
    EXPECT_EQ(model.lblRoosterRingNaam, "2/Jansen/Pietersen");
    EXPECT_TRUE(model.lblRoosterRubriekOmschrijvingen.endsWith(", 3e parcours"));
    EXPECT_FALSE(model.lblRoosterRubriekOmschrijvingen.contains(" / "));

    wedstrijden[1].datumvan = "03-06-2024";
    singlesignin = 1;
    model.vullabels();
    EXPECT_EQ(model.lblRoosterDagTijd, "maandag 03-06-2024, 09:00 uur");
    EXPECT_FALSE(model.lblRoosterRubriekOmschrijvingen.contains("parcours"));
}

TEST_F(AfrmRoostersModelTest, ClosingAsksOnlyWhenTheSilentSaveFails)
{
    struct Geval {
        const char* naam;
        QString werkkopie;
        bool gewijzigd;
        QList<bool> opslaan;
        QList<int> antwoorden;
        bool cancel;
        int vragen;
    };
    // opslaan holds the save results in order: first the silent save, then the save after "yes".
    // antwoorden holds the replies to the prompt.
    const Geval gevallen[] = {
        {"no schedule", "", true, {}, {}, false, 0},
        {"saved silently", "/tmp/a.rsts", true, {true}, {}, false, 0},
        {"unchanged", "/tmp/a.rsts", false, {}, {}, false, 0},
        {"cancel", "/tmp/a.rsts", true, {false}, {vb::vbCancel}, true, 1},
        {"no", "/tmp/a.rsts", true, {false}, {vb::vbNo}, false, 1},
        {"yes, saved", "/tmp/a.rsts", true, {false, true}, {vb::vbYes}, false, 1},
        {"yes, failed again", "/tmp/a.rsts", true, {false, false}, {vb::vbYes}, true, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ScriptedUi scripted;
        for (int a : g.antwoorden)
            scripted.answer(a);
        werkkopie_pad = g.werkkopie;
        gewijzigd = g.gewijzigd;
        venster.opslaan_antwoorden = g.opslaan;
        // The file is removed before each case, so its presence proves this close wrote it.
        QFile::remove(map.filePath("Veldorine.ini"));
        bool cancel = false;
        model.Form_Unload(cancel);
        EXPECT_EQ(cancel, g.cancel);
        EXPECT_EQ(scripted.messages().size(), g.vragen);
        if (g.vragen) {
            EXPECT_EQ(scripted.messages().first(), "De gegevens zijn gewijzigd, opslaan?");
        }
        // The settings file is written unless the window stays open.
        EXPECT_EQ(QFile::exists(map.filePath("Veldorine.ini")), !g.cancel);
    }
}

TEST_F(AfrmRoostersModelTest, ClearingPutsBackFlagsWidthsAndStores)
{
    regelrecords[1] = "na:Anna";
    rooster_toon_land = 1;
    grdRooster().setColWidth(kolommen.paard, 5000);
    vul("rcom:6|rmex:3|rjn1:Jansen|dnr:1");
    // The caller text is passed as given. Clearing empties the records and the rows, resets the
    // show flags, and puts column widths back from kolombreedtes.
    model.rooster_leegmaken("Private Sub Form_Load");
    EXPECT_EQ(regelrecords[1], "");
    EXPECT_EQ(grdRooster().Rows(), 1);
    EXPECT_EQ(rooster_toon_land, 0);
    EXPECT_EQ(rooster_toon_vader, 1);
    EXPECT_EQ(grdRooster().ColWidth(kolommen.paard), kolombreedtes[size_t(kolommen.paard)]);
    // The country column is hidden because rooster_toon_land is back at 0.
    EXPECT_EQ(grdRooster().ColWidth(kolommen.land), 0);
    EXPECT_NE(grdRooster().ColWidth(kolommen.b[3]), 0); // its caption is still there
    EXPECT_EQ(roosterinfo.rjn[1], "");
    // The schedule number survives clearing.
    EXPECT_EQ(roosternummer, 1);
}

TEST_F(AfrmRoostersModelTest, BuiltInJumpOffSwitchMarksTheDataChanged)
{
    // A tick sets rbarr to 3 and no tick sets it to 2. Either way gewijzigd is set and a
    // bepaal_barrage call is recorded.
    for (int16_t vinkje : {int16_t(1), int16_t(0)}) {
        gewijzigd = false;
        model.chkBarrageIngebouwd = vinkje;
        model.chkBarrageIngebouwd_Click();
        EXPECT_EQ(roosterinfo.rbarr, vinkje ? 3 : 2);
        EXPECT_TRUE(gewijzigd);
        EXPECT_EQ(venster.calls.last(), "bepaal_barrage(Private Sub chkBarrageIngebouwd_Click,True)");
    }
}

} // namespace
