/*
 * Tests the model behind the HTML layout form, which edits the html_uitslag fields of
 * publicatie_instellingen through text boxes and a rich-text editor, wbrTekst. The fixture sets
 * Uitvoeropties::uitvoersoort to html_uitslag, and the tests expect that choice to pick the
 * caption, the fields used and the help page. Form_Load fills the boxes and loads the stored text
 * into the editor; btnOK_Click cleans the editor's HTML and the boxes and writes them back, while
 * cancelling or closing writes nothing. The toolbar tests show it acts only once the editor has
 * had the focus.
 */
#include "publication/frmOpmaakHTMLModel.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "output/Uitvoeropties.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <gtest/gtest.h>

using codeHippodar::publicatie_instellingen;

namespace {

// The background the tests expect for a path box whose file doesn't exist; an empty box or an
// existing file gets another colour.
const QColor lichtrood(255, 160, 160);

class OpmaakHTML : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        Uitvoeropties::uitvoersoort = QStringLiteral("html_uitslag");
    }
    ScriptedUi ui;
    RecordingMainWindowServices hoofdvenster;
};

} // namespace

TEST_F(OpmaakHTML, LoadShowsTheSettingsAndTheTextWithRealLineEnds)
{
    auto& p = publicatie_instellingen;
    // Character 7 in the stored text marks a line break and is written into the editor's page as
    // <br>.
    p.html_uitslag_tekst = QStringLiteral("<p>regel 1\aregel 2</p>");
    // A stylesheet of only spaces counts as empty and loads as the default hippodar.css.
    p.html_uitslag_stylesheet = QStringLiteral("   ");
    p.html_uitslag_logo = QStringLiteral("/nergens/logo.png");
    p.html_uitslag_sjabloon = QString();
    p.html_naamgevinguitslag = 2;
    p.html_vastenaamuitslag = QStringLiteral("uitslag vast");
    p.html_uitslag_bulkrefreshrate = QStringLiteral("60");
    // Set false first so the later check shows that Form_Load itself sets geannuleerd; OK is what
    // clears it again.
    codeHippodar::geannuleerd = false;

    frmOpmaakHTMLModel m;
    m.Form_Load();
    EXPECT_EQ(m.Caption, "Opmaak | Uitslag");
    EXPECT_TRUE(m.editor_gereed);
    EXPECT_TRUE(m.wbrTekst_Visible);
    EXPECT_TRUE(m.wbrTekst.writtenPage().contains(QStringLiteral("<BODY><p>regel 1<br>regel 2</p></BODY>\r\n")));
    EXPECT_EQ(m.txtCSS, "hippodar.css");
    EXPECT_EQ(m.txtLogo, "/nergens/logo.png");
    EXPECT_EQ(m.txtLogo_BackColor, lichtrood);
    EXPECT_NE(m.txtSjabloon_BackColor, lichtrood);
    EXPECT_EQ(m.optNaamgeving, 2);
    EXPECT_EQ(m.optNaamgeving_Caption[1], "uitslag<roosternummer> <roosteromschrijving>.html");
    EXPECT_EQ(m.txtVasteNaam, "uitslag vast");
    EXPECT_EQ(m.txtBulkRefresh, "60");
    EXPECT_TRUE(m.fraNaamgeving_Visible);
    EXPECT_FALSE(m.fraRefresh_Visible);
    EXPECT_FALSE(m.containerOpmaakHTML_Visible);
    EXPECT_EQ(m.lblToelichting, "Denk erom dat een eventuele stylesheet en logo in dezelfde map moeten staan als waar het "
                                "HTML-bestand wordt opgeslagen.\r\nTyp eventueel een inleidende tekst.");
    EXPECT_TRUE(codeHippodar::geannuleerd);
}

