/*
 * Checks the dialog model for changing a combination number. Form_Load copies the global
 * nieuw_combinatienummer into the text field and sets geannuleerd. OK writes the cleaned text back
 * and clears geannuleerd. Cancel leaves the global number as it was.
 */
#include "model/frmWijzigCombinatienummerModel.h"

#include "core/codeHippodar.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class WijzigCombinatienummer : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        nieuw_combinatienummer = QStringLiteral("NL-7");
        // Form_Load runs before each test, so every test starts from an open dialog that shows
        // NL-7.
        model.Form_Load();
    }
    frmWijzigCombinatienummerModel model;
};
} // namespace

TEST_F(WijzigCombinatienummer, LoadShowsTheNumberAndSetsCancelled)
{
    EXPECT_TRUE(geannuleerd);
    EXPECT_EQ(model.txtCombinatieNummer, QStringLiteral("NL-7"));
    EXPECT_EQ(model.afloop, Afloop::open);
}

TEST_F(WijzigCombinatienummer, TypedLettersBecomeCapitals)
{
    // Only a to z are shifted by 32. Digits, '-', 0xE4, backspace (8) and enter (13) pass
    // unchanged.
    for (int toets : {int('q'), int('Q'), int('5'), int('-'), 0xE4, 8, 13}) {
        int KeyAscii = toets;
        model.txtCombinatieNummer_KeyPress(KeyAscii);
        EXPECT_EQ(KeyAscii, toets >= 'a' && toets <= 'z' ? toets - 32 : toets) << toets;
    }
}

TEST_F(WijzigCombinatienummer, OkStoresTheTrimmedNumberWithoutTabsOrLineBreaks)
{
    const struct { const char16_t* getypt; const char16_t* nummer; } gevallen[] = {
        {u"  NL-12  ", u"NL-12"},
        {u"NL\t12\r\n3\n", u"NL 12 3"}, // a TAB or line break would split the entry's record
    };
    for (const auto& g : gevallen) {
        // Loading again resets geannuleerd and afloop before each case.
        model.Form_Load();
        model.txtCombinatieNummer = QString::fromUtf16(g.getypt);
        model.btnOK_Click();
        EXPECT_FALSE(geannuleerd);
        EXPECT_EQ(nieuw_combinatienummer, QString::fromUtf16(g.nummer));
        EXPECT_EQ(model.afloop, Afloop::ok);
    }
}

TEST_F(WijzigCombinatienummer, CancelKeepsTheCallersNumber)
{
    model.txtCombinatieNummer = QStringLiteral("99");
    model.btnCancel_Click();
    EXPECT_EQ(model.afloop, Afloop::annuleren);
    EXPECT_TRUE(geannuleerd);
    EXPECT_EQ(nieuw_combinatienummer, QStringLiteral("NL-7"));
}
