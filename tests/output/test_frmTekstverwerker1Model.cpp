/*
 * Tests the output-options model for each output kind without showing a window: each case sets the
 * kind, runs Form_Load, and then checks or drives the model's fields and click handlers. The
 * record publicatie_instellingen, the cancelled flag geannuleerd, the printer orientation and the
 * list folder are shared globals that SchoneToestand resets around each test. Where a test writes
 * back to the record, btnOK_Click or btnSavePublicatieInstellingen_Click does the writing, while
 * btnCancel_Click leaves the record as it was. Positions and heights are in twips, and one row is
 * 255.
 */
#include "output/frmTekstverwerker1Model.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarVertaal.h"
#include "output/Opmaakdiensten.h"
#include "output/Uitvoeropties.h"
#include "platform/Printer.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using M = frmTekstverwerker1Model;

namespace {

// Stands in for the layout dialogs and records the name of each one opened, in order. It registers
// itself on construction and unregisters on destruction, so it is in effect only while a test
// keeps it in scope.
struct RecordingOpmaakdiensten : Opmaakdiensten {
    RecordingOpmaakdiensten() { registreer_opmaakdiensten(this); }
    ~RecordingOpmaakdiensten() override { registreer_opmaakdiensten(nullptr); }
    QStringList calls;
    // A layout dialog clears the flag, as a dialog's OK does.
    void toon_opmaak_algemeen(QWidget*) override { roep(u"toon_opmaak_algemeen"_qs); }
    void toon_opmaak_startlijst(QWidget*) override { roep(u"toon_opmaak_startlijst"_qs); }
    void toon_opmaak_uitslag(QWidget*) override { roep(u"toon_opmaak_uitslag"_qs); }
    void toon_opmaak_html(QWidget*) override { roep(u"toon_opmaak_html"_qs); }
    // Clears geannuleerd on purpose, so a test that then finds the flag set knows that the model
    // itself set it again after the dialog.
    void roep(const QString& naam)
    {
        calls << naam;
        geannuleerd = false;
    }
};

class UitvoeroptiesModel : public SchoneToestand {
protected:
    // Starts each test in portrait (Orientation 1) and points the list folder at a fresh temporary
    // folder. The trailing slash is needed because the saved file name is appended straight to
    // this path.
    void SetUp() override
    {
        SchoneToestand::SetUp();
        printer().Orientation = 1;
        paden[PAD_LIJSTEN] = map.path() + u'/';
    }
    // Resets the orientation, because tests that confirm landscape leave it at 2.
    void TearDown() override
    {
        printer().Orientation = 1;
        SchoneToestand::TearDown();
    }

    // The kind must be stored in the global before Form_Load, because loading reads it to choose
    // the caption, frames and boxes.
    static M laad(const QString& soort)
    {
        ::Uitvoeropties::uitvoersoort = soort;
        M model;
        model.Form_Load();
        return model;
    }

    QTemporaryDir map;
    ScriptedUi ui;
};

} // namespace

