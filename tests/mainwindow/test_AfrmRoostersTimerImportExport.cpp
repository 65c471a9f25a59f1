/*
 * Tests the schedule window's timer handler, which on every tick steps a phase counter through 1
 * to 5 and back to 0 and counts down separate clocks for the import check, the save and the
 * monitor. SetUp writes a small schedule file, opens it into its working copy and records the file
 * time of that open. The tests then call the handler tick by tick through tikken and rewrite the
 * file with shifted times through herschrijf. Hooks registered in SetUp record each log window,
 * label colour and web publication, and TearDown unregisters them all before the base state is
 * restored.
 */
#include "mainwindow/AfrmRoostersTimerImportExport.h"

#include "files/NepRoosterscherm.h"
#include "ranking/UiMetTik.h"

#include "core/codeHippodarDatums.h"
#include "core/codeHippodarPaden.h"
#include "files/codeFilesAccess.h"
#include "files/codeImportLog.h"
#include "files/codeRoosterbestandBestandOpenenOpdracht.h"
#include "files/codeRoosterbestandBestandOpslaanOpdracht.h"
#include "mainwindow/frmImportLogModel.h"
#include "platform/TextFile.h"
#include "platform/VbColor.h"
#include "publication/codeMonitor.h"
#include "support/FailDevice.h"
#include "support/RecordingMainWindowServices.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace AfrmRoostersTimerImportExport;

namespace {

// Two entries in the order 1, 2; the open in SetUp loads this, so inrs starts as {"1", "2"}.
const QByteArray rooster_bytes = "[Hippodar 3.4]\r\n"
                                 "dnr:1\tri:Jansen\r\n"
                                 "dnr:2\tri:Pietersen\r\n"
                                 "rnr:7\trid:R7\tdnr:1\t\t\t\t\t\t\tdnr:2\t\t\t\t\t\t\r\n";
// The main program added entry 3 before the others.
const QByteArray met_nummer_drie = "[Hippodar 3.4]\r\n"
                                   "dnr:1\tri:Jansen\r\n"
                                   "dnr:2\tri:Pietersen\r\n"
                                   "dnr:3\tri:Nieuw\r\n"
                                   "rnr:7\trid:R7\tdnr:3\t\t\t\t\t\t\tdnr:1\t\t\t\t\t\t\tdnr:2\t\t\t\t\t\t\r\n";

// Global because the log-window hook registered in SetUp captures nothing; SetUp resets it to zero
// for each test.
int importlog_getoond = 0;

class TimerImportExport : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        schoon_bestanden();
        bestandspad = map.path() + u'/';
        paden[PAD_DOCUMENTENBASIS] = QDir::homePath() + u'/';
        paden[PAD_LIJSTEN] = bestandspad;
        // Timers are off in the recorded services, so the handler runs only when tikken calls it.
        diensten.timers_aan = false;
        importlog_getoond = 0;
        registreer_frmImportLog([] { ++importlog_getoond; });
        registreer_lblRoosterOmschrijving_BackColor([this](int32_t kleur) { labelkleuren << kleur; });
        // Only the timer's own publication is recorded, under the current tick number;
        // PhasesAndCountdownsFromStart expects ticks 5 and 11.
        codeRoosterbestand::vervolgaanroepen().publiceer_web_uitslag = [this](const QString& aanroeper) {
            if (aanroeper == u"Private Sub TimerImportExport_Timer") // the save publishes too
                web << tik;
        };
        ASSERT_TRUE(testfiles::write_bytes(pad(), rooster_bytes));
        ui.pick_file(pad());
        codeRoosterbestand::BestandOpenenOpdracht();
        // The open makes a working copy at the schedule path plus "s", here x.rsts.
        ASSERT_EQ(werkkopie_pad, pad() + u's');
        // herschrijf sets its file times relative to this moment.
        geopend = QFileInfo(pad()).lastModified();
    }
    void TearDown() override
    {
        registreer_frmImportLog(nullptr);
        registreer_lblRoosterOmschrijving_BackColor(nullptr);
        codeRoosterbestand::zet_werkkopieschrijver_voor_test({});
        codeFilesAccess::zet_toegangsvraag_voor_test({});
        SchoneToestand::TearDown();
    }

    QString pad() const { return map.filePath(QStringLiteral("x.rst")); }
    // tik goes up before the call, so the hooks record tick numbers from 1.
    void tikken(int aantal)
    {
        for (int i = 0; i < aantal; ++i) {
            ++tik;
            TimerImportExport_Timer();
        }
    }
    // The schedule file rewritten with a time the given seconds after the one of the open.
    void herschrijf(const QByteArray& bytes, int seconden)
    {
        ASSERT_TRUE(testfiles::write_bytes(pad(), bytes));
        QFile bestand(pad());
        ASSERT_TRUE(bestand.open(QIODevice::ReadWrite));
        // The time is set after the write, which would otherwise leave the current time;
        // setFileTime needs the file open.
        ASSERT_TRUE(bestand.setFileTime(geopend.addSecs(seconden), QFileDevice::FileModificationTime));
    }
    QStringList inrs() const
    {
        QStringList lijst;
        // Row 0 is the header, so entries start at row 1.
        for (int r = 1; r < grdRooster().Rows(); ++r)
            lijst << grdRooster().TextMatrix(r, kolommen.inr);
        return lijst;
    }

    QTemporaryDir map;
    UiMetTik ui;
    RecordingMainWindowServices diensten;
    NepRoosterscherm scherm;
    QDateTime geopend;
    int tik = 0;
    QList<int> web;
    QList<int32_t> labelkleuren;
};

