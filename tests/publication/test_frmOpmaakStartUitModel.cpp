/*
 * Tests the model behind the form for the margins and logo in codeOpmaak::opmaak: Form_Load copies
 * the values in trimmed and with defaults, btnOK_Click writes the boxes back and sets
 * codeHippodar::gewijzigd, and the logo dialog and help behave as in the other layout forms.
 */
#include "publication/frmOpmaakStartUitModel.h"

#include "core/codeHippodar.h"
#include "core/tOPMAAK.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using codeOpmaak::opmaak;

namespace {

class OpmaakStartUit : public SchoneToestand {
protected:
    ScriptedUi ui;
    RecordingMainWindowServices hoofdvenster;
};

} // namespace

TEST_F(OpmaakStartUit, LoadShowsTrimmedValuesAndTwentyForEmptyMargins)
{
    opmaak.bovenmarge = QStringLiteral(" 15 ");
    opmaak.logo = QStringLiteral(" /nergens/logo.png ");
    opmaak.logohoogte = QStringLiteral(" 30");
    opmaak.logopositie = 5;
    codeOpmaak::opmaak_titel = QStringLiteral("Opmaak | Uitslag");
    frmOpmaakStartUitModel m;
    m.Form_Load();
    EXPECT_EQ(m.Caption, "Opmaak | Uitslag");
    EXPECT_EQ(m.txtBovenMarge, "15");
    // Margins left empty in opmaak load as 20; only the top margin was set.
    EXPECT_EQ(m.txtOnderMarge, "20");
    EXPECT_EQ(m.txtLinkerMarge, "20");
    EXPECT_EQ(m.txtRechterMarge, "20");
    EXPECT_EQ(m.txtLogo, "/nergens/logo.png");
    EXPECT_EQ(m.txtLogoHoogte, "30");
    EXPECT_EQ(m.optLogoPositie, 1); // an unknown position shows "gecentreerd"
    // The logo path doesn't exist, so its box is marked.
    EXPECT_EQ(m.txtLogo_BackColor, QColor(255, 160, 160));
    EXPECT_FALSE(ui.hourglass());
}

TEST_F(OpmaakStartUit, OkStoresAsTypedAndMarksTheDataChanged)
{
    frmOpmaakStartUitModel m;
    m.Form_Load();
    m.txtBovenMarge = QStringLiteral(" 15 ");
    // A blank margin is stored as 20, text that isn't a number is stored as typed, and an empty
    // logo height stays empty rather than taking the margin default.
    m.txtOnderMarge = QStringLiteral("  ");
    m.txtLinkerMarge = QStringLiteral("abc");
    m.txtLogoHoogte = QString();
    m.txtLogo = QStringLiteral(" /nergens/logo.png");
    m.optLogoPositie = 2;
    m.btnOK_Click();
    EXPECT_EQ(opmaak.bovenmarge, "15");
    EXPECT_EQ(opmaak.ondermarge, "20");
    EXPECT_EQ(opmaak.linkermarge, "abc");
    EXPECT_EQ(opmaak.logohoogte, "");
    EXPECT_EQ(opmaak.logo, "/nergens/logo.png");
    EXPECT_EQ(opmaak.logopositie, 2);
    EXPECT_TRUE(codeHippodar::gewijzigd);
}

TEST_F(OpmaakStartUit, LogoFromTheFileDialogOrKeptOnCancel)
{
    QTemporaryDir map;
    const QString logo = map.filePath(QStringLiteral("logo.png"));
    QFile bestand(logo);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();

    frmOpmaakStartUitModel m;
    m.Form_Load();
    m.txtLogo = QStringLiteral("/nergens/oud.png");
    ui.cancel_file();
    m.btnLogo_Click(nullptr);
    EXPECT_EQ(m.txtLogo, "/nergens/oud.png");
    // Cancelling keeps the old path, and since that file doesn't exist the box stays marked.
    EXPECT_EQ(m.txtLogo_BackColor, QColor(255, 160, 160));
    ASSERT_EQ(ui.shown().back().prompt, "Kies een logo");
    // This form's image filter, unlike the HTML form's, also takes bmp.
    EXPECT_EQ(ui.shown().back().filter, "Afbeeldingen [bmp, jpg, gif, png]|*.bmp;*.jpg;*.gif;*.png");

    ui.pick_file(logo);
    m.btnLogo_Click(nullptr);
    EXPECT_EQ(m.txtLogo, logo);
    EXPECT_NE(m.txtLogo_BackColor, QColor(255, 160, 160));
}

TEST_F(OpmaakStartUit, HelpByButtonAndF1)
{
    frmOpmaakStartUitModel m;
    // Key code 112 and the button each add one help entry; 113 adds none.
    m.Form_KeyDown(112, 0);
    m.Form_KeyDown(113, 0);
    m.btnHelp_Click();
    EXPECT_EQ(hoofdvenster.hulppaginas, QStringList({"131#-1", "131#-1"}));
}