TEST_F(OpmaakHTML, OkCleansAndStoresEveryBox)
{
    // An out-of-range choice falls back to the first option, and OK then stores that 0.
    publicatie_instellingen.html_naamgevinguitslag = 7; // outside 0 to 2
    frmOpmaakHTMLModel m;
    m.Form_Load();
    EXPECT_EQ(m.optNaamgeving, 0);
    // The editor's HTML is replaced directly, as if typed; OK is expected to lower-case the P
    // tags, drop the class attribute and the empty paragraph, and keep the font colour.
    codeHTMLwysiwyg::laad_html_in_editor(
        m.wbrTekst, QStringLiteral("<P class=MsoNormal>Hallo <b>wereld</b></P><p></p><p><font color=\"#FF0000\">rood</font></p>"));
    // Blank boxes are trimmed; the stylesheet box alone falls back to hippodar.css, both in the
    // box and in the settings.
    m.txtCSS = QStringLiteral("  ");
    m.txtLogo = QStringLiteral(" logo.png ");
    m.txtSjabloon = QStringLiteral(" sjabloon.html ");
    m.txtVasteNaam = QStringLiteral(" vast ");
    m.txtBulkRefresh = QStringLiteral(" 30 ");
    m.txtLiveRefresh = QStringLiteral("5");
    m.btnOK_Click();

    const auto& p = publicatie_instellingen;
    EXPECT_EQ(p.html_uitslag_tekst, "<p>Hallo <b>wereld</b></p><p><font color=\"#FF0000\">rood</font></p>");
    EXPECT_EQ(m.txtCSS, "hippodar.css");
    EXPECT_EQ(p.html_uitslag_stylesheet, "hippodar.css");
    EXPECT_EQ(p.html_uitslag_logo, "logo.png");
    EXPECT_EQ(p.html_uitslag_sjabloon, "sjabloon.html");
    EXPECT_EQ(p.html_vastenaamuitslag, "vast");
    EXPECT_EQ(p.html_uitslag_bulkrefreshrate, "30");
    EXPECT_EQ(p.html_uitslag_liverefreshrate, "5");
    EXPECT_EQ(p.html_naamgevinguitslag, 0);
    EXPECT_TRUE(ui.messages().isEmpty()); // body only is off
    EXPECT_TRUE(codeHippodar::gewijzigd);
    EXPECT_FALSE(codeHippodar::geannuleerd);
}

TEST_F(OpmaakHTML, LineMarksOpenAsLineBreaksAndOkWithoutAnEditStoresThemUnchanged)
{
    // Each case pairs a stored text with the plain text the editor should show: one bell becomes a
    // newline, two give an empty line, and a paragraph end is a newline too. The third case has no
    // tags, so OK stores it wrapped in <p> and </p>.
    const QString bel(QChar(7));
    const std::pair<QString, QString> gevallen[] = {
        {QStringLiteral("<p>Regel 1") + bel + QStringLiteral("Regel 2</p>"), QStringLiteral("Regel 1\nRegel 2")},
        {QStringLiteral("<p><b>Vet</b>") + bel + bel + QStringLiteral("na een lege regel</p><p>Alinea</p>"),
         QStringLiteral("Vet\n\nna een lege regel\nAlinea")},
        {QStringLiteral("Regel 1") + bel + QStringLiteral("Regel 2"), QStringLiteral("Regel 1\nRegel 2")},
    };
    for (const auto& [tekst, getoond] : gevallen) {
        SCOPED_TRACE(tekst.toStdString());
        publicatie_instellingen.html_uitslag_tekst = tekst;
        frmOpmaakHTMLModel m;
        m.Form_Load();
        EXPECT_EQ(m.wbrTekst.document().toPlainText(), getoond);
        m.btnOK_Click();
        const QString opgeslagen = publicatie_instellingen.html_uitslag_tekst;
        // The bells must come back from the line breaks one for one, even though the editor was
        // never edited.
        EXPECT_EQ(opgeslagen.count(bel), tekst.count(bel));
        EXPECT_EQ(opgeslagen, tekst.startsWith(u'<') ? tekst : QStringLiteral("<p>") + tekst + QStringLiteral("</p>"));
    }
}

TEST_F(OpmaakHTML, AnEditorShowingNothingStoresAnEmptyText)
{
    // Empty text, a non-breaking space, blank paragraphs and an empty bold run all show nothing,
    // so each is stored as an empty string in place of oud.
    for (const char* tekst : {"", "<p>&nbsp;</p>", "<p>   </p><p></p>", "<p><b></b></p>"}) {
        publicatie_instellingen.html_uitslag_tekst = QStringLiteral("oud");
        frmOpmaakHTMLModel m;
        m.Form_Load();
        codeHTMLwysiwyg::laad_html_in_editor(m.wbrTekst, QString::fromUtf8(tekst));
        m.btnOK_Click();
        EXPECT_EQ(publicatie_instellingen.html_uitslag_tekst, "") << tekst;
    }
}

