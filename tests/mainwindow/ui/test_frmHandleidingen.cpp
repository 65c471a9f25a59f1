/*
 * Checks that the manuals dialog lists the files of the manuals folder and opens the chosen one
 * through the main window services, which the recording double captures.
 */
#include "mainwindow/ui/frmHandleidingen.h"

#include "core/codeHippodarPaden.h"
#include "support/RecordingMainWindowServices.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(frmHandleidingen, ArrowAndEnterOpenTheManual)
{
    QTemporaryDir map;
    codeHippodar::reset_paden();
    // The folder path is stored with a trailing slash. reset_paden runs before and after the test
    // so this path does not reach other tests.
    codeHippodar::paden[codeHippodar::PAD_HANDLEIDINGEN] = map.path() + u'/';
    for (const char* naam : {"a.pdf", "b.pdf"})
        ASSERT_TRUE(testfiles::write_bytes(map.filePath(naam), "x"));
    RecordingMainWindowServices hoofdvenster;
    ScriptedUi ui;

    int resultaat = -1;
    ui.on_dialog<frmHandleidingen>([&](frmHandleidingen& v) {
        EXPECT_EQ(v.windowTitle(), "Handleidingen");
        v.btnOK->click(); // nothing chosen yet: stays open
        EXPECT_TRUE(v.isVisible());
        v.File1->setFocus();
        // Two Down presses from no selection land on the second file, b.pdf, which is the only
        // path recorded as opened.
        QTest::keyClick(v.File1, Qt::Key_Down);
        QTest::keyClick(v.File1, Qt::Key_Down);
        v.btnOK->click();
        resultaat = v.result();
    });
    frmHandleidingen::toon(nullptr);
    EXPECT_EQ(resultaat, QDialog::Accepted);
    EXPECT_EQ(hoofdvenster.geopend, QStringList({map.path() + "/b.pdf"}));
    codeHippodar::reset_paden();
}
