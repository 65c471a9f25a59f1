/*
 * Tests the overview model that lists the start-list and result files found in the shared folder
 * and in monitor_pad_springen, one grid row per rooster number and folder, and deletes a file when
 * its dot cell is clicked. The fixture points the document and shared paths into a fresh temporary
 * folder for each test, and rij reads the four cells of one row.
 */
#include "publication/frmPublicatieOverzichtModel.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "publication/codeMonitor.h"
#include "support/SchoneToestand.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class Overzicht : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        paden[PAD_DOCUMENTENBASIS] = map.path() + u'/';
        paden[PAD_GEDEELD] = map.path() + QStringLiteral("/GEDEELD/");
        QDir().mkpath(paden[PAD_GEDEELD]);
    }
    // The default content has a titel line with spaces around it, which the grid is expected to
    // show trimmed.
    static void bestand(const QString& pad, const QByteArray& inhoud = "owner:x\r\ntitel: Ring 1, Proef L \r\n")
    {
        ASSERT_TRUE(testfiles::write_bytes(pad, inhoud));
    }
    QStringList rij(int r) const
    {
        QStringList cellen;
        for (int c = 0; c < 4; ++c)
            cellen << model.grdRoosters.TextMatrix(r, c);
        return cellen;
    }

    QTemporaryDir map;
    frmPublicatieOverzichtModel model;
};

} // namespace

TEST_F(Overzicht, ListsFilesOfBothFoldersAndDeletesOnAClickOnTheDot)
{
    const QString gedeeld = paden[PAD_GEDEELD];
    bestand(codeMonitor::uitslagbestand(gedeeld, 12));
    // This file holds two titel lines and the grid shows the last one.
    bestand(codeMonitor::startlijstbestand(gedeeld, 3), "titel:zonder uitslag\r\ntitel:laatste\r\n");
    bestand(gedeeld + QStringLiteral("hippodar uitslag rooster 401.dat"));
    // The jumping folder: the same folder by another name lists once, another folder adds rows.
    monitor_pad_springen = gedeeld + QStringLiteral("../GEDEELD");
    model.Form_Load();
    // A header row plus rooster 3 and 12, in number order rather than text order, so the third
    // file gives no row.
    ASSERT_EQ(model.grdRoosters.Rows(), 3);
    EXPECT_EQ(model.grdRoosters.TextMatrix(0, 1), QStringLiteral("omschrijving"));
    // Column 2 marks a start list and column 3 a result, each with a dot; rooster 3 has only a
    // start list.
    EXPECT_EQ(rij(1), QStringList({"3", "laatste", ".", ""}));
    EXPECT_EQ(rij(2), QStringList({"12", "Ring 1, Proef L", "", "."}));
    EXPECT_FALSE(model.grdRoosters.cell_picture(2, 3).isNull());
    EXPECT_TRUE(model.grdRoosters.cell_picture(2, 2).isNull());

    // A click on the dot deletes at once; a second click on the empty cell does nothing.
    model.grdRoosters.setRow(2);
    model.grdRoosters.setCol(3);
    model.grdRoosters_Click();
    EXPECT_FALSE(QFileInfo::exists(codeMonitor::uitslagbestand(gedeeld, 12)));
    EXPECT_EQ(rij(2), QStringList({"12", "Ring 1, Proef L", "", ""}));
    EXPECT_TRUE(model.grdRoosters.cell_picture(2, 3).isNull());
    // The current column is kept at 3 after the delete.
    EXPECT_EQ(model.grdRoosters.Col(), 3);
    model.grdRoosters_Click();
    // A click elsewhere deletes nothing.
    model.grdRoosters.setRow(1);
    model.grdRoosters.setCol(1);
    model.grdRoosters_Click();
    EXPECT_TRUE(QFileInfo::exists(codeMonitor::startlijstbestand(gedeeld, 3)));

    QDir().mkpath(map.path() + QStringLiteral("/SPRING"));
    // A different jumping folder: its files add rows next to those of the shared folder.
    monitor_pad_springen = map.path() + QStringLiteral("/SPRING");
    bestand(codeMonitor::uitslagbestand(map.path() + QStringLiteral("/SPRING/"), 3), "owner:x\r\n");
    frmPublicatieOverzichtModel tweede;
    tweede.Form_Load();
    // Rooster 12's result was deleted above, so both rows carry number 3: the shared start list
    // first, then the result from SPRING, which has no titel line and so an empty description.
    ASSERT_EQ(tweede.grdRoosters.Rows(), 3);
    EXPECT_EQ(tweede.grdRoosters.TextMatrix(1, 0), QStringLiteral("3"));
    EXPECT_EQ(tweede.grdRoosters.TextMatrix(2, 0), QStringLiteral("3"));
    EXPECT_EQ(tweede.grdRoosters.TextMatrix(2, 1), QString());
}
