/*
 * Drives the jumping score calculator model the way a user would: text goes in through
 * tekst_getypt, keys through KeyPress and Form_KeyDown, and clicks through the obstacle and style
 * grids. Each test then checks the computed boxes, the TAB-separated score string stored per
 * entry, and the schedule grid cells. The fixture first builds a schedule with maak_rooster or
 * met_rubriek. Form_Load then reads the active entry's stored round. btnOK_Click or
 * frmRekenmachineSpringen_opslag writes the round back under keys such as r_tijd1 and r_eindtijd1
 * and marks the schedule as changed. Shared globals such as roosterinfo, minimarathon_keuze and
 * actieve_omloop carry state between the tests and the model.
 */
#include "calculators/jumping/frmRekenmachineSpringenV5Model.h"

#include "calculators/jumping/RekenmachineSpringenFixture.h"
#include "core/codeHippodarTekstrecords.h"
#include "ranking/codeScoresSpringen.h"

#include "support/Tabs.h"

using codeHippodar::grdRooster;
using codeHippodar::kolommen;
using codeScoresSpringen::haal_scoresregel;
using codeScoresSpringen::zet_scoresregel;

namespace {

// Holds one default-constructed calculator per test, plus helpers to type into the obstacle grid
// and to read the schedule grid.
class RekenmachineSpringen : public RekenmachineSpringenFixture {
protected:
    frmRekenmachineSpringenV5Model m;

    // Puts the cursor on a cell, then feeds each character separately to the grid's KeyPress
    // handler. This way the handler's filtering and the sums it triggers run as they would for
    // real typing.
    void typ_in_grid(int rij, int kolom, const QString& tekst)
    {
        m.gridHindernissen.set_current_cell(rij, kolom);
        for (QChar c : tekst) {
            int k = c.unicode();
            m.gridHindernissen_KeyPress(k);
        }
    }
    // kolommen.a maps a 1-based round cell number to the schedule grid column. cel(1, 1) is the
    // first cell of entry row 1 (faults or code), and cel(1, 2) is the second (end time or total).
    QString cel(int rij, int ronde_kolom) { return grdRooster().TextMatrix(rij, kolommen.a[size_t(ronde_kolom)]); }
};

// The picker a test answers: it puts its choice into the shared record.
QString gekozen_code, gekozen_seconden;
// Registered as the strafseconden window in PickerLabelsMinimarathonColumns. The calculator calls
// it and then reads the record back.
void kies_in_picker(QWidget*)
{
    codeMinimarathon::minimarathon_keuze.minimarathon_code = gekozen_code;
    codeMinimarathon::minimarathon_keuze.minimarathon_strafseconden = gekozen_seconden;
}

} // namespace

TEST_F(RekenmachineSpringen, TableARoundStoresTimeAndZeroFaults)
{
    m.Form_Load();
    EXPECT_EQ(m.Caption, QStringLiteral("Rekenmachine Springen klassiek art. 238 (AA), 1e omloop, Tabel A"));
    EXPECT_EQ(m.sevFrameNavigatie, QStringLiteral("1e omloop"));
    EXPECT_EQ(m.lblCombinatie, QStringLiteral("Anna, , "));
    // With the fixture's default schedule only the faults frame is shown, and a freshly loaded
    // round counts as unchanged.
    EXPECT_TRUE(m.frameFouten_Visible);
    EXPECT_FALSE(m.frameEindTotaal_Visible || m.frameRijstijl_Visible || m.picToegestaneTijd_Visible);
    EXPECT_FALSE(m.scores_gewijzigd);

    // The base time is read as minutes:seconds, 60 + 13.85 = 73.85. With no penalty time, that is
    // also the end time.
    m.tekst_getypt(m.txtBasisTijd, QStringLiteral("1:13.85"));
    EXPECT_EQ(m.txtEindTijd.Text, QStringLiteral("73.85"));
    EXPECT_TRUE(m.scores_gewijzigd);
    // OK stores because typing set scores_gewijzigd.
    m.btnOK_Click();

    EXPECT_TRUE(m.gesloten);
    // zet_veld leaves one TAB after the last item once an empty value was set.
    QString s = haal_scoresregel(1);
    if (s.endsWith(u'\t'))
        s.chop(1);
    // Table A stores zero jumping faults, zero time faults and a zero fault total beside the base
    // time and the end time. The grid gets the total 0 in the first cell and 73.85 in the second.
    EXPECT_EQ(s, tabs(u"r_sprftn1:0|r_tijdftn1:0|r_ftntot1:0|r_tijd1:73.85|r_eindtijd1:73.85"));
    EXPECT_EQ(cel(1, 1), QStringLiteral("0"));
    EXPECT_EQ(cel(1, 2), QStringLiteral("73.85"));
    EXPECT_TRUE(codeHippodar::gewijzigd);
}

TEST_F(RekenmachineSpringen, StoredEndTimeWithoutOneInTheStringReachesTheGrid)
{
    // Table A, points, table C and young horses show the end time in the round's second cell.
    const struct {
        int16_t methode;
        bool oud;
    } gevallen[] = {{2, false}, {3, false}, {4, false}, {17, false}, {2, true}, {4, true}};
    // Each method starts from a fresh one-entry schedule, with the second round cell blanked. The
    // 70 found there afterwards can only come from the store.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "method " << g.methode << (g.oud ? " older window" : ""));
        maak_rooster(g.methode, 1);
        grdRooster().setTextMatrix(1, kolommen.a[2], {});
        zet_scoresregel(1, tabs(u"not:n|r_tijd1:70"));
        frmRekenmachineSpringenV5Model model(g.oud ? variant_v4() : variant_v5());
        model.Form_Load();
        // The store must succeed without any typing. The end time has to come from r_tijd1 because
        // the string holds no r_eindtijd1.
        ASSERT_TRUE(model.frmRekenmachineSpringen_opslag(true));
        EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_eindtijd1"), haal_scoresregel(1), codeHippodar::TAB),
                  QStringLiteral("70"));
        EXPECT_EQ(cel(1, 2), QStringLiteral("70"));
    }
}

