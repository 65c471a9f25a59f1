/*
 * Holds the settings dialog's logic apart from its widgets. Form_Load copies the program-wide
 * settings and the FTP record into plain fields. The Click handlers keep the colour and font
 * previews in step with the lists, and btnOK_Click writes the fields back. The folder buttons and
 * the program button replace a field only when a choice is made. Keuzelijst models a drop-down
 * list as its items and a chosen index, which is -1 until a matching text is set.
 */
#include "core/frmInstellingenModel.h"

#include "core/Conversions.h"
#include "core/codeFiles.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeKleuren.h"
#include "core/codeStringbewerkingen.h"
#include "core/tFTPINSTELLINGEN.h"
#include "platform/Ui.h"
#include "platform/VbColor.h"

#include <QFontDatabase>
#include <algorithm>

using namespace codeHippodar;
using codeFTP::ftp_instellingen;
using codeStringbewerkingen::trim_blanks;

QString Keuzelijst::Text() const
{
    // An index outside the items, such as the -1 left by Clear, gives an empty text.
    return ListIndex >= 0 && ListIndex < items.size() ? items[ListIndex] : QString();
}

void Keuzelijst::Clear()
{
    items.clear();
    ListIndex = -1;
}

void Keuzelijst::zet_tekst(const QString& tekst)
{
    for (int i = 0; i < items.size(); ++i) {
        // The first case-insensitive match wins; no match leaves ListIndex unchanged, which right
        // after Clear means -1 and an empty Text.
        if (items[i].compare(tekst, Qt::CaseInsensitive) == 0) {
            ListIndex = i;
            return;
        }
    }
}

namespace {

// The folder chosen in the folder dialog replaces the box's text; Cancel keeps it.
void kies_map_voor(QString& veld, const QString& prompt)
{
    const QString map = trim_blanks(kies_map(prompt));
    if (!map.isEmpty())
        veld = map;
}

} // namespace

