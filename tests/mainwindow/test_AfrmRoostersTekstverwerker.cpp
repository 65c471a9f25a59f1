/*
 * Tests writing the start list as an RTF document and opening it. startlijst_naar_tekstverwerker
 * shows the output-options dialog and asks whether points in the grid go on the list. It then
 * writes startlijst plus the last three digits of the schedule number into the user documents
 * folder. It opens the file with the program in tekstverwerker through the shell, or with the
 * associated program through the main-window services. The fixture fixes the clock and the grid so
 * the document compares byte for byte, and its dialog stub counts calls and can cancel.
 */
#include "mainwindow/AfrmRoostersTekstverwerker.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/tOPMAAK.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/RTFbestand.h"
#include "output/Uitvoeropties.h"
#include "support/FailDevice.h"
#include "support/RecordingMainWindowServices.h"
#include "support/RecordingShell.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace AfrmRoostersTekstverwerker;

namespace {

// A test sets this before the run, and the dialog stub copies it into geannuleerd.
bool dialoog_annuleren = false;
int dialogen = 0;

class Tekstverwerker : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // A fixed clock keeps every date and time in the document equal to the stored file.
        zet_klok_voor_test(QDateTime(QDate(2024, 6, 1), QTime(14, 30, 5)));
        dialoog_annuleren = false;
        dialogen = 0;
        Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) {
            ++dialogen;
            geannuleerd = dialoog_annuleren;
        });
        // Documents go to a subfolder of the temporary directory, which is not created here.
        paden[PAD_GEBRUIKER_DOCUMENTEN] = map.path() + QStringLiteral("/documenten/");
        init_kolomnummers();
        roosternummer = 7;
        auto& v = publicatie_instellingen;
        v.papierstand = QStringLiteral("portrait");
        v.algemeen_fontname = QStringLiteral("Liberation Sans");
        FlexGrid& g = grdRooster();
        // Columns run up to kolommen.laatste, with one header row and three entry rows.
        g.setCols(kolommen.laatste + 1);
        g.setRows(4);
        g.setFixedRows(1);
        g.setTextMatrix(0, kolommen.nr, QStringLiteral("Start"));
        g.setTextMatrix(0, kolommen.paard, QStringLiteral("Paard"));
        for (size_t k = 1; k <= 6; ++k)
            g.setTextMatrix(0, kolommen.a[k], QStringLiteral("A%1").arg(k));
        for (int r = 1; r <= 3; ++r) {
            // For row 1 this gives the start text 1--10:01.
            g.setTextMatrix(r, kolommen.nr, QStringLiteral("%1--10:0%1").arg(r));
            g.setTextMatrix(r, kolommen.inr, QString::number(r));
            g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(r));
            // Each entry gets a horse field and a country field in its record.
            regelrecords[size_t(r)] = QStringLiteral("pa:Paard %1\tld:NED - Nederland").arg(r);
        }
        // Current row 3 with the selection from row 1: selectie_vanaf and selectie_tot keep 3 and
        // 1, unsorted.
        g.setRow(3);
        g.setRowSel(1);
    }
    void TearDown() override
    {
        // The test writer, the dialog and the clock are cleared before the base teardown, so later
        // tests do not see them.
        zet_documentschrijver_voor_test({});
        Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
        zet_klok_voor_test(std::nullopt);
        SchoneToestand::TearDown();
    }
    QString document(const QString& naam = QStringLiteral("startlijst007.rtf")) const
    {
        return map.path() + QStringLiteral("/documenten/") + naam;
    }

    QTemporaryDir map;
    ScriptedUi ui;
    RecordingMainWindowServices diensten;
    RecordingShell shell;
};

} // namespace