TEST_F(RekenmachineSpringen, UnchangedRoundClosesWithoutStore)
{
    zet_scoresregel(1, tabs(u"r_tijd1:70|not:a<br>b"));
    m.Form_Load();
    // A stored <br> in the note is shown as CRLF in the box.
    EXPECT_EQ(m.txtAlgemeneNotitie.Text, QStringLiteral("a\r\nb"));
    // Nothing was typed, so OK closes without writing: the schedule stays unchanged and the round
    // cell stays empty.
    m.btnOK_Click();
    EXPECT_TRUE(m.gesloten);
    EXPECT_FALSE(codeHippodar::gewijzigd);
    EXPECT_EQ(cel(1, 1), QString());
}

TEST_F(RekenmachineSpringen, EndTimeFromBaseAndPenaltyTime)
{
    m.Form_Load();
    const struct {
        const char* basis;
        const char* straf;
        const char* eind;
    } gevallen[] = {{"1:13.85", "6", "79.85"}, {"73.85", "", "73.85"}, {"", "6", "6"}, {"", "", ""}};
    for (const auto& g : gevallen) {
        m.tekst_getypt(m.txtBasisTijd, QString::fromLatin1(g.basis));
        m.tekst_getypt(m.txtStrafTijd, QString::fromLatin1(g.straf));
        EXPECT_EQ(m.txtEindTijd.Text, QString::fromLatin1(g.eind)) << g.basis << " + " << g.straf;
    }
}

TEST_F(RekenmachineSpringen, TimeFaultsByAllowedTimeAndRate)
{
    // The allowed time is in seconds and the rate reads as faults per seconds. With 72 and 1/4, an
    // end time of 76 is 4 seconds over and gives 1 fault, and 80 gives 2. 80.01 is 8.01 over,
    // which gives 3, so any started block counts. With 0.005/0.01, 62.47 is 2.47 over, 247 blocks
    // × 0.005 = 1.235. "72,5" is read as 72.5, so 77 gives 2. Only the last cases leave the box
    // unlocked for typing.
    const struct {
        const char* tijd;
        const char* tarief;
        const char* eind;
        const char* fouten; // "=" keeps the text typed before ("7")
        // Whether Form_Load locks txtTijdFouten because it can compute them itself.
        bool vergrendeld;
    } gevallen[] = {
        {"72", "1/4", "76", "1", true},
        {"72", "1/4", "80", "2", true},
        {"72", "1/4", "80.01", "3", true},
        {"72", "1/4", "72", "0", true},
        {"72", "1/4", "70", "0", true},
        {"72", "1/1", "72.00004", "0", true},
        {"72", "1/1", "72.0001", "1", true},
        {"60", "0.005/0.01", "62.47", "1.235", true},
        {"72", "1", "80", "", true},
        {"72", "", "80", "", false},
        {"", "1/4", "80", "=", false},
        {"72", "1/0", "80", "=", false},
        {"72", "1/", "80", "=", false},
        {"72", "1/x", "80", "=", false},
        {"72,5", "1/4", "77", "2", true},
    };
    for (const auto& g : gevallen) {
        met_rubriek(QString::fromLatin1(g.tijd), QString::fromLatin1(g.tarief));
        m.Form_Load();
        EXPECT_EQ(m.txtTijdFouten.Locked, g.vergrendeld) << g.tijd << " " << g.tarief;
        // Text typed into an unlocked box must survive the later base time, which the "=" cases
        // check.
        if (!m.txtTijdFouten.Locked)
            m.tekst_getypt(m.txtTijdFouten, QStringLiteral("7"));
        m.tekst_getypt(m.txtBasisTijd, QString::fromLatin1(g.eind));
        const QString verwacht = QString::fromLatin1(g.fouten) == u"=" ? QStringLiteral("7") : QString::fromLatin1(g.fouten);
        EXPECT_EQ(m.txtTijdFouten.Text, verwacht) << g.tijd << " " << g.tarief << " " << g.eind;
    }
}

TEST_F(RekenmachineSpringen, LockedTimeFaultsGoWithTheEndTime)
{
    // 80 against 72 at 1/4 gives 2 time faults, added to 4 jumping faults for a total of 6.
    // Clearing the base time clears the computed faults, and the total falls back to the jumping
    // faults alone.
    met_rubriek(QStringLiteral("72"), QStringLiteral("1/4"));
    m.Form_Load();
    m.tekst_getypt(m.txtBasisTijd, QStringLiteral("80"));
    m.tekst_getypt(m.txtSpringFouten, QStringLiteral("4"));
    EXPECT_EQ(m.txtTijdFouten.Text, QStringLiteral("2"));
    EXPECT_EQ(m.txtFoutenTotaal.Text, QStringLiteral("6"));
    m.tekst_getypt(m.txtBasisTijd, QString());
    EXPECT_EQ(m.txtTijdFouten.Text, QString());
    EXPECT_EQ(m.txtFoutenTotaal.Text, QStringLiteral("4"));
    EXPECT_EQ(m.lblToegestaneTijd, QStringLiteral("72"));
    EXPECT_TRUE(m.picStrafpuntenPerSeconden_Visible);
}

TEST_F(RekenmachineSpringen, TableCComputesNoTimeFaults)
{
    // Method 4 makes a table C round. The obstacle points row is hidden, and the grid takes
    // penalty seconds instead.
    maak_rooster(4, 1);
    met_rubriek(QStringLiteral("60"), QStringLiteral("1/1"));
    m.Form_Load();
    EXPECT_EQ(m.tabelsoort, QStringLiteral("tabel C"));
    EXPECT_EQ(m.gridHindernissen.RowHeight(1), 0);
    EXPECT_EQ(m.frameHindernissen, QStringLiteral("Strafseconden per hindernis/overtreding"));
    // Even with a rate set there are no time faults: the end time is 73.85 + 8 = 81.85.
    m.tekst_getypt(m.txtBasisTijd, QStringLiteral("1:13.85"));
    m.tekst_getypt(m.txtStrafTijd, QStringLiteral("8"));
    EXPECT_EQ(m.txtTijdFouten.Text, QString());
    EXPECT_EQ(m.txtEindTijd.Text, QStringLiteral("81.85"));
    ASSERT_TRUE(m.frmRekenmachineSpringen_opslag(true));
    // Table C puts the base time in the first round cell and the end time in the second.
    EXPECT_EQ(cel(1, 1), QStringLiteral("73.85"));
    EXPECT_EQ(cel(1, 2), QStringLiteral("81.85"));
}

