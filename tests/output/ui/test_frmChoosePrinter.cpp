#include "output/ui/frmChoosePrinter.h"

#include "core/codeHippodar.h"
#include "support/RecordingPrinters.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class KiesPrinter : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        printers.namen = QStringList({"Zolder", "Kantoor"});
        printers.huidig = QStringLiteral("Kantoor");
    }
    void TearDown() override
    {
        SchoneToestand::TearDown();
    }
    ScriptedUi ui;
    RecordingPrinters printers;
};

} // namespace

TEST_F(KiesPrinter, OkOnAnotherRowMakesItCurrentAndCancelKeepsTheJobStopped)
{
    frmChoosePrinter venster;
    venster.show();
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("Kies Printer"));
    EXPECT_EQ(venster.btnCancel->text(), QStringLiteral("&Annuleren"));
    EXPECT_EQ(venster.model.gridPrinters.Row(), 1); // Kantoor sorts first
    venster.model.gridPrinters.setRow(2);
    QTest::mouseClick(venster.btnOK, Qt::LeftButton);
    EXPECT_EQ(venster.result(), QDialog::Accepted);
    EXPECT_EQ(printers.huidig, QStringLiteral("Zolder"));
    EXPECT_FALSE(codeHippodar::geannuleerd);

    frmChoosePrinter tweede;
    tweede.show();
    QTest::mouseClick(tweede.btnCancel, Qt::LeftButton);
    EXPECT_EQ(tweede.result(), QDialog::Rejected);
    EXPECT_TRUE(codeHippodar::geannuleerd);
    EXPECT_EQ(printers.huidig, QStringLiteral("Zolder"));
}
