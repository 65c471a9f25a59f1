// The menu bar built from its table, the calculator keys and the splash and version windows.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/AfrmRoostersRekenmachine.h"
#include "mainwindow/MenuBarRoostersModel.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/frmInfo.h"
#include "mainwindow/ui/frmIntro.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/ui/FlexGridView.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace MenuBarRoostersTabel;

namespace {

// The fixture resets shared state, builds the column tables, installs the scripted UI and loads a
// window. TearDown undoes this in reverse order: the window goes first, then the registered
// calculators, then the UI hook.
class Hoofdvenster : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        init_kolombreedtes();
        // The UI is installed before the window is made, so the splash shown during Form_Load is
        // recorded; the first test checks for it.
        Ui::install(&ui);
        venster = std::make_unique<AfrmRoosters>();
        venster->Form_Load();
    }
    void TearDown() override
    {
        // The window is destroyed while the scripted UI is still installed, before calculators and
        // the hook are cleared.
        venster.reset();
        AfrmRoostersRekenmachine::reset_rekenmachines();
        Ui::install(nullptr);
        SchoneToestand::TearDown();
    }
    // Shows and activates the window, waits until it is really active, then focuses the grid,
    // because key clicks only reach shortcuts in an active window.
    void actief()
    {
        venster->show();
        venster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
        venster->grdRooster->setFocus();
    }
    RecordingMainWindowServices diensten;
    ScriptedUi ui;
    std::unique_ptr<AfrmRoosters> venster;
};

} // namespace

// Checks that the splash was shown first and the top-level titles appear in order. Each table item
// with a key that is not a separator must have a QAction of that object name, its caption, an icon
// exactly when the table names one, and the model's enabled state.
TEST_F(Hoofdvenster, LoadShowsTheSplashAndBuildsTheMenuFromItsTable)
{
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_EQ(ui.shown().front().prompt, u"frmIntro"_qs);

    QStringList titels;
    for (QAction* actie : venster->MenuBarRoosters->actions())
        titels << actie->text();
    EXPECT_EQ(titels, (QStringList{u"&Bestand"_qs, u"&Beeld"_qs, u"&Opmaak"_qs, u"Startvolgorde"_qs, u"Rubrieken"_qs,
                                   u"&Startlijst"_qs, u"&Uitslag"_qs, u"&Help"_qs}));
    for (const MenuItem& item : menu_items()) {
        const QString sleutel = QString::fromUtf16(item.sleutel);
        // Separators and keyless items have no action to look up.
        if (is_scheiding(item) || sleutel.isEmpty())
            continue;
        QAction* actie = venster->findChild<QAction*>(sleutel);
        ASSERT_NE(actie, nullptr) << sleutel.toStdString();
        EXPECT_EQ(actie->text(), QString::fromUtf16(item.caption)) << sleutel.toStdString();
        EXPECT_EQ(actie->icon().isNull(), QStringView(item.icoon).isEmpty()) << sleutel.toStdString();
        EXPECT_EQ(actie->isEnabled(), venster->model.menubalk.Enabled(sleutel)) << sleutel.toStdString();
    }
    // "mnuRubrieken" is a top-level item that runs a command directly and has no submenu.
    EXPECT_EQ(venster->findChild<QAction*>(u"mnuRubrieken"_qs)->menu(), nullptr);
    EXPECT_EQ(venster->findChild<QAction*>(u"mnuFileClose"_qs)->shortcut(), QKeySequence(u"Alt+F4"_qs));
    EXPECT_EQ(venster->findChild<QAction*>(u"mnuFileSaveAs"_qs)->shortcut(), QKeySequence(u"Ctrl+Shift+S"_qs));
    EXPECT_EQ(venster->mnuRegelPopup->actions().size(), 1);

    // Every item and quick button has its command.
    for (const char16_t* sleutel : {u"mnuRubrieken", u"mnuOpmaak7", u"mnuOpmaak4", u"mnuStartlijst1", u"mnuUitslag0",
                                    u"mnuUitslag1", u"mnuUitslag2", u"mnuHelp1", u"mnuHelp2", u"mnuRegelPopupHC",
                                    u"mnuRoosterStartvolgordeCAT", u"mnuBeeldToonKring"})
        EXPECT_TRUE(venster->findChild<QAction*>(QString::fromUtf16(sleutel))->isEnabled());
    // Quick button indexes that must be enabled right after load.
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 23})
        EXPECT_TRUE(venster->snelknop[size_t(index)]->isEnabled()) << index;
}