TEST_F(RekenmachineSpringen, StyleMarksWithCriteria)
{
    // Method 1 shows the style frame, which moves the faults and obstacle frames to the positions
    // recorded in plaatsing.
    maak_rooster(1, 1);
    m.Form_Load();
    EXPECT_TRUE(m.frameRijstijl_Visible);
    EXPECT_EQ(m.plaatsing.value(QStringLiteral("frameFouten")).left(), 9360);
    EXPECT_EQ(m.plaatsing.value(QStringLiteral("frameHindernissen")).top(), 7320);
    m.tekst_getypt(m.txtStijl[1], QStringLiteral("7.25"));
    m.tekst_getypt(m.txtStijl[2], QStringLiteral("7.25"));
    m.tekst_getypt(m.txtStijl[3], QStringLiteral("8"));
    // Criterion 2: both deviations crossed.
    m.grdStijl[1].set_current_cell(1, 2);
    m.grdStijl_Click(1);
    m.grdStijl[1].set_current_cell(1, 4);
    m.grdStijl_Click(1);
    // Subtotals are shown with one decimal, and the style total equals the sum of the three shown
    // subtotals.
    EXPECT_EQ(m.lblStijlSubtotaal[1], QStringLiteral("36.3"));
    EXPECT_EQ(m.lblStijlSubtotaal[2], QStringLiteral("29.0"));
    EXPECT_EQ(m.lblStijlSubtotaal[3], QStringLiteral("8.0"));
    EXPECT_EQ(m.txtStijlTotaal.Text, QStringLiteral("73.3"));
    m.btnOK_Click();

    const QString s = haal_scoresregel(1);
    // The ticks are stored as r_wvr2tt1 and the total as r_stijltot1. A style round puts 0 faults
    // in the first grid cell and the style total in the second.
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_wvr2tt1"), s, codeHippodar::TAB), QStringLiteral("13"));
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_stijltot1"), s, codeHippodar::TAB), QStringLiteral("73.3"));
    EXPECT_EQ(cel(1, 1), QStringLiteral("0"));
    EXPECT_EQ(cel(1, 2), QStringLiteral("73.3"));

    // Loaded again, the ticks come back; the Top column clears both deviations, a deviation the Top.
    m.laad_omloop();
    EXPECT_EQ(m.grdStijl[1].TextMatrix(1, 2), QStringLiteral("x"));
    EXPECT_EQ(m.grdStijl[1].TextMatrix(1, 4), QStringLiteral("x"));
    // A click on Top (column 3) clears both ticked deviations, so exactly one x remains across the
    // three columns.
    m.grdStijl[1].set_current_cell(1, 3);
    m.grdStijl_Click(1);
    EXPECT_EQ(m.grdStijl[1].TextMatrix(1, 2) + m.grdStijl[1].TextMatrix(1, 3) + m.grdStijl[1].TextMatrix(1, 4),
              QStringLiteral("x"));
    m.grdStijl[1].set_current_cell(1, 2);
    m.grdStijl_Click(1);
    EXPECT_EQ(m.grdStijl[1].TextMatrix(1, 3), QString());
}

TEST_F(RekenmachineSpringen, TotalsByTableKind)
{
    // Method 17 is young horses: jury part 281 has four mark boxes, and S8 parts have two, matched
    // regardless of case and suffix. Method 3 is points. For 281, marks 8, 7.5, 8 and 8 give the
    // subtotal 78.75. The end total is shown as 78.8, or 74.8 after 4 faults. With no marks, 4
    // faults give -4.0. S8 marks 7.3 and 6.8 give 21.40, and 17.4 after 4 faults. For points, 35 −
    // 4 = 31.
    const struct {
        int16_t methode;
        const char* jurypart;
        std::vector<const char*> cijfers;
        const char* fouten;
        const char* eindtotaal;
        const char* tussen; // the young-horse subtotal or total
    } gevallen[] = {
        {17, "281", {"8", "7.5", "8", "8"}, "", "78.8", "78.75"},
        {17, "281", {"8", "7.5", "8", "8"}, "4", "74.8", "78.75"},
        {17, "281", {}, "4", "-4.0", ""},
        {17, "S8-SP", {"7.3", "6.8"}, "", "21.4", "21.40"},
        {17, "s8", {"7.3", "6.8"}, "4", "17.4", "21.40"},
        {3, "", {"35"}, "4", "31", ""},
        {3, "", {}, "", "", ""},
    };
    for (const auto& g : gevallen) {
        maak_rooster(g.methode, 2);
        codeHippodar::roosterinfo.rjpart = QString::fromLatin1(g.jurypart);
        m.Form_Load();
        // Picks the boxes for the table kind chosen by Form_Load, so one case list feeds four, two
        // or one mark boxes.
        std::vector<Tekstvak*> vakken;
        if (m.tabelsoort == u"jongepaarden 281")
            vakken = {&m.txtJongePaarden[1], &m.txtJongePaarden[2], &m.txtJongePaarden[3], &m.txtJongePaarden[4]};
        else if (m.tabelsoort == u"jongepaarden s8")
            vakken = {&m.txtJongePaarden2[1], &m.txtJongePaarden2[2]};
        else
            vakken = {&m.txtPunten};
        for (size_t i = 0; i < g.cijfers.size(); ++i)
            m.tekst_getypt(*vakken[i], QString::fromLatin1(g.cijfers[i]));
        m.tekst_getypt(m.txtSpringFouten, QString::fromLatin1(g.fouten));
        EXPECT_EQ(m.txtEindTotaal.Text, QString::fromLatin1(g.eindtotaal)) << g.methode << " " << g.jurypart;
        // s8 shows its subtotal in txtJong2Totaal and 281 in txtJongTotaal. Points has none.
        const QString tussen = m.tabelsoort == u"jongepaarden s8" ? m.txtJong2Totaal.Text
                               : m.tabelsoort == u"punten"        ? QString()
                                                                  : m.txtJongTotaal.Text;
        EXPECT_EQ(tussen, QString::fromLatin1(g.tussen)) << g.methode << " " << g.jurypart;
    }
    // The last case was a method-3 points round, so these are its frame and label captions.
    EXPECT_EQ(m.framePunten, QStringLiteral("Punten progressief"));
    EXPECT_EQ(m.lblPunten, QStringLiteral("Totaal punten"));
}

