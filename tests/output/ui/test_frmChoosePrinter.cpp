/*
 * Tests the printer-choice dialog, first with two scripted printers and then on a desktop without
 * printers, where output goes to a PDF file. The second fixture runs the real options dialog and
 * printer-choice dialog through ScriptedUi handlers; it records each choice dialog's result and
 * the save-file dialogs shown, and the tests then read the PDF text to check its content.
 */
#include "output/ui/frmChoosePrinter.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "output/Uitvoeropties.h"
#include "output/codeAfdrukpagina.h"
#include "output/codeStartlijstafdruk.h"
#include "output/codeStartlijstrij.h"
#include "output/codeUitslagafdruk.h"
#include "output/ui/frmTekstverwerker1.h"
#include "platform/ui/FlexGridView.h"
#include "support/Afgekapt.h"
#include "support/PdfTekst.h"
#include "support/RecordingPrinters.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two named printers with Kantoor current, so the dialog lists them next to the PDF entry.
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
    // The grid sorts by name and starts on the current printer; its row 3 is Zolder.
    EXPECT_EQ(venster.model.gridPrinters.Row(), 1); // Kantoor sorts first, before PDF-bestand and Zolder
    venster.model.gridPrinters.setRow(3);
    QTest::mouseClick(venster.btnOK, Qt::LeftButton);
    // OK makes the selected printer current and clears geannuleerd.
    EXPECT_EQ(venster.result(), QDialog::Accepted);
    EXPECT_EQ(printers.huidig, QStringLiteral("Zolder"));
    EXPECT_FALSE(codeHippodar::geannuleerd);

    // Annuleren in a second dialog sets geannuleerd and leaves the current printer as Zolder.
    frmChoosePrinter tweede;
    tweede.show();
    QTest::mouseClick(tweede.btnCancel, Qt::LeftButton);
    EXPECT_EQ(tweede.result(), QDialog::Rejected);
    EXPECT_TRUE(codeHippodar::geannuleerd);
    EXPECT_EQ(printers.huidig, QStringLiteral("Zolder"));
}

TEST_F(KiesPrinter, NoCaptionIsCutOffInTheFormFont)
{
    // Keeps the design font in force while the dialog is shown. Comparing the joined list of
    // clipped captions with "" makes a failure print the clipped captions.
    const MetOntwerpfont ontwerpfont;
    frmChoosePrinter venster;
    venster.show();
    EXPECT_EQ(afgekapte_teksten(venster).join(u'\n').toStdString(), "");
}

