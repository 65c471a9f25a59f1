/*
 * Tests the manuals window: Form_Load lists the PDF files in the manuals folder, matching the
 * extension in any case and leaving out other types and a bare "pdf" name. Confirming with nothing
 * selected keeps the window open. Double-clicking opens the chosen file through the main window
 * and closes the window, even when the open fails.
 */
#include "mainwindow/frmHandleidingenModel.h"

#include "core/codeHippodarPaden.h"
#include "support/RecordingMainWindowServices.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Handleidingen, ListsThePdfFilesAndOpensTheChosenOne)
{
    QTemporaryDir map;
    // Paths are reset before and after, since the paden table is shared with other tests.
    codeHippodar::reset_paden();
    codeHippodar::paden[codeHippodar::PAD_HANDLEIDINGEN] = map.path() + u'/';
    for (const char* naam : {"b.PDF", "a.pdf", "c.txt", "pdf"})
        ASSERT_TRUE(testfiles::write_bytes(map.filePath(naam), "x"));
    RecordingMainWindowServices hoofdvenster;

    frmHandleidingenModel m;
    m.Form_Load();
    // The list is in name order, so "a.pdf" comes before "b.PDF".
    EXPECT_EQ(m.File1, QStringList({"a.pdf", "b.PDF"}));
    EXPECT_FALSE(m.btnOK_Click()); // nothing selected: the window stays, nothing opens
    EXPECT_TRUE(hoofdvenster.geopend.isEmpty());

    m.File1_ListIndex = 1;
    hoofdvenster.open_antwoord = 0; // the opening fails: the window closes all the same
    EXPECT_TRUE(m.File1_DblClick());
    EXPECT_EQ(hoofdvenster.geopend, QStringList({map.path() + "/b.PDF"}));
    codeHippodar::reset_paden();
}
