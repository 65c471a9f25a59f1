/*
 * Tests the widget-free model of the settings form. Form_Load copies the global settings from
 * codeHippodar and ftp_instellingen into plain fields and lists, btnOK_Click writes the edited
 * fields back with trimming and normalising, and btnCancel_Click leaves the globals alone.
 * ScriptedUi supplies the answers for folder and file pickers and records every dialog shown, so
 * browse buttons can be tested without user input. Each test sets globals, calls Form_Load, edits
 * the fields and then presses OK or Cancel.
 */
#include "core/frmInstellingenModel.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeKleuren.h"
#include "core/tFTPINSTELLINGEN.h"
#include "platform/VbColor.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeFTP::ftp_instellingen;

namespace {

// Fixture that starts from SchoneToestand::SetUp and owns the scripted UI, the model under test
// and two colour names known to be in the lists.
class InstellingenVenster : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // The colour table is filled before the lists are read; licht is the third entry of the
        // "licht" list and midden the second of the "midden" list.
        codeKleuren::vul_kleurentabel();
        licht = codeKleuren::vul_kleurenlijst(QStringLiteral("licht")).at(2);
        midden = codeKleuren::vul_kleurenlijst(QStringLiteral("midden")).at(1);
    }

    ScriptedUi ui;
    frmInstellingenModel venster;
    QString licht, midden;
};

TEST_F(InstellingenVenster, LoadFillsEveryControlFromTheSettings)
{
    // Values padded with spaces show which fields Form_Load trims: the word processor and FTP
    // fields are trimmed, the monitor folder is not.
    tekstverwerker = QStringLiteral("  /usr/bin/lowriter  ");
    uitvoertaal = QStringLiteral("en");
    valuta = QStringLiteral("CHF");
    grid_achtergrondkleurnaam = licht.toUpper();
    grid_selectiekleurnaam = QStringLiteral("Windows Systeemkleur");
    paden[PAD_GEBRUIKER_DOCUMENTEN] = QStringLiteral("/data/docs");
    monitor_pad_dressuur = QStringLiteral(" /gedeeld/d ");
    ftp_instellingen = {QStringLiteral(" ftp.club.nl "), QStringLiteral(" jan "), QStringLiteral(" geheim "),
                        QStringLiteral(" uitslagen/ "), QStringLiteral("1")};

    venster.Form_Load();

    // Loading sets geannuleerd, so closing the form without OK counts as cancelled; the hourglass
    // is off again afterwards.
    EXPECT_TRUE(geannuleerd);
    EXPECT_FALSE(ui.hourglass());
    EXPECT_EQ(venster.Text1, QStringLiteral("/usr/bin/lowriter"));
    EXPECT_EQ(venster.Label1, QStringLiteral("De automatische exports van startlijsten/uitslagen voor het "
                                             "monitorprogramma komen standaard in de map 'GEDEELD'.\r\n"
                                             "Hiervan kan afgeweken worden."));
    // "en" selects the second of the three language options.
    EXPECT_EQ(venster.optTaal, (std::array<bool, 3>{false, true, false}));
    // The currency list is fixed at three entries, yet a stored currency outside it still appears
    // as the combo text.
    EXPECT_EQ(venster.cmbValutaSymbool_List, (QStringList{"EUR", "USD", "GBP"}));
    EXPECT_EQ(venster.cmbValutaSymbool, QStringLiteral("CHF"));
    // The background list starts with the system colour entry, and the stored name is found
    // whatever its case, since licht.toUpper() was stored.
    EXPECT_EQ(venster.cmbAchtergrondkleur.items.first(), QStringLiteral("Windows Systeemkleur"));
    EXPECT_EQ(venster.cmbAchtergrondkleur.Text(), licht);
    EXPECT_EQ(venster.picTestAchtergrondkleur_BackColor, codeKleuren::kleurwaarde(licht));
    // The system selection colour maps to vbHighlight in the preview.
    EXPECT_EQ(venster.picTestKleur_BackColor, vbcolor::vbHighlight);
    EXPECT_EQ(venster.cmbSelectieKleur.items.mid(1), codeKleuren::vul_kleurenlijst(QStringLiteral("midden")));
    EXPECT_EQ(venster.txtDocumentenpad, QStringLiteral("/data/docs"));
    EXPECT_EQ(venster.txtMonitorPadDressuur, QStringLiteral(" /gedeeld/d "));
    EXPECT_EQ(venster.txtFTPurl, QStringLiteral("ftp.club.nl"));
    EXPECT_EQ(venster.txtFTPusername, QStringLiteral("jan"));
    EXPECT_EQ(venster.txtFTPpassword, QStringLiteral("geheim"));
    EXPECT_EQ(venster.txtFTPmapUitslagen, QStringLiteral("uitslagen/"));
    EXPECT_EQ(venster.chkFTPPassiveModus, 1);
}

