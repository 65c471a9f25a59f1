// Opening and saving a schedule through the window's file menu, by its shortcuts.
#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "files/codeRoosterbestandVervolgaanroepen.h"
#include "mainwindow/codeRoosterbestandVervolgkoppeling.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/AfrmRoostersServices.h"
#include "mainwindow/ui/Vensterregistratie.h"
#include "output/ui/frmUitslagScherm.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "output/ui/frmUitslagScherm.h"
#include "platform/Keyring.h"
#include "platform/ui/FlexGridView.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(AfrmRoostersBestand, CtrlOOpensTheScheduleIntoTheGridAndCtrlSSavesTheWorkingCopy)
{
    SchoneToestand::reset();
    init_kolomnummers();
    init_kolombreedtes();
    zet_klok_voor_test(QDateTime(QDate(2024, 4, 6), QTime(9, 0, 0)));
    QTemporaryDir map;
    const QString rooster = map.filePath(QStringLiteral("ring1.rst"));
    // The schedule is written as raw bytes with CRLF line ends; with this content the grid is
    // expected to hold the header plus one row each for Jansen and Pietersen.
    ASSERT_TRUE(testfiles::write_bytes(rooster, "[Hippodar 3.4]\r\n"
                                                "organisatie:VAVU\r\n"
                                                "dnr:1\tna:Jansen\r\n"
                                                "dnr:2\tna:Pietersen\r\n"
                                                "rnr:7\trid:R7\tdnr:1\t\t\t\t\t\t\tdnr:2\t\t\t\t\t\t\r\n"));
    RecordingMainWindowServices diensten;
    // ScriptedUi hands the queued path to the file dialog and collects messages; the assertions
    // print those messages when they fail.
    ScriptedUi ui;
    registreer_vensters();
    AfrmRoosters venster;
    venster.Form_Load();
    venster.show();
    venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    venster.grdRooster->setFocus();
    // The folder prefix used by the file commands ends in a separator.
    bestandspad = map.path() + u'/';

    // The path is queued before the key, because the file dialog opened by Ctrl+O takes it during
    // keyClick.
    ui.pick_file(rooster);
    QTest::keyClick(venster.grdRooster, Qt::Key_O, Qt::ControlModifier);
    // A successful open sets the window title to the full schedule path.
    EXPECT_EQ(venster.windowTitle(), rooster) << ui.messages().join(u'|').toStdString();
    const FlexGrid& grid = grdRooster();
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, kolommen.ruiter), "Jansen");
    EXPECT_EQ(grid.TextMatrix(2, kolommen.ruiter), "Pietersen");
    // The working copy sits beside the schedule with an extra "s", and a ".lock" file marks it as
    // open.
    const QString werkkopie = rooster + u's';
    ASSERT_TRUE(QFile::exists(werkkopie));
    EXPECT_TRUE(QFile::exists(werkkopie + QStringLiteral(".lock")));

    // The copy is removed first, so only the Ctrl+S save can make it reappear; that save must show
    // no message.
    QFile::remove(werkkopie);
    QTest::keyClick(venster.grdRooster, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(werkkopie));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    // The quick button "Uitslag | Naar Scherm" shows the result window over the main window.
    ui.on_dialog<frmUitslagScherm>([](frmUitslagScherm& venster_uitslag) { venster_uitslag.reject(); });
    // The handler registered just before rejects the result window as soon as it shows, so the
    // click returns. ui.shown records the window by its class name.
    venster.snelknop[6]->click();
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_EQ(ui.shown().back().prompt, "frmUitslagScherm");

    // Closing removes the lock.
    venster.close();
    // Closing the main window must delete the lock file.
    EXPECT_FALSE(QFile::exists(werkkopie + QStringLiteral(".lock")));
    // Shared state is reset so the opened schedule does not leak into later tests.
    SchoneToestand::reset();
}

// With the program's own services, as it runs: the refresh after reading recomputes the start
// times, which leaves the current cell on the head number; the open ends on a(1) of row 1.
TEST(AfrmRoostersBestand, ADigitTypedStraightAfterOpeningLandsInTheFirstScoreCell)
{
    SchoneToestand::reset();
    init_kolomnummers();
    init_kolombreedtes();
    zet_klok_voor_test(QDateTime(QDate(2024, 4, 6), QTime(9, 0, 0)));
    QTemporaryDir map;
    const QString rooster = map.filePath(QStringLiteral("ring1.rst"));
    ASSERT_TRUE(testfiles::write_bytes(rooster, "[Hippodar 3.4]\r\n"
                                                "organisatie:VAVU\r\n"
                                                "dnr:1\tna:Jansen\r\n"
                                                "dnr:2\tna:Pietersen\r\n"
                                                "rnr:7\trid:R7\tdnr:1\t\t\t\t\t\t\tdnr:2\t\t\t\t\t\t\r\n"));
    ScriptedUi ui;
    registreer_vensters();
    {
        // The program's own services object, which owns the main window; the first test used the
        // recording services instead.
        AfrmRoostersServices diensten;
        register_main_window_services(&diensten);
        // Unregisters the services when the block ends, also when an ASSERT leaves the block
        // early, so later tests never reach a destroyed services object.
        struct Afmelden {
            ~Afmelden() { register_main_window_services(nullptr); }
        } afmelden;
        // Connects the follow-up calls, so reading the file triggers the refresh that recomputes
        // the start times.
        codeRoosterbestand::verbind_vervolgaanroepen();
        // The window is created by the services and reached through hoofdvenster.
        diensten.toon_hoofdvenster();
        AfrmRoosters& venster = *diensten.hoofdvenster();
        venster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
        venster.grdRooster->setFocus();
        bestandspad = map.path() + u'/';

        ui.pick_file(rooster);
        QTest::keyClick(venster.grdRooster, Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(venster.windowTitle(), rooster) << ui.messages().join(u'|').toStdString();
        const FlexGrid& grid = grdRooster();
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), kolommen.a[1]);
        // The digit goes straight into the current a(1) cell and sets gewijzigd.
        QTest::keyClick(venster.grdRooster, '7');
        EXPECT_EQ(grid.TextMatrix(1, kolommen.a[1]), "7");
        EXPECT_TRUE(gewijzigd);
        venster.close();
    }
    SchoneToestand::reset();
}
