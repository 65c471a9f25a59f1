// The printed result from the main window: the quick button and the menu command both start it.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/Vensterregistratie.h"
#include "output/Uitvoeropties.h"
#include "output/ui/frmTekstverwerker1.h"
#include "support/RecordingMainWindowServices.h"
#include "support/RecordingPrinters.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace codeHippodar;

// Quick button 4 and "mnuUitslag0" each show the options dialog and set the output kind to
// "afdruk_uitslag". Rejecting that dialog prints nothing: no printer is asked for and
// afdrukken_bezig stays false.
TEST(AfrmRoostersUitslagafdruk, QuickButtonAndMenuCommandAskTheResultOptionsAndCancelPrintsNothing)
{
    SchoneToestand::reset();
    init_kolomnummers();
    RecordingMainWindowServices diensten;
    RecordingPrinters printers;
    ScriptedUi ui;
    registreer_vensters();
    AfrmRoosters venster;
    venster.Form_Load();

    ui.on_dialog<frmTekstverwerker1>([](frmTekstverwerker1& opties) { opties.reject(); });
    venster.snelknop[4]->click();
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_EQ(ui.shown().back().prompt, "frmTekstverwerker1");
    EXPECT_EQ(Uitvoeropties::uitvoersoort, QStringLiteral("afdruk_uitslag"));
    EXPECT_TRUE(printers.gevraagd.empty());

    // Clearing the kind first shows that the menu command sets it itself, not the earlier button
    // click.
    Uitvoeropties::uitvoersoort.clear();
    // The count is taken before the menu click, so exactly one more dialog must be shown.
    const size_t getoond = ui.shown().size();
    ui.on_dialog<frmTekstverwerker1>([](frmTekstverwerker1& opties) { opties.reject(); });
    venster.MenuBarRoosters_Click(QStringLiteral("mnuUitslag0"));
    EXPECT_EQ(ui.shown().size(), getoond + 1);
    EXPECT_EQ(Uitvoeropties::uitvoersoort, QStringLiteral("afdruk_uitslag"));
    EXPECT_TRUE(printers.gevraagd.empty());
    EXPECT_FALSE(afdrukken_bezig);
    SchoneToestand::reset();
}
