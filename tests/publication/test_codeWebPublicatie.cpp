/*
 * Tests publiceer_web_uitslag, the timed web publication of the schedule's result page. When the
 * web box chkWeb[1] is ticked, each run writes an HTML result page with the settings from the
 * profile file PublicatieUitslag.ini, queues files for FTP and then restores the user's own
 * settings. Clearing the box writes an empty ring page once, to withdraw what was published. The
 * fixture fills three scored jumping rows in temporary folders, fixes the clock for label texts
 * and sets FTP settings. run() resets the countdown to a negative value and checks that publishing
 * sets it back to 30.
 */
#include "publication/codeWebPublicatie.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarInigegevens.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarPublicatieInstellingenBestand.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/tFTPINSTELLINGEN.h"
#include "core/tOPMAAK.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "publication/codeHTMLUitslag.h"
#include "publication/codePublicatielijst.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class WebPublicatie : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        // The fixed clock is why the label texts below start with "14:00:00".
        zet_klok_voor_test(QDateTime(QDate(2026, 5, 1), QTime(14, 0, 0)));
        paden[PAD_HTML] = map.path() + QStringLiteral("/HTML/");
        paden[PAD_LIJSTEN] = map.path() + QStringLiteral("/LIJSTEN/");
        QDir().mkpath(paden[PAD_HTML]);
        QDir().mkpath(paden[PAD_LIJSTEN]);
        werkkopie_pad = map.path() + QStringLiteral("/werkkopie.txt");
        roosternummer = 3;
        roosterinfo.rid = QStringLiteral("R1");
        roosterinfo.roms = QStringLiteral("Springen");
        roosterinfo.rdis = QStringLiteral("S");
        roosterinfo.rcom = 2;
        roosterinfo.rring = QStringLiteral("2");
        roosterinfo.rhcapu = 1;
        roosterinfo.rhcap = QStringLiteral("*L/B*");
        FlexGrid& g = grdRooster();
        g.setCols(33);
        // Row 0 is the header; rows 1 to 3 carry entries 11 to 13, each with a clean first round
        // and a time of 61 to 63.
        g.setRows(4);
        for (int r = 1; r <= 3; ++r) {
            g.setTextMatrix(r, kolommen.nr, QString::number(r));
            g.setTextMatrix(r, kolommen.inr, QString::number(10 + r));
            g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(r));
            g.setTextMatrix(r, kolommen.a[1], QStringLiteral("0"));
            g.setTextMatrix(r, kolommen.a[2], QString::number(60 + r));
            // The records are indexed by entry number, so they sit under 11 to 13 and not under
            // the row numbers.
            regelrecords[size_t(10 + r)] = QStringLiteral("sk:L\tca:B");
        }
        auto& f = codeFTP::ftp_instellingen;
        f.ftp_url = QStringLiteral("ftp.example.org");
        f.ftp_username = QStringLiteral("ring");
        f.ftp_password = QStringLiteral("geheim");
    }
    void TearDown() override
    {
        // FTP settings and clock are reset so later tests start from the defaults.
        codeFTP::reset_ftp_instellingen();
        zet_klok_voor_test(std::nullopt);
        SchoneToestand::TearDown();
    }
    // The page name follows schedule number 3 and the ring page follows ring "2".
    QString pagina() const { return paden[PAD_HTML] + QStringLiteral("uitslag003.html"); }
    QString ringpagina() const { return paden[PAD_HTML] + QStringLiteral("uitslag_ring2.html"); }
    static QStringList wachtrij() { return codePublicatielijst::lstFTPfilesExtern; }
    void run()
    {
        // A value below zero shows that every run, whatever it publishes, sets the countdown back
        // to 30.
        codeWebPublicatie::aftellen_web = -5;
        codeWebPublicatie::publiceer_web_uitslag(nullptr);
        EXPECT_EQ(codeWebPublicatie::aftellen_web, 30);
    }

    QTemporaryDir map;
    ScriptedUi ui;
    RecordingMainWindowServices diensten;
};

} // namespace

TEST_F(WebPublicatie, TickedPublishesWithTheProfileAndPutsTheSettingsBack)
{
    // The profile shows the entry number; the user's own settings do not.
    tPublicatieInstellingen profiel;
    profiel.inschrijfkolomvlag = true;
    ASSERT_TRUE(schrijf_publicatie_instellingen(profiel, paden[PAD_LIJSTEN] + QStringLiteral("PublicatieUitslag.ini")).ok());
    // The user's settings differ from the profile, so the page shows which of the two was used;
    // voor keeps them to compare after the run.
    publicatie_instellingen.prijzengeldkolomvlag = true;
    publicatie_instellingen.alleen_selectie = true;
    codeOpmaak::opmaak_uitslag.bovenmarge = QStringLiteral("7");
    const tPublicatieInstellingen voor = publicatie_instellingen;
    // Row 2 is marked LIVE, so the page line with that mark must be the one for its rider.
    grdRooster().setTextMatrix(2, kolommen.live, QStringLiteral("LIVE"));

    chkWeb[1] = 1;
    run();
    const QStringList regels = textfile::read_lines(pagina()).lines;
    ASSERT_FALSE(regels.isEmpty());
    // The page has the entry-number column from the profile and no prize column, although the
    // user's own settings asked for one.
    EXPECT_FALSE(regels.filter(QStringLiteral(">Inr</th>")).isEmpty());
    EXPECT_TRUE(regels.filter(QStringLiteral(">Prijs</th>")).isEmpty());
    EXPECT_TRUE(regels.filter(QStringLiteral("LIVE")).value(0).contains(QStringLiteral("Ruiter 2")));
    // Two files were queued for upload, with no dialog shown and nothing opened.
    EXPECT_EQ(wachtrij().size(), 2);
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_TRUE(diensten.geopend.isEmpty());
    // The settings are the user's again, and the settings file was written first.
    EXPECT_EQ(publicatie_instellingen, voor);
    EXPECT_EQ(codeOpmaak::opmaak_uitslag.bovenmarge, QStringLiteral("7"));
    // The settings file exists after the run.
    EXPECT_TRUE(QFileInfo::exists(inigegevens_pad()));

    // Every run publishes again while the box stays ticked.
    codePublicatielijst::lstFTPfilesExtern.clear();
    run();
    EXPECT_EQ(wachtrij().size(), 2);
}

