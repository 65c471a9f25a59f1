/*
 * Tests how regels_hc_instellen sets the rhc items in the records of the selected schedule rows
 * through a registered dialog, and how the dialog models read and write hc_keuze. The fixture
 * registers two test dialogs that note the preset found in hc_keuze. When keuze holds a value,
 * they tick that one option and press OK. Otherwise they close as Annuleren. Rows are built with
 * rij, which fills grid cells and the tab-separated regelrecords, and selecteer marks the row
 * range. TearDown unregisters the dialogs so no later test calls them.
 */
#include "mainwindow/AfrmRoostersHC.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"
#include "mainwindow/frmBeste25ProcentModel.h"
#include "model/tROOSTERINFO.h"

#include "model/Roostergrid.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace AfrmRoostersHC;

namespace {

// The dialog of a test: the preset it opened with, and the option it picks (nothing: Annuleren).
QString geopend_met;
std::optional<int> keuze;
// Form_Load runs first so that hc_keuze already holds the preset when it is noted. Clearing every
// option before setting one leaves exactly one ticked when OK is pressed.
void hc_dialoog()
{
    frmHCModel venster;
    venster.Form_Load();
    geopend_met = hc_keuze;
    if (keuze) {
        venster.optHC = {};
        venster.optHC[size_t(*keuze)] = true;
        venster.btnOK_Click();
    }
}
// This is the same flow as hc_dialoog, for the second dialog model.
void hc2_dialoog()
{
    frmHC2Model venster;
    venster.Form_Load();
    geopend_met = hc_keuze;
    if (keuze) {
        venster.optHC = {};
        venster.optHC[size_t(*keuze)] = true;
        venster.btnOK_Click();
    }
}

class HC : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        schoon_roostergrid();
        veldorineedithc = 1;
        roosterinfo.rid = QStringLiteral("7");
        roosterinfo.rdis = QStringLiteral("S");
        registreer_hc_vensters(hc_dialoog, hc2_dialoog);
        keuze.reset();
        geopend_met.clear();
    }
    void TearDown() override
    {
        registreer_hc_vensters(nullptr, nullptr);
        SchoneToestand::TearDown();
    }

    // Appends one row at the end of the grid. A record is stored only for an entry number of 1 or
    // more, so a pause row "P" gets cells but no record. Each "|" in the record becomes a tab.
    static void rij(const QString& inr, const QString& record, const QString& hc = {})
    {
        FlexGrid& g = grdRooster();
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, kolommen.inr, inr);
        g.setTextMatrix(r, kolommen.ruiter, inr == u"P" ? QStringLiteral("Koffie") : QStringLiteral("Anna"));
        g.setTextMatrix(r, kolommen.hc, hc);
        if (inr.toInt() >= 1)
            regelrecords[size_t(inr.toInt())] = QString(record).replace(u'|', u'\t');
    }
    // Sets the anchor row and the selection end, which may lie above the anchor, as in
    // selecteer(3, 1).
    static void selecteer(int van, int tot)
    {
        grdRooster().setRow(van);
        grdRooster().setRowSel(tot);
    }
    static QString rhc(int inr) { return haal_veld(QStringLiteral("rhc"), regelrecords[size_t(inr)], TAB); }
    static QString cel(int r, int k) { return grdRooster().TextMatrix(r, k); }
};

TEST_F(HC, OverridesForThisScheduleOnly)
{
    rij("1", "na:Anna|rhc:12(2),7(1)", "(HC)");
    rij("P", "");
    rij("2", "na:Bert");
    rij("3", "na:Cor|rhc:17(1)");
    // Rows 3 down to 1 are entry 1, the pause and entry 2. Row 4, entry 3, stays outside the
    // selection.
    selecteer(3, 1);
    keuze = 2;
    regels_hc_instellen(roosterinfo, roosterinfo.rid, roosterinfo.rcom);
    EXPECT_EQ(geopend_met, "-1") << "mixed markers, the pause row's empty one included";
    // With choice 2 this schedule's item 7(1) becomes 7(2) while 12(2) is kept. Entry 2, which had
    // no rhc item, gets ",7(2)".
    EXPECT_EQ(rhc(1), "12(2),7(2)");
    EXPECT_EQ(rhc(2), ",7(2)");
    EXPECT_EQ(rhc(3), "17(1)") << "not selected";
    EXPECT_EQ(cel(1, kolommen.hc), "()");
    EXPECT_EQ(cel(2, kolommen.ruiter), "Koffie");
    EXPECT_TRUE(gewijzigd);

    // Rows 3 and 4 now hold entry 2, marked "()" by the first call, and entry 3, still unmarked.
    selecteer(3, 4);
    keuze = 1;
    regels_hc_instellen(roosterinfo, roosterinfo.rid, roosterinfo.rcom);
    EXPECT_EQ(geopend_met, "-1") << "\"()\" and empty";
    EXPECT_EQ(rhc(2), ",7(1)");
    EXPECT_EQ(rhc(3), "17(1),7(1)");
    EXPECT_EQ(cel(4, kolommen.hc), "(HC)");
    // The rider cell is rebuilt from the record's name "Cor", not from the "Anna" that rij wrote.
    EXPECT_EQ(cel(4, kolommen.ruiter), "Cor (HC)");

    // By registration: this schedule's item goes, a lone item takes the key along.
    regelrecords[3] = QStringLiteral("na:Cor\trhc:7(1)");
    selecteer(4, 4);
    keuze = 0;
    regels_hc_instellen(roosterinfo, roosterinfo.rid, roosterinfo.rcom);
    // The preset is "1" here because the only selected cell reads "(HC)".
    EXPECT_EQ(geopend_met, "1");
    EXPECT_FALSE(regelrecords[3].contains("rhc"));
    EXPECT_EQ(cel(4, kolommen.hc), "");
}

