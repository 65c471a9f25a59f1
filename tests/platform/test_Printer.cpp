/*
 * Tests for the shared printer() object, which keeps a current position, a font and a colour, and
 * passes text, lines, boxes and page breaks on to a print device. RecordingPrinter gives it a
 * device that records each operation, so the tests can check positions and fonts: in that device,
 * text at size 10 measures 100 twips per character and a line is 24 twips per point. The
 * PdfPrinter tests use a QtPrintDevice that writes a PDF. They check that only a finished document
 * replaces the file, and that the counting mode measures like the drawing mode without writing
 * anything.
 */
#include "platform/Printer.h"
#include "platform/QtPrintDevice.h"
#include "support/RecordingPrintDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Kind = PrintOperation::Kind;

TEST(Printer, PrintWithoutLineEndStaysOnTheLineAfterTheText)
{
    RecordingPrinter opname;
    printer().CurrentX = 500;
    printer().CurrentY = 1000;
    printer().Print(QStringLiteral("abc"), false);
    printer().Print(QStringLiteral("de"), false);

    // Each Print call draws a separate text.
    ASSERT_EQ(opname.texts().size(), 2u);
    EXPECT_EQ(opname.texts()[0].x, 500);
    // "abc" measures 300 twips, so the second text starts at 500 + 300 = 800.
    EXPECT_EQ(opname.texts()[1].x, 800);
    EXPECT_EQ(opname.texts()[1].y, 1000);
    // After "de" the position is 800 + 200 = 1000, still on the same line.
    EXPECT_EQ(printer().CurrentX, 1000);
    EXPECT_EQ(printer().CurrentY, 1000);
}

TEST(Printer, PrintWithLineEndGoesToTheStartOfTheNextLineInTheCurrentFont)
{
    RecordingPrinter opname;
    printer().CurrentX = 500;
    printer().FontSize = 12;
    printer().FontBold = true;
    printer().Print(QStringLiteral("kop"));

    EXPECT_EQ(printer().CurrentX, 0);
    // The line height for size 12 is 12 * 24 = 288 twips, so the next line begins there.
    EXPECT_EQ(printer().CurrentY, 12 * 24);
    ASSERT_EQ(opname.texts().size(), 1u);
    // The text was drawn in the font that was set before the call.
    EXPECT_EQ(opname.texts()[0].font.size, 12);
    EXPECT_TRUE(opname.texts()[0].font.bold);

    printer().Print(QString()); // an empty line draws nothing but still moves down
    EXPECT_EQ(opname.texts().size(), 1u);
    EXPECT_EQ(printer().CurrentY, 2 * 12 * 24);
}

TEST(Printer, WidthsAreKeptPerFontAndMeasuredAgainOnANewDevice)
{
    // A device twice as wide per character as the recording one.
    class Breed : public RecordingPrintDevice {
    public:
        using RecordingPrintDevice::RecordingPrintDevice;
        double text_width(const QString& text, const PrinterFont& font) const override
        {
            return 2 * RecordingPrintDevice::text_width(text, font);
        }
    };
    RecordingPrinter opname;
    // At the default size, "abc" measures 300 twips on the recording device.
    EXPECT_EQ(printer().TextWidth(QStringLiteral("abc")), 300);
    printer().FontSize = 20;
    EXPECT_EQ(printer().TextWidth(QStringLiteral("abc")), 600);
    printer().FontSize = 10;
    // Going back to size 10 gives 300 again, so widths are kept for each font.
    EXPECT_EQ(printer().TextWidth(QStringLiteral("abc")), 300);
    std::vector<PrintOperation> log;
    printer().set_device(std::make_unique<Breed>(log));
    // A new device drops the kept widths, and the doubled measure of 600 is used.
    EXPECT_EQ(printer().TextWidth(QStringLiteral("abc")), 600);
    printer().Print(QStringLiteral("abc"), false);
    // Print moves the position by the new device's width.
    EXPECT_EQ(printer().CurrentX, 600);
}

TEST(Printer, LinesAndBoxesEndAtTheirLastCorner)
{
    RecordingPrinter opname;
    printer().ForeColor = Qt::red;
    printer().Line(10, 20, 300, 20);
    // After a line, the current position is at the line's end point.
    EXPECT_EQ(printer().CurrentX, 300);
    EXPECT_EQ(printer().CurrentY, 20);

    printer().Box(0, 0, 100, 50);
    printer().Box(0, 0, 100, 50, true);
    // The six operations are the first line, four edge lines for the open box, and a single fill
    // for the filled box.
    ASSERT_EQ(opname.operations.size(), 6u);
    // The first line carries the ForeColor that was set before it.
    EXPECT_EQ(opname.operations[0].colour, QColor(Qt::red));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(opname.operations[i].kind, Kind::Line);
    EXPECT_EQ(opname.operations[5].kind, Kind::Fill);
    EXPECT_EQ(opname.operations[5].x2, 100);
    // After a box, the current position is its last corner, so CurrentY is the box's bottom.
    EXPECT_EQ(printer().CurrentY, 50);
}