// Each row of the table gives a kind and what its form must show. Frames that are not listed must
// be hidden, and every listed frame sits at Left 5760 with the given Top.
TEST_F(UitvoeroptiesModel, EachKindShowsItsCaptionTextFramesAndBoxes)
{
    // Set so the check below shows that the notes box is ticked only where it is enabled
    // (tekstverwerker_uitslag) and reads 0 for every other kind despite the flag.
    publicatie_instellingen.notitiessecretariaatvlag = true;
    const QString standaard = u"Geef aan welke informatie (naast ruiter en paard) moet worden weergegeven."_qs;
    struct Geval {
        QString soort, caption, toelichting;
        std::vector<std::pair<Kader M::*, int>> kaders; // shown, with their tops
        bool uitslagvakken, vrije_velden, notities, opslaan;
        QString opmaak;
    };
    const Geval gevallen[] = {
        {u"afdruk_startlijst"_qs, u"Startlijst | Afdrukken"_qs, u"Vink aan welke extra informatie naar de printer moet."_qs,
         {{&M::frameCombinatiesMetAsterisk, 1200}, {&M::framePrinterinstelling, 1935}}, false, false, false, false,
         u"Startlijst"_qs},
        {u"tekstverwerker_startlijst"_qs, u"Naar tekstverwerker"_qs, standaard,
         {{&M::frameCombinatiesMetAsterisk, 1200}, {&M::framePapierstand, 1935}}, false, false, false, false,
         u"Startlijst"_qs},
        {u"afdruk_uitslag"_qs, u"Uitslag | Afdrukken"_qs, standaard,
         {{&M::frameCombinatiesMetHC, 1200}, {&M::frameAantalCombinaties, 1935}, {&M::framePrinterinstelling, 4350}},
         true, false, false, false, u"Uitslag"_qs},
        {u"tekstverwerker_uitslag"_qs, u"Uitslag | Naar Tekstverwerker"_qs, standaard,
         {{&M::frameCombinatiesMetHC, 1200}, {&M::frameAantalCombinaties, 1935}, {&M::framePapierstand, 4350}},
         true, false, true, false, u"Uitslag"_qs},
        {u"html_uitslag"_qs, u"Uitslag | Opslaan als HTML"_qs, standaard,
         {{&M::frameCombinatiesMetHC, 1200}, {&M::frameAantalCombinaties, 1935}}, true, true, false, true, u"Uitslag"_qs},
        {u"xls_uitslag"_qs, u"Uitslag | Naar Excel [XLS]"_qs,
         standaard + u"\r\nTIP: Gebruik de menukeuze 'Bestand | Uitslagen | Naar Excel' als er meerdere roosters geselecteerd moeten worden."_qs,
         {{&M::frameCombinatiesMetHC, 1200}}, true, false, false, false, u"Opmaak"_qs},
    };
    // All five frames, so each frame is checked for being hidden as well as for being shown.
    const std::vector<Kader M::*> alle = {&M::frameCombinatiesMetAsterisk, &M::frameCombinatiesMetHC,
                                          &M::frameAantalCombinaties, &M::framePrinterinstelling, &M::framePapierstand};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.soort.toStdString());
        const M m = laad(g.soort);
        EXPECT_EQ(m.Caption, g.caption);
        EXPECT_EQ(m.lblToelichting, g.toelichting);
        for (Kader M::*kader : alle) {
            // A frame is expected visible exactly when the case lists it; gevonden also supplies
            // its expected Top.
            const auto gevonden = std::find_if(g.kaders.begin(), g.kaders.end(), [&](auto& k) { return k.first == kader; });
            EXPECT_EQ((m.*kader).Visible, gevonden != g.kaders.end());
            if (gevonden != g.kaders.end()) {
                EXPECT_EQ((m.*kader).Top, gevonden->second);
                EXPECT_EQ((m.*kader).Left, 5760);
            }
        }
        for (const Vinkvak* vak : {&m.chkToonJuryScores, &m.chkToonJuryRangordes, &m.chkZuiverheid, &m.chkPrijzengeld})
            EXPECT_EQ(vak->Visible, g.uitslagvakken);
        EXPECT_EQ(m.chkVrijVeld[1].Visible, g.vrije_velden);
        EXPECT_EQ(m.chkVrijVeld[2].Visible, g.vrije_velden);
        EXPECT_EQ(m.chkVermeldNotitiesSecretariaat.Enabled, g.notities);
        EXPECT_EQ(m.chkVermeldNotitiesSecretariaat.Value, g.notities ? 1 : 0);
        EXPECT_EQ(m.btnSavePublicatieInstellingen.Enabled, g.opslaan);
        EXPECT_EQ(m.btnSavePublicatieInstellingen.Caption,
                  g.opslaan ? u"Gebruik deze instellingen voor het uploaden van html-uitslagen"_qs
                            : u"Gebruik deze instellingen voor het uploaden van ..."_qs);
        EXPECT_EQ(m.btnOpmaak.Caption, g.opmaak);
        EXPECT_FALSE(m.chkRuiterKNHSnummer.Visible);
        EXPECT_FALSE(m.chkFactuurVoldaan.Visible);
        EXPECT_FALSE(m.chkRuiterNaam.Enabled);
        EXPECT_EQ(m.chkDierNaam.Value, 1);
        // Loading leaves the cancelled flag set, so any use of the form that does not end in OK
        // counts as cancelled.
        EXPECT_TRUE(geannuleerd);
    }
}