TEST_F(RekenmachineSpringen, NextRoundDropsTheTotalsOfTheRoundBefore)
{
    // Round 1 is young horses 281, and round 2 is table A.
    maak_rooster(17, 2);
    codeHippodar::roosterinfo.rjpart = QStringLiteral("281");
    m.Form_Load();
    m.tekst_getypt(m.txtJongePaarden[1], QStringLiteral("8"));
    m.tekst_getypt(m.txtSpringFouten, QStringLiteral("4"));
    ASSERT_TRUE(m.frmRekenmachineSpringen_opslag(true));
    int alt_rechts = 39;
    // Alt (shift 4) plus the right arrow is handled: the call returns true, zeroes the key and
    // moves to round 2.
    EXPECT_TRUE(m.handel_navigatietoets_af(alt_rechts, 4));
    EXPECT_EQ(alt_rechts, 0);
    EXPECT_EQ(codeHippodar::actieve_omloop, 2);
    EXPECT_EQ(m.tabelsoort, QStringLiteral("tabel A"));
    EXPECT_TRUE(m.Caption.endsWith(QStringLiteral("2e omloop, Tabel A"))) << qPrintable(m.Caption);
    m.tekst_getypt(m.txtBasisTijd, QStringLiteral("60"));
    m.btnOK_Click();
    const QString s = haal_scoresregel(1);
    // Storing round 2 keeps round 1's stored end total. Round 2, being table A, gets no
    // young-horse or end total of its own.
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_eindtot1"), s, codeHippodar::TAB), QStringLiteral("16.0"));
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_jongtot2"), s, codeHippodar::TAB), QString());
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_eindtot2"), s, codeHippodar::TAB), QString());
}

TEST_F(RekenmachineSpringen, ObstacleDefaultsByDisciplineTableRoundAndDate)
{
    const struct {
        int16_t methode;
        int16_t omloop;
        const char* datum;
        const char* punten;
        const char* seconden;
    } gevallen[] = {
        {2, 1, "01-06-2024", "4", ""},  {8, 1, "01-06-2024", "3", ""},  {4, 1, "01-06-2024", "", "4"},
        {4, 2, "01-06-2024", "", "3"},  {21, 1, "31-03-2024", "", "5"}, {21, 1, "01-04-2024", "", "4"},
        {22, 2, "01-06-2024", "", "4"}, {18, 1, "01-06-2024", "", "5"}, {0, 1, "01-06-2024", "", ""},
    };
    for (const auto& g : gevallen) {
        maak_rooster(g.methode, 3, 1, g.omloop);
        codeHippodar::roosterinfo.rdatum = QString::fromLatin1(g.datum);
        m.Form_Load();
        typ_in_grid(0, 3, QStringLiteral("5a"));
        EXPECT_EQ(m.gridHindernissen.TextMatrix(0, 3), QStringLiteral("5a"));
        EXPECT_EQ(m.gridHindernissen.TextMatrix(1, 3), QString::fromLatin1(g.punten)) << g.methode << "/" << g.omloop;
        EXPECT_EQ(m.gridHindernissen.TextMatrix(2, 3), QString::fromLatin1(g.seconden)) << g.methode << "/" << g.datum;
    }
}

TEST_F(RekenmachineSpringen, ObstacleGridFeedsAndLocksTheFaultBoxes)
{
    m.Form_Load();
    // A label in column 1 fills its default 4 points. The jumping faults box shows their sum and
    // is locked, while the penalty time stays open at 0.
    typ_in_grid(0, 1, QStringLiteral("5"));
    EXPECT_EQ(m.txtSpringFouten.Text, QStringLiteral("4"));
    EXPECT_TRUE(m.txtSpringFouten.Locked);
    EXPECT_EQ(m.txtStrafTijd.Text, QStringLiteral("0"));
    EXPECT_FALSE(m.txtStrafTijd.Locked);

    // A label already typed, or points already there, keep what they hold.
    typ_in_grid(1, 2, QStringLiteral("8"));
    typ_in_grid(0, 2, QStringLiteral("6"));
    typ_in_grid(0, 1, QStringLiteral("b"));
    EXPECT_EQ(m.gridHindernissen.TextMatrix(1, 2), QStringLiteral("8"));
    EXPECT_EQ(m.gridHindernissen.TextMatrix(0, 1), QStringLiteral("5b"));
    // Column 2 got label 6 but kept the 8 points typed before it, so the sum is 4 + 8 = 12.
    EXPECT_EQ(m.txtSpringFouten.Text, QStringLiteral("12"));

    // Letters, points and control characters are no change in the number rows; none in the labels.
    m.scores_gewijzigd = false;
    // Letters and the point are refused in a number row.
    typ_in_grid(1, 1, QStringLiteral("a."));
    // Tab and carriage return are refused in a label.
    typ_in_grid(0, 1, QStringLiteral("\t\r"));
    EXPECT_EQ(m.gridHindernissen.TextMatrix(1, 1), QStringLiteral("4"));
    EXPECT_EQ(m.gridHindernissen.TextMatrix(0, 1), QStringLiteral("5b"));
    EXPECT_FALSE(m.scores_gewijzigd);
    // Backspace takes the last character off the label.
    typ_in_grid(0, 1, QStringLiteral("\b"));
    EXPECT_EQ(m.gridHindernissen.TextMatrix(0, 1), QStringLiteral("5"));

    // Delete over the whole block empties labels too; the boxes show 0 and are editable again.
    m.gridHindernissen.set_current_cell(0, 1);
    m.gridHindernissen.set_selection_end(3, 2);
    // 46 is the Delete key code. With the selection running from (0,1) to (3,2), all four rows of
    // both columns are cleared.
    int del = 46;
    m.gridHindernissen_KeyDown(del, 0);
    for (int k = 1; k <= 2; ++k)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(m.gridHindernissen.TextMatrix(r, k), QString());
    EXPECT_EQ(m.txtSpringFouten.Text, QStringLiteral("0"));
    EXPECT_FALSE(m.txtSpringFouten.Locked);
    // Once unlocked, the jumping faults box takes typed text and feeds the total.
    m.tekst_getypt(m.txtSpringFouten, QStringLiteral("8"));
    EXPECT_EQ(m.txtFoutenTotaal.Text, QStringLiteral("8"));
}

