// The allowed-time dialog, the change log window and the class list, without their windows.
#include "calculators/jumping/frmLOGModel.h"
#include "calculators/jumping/frmRubriekVraagToegestaneTijdModel.h"
#include "calculators/jumping/frmRubriekenModel.h"
#include "model/codeHippodarGridselectie.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/codeRubrieken.h"
#include "model/tLOG.h"

#include "support/RecordingMainWindowServices.h"
#include "support/PdfTekst.h"
#include "support/RecordingPrinters.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using codeHippodar::scoresregels;
using codeRubrieken::rubrieken;
using codeWijzigingenlog::wijzigingenlog;
using Veld = frmRubriekVraagToegestaneTijdModel::Veld;

namespace {

// The log window a test answers: records what it was shown, confirms or not, and empties the log
// as the window does on closing.
QStringList getoond;
// Read by log_venster. Each SetUp sets it back to true, so a refusal in one test does not carry
// over to the next.
bool bevestigen = true;
void log_venster(QWidget*)
{
    getoond << wijzigingenlog.tekst;
    // When bevestigen is false, geannuleerd ends up true, which the dialog reads as a refused
    // preview.
    codeHippodar::geannuleerd = !bevestigen;
    // The log is emptied here, so a second preview holds only its own lines.
    codeWijzigingenlog::log_wissen();
}

class ToegestaneTijd : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        getoond.clear();
        bevestigen = true;
        // The registration is removed again in TearDown, so no later test calls into this file's
        // functions.
        frmLOGModel::registreer_log_venster(log_venster);
        codeHippodar::singlesignin = 1;
        codeHippodar::veldorineeditrubriek = 1;
        // This number appears as the first column of every log line, as "4".
        codeHippodar::roosternummer = 4;
        // Classes 1 and 2 of show jumping, table A; entries 1 (class 1) and 2 (class 2).
        for (int r = 1; r <= 2; ++r) {
            rubrieken[size_t(r)].id = QString::number(r);
            rubrieken[size_t(r)].discode = QStringLiteral("S");
            // Only round 1 (index 1) has a length, tempo, allowed time and rate: 450, 350, 80 and
            // 1/4.
            rubrieken[size_t(r)].len = {"", "450", "", ""};
            rubrieken[size_t(r)].tem = {"", "350", "", ""};
            rubrieken[size_t(r)].ttd = {"", "80", "", ""};
            rubrieken[size_t(r)].sps = {"", "1/4", "", ""};
            codeHippodar::regelrecords[size_t(r)] = QStringLiteral("na:R%1\tpa:P%1\trubi:%1").arg(r);
            // End time 85 against an allowed time of 80, with 4 jumping faults, 2 time faults and
            // a total of 6.
            scoresregels[size_t(r)] = QStringLiteral("r_eindtijd1:85\tr_sprftn1:4\tr_tijdftn1:2\tr_ftntot1:6");
        }
        // The schedule line holds a total of 6 for each of entries 1 and 2; after a confirmed
        // change both become 7.
        codeHippodar::roosterinfo_regel = QStringLiteral("rid:1\trcom:2\tdnr:1\t6\t\t\t\t\t\tdnr:2\t6\t\t\t\t\t");
        codeRubrieken::geselecteerde_rubrieken = QStringLiteral("1\t2");
    }
    void TearDown() override
    {
        frmLOGModel::registreer_log_venster(nullptr);
        SchoneToestand::TearDown();
    }

    ScriptedUi ui;
    frmRubriekVraagToegestaneTijdModel m;
};

} // namespace

// Allowed time and tempo are derived with the same function, metres divided by the divisor times
// 60, rounded up. Examples: 450/350·60 = 77.14 gives 78, 450/80·60 = 337.5 gives 338, and 1/7·60 =
// 8.57 gives 9. Exact results stay as they are: 700/350·60 stays 120 and 400/400·60 stays 60. A
// zero on either side gives a blank.
TEST(PerMinuutOmhoog, RoundsUpOnTheFifteenDigitText)
{
    const struct {
        double meters, deler;
        const char* uitkomst;
    } gevallen[] = {{450, 350, "78"}, {400, 400, "60"}, {450, 78, "347"}, {450, 80, "338"},
                    {0, 350, ""},     {450, 0, ""},     {1, 7, "9"},     {700, 350, "120"}};
    for (const auto& g : gevallen)
        EXPECT_EQ(frmRubriekVraagToegestaneTijdModel::per_minuut_omhoog(g.meters, g.deler),
                  QString::fromLatin1(g.uitkomst))
            << g.meters << "/" << g.deler;
}