TEST_F(OpmaakHTML, BodyOnlyWithATemplateWarnsAfterStoring)
{
    publicatie_instellingen.html_alleenbodycontent = true;
    frmOpmaakHTMLModel m;
    m.Form_Load();
    m.txtSjabloon = QStringLiteral("sjabloon.html");
    // The template is stored before the warning, and the warning offers only an OK button.
    m.btnOK_Click();
    EXPECT_EQ(publicatie_instellingen.html_uitslag_sjabloon, "sjabloon.html");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0], "Omdat er bij 'Opmaak | Algemeen' is ingesteld dat alleen de html-code van de body gebruikt "
                                "moet worden zal een eventuele style die in de header van de HTML-sjabloon is opgegeven "
                                "niet gebruikt worden!");
    EXPECT_EQ(ui.shown()[0].buttons, vb::vbOKOnly);

    // A blank template gives no second warning, so the count stays 1.
    m.txtSjabloon = QStringLiteral("  ");
    m.btnOK_Click();
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(OpmaakHTML, CancelAndClosingStoreNothing)
{
    publicatie_instellingen.html_uitslag_logo = QStringLiteral("oud.png");
    frmOpmaakHTMLModel m;
    m.Form_Load();
    m.txtLogo = QStringLiteral("nieuw.png");
    // Giving the editor the focus makes it the active one, so the nullptr checks below show that
    // closing lets go of it.
    m.wbrTekst_GotFocus();
    m.btnCancel_Click();
    m.Form_QueryUnload();
    EXPECT_EQ(publicatie_instellingen.html_uitslag_logo, "oud.png");
    EXPECT_TRUE(codeHippodar::geannuleerd);
    EXPECT_FALSE(codeHippodar::gewijzigd);
    EXPECT_EQ(m.wbrActief, nullptr);
    EXPECT_EQ(m.wbrDocument, nullptr);
}

TEST_F(OpmaakHTML, FileButtonsWithTheirTitlesFiltersAndFolders)
{
    // The default folders the three dialogs open in when their box holds no path of its own.
    codeHippodar::paden[codeHippodar::PAD_STYLESHEETS] = QStringLiteral("/prog/SUPPORT/HTML/STYLESHEETS/");
    codeHippodar::paden[codeHippodar::PAD_HTML] = QStringLiteral("/docs/HTML/");
    codeHippodar::paden[codeHippodar::PAD_SJABLONEN] = QStringLiteral("/prog/SUPPORT/HTML/SJABLONEN/");
    // A real file, so the picked stylesheet box is expected to lose the red mark.
    QTemporaryDir map;
    const QString css = map.filePath(QStringLiteral("eigen.css"));
    QFile bestand(css);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();

    frmOpmaakHTMLModel m;
    m.Form_Load();
    ui.pick_file(css);
    m.btnCSS_Click(nullptr);
    EXPECT_EQ(m.txtCSS, css);
    EXPECT_NE(m.txtCSS_BackColor, lichtrood);
    // Cancelling the logo dialog keeps the box's text, trimmed, and leaves it marked since that
    // file doesn't exist.
    m.txtLogo = QStringLiteral(" /nergens/logo.png ");
    ui.cancel_file();
    m.btnLogo_Click(nullptr);
    EXPECT_EQ(m.txtLogo, "/nergens/logo.png");
    EXPECT_EQ(m.txtLogo_BackColor, lichtrood);
    ui.cancel_file();
    m.btnSjabloon_Click(nullptr);

    struct Verwacht {
        const char* titel;
        const char* filter;
        const char* map;
    };
    const Verwacht verwacht[] = {
        {"Kies een stylesheet", "CSS bestanden [css]|*.css", "/prog/SUPPORT/HTML/STYLESHEETS/"},
        {"Kies een logo", "Afbeeldingen [jpg, gif, png]|*.jpg;*.gif;*.png", "/docs/HTML/"},
        {"Kies een HTML sjabloon", "HTML bestanden [htm, html]|*.htm;*.html", "/prog/SUPPORT/HTML/SJABLONEN/"},
    };
    ASSERT_EQ(ui.shown().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ui.shown()[i].prompt, QString::fromUtf8(verwacht[i].titel));
        EXPECT_EQ(ui.shown()[i].filter, QString::fromUtf8(verwacht[i].filter));
        // A box holding a path opens the dialog in that path's folder.
        if (i != 1) {
            EXPECT_EQ(ui.shown()[i].folder, QString::fromUtf8(verwacht[i].map)) << i;
        }
    }
}

