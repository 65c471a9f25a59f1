// The main window in the program's form font with a schedule of four-digit start numbers: no caption
// or start number is cut off.
#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/codeRoosterbestandVervolgkoppeling.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/AfrmRoostersServices.h"
#include "mainwindow/ui/Vensterregistratie.h"
#include "platform/Twips.h"
#include "platform/ui/FlexGridView.h"
#include "support/Afgekapt.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(AfrmRoostersAfgekapt, StartNumbersWithTimesAndCaptionsFitInTheFormFont)
{
    SchoneToestand::reset();
    init_kolomnummers();
    init_kolombreedtes();
    zet_klok_voor_test(QDateTime(QDate(2024, 6, 29), QTime(9, 0, 0)));
    const MetOntwerpfont ontwerpfont;
    QTemporaryDir map;
    const QString rooster = map.filePath(QStringLiteral("ring1.rst"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELDORINE_FIXTURES "/files/vierduizendste.rst"), rooster));
    // The program's own services, so that the open fills the grid, its start times and the labels.
    AfrmRoostersServices diensten;
    register_main_window_services(&diensten);
    codeRoosterbestand::verbind_vervolgaanroepen();
    ScriptedUi ui;
    registreer_vensters();
    {
        AfrmRoosters venster;
        venster.Form_Load();
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
        bestandspad = map.path() + u'/';
        ui.pick_file(rooster);
        QTest::keyClick(venster.grdRooster, Qt::Key_O, Qt::ControlModifier);
        QCoreApplication::processEvents();

        const FlexGrid& grid = grdRooster();
        ASSERT_EQ(grid.Rows(), 13) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(grid.TextMatrix(0, kolommen.nr), QStringLiteral("nr.--tijd"));
        EXPECT_TRUE(grid.TextMatrix(12, kolommen.nr).startsWith(QStringLiteral("4000--")));
        QFont gridfont = venster.grdRooster->font();
        gridfont.setFamily(grid.FontName());
        const QFontMetrics maten(gridfont);
        // A cell's text keeps three pixels to either side and the grid line.
        const int kolom = venster.grdRooster->columnWidth(kolommen.nr);
        for (int r = 0; r < grid.Rows(); ++r)
            EXPECT_LE(maten.horizontalAdvance(grid.TextMatrix(r, kolommen.nr)) + 7, kolom) << grid.TextMatrix(r, kolommen.nr).toStdString();

        EXPECT_EQ(afgekapte_teksten(venster).join(u'\n').toStdString(), "");
    }
    register_main_window_services(nullptr);
    SchoneToestand::reset();
}