TEST_F(RekenmachineSpringen, StoringAnUnchangedRoundKeepsTheStringByteForByte)
{
    // Strings as a store writes them: the round's items after the others, in the store's order;
    // without a note the string ends in one TAB.
    const struct {
        bool oud;
        int16_t methode, omloop;
        const char16_t* scoresregel;
    } gevallen[] = {
        {false, 6, 1, u"not:hallo|r_tijd2:60|r_sprftn2:4|r_sprftn1:0|r_tijdftn1:0|r_ftntot1:0|r_tijd1:70|r_eindtijd1:70"},
        {false, 6, 2,
         u"r_sprftn1:4|r_ftntot1:4|r_tijd1:71|r_eindtijd1:71|r_sprftn2:4|r_tijdftn2:0|r_ftntot2:4|r_tijd2:65.2|"
         u"r_eindtijd2:65.2|r_code2:Vrijw|r_codetekst2:Vrijwillig verlaten|r_hinp_2_1:5|r_hins_2_1:4|"},
        {false, 14, 2,
         u"r_wvr1:8|r_sprftn1:0|r_wvr2:7|r_hez2:7|r_alg2:7|r_stijltot2:70.0|r_wvr1tt2:1|r_alg2tt2:13|"
         u"r_tiptop2:Mooi rondje|r_sprftn2:0|r_tijdftn2:0|r_ftntot2:0|r_tijd2:75|r_eindtijd2:75|"},
        {true, 1, 1,
         u"co:12|r_tijd2:61|not:x|r_wvr1:7|r_hez1:6.5|r_alg1:8|r_stijltot1:69.0|r_sprftn1:0|r_tijdftn1:0|"
         u"r_ftntot1:0|r_tijd1:80|r_eindtijd1:80"},
    };
    for (const auto& g : gevallen) {
        const QString scoresregel = tabs(g.scoresregel);
        SCOPED_TRACE(scoresregel.toStdString());
        maak_rooster(g.methode, 2, 1, g.omloop);
        zet_scoresregel(1, scoresregel);
        // oud selects the older window variant, whose item order must round-trip as well.
        frmRekenmachineSpringenV5Model model(g.oud ? variant_v4() : variant_v5());
        model.Form_Load();
        // Two stores in a row must each give back the same string, so a store neither reorders nor
        // adds items when nothing changed.
        for (int keer = 1; keer <= 2; ++keer) {
            ASSERT_TRUE(model.frmRekenmachineSpringen_opslag(true));
            EXPECT_EQ(haal_scoresregel(1), scoresregel) << "store " << keer;
        }
    }
}

TEST_F(RekenmachineSpringen, StoredBoxesStayUntilTheGridChanges)
{
    // The stored 12 does not match the stored obstacle. It is still shown and locked at load, and
    // only a grid click recomputes the sum.
    zet_scoresregel(1, tabs(u"r_sprftn1:12|r_hinp_1_1:3|r_hins_1_1:4"));
    m.Form_Load();
    EXPECT_EQ(m.txtSpringFouten.Text, QStringLiteral("12"));
    EXPECT_TRUE(m.txtSpringFouten.Locked);
    m.gridHindernissen_MouseUp(1, 1, 1); // a click on a points cell rewrites the sums
    EXPECT_EQ(m.txtSpringFouten.Text, QStringLiteral("4"));
    EXPECT_TRUE(m.scores_gewijzigd);
}

TEST_F(RekenmachineSpringen, MouseStepsPenaltySecondsInDrivenTimeCompetitions)
{
    maak_rooster(18, 2);
    m.Form_Load();
    m.gridHindernissen.setTextMatrix(0, 1, QStringLiteral("1"));
    m.gridHindernissen.setTextMatrix(2, 1, QStringLiteral("5"));
    m.gridHindernissen.setTextMatrix(0, 2, QStringLiteral("X3"));
    m.gridHindernissen.setTextMatrix(2, 2, QStringLiteral("15"));
    // Method 18 steps seconds by mouse. The first button on the seconds cell takes 5 to 10, and
    // the penalty time becomes 10 + 15 = 25. The second button steps it back down, and at the
    // bottom the cell is left empty.
    m.gridHindernissen_MouseUp(1, 2, 1);
    EXPECT_EQ(m.gridHindernissen.TextMatrix(2, 1), QStringLiteral("10"));
    EXPECT_EQ(m.txtStrafTijd.Text, QStringLiteral("25"));
    m.gridHindernissen_MouseUp(2, 2, 1);
    m.gridHindernissen_MouseUp(2, 2, 1);
    EXPECT_EQ(m.gridHindernissen.TextMatrix(2, 1), QString());
    m.gridHindernissen_MouseUp(1, 2, 2); // an extra penalty is not stepped
    m.gridHindernissen_MouseUp(1, 2, 3); // nor an unlabelled column
    EXPECT_EQ(m.gridHindernissen.TextMatrix(2, 2), QStringLiteral("15"));
    EXPECT_EQ(m.gridHindernissen.TextMatrix(2, 3), QString());

    // In a jumping round the click only rewrites the number.
    maak_rooster(2, 1);
    m.Form_Load();
    m.gridHindernissen.setTextMatrix(0, 1, QStringLiteral("1"));
    m.gridHindernissen.setTextMatrix(2, 1, QStringLiteral("007"));
    m.gridHindernissen_MouseUp(1, 2, 1);
    EXPECT_EQ(m.gridHindernissen.TextMatrix(2, 1), QStringLiteral("7"));
}

