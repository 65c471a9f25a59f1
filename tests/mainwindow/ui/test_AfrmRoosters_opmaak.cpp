/*
 * Checks that "mnuOpmaak4" opens the HTML layout dialog titled for the result, switches the output
 * kind to "html_uitslag" and stores the logo entered there in the publication settings. A second
 * opening through AfrmRoostersOpmaakdiensten is cancelled; it is recorded as the second shown
 * dialog and sets geannuleerd.
 */
#include "core/codeHippodar.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/AfrmRoostersOpmaakdiensten.h"
#include "output/Uitvoeropties.h"
#include "publication/ui/frmOpmaakHTML.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(AfrmRoosters, WebResultLayoutFromTheMenuAndTheOutputOptions)
{
    SchoneToestand::reset();
    RecordingMainWindowServices diensten;
    ScriptedUi ui;
    AfrmRoosters venster;

    // The test starts from another output kind, so the check below proves the menu command changed
    // it.
    Uitvoeropties::uitvoersoort = u"afdruk_startlijst"_qs;
    ui.on_dialog<frmOpmaakHTML>([](frmOpmaakHTML& v) {
        EXPECT_EQ(v.windowTitle(), u"Opmaak | Uitslag"_qs);
        v.txtLogo->setText(u"logo.png"_qs);
        v.btnOK->click();
    });
    venster.MenuBarRoosters_Click(u"mnuOpmaak4"_qs);
    EXPECT_EQ(Uitvoeropties::uitvoersoort, u"html_uitslag"_qs);
    EXPECT_EQ(codeHippodar::publicatie_instellingen.html_uitslag_logo, u"logo.png"_qs);

    ui.on_dialog<frmOpmaakHTML>([](frmOpmaakHTML& v) { v.btnCancel->click(); });
    AfrmRoostersOpmaakdiensten().toon_opmaak_html(&venster);
    ASSERT_EQ(ui.shown().size(), 2u);
    EXPECT_EQ(ui.shown()[1].prompt, u"frmOpmaakHTML"_qs);
    EXPECT_TRUE(codeHippodar::geannuleerd);
    SchoneToestand::reset();
}
