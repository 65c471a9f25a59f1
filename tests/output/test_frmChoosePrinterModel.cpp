#include "output/frmChoosePrinterModel.h"

#include "core/codeHippodar.h"

#include "support/RecordingPrinters.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

class Printerkeuze : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        printers.namen = QStringList({"Zolder", "Kantoor", "Bureau"});
        printers.huidig = QStringLiteral("Kantoor");
        printers.statussen[QStringLiteral("Kantoor")] = QStringLiteral("Offline");
        printers.statussen[QStringLiteral("Zolder")] = QStringLiteral("Paper out");
    }
    QStringList rij(const frmChoosePrinterModel& m, int r) const
    {
        return {m.gridPrinters.TextMatrix(r, 1), m.gridPrinters.TextMatrix(r, 2)};
    }
    ScriptedUi ui;
    RecordingPrinters printers;
};

} // namespace

TEST_F(Printerkeuze, SortedWithMarksAndTheCurrentPrinterSelected)
{
    frmChoosePrinterModel m(6900);
    m.Form_Load();
    EXPECT_TRUE(codeHippodar::geannuleerd);
    ASSERT_EQ(m.gridPrinters.Rows(), 4);
    EXPECT_EQ(rij(m, 0), QStringList({"Printer", "Status"}));
    EXPECT_EQ(rij(m, 1), QStringList({"Bureau", ""}));
    EXPECT_EQ(rij(m, 2), QStringList({"Kantoor", "Standaard, Offline"}));
    EXPECT_EQ(rij(m, 3), QStringList({"Zolder", "Paper out"}));
    EXPECT_EQ(m.gridPrinters.ColWidth(0), 0);
    EXPECT_EQ(m.gridPrinters.ColWidth(2), 2400);
    EXPECT_EQ(m.gridPrinters.Row(), 2);

    m.gridPrinters.setRow(3);
    m.btnOK_Click();
    EXPECT_EQ(printers.huidig, QStringLiteral("Zolder"));
    EXPECT_FALSE(codeHippodar::geannuleerd);
    EXPECT_TRUE(m.sluiten);
}

TEST_F(Printerkeuze, WithoutASpoolerNamesAloneUnderAnEmptyHeader)
{
    printers.met_spooler = false;
    frmChoosePrinterModel m;
    m.Form_Load();
    EXPECT_EQ(rij(m, 0), QStringList({"Printer", ""}));
    EXPECT_EQ(rij(m, 2), QStringList({"Kantoor", "Standaard"}));
    EXPECT_EQ(rij(m, 3), QStringList({"Zolder", ""}));
}

TEST_F(Printerkeuze, NoPrintersCancelAndAVanishedPrinter)
{
    printers.namen.clear();
    frmChoosePrinterModel leeg;
    leeg.Form_Load();
    EXPECT_EQ(leeg.gridPrinters.Rows(), 1);
    leeg.btnOK_Click();
    EXPECT_FALSE(leeg.sluiten);
    leeg.btnCancel_Click();
    EXPECT_TRUE(leeg.sluiten);
    EXPECT_TRUE(codeHippodar::geannuleerd);

    printers.namen = QStringList({"Kantoor", "Weg"});
    frmChoosePrinterModel m;
    m.Form_Load();
    printers.namen.removeAll(QStringLiteral("Weg"));
    m.gridPrinters.setRow(2);
    m.btnOK_Click();
    EXPECT_EQ(ui.messages(), QStringList({"De printer 'Weg' is niet gevonden."}));
    EXPECT_FALSE(m.sluiten);
    EXPECT_TRUE(codeHippodar::geannuleerd);
    EXPECT_EQ(printers.huidig, QStringLiteral("Kantoor"));
}