TEST_F(UitvoeroptiesModel, OneLineStartListLaysOutItsRowsAndScrollsAFewRows)
{
    // The start list to the printer uses the one-line layout, which places boxes in a single
    // column one row (255) apart.
    const M m = laad(u"afdruk_startlijst"_qs);
    // Hidden boxes take no row; the region box follows the club box.
    EXPECT_EQ(m.chkDierNaam.Top, 5 * 255);
    EXPECT_EQ(m.chkKlasse.Top, 9 * 255);
    EXPECT_EQ(m.chkSpoorbreedte.Top, 13 * 255);
    EXPECT_EQ(m.chkVereniging.Top, 15 * 255);
    EXPECT_EQ(m.chkKring.Top, 16 * 255);
    EXPECT_EQ(m.chkVerPlaats.Top, 17 * 255);
    EXPECT_EQ(m.chkLandVlag.Top, 21 * 255);
    EXPECT_FALSE(m.chkDierEigenaar.Visible);
    // 22 rows and one empty row: 5865 in a viewport of 5175.
    EXPECT_EQ(m.picContainer_Height, 5865);
    EXPECT_TRUE(m.VScroll1.Enabled);
    EXPECT_EQ(m.VScroll1.Max, 510);
    EXPECT_EQ(m.VScroll1.SmallChange, 255);
    // LargeChange is ten rows (10 × 255), and SmallChange is one row.
    EXPECT_EQ(m.VScroll1.LargeChange, 2550);
}

TEST_F(UitvoeroptiesModel, TwoLineWebResultAndTheSwitchToOneLine)
{
    // Two-line mode, with the owner column ticked in the record, so the owner box must appear and
    // then keep its tick after the switch.
    publicatie_instellingen.algemeen_dubbeleregels = true;
    publicatie_instellingen.diereigenaarkolomvlag = true;
    M m = laad(u"html_uitslag"_qs);
    EXPECT_TRUE(m.optAantalRegels[1]);
    // Each entry holds a box, its Left and its row. In two-line mode boxes share rows at Left 0,
    // 240, 1440 and 2880, so for example Fokker sits beside Eigenaar on row 5.
    const std::tuple<const Vinkvak*, int, int> plaatsen[] = {
        {&m.chkRuiterNaam, 0, 4}, {&m.chkDierEigenaar, 240, 5}, {&m.chkDierFokker, 1440, 5},
        {&m.chkDierNaam, 0, 6}, {&m.chkDierStamboek, 1440, 6}, {&m.chkDierGeslacht, 240, 7},
        {&m.chkDierKleur, 1440, 7}, {&m.chkDierJaar, 2880, 7}, {&m.chkDierLeeftijd, 240, 8},
        {&m.chkDierVader, 1440, 8}, {&m.chkDierVadervanmoeder, 2880, 8}, {&m.chkDierFEInummer, 240, 9},
        {&m.chkDierChipnummer, 1440, 9}, {&m.chkKlasse, 0, 10}, {&m.chkToonJuryScores, 0, 23},
        {&m.chkToonJuryRangordes, 240, 24}, {&m.chkVrijVeld[2], 0, 28}};
    for (const auto& [vak, x, rij] : plaatsen) {
        SCOPED_TRACE(vak->Caption.toStdString());
        EXPECT_EQ(vak->Left, x);
        EXPECT_EQ(vak->Top, rij * 255);
        EXPECT_TRUE(vak->Visible);
    }
    // 30 rows × 255 = 7650, so Max = 7650 − 5355 = 2295.
    EXPECT_EQ(m.picContainer_Height, 7650);
    EXPECT_EQ(m.VScroll1.Max, 2295);

    // Scrolls to the bottom, which moves the panel up by the scroll value.
    m.VScroll1.Value = 2295;
    m.VScroll1_Change();
    EXPECT_EQ(m.picContainer_Top, -2295);
    // Switching to one line hides the owner box and drops one row (7395 = 29 × 255). The scroll
    // value is clamped to the new Max of 2040, and the panel top follows it.
    m.optAantalRegels_Click(0);
    EXPECT_TRUE(m.optAantalRegels[0]);
    EXPECT_FALSE(m.optAantalRegels[1]);
    EXPECT_FALSE(m.chkDierEigenaar.Visible);
    EXPECT_EQ(m.chkDierEigenaar.Value, 1);
    EXPECT_EQ(m.picContainer_Height, 7395);
    EXPECT_EQ(m.VScroll1.Max, 2040);
    EXPECT_EQ(m.VScroll1.Value, 2040);
    EXPECT_EQ(m.picContainer_Top, -2040);

    // OK keeps the owner tick even though its box is now hidden, and stores the one-line choice.
    m.btnOK_Click();
    EXPECT_TRUE(publicatie_instellingen.diereigenaarkolomvlag);
    EXPECT_FALSE(publicatie_instellingen.algemeen_dubbeleregels);
}