TEST_F(ToegestaneTijd, DerivationsFollowTheEdits)
{
    // Only class 9 is selected, which the fixture never filled.
    codeRubrieken::geselecteerde_rubrieken = QStringLiteral("9");
    m.Form_Load();
    m.tekst_getypt(Veld::Lengte, 1, QStringLiteral("450"));
    // With a length but no tempo, the allowed time stays blank.
    EXPECT_EQ(m.txtToegestaneTijd[1], QString()); // no tempo yet
    m.tekst_getypt(Veld::Tempo, 1, QStringLiteral("350"));
    EXPECT_EQ(m.txtToegestaneTijd[1], QStringLiteral("78"));
    m.tekst_getypt(Veld::ToegestaneTijd, 1, QStringLiteral("80"));
    // Typing the allowed time works the other way round: 450 m in 80 s gives 337.5 m/min, which is
    // shown as 338.
    EXPECT_EQ(m.txtTempo[1], QStringLiteral("338"));
    m.tekst_getypt(Veld::Lengte, 1, QStringLiteral("0"));
    // Length 0 blanks the allowed time, and a blank result is not passed on to the tempo.
    EXPECT_EQ(m.txtToegestaneTijd[1], QString());
    EXPECT_EQ(m.txtTempo[1], QStringLiteral("338")); // a blank allowed time leaves the tempo
    m.tekst_getypt(Veld::Lengte, 1, QStringLiteral("450xyz")); // pasted: the leading number counts
    // Only the leading 450 counts; with tempo 338 this gives 450/338·60 = 79.88, shown as 80.
    EXPECT_EQ(m.txtToegestaneTijd[1], QStringLiteral("80"));
    m.tekst_getypt(Veld::Lengte, 2, QStringLiteral("300\t20"));
    // A tab in the typed text becomes one blank.
    EXPECT_EQ(m.txtLengte[2], QStringLiteral("300 20"));
}

TEST_F(ToegestaneTijd, ALineBreakBecomesOneBlank)
{
    m.Form_Load();
    const std::pair<const char*, const char*> gevallen[] = {
        {"300\r\n20", "300 20"}, {"300\r\r20", "300  20"}, {"300\n\r\t20", "300   20"}};
    for (const auto& [getypt, wordt] : gevallen) {
        m.tekst_getypt(Veld::Lengte, 2, QString::fromLatin1(getypt));
        EXPECT_EQ(m.txtLengte[2], QString::fromLatin1(wordt));
    }
}

TEST_F(ToegestaneTijd, LoadingShowsTheStoredTextsAndAnUneditedOkChangesNothing)
{
    m.Form_Load();
    EXPECT_EQ(m.txtTempo[1], QStringLiteral("350"));
    EXPECT_EQ(m.txtToegestaneTijd[1], QStringLiteral("80"));
    EXPECT_TRUE(m.Enabled);
    // geannuleerd is true right after loading and is cleared only by an OK that goes through.
    EXPECT_TRUE(codeHippodar::geannuleerd);
    m.btnOK_Click();
    // Nothing was edited, so no preview is shown and nothing is recalculated.
    EXPECT_TRUE(getoond.isEmpty());
    EXPECT_TRUE(m.gesloten);
    EXPECT_FALSE(codeHippodar::geannuleerd);
    EXPECT_EQ(rubrieken[2].tem[1], QStringLiteral("350"));

    // Read-only schedules: no input and OK does nothing.
    codeHippodar::veldorineeditrubriek = 0;
    frmRubriekVraagToegestaneTijdModel alleen_lezen;
    alleen_lezen.Form_Load();
    EXPECT_FALSE(alleen_lezen.Enabled);
    alleen_lezen.btnOK_Click();
    EXPECT_FALSE(alleen_lezen.gesloten);

    // Nothing chosen, or only numbers without a class record: cancelled at once.
    codeRubrieken::geselecteerde_rubrieken = QStringLiteral("0\t3001");
    frmRubriekVraagToegestaneTijdModel niets;
    niets.Form_Load();
    EXPECT_TRUE(niets.gesloten);
}

