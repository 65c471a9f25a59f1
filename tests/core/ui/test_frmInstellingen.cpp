/*
 * Tests the real settings dialog built on the model: the five tabs and their controls are filled
 * from the global settings at construction, clicks on OK or Cancel store or leave the settings,
 * and browse buttons take the answers scripted in ScriptedUi. Each test starts from
 * SchoneToestand::SetUp with the colour table filled.
 */
#include "core/ui/frmInstellingen.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeKleuren.h"
#include "core/tFTPINSTELLINGEN.h"
#include "platform/VbColor.h"
#include "support/Afgekapt.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeFTP::ftp_instellingen;

namespace {

class InstellingenScherm : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        codeKleuren::vul_kleurentabel();
    }

    ScriptedUi ui;
};

TEST_F(InstellingenScherm, ShowsTheSettingsOnFiveTabsWithThePasswordHidden)
{
    valuta = QStringLiteral("USD");
    // The stored language is matched regardless of case, so "kwpn" selects the third option.
    uitvoertaal = QStringLiteral("kwpn");
    grid_selectiekleurnaam = QStringLiteral("Windows Systeemkleur");
    ftp_instellingen.ftp_password = QStringLiteral("geheim");
    ftp_instellingen.ftp_passivemodus = QStringLiteral("1");
    frmInstellingen venster;

    EXPECT_EQ(venster.windowTitle(), QStringLiteral("Bestand | Instellingen"));
    ASSERT_EQ(venster.SSTab1->count(), 5);
    QStringList tabs;
    for (int i = 0; i < 5; ++i)
        tabs << venster.SSTab1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Algemeen", "Opmaak", "FTP", "Mappen", "Locaties"}));
    EXPECT_EQ(venster.cmbValutaSymbool->currentText(), QStringLiteral("USD"));
    EXPECT_EQ(venster.cmbValutaSymbool->count(), 3);
    EXPECT_TRUE(venster.optTaal[2]->isChecked());
    EXPECT_EQ(venster.cmbSelectieKleur->currentText(), QStringLiteral("Windows Systeemkleur"));
    EXPECT_EQ(venster.txtFTPpassword->text(), QStringLiteral("geheim"));
    EXPECT_EQ(venster.txtFTPpassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(venster.chkFTPPassiveModus->isChecked());
    EXPECT_EQ(venster.btnOK->text(), QStringLiteral("&OK"));
    EXPECT_EQ(venster.btnCancel->text(), QStringLiteral("&Annuleren"));
    EXPECT_TRUE(venster.btnDressuurMap->text().isEmpty());
    // Constructing the dialog already sets geannuleerd, as the model's load does.
    EXPECT_TRUE(geannuleerd);
}

TEST_F(InstellingenScherm, NoCaptionIsCutOffOnAnyTabInTheFormFont)
{
    // MetOntwerpfont holds the design font for the test's lifetime, and a long dressuur path fills
    // its box; on each tab afgekapte_teksten must list no clipped caption.
    const MetOntwerpfont ontwerpfont;
    monitor_pad_dressuur = QStringLiteral("/srv/wedstrijden/Concours Hippique Hooge Veldhoeve 2024/GEDEELD/dressuur/");
    frmInstellingen venster;
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    for (int i = 0; i < venster.SSTab1->count(); ++i) {
        venster.SSTab1->setCurrentIndex(i);
        EXPECT_EQ(afgekapte_teksten(venster).join(u'\n').toStdString(), "") << venster.SSTab1->tabText(i).toStdString();
    }
}

TEST_F(InstellingenScherm, TypedValuesAndChosenListItemsAreStoredOnOk)
{
    frmInstellingen venster;
    venster.cmbValutaSymbool->setEditText(QStringLiteral("EUR"));
    venster.optTaal[1]->setChecked(true);
    venster.cmbAchtergrondkleur->setCurrentIndex(0); // "Windows Systeemkleur"
    // The Click handlers are called by hand after changing the index.
    venster.cmbAchtergrondkleur_Click();
    venster.cmbSelectieKleur->setCurrentIndex(3);
    venster.cmbSelectieKleur_Click();
    const QString selectie = venster.cmbSelectieKleur->currentText();
    venster.Text1->setText(QStringLiteral(" /usr/bin/lowriter "));
    venster.txtFTPurl->setText(QStringLiteral("ftp://ftp.club.nl"));
    venster.txtFTPmapUitslagen->setText(QStringLiteral("\\uitslagen\\2024\\\\"));
    venster.txtHtmlpad->setText(QStringLiteral("/data/html"));
    // A click toggles passive mode on, which is stored as "1".
    QTest::mouseClick(venster.chkFTPPassiveModus, Qt::LeftButton);

    QTest::mouseClick(venster.btnOK, Qt::LeftButton);

    EXPECT_EQ(venster.result(), QDialog::Accepted);
    EXPECT_FALSE(geannuleerd);
    EXPECT_EQ(valuta, QStringLiteral("EUR"));
    // The second language option stores "EN".
    EXPECT_EQ(uitvoertaal, QStringLiteral("EN"));
    // In the dialog the system colour entry stores vbWindowBackground.
    EXPECT_EQ(grid_achtergrondkleurwaarde, vbcolor::vbWindowBackground);
    EXPECT_EQ(grid_selectiekleurnaam, selectie);
    EXPECT_EQ(grid_selectiekleurwaarde, codeKleuren::kleurwaarde(selectie));
    EXPECT_EQ(tekstverwerker, QStringLiteral("/usr/bin/lowriter"));
    EXPECT_EQ(ftp_instellingen.ftp_url, QStringLiteral("ftp.club.nl"));
    EXPECT_EQ(ftp_instellingen.ftp_doeldiruitslagen, QStringLiteral("uitslagen/2024/"));
    EXPECT_EQ(ftp_instellingen.ftp_passivemodus, QStringLiteral("1"));
    EXPECT_EQ(paden[PAD_GEBRUIKER_HTML], QStringLiteral("/data/html"));
}

TEST_F(InstellingenScherm, ShownModallyCancelLeavesTheSettingsAndTheFlag)
{
    uitvoertaal = QStringLiteral("EN");
    // on_dialog scripts the modal dialog: it changes the language and the word processor, then
    // clicks Cancel.
    ui.on_dialog<frmInstellingen>([](frmInstellingen& venster) {
        venster.optTaal[0]->setChecked(true);
        venster.Text1->setText(QStringLiteral("iets"));
        QTest::mouseClick(venster.btnCancel, Qt::LeftButton);
    });
    toon_frmInstellingen(nullptr);
    ASSERT_EQ(ui.shown().size(), 1u);
    // ScriptedUi records the dialog under its class name with the Rejected result.
    EXPECT_EQ(ui.shown()[0].prompt, QStringLiteral("frmInstellingen"));
    EXPECT_EQ(ui.shown()[0].answer, QDialog::Rejected);
    EXPECT_TRUE(geannuleerd);
    EXPECT_EQ(uitvoertaal, QStringLiteral("EN"));
    // The word processor typed before Cancel was never stored.
    EXPECT_EQ(tekstverwerker, QString());
}

TEST_F(InstellingenScherm, BrowseButtonFillsTheFolderBox)
{
    frmInstellingen venster;
    venster.txtMonitorPadSpringen->setText(QStringLiteral("/oud"));
    ui.pick_folder(QStringLiteral("/mnt/springen"));
    QTest::mouseClick(venster.btnSpringMap, Qt::LeftButton);
    EXPECT_EQ(venster.txtMonitorPadSpringen->text(), QStringLiteral("/mnt/springen"));
    ui.pick_file(QStringLiteral("/opt/office/bin/soffice"));
    QTest::mouseClick(venster.Command3D3, Qt::LeftButton);
    EXPECT_EQ(venster.Text1->text(), QStringLiteral("/opt/office/bin/soffice"));
}

} // namespace