TEST_F(UitvoeroptiesModel, CopiesAreTheLeadingNumberRoundedToEvenWithinOneTo99)
{
    // Each entry pairs the typed text with the copies expected. The leading number counts, halves
    // round to the even neighbour (2.5 → 2, 3.5 → 4), and the result is clamped to 1..99, so
    // empty, "0" and "-4" all give 1.
    const std::pair<QString, int16_t> gevallen[] = {
        {u""_qs, 1}, {u"abc"_qs, 1}, {u"0"_qs, 1}, {u"12abc"_qs, 12}, {u" 2.5"_qs, 2}, {u"3.5"_qs, 4},
        {u"100"_qs, 99}, {u"150"_qs, 99}, {u"-4"_qs, 1},
        {u"70000"_qs, 5}, // too large to store: the old value stays
    };
    M m = laad(u"afdruk_uitslag"_qs);
    for (const auto& [tekst, verwacht] : gevallen) {
        SCOPED_TRACE(tekst.toStdString());
        // A fresh record each time, preset to 5, shows which inputs leave the old value in place.
        tPublicatieInstellingen record;
        record.aantal_afdrukken = 5;
        m.Text1 = tekst;
        m.vul_publicatie_instellingen(record);
        EXPECT_EQ(record.aantal_afdrukken, verwacht);
    }
}

// Changes boxes, paper orientation and copies and then cancels; the global record must compare
// equal to its copy from before loading.
TEST_F(UitvoeroptiesModel, AnnulerenLeavesTheRecordAndTheFlagAsTheyWere)
{
    publicatie_instellingen.kringkolomvlag = true;
    publicatie_instellingen.papierstand = u"portrait"_qs;
    const tPublicatieInstellingen voor = publicatie_instellingen;
    M m = laad(u"tekstverwerker_uitslag"_qs);
    m.chkKring.Value = 0;
    m.chkHoogte.Value = 1;
    m.optPapierStand = {false, true};
    m.Text1 = u"7"_qs;
    m.btnCancel_Click();
    EXPECT_EQ(publicatie_instellingen, voor);
    EXPECT_TRUE(geannuleerd);
}

TEST_F(UitvoeroptiesModel, OkWritesTheFixedFlagsTheCategoriesAndKeepsHiddenResultTicks)
{
    // Presets every flag to the opposite of what OK forces, or to a value OK must keep, and then
    // confirms a start list to the printer.
    auto& p = publicatie_instellingen;
    p.ruiternaamkolomvlag = false;
    p.diernaamkolomvlag = false;
    p.ruiterknhsnummerkolomvlag = true;
    p.factuurvoldaankolomvlag = true;
    p.categoriekolomvlag = true;
    p.lcategoriekolomvlag = false;
    p.toonjuryscoreskolomvlag = true;
    p.prijzengeldkolomvlag = true;
    p.notitiessecretariaatvlag = true;
    p.vrijveldkolomvlag = {true, true, true};
    p.voorkolomvlag2 = true;
    p.puntenkolomvlag[3] = true;
    p.uitslag_combinatiesvlag = 4;
    p.papierstand = u"portrait"_qs;
    M m = laad(u"afdruk_startlijst"_qs);
    m.btnOK_Click();
    EXPECT_FALSE(geannuleerd);
    // OK forces both name columns on and turns off the hidden member-number and invoice columns;
    // both category flags end up set.
    EXPECT_TRUE(p.ruiternaamkolomvlag);
    EXPECT_TRUE(p.diernaamkolomvlag);
    EXPECT_FALSE(p.ruiterknhsnummerkolomvlag);
    EXPECT_FALSE(p.factuurvoldaankolomvlag);
    EXPECT_TRUE(p.categoriekolomvlag);
    EXPECT_TRUE(p.lcategoriekolomvlag);
    // The result-only flags are kept because their boxes are not shown for a start list.
    EXPECT_TRUE(p.toonjuryscoreskolomvlag);
    EXPECT_TRUE(p.prijzengeldkolomvlag);
    // The notes flag is cleared, matching the disabled, unticked notes box that every kind except
    // tekstverwerker_uitslag shows.
    EXPECT_FALSE(p.notitiessecretariaatvlag);
    EXPECT_FALSE(p.vrijveldkolomvlag[1]);
    EXPECT_FALSE(p.vrijveldkolomvlag[2]);
    EXPECT_TRUE(p.vrijveldkolomvlag[0]); // not the dialog's
    EXPECT_TRUE(p.voorkolomvlag2);
    EXPECT_TRUE(p.puntenkolomvlag[3]);
    EXPECT_EQ(p.uitslag_combinatiesvlag, 4); // its options stay hidden for start lists
    // The copies field after loading yields 1, replacing whatever the record held.
    EXPECT_EQ(p.aantal_afdrukken, 1);
    // A start list to the printer shows the printer frame rather than the paper frame, so the
    // paper orientation and the printer stay portrait.
    EXPECT_EQ(p.papierstand, u"portrait"_qs);
    EXPECT_EQ(printer().Orientation, 1);
}