TEST_F(ToegestaneTijd, RateWithoutSlashIsRefused)
{
    m.Form_Load();
    // "14" has no slash; it is on class 2 while the allowed-time edit is on class 1.
    m.tekst_getypt(Veld::StrafpuntenPerSeconde, 2, QStringLiteral("14"));
    m.tekst_getypt(Veld::ToegestaneTijd, 1, QStringLiteral("70"));
    m.btnOK_Click();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Noteer het aantalstrafpunten/aantalseconden als bv. 1/4 (dus 1 strafpunt per 4 "
                                         "seconden) of 0.5/1 (dus 0.5 strafpunt per 1 seconden).")});
    // The check runs before any preview: the focus goes to the faulty field, the form stays open,
    // and class 1 keeps 80 even though its allowed time was edited.
    EXPECT_EQ(m.ActiveControl, QStringLiteral("txtStrafpuntenPerSeconde(2)"));
    EXPECT_FALSE(m.gesloten);
    EXPECT_EQ(rubrieken[1].ttd[1], QStringLiteral("80"));
    EXPECT_TRUE(getoond.isEmpty());

    // A slash alone is enough to pass the check, so "1/" is accepted without a second message.
    m.tekst_getypt(Veld::StrafpuntenPerSeconde, 2, QStringLiteral("1/"));
    m.btnOK_Click();
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(m.gesloten);
}

TEST_F(ToegestaneTijd, PreviewConfirmedThenStored)
{
    const QString regel = codeHippodar::roosterinfo_regel;
    m.Form_Load();
    m.tekst_getypt(Veld::ToegestaneTijd, 1, QStringLiteral("75"));

    bevestigen = false;
    m.btnOK_Click();
    ASSERT_EQ(getoond.size(), 1);
    // Each line holds the schedule number, rider with horse, round, old total and new total. Time
    // over 75 is 85 − 75 = 10 seconds; at 1 point per 4 seconds the time faults go from 2 to 3, so
    // the total goes from 6 to 7.
    EXPECT_EQ(getoond[0], QStringLiteral("\r\n4\tR1 met P1\t1\t6\t7\r\n4\tR2 met P2\t1\t6\t7"));
    EXPECT_EQ(wijzigingenlog.titel, QStringLiteral("De scores zullen worden aangepast voor de volgende combinaties"));
    EXPECT_TRUE(wijzigingenlog.annuleren);
    EXPECT_EQ(wijzigingenlog.koppen[4], QStringLiteral("Nieuwe score"));
    EXPECT_FALSE(m.gesloten);
    // A refused preview stores nothing: the class, the scores and the schedule line are all
    // unchanged.
    EXPECT_EQ(rubrieken[1].ttd[1], QStringLiteral("80"));
    EXPECT_EQ(scoresregels[1], QStringLiteral("r_eindtijd1:85\tr_sprftn1:4\tr_tijdftn1:2\tr_ftntot1:6"));
    EXPECT_EQ(codeHippodar::roosterinfo_regel, regel);

    bevestigen = true;
    // A length in round 3 triggers no recalculation, so the second preview repeats the first.
    m.tekst_getypt(Veld::Lengte, 3, QStringLiteral("500"));
    m.btnOK_Click();
    ASSERT_EQ(getoond.size(), 2);
    EXPECT_EQ(getoond[1], getoond[0]);
    EXPECT_TRUE(m.gesloten);
    EXPECT_FALSE(codeHippodar::geannuleerd);
    EXPECT_TRUE(codeHippodar::gewijzigd);
    for (int r = 1; r <= 2; ++r) {
        const tRUBRIEK& rubriek = rubrieken[size_t(r)];
        EXPECT_EQ(rubriek.ttd[1], QStringLiteral("75"));
        EXPECT_EQ(rubriek.len[3], QStringLiteral("500"));
        EXPECT_EQ(rubriek.sps[1], QStringLiteral("1/4"));
        // Each entry's total in round 1 is read back from its scores line.
        EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("r_ftntot1"), scoresregels[size_t(r)], codeHippodar::TAB),
                  QStringLiteral("7"));
    }
    EXPECT_EQ(codeHippodar::roosterinfo_regel, QStringLiteral("rid:1\trcom:2\tdnr:1\t7\t\t\t\t\t\tdnr:2\t7\t\t\t\t\t"));
}