namespace {

using namespace codeHippodar;

// A desktop without any printer: the secretary prints through the real options and printer
// dialogs to the PDF file.
class ZonderPrinter : public SchoneToestand {
protected:
    // Fixes the clock and the font sizes and registers the real options and printer-choice
    // windows. It then fills one rooster, number 7, with a header row and three riders, so that
    // the result and the start list have content to print.
    void SetUp() override
    {
        SchoneToestand::SetUp();
        zet_klok_voor_test(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        codeAfdrukpagina::lettergroottes_standaard();
        init_kolomnummers();
        frmTekstverwerker1::registreer_als_venster();
        frmChoosePrinter::registreer_als_venster();
        // No printer names are set, so the PDF file is the only choice and is current.
        printers.huidig = Printers::pdf_bestand();
        paden[PAD_DOCUMENTEN] = documenten.path() + u'/';
        auto& v = publicatie_instellingen;
        v.algemeen_fontsize = QStringLiteral("10");
        v.algemeen_fontname = QStringLiteral("Arial");
        v.papierstand = QStringLiteral("portrait");
        v.aantal_afdrukken = 1;
        v.ruiternaamkolomvlag = true;
        roosternummer = 7;
        roosterinfo.rid = QStringLiteral("R7");
        roosterinfo.roms = QStringLiteral("Rubriek 7");
        roosterinfo.rdis = QStringLiteral("S");
        roosterinfo.rcom = 2;
        roosterinfo.rajl = 1;
        roosterinfo.rhcapu = 1;
        roosterinfo.rhcap = QStringLiteral("*L/B*");
        roosterinfo.rprijzen1op4 = 2;
        roosterinfo.rprijzenaantal = QStringLiteral("1");
        // Three clear rounds; the fastest, Van Dijk, wins.
        FlexGrid& g = grdRooster();
        // One column more than the last column index, because the indices count from 0.
        g.setCols(kolommen.laatste + 1);
        g.setRows(4);
        g.setFixedRows(1);
        g.setTextMatrix(0, kolommen.nr, QStringLiteral("Start"));
        const char* ruiters[] = {"Jansen", "Van Dijk", "Pietersen"};
        const char* tijden[] = {"64.10", "58.32", "61.77"};
        for (int r = 1; r <= 3; ++r) {
            g.setTextMatrix(r, kolommen.nr, QString::number(3670 + r));
            g.setTextMatrix(r, kolommen.inr, QString::number(r));
            g.setTextMatrix(r, kolommen.ruiter, QString::fromLatin1(ruiters[r - 1]));
            g.setTextMatrix(r, kolommen.a[1], QStringLiteral("0"));
            g.setTextMatrix(r, kolommen.a[2], QString::fromLatin1(tijden[r - 1]));
            // Every rider gets the same record text, so none of them is left out by category.
            regelrecords[size_t(r)] = QStringLiteral("sk:L\tca:B");
        }
    }
    // Unregisters both windows and the printer device and forgets the remembered row sizes, so no
    // later test inherits them.
    void TearDown() override
    {
        Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
        codeStartlijstafdruk::registreer_printerkeuze_venster(nullptr);
        printer().set_device(nullptr);
        codeStartlijstrij::vergeet_maten();
        SchoneToestand::TearDown();
    }

    // OK in the output options, then the PDF file in the printer choice.
    void kies_pdf()
    {
        // Handlers registered before the output runs: OK in the options, then OK in the choice.
        ui.on_dialog<frmTekstverwerker1>([](frmTekstverwerker1& opties) { opties.btnOK->click(); });
        ui.on_dialog<frmChoosePrinter>([this](frmChoosePrinter& keuze) {
            const FlexGrid& lijst = keuze.model.gridPrinters;
            // With no printers, the list has only the header and the PDF row, marked Standaard.
            ASSERT_EQ(lijst.Rows(), 2);
            EXPECT_EQ(lijst.TextMatrix(1, 1), Printers::pdf_bestand());
            EXPECT_EQ(lijst.TextMatrix(1, 2), QStringLiteral("Standaard"));
            QTest::mouseClick(keuze.btnOK, Qt::LeftButton);
            // The result is recorded after OK, so a test can see how the choice dialog ended when
            // the save-file name is cancelled.
            keuzes << keuze.result();
        });
    }

    // The names the save dialogs proposed.
    QStringList bestandsvragen() const
    {
        QStringList namen;
        // Only save-file dialogs count; other dialogs in the shown list are skipped.
        for (const auto& getoond : ui.shown())
            if (getoond.kind == ScriptedUi::Kind::SaveFile)
                namen << getoond.file_name;
        return namen;
    }

    QTemporaryDir documenten;
    ScriptedUi ui;
    RecordingPrinters printers;
    QList<int> keuzes;
};

} // namespace

TEST_F(ZonderPrinter, TheResultGoesToThePdfFileNamedInTheSaveDialogWithTheClassWinner)
{
    // The name the save dialog is expected to propose for rooster 7, while the scripted pick saves
    // under another name.
    const QString voorstel = documenten.filePath(QStringLiteral("uitslag007.pdf"));
    const QString pad = documenten.filePath(QStringLiteral("Uitslag ring 1.pdf"));
    kies_pdf();
    ui.pick_file(pad);
    codeUitslagafdruk::uitslag_naar_printer(nullptr);
    EXPECT_EQ(keuzes, QList<int>{QDialog::Accepted});
    EXPECT_EQ(bestandsvragen(), QStringList{voorstel});
    // No message is expected; if one appears, all messages are printed.
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    // The PDF text is read by an external tool; a missing tool fails the test here with a hint.
    const std::optional<QString> tekst = pdf_tekst(pad);
    ASSERT_TRUE(tekst) << "poppler-utils is not installed or the PDF is unreadable";
    EXPECT_TRUE(tekst->contains(QStringLiteral("UITSLAG"))) << tekst->toStdString();
    // The winner heads the list: first of the three names on the page.
    const qsizetype winnaar = tekst->indexOf(QStringLiteral("Van Dijk"));
    ASSERT_GE(winnaar, 0) << tekst->toStdString();
    EXPECT_LT(winnaar, tekst->indexOf(QStringLiteral("Pietersen")));
    EXPECT_LT(winnaar, tekst->indexOf(QStringLiteral("Jansen")));
    // Only the chosen file is created, with no file under the proposed name.
    EXPECT_EQ(QDir(documenten.path()).entryList(QDir::Files), QStringList{"Uitslag ring 1.pdf"});
}

TEST_F(ZonderPrinter, TheStartListGoesToThePdfFileAndCancellingItsNamePrintsNothing)
{
    kies_pdf();
    // With the file name cancelled, the choice dialog ends as Rejected, nothing is sent to a
    // printer and no file appears.
    ui.cancel_file();
    codeStartlijstafdruk::startlijst_naar_printer(nullptr);
    EXPECT_EQ(keuzes, QList<int>{QDialog::Rejected});
    EXPECT_TRUE(printers.gevraagd.empty());
    EXPECT_EQ(QDir(documenten.path()).entryList(QDir::Files), QStringList());

    const QString voorstel = documenten.filePath(QStringLiteral("startlijst007.pdf"));
    kies_pdf();
    ui.pick_file(voorstel);
    codeStartlijstafdruk::startlijst_naar_printer(nullptr);
    // The proposal is asked for once in each run, the same name both times.
    EXPECT_EQ(bestandsvragen(), (QStringList{voorstel, voorstel}));
    const std::optional<QString> tekst = pdf_tekst(voorstel);
    ASSERT_TRUE(tekst) << "poppler-utils is not installed or the PDF is unreadable";
    EXPECT_TRUE(tekst->contains(QStringLiteral("STARTLIJST"))) << tekst->toStdString();
    for (const char* ruiter : {"Jansen", "Van Dijk", "Pietersen"})
        EXPECT_TRUE(tekst->contains(QString::fromLatin1(ruiter))) << ruiter;
}