TEST_F(UitvoeroptiesModel, GroupsFollowTheRecordAndTheKind)
{
    auto& p = publicatie_instellingen;
    p.deelnemersmethc = false;
    p.papierstand = u"landscape"_qs;
    p.uitslag_combinatiesvlag = 3;
    {
        // Results to the printer always mention HC entries; "liggend" sets the printer too.
        M m = laad(u"afdruk_uitslag"_qs);
        EXPECT_TRUE(m.optHC[0]);
        EXPECT_TRUE(m.optPrinterStand[1]);
        EXPECT_TRUE(m.optUitslagCombinaties[3]);
        m.btnOK_Click();
        EXPECT_TRUE(p.deelnemersmethc);
        EXPECT_EQ(p.papierstand, u"landscape"_qs);
        EXPECT_EQ(printer().Orientation, 2);
    }
    {
        // Reset so the HTML case shows that its HC option follows the record.
        p.deelnemersmethc = false;
        M m = laad(u"html_uitslag"_qs);
        EXPECT_TRUE(m.optHC[1]);
    }
    {
        // The word processor shows the paper frame, so its portrait option is written back.
        M m = laad(u"tekstverwerker_uitslag"_qs);
        m.optPapierStand = {true, false};
        m.btnOK_Click();
        EXPECT_EQ(p.papierstand, u"portrait"_qs);
    }
    {
        // Excel shows neither orientation nor selector: both keep their values.
        p.papierstand = u"landscape"_qs;
        M m = laad(u"xls_uitslag"_qs);
        m.btnOK_Click();
        EXPECT_EQ(p.papierstand, u"landscape"_qs);
        EXPECT_EQ(p.uitslag_combinatiesvlag, 3);
    }
    // Stored selectors outside the options, 7 and −1, leave every option clear, and OK leaves the
    // stored value unchanged.
    for (int16_t buiten : {int16_t(7), int16_t(-1)}) {
        p.uitslag_combinatiesvlag = buiten;
        M m = laad(u"afdruk_uitslag"_qs);
        EXPECT_EQ(std::count(m.optUitslagCombinaties.begin(), m.optUitslagCombinaties.end(), true), 0);
        m.btnOK_Click();
        EXPECT_EQ(p.uitslag_combinatiesvlag, buiten);
    }
}

// The rank box is enabled only while the scores box is ticked, and it keeps its own tick while it
// is disabled.
TEST_F(UitvoeroptiesModel, RankPerJudgeFollowsTheScoresBoxButKeepsItsTick)
{
    publicatie_instellingen.toonjuryscoreskolomvlag = true;
    publicatie_instellingen.toonjuryrangordeskolomvlag = true;
    M m = laad(u"tekstverwerker_uitslag"_qs);
    EXPECT_TRUE(m.chkToonJuryRangordes.Enabled);
    m.chkToonJuryScores.Value = 0;
    // The handler is called directly because changing Value alone does not run it.
    m.chkToonJuryScores_Click();
    EXPECT_FALSE(m.chkToonJuryRangordes.Enabled);
    m.btnOK_Click();
    EXPECT_TRUE(publicatie_instellingen.toonjuryrangordeskolomvlag);
    EXPECT_FALSE(publicatie_instellingen.toonjuryscoreskolomvlag);
}