TEST_F(TimerImportExport, PhasesAndCountdownsFromStart)
{
    // Set so that the save on the third tick has something to write and clears it.
    gewijzigd = true;
    struct Stand {
        int16_t fase, aftellen_import, aftellen_export, aftellen_monitor;
        bool gewijzigd;
    };
    // Import check on the first tick, monitor on the second, save on the third, web on the fifth.
    const Stand verwacht[] = {
        {1, 30, -5, -5, true},  {2, 25, -10, 10, true}, {3, 20, 30, 5, false}, {4, 15, 25, 10, false},
        {5, 10, 20, 5, false},  {0, 5, 15, 10, false},  {1, 30, 10, 5, false}, {2, 25, 5, 10, false},
        {3, 20, 30, 5, false},  {4, 15, 25, 10, false}, {5, 10, 20, 5, false}, {0, 5, 15, 10, false},
    };
    for (const Stand& s : verwacht) {
        tikken(1);
        SCOPED_TRACE(tik);
        EXPECT_EQ(fase, s.fase);
        EXPECT_EQ(aftellen_import, s.aftellen_import);
        EXPECT_EQ(aftellen_export, s.aftellen_export);
        EXPECT_EQ(codeMonitor::aftellen_monitor, s.aftellen_monitor);
        EXPECT_EQ(gewijzigd, s.gewijzigd);
        EXPECT_FALSE(timer_bezig);
    }
    // Web publication falls on phase 5, every six ticks.
    EXPECT_EQ(web, (QList<int>{5, 11}));
    EXPECT_TRUE(labelkleuren.isEmpty()); // the file never changed
    EXPECT_EQ(importlog_getoond, 0);
}

TEST_F(TimerImportExport, OnlyALaterFileTimeThatHoldsStillIsImported)
{
    tikken(6);
    // A file time earlier than the open's is never imported, however many import checks pass.
    herschrijf(met_nummer_drie, -60); // earlier
    tikken(6);
    EXPECT_EQ(inrs(), (QStringList{"1", "2"}));
    EXPECT_TRUE(labelkleuren.isEmpty());

    // Entry 2 in column a[1] is made current, so the test can check that the selection follows it
    // across the import.
    grdRooster().set_current_cell(2, kolommen.a[1]);
    herschrijf(met_nummer_drie, 60); // later, written just before the import's turn
    // The first import check only sees the new time; the same time must still be there at the next
    // check, six ticks on, before the file is read.
    tikken(1);
    EXPECT_EQ(inrs(), (QStringList{"1", "2"}));
    tikken(5);
    EXPECT_EQ(inrs(), (QStringList{"1", "2"}));
    tikken(1);
    EXPECT_EQ(inrs(), (QStringList{"3", "1", "2"}));
    // The label flashes green and then returns to the button face.
    EXPECT_EQ(labelkleuren, (QList<int32_t>{0xBBFFBB, vbcolor::vbButtonFace}));
    EXPECT_EQ(importlog_getoond, 1);
    EXPECT_EQ(codeImportLog::importlog_toegevoegd.count(QStringLiteral("toegevoegd")), 1);
    // The same entry is current again, in the same column.
    EXPECT_EQ(grdRooster().Row(), 3);
    EXPECT_EQ(grdRooster().Col(), kolommen.a[1]);
    EXPECT_EQ(huidige_inr, 2);
    EXPECT_EQ(roosterbestand_tijd, bestandsdatum_tekst(pad(), QStringLiteral("yyyymmddhhnnss")));
    EXPECT_TRUE(gewijzigd);

    // Unchanged since: nothing more.
    tikken(12);
    EXPECT_EQ(importlog_getoond, 1);
    // Written again without a difference: imported, but no log window.
    herschrijf(met_nummer_drie, 120);
    tikken(12);
    EXPECT_EQ(roosterbestand_tijd, bestandsdatum_tekst(pad(), QStringLiteral("yyyymmddhhnnss")));
    EXPECT_EQ(labelkleuren.size(), 4);
    EXPECT_EQ(importlog_getoond, 1);
}