TEST_F(RekenmachineSpringen, PickerLabelsMinimarathonColumns)
{
    // Registering kies_in_picker lets the test answer the picker that a label click opens.
    codeMinimarathon::registreer_strafseconden_venster(kies_in_picker);
    maak_rooster(21, 3);
    codeHippodar::roosterinfo.rdatum = QStringLiteral("01-03-2024");
    m.Form_Load();
    m.gridHindernissen.setTextMatrix(2, 1, QStringLiteral("10"));
    gekozen_code = QStringLiteral("X4");
    gekozen_seconden = QStringLiteral("20");
    m.gridHindernissen_MouseUp(1, 0, 1);
    // Method 21 on 01-03-2024 chooses rule set 1 for the picker.
    EXPECT_EQ(codeMinimarathon::minimarathon_keuze.minimarathon_regelset, QStringLiteral("1"));
    EXPECT_EQ(m.gridHindernissen.TextMatrix(0, 1), QStringLiteral("X4"));
    // The chosen code becomes the label, and its 20 seconds replace the 10 typed before.
    EXPECT_EQ(m.gridHindernissen.TextMatrix(2, 1), QStringLiteral("20"));

    m.gridHindernissen.setTextMatrix(2, 2, QStringLiteral("10"));
    gekozen_code = QStringLiteral("6");
    gekozen_seconden = QStringLiteral("5");
    m.gridHindernissen_MouseUp(2, 0, 2);
    EXPECT_EQ(m.gridHindernissen.TextMatrix(0, 2), QStringLiteral("6"));
    // For this column the picker's 5 seconds are not taken and the 10 stays. The penalty time is
    // 20 + 10 = 30.
    EXPECT_EQ(m.gridHindernissen.TextMatrix(2, 2), QStringLiteral("10"));
    EXPECT_EQ(m.txtStrafTijd.Text, QStringLiteral("30"));

    gekozen_code.clear(); // closed without a choice
    m.gridHindernissen_MouseUp(1, 0, 3);
    EXPECT_EQ(m.gridHindernissen.TextMatrix(0, 3), QString());
    // Unregistering keeps the callback from reaching later tests.
    codeMinimarathon::registreer_strafseconden_venster(nullptr);
}

TEST_F(RekenmachineSpringen, RefusedMarkIsReportedOnceAndNothingWritten)
{
    maak_rooster(1, 1);
    m.Form_Load();
    // 10.3 is over 10, and 7.25 is a quarter point in a young-horse box. OK reports only the first
    // refused mark, focuses its box and writes nothing.
    m.tekst_getypt(m.txtStijl[1], QStringLiteral("10.3"));
    m.tekst_getypt(m.txtJongePaarden[1], QStringLiteral("7.25"));
    m.btnOK_Click();
    EXPECT_FALSE(m.gesloten);
    EXPECT_EQ(m.ActiveControl, QStringLiteral("txtStijl(1)"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0], QStringLiteral("Er is een score hoger dan 10 ingevuld.\r\nEr mogen alleen hele, halve "
                                               "en kwart punten gegeven worden."));
    EXPECT_EQ(haal_scoresregel(1), QString());
    EXPECT_FALSE(codeHippodar::gewijzigd);

    m.tekst_getypt(m.txtStijl[1], QStringLiteral("10"));
    m.btnOK_Click();
    // Young-horse 281 marks take whole and half points only.
    EXPECT_EQ(ui.messages().value(1), QStringLiteral("Er mogen alleen hele en halve punten gegeven worden."));
    EXPECT_EQ(m.ActiveControl, QStringLiteral("txtJongePaarden(1)"));
    m.tekst_getypt(m.txtJongePaarden[1], QString());
    m.tekst_getypt(m.txtJongePaarden2[1], QStringLiteral("7.35"));
    m.btnOK_Click();
    // S8 marks take tenths only.
    EXPECT_EQ(ui.messages().value(2), QStringLiteral("Er mogen alleen tiende punten gegeven worden."));
    m.tekst_getypt(m.txtJongePaarden2[1], QStringLiteral("8.1"));
    m.btnOK_Click();
    EXPECT_TRUE(m.gesloten);
}

TEST_F(RekenmachineSpringen, CodesAreStoredBesideTheMarksAndClearedByWissen)
{
    maak_rooster(1, 1);
    m.Form_Load();
    m.tekst_getypt(m.txtStijl[1], QStringLiteral("7"));
    // Code button 0 gives NG. It is stored with its text after the marks, and the grid shows the
    // code in the first cell with the second left empty.
    m.btnCode_Click(0);
    ASSERT_TRUE(m.frmRekenmachineSpringen_opslag(true));
    QString s = haal_scoresregel(1);
    EXPECT_TRUE(s.contains(tabs(u"r_code1:NG|r_codetekst1:Niet gestart")));
    EXPECT_TRUE(s.startsWith(QStringLiteral("r_wvr1:7")));
    EXPECT_EQ(cel(1, 1), QStringLiteral("NG"));
    EXPECT_EQ(cel(1, 2), QString());

    m.laad_omloop();
    EXPECT_EQ(m.lblCode, QStringLiteral("Niet gestart"));
    // Code button 4 removes the code and counts as a change. The next store drops every r_code
    // item and writes 0 and the style total to the grid.
    m.btnCode_Click(4);
    EXPECT_TRUE(m.scores_gewijzigd);
    ASSERT_TRUE(m.frmRekenmachineSpringen_opslag(true));
    s = haal_scoresregel(1);
    EXPECT_FALSE(s.contains(QStringLiteral("r_code")));
    EXPECT_EQ(cel(1, 1), QStringLiteral("0"));
    EXPECT_EQ(cel(1, 2), QStringLiteral("35.0"));

    // A method without a discipline eliminates without asking.
    codeHippodar::roosterinfo.rcom = 99;
    m.laad_omloop();
    m.btnCode_Click(2);
    EXPECT_EQ(m.lblCode_code, QStringLiteral("Uit"));
    EXPECT_EQ(m.lblCode, QStringLiteral("Uitgesloten"));
}

