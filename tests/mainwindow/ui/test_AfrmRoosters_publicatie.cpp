// The web result from the main window: the quick buttons and the web and hidden-ranks boxes.
#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/tFTPINSTELLINGEN.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/Vensterregistratie.h"
#include "model/tROOSTERINFO.h"
#include "output/Uitvoeropties.h"
#include "platform/FlexGrid.h"
#include "publication/codePublicatielijst.h"
#include "publication/codeWebPublicatie.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(AfrmRoostersPublicatie, QuickButtonsAndPublicationControls)
{
    SchoneToestand::reset();
    init_kolomnummers();
    init_kolombreedtes();
    zet_klok_voor_test(QDateTime(QDate(2026, 5, 1), QTime(8, 30, 0)));
    QTemporaryDir map;
    RecordingMainWindowServices diensten;
    ScriptedUi ui;
    registreer_vensters();
    Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) { geannuleerd = false; });
    {
        AfrmRoosters venster;
        paden[PAD_HTML] = map.path() + u'/';
        paden[PAD_LIJSTEN] = map.path() + u'/';
        werkkopie_pad = map.filePath(QStringLiteral("ring.rsts"));
        roosternummer = 7;
        roosterinfo.rring = QStringLiteral("3");
        grdRooster().setCols(33);
        grdRooster().setRows(1);

        // "Uitslag | Opslaan als HTML": options, save dialog, page and ring copy, opened.
        const QString pad = map.filePath(QStringLiteral("uitslag007.html"));
        ui.pick_file(pad);
        venster.snelknop[7]->click();
        EXPECT_TRUE(QFileInfo::exists(pad));
        EXPECT_TRUE(QFileInfo::exists(map.filePath(QStringLiteral("uitslag_ring3.html"))));
        EXPECT_EQ(diensten.geopend, QStringList{pad});

        // "Uitslag | Uploaden" checks the FTP settings first.
        venster.snelknop[8]->click();
        EXPECT_EQ(ui.messages().value(0), QStringLiteral("Controleer de FTP-instellingen"));
        EXPECT_TRUE(codePublicatielijst::lstFTPfilesExtern.isEmpty());

        // Hiding ranks republishes the web result only while its box is ticked.
        codeWebPublicatie::aftellen_web = 0;
        venster.chkRangEnScoresVerbergen->click();
        EXPECT_EQ(codeWebPublicatie::aftellen_web, 0);
        venster.chkWeb[1]->click();
        EXPECT_EQ(chkWeb[1], 1);
        venster.chkRangEnScoresVerbergen->click();
        EXPECT_EQ(codeWebPublicatie::aftellen_web, 30);
        // The automatic run reports on the label, in dark red.
        EXPECT_EQ(diensten.ftplabel, QStringLiteral("8:30:00 Controleer de FTP-instellingen"));
        EXPECT_EQ(diensten.ftplabel_kleur, 192);
    }
    Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
    zet_klok_voor_test(std::nullopt);
    SchoneToestand::reset();
}