// Only an allowed-time change opens the log; a tempo edit alone is stored without it.
TEST_F(ToegestaneTijd, LengthAndTempoAloneOpenNoLogAndRecalculateNothing)
{
    m.Form_Load();
    m.tekst_getypt(Veld::Tempo, 1, QStringLiteral("400"));
    // Setting the allowed time back to its stored text means it no longer counts as a change.
    m.tekst_getypt(Veld::ToegestaneTijd, 1, QStringLiteral("80")); // back to the stored text
    m.btnOK_Click();
    EXPECT_TRUE(getoond.isEmpty());
    EXPECT_TRUE(m.gesloten);
    EXPECT_EQ(rubrieken[2].tem[1], m.txtTempo[1]);
    EXPECT_EQ(scoresregels[2], QStringLiteral("r_eindtijd1:85\tr_sprftn1:4\tr_tijdftn1:2\tr_ftntot1:6"));
}

// ---------------------------------------------------------------------------------------------
// The log window

namespace {

class LogVenster : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // Five headings, widths in the grid's units, and alignments written as words.
        wijzigingenlog.koppen = {"Rooster", "Combinatie", "Omloop", "Oude score", "Nieuwe score"};
        wijzigingenlog.breedtes = {"780", "6030", "750", "1110", "1230"};
        wijzigingenlog.uitlijningen = {"links", "links", "rechts", "rechts", "rechts"};
        wijzigingenlog.annuleren = true;
        // Each line holds schedule 4, a rider with horse, round 1, old score 6 and new score 7.
        for (int i = 1; i <= 3; ++i)
            codeWijzigingenlog::log_regel_toevoegen("4", QStringLiteral("R%1 met P%1").arg(i), "1", "6", "7");
    }
    ScriptedUi ui;
    frmLOGModel m;
};

} // namespace

TEST_F(LogVenster, GridHoldsHeadingsAnEmptyRowAndTheLines)
{
    // The argument is used as a width: with a single heading, the last column gets 10395 − 1785 =
    // 8610.
    m.Form_Load(10395);
    const FlexGrid& g = m.MSFlexGrid1;
    // The five rows are the heading row, one empty row and the three log lines.
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Cols(), 5);
    EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("Oude score"));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(g.TextMatrix(1, k), QString());
    EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("R3 met P3"));
    EXPECT_EQ(g.ColWidth(1), 6030);
    EXPECT_EQ(g.ColAlignment(2), flex::flexAlignRightCenter);
    EXPECT_TRUE(m.btnCancel_Visible);
    // geannuleerd stays true until OK is pressed.
    EXPECT_TRUE(codeHippodar::geannuleerd);
}

TEST_F(LogVenster, SelectedRowsArePaintedAsInTheScheduleGrid)
{
    codeHippodar::grid_achtergrondkleurwaarde = 0xFFFFFF;
    codeHippodar::grid_selectiekleurwaarde = 0xFFC0C0;
    m.Form_Load(10395);
    FlexGrid& g = m.MSFlexGrid1;
    const auto geselecteerd = [&g](int rij) { return g.cell_format(rij, 1).back_color == codeHippodar::grid_selectiekleurwaarde; };
    g.setRow(2);
    // A mouse press paints only the current row, row 2.
    m.MSFlexGrid1_MouseDown();
    EXPECT_TRUE(geselecteerd(2));
    EXPECT_FALSE(geselecteerd(3));

    g.setRowSel(4);
    m.MSFlexGrid1_MouseMove(0); // no button held: nothing repainted
    EXPECT_FALSE(geselecteerd(4));
    // With button 1 held, the rows from Row to RowSel are painted: rows 2 to 4.
    m.MSFlexGrid1_MouseMove(1);
    EXPECT_TRUE(geselecteerd(3) && geselecteerd(4));

    g.setRow(1);
    g.setRowSel(1);
    codeHippodar::kleuren_bezig = true; // a colouring under way: the selection event leaves it
    // While kleuren_bezig is set, the selection event changes no colours.
    m.MSFlexGrid1_SelChange();
    EXPECT_TRUE(geselecteerd(4));
    codeHippodar::kleuren_bezig = false;
    // Without it, the old painting is cleared and only the new selection, row 1, is painted.
    m.MSFlexGrid1_SelChange();
    EXPECT_FALSE(geselecteerd(2) || geselecteerd(4));
    EXPECT_TRUE(geselecteerd(1));
}