TEST_F(Tekstverwerker, FileNameKeepsTheLastThreeDigits)
{
    // Only the last three digits are kept, so 1234 gives startlijst234.rtf, and the full run
    // writes that name.
    EXPECT_EQ(startlijst_bestandsnaam(7), "startlijst007.rtf");
    EXPECT_EQ(startlijst_bestandsnaam(45), "startlijst045.rtf");
    EXPECT_EQ(startlijst_bestandsnaam(1234), "startlijst234.rtf");

    roosternummer = 1234;
    startlijst_naar_tekstverwerker(nullptr);
    EXPECT_TRUE(QFileInfo::exists(document(QStringLiteral("startlijst234.rtf"))));
}

TEST_F(Tekstverwerker, ScoreColumnsByResultMethod)
{
    // Method 0 gives 3 score columns, 4 gives 2, 11 and 21 give 6, 17 and 23 give 4, and 24 and -1
    // give none.
    const std::pair<int16_t, int> gevallen[] = {{0, 3}, {4, 2}, {11, 6}, {17, 4}, {21, 6}, {23, 4}, {24, 0}, {-1, 0}};
    for (const auto& [methode, aantal] : gevallen)
        EXPECT_EQ(startlijst_puntenkolommen(methode), aantal) << methode;
}

// A small start list at a fixed clock: frame, title, competition text, header, jury, table with a
// shaded caption row and borders, footer and the signature block, byte for byte.
TEST_F(Tekstverwerker, DocumentAsGoldenOpenedWithTheAssociatedProgram)
{
    auto& v = publicatie_instellingen;
    v.algemeen_tabellijnen = v.algemeen_koprijkleuren = true;
    v.algemeen_koprijkleur = 0x00C0FF;
    v.juryledenvermeldenvlag = v.aanvangstijdvermeldenvlag = v.jurykladlijst = true;
    v.inschrijfkolomvlag = v.landafkortingkolomvlag = true;
    wedstrijdinfo.wedstrijdtekst = QStringLiteral("<p><b>Concours</b> Zuidlaren</p>");
    wedstrijdinfo.wedstrijdtekstbovenstartlijsten = true;
    roosterinfo.roms = QStringLiteral("Rubriek 4 {B}");
    roosterinfo.rring = QStringLiteral("1");
    roosterinfo.rtype = QStringLiteral("Ring");
    roosterinfo.rbty = QStringLiteral("10:00");
    roosterinfo.rvoet = QStringLiteral("Veel succes");
    roosterinfo.rcom = 4;
    roosterinfo.rajl = 2;
    roosterinfo.rjn[1] = QStringLiteral("Anna");
    roosterinfo.rjc[1] = QStringLiteral("NL");

    startlijst_naar_tekstverwerker(nullptr);

    // The options dialog runs once, no question is asked because the grid has no points, and the
    // associated program opens the document.
    EXPECT_EQ(dialogen, 1);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(diensten.geopend, QStringList({document()}));
    EXPECT_EQ(testfiles::read_bytes(document()),
              testfiles::read_bytes(QStringLiteral(VELDORINE_FIXTURES "/rtf/startlijst007.rtf")));

    // What the list was made with stays for the next output.
    EXPECT_EQ(v.lijstsoort, "startlijst");
    EXPECT_FALSE(v.voorkolomvlag1);
    EXPECT_TRUE(v.voorkolomvlag2);
    EXPECT_TRUE(v.puntenkolomvlag[1] && v.puntenkolomvlag[2] && !v.puntenkolomvlag[3]); // jury score sheet, method 4
    EXPECT_EQ(codeOpmaak::opmaak_startlijst.fontnaam, "Liberation Sans");
    EXPECT_EQ(codeOpmaak::opmaak_startlijst.papierstand, "portrait");
    // The selection as the grid holds it, not sorted.
    EXPECT_EQ(v.selectie_vanaf, 3);
    EXPECT_EQ(v.selectie_tot, 1);
}

