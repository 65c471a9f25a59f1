/*
 * Tests two text helpers of the ranking code: opmaak_bedrag, which formats a prize amount with the
 * global currency codeHippodar::valuta, and tekst_aantal_gestart, which builds the count suffix
 * behind a result heading.
 */
#include "ranking/codeBepaalRangordeUitslagteksten.h"

#include "core/codeHippodar.h"

#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeBepaalRangorde;

namespace {
class Uitslagteksten : public SchoneToestand {};
} // namespace

TEST_F(Uitslagteksten, PrizeAmountWithCurrencyAndTwoDecimals)
{
    // Per the cases, numeric amounts get two decimals, with a decimal comma read as a point. Empty
    // text and text that cannot be read as a number, such as "beker" or "1.000,50", come back
    // unchanged.
    const struct {
        const char* valuta;
        const char* bedrag;
        const char* tekst;
    } gevallen[] = {
        {"EUR", "25", "EUR 25.00"},
        {"EUR", "12,5", "EUR 12.50"},
        {"", "7", "7.00"}, // no currency: no leading blank
        {"EUR", "", ""},
        {"EUR", "beker", "beker"},
        {"EUR", "1.000,50", "1.000,50"},
    };
    for (const auto& g : gevallen) {
        // opmaak_bedrag reads the global currency, so it is set before each call.
        codeHippodar::valuta = QString::fromLatin1(g.valuta);
        EXPECT_EQ(opmaak_bedrag(QString::fromLatin1(g.bedrag)).toStdString(), g.tekst) << g.bedrag;
    }
}

TEST_F(Uitslagteksten, CountOfStartedAndStillToGo)
{
    EXPECT_EQ(tekst_aantal_gestart(1, 0, 0), QStringLiteral(" (1 combinatie)"));
    // With a second argument above zero the text adds "gestart en nog N te gaan". The third
    // argument picks the noun: 0 and 2 give "combinatie(s)", 7 and 8 give "span"/"spannen", and a
    // count of 1 is singular.
    EXPECT_EQ(tekst_aantal_gestart(12, 3, 2), QStringLiteral(" (12 combinaties gestart en nog 3 te gaan)"));
    EXPECT_EQ(tekst_aantal_gestart(1, 1, 8), QStringLiteral(" (1 span gestart en nog 1 te gaan)"));
    EXPECT_EQ(tekst_aantal_gestart(0, 0, 7), QStringLiteral(" (0 spannen)"));
}
