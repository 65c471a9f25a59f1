/*
 * Tests the model behind the general publication settings form, which reads and writes the shared
 * publicatie_instellingen. The fixture builds on SchoneToestand and swaps the printer font lookup
 * for a fixed list made from the first screen font, so the font results don't depend on the
 * machine's printer. Form_Load fills the model's fields from the settings, the click handlers
 * change only those fields, and btnOK_Click is the step the tests expect to write them back.
 */
#include "publication/frmOpmaakAlgemeenModel.h"

#include "core/codeHippodar.h"
#include "platform/PrinterFonts.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

using codeHippodar::publicatie_instellingen;

namespace {

class OpmaakAlgemeen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // A machine with no font families would leave nothing to match against, so the fixture
        // stops here rather than run the tests on an empty list.
        const QStringList scherm = QFontDatabase::families();
        ASSERT_FALSE(scherm.isEmpty());
        schermfont = scherm.first();
        // The printer knows the first screen font, a longer name beginning with it, and one the
        // screen lacks.
        printerfonts::set_for_test([this] {
            return std::optional<QStringList>({schermfont + QStringLiteral(" Extra"), schermfont.toUpper(),
                                               QStringLiteral("Geen Schermfont Xyz")});
        });
    }
    void TearDown() override
    {
        // The lambda set in SetUp captures this, so it is replaced by an empty function before the
        // fixture goes away.
        printerfonts::set_for_test({});
        SchoneToestand::TearDown();
    }
    QString schermfont;
    ScriptedUi ui;
    RecordingMainWindowServices hoofdvenster;
};

} // namespace

TEST_F(OpmaakAlgemeen, OnlyFontsBothKnowWholeNamesAnyCase)
{
    publicatie_instellingen.algemeen_fontname = QStringLiteral("Onbekend");
    frmOpmaakAlgemeenModel m;
    m.Form_Load();
    // Of the three printer names only the upper-case copy is offered, and it is shown in the
    // printer's spelling, not the screen's.
    EXPECT_EQ(m.cmbFontName, QStringList({schermfont.toUpper()}));
    EXPECT_EQ(m.cmbFontName_ListIndex, -1); // no Arial here, the stored font not offered
    m.btnOK_Click();
    EXPECT_EQ(publicatie_instellingen.algemeen_fontname, "Onbekend"); // nothing selected: kept
    EXPECT_EQ(publicatie_instellingen.algemeen_fontsize, "10");

    // Loading again on the same model with the screen's own spelling finds the upper-case entry at
    // index 0, so the match ignores case.
    publicatie_instellingen.algemeen_fontname = schermfont;
    m.Form_Load();
    EXPECT_EQ(m.cmbFontName_ListIndex, 0);
    EXPECT_EQ(m.vblabel_FontName, schermfont.toUpper());
}

TEST_F(OpmaakAlgemeen, NoPrinterFontsGivesTheMessageAndAnEmptyList)
{
    // An optional without a value stands for fonts that can't be read; this replaces the list set
    // in SetUp for this test only.
    printerfonts::set_for_test([] { return std::optional<QStringList>(); });
    frmOpmaakAlgemeenModel m;
    m.Form_Load();
    EXPECT_TRUE(m.cmbFontName.isEmpty());
    EXPECT_EQ(ui.messages(), QStringList({"De printerlettertypen kunnen niet worden ingelezen.\r\n\r\n"
                                          "Controleer of er een printer geinstalleerd is."}));
}

TEST_F(OpmaakAlgemeen, OptionsLoadAndStoreOnOkOnly)
{
    auto& p = publicatie_instellingen;
    p.html_inlineimage = true;
    p.algemeen_tabellijnen = true;
    p.algemeen_koprijkleur = 0x123456;
    codeHippodar::gewijzigd = false;
    frmOpmaakAlgemeenModel m;
    m.Form_Load();
    EXPECT_EQ(m.chkInlineImage, 1);
    EXPECT_EQ(m.chkRtfTabellijnen, 1);
    EXPECT_EQ(m.chkDatumTijd, 0);
    EXPECT_EQ(m.btnKleur1_BackColor, 0x123456);

    ui.cancel_colour();
    m.btnKleur1_Click();
    EXPECT_EQ(m.btnKleur1_BackColor, 0x123456);
    ui.pick_colour(0x00FF00);
    m.btnKleur1_Click();
    EXPECT_EQ(m.btnKleur1_BackColor, 0x00FF00);
    EXPECT_EQ(p.algemeen_koprijkleur, 0x123456); // nothing stored before OK

    // Each label click flips the check box, so two clicks bring it back to 1.
    m.lblInlineImage_Click();
    m.lblInlineImage_Click();
    EXPECT_EQ(m.chkInlineImage, 1);
    m.chkDatumTijd = 1;
    m.chkRtfTabellijnen = 0;
    m.btnOK_Click();
    EXPECT_TRUE(p.algemeen_pubdatumtijd);
    EXPECT_FALSE(p.algemeen_tabellijnen);
    EXPECT_TRUE(p.html_inlineimage);
    EXPECT_EQ(p.algemeen_koprijkleur, 0x00FF00);
    // OK here is expected to leave gewijzigd false even though several settings changed.
    EXPECT_FALSE(codeHippodar::gewijzigd);

    m.btnHelp_Click();
    EXPECT_EQ(hoofdvenster.hulppaginas, QStringList({"136#-1"}));
}