TEST_F(LogVenster, TwoColumnsAtLeastAndOnlyKnownAlignments)
{
    // Blank headings after the first still leave two columns.
    wijzigingenlog.koppen = {"Alleen", "", "", "", ""};
    wijzigingenlog.breedtes = {"", "", "", "", ""};
    // "Rechts" with a capital is not recognised and falls back to left; "center" gives centre
    // alignment.
    wijzigingenlog.uitlijningen = {"Rechts", "center", "", "", ""};
    // annuleren false hides the Cancel button.
    wijzigingenlog.annuleren = false;
    m.Form_Load(10395);
    EXPECT_EQ(m.MSFlexGrid1.Cols(), 2);
    EXPECT_EQ(m.MSFlexGrid1.ColWidth(0), 1440);
    EXPECT_EQ(m.MSFlexGrid1.ColWidth(1), 10395 - 1785);
    EXPECT_EQ(m.MSFlexGrid1.ColAlignment(0), flex::flexAlignLeftCenter);
    EXPECT_EQ(m.MSFlexGrid1.ColAlignment(1), flex::flexAlignCenterCenter);
    EXPECT_FALSE(m.btnCancel_Visible);
}

TEST_F(LogVenster, OkConfirmsAndClosingEmptiesTheLog)
{
    m.Form_Load(10395);
    m.btnOK_Click();
    EXPECT_TRUE(m.gesloten);
    EXPECT_FALSE(codeHippodar::geannuleerd);
    // Closing removes the log lines but keeps the headings, so the next log can reuse the columns.
    m.Form_Unload();
    EXPECT_FALSE(codeWijzigingenlog::log_heeft_regels());
    EXPECT_EQ(wijzigingenlog.koppen[0], QStringLiteral("Rooster")); // the columns stay
}

TEST_F(LogVenster, ExportWritesEveryRowOrKeepsTheOldFile)
{
    m.Form_Load(10395);
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("log"));
    ui.pick_file(pad);
    m.btnExport_Click();
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].kind, ScriptedUi::Kind::SaveFile);
    EXPECT_EQ(ui.shown()[0].prompt, QStringLiteral("Logbestand | Opslaan als"));
    EXPECT_EQ(ui.shown()[0].filter, QStringLiteral("ASCII-bestanden [txt]|*.txt|Alle bestanden|*.*"));
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray inhoud = bestand.readAll();
    // The file holds the headings, the empty grid row as four tabs, and every line, each ending in
    // CR LF.
    EXPECT_EQ(inhoud, QByteArray("Rooster\tCombinatie\tOmloop\tOude score\tNieuwe score\r\n\t\t\t\t\r\n"
                                            "4\tR1 met P1\t1\t6\t7\r\n4\tR2 met P2\t1\t6\t7\r\n4\tR3 met P3\t1\t6\t7\r\n"));
    bestand.close();

    // A path through a regular file cannot be written: the message, and the old file stays.
    ui.pick_file(pad + QStringLiteral("/onder"));
    // The failed save shows a message and leaves the earlier file as it was.
    m.btnExport_Click();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Het bestand kan niet worden opgeslagen.")});
    bestand.open(QIODevice::ReadOnly);
    EXPECT_EQ(bestand.readAll(), inhoud);

    // No file was picked for this call, so the dialog counts as cancelled and nothing is shown.
    m.btnExport_Click(); // cancelled: silent
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(LogVenster, PrintAlignsColumnsAndBreaksPagesWithoutRepeatingHeadings)
{
    // Sixty lines on a page 6000 high cannot fit on one page.
    for (int i = 4; i <= 60; ++i)
        codeWijzigingenlog::log_regel_toevoegen("4", QStringLiteral("R%1 met P%1").arg(i), "1", "6", "7");
    m.Form_Load(10395);
    RecordingPrinters printers;
    printers.namen = QStringList{"Kantoor"};
    printers.huidig = QStringLiteral("Kantoor");
    printers.hoogte = 6000;
    m.btnPrint_Click();
    std::vector<PrintOperation> teksten;
    for (const auto& o : printers.getekend)
        if (o.kind == PrintOperation::Kind::Text)
            teksten.push_back(o);
    ASSERT_FALSE(teksten.empty());
    EXPECT_EQ(teksten[0].text, QStringLiteral("Rooster"));
    EXPECT_DOUBLE_EQ(teksten[0].y, 567);
    // Printing starts at 567 from both the top and the left edge.
    EXPECT_DOUBLE_EQ(teksten[0].x, 567);
    // "Omloop" ends at the right edge of its column.
    for (const auto& t : teksten)
        if (t.text == u"Omloop") {
            // Right-aligned text is placed so that it ends at the right edge of its column: 567 +
            // 780 + 6030 + 750 = 8127.
            EXPECT_DOUBLE_EQ(t.x + t.text.size() * RecordingPrintDevice::char_width(t.font), 567 + 780 + 6030 + 750);
        }
    int koppen = 0, paginas = 0;
    for (const auto& o : printers.getekend) {
        if (o.kind == PrintOperation::Kind::Text && o.text == u"Rooster")
            ++koppen;
        if (o.kind == PrintOperation::Kind::NewPage)
            ++paginas;
    }
    // The headings are printed once, even though at least one new page is started.
    EXPECT_EQ(koppen, 1);
    EXPECT_GE(paginas, 1);
}

