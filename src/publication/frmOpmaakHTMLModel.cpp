/*
 * Model of the HTML layout dialog for the result page. Form_Load copies the page's HTML settings
 * from publicatie_instellingen into fields and the rich-text editor; btnOK_Click writes them back;
 * Cancel only marks the dialog cancelled. Most settings are read and written only when the output
 * kind is "html_uitslag", but the refresh rates are written in every case. The toolbar and key
 * handlers act through wbrActief and wbrDocument, which are set when the editor gets the focus and
 * cleared on unload. editor_gereed gates every use of the editor.
 */
#include "publication/frmOpmaakHTMLModel.h"

#include "core/MainWindowServices.h"
#include "core/codeFiles.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeStringbewerkingen.h"
#include "output/Htmltekst.h"
#include "output/Uitvoeropties.h"
#include "platform/Ui.h"
#include "platform/VbKeys.h"
#include "publication/codeHTMLnaarXHTML.h"
#include "publication/codeHtmlOpschonen.h"

#include <QRegularExpression>

using codeHippodar::paden;
using codeHippodar::publicatie_instellingen;
using codeStringbewerkingen::trim_blanks;

namespace {

// Used whenever the stylesheet field is blank after trimming.
const QString standaard_stylesheet = QStringLiteral("hippodar.css");

bool html_uitslag() { return Uitvoeropties::uitvoersoort == u"html_uitslag"; }

// The stored text marks its line breaks with character 7 (the page writer makes each a "<br>"); the
// editor shows them as line breaks and OK stores its line breaks as those marks again.
const QString regelteken(QChar(7));

// Example: "Regel 1", a mark, "Regel 2" becomes "Regel 1<br>Regel 2".
QString regeltekens_naar_br(QString tekst) { return tekst.replace(regelteken, QStringLiteral("<br>")); }

// Matches <br>, <br/> and <BR />, in any case and with spaces before the slash, so the self-closed
// form from the XHTML step is caught too. Each match becomes one mark.
QString br_naar_regeltekens(QString tekst)
{
    static const QRegularExpression br(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    return tekst.replace(br, regelteken);
}

// Backspace passes unchanged. Enter is swallowed by setting KeyAscii to 0, so these single-line
// fields get no line break. filter_toets sees every other key, together with the field's class and
// current text, and may change KeyAscii.
void toetsfilter(int16_t& KeyAscii, const QString& klasse, const QString& tekst)
{
    if (KeyAscii == vbkeys::vbKeyBack)
        return;
    if (KeyAscii == vbkeys::vbKeyReturn) {
        KeyAscii = 0;
        return;
    }
    codeStringbewerkingen::filter_toets(klasse, KeyAscii, tekst);
}

} // namespace

// After an empty document is written, the editor counts as ready only when it is not busy and its
// state is "complete". A dialog whose editor is not ready hides the editor and does not load the
// text, and OK then leaves the stored text as it was.
void frmOpmaakHTMLModel::Form_Load()
{
    editor_gereed = true;
    // The engine loads synchronously, so it is ready here; a browser's readiness is still asked.
    wbrTekst.write(QString());
    if (wbrTekst.Busy() || wbrTekst.readyState().toLower() != u"complete")
        editor_gereed = false;
    wbrTekst_Visible = editor_gereed;
    lblToelichting = QStringLiteral("Denk erom dat een eventuele stylesheet en logo in dezelfde map moeten staan als "
                                    "waar het HTML-bestand wordt opgeslagen.\r\nTyp eventueel een inleidende tekst.");

    const auto& p = publicatie_instellingen;
    if (html_uitslag()) {
        Caption = QStringLiteral("Opmaak | Uitslag");
        if (editor_gereed)
            codeHTMLwysiwyg::laad_html_in_editor(wbrTekst, regeltekens_naar_br(p.html_uitslag_tekst));
        // A blank stored stylesheet shows the default name.
        txtCSS = trim_blanks(p.html_uitslag_stylesheet).isEmpty() ? standaard_stylesheet : p.html_uitslag_stylesheet;
        optNaamgeving_Caption = {QStringLiteral("uitslag<roosternummer>.html"),
                                 QStringLiteral("uitslag<roosternummer> <roosteromschrijving>.html"),
                                 QStringLiteral("vaste naam")};
        fraNaamgeving_Visible = true;
        txtBulkRefresh = p.html_uitslag_bulkrefreshrate;
        txtLiveRefresh = p.html_uitslag_liverefreshrate;
        txtLogo = p.html_uitslag_logo;
        txtSjabloon = p.html_uitslag_sjabloon;
    }
    // The fields are coloured after filling; outside the result output they are coloured as they
    // stand.
    txtLogo_Validate();
    txtSjabloon_Validate();
    // The refresh rates are kept but no page uses them.
    fraRefresh_Visible = false;
    if (html_uitslag()) {
        // A stored naming value outside 0..2 leaves the option as it was.
        if (p.html_naamgevinguitslag >= 0 && p.html_naamgevinguitslag <= 2)
            optNaamgeving = p.html_naamgevinguitslag;
        txtVasteNaam = p.html_vastenaamuitslag;
    }
    if (trim_blanks(txtCSS).isEmpty())
        txtCSS = standaard_stylesheet;
    // Set on load so that a dialog closed without OK counts as cancelled; only btnOK_Click clears
    // it.
    codeHippodar::geannuleerd = true;
}

void frmOpmaakHTMLModel::btnCSS_Click(QWidget* eigenaar)
{
    txtCSS = codeFiles::kies_bestand(eigenaar, QStringLiteral("Kies een stylesheet"), trim_blanks(txtCSS), QString(),
                                     paden[codeHippodar::PAD_STYLESHEETS], QStringLiteral("CSS bestanden [css]|*.css"));
    txtCSS_Validate();
}

void frmOpmaakHTMLModel::btnLogo_Click(QWidget* eigenaar)
{
    txtLogo = codeFiles::kies_bestand(eigenaar, QStringLiteral("Kies een logo"), trim_blanks(txtLogo), QString(),
                                      paden[codeHippodar::PAD_HTML],
                                      QStringLiteral("Afbeeldingen [jpg, gif, png]|*.jpg;*.gif;*.png"));
    txtLogo_Validate();
}

void frmOpmaakHTMLModel::btnSjabloon_Click(QWidget* eigenaar)
{
    txtSjabloon = codeFiles::kies_bestand(eigenaar, QStringLiteral("Kies een HTML sjabloon"), trim_blanks(txtSjabloon),
                                          QString(), paden[codeHippodar::PAD_SJABLONEN],
                                          QStringLiteral("HTML bestanden [htm, html]|*.htm;*.html"));
    txtSjabloon_Validate();
}

void frmOpmaakHTMLModel::txtCSS_Validate() { txtCSS_BackColor = codeFiles::kleur_bestandsveld(txtCSS); }
void frmOpmaakHTMLModel::txtLogo_Validate() { txtLogo_BackColor = codeFiles::kleur_bestandsveld(txtLogo); }
void frmOpmaakHTMLModel::txtSjabloon_Validate() { txtSjabloon_BackColor = codeFiles::kleur_bestandsveld(txtSjabloon); }

void frmOpmaakHTMLModel::txtBulkRefresh_KeyPress(int16_t& KeyAscii)
{
    toetsfilter(KeyAscii, QStringLiteral("cijfers"), txtBulkRefresh);
}

void frmOpmaakHTMLModel::txtLiveRefresh_KeyPress(int16_t& KeyAscii)
{
    toetsfilter(KeyAscii, QStringLiteral("cijfers"), txtLiveRefresh);
}

void frmOpmaakHTMLModel::txtVasteNaam_KeyPress(int16_t& KeyAscii)
{
    toetsfilter(KeyAscii, QStringLiteral("letters-spatie"), txtVasteNaam);
}

// The blank stylesheet falls back to the default before anything is stored.
void frmOpmaakHTMLModel::btnOK_Click()
{
    if (trim_blanks(txtCSS).isEmpty())
        txtCSS = standaard_stylesheet;
    auto& p = publicatie_instellingen;
    if (editor_gereed) {
        QString tekst = wbrTekst.innerHTML();
        // Tabs and source line breaks are dropped before cleaning; line breaks the user typed
        // survive as <br> tags.
        tekst.remove(u'\t');
        tekst.remove(u'\n');
        tekst.remove(u'\r');
        tekst = codeHTMLnaarXHTML::html_naar_xhtml(codeHtmlOpschonen::html_opschonen(tekst));
        // HTML that holds no visible content is stored as an empty text.
        if (Htmltekst::html_is_leeg(tekst))
            tekst.clear();
        // The marks are made last, after cleaning and the XHTML conversion, so those steps see
        // real <br> tags.
        tekst = br_naar_regeltekens(tekst);
        if (html_uitslag())
            p.html_uitslag_tekst = tekst;
    }
    if (html_uitslag()) {
        p.html_uitslag_logo = trim_blanks(txtLogo);
        p.html_uitslag_stylesheet = trim_blanks(txtCSS);
        p.html_uitslag_sjabloon = trim_blanks(txtSjabloon);
    }
    // The refresh rates are stored for every output kind, unlike the other fields.
    p.html_uitslag_bulkrefreshrate = trim_blanks(txtBulkRefresh);
    p.html_uitslag_liverefreshrate = trim_blanks(txtLiveRefresh);
    if (html_uitslag()) {
        if (optNaamgeving >= 0 && optNaamgeving <= 2)
            p.html_naamgevinguitslag = optNaamgeving;
        p.html_vastenaamuitslag = trim_blanks(txtVasteNaam);
    }
    // This is only a warning; the settings are saved either way.
    if (p.html_alleenbodycontent && !trim_blanks(txtSjabloon).isEmpty())
        Ui::instance().msgbox(QStringLiteral("Omdat er bij 'Opmaak | Algemeen' is ingesteld dat alleen de html-code van de "
                                             "body gebruikt moet worden zal een eventuele style die in de header van de "
                                             "HTML-sjabloon is opgegeven niet gebruikt worden!"),
                              vb::vbOKOnly);
    // Marks the settings changed and the dialog confirmed, undoing the cancel mark set in
    // Form_Load.
    codeHippodar::gewijzigd = true;
    codeHippodar::geannuleerd = false;
}

void frmOpmaakHTMLModel::btnCancel_Click() { codeHippodar::geannuleerd = true; }

void frmOpmaakHTMLModel::Form_QueryUnload()
{
    // With both pointers cleared, the toolbar and document key handlers do nothing after unload.
    wbrDocument = nullptr;
    wbrActief = nullptr;
}

// F1 and the help button share this; help is shown only for the result output.
void frmOpmaakHTMLModel::help_tonen()
{
    if (html_uitslag())
        main_window_services().toon_help(HelpContextID, -1);
}

void frmOpmaakHTMLModel::btnHelp_Click() { help_tonen(); }

void frmOpmaakHTMLModel::Form_KeyDown(int16_t KeyCode, int16_t)
{
    if (KeyCode == vbkeys::vbKeyF1)
        help_tonen();
}

// Click indices are checked against the toolbar table before it is indexed.
void frmOpmaakHTMLModel::btnOpmaakHTML_Click(int index)
{
    // No button can be clicked before the editor had the focus, which sets wbrActief.
    if (index < 0 || index >= int(codeHTMLwysiwyg::werkbalk.size()) || !wbrActief)
        return;
    codeHTMLwysiwyg::html_opdracht(*wbrActief, QString::fromLatin1(codeHTMLwysiwyg::werkbalk[size_t(index)].opdracht));
}

// Each button i is paired with werkbalk[i], so the button list must not be longer than the toolbar
// table.
void frmOpmaakHTMLModel::wbrTekst_CommandStateChange()
{
    if (!editor_gereed)
        return;
    for (size_t i = 0; i < btnOpmaakHTML.size(); ++i) {
        // Outdent and indent keep their design colour.
        if (i == 16 || i == 17)
            continue;
        codeHTMLwysiwyg::html_opdracht_status(wbrTekst, btnOpmaakHTML[i],
                                              QString::fromLatin1(codeHTMLwysiwyg::werkbalk[i].opdracht));
    }
}

// Sets both editor pointers and shows the toolbar, which enables the button and key handlers. It
// returns false and changes nothing while the editor is not ready.
bool frmOpmaakHTMLModel::wbrTekst_GotFocus()
{
    if (!editor_gereed)
        return false;
    wbrActief = &wbrTekst;
    wbrDocument = &wbrTekst;
    containerOpmaakHTML_Visible = true;
    return true;
}

// Key presses in the document are filtered only while the editor is ready and focused.
void frmOpmaakHTMLModel::wbrDocument_onKeyDown()
{
    if (editor_gereed && wbrDocument)
        codeHTMLwysiwyg::html_toetsfilter(*wbrDocument);
}

// Handles the Tab key for the form once the key is released, under the same conditions as the
// key-down filter.
void frmOpmaakHTMLModel::wbrDocument_onKeyUp(codeHTMLwysiwyg::Formulier& formulier)
{
    if (editor_gereed && wbrDocument)
        codeHTMLwysiwyg::html_tabtoets(formulier, *wbrDocument);
}

// Returns whether the editor is ready.
bool frmOpmaakHTMLModel::wbrDocument_onContextMenu() const { return editor_gereed; }