TEST_F(RekenmachineSpringen, NavigationAsksFirstAndSkipsBlankRows)
{
    maak_rooster(2, 2);
    m.Form_Load();
    m.tekst_getypt(m.txtBasisTijd, QStringLiteral("70"));

    // Cancel on the save question keeps the row and the typed base time.
    ui.answer(vb::vbCancel);
    int toets = 40;
    m.Form_KeyDown(toets, 4);
    EXPECT_EQ(grdRooster().Row(), 1);
    EXPECT_EQ(m.txtBasisTijd.Text, QStringLiteral("70"));

    // No discards the typed time and moves past blank row 2 to row 3, in round 1's column.
    ui.answer(vb::vbNo);
    toets = 40;
    m.Form_KeyDown(toets, 4);
    EXPECT_EQ(ui.messages().value(1), QStringLiteral("De scores zijn gewijzigd.\r\n\r\nOpslaan?"));
    EXPECT_EQ(ui.shown().back().buttons, vb::vbYesNoCancel + vb::vbQuestion);
    EXPECT_EQ(grdRooster().Row(), 3);
    EXPECT_EQ(grdRooster().Col(), kolommen.a[1]);
    EXPECT_EQ(codeHippodar::huidige_inr, 3);
    EXPECT_EQ(m.lblCombinatie.left(4), QStringLiteral("Bert"));
    EXPECT_EQ(haal_scoresregel(1), QString());
    EXPECT_FALSE(m.scores_gewijzigd);

    // Past the last combination, or before round 1, nothing happens and nothing is asked.
    m.tekst_getypt(m.txtBasisTijd, QStringLiteral("71"));
    m.btnNavigate_Click(1);
    m.btnNavigate_Click(2);
    // Neither attempt asked anything, so the message count stays at 2.
    EXPECT_EQ(ui.messages().size(), 2);

    // Yes stores before moving to round 2; no round 3 without captions.
    ui.answer(vb::vbYes);
    int rechts = 39;
    m.Form_KeyDown(rechts, 4);
    EXPECT_EQ(codeHippodar::actieve_omloop, 2);
    EXPECT_TRUE(haal_scoresregel(3).contains(QStringLiteral("r_tijd1:71")));
    // The schedule has no caption for round 3, so the round stays 2 and nothing is asked.
    m.btnNavigate_Click(3);
    EXPECT_EQ(codeHippodar::actieve_omloop, 2);
    EXPECT_EQ(ui.messages().size(), 3);

    // Alt+Up passes the blank row and keeps the round; Down without Alt is left alone.
    int omhoog = 38;
    m.Form_KeyDown(omhoog, 4);
    EXPECT_EQ(grdRooster().Row(), 1);
    EXPECT_EQ(grdRooster().Col(), kolommen.a[3]);
    toets = 40;
    EXPECT_FALSE(m.handel_navigatietoets_af(toets, 0));
    EXPECT_EQ(toets, 40);
}

TEST_F(RekenmachineSpringen, LoadingReadsTicksOlderKeysAndOddStrings)
{
    maak_rooster(1, 1);
    // The older keys bt1 and tf1 load as base time and time faults. Items without a colon, with an
    // empty key or with an unknown key are skipped.
    zet_scoresregel(1, tabs(u"r_wvr2tt1:13|bt1:1:10|tf1:4|zomaar|:leeg|vreemd:x|not:n"));
    m.Form_Load();
    EXPECT_EQ(m.grdStijl[1].TextMatrix(1, 2), QStringLiteral("x"));
    EXPECT_EQ(m.grdStijl[1].TextMatrix(1, 3), QString());
    EXPECT_EQ(m.grdStijl[1].TextMatrix(1, 4), QStringLiteral("x"));
    EXPECT_EQ(m.txtBasisTijd.Text, QStringLiteral("1:10"));
    // The base time 1:10 gives an end time of 70.
    EXPECT_EQ(m.txtEindTijd.Text, QStringLiteral("70"));
    EXPECT_EQ(m.txtTijdFouten.Text, QStringLiteral("4"));
    EXPECT_EQ(m.txtPunten.Text, QStringLiteral("4"));
    EXPECT_EQ(m.txtAlgemeneNotitie.Text, QStringLiteral("n"));
    EXPECT_FALSE(m.scores_gewijzigd);

    // Another entry without a stored round shows an empty round; a class out of range is no class.
    codeHippodar::singlesignin = 1;
    codeHippodar::regelrecords[3] = QStringLiteral("rubi:3001");
    grdRooster().setRow(3);
    // Entry row 3 has no stored round, and its class 3001 is out of range. The round loads empty,
    // with no allowed time and typeable time faults.
    m.laad_omloop();
    EXPECT_EQ(m.txtAlgemeneNotitie.Text, QString());
    EXPECT_EQ(m.txtBasisTijd.Text, QString());
    EXPECT_EQ(m.grdStijl[1].TextMatrix(1, 2), QString());
    EXPECT_EQ(m.toegestane_tijd, QString());
    EXPECT_TRUE(m.picToegestaneTijd_Visible);
    EXPECT_FALSE(m.txtTijdFouten.Locked);
}

TEST_F(RekenmachineSpringen, NoSeparatorsReachTheStoredRound)
{
    m.Form_Load();
    m.tekst_getypt(m.txtPunten, QStringLiteral("5\tr_code1:Dis"));
    m.tekst_getypt(m.txtAlgemeneNotitie, QStringLiteral("a\tb\nc"));
    m.gridHindernissen.setTextMatrix(3, 1, QStringLiteral("x\ty"));
    ASSERT_TRUE(m.frmRekenmachineSpringen_opslag(true));
    const QString s = haal_scoresregel(1);
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_code1"), s, codeHippodar::TAB), QString());
    // Tabs in typed text become blanks. The typed "r_code1:Dis" therefore stays inside r_punten1
    // and adds no item of its own.
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_punten1"), s, codeHippodar::TAB), QStringLiteral("5 r_code1:Dis"));
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_hino_1_1"), s, codeHippodar::TAB), QStringLiteral("x y"));
    // In the note a tab becomes a blank and a line break becomes <br>.
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("not"), s, codeHippodar::TAB), QStringLiteral("a b<br>c"));
}

TEST_F(RekenmachineSpringen, ALineBreakBecomesOneBlankInBoxesAndGridTexts)
{
    // CRLF counts as one line break and becomes one blank. A lone CR, LF or TAB each becomes a
    // blank.
    const struct {
        const char* getypt;
        const char* wordt;
    } gevallen[] = {
        {"Goed\r\ngereden", "Goed gereden"},
        {"Goed\r\rgereden", "Goed  gereden"},
        {"Goed\n\r\tgereden", "Goed   gereden"},
    };
    for (const auto& g : gevallen) {
        const QString getypt = QString::fromLatin1(g.getypt), wordt = QString::fromLatin1(g.wordt);
        SCOPED_TRACE(g.wordt);
        zet_scoresregel(1, {});
        m.Form_Load();
        m.tekst_getypt(m.txtTipTop, getypt);
        EXPECT_EQ(m.txtTipTop.Text, wordt);
        m.gridHindernissen.setTextMatrix(3, 1, getypt);
        ASSERT_TRUE(m.frmRekenmachineSpringen_opslag(true));
        const QString s = haal_scoresregel(1);
        EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_tiptop1"), s, codeHippodar::TAB), wordt);
        EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_hino_1_1"), s, codeHippodar::TAB), wordt);
    }
}