TEST_F(TimerImportExport, AFileStillBeingWrittenWaitsUntilItIsWhole)
{
    tikken(6);
    // The last 10 bytes are missing, so the file is cut off partway through.
    herschrijf(met_nummer_drie.left(met_nummer_drie.size() - 10), 60);
    tikken(6);
    tikken(1);
    EXPECT_EQ(inrs(), (QStringList{"1", "2"}));
    // The label flashes, yet the grid stays as it was and no log window opens.
    EXPECT_EQ(labelkleuren, (QList<int32_t>{0xBBFFBB, vbcolor::vbButtonFace}));
    EXPECT_EQ(importlog_getoond, 0);
    EXPECT_FALSE(gewijzigd);

    // The same file time as before; only the contents differ now.
    herschrijf(met_nummer_drie, 60); // whole now, within the same second
    tikken(6);
    EXPECT_EQ(inrs(), (QStringList{"3", "1", "2"}));
    EXPECT_EQ(importlog_getoond, 1);
}

TEST_F(TimerImportExport, AFailedSaveShowsOnceAndTheNextDueSaveTriesAgain)
{
    const QByteArray oud = testfiles::read_bytes(pad() + u's');
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("61.5"));
    gewijzigd = true;
    // Saves now write through a FailDevice, so the write fails partway.
    codeRoosterbestand::zet_werkkopieschrijver_voor_test([](QIODevice& apparaat, const QStringList& regels) {
        FailDevice half(apparaat, 100);
        return textfile::write_lines(half, regels);
    });
    // Access reports as known and granted, so the only failure left is the write itself.
    codeFilesAccess::zet_toegangsvraag_voor_test(
        [](const QString&) { return codeFilesAccess::Toegang{codeFilesAccess::Toegang::Stand::bekend, true}; });
    // Ticks go on while the message is open: a minute of them.
    ui.tijdens_box = [this] {
        // Cleared first, so the twelve nested ticks do not run the hook again when their own
        // message box opens.
        ui.tijdens_box = nullptr;
        tikken(12);
    };
    tikken(3);
    // Only one message appears, though the nested ticks pass other due saves while it is open.
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(gewijzigd);
    // The failed write leaves the previous working copy in place.
    EXPECT_EQ(testfiles::read_bytes(pad() + u's'), oud);

    codeRoosterbestand::zet_werkkopieschrijver_voor_test({});
    // Within six ticks the save is due again, and this time it writes the changed cell.
    tikken(6);
    EXPECT_FALSE(gewijzigd);
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(testfiles::read_bytes(pad() + u's').contains("61.5"));
}

TEST_F(TimerImportExport, NothingOpenNothingDone)
{
    const QString werkkopie = werkkopie_pad;
    // With no file open the handler neither saves nor imports: gewijzigd stays set and the grid
    // keeps its two entries.
    roosterbestand_pad.clear();
    werkkopie_pad.clear();
    gewijzigd = true;
    herschrijf(met_nummer_drie, 60);
    tikken(12);
    EXPECT_TRUE(gewijzigd);
    EXPECT_EQ(inrs(), (QStringList{"1", "2"}));
    EXPECT_TRUE(labelkleuren.isEmpty());
    werkkopie_pad = werkkopie;
}

} // namespace