TEST_F(LogVenster, OnThePdfPrinterThePagesGoToTheFileNamedInTheSaveDialog)
{
    m.Form_Load(10395);
    RecordingPrinters printers;
    printers.huidig = Printers::pdf_bestand();
    codeHippodar::roosternummer = 4;
    QTemporaryDir map;
    codeHippodar::paden[codeHippodar::PAD_DOCUMENTEN] = map.path() + u'/';
    const QString pad = map.filePath(QStringLiteral("log004.pdf"));

    // A cancelled save dialog prints nothing and writes no file.
    ui.cancel_file();
    m.btnPrint_Click();
    EXPECT_TRUE(printers.gevraagd.empty());
    EXPECT_FALSE(QFile::exists(pad));

    ui.pick_file(pad);
    m.btnPrint_Click();
    ASSERT_EQ(ui.shown().size(), 2u);
    EXPECT_EQ(ui.shown()[1].file_name, pad);
    // Checks the text that ended up in the PDF, and so needs an external tool to read it back.
    const std::optional<QString> tekst = pdf_tekst(pad);
    ASSERT_TRUE(tekst) << "poppler-utils is not installed or the PDF is unreadable";
    EXPECT_TRUE(tekst->contains(QStringLiteral("Oude score")));
    EXPECT_TRUE(tekst->contains(QStringLiteral("R3 met P3")));
}

// ---------------------------------------------------------------------------------------------
// The class list

namespace {

bool dialoog_bevestigd = true;
int dialogen = 0;
// Registered as the allowed-time dialog; it counts the times it is opened and answers through
// geannuleerd.
void toegestane_tijd_venster(QWidget*)
{
    ++dialogen;
    codeHippodar::geannuleerd = !dialoog_bevestigd;
}

class RubriekenLijst : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        dialogen = 0;
        dialoog_bevestigd = true;
        frmRubriekenModel::registreer_toegestane_tijd_venster(toegestane_tijd_venster);
        codeHippodar::singlesignin = 1;
        codeHippodar::veldorineeditrubriek = 1;
        // Classes 1 and 2 form one group and class 5 another; the slash separates the groups.
        codeHippodar::roosterinfo.rrubi = QStringLiteral("1,2/5");
        for (int r : {1, 2, 5}) {
            tRUBRIEK& rubriek = rubrieken[size_t(r)];
            rubriek.id = QString::number(r);
            rubriek.klasse = QStringLiteral("B");
            rubriek.cat = QStringLiteral("P");
            rubriek.discode = QStringLiteral("S");
            rubriek.oms = QStringLiteral("Springen %1").arg(r);
        }
        // Class 5 differs in date, level, category, discipline code and course number, so its line
        // is built differently.
        tRUBRIEK& vijf = rubrieken[5];
        vijf.dtm = QStringLiteral("12-05-2024");
        vijf.klasse = QStringLiteral("Z");
        vijf.cat = QStringLiteral("B");
        vijf.discode = QStringLiteral("MV");
        vijf.oms = QStringLiteral("Enkelspan");
        vijf.pid = QStringLiteral("3");
    }
    void TearDown() override
    {
        frmRubriekenModel::registreer_toegestane_tijd_venster(nullptr);
        SchoneToestand::TearDown();
    }
    ScriptedUi ui;
    RecordingMainWindowServices diensten;
    frmRubriekenModel m;
};

} // namespace