// The rights are recomputed after each change of singlesignin: 0 disables the CAT item and 1
// enables it again.
TEST_F(Hoofdvenster, RightsCheckMarksAndLaterCommandsReachTheItems)
{
    QAction* cat = venster->findChild<QAction*>(u"mnuRoosterStartvolgordeCAT"_qs);
    singlesignin = 0;
    venster->model.menubalk.AfrmRoosters_menurechten();
    EXPECT_FALSE(cat->isEnabled());
    singlesignin = 1;
    venster->model.menubalk.AfrmRoosters_menurechten();
    EXPECT_TRUE(cat->isEnabled());

    venster->MenuBarRoosters_Checked(u"mnuBeeldToonVader"_qs, true);
    EXPECT_TRUE(venster->findChild<QAction*>(u"mnuBeeldToonVader"_qs)->isChecked());

    bool gestart = false;
    // A command registered later under "mnuUitslag1" enables the item, and quick button 5 runs
    // that same command.
    venster->model.menubalk.zet_commando(u"mnuUitslag1"_qs, [&] { gestart = true; });
    EXPECT_TRUE(venster->findChild<QAction*>(u"mnuUitslag1"_qs)->isEnabled());
    EXPECT_TRUE(venster->snelknop[5]->isEnabled());
    venster->snelknop[5]->click();
    EXPECT_TRUE(gestart);
}

