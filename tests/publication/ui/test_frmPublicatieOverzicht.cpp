/*
 * Opens the monitor-file overview through codeMonitor's button handler and deletes a start-list
 * file by clicking its dot. A temporary folder serves as document base and shared folder, and
 * codeMonitor::startlijstbestand gives the name of start list 5 there. The window is registered
 * with codeMonitor before the click that opens it. Being a plain TEST without fixture, it resets
 * the shared state at the start and undoes the registration and the paths by hand at the end.
 */
#include "publication/ui/frmPublicatieOverzicht.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "platform/ui/FlexGridView.h"
#include "publication/codeMonitor.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(PublicatieOverzicht, OpensFromTheButtonAndAClickOnTheDotDeletes)
{
    ScriptedUi ui;
    QTemporaryDir map;
    SchoneToestand::reset();
    paden[PAD_DOCUMENTENBASIS] = map.path() + u'/';
    paden[PAD_GEDEELD] = map.path() + QStringLiteral("/GEDEELD/");
    QDir().mkpath(paden[PAD_GEDEELD]);
    const QString bestand = codeMonitor::startlijstbestand(paden[PAD_GEDEELD], 5);
    ASSERT_TRUE(testfiles::write_bytes(bestand, "titel:Ring 2\r\n"));

    frmPublicatieOverzicht::registreer_als_venster();
    bool getoond = false;
    ui.on_dialog<frmPublicatieOverzicht>([&](frmPublicatieOverzicht& venster) {
        EXPECT_EQ(venster.windowTitle(), QStringLiteral("Overzicht monitorbestanden"));
        FlexGridView* grid = venster.grdRoosters;
        const QRect cel = grid->visualRect(grid->model()->index(0, 2));
        // View row 0 holds the file; it is grid row 1 in the model's TextMatrix, whose column-2
        // cell is emptied once the file is gone.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cel.center());
        EXPECT_FALSE(QFileInfo::exists(bestand));
        EXPECT_EQ(venster.model.grdRoosters.TextMatrix(1, 2), QString());
        getoond = true;
        venster.btnCancel->click();
    });
    codeMonitor::btnOverzichtPublicaties_Click(nullptr);
    EXPECT_TRUE(getoond);
    codeMonitor::registreer_overzichtvenster(nullptr);
    reset_paden();
}