TEST_F(OpmaakHTML, KeyFilters)
{
    frmOpmaakHTMLModel m;
    struct Geval {
        void (frmOpmaakHTMLModel::*handler)(int16_t&);
        int16_t toets;
        int16_t verwacht;
    };
    // The refresh boxes take digits and backspace (8) only, dropping letters, space and Enter (13)
    // by setting the key to 0; the fixed-name box drops only Enter and lets through space, % and a
    // code above 127.
    const Geval gevallen[] = {
        {&frmOpmaakHTMLModel::txtBulkRefresh_KeyPress, 'a', 0},
        {&frmOpmaakHTMLModel::txtBulkRefresh_KeyPress, '7', '7'},
        {&frmOpmaakHTMLModel::txtLiveRefresh_KeyPress, ' ', 0},
        {&frmOpmaakHTMLModel::txtLiveRefresh_KeyPress, 8, 8},
        {&frmOpmaakHTMLModel::txtLiveRefresh_KeyPress, 13, 0},
        {&frmOpmaakHTMLModel::txtBulkRefresh_KeyPress, 13, 0},
        {&frmOpmaakHTMLModel::txtVasteNaam_KeyPress, 13, 0},
        {&frmOpmaakHTMLModel::txtVasteNaam_KeyPress, ' ', ' '},
        {&frmOpmaakHTMLModel::txtVasteNaam_KeyPress, '%', '%'},
        {&frmOpmaakHTMLModel::txtVasteNaam_KeyPress, 0xE9, 0xE9},
    };
    for (const Geval& g : gevallen) {
        // The handler changes the key in place, so each case works on its own copy.
        int16_t toets = g.toets;
        (m.*g.handler)(toets);
        EXPECT_EQ(toets, g.verwacht) << g.toets;
    }
}

TEST_F(OpmaakHTML, HelpOnlyForTheWebResult)
{
    frmOpmaakHTMLModel m;
    m.btnHelp_Click();
    // Only key code 112 asks for help; 113 is ignored, and the button and this key give one entry
    // each.
    m.Form_KeyDown(112, 0);
    m.Form_KeyDown(113, 0);
    // With another output kind the help button records nothing, so the list stays at two entries.
    Uitvoeropties::uitvoersoort = QStringLiteral("html_startlijst");
    m.btnHelp_Click();
    EXPECT_EQ(hoofdvenster.hulppaginas, QStringList({"134#-1", "134#-1"}));
}

TEST_F(OpmaakHTML, ToolbarWaitsForTheEditorsFocusAndFollowsItsStates)
{
    frmOpmaakHTMLModel m;
    m.Form_Load();
    codeHTMLwysiwyg::laad_html_in_editor(m.wbrTekst, QStringLiteral("<p>abc</p>"));
    // Button 2 is ignored while no editor has had the focus, so the HTML stays as loaded.
    m.btnOpmaakHTML_Click(2); // no editor had the focus yet: nothing happens
    EXPECT_EQ(m.wbrTekst.innerHTML(), "<p>abc</p>");

    // The first focus returns true and brings up the toolbar container.
    EXPECT_TRUE(m.wbrTekst_GotFocus());
    EXPECT_TRUE(m.containerOpmaakHTML_Visible);
    m.btnOpmaakHTML_Click(2);
    QTextCursor c(&m.wbrTekst.document());
    c.setPosition(1);
    m.wbrTekst.setCursor(c);
    m.btnOpmaakHTML_Click(3); // underline for what is typed next
    // After a state change the toolbar shows button 3 as active, disables button 1 and leaves
    // button 16 in the normal colour.
    m.wbrTekst_CommandStateChange();
    EXPECT_EQ(m.btnOpmaakHTML[3].BackColor, codeHTMLwysiwyg::kleur_actief);
    EXPECT_FALSE(m.btnOpmaakHTML[1].Enabled);
    EXPECT_EQ(m.btnOpmaakHTML[16].BackColor, codeHTMLwysiwyg::kleur_normaal);

    // The key handler clears the pending event's key code to 0, and the context-menu handler
    // returns true.
    m.wbrTekst.event = {true, false, 80};
    m.wbrDocument_onKeyDown();
    EXPECT_EQ(m.wbrTekst.event.keyCode, 0);
    EXPECT_TRUE(m.wbrDocument_onContextMenu());
}