// Ctrl+O, Ctrl+S and Ctrl+Shift+S sent to the grid must reach the three file commands in that
// order.
TEST_F(Hoofdvenster, ShortcutsWorkWithTheFocusInTheGrid)
{
    QStringList gestart;
    // sleutel is captured by value, so each callback keeps its own key after the loop moves on.
    for (const char16_t* sleutel : {u"mnuFileOpen", u"mnuFileSave", u"mnuFileSaveAs"})
        venster->model.menubalk.zet_commando(QString::fromUtf16(sleutel), [&gestart, sleutel] { gestart << QString::fromUtf16(sleutel); });
    actief();
    QTest::keyClick(venster->grdRooster, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(venster->grdRooster, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(venster->grdRooster, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(gestart, (QStringList{u"mnuFileOpen"_qs, u"mnuFileSave"_qs, u"mnuFileSaveAs"_qs}));
}

// The grid row (inr 5), schedule and test data set here lead to the DressuurKur1 calculator. Its
// opener is replaced by a counter that also checks that the owner is the window.
TEST_F(Hoofdvenster, F5F2ButtonAndDoubleClickOpenTheCalculator)
{
    FlexGrid& grid = grdRooster();
    grid.setRows(2);
    grid.setTextMatrix(1, kolommen.inr, u"5"_qs);
    proeven_uit_rooster = true;
    rooster_proefcodes = {u"12"_qs};
    rooster_proefdefinities = {u"L1 proef\t\tK"_qs};
    roosterinfo.rdis = u"D"_qs;
    roosterinfo.rproeven = u"L1-L:12"_qs;
    regelrecords[5] = u"dk:L1\tca:A"_qs;
    grid.set_current_cell(1, kolommen.a[1]);
    int geopend = 0;
    AfrmRoostersRekenmachine::registreer_rekenmachine(AfrmRoostersRekenmachine::Rekenmachine::DressuurKur1,
                                                      [&](QWidget* eigenaar) {
                                                          EXPECT_EQ(eigenaar, venster.get());
                                                          ++geopend;
                                                      });
    actief();
    QTest::keyClick(venster->grdRooster, Qt::Key_F5);
    EXPECT_EQ(geopend, 1);
    QTest::keyClick(venster->grdRooster, Qt::Key_F2);
    EXPECT_EQ(geopend, 2);
    // F5 and F2 with Shift, Ctrl or Alt must not open the calculator, and neither may an
    // auto-repeated release; the count stays 2.
    for (auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(venster->grdRooster, Qt::Key_F5, modifier);
        QTest::keyClick(venster->grdRooster, Qt::Key_F2, modifier);
    }
    QKeyEvent herhaald(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(venster->grdRooster, &herhaald);
    EXPECT_EQ(geopend, 2);
    venster->btnRekenmachine->click();
    EXPECT_EQ(geopend, 3);
    emit venster->grdRooster->DblClick();
    EXPECT_EQ(geopend, 4);
    // Opening from the selected row also sets huidige_inr from its inr column.
    EXPECT_EQ(huidige_inr, 5);
}

// With versie "3.5.1" the title is "Versie", the product line shows only major.minor ("3.5") and
// the second label shows the full version.
TEST_F(Hoofdvenster, VersionWindowFromTheHelpMenu)
{
    versie = u"3.5.1"_qs;
    QStringList teksten;
    // The handler runs while frmInfo is shown; clicking OK makes the recorded answer Accepted.
    ui.on_dialog<frmInfo>([&](frmInfo& info) {
        teksten << info.windowTitle() << info.Label1->text() << info.Label2->text();
        info.btnOK->click();
    });
    venster->findChild<QAction*>(u"mnuHelp2"_qs)->trigger();
    EXPECT_EQ(teksten, (QStringList{u"Versie"_qs, u"Hippodar 3.5 Veldorineprogramma"_qs, u"Versie: 3.5.1"_qs}));
    EXPECT_EQ(ui.shown().back().answer, QDialog::Accepted);
}

// The splash is frameless, starts at transparency 0 and has a 3000 ms close timer and a 10 ms fade
// timer. Ticking by hand records each value until the fade timer stops; the cap of 100 ends the
// loop even if the timer never stops.
TEST(frmIntro, FadesInOverFiftyTwoTicksAndTheCloseTimerEndsIt)
{
    SchoneToestand::reset();
    frmIntro splash;
    EXPECT_EQ(splash.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    EXPECT_EQ(splash.model.transparantie, 0);
    EXPECT_TRUE(splash.Timer1.isActive());
    EXPECT_TRUE(splash.Timer2.isActive());
    EXPECT_EQ(splash.Timer1.interval(), 3000);
    EXPECT_EQ(splash.Timer2.interval(), 10);
    EXPECT_TRUE(QRegularExpression(u"^versie \\d+\\.\\d+\\.\\d+$"_qs).match(splash.Label2->text()).hasMatch())
        << splash.Label2->text().toStdString();
    EXPECT_FALSE(splash.lblDeveloper->isVisibleTo(&splash));

    QList<int> waarden;
    int tikken = 0;
    while (splash.Timer2.isActive() && tikken < 100) {
        splash.Timer2_Timer();
        waarden << splash.model.transparantie;
        ++tikken;
    }
    // The steps are 5 from 4: tick 51 gives 4 + 5 * 50 = 254 and tick 52 stops at 255.
    EXPECT_EQ(tikken, 52);
    EXPECT_EQ(waarden.first(), 4);
    EXPECT_EQ(waarden[1], 9);
    EXPECT_EQ(waarden[50], 254);
    EXPECT_EQ(waarden.last(), 255);
}

// In developer mode the developer line is visible. Ten ticks give 4 + 5 * 9 = 49, and the close
// timer then hides the window, stops both timers and accepts it, even mid-fade.
TEST(frmIntro, CloseTimerMidFadeAndTheDeveloperLine)
{
    SchoneToestand::reset();
    developer_modus = true;
    frmIntro splash;
    EXPECT_TRUE(splash.lblDeveloper->isVisibleTo(&splash));
    EXPECT_EQ(splash.lblDeveloper->text(), u"Developer mode"_qs);
    splash.show();
    for (int i = 0; i < 10; ++i)
        splash.Timer2_Timer();
    EXPECT_EQ(splash.model.transparantie, 49);
    splash.Timer1_Timer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1.isActive());
    EXPECT_FALSE(splash.Timer2.isActive());
    EXPECT_EQ(splash.result(), QDialog::Accepted);
    // Reset again so that developer_modus does not carry into later tests.
    SchoneToestand::reset();
}

// Alt+F4 with the grid focused and the "mnuFileClose" item both hide the window; actief is called
// again in between because the first close hides it.
TEST_F(Hoofdvenster, AfsluitenAndAltF4CloseThroughTheCloseBox)
{
    actief();
    QTest::keyClick(venster->grdRooster, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(venster->isVisible());
    actief();
    venster->findChild<QAction*>(u"mnuFileClose"_qs)->trigger();
    EXPECT_FALSE(venster->isVisible());
}
