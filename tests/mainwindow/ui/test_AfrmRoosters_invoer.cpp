// Typing results into the schedule grid through the real grid widget, its pointer events and hints,
// the search and the change of the combination number.
#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarVertaal.h"
#include "mainwindow/AfrmRoostersModel.h"
#include "mainwindow/AfrmRoostersRekenmachine.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/Vensterregistratie.h"
#include "mainwindow/ui/frmZoekDeel.h"
#include "model/codeHippodarGridselectie.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/tROOSTERINFO.h"
#include "model/ui/frmWijzigCombinatienummer.h"
#include "platform/Twips.h"
#include "publication/codeWebPublicatie.h"
#include "platform/ui/FlexGridView.h"
#include "ranking/codeUitgesloten.h"
#include "ranking/ui/frmUitgesloten.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// The main window over a schedule of four rows: entries 5, 6 and 7 and a pause row "P".
class Invoer : public SchoneToestand {
protected:
    // Every test starts with the main window loaded over a five-row grid: the header, entries 5, 6
    // and 7 (inr), and the pause row "P". The method is 0, and the window is active with its grid
    // focused.
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        init_kolombreedtes();
        Ui::install(&ui);
        registreer_vensters();
        venster = std::make_unique<AfrmRoosters>();
        venster->Form_Load();
        FlexGrid& grid = grdRooster();
        grid.setRows(5);
        const char16_t* rijen[][4] = {{u"5", u"Jan Smit", u"Kobus", u"LR De Ruiters"},
                                      {u"6", u"Anna de Vries", u"Bolero", u"PC Het Zadel"},
                                      {u"7", u"Jan Bakker", u"Zorro", u"LR Jan van Gent"},
                                      {u"P", u"", u"", u""}};
        // Grid row r + 1, because row 0 is the header.
        for (int r = 0; r < 4; ++r) {
            grid.setTextMatrix(r + 1, kolommen.inr, QString::fromUtf16(rijen[r][0]));
            grid.setTextMatrix(r + 1, kolommen.ruiter, QString::fromUtf16(rijen[r][1]));
            grid.setTextMatrix(r + 1, kolommen.paard, QString::fromUtf16(rijen[r][2]));
            grid.setTextMatrix(r + 1, kolommen.vereniging, QString::fromUtf16(rijen[r][3]));
        }
        methode(0);
        venster->show();
        venster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
        venster->grdRooster->setFocus();
        // Calls made during set-up are cleared, so each test sees only its own.
        diensten.calls.clear();
    }
    void TearDown() override
    {
        // The window is destroyed before the Ui is uninstalled and the shared state reset.
        venster.reset();
        Ui::install(nullptr);
        SchoneToestand::TearDown();
    }
    // Sets the method number; method 0 gives discipline "D" and any other method gives "S".
    void methode(int16_t rcom)
    {
        roosterinfo.rcom = rcom;
        roosterinfo.rdis = rcom == 0 ? u"D"_qs : u"S"_qs;
    }
    void naar(int rij, int kolom) { grdRooster().set_current_cell(rij, kolom); }
    void typ(const QString& tekst)
    {
        // Each character is sent as its Latin-1 key, so only Latin-1 text types as written.
        for (QChar c : tekst)
            QTest::keyClick(venster->grdRooster, c.toLatin1());
    }
    void toets(Qt::Key toets, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(venster->grdRooster, toets, modifiers);
    }
    QString cel(int rij, int kolom) const { return grdRooster().TextMatrix(rij, kolom); }
    // The centre of a grid cell in the widget that shows it (the header for row 0).
    std::pair<QWidget*, QPoint> plek(int rij, int kolom)
    {
        FlexGridView* view = venster->grdRooster;
        // Row 0 is the header and not a model row, so scrolling uses row 1 for it. Grid row r is
        // model row r - 1.
        view->ensure_visible(std::max(rij, 1), kolom);
        if (rij == 0) {
            QHeaderView* kop = view->horizontalHeader();
            return {kop->viewport(), QPoint(kop->sectionViewportPosition(kolom) + kop->sectionSize(kolom) / 2, kop->height() / 2)};
        }
        const QRect rect = view->visualRect(view->model()->index(rij - 1, kolom));
        return {view->viewport(), rect.center()};
    }
    void klik(int rij, int kolom, Qt::MouseButton knop = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const auto [widget, punt] = plek(rij, kolom);
        QTest::mouseClick(widget, knop, modifiers, punt);
    }
    RecordingMainWindowServices diensten;
    ScriptedUi ui;
    std::unique_ptr<AfrmRoosters> venster;
};

} // namespace