void frmInstellingenModel::Form_Load()
{
    // Set before anything else, so that closing the window without OK counts as cancelled.
    geannuleerd = true;
    const Zandloper zandloper;

    Text1 = trim_blanks(tekstverwerker);
    Label1 = QStringLiteral("De automatische exports van startlijsten/uitslagen voor het monitorprogramma komen "
                            "standaard in de map 'GEDEELD'.\r\nHiervan kan afgeweken worden.");

    // The first caption stays chosen when uitvoertaal matches none of them in any letter case.
    optTaal = {true, false, false};
    for (size_t i = 0; i < optTaal.size(); ++i) {
        if (uitvoertaal.compare(QLatin1String(optTaal_Caption[i]), Qt::CaseInsensitive) == 0) {
            optTaal.fill(false);
            optTaal[i] = true;
        }
    }

    cmbValutaSymbool_List = {QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("GBP")};
    cmbValutaSymbool = valuta;

    List1 = QFontDatabase::families();

    cmbAchtergrondkleur.Clear();
    // The system colour entry comes first, ahead of the table's light colours; the Click call then
    // sets the preview from the restored choice.
    cmbAchtergrondkleur.AddItem(systeemkleur);
    cmbAchtergrondkleur.items += codeKleuren::vul_kleurenlijst(QStringLiteral("licht"));
    cmbAchtergrondkleur.zet_tekst(grid_achtergrondkleurnaam);
    cmbAchtergrondkleur_Click();

    cmbSelectieKleur.Clear();
    cmbSelectieKleur.AddItem(systeemkleur);
    cmbSelectieKleur.items += codeKleuren::vul_kleurenlijst(QStringLiteral("midden"));
    cmbSelectieKleur.zet_tekst(grid_selectiekleurnaam);
    cmbSelectieKleur_Click();

    cmbFontName.Clear();
    cmbFontName.items = List1;
    // Every Windows screen has this font, so the grid falls back to it; here it may be missing.
    if (!cmbFontName.items.contains(standaardfont, Qt::CaseInsensitive))
        cmbFontName.AddItem(standaardfont);
    // Sorting follows the addition of the default font, so that font takes its alphabetical place.
    std::sort(cmbFontName.items.begin(), cmbFontName.items.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Choosing the default font first gives a fallback: when the saved grid font is not in the
    // list, the second call changes nothing and the default stays chosen.
    cmbFontName.zet_tekst(standaardfont);
    cmbFontName.zet_tekst(grid_fontnaam);
    cmbFontName_Click();

    txtDocumentenpad = paden[PAD_GEBRUIKER_DOCUMENTEN];
    txtHtmlpad = paden[PAD_GEBRUIKER_HTML];
    txtMonitorPadDressuur = monitor_pad_dressuur;
    txtMonitorPadSpringen = monitor_pad_springen;
    txtFTPurl = trim_blanks(ftp_instellingen.ftp_url);
    txtFTPusername = trim_blanks(ftp_instellingen.ftp_username);
    txtFTPpassword = trim_blanks(ftp_instellingen.ftp_password);
    txtFTPmapUitslagen = trim_blanks(ftp_instellingen.ftp_doeldiruitslagen);
    // Only a stored text whose leading number is 1 ticks the box; any other text, an empty one
    // included, leaves it clear.
    chkFTPPassiveModus = conv::leading_number(ftp_instellingen.ftp_passivemodus) == 1 ? 1 : 0;
}

void frmInstellingenModel::cmbAchtergrondkleur_Click()
{
    const QString naam = cmbAchtergrondkleur.Text();
    // The system colour entry maps to the window background system colour, a negative colour
    // reference, instead of a table lookup.
    picTestAchtergrondkleur_BackColor =
        naam == systeemkleur ? vbcolor::vbWindowBackground : codeKleuren::kleurwaarde(naam);
}

void frmInstellingenModel::cmbSelectieKleur_Click()
{
    const QString naam = cmbSelectieKleur.Text();
    picTestKleur_BackColor = naam == systeemkleur ? vbcolor::vbHighlight : codeKleuren::kleurwaarde(naam);
}

void frmInstellingenModel::cmbFontName_Click()
{
    picTest_FontName = cmbFontName.Text();
    // Both previews use the font, so both are refreshed by re-running their colour handlers.
    cmbAchtergrondkleur_Click();
    cmbSelectieKleur_Click();
}

void frmInstellingenModel::btnDressuurMap_Click()
{
    kies_map_voor(txtMonitorPadDressuur,
                  QStringLiteral("Selecteer de gedeelde map voor de export van dressuur-uitslagen voor het "
                                 "Monitorprogramma"));
}

void frmInstellingenModel::btnSpringMap_Click()
{
    kies_map_voor(txtMonitorPadSpringen,
                  QStringLiteral("Selecteer de gedeelde map voor de export van spring-uitslagen voor het "
                                 "Monitorprogramma"));
}

void frmInstellingenModel::btnDocumentenpad_Click()
{
    kies_map_voor(txtDocumentenpad, QStringLiteral("Selecteer de map voor Documenten"));
}

void frmInstellingenModel::btnHtmlpad_Click()
{
    kies_map_voor(txtHtmlpad, QStringLiteral("Selecteer de map voor HTML bestanden"));
}

void frmInstellingenModel::Command3D3_Click()
{
    // Programs here carry no ".exe", so the list shows every file.
    const QString gekozen = codeFiles::kies_bestand(venster, QString(), QString(), QString(),
                                                    paden[PAD_PROGRAMMABESTANDEN],
                                                    QStringLiteral("Programmabestanden|*"));
    if (!gekozen.isEmpty())
        Text1 = gekozen;
}

void frmInstellingenModel::btnOK_Click()
{
    tekstverwerker = trim_blanks(Text1);

    uitvoertaal = QStringLiteral("NL");
    // Falls back to NL when no option is set; the chosen caption is stored upper-case.
    for (size_t i = 0; i < optTaal.size(); ++i)
        if (optTaal[i])
            uitvoertaal = QString::fromLatin1(optTaal_Caption[i]).toUpper();

    valuta = cmbValutaSymbool;

    // Both the value shown in the preview and the colour's name are kept.
    grid_achtergrondkleurwaarde = picTestAchtergrondkleur_BackColor;
    grid_achtergrondkleurnaam = cmbAchtergrondkleur.Text();
    grid_selectiekleurwaarde = picTestKleur_BackColor;
    grid_selectiekleurnaam = cmbSelectieKleur.Text();
    grid_fontnaam = cmbFontName.Text();

    paden[PAD_GEBRUIKER_DOCUMENTEN] = txtDocumentenpad;
    paden[PAD_GEBRUIKER_HTML] = txtHtmlpad;
    monitor_pad_dressuur = txtMonitorPadDressuur;
    monitor_pad_springen = txtMonitorPadSpringen;

    QString url = trim_blanks(txtFTPurl);
    const qsizetype schema = url.indexOf(QStringLiteral("://"));
    if (schema >= 0)
        url = url.mid(schema + 3);
    ftp_instellingen.ftp_url = url;
    ftp_instellingen.ftp_username = trim_blanks(txtFTPusername);
    ftp_instellingen.ftp_password = trim_blanks(txtFTPpassword);
    ftp_instellingen.ftp_doeldiruitslagen = trim_blanks(txtFTPmapUitslagen);
    // The check state is stored as the text "1" or "0".
    ftp_instellingen.ftp_passivemodus = QString::number(chkFTPPassiveModus);
    // The trimmed folder is then normalised, overwriting the value assigned just above.
    ftp_instellingen.ftp_doeldiruitslagen = normaliseer_ftpmap(ftp_instellingen.ftp_doeldiruitslagen);

    geannuleerd = false;
}

QString normaliseer_ftpmap(const QString& map)
{
    QString m = QString(map).replace(u'\\', u'/');
    qsizetype lengte = -1;
    while (m.size() != lengte) {
        lengte = m.size();
        if (m.startsWith(u'/'))
            m.remove(0, 1);
        if (m.endsWith(u'/'))
            m.chop(1);
    }
    // An empty or all-slash folder stays empty, without a closing slash.
    return m.isEmpty() ? m : m + u'/';
}