// Score, total, prize-money and free-field flags set beforehand are cleared when the grid has no
// points; with tekstverwerker set, the shell starts that program with the document path, and the
// associated program is not used.
TEST_F(Tekstverwerker, ScoresOnlyWhenWantedAndTheWordProcessorOfTheSettings)
{
    tekstverwerker = QStringLiteral("/usr/bin/schrijver");
    auto& v = publicatie_instellingen;
    v.puntenkolomvlag[5] = v.totaalkolomvlag[1] = v.prijzengeldkolomvlag = v.vrijveldkolomvlag[2] = true;
    roosterinfo.rcom = 17;

    // No points in the grid: no question, no score columns.
    startlijst_naar_tekstverwerker(nullptr);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(v.puntenkolomvlag, (std::array<bool, 7>{}));
    EXPECT_EQ(v.totaalkolomvlag, (std::array<bool, 7>{}));
    EXPECT_FALSE(v.prijzengeldkolomvlag || v.vrijveldkolomvlag[2]);
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0].program, tekstverwerker);
    EXPECT_EQ(shell.started[0].arguments, QStringList({document()}));
    EXPECT_TRUE(diensten.geopend.isEmpty());

    // Points: asked once; yes gives the method's four columns.
    grdRooster().setTextMatrix(2, kolommen.a[1], QStringLiteral("61.5"));
    // The answer is queued before the run; Yes gives columns 1 to 4 for method 17, and 61.5 is
    // printed right-aligned.
    ui.answer(vb::vbYes);
    startlijst_naar_tekstverwerker(nullptr);
    EXPECT_EQ(ui.messages(), QStringList({"Er staan punten in het rooster, moeten deze ook op de startlijst komen?"}));
    EXPECT_EQ(v.puntenkolomvlag, (std::array<bool, 7>{false, true, true, true, true, false, false}));
    EXPECT_TRUE(testfiles::read_bytes(document()).contains("\\qr 61.5\\cell"));

    // No clears the score columns and leaves the points off the list.
    ui.answer(vb::vbNo);
    startlijst_naar_tekstverwerker(nullptr);
    EXPECT_EQ(v.puntenkolomvlag, (std::array<bool, 7>{}));
    EXPECT_FALSE(testfiles::read_bytes(document()).contains("61.5"));
}

TEST_F(Tekstverwerker, CancelWritesNothing)
{
    // A cancelled dialog stops before any file, question or program.
    dialoog_annuleren = true;
    startlijst_naar_tekstverwerker(nullptr);
    EXPECT_EQ(dialogen, 1);
    EXPECT_FALSE(QFileInfo::exists(document()));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(diensten.geopend.isEmpty());
    EXPECT_TRUE(shell.started.empty());
}

TEST_F(Tekstverwerker, AFailedSaveKeepsTheOldDocumentAndStartsNothing)
{
    QDir().mkpath(map.path() + QStringLiteral("/documenten"));
    ASSERT_TRUE(testfiles::write_bytes(document(), "{\\rtf1 oud}\r\n"));
    // save_file hands its device to this writer, which wraps it in a FailDevice, so writing the
    // lines fails and the save reports failure.
    zet_documentschrijver_voor_test([](const RTFbestand& bestand, const QString& pad) {
        return textfile::save_file(pad, [&](QFileDevice& apparaat) {
            FailDevice half(apparaat, 100);
            return textfile::write_lines(half, bestand.regels());
        });
    });
    startlijst_naar_tekstverwerker(nullptr);
    // The failed save shows an OK-only message that names the file as in use, and the old bytes
    // stay.
    EXPECT_EQ(ui.messages(), QStringList({"De tekstverwerker kan niet worden gestart, het bestand '" + document() +
                                          "' is al in gebruik."}));
    EXPECT_EQ(ui.shown().back().buttons, vb::vbOKOnly);
    EXPECT_EQ(testfiles::read_bytes(document()), "{\\rtf1 oud}\r\n");
    EXPECT_TRUE(diensten.geopend.isEmpty());
    EXPECT_TRUE(shell.started.empty());
}