TEST_F(RubriekenLijst, LinesPerGroupWithSeparators)
{
    m.Form_Load();
    ASSERT_EQ(m.lstRubrieken.size(), 4u);
    // Class 1 has no date, so its line starts with the level and category.
    EXPECT_EQ(m.lstRubrieken[0].tekst, QStringLiteral("B/P     Springen 1")); // no date: trimmed
    EXPECT_EQ(m.lstRubrieken[1].ItemData, 2);
    // Between two groups comes a line of 81 "=" that has ItemData 0, so it does not stand for a
    // class.
    EXPECT_EQ(m.lstRubrieken[2].tekst, QString(81, u'='));
    EXPECT_EQ(m.lstRubrieken[2].ItemData, 0);
    EXPECT_EQ(m.lstRubrieken[3].tekst, QStringLiteral("12-05-2024     Z/1sp-pa     Enkelspan (3 parcours)"));
    EXPECT_EQ(m.lstRubrieken[3].ItemData, 5);

    // Empty elements, numbers outside the records and classes without an id give no line.
    m.vul_rubriekenlijst(QStringLiteral("1,,3001,-4,7"));
    ASSERT_EQ(m.lstRubrieken.size(), 1u);
    EXPECT_EQ(m.lstRubrieken[0].ItemData, 1);
}

TEST_F(RubriekenLijst, SeparatorAloneIsNoChoice)
{
    for (const int modus : {1, 0}) {
        // Edit mode (1) accepts several classes; view mode (0) wants exactly one. Each mode has
        // its own message when only the separator is chosen.
        codeHippodar::veldorineeditrubriek = int16_t(modus);
        m.Form_Load();
        m.lstRubrieken[2].Selected = true;
        m.btnBewerkenToegestaneTijd_Click();
    }
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("Selecteer 1 of meer rubrieken."),
                                          QStringLiteral("Selecteer 1 rubriek.")}));
    EXPECT_EQ(dialogen, 0);
    // In view mode the button caption changes to looking at the times instead of editing them.
    EXPECT_EQ(m.btnBewerkenToegestaneTijd, QStringLiteral("Bekijk de toegestanetijd en het aantalstrafpunten/aantalseconden"));
}

TEST_F(RubriekenLijst, ConfirmedChangeRefreshesOnceAndSavesOnce)
{
    m.Form_Load();
    for (const size_t i : {0u, 2u, 3u})
        m.lstRubrieken[i].Selected = true;
    dialoog_bevestigd = false;
    m.btnBewerkenToegestaneTijd_Click();
    // The separator at index 2 is left out, so only classes 1 and 5 are passed to the dialog.
    EXPECT_EQ(codeRubrieken::geselecteerde_rubrieken, QStringLiteral("1\t5"));
    // A refused dialog refreshes nothing and marks nothing as changed.
    EXPECT_TRUE(diensten.calls.isEmpty());
    EXPECT_FALSE(codeHippodar::gewijzigd);

    dialoog_bevestigd = true;
    diensten.opslaan_antwoord = false; // a failed save keeps the data marked as changed
    m.btnBewerkenToegestaneTijd_Click();
    EXPECT_EQ(dialogen, 2);
    // A confirmed dialog refreshes the schedule once, in this order, and then saves once.
    EXPECT_EQ(diensten.calls,
              (QStringList{QStringLiteral("vulrooster(Private Sub btnBewerkenToegestaneTijd_Click,True)"),
                           QStringLiteral("vullabels"), QStringLiteral("bereken_starttijden"),
                           QStringLiteral("toon_aantal_combinaties"), QStringLiteral("bepaal_barrage(,True)"),
                           QStringLiteral("BestandOpslaanOpdracht(False,save)")}));
    // The save answered false, so the data stays marked as changed, and the list stays open.
    EXPECT_TRUE(codeHippodar::gewijzigd);
    EXPECT_FALSE(m.gesloten);
}