// A portrait record makes the printer dialog open at orientation 1. Picking 2 selects the
// landscape option, and a cancelled dialog keeps that option, with the next dialog opening at 2.
TEST_F(UitvoeroptiesModel, PrinterSetupStartsFromTheOrientationAndCancelChangesNothing)
{
    publicatie_instellingen.papierstand = u"portrait"_qs;
    M m = laad(u"afdruk_startlijst"_qs);
    // The scripted choice applies to the next printer dialog shown.
    ui.pick_orientation(2);
    m.btnPrinterinstelling_Click(nullptr);
    EXPECT_EQ(ui.shown().back().kind, ScriptedUi::Kind::PrinterSetup);
    EXPECT_EQ(ui.shown().back().orientation, 1);
    EXPECT_TRUE(m.optPrinterStand[1]);
    ui.cancel_printer_setup();
    m.btnPrinterinstelling_Click(nullptr);
    EXPECT_EQ(ui.shown().back().orientation, 2);
    EXPECT_TRUE(m.optPrinterStand[1]);
    EXPECT_FALSE(m.optPrinterStand[0]);
}

TEST_F(UitvoeroptiesModel, CaptionsFollowTheOutputVocabularyAndStayOnASecondRun)
{
    // The "EN" vocabulary translates the rider caption but leaves Rugnummer as it is.
    uitvoertaal = u"EN"_qs;
    M m = laad(u"afdruk_uitslag"_qs);
    EXPECT_EQ(m.chkRuiterNaam.Caption, u"Rider"_qs);
    EXPECT_EQ(m.chkRugnummer.Caption, u"Rugnummer"_qs); // not translated

    // The "KWPN" vocabulary relabels three boxes. Repeating the layout with schik_velden(1) must
    // keep those captions and not look them up again from the relabelled text.
    uitvoertaal = u"KWPN"_qs;
    m = laad(u"afdruk_uitslag"_qs);
    for (int keer = 0; keer < 2; ++keer) {
        EXPECT_EQ(m.chkRuiterNaam.Caption, u"Paard"_qs);
        EXPECT_EQ(m.chkDierNaam.Caption, u"Vader"_qs);
        EXPECT_EQ(m.chkWoonplaats.Caption, u"Fokker"_qs);
        m.schik_velden(1);
    }
}

// A description that is blank or only spaces is replaced by "Vrij veld N", both in the caption and
// in the global descriptions list, and the replacement stays after the form closes.
TEST_F(UitvoeroptiesModel, BlankFreeFieldDescriptionsGetTheirNumberForGood)
{
    vrijveld_omschrijving[1] = u"  "_qs;
    vrijveld_omschrijving[2] = u"Sponsor"_qs;
    const M m = laad(u"html_uitslag"_qs);
    EXPECT_EQ(m.chkVrijVeld[1].Caption, u"Vrij veld 1"_qs);
    EXPECT_EQ(m.chkVrijVeld[2].Caption, u"Sponsor"_qs);
    EXPECT_EQ(vrijveld_omschrijving[1], u"Vrij veld 1"_qs);
    // An empty description is filled in the same way, even by a kind whose form hides the
    // free-field boxes.
    vrijveld_omschrijving[2].clear();
    laad(u"afdruk_startlijst"_qs);
    EXPECT_EQ(vrijveld_omschrijving[2], u"Vrij veld 2"_qs);
}