TEST(Printer, PagesCountUntilTheDocumentEnds)
{
    RecordingPrinter opname;
    EXPECT_EQ(printer().Page(), 1);
    printer().Print(QStringLiteral("x"));
    printer().NewPage();
    EXPECT_EQ(printer().Page(), 2);
    // A new page starts again at the top.
    EXPECT_EQ(printer().CurrentY, 0);
    printer().EndDoc();
    // Ending the document puts the page counter back to 1 and records an End operation.
    EXPECT_EQ(printer().Page(), 1);
    EXPECT_EQ(opname.operations.back().kind, Kind::End);
}

TEST(Printer, AFailingDeviceIsReportedUntilTheNextDevice)
{
    RecordingPrinter opname;
    opname.device->fail = true;
    printer().Print(QStringLiteral("x"));
    // The device failure shows up in failed() on the shared printer.
    EXPECT_TRUE(printer().failed());
    RecordingPrinter volgende;
    // Installing the next device clears the failure.
    EXPECT_FALSE(printer().failed());
}

class PdfPrinter : public ::testing::Test {
protected:
    QTemporaryDir map;
    // The target PDF inside the temporary folder, which is removed with the fixture.
    QString pad() const { return map.filePath(QStringLiteral("uit.pdf")); }
};

TEST_F(PdfPrinter, WritesAPdfFile)
{
    printer().set_device(std::make_unique<QtPrintDevice>(QtPrintDevice::pdf_printer(pad()), QtPrintDevice::Mode::Draw));
    printer().Print(QStringLiteral("Uitslag"));
    printer().Line(0, 500, 2000, 500);
    printer().NewPage();
    printer().Print(QStringLiteral("Blad 2"));
    printer().EndDoc();
    EXPECT_FALSE(printer().failed());

    QFile pdf(pad());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with the "%PDF" marker.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    // Only the finished PDF is in the folder, with no other file left beside it.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"uit.pdf"});
    // The device is released so the shared printer does not carry it into the next test.
    printer().set_device(nullptr);
}

TEST_F(PdfPrinter, AnUnfinishedDocumentLeavesNoFileAndTheOldOneAsItWas)
{
    printer().set_device(std::make_unique<QtPrintDevice>(QtPrintDevice::pdf_printer(pad()), QtPrintDevice::Mode::Draw));
    printer().Print(QStringLiteral("half"));
    printer().KillDoc();
    // An aborted document writes no file at all.
    EXPECT_FALSE(QFile::exists(pad()));
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList());

    QFile oud(pad());
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("oude uitslag");
    oud.close();
    // Both KillDoc and dropping the device before EndDoc must leave an existing file as it was.
    for (bool afbreken : {true, false}) {
        printer().set_device(std::make_unique<QtPrintDevice>(QtPrintDevice::pdf_printer(pad()), QtPrintDevice::Mode::Draw));
        printer().Print(QStringLiteral("half"));
        if (afbreken)
            printer().KillDoc();
        else
            printer().set_device(nullptr); // a device that goes away mid-document
        ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
        EXPECT_EQ(oud.readAll(), "oude uitslag");
        oud.close();
        // No partial or extra file is left next to the old one.
        EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"uit.pdf"});
    }
    printer().set_device(nullptr);
}

TEST_F(PdfPrinter, TheCountingPassMeasuresLikeThePrinterAndDrawsNothing)
{
    auto doel = QtPrintDevice::pdf_printer(pad());
    // Both devices are built for the same PDF target, so their measurements can be compared.
    QtPrintDevice tekenen(doel, QtPrintDevice::Mode::Draw);
    QtPrintDevice tellen(doel, QtPrintDevice::Mode::Count);
    const PrinterFont font{QStringLiteral("Arial"), 10, false, false, false};

    EXPECT_GT(tellen.text_width(QStringLiteral("Paardensport"), font), tellen.text_width(QStringLiteral("Paard"), font));
    // The counting pass measures text exactly as the drawing pass does, so page breaks found while
    // counting match the real print.
    EXPECT_EQ(tellen.text_width(QStringLiteral("Paard"), font), tekenen.text_width(QStringLiteral("Paard"), font));
    EXPECT_EQ(tellen.text_height(font), tekenen.text_height(font));
    // A printable width in twips, on A4 or Letter paper: between 6 and 8.5 inches.
    EXPECT_GT(tellen.printable_width(), 6 * 1440);
    EXPECT_LT(tellen.printable_width(), 8.5 * 1440);

    // The counting device accepts drawing, new pages and the end of the document, and reports each
    // as a success.
    EXPECT_TRUE(tellen.draw_text(0, 0, QStringLiteral("x"), font, Qt::black));
    EXPECT_TRUE(tellen.new_page());
    EXPECT_TRUE(tellen.end_doc());
    // Counting wrote no file, not even at the end of the document.
    EXPECT_FALSE(QFile::exists(pad()));
}