TEST_F(Invoer, DigitsCommaPointAndTheEightCharacterCap)
{
    const auto& a = kolommen.a;
    naar(1, a[1]);
    typ(u"7,5.3"_qs);
    EXPECT_EQ(cel(1, a[1]), u"7.53"_qs); // "," becomes ".", a second "." is dropped
    EXPECT_TRUE(gewijzigd);
    typ(u"1234567"_qs);
    EXPECT_EQ(cel(1, a[1]), u"7.531234"_qs); // 8 characters: no more
    toets(Qt::Key_Backspace);
    toets(Qt::Key_Backspace);
    // Each Backspace removes one character from the right.
    EXPECT_EQ(cel(1, a[1]), u"7.5312"_qs);

    // "-" never in method 0, once in method 3.
    typ(u"-"_qs);
    EXPECT_EQ(cel(1, a[1]), u"7.5312"_qs);
    methode(3);
    // In method 3 a leading minus is taken once; the second "-" is dropped, leaving "-4".
    naar(2, a[1]);
    typ(u"-4-"_qs);
    EXPECT_EQ(cel(2, a[1]), u"-4"_qs);
}

TEST_F(Invoer, TheTimerSavesATypedScoreWithinThirtySeconds)
{
    QTemporaryDir map;
    // The working copy path points into a temporary folder, so the timer's save writes there.
    werkkopie_pad = map.filePath(u"ring1.rsts"_qs);
    naar(1, kolommen.a[1]);
    typ(u"7"_qs);
    ASSERT_TRUE(gewijzigd);
    // Stops as soon as the save clears gewijzigd, after at most six timer calls; the file must
    // exist afterwards.
    for (int tik = 0; tik < 6 && gewijzigd; ++tik)
        venster->TimerImportExport_Timer();
    EXPECT_FALSE(gewijzigd) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(werkkopie_pad));
}

TEST_F(Invoer, EscapeAloneLeavesTheChangeFlagAndRowsWithoutEntryTakeNoKeys)
{
    naar(1, kolommen.a[1]);
    // Escape with nothing typed leaves gewijzigd false.
    toets(Qt::Key_Escape);
    EXPECT_FALSE(gewijzigd);
    naar(4, kolommen.a[1]); // pause row
    // The pause row has no entry number and takes no digit.
    typ(u"5"_qs);
    EXPECT_EQ(cel(4, kolommen.a[1]), u""_qs);
    grdRooster().setTextMatrix(4, kolommen.inr, u"70001"_qs); // not read as a small number
    typ(u"5"_qs);
    EXPECT_EQ(cel(4, kolommen.a[1]), u""_qs);
    EXPECT_FALSE(gewijzigd);
    naar(1, kolommen.ruiter); // not a score column
    typ(u"5"_qs);
    EXPECT_EQ(cel(1, kolommen.ruiter), u"Jan Smit"_qs);
}