TEST_F(WebPublicatie, SettingsComeBackAfterAPageThatCouldNotBeWritten)
{
    tPublicatieInstellingen profiel;
    profiel.inschrijfkolomvlag = true;
    ASSERT_TRUE(schrijf_publicatie_instellingen(profiel, paden[PAD_LIJSTEN] + QStringLiteral("PublicatieUitslag.ini")).ok());
    publicatie_instellingen.kringkolomvlag = true;
    const tPublicatieInstellingen voor = publicatie_instellingen;
    // An empty file at the working-copy path; the user HTML path below points inside that file, so
    // no folder can be made there.
    QFile(werkkopie_pad).open(QIODevice::WriteOnly);
    paden[PAD_GEBRUIKER_HTML] = werkkopie_pad + u'/';
    chkWeb[1] = 1;
    run();
    // The write error goes to the label as "Upload error"; nothing is queued and the user's
    // settings still come back.
    EXPECT_EQ(diensten.ftplabel, QStringLiteral("14:00:00 Upload error"));
    EXPECT_TRUE(ui.shown().empty()); // the missing folder went to the label too
    EXPECT_TRUE(wachtrij().isEmpty());
    EXPECT_EQ(publicatie_instellingen, voor);
}

TEST_F(WebPublicatie, ClearedBoxWithdrawsThePageOnce)
{
    chkWeb[1] = 1;
    run();
    // The ring page is removed first, so finding it again shows that clearing the box wrote it
    // anew.
    QFile::remove(ringpagina());
    codePublicatielijst::lstFTPfilesExtern.clear();
    chkWeb[1] = 0;
    run();
    const QStringList leeg = textfile::read_lines(ringpagina()).lines;
    ASSERT_FALSE(leeg.isEmpty());
    EXPECT_TRUE(leeg.filter(QStringLiteral("<table")).isEmpty());
    // Only the ring page is queued, with empty remote-folder and subfolder fields.
    EXPECT_EQ(wachtrij(), QStringList{ringpagina() + QStringLiteral("\t\t")});
    codePublicatielijst::lstFTPfilesExtern.clear();
    // A second run with the box still clear queues nothing, so the page is withdrawn only once.
    run();
    EXPECT_TRUE(wachtrij().isEmpty());
}

TEST_F(WebPublicatie, NothingWhileMinimizedOrWithoutASchedule)
{
    chkWeb[1] = 1;
    run();
    codePublicatielijst::lstFTPfilesExtern.clear();
    chkWeb[1] = 0;
    diensten.geminimaliseerd = true;
    // While minimized nothing is queued, not even the withdrawal.
    run();
    EXPECT_TRUE(wachtrij().isEmpty());
    // Restored, the box cleared meanwhile is withdrawn at the next run.
    diensten.geminimaliseerd = false;
    run();
    EXPECT_EQ(wachtrij().size(), 1);

    codePublicatielijst::lstFTPfilesExtern.clear();
    // With no working copy, meaning no schedule open, a ticked box publishes nothing.
    werkkopie_pad.clear();
    chkWeb[1] = 1;
    run();
    EXPECT_TRUE(wachtrij().isEmpty());
    // A box never ticked publishes nothing.
    werkkopie_pad = map.path() + QStringLiteral("/werkkopie.txt");
    // reset_webpublicatie drops the record of the earlier publication, so a clear box then has
    // nothing to withdraw.
    codeWebPublicatie::reset_webpublicatie();
    chkWeb[1] = 0;
    run();
    EXPECT_TRUE(wachtrij().isEmpty());
}

TEST_F(WebPublicatie, IncompleteFtpSettingsShowOnTheLabel)
{
    // With no FTP address the run only reports on the label and writes no page.
    codeFTP::ftp_instellingen.ftp_url.clear();
    chkWeb[1] = 1;
    run();
    EXPECT_EQ(diensten.ftplabel, QStringLiteral("14:00:00 Controleer de FTP-instellingen"));
    EXPECT_FALSE(QFileInfo::exists(pagina()));
    // The developer flag goes on as if they were complete.
    developer_modus_publicatie = true;
    run();
    EXPECT_TRUE(QFileInfo::exists(pagina()));
    EXPECT_EQ(wachtrij().size(), 2);
}