// Under schedule 2 the item "12(2)" must not count as schedule 2's item, so choice 0 leaves it in
// place.
TEST_F(HC, OtherSchedulesItemsMatchWhole)
{
    roosterinfo.rid = QStringLiteral("2");
    rij("1", "na:Anna|rhc:12(2)");
    selecteer(1, 1);
    keuze = 0;
    regels_hc_instellen(roosterinfo, roosterinfo.rid, roosterinfo.rcom);
    EXPECT_EQ(rhc(1), "12(2)");
}

TEST_F(HC, CancelAndTheSettingChangeNothing)
{
    rij("1", "na:Anna");
    selecteer(1, 1);
    // With keuze unset, the dialog cancels. An unmarked row opens the dialog with "0", and neither
    // the record nor gewijzigd changes.
    regels_hc_instellen(roosterinfo, roosterinfo.rid, roosterinfo.rcom);
    EXPECT_EQ(geopend_met, "0");
    EXPECT_EQ(regelrecords[1], "na:Anna");
    EXPECT_FALSE(gewijzigd);

    // With veldorineedithc at 0 the dialog never opens, so the sentinel "niet" survives.
    veldorineedithc = 0;
    keuze = 1;
    geopend_met = "niet";
    regels_hc_instellen(roosterinfo, roosterinfo.rid, roosterinfo.rcom);
    EXPECT_EQ(geopend_met, "niet");
    EXPECT_EQ(regelrecords[1], "na:Anna");
}

// With singlesignin on under discipline D, choice 1 writes the key dh:1, and the cell reads "HC"
// without parentheses.
TEST_F(HC, ClassBasedSetsTheDisciplineKey)
{
    singlesignin = 1;
    roosterinfo.rdis = QStringLiteral("D");
    rij("1", "na:Anna");
    selecteer(1, 1);
    keuze = 1;
    regels_hc_instellen(roosterinfo, roosterinfo.rid, roosterinfo.rcom);
    EXPECT_EQ(geopend_met, "0");
    EXPECT_EQ(haal_veld("dh", regelrecords[1], TAB), "1");
    EXPECT_EQ(cel(1, kolommen.hc), "HC");
}

// Preset "0" loads with no option ticked and geannuleerd still set, and OK clears geannuleerd.
// Preset "-1" with no option makes OK keep the second dialog open, and only Cancel closes it.
TEST(HcDialogs, ChoicesInAndOut)
{
    hc_keuze = "0";
    frmHCModel hc;
    hc.Form_Load();
    EXPECT_EQ(hc.optHC, (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(geannuleerd);
    hc.btnOK_Click();
    EXPECT_EQ(hc_keuze, "0");
    EXPECT_FALSE(geannuleerd);

    hc_keuze = "-1";
    frmHC2Model hc2;
    hc2.Form_Load();
    hc2.btnOK_Click();
    EXPECT_FALSE(hc2.gesloten) << "no choice: the window stays open";
    EXPECT_EQ(hc_keuze, "-1");
    hc2.btnCancel_Click();
    EXPECT_TRUE(hc2.gesloten);
    EXPECT_TRUE(geannuleerd);
}

// Form_Load takes the proposal out of beste25_aantal and empties it. Order 3 shows the
// reverse-rank text. A blank entry keeps the window open, and " 6 " is stored trimmed as "6".
TEST(Beste25Dialog, ProposalTrimmedOrCancelled)
{
    beste25_aantal = "4";
    beste25_volgorde = 3;
    frmBeste25ProcentModel venster;
    venster.Form_Load();
    EXPECT_EQ(venster.txtAantal, "4");
    EXPECT_EQ(venster.Label3, "De combinaties worden geplaatst in omgekeerde volgorde van rang.");
    EXPECT_EQ(beste25_aantal, "");
    venster.txtAantal = "  ";
    venster.btnOK_Click();
    EXPECT_FALSE(venster.gesloten);
    venster.txtAantal = " 6 ";
    venster.btnOK_Click();
    EXPECT_TRUE(venster.gesloten);
    EXPECT_EQ(beste25_aantal, "6");
}

} // namespace