TEST_F(Invoer, StatusLettersByLanguageAndTargetColumn)
{
    const auto& a = kolommen.a;
    naar(1, a[2]);
    // In dressage a status letter typed in a(2) lands in a(1) as "Vrijw".
    typ(u"v"_qs);
    EXPECT_EQ(cel(1, a[1]), u"Vrijw"_qs); // dressage: to a(1)
    toets(Qt::Key_V, Qt::ShiftModifier); // the modifier rule
    naar(2, a[1]);
    // With Shift held, the letter types nothing, so row 2's a(1) stays empty.
    toets(Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(cel(2, a[1]), u""_qs);

    methode(6);
    // In method 6 a letter typed in a(6) lands in a(5), and one typed in a(4) lands in a(3).
    naar(2, a[6]);
    typ(u"n"_qs);
    EXPECT_EQ(cel(2, a[5]), u"NG"_qs);
    naar(3, a[4]);
    typ(u"d"_qs);
    EXPECT_EQ(cel(3, a[3]), u"Dis"_qs);

    uitvoertaal = u"EN"_qs;
    naar(1, a[3]);
    typ(u"u"_qs); // no English letter
    EXPECT_EQ(cel(1, a[3]), u""_qs);
    // With English output the four letters give English codes. Each is typed into an emptied a(3),
    // so each result is checked on its own.
    const std::pair<char, const char16_t*> engels[] = {{'e', u"EL"}, {'r', u"RET"}, {'d', u"DIS"}, {'n', u"NS"}};
    for (const auto& [letter, tekst] : engels) {
        grdRooster().setTextMatrix(1, a[3], QString());
        typ(QString(QChar(letter)));
        EXPECT_EQ(cel(1, a[3]), QString::fromUtf16(tekst)) << letter;
    }
}

TEST_F(Invoer, UOpensTheEliminationDialogWithTheTimerOff)
{
    methode(2);
    const auto& a = kolommen.a;
    naar(1, a[2]);
    bool timer_tijdens = true;
    ui.on_dialog<frmUitgesloten>([&](frmUitgesloten& dialoog) {
        // Records whether the timers are on while the dialog is open; the handler then picks the
        // first reason and confirms.
        timer_tijdens = diensten.timers_aan;
        dialoog.List1->setCurrentRow(0);
        dialoog.btnOK->click();
    });
    QTest::keyClick(venster->grdRooster, 'U'); // Caps Lock: a capital without Shift
    EXPECT_FALSE(timer_tijdens);
    EXPECT_TRUE(diensten.timers_aan);
    // a(1) gets "Uit" followed by more text, while a(2), where U was typed, stays empty.
    EXPECT_TRUE(cel(1, a[1]).startsWith(u"Uit"_qs)) << cel(1, a[1]).toStdString();
    EXPECT_GT(cel(1, a[1]).size(), 3);
    EXPECT_EQ(cel(1, a[2]), u""_qs);
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_EQ(ui.shown().back().prompt, u"frmUitgesloten"_qs);

    // Pointer over that a(1) cell: the reason as tooltip; over a(2) with the same text none.
    const auto [widget, punt] = plek(1, a[1]);
    QTest::mouseMove(widget, punt);
    EXPECT_TRUE(venster->grdRooster->toolTip().contains(u": "_qs)) << venster->grdRooster->toolTip().toStdString();
    grdRooster().setTextMatrix(1, a[2], cel(1, a[1]));
    const auto [widget2, punt2] = plek(1, a[2]);
    QTest::mouseMove(widget2, punt2);
    EXPECT_EQ(venster->grdRooster->toolTip(), u""_qs);
}

TEST_F(Invoer, EnterWalksTheScoreCellsByMethod)
{
    const auto& a = kolommen.a;
    const auto& b = kolommen.b;
    struct Geval {
        int16_t methode;
        int rij, kolom, naar_rij, naar_kolom;
    };
    // Each case gives a method, a start cell and the cell expected after Enter. In method 0, a(1)
    // goes to a(2), a(2) to b(1), and a(4) to a(1) of the next row. In method 1, a(2) goes to a(1)
    // of the next row and a(4) to a(3). In method 6, a(6) goes to a(5) of the next row. On the
    // pause row, in method 24, and for a(3) in method 4, the cell stays put.
    const Geval gevallen[] = {
        {0, 1, a[1], 1, a[2]}, {0, 1, a[2], 1, b[1]}, {0, 1, a[4], 2, a[1]}, {0, 4, a[4], 4, a[4]},
        {1, 1, a[1], 1, a[2]}, {1, 1, a[2], 2, a[1]}, {1, 2, a[4], 3, a[3]}, {1, 4, a[2], 4, a[2]},
        {4, 1, a[1], 1, a[2]}, {4, 1, a[2], 2, a[1]}, {4, 1, a[3], 1, a[3]},
        {6, 1, a[5], 1, a[6]}, {6, 2, a[6], 3, a[5]}, {6, 3, a[4], 4, a[3]},
        {24, 1, a[1], 1, a[1]},
    };
    for (const Geval& g : gevallen) {
        methode(g.methode);
        naar(g.rij, g.kolom);
        toets(Qt::Key_Return);
        EXPECT_EQ(grdRooster().Row(), g.naar_rij) << g.methode << " " << g.kolom;
        EXPECT_EQ(grdRooster().Col(), g.naar_kolom) << g.methode << " " << g.kolom;
    }
    // Enter counts as a typed key: the data is marked changed.
    EXPECT_TRUE(gewijzigd);
}

TEST_F(Invoer, DeleteAndBackspaceOfferToClearTheCalculatorDetails)
{
    const auto& a = kolommen.a;
    // Calculator details for row 1, whose inr is 5.
    juryscoresregels[5] = u"1:7.0"_qs; // a dressage detail string
    naar(1, a[1]);
    grdRooster().setTextMatrix(1, a[1], u"65.5"_qs);
    // The queued answer is No: the cell is cleared but the details are kept.
    ui.answer(vb::vbNo);
    toets(Qt::Key_Delete);
    EXPECT_EQ(cel(1, a[1]), u""_qs);
    ASSERT_EQ(ui.messages(), QStringList{u"punten ook uit de rekenmachine verwijderen?"_qs});
    EXPECT_EQ(ui.shown().back().buttons, vb::vbYesNo | vb::vbQuestion);
    EXPECT_FALSE(juryscoresregels[5].isEmpty());
    EXPECT_TRUE(gewijzigd);
    EXPECT_TRUE(diensten.calls.contains(u"bepaal_barrage(Private Sub grdRooster_KeyDown,True)"_qs));

    // Delete on an empty cell asks nothing but still redetermines the jump-off.
    diensten.calls.clear();
    toets(Qt::Key_Delete);
    // Still one message, so the empty cell asked no second question.
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(diensten.calls.count(u"bepaal_barrage(Private Sub grdRooster_KeyDown,True)"_qs), 1);

    // Backspace on "Vrijw" empties it whole and asks; Yes clears the details.
    grdRooster().setTextMatrix(1, a[1], u"Vrijw"_qs);
    ui.answer(vb::vbYes);
    toets(Qt::Key_Backspace);
    EXPECT_EQ(cel(1, a[1]), u""_qs);
    EXPECT_EQ(ui.messages().size(), 2);
    EXPECT_TRUE(juryscoresregels[5].isEmpty());

    // Without details no question.
    grdRooster().setTextMatrix(2, a[1], u"5"_qs);
    naar(2, a[1]);
    toets(Qt::Key_Backspace);
    EXPECT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.unused_answers(), 0u);
}