TEST_F(UitvoeroptiesModel, SaveForUploadWritesTheChoicesButNotTheRecord)
{
    // Saving for upload writes the current ticks to PublicatieUitslag.ini in the list folder as
    // CRLF-separated key=True/False lines. The in-memory record stays as it was, so a later cancel
    // leaves it equal to its earlier copy.
    const tPublicatieInstellingen voor = publicatie_instellingen;
    M m = laad(u"html_uitslag"_qs);
    m.chkKring.Value = 1;
    m.optHC = {false, true};
    // The return value reports whether the file was written.
    EXPECT_TRUE(m.btnSavePublicatieInstellingen_Click());
    const QByteArray bestand = testfiles::read_bytes(map.filePath(u"PublicatieUitslag.ini"_qs));
    EXPECT_TRUE(bestand.contains("\r\nkringkolomvlag=True\r\n"));
    EXPECT_TRUE(bestand.contains("\r\nruiternaamkolomvlag=True\r\n"));
    EXPECT_TRUE(bestand.contains("\r\ndeelnemersmethc=False\r\n"));
    m.btnCancel_Click();
    EXPECT_EQ(publicatie_instellingen, voor);
    EXPECT_TRUE(geannuleerd);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(UitvoeroptiesModel, SaveForUploadThatCannotWriteSaysSo)
{
    // A regular file used as a folder makes the write fail.
    const QString bestand = map.filePath(u"gewoon_bestand"_qs);
    ASSERT_TRUE(testfiles::write_bytes(bestand, "x"));
    paden[PAD_LIJSTEN] = bestand + u'/'; // a folder through a regular file
    const tPublicatieInstellingen voor = publicatie_instellingen;
    M m = laad(u"html_uitslag"_qs);
    m.chkHoogte.Value = 1;
    EXPECT_FALSE(m.btnSavePublicatieInstellingen_Click());
    // Exactly one message, of the form "Error …" and naming the full target path, and the record
    // stays as it was.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith(u"Error "_qs));
    EXPECT_TRUE(ui.messages()[0].contains(u"' bij het maken van het bestand '"_qs + bestand + u"/PublicatieUitslag.ini'"_qs));
    EXPECT_EQ(publicatie_instellingen, voor);
}

TEST_F(UitvoeroptiesModel, LayoutButtonsOpenTheKindsDialogAndLeaveTheDialogCancelled)
{
    // Kept alive for the whole loop so that each model's layout buttons reach it.
    RecordingOpmaakdiensten opmaak;
    // The kind of dialog the layout button opens for each output kind; Excel opens none, which an
    // empty name stands for.
    const std::pair<QString, QString> gevallen[] = {
        {u"afdruk_startlijst"_qs, u"toon_opmaak_startlijst"_qs}, {u"tekstverwerker_startlijst"_qs, u"toon_opmaak_startlijst"_qs},
        {u"afdruk_uitslag"_qs, u"toon_opmaak_uitslag"_qs}, {u"tekstverwerker_uitslag"_qs, u"toon_opmaak_uitslag"_qs},
        {u"html_uitslag"_qs, u"toon_opmaak_html"_qs}, {u"xls_uitslag"_qs, QString()},
    };
    for (const auto& [soort, aanroep] : gevallen) {
        SCOPED_TRACE(soort.toStdString());
        opmaak.calls.clear();
        M m = laad(soort);
        m.btnOpmaak_Click(nullptr);
        // Even though the recorder clears the flag, it is set again after each button, so visiting
        // a layout dialog never confirms the options.
        EXPECT_EQ(opmaak.calls, aanroep.isEmpty() ? QStringList() : QStringList{aanroep});
        EXPECT_TRUE(geannuleerd);
        m.btnOpmaakAlgemeen_Click(nullptr);
        EXPECT_EQ(opmaak.calls.last(), u"toon_opmaak_algemeen"_qs);
        EXPECT_TRUE(geannuleerd);
    }
}

// Replaces the options window with a function that loads a model and, if bevestigen is set,
// confirms it. toon_uitvoeropties must store the kind before the window runs and return true only
// after OK.
TEST_F(UitvoeroptiesModel, ShowingSetsTheKindAndTellsWhetherTheUserConfirmed)
{
    // Static so the capture-less lambda can reach them.
    static bool bevestigen = false;
    static QString gezien;
    ::Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) {
        gezien = ::Uitvoeropties::uitvoersoort;
        M m;
        m.Form_Load();
        if (bevestigen)
            m.btnOK_Click();
    });
    bevestigen = true;
    EXPECT_TRUE(::Uitvoeropties::toon_uitvoeropties(u"xls_uitslag"_qs, nullptr));
    EXPECT_EQ(gezien, u"xls_uitslag"_qs);
    bevestigen = false;
    EXPECT_FALSE(::Uitvoeropties::toon_uitvoeropties(u"afdruk_uitslag"_qs, nullptr));
    // The kind stays set after a cancelled showing.
    EXPECT_EQ(::Uitvoeropties::uitvoersoort, u"afdruk_uitslag"_qs);
    ::Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
}
