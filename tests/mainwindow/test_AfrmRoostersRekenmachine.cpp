/*
 * Tests how a grid cell becomes a calculator choice, and how the click handler runs around that
 * choice. kies_rekenmachine reads the current cell, the method in rcom, the rule date and the test
 * type found for the row's entry. It returns a Keuze and also leaves huidige_rij, huidige_inr,
 * actieve_omloop and huidige_proef behind. regel_toon_calculator wraps that choice with timer
 * calls, the registered calculator window, an elimination write-back and a follow-up of focus,
 * import check, save and live page. The fixtures replace every calculator window with a stub that
 * logs its name in the services' call list, so the order of all calls is checked.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "files/NepRoosterscherm.h"
#include "mainwindow/AfrmRoostersModel.h"
#include "mainwindow/AfrmRoostersRekenmachine.h"
#include "mainwindow/AfrmRoostersTimerImportExport.h"
#include "mainwindow/codeRoosterbestandVervolgkoppeling.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/FlexGrid.h"
#include "publication/codeMonitor.h"
#include "ranking/codeUitgesloten.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace AfrmRoostersRekenmachine;

namespace {

// A schedule grid with entry 5 in row 1, a pause in row 2 and an empty row 3; the schedule's own
// tests "12" (type from the case) for class L1 category A, "13" for category C (not in the list).
class Rekenmachinekeuze : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // The column numbers must be set before the grid is laid out and before kolommen.inr is
        // used below.
        init_kolomnummers();
        init_kolombreedtes();
        AfrmRoostersModel::grdRooster_inrichten();
        FlexGrid& grid = grdRooster();
        // Row 0 is the header and rows 1 to 3 are the rows the tests click; row 3 never gets an
        // entry number.
        grid.setRows(4);
        grid.setTextMatrix(1, kolommen.inr, u"5"_qs);
        grid.setTextMatrix(2, kolommen.inr, u"P"_qs);
        // With proeven_uit_rooster set, the test is looked up among the schedule's own codes; the
        // definition's third tab field is the test type, which proefsoort replaces.
        proeven_uit_rooster = true;
        rooster_proefcodes = {u"12"_qs};
        rooster_proefdefinities = {u"L1 proef\t\tD"_qs};
        // Each rproeven entry pairs a key with a test code, and entries are separated by \x07;
        // only code 12 has a definition, so a lookup that leads to 13 finds no test.
        roosterinfo.rproeven = u"L1-L:12\x07L1-H:13"_qs;
        // Entry 5's record is a tab-separated list of key:value fields; dk and ca carry the class
        // and category the test is looked up by.
        regelrecords[5] = u"dk:L1\tca:A"_qs;
        // Every test starts on method 0 unless it calls methode itself.
        methode(0);
    }
    void methode(int16_t rcom)
    {
        // rdis follows rcom: D for method 0 and S for every other method, so a test only has to
        // set the method.
        roosterinfo.rcom = rcom;
        roosterinfo.rdis = rcom == 0 ? u"D"_qs : u"S"_qs;
    }
    void proefsoort(const QString& soort) { rooster_proefdefinities = {u"L1 proef\t\t"_qs + soort}; }
    // Makes (rij, kolom) the current cell and asks for a choice there; knoppen defaults to four
    // unpressed buttons.
    Keuze kies(int rij, int kolom, std::array<bool, 4> knoppen = {})
    {
        grdRooster().set_current_cell(rij, kolom);
        return kies_rekenmachine(grdRooster(), knoppen);
    }
};

} // namespace

// Columns 21 to 24 give round 1, 25 to 27 give round 2, and 29 and 30 give round 3; 28, 31, 32 and
// the lower columns give round 0.
TEST(OmloopVanKolom, TheRoundOfEachColumn)
{
    // Only the column numbers are needed here, so the state is reset without the fixture's grid.
    SchoneToestand::reset();
    init_kolomnummers();
    const std::pair<int16_t, int16_t> gevallen[] = {{21, 1}, {22, 1}, {23, 1}, {24, 1}, {25, 2}, {26, 2}, {27, 2},
                                                    {28, 0}, {29, 3}, {30, 3}, {31, 0}, {32, 0}, {20, 0}, {5, 0}, {0, 0}};
    for (const auto& [kolom, omloop] : gevallen)
        EXPECT_EQ(omloop_van_kolom(kolom), omloop) << kolom;
}

// Upper and lower case give the same calculator: D, d4, A, m and M4 give Dressuur, K and mk give
// DressuurKur1, K2 and mk2 give DressuurKur2, 7 gives Dressuur7 and v gives DressuurVrijeProef.
TEST_F(Rekenmachinekeuze, DressageTestTypesInAnyCase)
{
    const std::pair<const char16_t*, Rekenmachine> gevallen[] = {
        {u"D", Rekenmachine::Dressuur},          {u"d4", Rekenmachine::Dressuur},
        {u"A", Rekenmachine::Dressuur},          {u"m", Rekenmachine::Dressuur},
        {u"M4", Rekenmachine::Dressuur},         {u"K", Rekenmachine::DressuurKur1},
        {u"mk", Rekenmachine::DressuurKur1},     {u"K2", Rekenmachine::DressuurKur2},
        {u"mk2", Rekenmachine::DressuurKur2},    {u"7", Rekenmachine::Dressuur7},
        {u"v", Rekenmachine::DressuurVrijeProef},
    };
    for (const auto& [soort, venster] : gevallen) {
        proefsoort(QString::fromUtf16(soort));
        // Any column: dressage always looks at the first score cell.
        const Keuze k = kies(1, kolommen.ruiter);
        const std::string s = QString::fromUtf16(soort).toStdString();
        EXPECT_EQ(k.gevolg, Keuze::Gevolg::rekenmachine) << s;
        EXPECT_EQ(venstername(k.rekenmachine), venstername(venster)) << s;
        EXPECT_TRUE(k.proefmelding.isEmpty()) << s;
    }
    // The choice leaves row 1, entry 5, round 0 and test 12 in the shared state.
    EXPECT_EQ(huidige_rij, 1);
    EXPECT_EQ(huidige_inr, 5);
    EXPECT_EQ(actieve_omloop, 0);
    EXPECT_EQ(huidige_proef.proefid, u"12"_qs);

    // An unknown type X gives niets, even on a score column.
    proefsoort(u"X"_qs);
    EXPECT_EQ(kies(1, kolommen.a[1]).gevolg, Keuze::Gevolg::niets);
}

// Each test-id message ends with the standard of 30 parts of weight 1, and the standard dressage
// calculator still opens.
TEST_F(Rekenmachinekeuze, TestIdMessagesForBothScheduleKinds)
{
    const QString standaard = u"Er wordt nu uitgegaan van 30 onderdelen met gewicht 1."_qs;
    // The dk key XX has no entry in rproeven, so the message says no test id was filled in.
    regelrecords[5] = u"dk:XX"_qs;
    Keuze k = kies(1, kolommen.a[1]);
    EXPECT_EQ(k.proefmelding, u"Bij de roosterinstellingen (tabblad competitie) is geen proefID ingevuld.\r\n\r\n"_qs + standaard);
    // Not found: the defaults, so the standard calculator.
    EXPECT_EQ(k.gevolg, Keuze::Gevolg::rekenmachine);
    EXPECT_EQ(k.rekenmachine, Rekenmachine::Dressuur);

    // Category C leads to id 13, which has no definition; the message names that id and the list
    // file taken from proevenlijst_naam.
    proevenlijst_naam = u"proeven2024.txt"_qs;
    regelrecords[5] = u"dk:L1\tca:C"_qs;
    k = kies(1, kolommen.a[1]);
    EXPECT_EQ(k.proefmelding,
              u"Bij de roosterinstellingen (tabblad competitie) is een ongeldig proefID ingevuld.\r\n"
              u"Het proefid '13' is niet aangetroffen in de proevenlijst 'proeven2024.txt'.\r\n\r\n"
              u"Het kan zijn dat er een verouderd proefID is gebruikt of dat er een typfout is gemaakt.\r\n"
              u"Controleer of het proefID dat bij de roosterinstellingen is opgegeven wel klopt.\r\n\r\n"_qs + standaard);
    EXPECT_EQ(k.rekenmachine, Rekenmachine::Dressuur);

    // With singlesignin 1, the test id comes from the rubriek numbered by rubi, and the messages
    // speak of the rubriek instead of the schedule settings.
    singlesignin = 1;
    codeRubrieken::rubrieken[7].pid = u"99"_qs;
    regelrecords[5] = u"rubi:7"_qs;
    k = kies(1, kolommen.a[1]);
    EXPECT_TRUE(k.proefmelding.startsWith(u"Bij de rubriek is een ongeldig proefID ingevuld.\r\nHet proefid '99'"_qs));
    EXPECT_TRUE(k.proefmelding.contains(u"\r\nControleer of het proefID dat bij de rubriek is opgegeven wel klopt.\r\n"_qs));
    // An empty pid gives the no-id message for the rubriek.
    codeRubrieken::rubrieken[7].pid.clear();
    EXPECT_TRUE(kies(1, kolommen.a[1]).proefmelding.startsWith(u"Bij de rubriek is geen proefID ingevuld."_qs));
}

// In jumping methods the column picks the round and the method picks the score column: method 1
// scores round 2 in column 25 and has no round-3 cell, method 6 scores round 3 in 29, and method 4
// opens without a round-2 cell. Other columns give the focus message unless the extended barrage
// functions are on and a button is pressed.
TEST_F(Rekenmachinekeuze, JumpingRoundsCellsAndRuleDate)
{
    struct Geval {
        int16_t methode;
        int kolom;
        std::array<bool, 4> knoppen;
        bool uitgebreid;
        Keuze::Gevolg gevolg;
        int16_t omloop;
        int scorekolom;
    };
    using G = Keuze::Gevolg;
    const Geval gevallen[] = {
        {1, 21, {}, false, G::rekenmachine, 1, 21},
        {1, 27, {}, false, G::rekenmachine, 2, 25},
        {1, 29, {}, false, G::rekenmachine, 3, 0},       // method 1 has no third-round cell
        {6, 30, {}, false, G::rekenmachine, 3, 29},
        {4, 25, {}, false, G::rekenmachine, 2, 0},       // method 4: no cell in round 2, still opens
        {1, 5, {}, false, G::focusmelding, 0, 0},        // outside the score columns
        {1, 28, {}, false, G::focusmelding, 0, 0},       // b(4) has no round
        {1, 28, {false, true, true, false}, false, G::focusmelding, 0, 0}, // buttons count only when extended
        {1, 28, {false, true, true, false}, true, G::rekenmachine, 2, 25},  // the later selected one wins
    };
    // From this rule date SpringenV5 is chosen; the day before gives SpringenV4, as checked at the
    // end.
    roosterinfo.rdatum = u"01-04-2023"_qs;
    for (const Geval& g : gevallen) {
        methode(g.methode);
        wedstrijdinfo.useextendedbarragefunctions = g.uitgebreid;
        const Keuze k = kies(1, g.kolom, g.knoppen);
        EXPECT_EQ(k.gevolg, g.gevolg) << g.methode << " " << g.kolom;
        EXPECT_EQ(actieve_omloop, g.omloop) << g.methode << " " << g.kolom;
        EXPECT_EQ(k.kolom, g.scorekolom) << g.methode << " " << g.kolom;
        if (g.gevolg == G::rekenmachine) {
            EXPECT_EQ(k.rekenmachine, Rekenmachine::SpringenV5);
        }
    }
    methode(1);
    wedstrijdinfo.useextendedbarragefunctions = false;
    roosterinfo.rdatum = u"31-03-2023"_qs;
    EXPECT_EQ(kies(1, 21).rekenmachine, Rekenmachine::SpringenV4);
}

// uit texts under method 0 and EL texts under method 1, with or without a digit and in any case,
// ask for the elimination window; Vrijw, NG, DIS, RET and NS open nothing. The cell text and the
// entry flag come back either way. The header, the pause and the row without an entry give niets
// and no entry.
TEST_F(Rekenmachinekeuze, StatusCellsRowsWithoutEntryAndHeader)
{
    struct Geval {
        int16_t methode;
        const char16_t* tekst;
        Keuze::Gevolg gevolg;
    };
    using G = Keuze::Gevolg;
    const Geval gevallen[] = {
        {0, u"uit3", G::uitsluiting}, {0, u"UIT", G::uitsluiting}, {1, u"EL", G::uitsluiting},
        {1, u"EL5", G::uitsluiting}, {0, u"Vrijw", G::niets}, {1, u"NG", G::niets}, {1, u"DIS", G::niets},
        {1, u"RET", G::niets},     {0, u"NS", G::niets},
    };
    for (const Geval& g : gevallen) {
        methode(g.methode);
        grdRooster().setTextMatrix(1, kolommen.a[1], QString::fromUtf16(g.tekst));
        const Keuze k = kies(1, 22);
        EXPECT_EQ(k.gevolg, g.gevolg) << QString::fromUtf16(g.tekst).toStdString();
        EXPECT_EQ(k.celtekst, QString::fromUtf16(g.tekst));
        EXPECT_TRUE(k.inschrijving);
    }
    grdRooster().setTextMatrix(1, kolommen.a[1], QString());
    for (int rij : {0, 2, 3}) {
        const Keuze k = kies(rij, 21);
        EXPECT_EQ(k.gevolg, G::niets) << rij;
        EXPECT_FALSE(k.inschrijving) << rij;
    }
}

namespace {

// The follow-up and the places it calls, in one list with the services' calls.
class RegelToonCalculator : public Rekenmachinekeuze {
protected:
    void SetUp() override
    {
        Rekenmachinekeuze::SetUp();
        // The scripted UI records message boxes, so ui.shown() can be checked.
        Ui::install(&ui);
        // Every calculator kind gets a stub that logs its window name in diensten.calls, in order
        // between the services' own calls.
        for (int i = 0; i < aantal_rekenmachines; ++i)
            registreer_rekenmachine(Rekenmachine(i), [this, i](QWidget*) {
                diensten.calls << venstername(Rekenmachine(i));
            });
    }
    void TearDown() override
    {
        // The stubs, the elimination window and the UI are removed before the base teardown, so
        // later tests do not see them.
        reset_rekenmachines();
        codeUitgesloten::registreer_uitgesloten_venster(nullptr);
        Ui::install(nullptr);
        Rekenmachinekeuze::TearDown();
    }
    // These are the calls each completed run ends with: the timers again, then the focus back on
    // the grid.
    QStringList vervolg() const
    {
        // The live page after the import is seen on disk, not in this list.
        return {u"AfrmRoosters_timers_enabled"_qs, u"grdRooster_SetFocus"_qs};
    }
    RecordingMainWindowServices diensten;
    ScriptedUi ui;
};

} // namespace

// A K2 test on an entry row opens DressuurKur2 between the first timer call and the follow-up;
// with rooster_toon_live 1 the follow-up also writes huidigecombinatie.htm. No message is shown.
TEST_F(RegelToonCalculator, OpensTheCalculatorThenTheFollowUpInOrder)
{
    QTemporaryDir map;
    // The live page is written into PAD_GEDEELD, so that path points at a temporary directory
    // removed after the test.
    paden[PAD_GEDEELD] = map.path() + u'/';
    rooster_toon_live = 1;
    proefsoort(u"K2"_qs);
    grdRooster().set_current_cell(1, 21);
    regel_toon_calculator(nullptr, {});
    EXPECT_EQ(diensten.calls, (QStringList{u"AfrmRoosters_timers_enabled"_qs, u"frmRekenmachineDressuurKur2"_qs} + vervolg()));
    EXPECT_TRUE(QFileInfo::exists(map.path() + u"/huidigecombinatie.htm"_qs)) << "the live page follows the calculator";
    EXPECT_TRUE(diensten.timers_aan);
    // The import check and the save ran: each re-armed its countdown.
    EXPECT_EQ(AfrmRoostersTimerImportExport::aftellen_import, 30);
    EXPECT_EQ(AfrmRoostersTimerImportExport::aftellen_export, 30);
    EXPECT_TRUE(ui.shown().empty());
}

// With data changed the save publishes the monitor files; without, the calculator's follow-up does.
TEST_F(RegelToonCalculator, TheMonitorFilesFollowTheCalculatorWhetherTheSaveRunsOrNot)
{
    // The working copy and both shared paths lie inside the temporary directory, so every file the
    // run writes is removed with it.
    QTemporaryDir map;
    paden[PAD_DOCUMENTENBASIS] = map.path() + u'/';
    paden[PAD_GEDEELD] = map.path() + u"/GEDEELD/"_qs;
    werkkopie_pad = map.filePath(u"ring.rsts"_qs);
    roosternummer = 3;
    NepRoosterscherm scherm;
    codeRoosterbestand::verbind_vervolgaanroepen();
    codeMonitor::chkMonitor_Click(0, 1);
    codeMonitor::chkMonitor_Click(1, 1);
    // One entry has ridden, one is still to come: both files have something to show.
    grdRooster().setTextMatrix(1, kolommen.a[1], u"61.5"_qs);
    grdRooster().setTextMatrix(3, kolommen.inr, u"6"_qs);
    regelrecords[6] = u"dk:L1\tca:A"_qs;
    const QString monitor = codeMonitor::monitor_pad(roosterinfo.rdis);
    const QString startlijst = codeMonitor::startlijstbestand(monitor, roosternummer);
    const QString uitslag = codeMonitor::uitslagbestand(monitor, roosternummer);
    // Each pass starts with all three files removed: both monitor files appear in both passes, and
    // the working copy only when gewijzigd was set.
    for (const bool veranderd : {false, true}) {
        QFile::remove(startlijst);
        QFile::remove(uitslag);
        QFile::remove(werkkopie_pad);
        gewijzigd = veranderd;
        grdRooster().set_current_cell(1, 21);
        regel_toon_calculator(nullptr, {});
        EXPECT_TRUE(QFileInfo::exists(startlijst)) << veranderd;
        EXPECT_TRUE(QFileInfo::exists(uitslag)) << veranderd;
        EXPECT_EQ(QFileInfo::exists(werkkopie_pad), veranderd);
    }
}

// On the rider column in a jumping method, the focus message is shown once under the program
// title. bepaal_barrage(,True) takes the place of a calculator in the call list, and the usual
// follow-up still comes after it.
TEST_F(RegelToonCalculator, JumpingRowGetsItsJumpOffWorkAndTheFocusMessage)
{
    methode(1);
    grdRooster().set_current_cell(1, kolommen.ruiter);
    regel_toon_calculator(nullptr, {});
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].prompt, focusmelding);
    EXPECT_EQ(ui.shown()[0].title, u"Hippodar 3.5 Veldorineprogramma"_qs);
    EXPECT_EQ(diensten.calls, (QStringList{u"AfrmRoosters_timers_enabled"_qs, u"bepaal_barrage(,True)"_qs} + vervolg()));
}

// While timer_bezig is set, no calculator opens and the follow-up is skipped: only the two timer
// calls remain, the timers end on and the import countdown stays at 0.
TEST_F(RegelToonCalculator, ImportTickRunningOpensNothingAndSkipsTheFollowUp)
{
    timer_bezig = true;
    grdRooster().set_current_cell(1, 21);
    regel_toon_calculator(nullptr, {});
    EXPECT_EQ(diensten.calls, (QStringList{u"AfrmRoosters_timers_enabled"_qs, u"AfrmRoosters_timers_enabled"_qs}));
    EXPECT_TRUE(diensten.timers_aan);
    EXPECT_EQ(AfrmRoostersTimerImportExport::aftellen_import, 0);
}

// The header row, and a kind with no registered window, both open nothing, but the follow-up still
// runs.
TEST_F(RegelToonCalculator, HeaderRowAndUnregisteredCalculatorStillRunTheFollowUp)
{
    grdRooster().set_current_cell(0, 21);
    regel_toon_calculator(nullptr, {});
    EXPECT_EQ(diensten.calls, QStringList{u"AfrmRoosters_timers_enabled"_qs} + vervolg());

    diensten.calls.clear();
    // reset_rekenmachines drops every stub, so row 1 now chooses a calculator with nothing to
    // open.
    reset_rekenmachines();
    grdRooster().set_current_cell(1, 21);
    regel_toon_calculator(nullptr, {});
    EXPECT_EQ(diensten.calls, QStringList{u"AfrmRoosters_timers_enabled"_qs} + vervolg());
}

// A status cell read for round 1 hands discipline, cell text and rule date to the elimination
// window; a changed text is written back into column 21 and marks the schedule changed.
TEST_F(RegelToonCalculator, ChangedEliminationReasonIsWrittenBackAndMarkedChanged)
{
    methode(1);
    roosterinfo.rdatum = u"12-05-2024"_qs;
    grdRooster().setTextMatrix(1, 21, u"uit"_qs);
    // gevraagd is static so the callback, which captures nothing, can record what it is handed; it
    // is cleared because a static outlives the test.
    static QStringList gevraagd;
    gevraagd.clear();
    codeUitgesloten::registreer_uitgesloten_venster([](QWidget*) {
        auto& u = codeUitgesloten::uitsluiting;
        gevraagd << u.discipline + u'|' + u.celtekst + u'|' + u.datum;
        u.celtekst = u"Uit4"_qs;
    });
    // Column 23 lies in round 1, and the status handed over is the one in column 21.
    grdRooster().set_current_cell(1, 23);
    gewijzigd = false;
    regel_toon_calculator(nullptr, {});
    EXPECT_EQ(gevraagd, QStringList{u"S|uit|12-05-2024"_qs});
    EXPECT_EQ(grdRooster().TextMatrix(1, 21), u"Uit4"_qs);
    EXPECT_TRUE(gewijzigd);

    // The same text back: nothing changed.
    codeUitgesloten::registreer_uitgesloten_venster([](QWidget*) {});
    // This window leaves Uit4 unchanged, so the text equals the cell and gewijzigd stays false.
    gewijzigd = false;
    regel_toon_calculator(nullptr, {});
    EXPECT_FALSE(gewijzigd);
}
