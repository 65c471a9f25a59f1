#include "model/codeHippodarAfdrukregels.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "model/tROOSTERINFO.h"
#include "support/RecordingPrintDevice.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

// The recording printer makes a character 100 twips wide at 10 points. With a printable width of
// 1100 and margins of 50 a line fits while it is narrower than 1000 twips: 9 characters fit, 10
// do not.
class Afdrukregels : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        lettergrootte_tekst = QStringLiteral("10");
        printer_marge_links = 50;
        printer_marge_rechts = 50;
    }
    void TearDown() override
    {
        printer_marge_links = printer_marge_rechts = 0;
        SchoneToestand::TearDown();
    }
    RecordingPrinter opname{1100, 15000};
};

TEST_F(Afdrukregels, LinesOfAFreeText)
{
    const QChar bel(7);
    const struct {
        QString tekst;
        int16_t regels;
    } gevallen[] = {
        {QStringLiteral("Kort") + bel + QStringLiteral("Ook"), 2},
        {QStringLiteral("A") + bel + bel + QStringLiteral("B"), 3},      // an empty line between
        {QStringLiteral("aaaa bbbb"), 1},                                // 9 characters fit
        {QStringLiteral("aaaaa bbbb"), 2},                               // 10 do not
        {QStringLiteral("aaaa bbbb cccc"), 2},
        {QStringLiteral("ab abcdefghijklmn"), 2},                        // a too wide word keeps its own line
        {QStringLiteral("aaaaa bbbb") + bel, 2},                         // the word goes to a line of its own
        {QStringLiteral("Een  twee"), 1},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(aantal_tekstregels(geval.tekst), geval.regels) << geval.tekst.toStdString();
    EXPECT_TRUE(opname.texts().empty());
}

TEST_F(Afdrukregels, TheBodyTextSizeSetsThePrinterFont)
{
    lettergrootte_tekst = QStringLiteral("5"); // 50 twips a character: 19 fit on a line
    EXPECT_EQ(aantal_tekstregels(QStringLiteral("aaaaaaaaa bbbbbbbbb")), 1);
    EXPECT_EQ(printer().FontSize, 5);
}

TEST_F(Afdrukregels, ABlankTextCountsTheScheduleDescriptionAndTheStartTimeAddsALine)
{
    EXPECT_EQ(aantal_tekstregels(QStringLiteral("  ")), 0);
    publicatie_instellingen.aanvangstijdvermeldenvlag = true;
    EXPECT_EQ(aantal_tekstregels(QString()), 1);
    roosterinfo.roms = QStringLiteral("Springen");
    EXPECT_EQ(aantal_tekstregels(QString()), 2);
    EXPECT_EQ(aantal_tekstregels(QStringLiteral("Kort") + QChar(7) + QStringLiteral("Ook")), 3);
}
