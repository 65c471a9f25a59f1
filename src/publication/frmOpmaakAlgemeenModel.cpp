/*
 * Loads the general layout dialog from publicatie_instellingen and writes it back on OK. Form_Load
 * fills the font list with the printer fonts that the screen also knows. It selects Arial and then
 * the stored font, so the stored font wins when listed and Arial stays otherwise. The setting
 * flags become 1/0 check-box values. btnOK_Click copies them back and sets the font size to "10"
 * on every OK; kies_font and cmbFontName_Click keep the preview label in step with the selection.
 */
#include "publication/frmOpmaakAlgemeenModel.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeFiles.h"
#include "core/codeHippodar.h"
#include "output/Fontnamen.h"
#include "platform/PrinterFonts.h"
#include "platform/Ui.h"

using codeHippodar::publicatie_instellingen;

namespace {

// Turns a setting flag into a check-box value: 1 ticked, 0 not.
int16_t vinkje(bool waarde) { return waarde ? 1 : 0; }

} // namespace

// Takes the first match, ignoring case, and runs cmbFontName_Click so the preview follows. When
// the name is absent it returns false and leaves the selection as it was.
bool frmOpmaakAlgemeenModel::kies_font(const QString& naam)
{
    for (int i = 0; i < cmbFontName.size(); ++i)
        if (cmbFontName[i].compare(naam, Qt::CaseInsensitive) == 0) {
            cmbFontName_ListIndex = i;
            cmbFontName_Click();
            return true;
        }
    return false;
}

void frmOpmaakAlgemeenModel::Form_Load()
{
    const Zandloper zandloper;
    const QString schermfonts = Fontnamen::fontnamen_lijst();
    cmbFontName.clear();
    cmbFontName_ListIndex = -1;
    // When the printer fonts cannot be read, the list stays empty and nothing gets selected, so OK
    // keeps the stored font.
    const std::optional<QStringList> printerfonts = printerfonts::font_names();
    if (!printerfonts) {
        Ui::instance().msgbox(QStringLiteral("De printerlettertypen kunnen niet worden ingelezen.\r\n\r\n"
                                             "Controleer of er een printer geinstalleerd is."),
                              vb::vbOKOnly);
    } else {
        // Only fonts that both the printer and the screen know, whole names compared.
        for (const QString& naam : *printerfonts)
            if (schermfonts.contains(u'\t' + naam.toLower() + u'\t'))
                cmbFontName << naam;
        // Arial is selected first as a fallback for a stored font that is missing from the list.
        kies_font(QStringLiteral("Arial"));
    }
    kies_font(publicatie_instellingen.algemeen_fontname);

    const auto& p = publicatie_instellingen;
    chkGrijzeKopregel = vinkje(p.algemeen_koprijkleuren);
    chkRtfTabellijnen = vinkje(p.algemeen_tabellijnen);
    chkEersteRegelBold = vinkje(p.algemeen_eersteregelbold);
    chkDatumTijd = vinkje(p.algemeen_pubdatumtijd);
    chkTabellijnen = vinkje(p.html_tabelrand);
    chkInlineImage = vinkje(p.html_inlineimage);
    chkAlleenBodycontent = vinkje(p.html_alleenbodycontent);
    btnKleur1_BackColor = p.algemeen_koprijkleur;
}

void frmOpmaakAlgemeenModel::btnOK_Click()
{
    auto& p = publicatie_instellingen;
    // With nothing selected the stored font stays: an empty name would leave the outputs without one.
    if (cmbFontName_ListIndex >= 0 && cmbFontName_ListIndex < cmbFontName.size())
        p.algemeen_fontname = cmbFontName[cmbFontName_ListIndex];
    // The font size is set to "10" on every OK, whatever it held before.
    p.algemeen_fontsize = QStringLiteral("10");
    p.algemeen_koprijkleuren = chkGrijzeKopregel == 1;
    p.algemeen_tabellijnen = chkRtfTabellijnen == 1;
    p.algemeen_eersteregelbold = chkEersteRegelBold == 1;
    p.algemeen_pubdatumtijd = chkDatumTijd == 1;
    p.html_tabelrand = chkTabellijnen == 1;
    p.html_inlineimage = chkInlineImage == 1;
    p.html_alleenbodycontent = chkAlleenBodycontent == 1;
    p.algemeen_koprijkleur = btnKleur1_BackColor;
}

void frmOpmaakAlgemeenModel::btnHelp_Click() { main_window_services().toon_help(HelpContextID, -1); }

void frmOpmaakAlgemeenModel::btnKleur1_Click()
{
    // When the colour chooser returns false, the button keeps its colour.
    int32_t kleur = btnKleur1_BackColor;
    if (codeFiles::kies_kleur(kleur, false))
        btnKleur1_BackColor = kleur;
}

void frmOpmaakAlgemeenModel::cmbFontName_Click()
{
    if (cmbFontName_ListIndex < 0 || cmbFontName_ListIndex >= cmbFontName.size())
        return;
    vblabel_FontName = cmbFontName[cmbFontName_ListIndex];
    // The preview size comes from the leading number of lettergrootte_tekst, not from the stored
    // font size.
    vblabel_FontSize = conv::leading_number(codeHippodar::lettergrootte_tekst);
}

// Clicking the label toggles its check box.
void frmOpmaakAlgemeenModel::lblInlineImage_Click() { chkInlineImage = chkInlineImage == 0 ? 1 : 0; }
