/*
 * Checks the platform printer list with its PDF-file pseudo-printer, and how printer states are
 * put into words. The first test scripts the save dialog through ScriptedUi and makes the PDF file
 * current by choosing a file. It then draws through a device and checks that a PDF lands at the
 * chosen path. The second test runs a table of spooler states and reason lists through
 * printerstatus_tekst.
 */
#include "platform/Printers.h"
#include "support/ScriptedUi.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SystemPrinters, ThePdfFileIsAPrinterBesideTheInstalledOnesAndWritesWhereTheSaveDialogSaid)
{
    Printers& printers = Printers::instance();
    EXPECT_FALSE(printers.geinstalleerde_printers().contains(Printers::pdf_bestand()));
    // A name the system does not list is refused rather than made current.
    EXPECT_FALSE(printers.maak_huidig(QStringLiteral("Geen printer van dit systeem")));

    QTemporaryDir map;
    const QString voorstel = map.filePath(QStringLiteral("uitslag007.pdf"));
    const QString gekozen = map.filePath(QStringLiteral("ring 2.pdf"));
    ScriptedUi ui;
    // Dialog answers are queued in order: the first call meets a cancel, the second meets the
    // chosen file.
    ui.cancel_file();
    EXPECT_FALSE(kies_pdf_bestand(nullptr, voorstel));
    ui.pick_file(gekozen);
    ASSERT_TRUE(kies_pdf_bestand(nullptr, voorstel));
    ASSERT_EQ(ui.shown().size(), 2u);
    EXPECT_EQ(ui.shown()[1].kind, ScriptedUi::Kind::SaveFile);
    // The dialog opens on the suggested name, yet the file is written under the name picked in it,
    // as the checks at the end show.
    EXPECT_EQ(ui.shown()[1].file_name, voorstel);
    EXPECT_EQ(ui.shown()[1].filter, QStringLiteral("PDF-bestanden [pdf]|*.pdf"));
    EXPECT_EQ(printers.huidige_printer(), Printers::pdf_bestand());

    const PrinterFont font;
    // Both devices take the same second argument. Only the one made with false is drawn on and
    // ended, so the equal text widths below show that measuring and drawing agree.
    auto tellen = printers.apparaat(true, 2);
    auto tekenen = printers.apparaat(false, 2);
    EXPECT_GT(tellen->printable_width(), tellen->printable_height()); // landscape
    EXPECT_EQ(tellen->text_width(QStringLiteral("Winnaar"), font), tekenen->text_width(QStringLiteral("Winnaar"), font));
    EXPECT_TRUE(tekenen->draw_text(0, 0, QStringLiteral("Winnaar"), font, Qt::black));
    EXPECT_TRUE(tekenen->end_doc());
    EXPECT_FALSE(QFile::exists(voorstel));
    QFile pdf(gekozen);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

TEST(Printerstatus, SpoolerStateAndReasonsToText)
{
    const struct {
        const char* staat;
        QStringList redenen;
        const char* tekst;
    } gevallen[] = {
        {"idle", {}, "Ready"},
        {"idle", {"none"}, "Ready"},
        {"processing", {}, "Printing"},
        {"stopped", {}, "Paused"},
        {"", {}, "Not connected"},
        {"stopped", {"paused"}, "Paused"},
        {"idle", {"media-jam-error"}, "Paper jam"},
        {"idle", {"media-empty-warning"}, "Paper out"},
        {"idle", {"media-needed"}, "Paper out"},
        {"idle", {"toner-low-report"}, "Toner low"},
        {"idle", {"marker-supply-low-warning"}, "Toner low"},
        {"idle", {"toner-empty-error"}, "No toner"},
        {"idle", {"marker-supply-empty"}, "No toner"},
        {"idle", {"door-open"}, "Door open"},
        {"idle", {"cover-open-report"}, "Door open"},
        {"stopped", {"offline-report"}, "Offline"},
        {"idle", {"output-area-full-warning"}, "Output bin full"},
        {"idle", {"spool-area-full"}, "Not connected"},
        {"idle", {"media-jam", "door-open"}, "Not connected"},
    };
    // The table shows that a trailing -error, -warning or -report on a reason is ignored and that
    // "none" counts as no reason. It also shows that an empty state, an unknown reason or two
    // reasons at once all give "Not connected".
    for (const auto& g : gevallen)
        EXPECT_EQ(printerstatus_tekst(QString::fromLatin1(g.staat), g.redenen), QString::fromLatin1(g.tekst))
            << g.staat << " " << g.redenen.join(u',').toStdString();
}