TEST_F(Invoer, JumpingScoreChangesTheExtraColumnsAndStyleRoundOpensTheCalculator)
{
    const auto& a = kolommen.a;
    methode(6);
    // With method 6 and rmex 1, typing 8 in a(1) fills b(3) with a(1) + a(3): 8 + 4 = 12.
    roosterinfo.rmex = 1;
    grdRooster().setTextMatrix(1, a[3], u"4"_qs);
    naar(1, a[1]);
    typ(u"8"_qs);
    EXPECT_EQ(cel(1, kolommen.b[3]), u"12"_qs); // a(1) + a(3)
    EXPECT_TRUE(diensten.calls.contains(u"bepaal_barrage(Private Sub grdRooster_KeyPress,True)"_qs));

    int geopend = 0;
    using AfrmRoostersRekenmachine::Rekenmachine;
    // Registers counting openers for both jumping calculators. In method 1 a digit opens a
    // calculator once instead of typing, and the reset afterwards keeps these openers from
    // reaching later tests.
    for (Rekenmachine r : {Rekenmachine::SpringenV4, Rekenmachine::SpringenV5})
        AfrmRoostersRekenmachine::registreer_rekenmachine(r, [&](QWidget*) { ++geopend; });
    methode(1);
    naar(2, a[1]);
    typ(u"4"_qs);
    EXPECT_EQ(geopend, 1);
    EXPECT_EQ(cel(2, a[1]), u""_qs);
    typ(u"v"_qs); // letters still type
    EXPECT_EQ(cel(2, a[1]), u"Vrijw"_qs);
    AfrmRoostersRekenmachine::reset_rekenmachines();
}

