/*
 * Tests frmChoosePrinterModel, the model behind the printer choice. Form_Load fills gridPrinters
 * from RecordingPrinters plus a "PDF-bestand" entry, selects the current printer and sets
 * geannuleerd. A successful btnOK_Click clears geannuleerd and makes the chosen row current. The
 * fixture provides three unsorted printers, with Kantoor current and two of them showing a status.
 * Tests cover sorting, status marks, the PDF file name question, OK on the caption row, cancel,
 * and a printer that disappears between load and OK.
 */
#include "output/frmChoosePrinterModel.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"

#include "support/RecordingPrinters.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Printerkeuze : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // The names are unsorted to show that Form_Load sorts them, with "PDF-bestand" placed
        // among them alphabetically.
        printers.namen = QStringList({"Zolder", "Kantoor", "Bureau"});
        printers.huidig = QStringLiteral("Kantoor");
        printers.statussen[QStringLiteral("Kantoor")] = QStringLiteral("Offline");
        printers.statussen[QStringLiteral("Zolder")] = QStringLiteral("Paper out");
    }
    QStringList rij(const frmChoosePrinterModel& m, int r) const
    {
        // Column 0 is hidden (width 0), so only columns 1 and 2 are read.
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
    // After loading, geannuleerd stays set until OK confirms a row.
    EXPECT_TRUE(codeHippodar::geannuleerd);
    ASSERT_EQ(m.gridPrinters.Rows(), 5);
    EXPECT_EQ(rij(m, 0), QStringList({"Printer", "Status"}));
    EXPECT_EQ(rij(m, 1), QStringList({"Bureau", ""}));
    // The current printer is marked "Standaard" ahead of its own status.
    EXPECT_EQ(rij(m, 2), QStringList({"Kantoor", "Standaard, Offline"}));
    EXPECT_EQ(rij(m, 3), QStringList({"PDF-bestand", ""}));
    EXPECT_EQ(rij(m, 4), QStringList({"Zolder", "Paper out"}));
    EXPECT_EQ(m.gridPrinters.ColWidth(0), 0);
    EXPECT_EQ(m.gridPrinters.ColWidth(2), 2400);
    EXPECT_EQ(m.gridPrinters.Row(), 2);

    m.gridPrinters.setRow(4);
    m.btnOK_Click();
    EXPECT_EQ(printers.huidig, QStringLiteral("Zolder"));
    EXPECT_FALSE(codeHippodar::geannuleerd);
    EXPECT_TRUE(m.sluiten);
}

TEST_F(Printerkeuze, WithoutASpoolerNamesAloneUnderAnEmptyHeader)
{
    // Without a spooler the status caption is empty and no status is shown, but the "Standaard"
    // mark remains.
    printers.met_spooler = false;
    frmChoosePrinterModel m;
    m.Form_Load();
    EXPECT_EQ(rij(m, 0), QStringList({"Printer", ""}));
    EXPECT_EQ(rij(m, 2), QStringList({"Kantoor", "Standaard"}));
    EXPECT_EQ(rij(m, 3), QStringList({"PDF-bestand", ""}));
    EXPECT_EQ(rij(m, 4), QStringList({"Zolder", ""}));
}

TEST_F(Printerkeuze, ThePdfFileAsksItsNameAndCancellingTheNameCancelsThePrint)
{
    printers.namen.clear();
    printers.huidig = Printers::pdf_bestand();
    codeHippodar::roosternummer = 7;
    QTemporaryDir documenten;
    codeHippodar::paden[codeHippodar::PAD_DOCUMENTEN] = documenten.path() + u'/';
    // The suggested name combines uitvoer with roosternummer padded to three digits, inside the
    // documents path.
    const QString voorstel = documenten.filePath(QStringLiteral("uitslag007.pdf"));

    for (bool kiezen : {false, true}) {
        frmChoosePrinterModel m;
        m.uitvoer = QStringLiteral("uitslag");
        m.Form_Load();
        ASSERT_EQ(m.gridPrinters.Rows(), 2);
        EXPECT_EQ(rij(m, 1), QStringList({"PDF-bestand", "Standaard"}));
        EXPECT_EQ(m.gridPrinters.Row(), 1);
        if (kiezen)
            ui.pick_file(documenten.filePath(QStringLiteral("ring 2.pdf")));
        else
            ui.cancel_file();
        m.btnOK_Click();
        EXPECT_TRUE(m.sluiten);
        // The form closes in both cases. Only choosing a file clears geannuleerd, and the current
        // printer stays the PDF entry.
        EXPECT_EQ(codeHippodar::geannuleerd, !kiezen);
        ASSERT_FALSE(ui.shown().empty());
        EXPECT_EQ(ui.shown().back().kind, ScriptedUi::Kind::SaveFile);
        EXPECT_EQ(ui.shown().back().file_name, voorstel);
    }
    EXPECT_EQ(printers.huidig, Printers::pdf_bestand());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Printerkeuze, NoRowCancelAndAVanishedPrinter)
{
    frmChoosePrinterModel leeg;
    leeg.Form_Load();
    // Row 0 is the caption, so OK leaves the form open.
    leeg.gridPrinters.setRow(0);
    leeg.btnOK_Click();
    EXPECT_FALSE(leeg.sluiten);
    leeg.btnCancel_Click();
    EXPECT_TRUE(leeg.sluiten);
    EXPECT_TRUE(codeHippodar::geannuleerd);

    printers.namen = QStringList({"Kantoor", "Weg"});
    frmChoosePrinterModel m;
    m.Form_Load();
    // The printer is removed after loading. OK then reports it, keeps the form open and leaves
    // both the current printer and geannuleerd as they were.
    printers.namen.removeAll(QStringLiteral("Weg"));
    m.gridPrinters.setRow(3);
    m.btnOK_Click();
    EXPECT_EQ(ui.messages(), QStringList({"De printer 'Weg' is niet gevonden."}));
    EXPECT_FALSE(m.sluiten);
    EXPECT_TRUE(codeHippodar::geannuleerd);
    EXPECT_EQ(printers.huidig, QStringLiteral("Kantoor"));
}