TEST_F(RekenmachineSpringen, KeysFilterAndEnterMoves)
{
    m.Form_Load();
    const struct {
        Tekstvak* vak;
        const char* tekst;
        int toets;
        int wordt;
    } gevallen[] = {
        {&m.txtStijl[1], "7", ',', '.'},       {&m.txtStijl[1], "7.", '.', 0},
        {&m.txtStijl[1], "7", ':', 0},         {&m.txtBasisTijd, "1:1", ':', ':'},
        {&m.txtBasisTijd, "1:1:1", ':', 0},    {&m.txtTipTop, "", ':', ':'},
    };
    for (const auto& g : gevallen) {
        g.vak->Text = QString::fromLatin1(g.tekst);
        int k = g.toets;
        m.KeyPress(*g.vak, k);
        EXPECT_EQ(k, g.wordt) << g.tekst;
    }
    // Enter is consumed and moves focus along the form's order, for example from the third style
    // mark to the jumping faults and from the penalty time to OK.
    const std::pair<Tekstvak*, const char*> paden[] = {
        {&m.txtStijl[3], "txtSpringFouten"},      {&m.txtJongePaarden[2], "txtJongePaarden(3)"},
        {&m.txtPunten, "txtBasisTijd"},           {&m.txtSpringFouten, "txtTijdFouten"},
        {&m.txtTijdFouten, "txtBasisTijd"},       {&m.txtStrafTijd, "btnOK"},
    };
    for (const auto& [vak, naar] : paden) {
        int enter = 13;
        m.KeyPress(*vak, enter);
        EXPECT_EQ(enter, 0);
        EXPECT_EQ(m.ActiveControl, QString::fromLatin1(naar));
    }
}

TEST_F(RekenmachineSpringen, EnterPassesOverLockedBoxes)
{
    met_rubriek(QStringLiteral("72"), QStringLiteral("1/4")); // computed time faults
    m.Form_Load();
    typ_in_grid(0, 1, QStringLiteral("1")); // the obstacle's points fill the jumping faults
    typ_in_grid(2, 1, QStringLiteral("3")); // and its seconds the penalty time
    ASSERT_TRUE(m.txtSpringFouten.Locked && m.txtTijdFouten.Locked && m.txtStrafTijd.Locked);
    const std::pair<Tekstvak*, const char*> paden[] = {
        {&m.txtStijl[3], "txtBasisTijd"},
        {&m.txtJongePaarden2[2], "txtBasisTijd"},
        {&m.txtSpringFouten, "txtBasisTijd"},
        {&m.txtBasisTijd, "btnOK"},
    };
    // With all three fault boxes locked, Enter passes over them to the base time, and from the
    // base time on to OK.
    for (const auto& [vak, naar] : paden) {
        int enter = 13;
        m.KeyPress(*vak, enter);
        EXPECT_EQ(enter, 0);
        EXPECT_EQ(m.ActiveControl, QString::fromLatin1(naar)) << m.naam_van(*vak).toStdString();
    }
}

TEST_F(RekenmachineSpringen, HelpPageByTableKindOnlyInClassBasedSchedules)
{
    m.Form_Load();
    // 112 is the F1 key code.
    int f1 = 112;
    m.Form_KeyDown(f1, 0);
    EXPECT_TRUE(diensten.hulppaginas.isEmpty());
    // The default schedule has no class, so F1 opens nothing and the Help button is hidden.
    EXPECT_FALSE(m.btnHelp_Visible);
    met_rubriek(QStringLiteral("72"), QStringLiteral("1/4"));
    maak_rooster(21, 2);
    m.Form_Load();
    // With a class the button shows. F1 and btnHelp each open the page for the current table kind.
    EXPECT_TRUE(m.btnHelp_Visible);
    m.Form_KeyDown(f1, 0);
    maak_rooster(1, 2);
    m.laad_omloop();
    m.btnHelp_Click();
    EXPECT_EQ(diensten.hulppaginas, QStringList({QStringLiteral("557#-1"), QStringLiteral("552#-1")}));
}

TEST_F(RekenmachineSpringen, OddStoredRoundStoresTheSameAgain)
{
    // Rounds as a damaged or hand-edited file may hold them. The first store may tidy the round;
    // loading and storing it again must change neither the string nor the round's grid cells.
    const QString nul = QString(6, QChar(0)) + QChar(0x13);
    const struct {
        int16_t methode;
        QString scoresregel;
    } gevallen[] = {
        {22, nul + tabs(u".85|r_eindtijd1:7.85eindtijd1:78.:")},
        {22, tabs(u"r_eindtijd1:70")},
        {2, tabs(u"r_tijd1:1:10x|r_eindtijd1:70")},
        {2, tabs(u"r_tijd1: 1:10 ")},
        {4, tabs(u"r_eindtijd1:70") + QChar(0) + QStringLiteral(":1")},
        {22, tabs(u"r_tijd1:70\r\n|r_straftijd1:5")},
        {3, tabs(u":70|zomaar|r_punten1:3|r_hinp_1_1:") + QChar(1) + QStringLiteral("5")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "method " << g.methode << ": "
                                        << QString(g.scoresregel).replace(u'\t', u'|').toStdString());
        maak_rooster(g.methode, 1);
        zet_scoresregel(1, g.scoresregel);
        QString eerste, eerste_cellen;
        // The second load-and-store must reproduce the first one's string and grid cells exactly.
        for (int keer = 1; keer <= 2; ++keer) {
            m.Form_Load();
            ASSERT_TRUE(m.frmRekenmachineSpringen_opslag(true));
            const QString cellen = cel(1, 1) + u'|' + cel(1, 2);
            if (keer == 1) {
                eerste = haal_scoresregel(1);
                eerste_cellen = cellen;
            } else {
                EXPECT_EQ(haal_scoresregel(1), eerste);
                EXPECT_EQ(cellen, eerste_cellen);
            }
        }
    }

    // A time that is no time is kept as the text it is, in the string and in the base time cell.
    maak_rooster(22, 1);
    zet_scoresregel(1, gevallen[0].scoresregel);
    m.Form_Load();
    ASSERT_TRUE(m.frmRekenmachineSpringen_opslag(true));
    // The leading control characters and the keyless ".85" item stay at the front of the string.
    EXPECT_TRUE(haal_scoresregel(1).startsWith(nul + QStringLiteral(".85\t")));
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_tijd1"), haal_scoresregel(1), codeHippodar::TAB),
              QStringLiteral("7.85eindtijd1:78.:"));
    EXPECT_EQ(cel(1, 1), QStringLiteral("7.85eindtijd1:78.:"));
}