TEST_F(Invoer, ShortcutsAndCtrlFWorkFromTheGrid)
{
    bool opgeslagen = false;
    // Replaces the menu's save command; Ctrl+S must run it and type no "S" into the cell.
    venster->model.menubalk.zet_commando(u"mnuFileSave"_qs, [&] { opgeslagen = true; });
    naar(1, kolommen.a[1]);
    toets(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(opgeslagen);
    EXPECT_EQ(cel(1, kolommen.a[1]), u""_qs);

    ui.on_dialog<frmZoekDeel>([](frmZoekDeel& dialoog) {
        EXPECT_EQ(dialoog.windowTitle(), u"Zoek deelnemer"_qs);
        EXPECT_EQ(dialoog.Text1->text(), u""_qs);
        // Typed with surrounding spaces; the stored term is trimmed and upper-cased to "BOLERO",
        // and the current cell moves to a(1) of row 2.
        QTest::keyClicks(dialoog.Text1, u"  bolero "_qs);
        QTest::keyClick(dialoog.Text1, Qt::Key_Return); // Enter is OK
    });
    toets(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(zoekterm, u"BOLERO"_qs);
    EXPECT_EQ(grdRooster().Row(), 2);
    EXPECT_EQ(grdRooster().Col(), kolommen.a[1]);
}

TEST_F(Invoer, SearchAcrossFieldsAndItsMisses)
{
    struct Geval {
        const char16_t* tekst;
        int rij;
    };
    // Expected rows per search text, each search starting from row 2. "jan" and "kob" hit row 1,
    // and "jan zorro" and "gent bakker" (words from different fields) hit row 3. An empty text
    // gives row 1, while "7" and "xyz" leave row 2 and show no message.
    const Geval gevallen[] = {
        {u"jan", 1}, {u"  JAN ", 1}, {u"kob", 1}, {u"jan zorro", 3}, {u"gent bakker", 3},
        {u"", 1},    {u"7", 2},       {u"xyz", 2},
    };
    for (const Geval& g : gevallen) {
        naar(2, kolommen.ruiter);
        ui.on_dialog<frmZoekDeel>([&](frmZoekDeel& dialoog) {
            dialoog.Text1->setText(QString::fromUtf16(g.tekst));
            dialoog.btnOK->click();
        });
        venster->btnZoek->click();
        EXPECT_EQ(grdRooster().Row(), g.rij) << QString::fromUtf16(g.tekst).toStdString();
    }
    EXPECT_TRUE(ui.messages().isEmpty());

    // Cancel, or closing the dialog: the current row stays.
    naar(2, kolommen.ruiter);
    ui.on_dialog<frmZoekDeel>([](frmZoekDeel& dialoog) {
        dialoog.Text1->setText(u"jan"_qs);
        dialoog.btnCancel->click();
    });
    venster->btnZoek->click();
    // This handler only sets the text, so the dialog closes without OK. Like Cancel, this keeps
    // row 2, sets geannuleerd and returns focus to the grid.
    ui.on_dialog<frmZoekDeel>([](frmZoekDeel& dialoog) { dialoog.Text1->setText(u"jan"_qs); });
    venster->btnZoek->click();
    EXPECT_EQ(grdRooster().Row(), 2);
    EXPECT_TRUE(geannuleerd);
    EXPECT_TRUE(venster->grdRooster->hasFocus());
}

TEST_F(Invoer, AFoundRowOutOfViewIsScrolledIntoView)
{
    FlexGrid& grid = grdRooster();
    // With 400 rows, row 390 starts out of view; model index 389 is that row.
    grid.setRows(400);
    grid.setTextMatrix(390, kolommen.inr, u"390"_qs);
    grid.setTextMatrix(390, kolommen.paard, u"Verstopt"_qs);
    ui.on_dialog<frmZoekDeel>([](frmZoekDeel& dialoog) {
        dialoog.Text1->setText(u"verstopt"_qs);
        dialoog.btnOK->click();
    });
    venster->btnZoek->click();
    ASSERT_EQ(grid.Row(), 390);
    FlexGridView* view = venster->grdRooster;
    const QRect cel = view->visualRect(view->model()->index(389, kolommen.a[1]));
    EXPECT_TRUE(view->viewport()->rect().contains(cel.center()));
}

TEST_F(Invoer, TheCurrentCellStaysInViewAfterSearchEnterArrowsAndTheCalculator)
{
    FlexGrid& grid = grdRooster();
    const auto& a = kolommen.a;
    grid.setRows(400);
    // Rows 5 to 399 get entry numbers, so Enter and the search treat them as entries.
    for (int r = 5; r < 400; ++r)
        grid.setTextMatrix(r, kolommen.inr, QString::number(r));
    grid.setTextMatrix(60, kolommen.paard, u"Verstopt"_qs);
    methode(1); // Enter: a(1), a(2), then a(1) of the next row
    FlexGridView* view = venster->grdRooster;
    const auto in_beeld = [&] {
        const QRect cel = view->visualRect(view->model()->index(grid.Row() - 1, grid.Col()));
        return view->viewport()->rect().contains(cel);
    };

    // The search brings row 60 onto the last line in sight.
    ui.on_dialog<frmZoekDeel>([](frmZoekDeel& dialoog) {
        dialoog.Text1->setText(u"verstopt"_qs);
        dialoog.btnOK->click();
    });
    toets(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(grid.Row(), 60);
    ASSERT_TRUE(in_beeld());
    const int top_na_zoeken = grid.TopRow();

    // From a(1) of row 60 in method 1, six Enters visit 60 a(2), 61 a(1), 61 a(2), 62 a(1), 62
    // a(2) and 63 a(1). Each step must keep the cell in view, so the grid scrolls down.
    for (int i = 0; i < 6; ++i) {
        toets(Qt::Key_Return);
        EXPECT_TRUE(in_beeld()) << "Enter " << i << " on row " << grid.Row();
    }
    EXPECT_EQ(grid.Row(), 63);
    EXPECT_GT(grid.TopRow(), top_na_zoeken);
    toets(Qt::Key_Down);
    toets(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 65);
    EXPECT_TRUE(in_beeld());

    // A calculator that goes on to a later combination before it is stored.
    using AfrmRoostersRekenmachine::Rekenmachine;
    for (Rekenmachine r : {Rekenmachine::SpringenV4, Rekenmachine::SpringenV5})
        AfrmRoostersRekenmachine::registreer_rekenmachine(r, [&](QWidget*) { grid.set_current_cell(90, a[1]); });
    typ(u"4"_qs);
    AfrmRoostersRekenmachine::reset_rekenmachines();
    EXPECT_EQ(grid.Row(), 90);
    EXPECT_TRUE(in_beeld());
}

TEST_F(Invoer, AClickOnARoundLabelShowsItsTooltip)
{
    QLabel* label = venster->lblActieveOmloop[2];
    label->show();
    label->setToolTip(u"2 barrage"_qs);
    // With a tooltip set, the click shows it as a message; with none, the second click shows
    // nothing, so exactly one message results.
    QTest::mouseClick(label, Qt::LeftButton);
    label->setToolTip(QString());
    QTest::mouseClick(label, Qt::LeftButton);
    ASSERT_EQ(ui.messages(), QStringList{u"2 barrage"_qs});
    EXPECT_EQ(ui.shown()[1].buttons, vb::vbOKOnly);
    EXPECT_EQ(ui.shown()[1].title, u"Hippodar 3.5 Veldorineprogramma"_qs);
}

TEST_F(Invoer, LiveAndNewMarksByLeftAndRightClicks)
{
    const int live = kolommen.live;
    // Turns the web option on so that toon_kolom_live shows the live column.
    chkWeb[1] = 1;
    toon_kolom_live();
    grdRooster().setTextMatrix(4, live, u"new"_qs); // a pause row never keeps a mark
    codeWebPublicatie::aftellen_web = 0;
    // A left click marks row 1 "live", clears the pause row's "new" and sets aftellen_web to 30.
    klik(1, live);
    EXPECT_EQ(cel(1, live), u"live"_qs);
    EXPECT_EQ(cel(4, live), u""_qs);
    EXPECT_EQ(codeWebPublicatie::aftellen_web, 30); // the web results were republished
    klik(2, live, Qt::RightButton);
    EXPECT_EQ(cel(2, live), u"new"_qs);
    klik(3, live);
    EXPECT_EQ(cel(1, live), u""_qs);
    EXPECT_EQ(cel(3, live), u"live"_qs);
    EXPECT_EQ(cel(2, live), u"new"_qs); // kept
    // Each mark is held by one row only. Right-clicking the live row makes it "new" and clears the
    // former "new"; a second right click clears the mark.
    klik(3, live, Qt::RightButton); // the live row becomes the new one
    EXPECT_EQ(cel(3, live), u"new"_qs);
    EXPECT_EQ(cel(2, live), u""_qs);
    klik(3, live, Qt::RightButton);
    EXPECT_EQ(cel(3, live), u""_qs);
    EXPECT_FALSE(venster->mnuRegelPopup->isVisible());

    // Several rows selected: no mark changes; the right button opens the row menu.
    klik(1, live);
    codeWebPublicatie::aftellen_web = 0;
    // Shift-click selects rows 1 and 2; the right click that follows changes no mark, republishes
    // nothing and opens the row menu.
    klik(2, live, Qt::LeftButton, Qt::ShiftModifier); // rows 1 to 2 selected
    klik(2, live, Qt::RightButton);
    EXPECT_EQ(cel(1, live), u"live"_qs);
    EXPECT_EQ(cel(2, live), u""_qs);
    EXPECT_EQ(codeWebPublicatie::aftellen_web, 0);
    EXPECT_TRUE(venster->mnuRegelPopup->isVisible());
    venster->mnuRegelPopup->hide();
}

TEST_F(Invoer, RightClickSelectsARowOutsideTheSelectionAndOpensTheMenuOnlyForEntries)
{
    naar(1, kolommen.ruiter);
    // A right click outside the selection moves the current row and the selection to row 3 and
    // opens the menu. On the pause row the row is still selected, but no menu opens.
    klik(3, kolommen.paard, Qt::RightButton);
    EXPECT_EQ(grdRooster().Row(), 3);
    EXPECT_EQ(grdRooster().RowSel(), 3);
    EXPECT_TRUE(venster->mnuRegelPopup->isVisible());
    venster->mnuRegelPopup->hide();
    klik(4, kolommen.paard, Qt::RightButton); // the pause row
    EXPECT_EQ(grdRooster().Row(), 4);
    EXPECT_FALSE(venster->mnuRegelPopup->isVisible());
}

TEST_F(Invoer, HintsLegendAndWidthsAfterARelease)
{
    // In discipline "S" the proef header shows the course hint and the status bar shows the key
    // legend; the ruiter header has no hint.
    roosterinfo.rdis = u"S"_qs;
    const auto [kop, punt] = plek(0, kolommen.proef);
    QTest::mouseMove(kop, punt);
    EXPECT_EQ(venster->grdRooster->toolTip(), u"Parcours (1e, 2e)"_qs);
    EXPECT_EQ(venster->statusbalk->text(),
              u" U = Uit (Uitgesloten)     V = Vrijw (Vrijwillig verlaten)     D = Dis (Gediskwalificeerd)     N = NG (Niet Gestart)"
              "     Backspace = wissen (van rechts)     Del = wissen (hele cel ineens)     Dubbelklik = rekenmachine"_qs);
    const auto [kop2, punt2] = plek(0, kolommen.ruiter);
    QTest::mouseMove(kop2, punt2);
    EXPECT_EQ(venster->grdRooster->toolTip(), u""_qs);

    FlexGrid& grid = grdRooster();
    // After a click, the hand-set ruiter width is kept while a(1) returns to its kolombreedtes
    // width. The hidden b(2) stays 0 and the top row does not move.
    grid.setColWidth(kolommen.ruiter, 4000);
    grid.setColWidth(kolommen.a[1], 3000);
    const int top = grid.TopRow();
    klik(2, kolommen.paard);
    EXPECT_EQ(grid.ColWidth(kolommen.ruiter), 4000);
    EXPECT_EQ(grid.ColWidth(kolommen.a[1]), kolombreedtes[size_t(kolommen.a[1])]);
    EXPECT_EQ(grid.ColWidth(kolommen.b[2]), 0); // a hidden total column stays hidden
    EXPECT_EQ(grid.TopRow(), top);
}

TEST_F(Invoer, InfoLineOfTheCurrentCombination)
{
    // The clock is fixed so ages are stable: the row 3 rider, born 1-1-2000, is 24 on 1 June 2024,
    // and the horse from 2016 is 8. "M" shows as "Merrie". Row 2 has only a colour, and the pause
    // row gives an empty line.
    zet_klok_voor_test(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    regelrecords[6] = u"di_kl:vos"_qs;
    regelrecords[7] = u"gebdat:1-1-2000\tdi_gs:M\tdi_gb:2016\tdi_kl:bruin"_qs;
    naar(2, kolommen.ruiter);
    EXPECT_EQ(venster->lblCombinatie->text(), u"Anna de Vries met Bolero (vos)"_qs);
    naar(3, kolommen.ruiter);
    EXPECT_EQ(venster->lblCombinatie->text().toStdString(), "Jan Bakker (24 jaar) met Zorro (Merrie, 8 jaar, bruin)");
    naar(4, kolommen.ruiter);
    EXPECT_EQ(venster->lblCombinatie->text(), u""_qs);
    zet_klok_voor_test(std::nullopt);
}

TEST_F(Invoer, CombinationNumberChange)
{
    // Allows editing the combination number; regelrecords[6] belongs to row 2 and holds "co:12".
    veldorineeditcnr = 1;
    regelrecords[6] = u"na:Anna\tco:12"_qs;
    grdRooster().setTextMatrix(2, kolommen.cnr, u"12"_qs);
    naar(2, kolommen.ruiter);

    bool timer_tijdens = true;
    ui.on_dialog<frmWijzigCombinatienummer>([&](frmWijzigCombinatienummer& dialoog) {
        timer_tijdens = diensten.timers_aan;
        EXPECT_EQ(dialoog.txtCombinatieNummer->text(), u"12"_qs);
        dialoog.txtCombinatieNummer->clear();
        // " 12a " is trimmed and upper-cased into both the record and the cnr cell. The timers are
        // off while the dialog is open and back on after it closes.
        QTest::keyClicks(dialoog.txtCombinatieNummer, u" 12a "_qs);
        dialoog.btnOK->click();
    });
    venster->btnCNR->click();
    EXPECT_FALSE(timer_tijdens);
    EXPECT_TRUE(diensten.timers_aan);
    EXPECT_EQ(regelrecords[6], u"na:Anna\tco:12A"_qs);
    EXPECT_EQ(cel(2, kolommen.cnr), u"12A"_qs);
    EXPECT_TRUE(gewijzigd);

    // Cancel touches nothing.
    gewijzigd = false;
    ui.on_dialog<frmWijzigCombinatienummer>([](frmWijzigCombinatienummer& dialoog) { dialoog.btnCancel->click(); });
    venster->btnCNR->click();
    EXPECT_EQ(regelrecords[6], u"na:Anna\tco:12A"_qs);
    EXPECT_FALSE(gewijzigd);

    // An empty OK removes "co".
    ui.on_dialog<frmWijzigCombinatienummer>([](frmWijzigCombinatienummer& dialoog) {
        dialoog.txtCombinatieNummer->clear();
        dialoog.btnOK->click();
    });
    venster->btnCNR->click();
    EXPECT_FALSE(regelrecords[6].contains(u"co:"_qs));
    EXPECT_TRUE(regelrecords[6].startsWith(u"na:Anna"_qs));
    EXPECT_EQ(cel(2, kolommen.cnr), u""_qs);
    EXPECT_TRUE(gewijzigd);

    // Not allowed, or a pause row: nothing opens.
    const size_t getoond = ui.shown().size();
    veldorineeditcnr = 0;
    venster->btnCNR->click();
    veldorineeditcnr = 1;
    naar(4, kolommen.ruiter);
    venster->btnCNR->click();
    EXPECT_EQ(ui.shown().size(), getoond);
}

TEST(frmWijzigCombinatienummer, TheCaptionShowsWhole)
{
    frmWijzigCombinatienummer dialoog;
    const QLabel* label = dialoog.lblCombinatienummer;
    // The caption must fit its label, the label must end before the field, and the field must stay
    // inside the dialog.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_LE(label->geometry().right(), dialoog.txtCombinatieNummer->geometry().left());
    EXPECT_LE(dialoog.txtCombinatieNummer->geometry().right(), dialoog.width());
}