TEST_F(InstellingenVenster, FontListIsSortedAndFallsBackToTheDefaultFont)
{
    // The last installed font family is chosen so the selection is not simply the first entry. The
    // list is sorted without regard to case and always holds "MS Sans Serif", which is chosen when
    // the stored font does not exist.
    const QStringList fonts = QFontDatabase::families();
    grid_fontnaam = fonts.isEmpty() ? QString() : fonts.last();
    venster.Form_Load();
    const QStringList lijst = venster.cmbFontName.items;
    EXPECT_TRUE(std::is_sorted(lijst.begin(), lijst.end(),
                               [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
    EXPECT_TRUE(lijst.contains(QStringLiteral("MS Sans Serif")));
    if (!fonts.isEmpty()) {
        EXPECT_EQ(venster.cmbFontName.Text(), fonts.last());
        EXPECT_EQ(venster.picTest_FontName, fonts.last());
    }

    grid_fontnaam = QStringLiteral("Geen Bestaand Lettertype");
    venster.Form_Load();
    EXPECT_EQ(venster.cmbFontName.Text(), QStringLiteral("MS Sans Serif"));
}

TEST_F(InstellingenVenster, OkStoresWhatWasTyped)
{
    venster.Form_Load();
    venster.Text1 = QStringLiteral("  /usr/bin/abiword ");
    venster.optTaal = {false, false, true};
    venster.cmbValutaSymbool = QStringLiteral(" € ");
    venster.cmbAchtergrondkleur.zet_tekst(QStringLiteral("Windows Systeemkleur"));
    venster.cmbAchtergrondkleur_Click();
    venster.cmbSelectieKleur.zet_tekst(midden);
    venster.cmbSelectieKleur_Click();
    venster.txtDocumentenpad = QStringLiteral(" /data/docs");
    venster.txtHtmlpad = QStringLiteral("/data/html");
    venster.txtMonitorPadSpringen = QStringLiteral("/gedeeld/s ");
    venster.txtFTPurl = QStringLiteral("  ftp://ftp.club.nl/pad://x ");
    venster.txtFTPusername = QStringLiteral(" jan ");
    venster.txtFTPpassword = QStringLiteral(" ge heim ");
    venster.txtFTPmapUitslagen = QStringLiteral(" \\uitslagen\\2024\\\\ ");
    venster.chkFTPPassiveModus = 1;

    venster.btnOK_Click();

    EXPECT_FALSE(geannuleerd);
    EXPECT_EQ(tekstverwerker, QStringLiteral("/usr/bin/abiword"));
    // The third language option is stored as "KWPN".
    EXPECT_EQ(uitvoertaal, QStringLiteral("KWPN"));
    // The currency is stored exactly as typed, spaces included.
    EXPECT_EQ(valuta, QStringLiteral(" € "));
    EXPECT_EQ(grid_achtergrondkleurnaam, QStringLiteral("Windows Systeemkleur"));
    // The system colour entry stores this fixed value rather than a colour from the table.
    EXPECT_EQ(grid_achtergrondkleurwaarde, -2147483643);
    EXPECT_EQ(grid_selectiekleurnaam, midden);
    EXPECT_EQ(grid_selectiekleurwaarde, codeKleuren::kleurwaarde(midden));
    // Paths are stored as typed, without trimming.
    EXPECT_EQ(paden[PAD_GEBRUIKER_DOCUMENTEN], QStringLiteral(" /data/docs"));
    EXPECT_EQ(paden[PAD_GEBRUIKER_HTML], QStringLiteral("/data/html"));
    EXPECT_EQ(monitor_pad_springen, QStringLiteral("/gedeeld/s "));
    EXPECT_EQ(ftp_instellingen.ftp_url, QStringLiteral("ftp.club.nl/pad://x"));
    EXPECT_EQ(ftp_instellingen.ftp_username, QStringLiteral("jan"));
    EXPECT_EQ(ftp_instellingen.ftp_password, QStringLiteral("ge heim"));
    // The result folder is normalised the same way as normaliseer_ftpmap in the last test.
    EXPECT_EQ(ftp_instellingen.ftp_doeldiruitslagen, QStringLiteral("uitslagen/2024/"));
    EXPECT_EQ(ftp_instellingen.ftp_passivemodus, QStringLiteral("1"));
}

TEST_F(InstellingenVenster, OkWithoutChangesOnlyTidiesTheSettings)
{
    uitvoertaal.clear();
    grid_achtergrondkleurnaam = QStringLiteral("GeenKleur");
    grid_achtergrondkleurwaarde = 12345;
    grid_selectiekleurnaam = midden;
    grid_selectiekleurwaarde = 1;
    grid_fontnaam = QStringLiteral("Geen Bestaand Lettertype");
    ftp_instellingen.ftp_url = QStringLiteral("https://web.club.nl");
    ftp_instellingen.ftp_doeldiruitslagen = QStringLiteral("///");
    ftp_instellingen.ftp_passivemodus = QStringLiteral("ja");
    venster.Form_Load();
    EXPECT_EQ(venster.cmbAchtergrondkleur.ListIndex, -1);
    venster.btnOK_Click();
    EXPECT_EQ(uitvoertaal, QStringLiteral("NL"));
    EXPECT_EQ(grid_achtergrondkleurnaam, QString());
    EXPECT_EQ(grid_achtergrondkleurwaarde, vbcolor::vbWhite);
    EXPECT_EQ(grid_selectiekleurwaarde, codeKleuren::kleurwaarde(midden));
    EXPECT_EQ(grid_fontnaam, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(ftp_instellingen.ftp_url, QStringLiteral("web.club.nl"));
    EXPECT_EQ(ftp_instellingen.ftp_doeldiruitslagen, QString());
    EXPECT_EQ(ftp_instellingen.ftp_passivemodus, QStringLiteral("0"));
}

TEST_F(InstellingenVenster, CancelChangesNothing)
{
    uitvoertaal = QStringLiteral("EN");
    tekstverwerker = QStringLiteral(" oud ");
    venster.Form_Load();
    venster.optTaal = {false, false, true};
    venster.Text1 = QStringLiteral("nieuw");
    venster.txtFTPurl = QStringLiteral("ftp://x");
    venster.btnCancel_Click();
    EXPECT_TRUE(geannuleerd);
    EXPECT_EQ(uitvoertaal, QStringLiteral("EN"));
    EXPECT_EQ(tekstverwerker, QStringLiteral(" oud "));
    // Form_Load does not write the globals and Cancel does not store the fields, so the URL typed
    // into the form never reaches ftp_instellingen.
    EXPECT_EQ(ftp_instellingen.ftp_url, QString());
}

TEST_F(InstellingenVenster, BrowseButtonsReplaceTheFolderOrProgramUnlessCancelled)
{
    // The program-file browser opens in this folder.
    paden[PAD_PROGRAMMABESTANDEN] = QStringLiteral("/usr/bin/");
    venster.Form_Load();
    venster.txtMonitorPadDressuur = QStringLiteral("/oud");
    // A chosen folder is trimmed; a cancelled pick leaves the previous folder in place.
    ui.pick_folder(QStringLiteral("  /mnt/gedeeld/dressuur  "));
    venster.btnDressuurMap_Click();
    EXPECT_EQ(venster.txtMonitorPadDressuur, QStringLiteral("/mnt/gedeeld/dressuur"));
    ui.cancel_folder();
    venster.btnDressuurMap_Click();
    EXPECT_EQ(venster.txtMonitorPadDressuur, QStringLiteral("/mnt/gedeeld/dressuur"));
    ui.pick_folder(QStringLiteral("/mnt/springen"));
    venster.btnSpringMap_Click();
    EXPECT_EQ(venster.txtMonitorPadSpringen, QStringLiteral("/mnt/springen"));
    ui.pick_folder(QStringLiteral("/mnt/docs"));
    venster.btnDocumentenpad_Click();
    EXPECT_EQ(venster.txtDocumentenpad, QStringLiteral("/mnt/docs"));

    const auto& getoond = ui.shown();
    // Four folder dialogs were shown: dressuur (picked), dressuur (cancelled), springen and
    // documents, so indexes 0 and 2 hold the two monitor prompts.
    ASSERT_EQ(getoond.size(), 4u);
    EXPECT_EQ(getoond[0].prompt, QStringLiteral("Selecteer de gedeelde map voor de export van dressuur-uitslagen "
                                                "voor het Monitorprogramma"));
    EXPECT_EQ(getoond[2].prompt, QStringLiteral("Selecteer de gedeelde map voor de export van spring-uitslagen "
                                                "voor het Monitorprogramma"));

    venster.Text1 = QStringLiteral("/oud/programma");
    ui.cancel_file();
    // Cancelling the file dialog keeps the old program path.
    venster.Command3D3_Click();
    EXPECT_EQ(venster.Text1, QStringLiteral("/oud/programma"));
    ui.pick_file(QStringLiteral("/usr/bin/lowriter"));
    venster.Command3D3_Click();
    EXPECT_EQ(venster.Text1, QStringLiteral("/usr/bin/lowriter"));
    // The file dialog opens in PAD_PROGRAMMABESTANDEN with no preset file name and a filter that
    // shows every file.
    EXPECT_EQ(ui.shown().back().folder, QStringLiteral("/usr/bin/"));
    EXPECT_EQ(ui.shown().back().file_name, QString());
    EXPECT_EQ(ui.shown().back().filter, QStringLiteral("Programmabestanden|*"));
}

TEST(NormaliseerFtpmap, RelativeWithForwardSlashesAndOneClosingSlash)
{
    // Backslashes become slashes, all leading slashes go and trailing ones collapse to one, while
    // doubled slashes inside stay; a path of only slashes becomes empty.
    struct Geval { const char* in; const char* uit; };
    const Geval gevallen[] = {
        {"\\uitslagen\\2024\\\\", "uitslagen/2024/"}, {"/a/b/", "a/b/"}, {"a", "a/"},
        {"///", ""}, {"\\/\\", ""}, {"", ""}, {"//a//b//", "a//b/"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(normaliseer_ftpmap(QString::fromLatin1(g.in)), QString::fromLatin1(g.uit)) << g.in;
}

} // namespace
