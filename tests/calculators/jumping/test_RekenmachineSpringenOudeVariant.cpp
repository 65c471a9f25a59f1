// The calculator for competitions before 1 April 2023: the model with the older variant.
#include "calculators/jumping/frmRekenmachineSpringenV5Model.h"

#include "calculators/jumping/RekenmachineSpringenFixture.h"
#include "ranking/codeScoresSpringen.h"

#include "support/Tabs.h"

using codeScoresSpringen::haal_scoresregel;
using codeScoresSpringen::zet_scoresregel;

namespace {

class OudeRekenmachine : public RekenmachineSpringenFixture {
protected:
    // Built on the older variant, so the tests below see the older rules whatever date the
    // schedule has.
    frmRekenmachineSpringenV5Model m{variant_v4()};

    void typ_in_grid(int rij, int kolom, const QString& tekst)
    {
        // The current cell is set first, because the KeyPress handler acts on the current cell.
        m.gridHindernissen.set_current_cell(rij, kolom);
        for (QChar c : tekst) {
            int k = c.unicode();
            // Each character goes in as its character code, one key press at a time.
            m.gridHindernissen_KeyPress(k);
        }
    }
};

} // namespace

TEST_F(OudeRekenmachine, CaptionsAndOneArrangementForEveryTableKind)
{
    maak_rooster(3, 1); // points
    m.Form_Load();
    EXPECT_EQ(m.framePunten, QStringLiteral("Punten Progressief/Bixie"));
    EXPECT_EQ(m.lblPunten, QStringLiteral("Totaal"));
    // In the points table, column 1 is 585 wide and column 0 is 1230 wide.
    EXPECT_EQ(m.gridHindernissen.ColWidth(1), 585);
    EXPECT_EQ(m.gridHindernissen.ColWidth(0), 1230);

    // Method 11: round 2 table A, round 3 style; nothing moves between them.
    maak_rooster(11, 3, 1, 2);
    m.Form_Load();
    EXPECT_EQ(m.frameHindernissen, QStringLiteral("Strafpunten en strafseconden per hindernis"));
    const auto plaatsing = m.plaatsing;
    codeHippodar::actieve_omloop = 3;
    // Round 3 is loaded without a new Form_Load, so the arrangement from round 2 must already
    // cover the style frame.
    m.laad_omloop();
    EXPECT_TRUE(m.frameRijstijl_Visible);
    EXPECT_EQ(m.plaatsing, plaatsing);
    EXPECT_EQ(m.plaatsing.value(QStringLiteral("sevFrame1")), QRect(120, 5760, 3735, 1095));
    EXPECT_EQ(m.plaatsing.value(QStringLiteral("Label3")), QRect(120, 1845, 1200, 255));
    EXPECT_EQ(m.Breedte, 11055);
    EXPECT_EQ(m.Hoogte, 6975);
}

TEST_F(OudeRekenmachine, OlderPenaltyRulesWhateverTheDate)
{
    maak_rooster(22, 1);
    codeHippodar::roosterinfo.rdatum = QStringLiteral("01-06-2024");
    m.Form_Load();
    EXPECT_EQ(m.frameHindernissen, QStringLiteral("Strafseconden per hindernis"));
    // Typing 1 in row 0 under method 22 fills row 2 of the same column with 5 seconds.
    typ_in_grid(0, 1, QStringLiteral("1"));
    EXPECT_EQ(m.gridHindernissen.TextMatrix(2, 1), QStringLiteral("5"));

    // Method 21 steps by 5 seconds, as 18 and 22 do.
    maak_rooster(21, 1);
    m.Form_Load();
    typ_in_grid(0, 1, QStringLiteral("1"));
    // After the 1 typed in row 0, the click raises row 2 from 5 to 10.
    m.gridHindernissen_MouseUp(1, 2, 1);
    EXPECT_EQ(m.gridHindernissen.TextMatrix(2, 1), QStringLiteral("10"));
}

TEST_F(OudeRekenmachine, StoreDropsStyleCriteriaAndTipTop)
{
    maak_rooster(1, 1); // style jumping
    // The stored line holds a style mark, a second criterion, a tip-top text and two more marks
    // for round 1.
    zet_scoresregel(1, tabs(u"r_wvr1:7|r_wvr2tt1:13|r_tiptop1:Mooi|r_hez1:6|r_alg1:8"));
    m.Form_Load();
    EXPECT_EQ(m.txtStijl[1].Text, QStringLiteral("7"));
    // The tip-top text is not loaded into its field, even though the stored line holds one.
    EXPECT_EQ(m.txtTipTop.Text, QString());
    ASSERT_TRUE(m.frmRekenmachineSpringen_opslag(true));
    const QString s = haal_scoresregel(1);
    // Storing keeps the style mark but writes neither the second criterion nor the tip-top key.
    EXPECT_TRUE(s.contains(QStringLiteral("r_wvr1:7")));
    EXPECT_FALSE(s.contains(QStringLiteral("r_wvr2tt1")));
    EXPECT_FALSE(s.contains(QStringLiteral("r_tiptop1")));
}
