/*
 * Tests the colour table. vul_kleurentabel fills the parallel name and value lists, kleurwaarde
 * looks a value up by name, vul_kleurenlijst returns the names in one brightness class, and
 * contrastkleur picks near-white or near-black for a background. SetUp fills the table before each
 * test, and a second fill must leave 145 entries rather than append to them.
 */
#include "core/codeKleuren.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeKleuren;

class Kleurentabel : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        vul_kleurentabel();
    }

    // Calls vul_kleurenlijst keer times and joins the results, so a test can show that each call
    // returns a fresh list rather than adding to the previous one.
    static QStringList lijst(const QString& klasse, int keer = 1)
    {
        QStringList namen;
        for (int i = 0; i < keer; ++i)
            namen << vul_kleurenlijst(klasse);
        return namen;
    }
};

TEST_F(Kleurentabel, HoldsTheColoursInListOrderAfterAnEmptyElement)
{
    // 144 colours plus the empty element at index 0.
    ASSERT_EQ(kleurnamen.size(), 145u);
    ASSERT_EQ(kleurwaarden.size(), 145u);
    EXPECT_EQ(kleurnamen[0], QString());
    EXPECT_EQ(kleurwaarden[0], 0);
    EXPECT_EQ(kleurnamen[1], QStringLiteral("AliceBlue"));
    EXPECT_EQ(kleurnamen[94], QStringLiteral("MistyGreen*"));
    EXPECT_EQ(kleurnamen[144], QStringLiteral("YellowGreen"));

    vul_kleurentabel();
    EXPECT_EQ(kleurnamen.size(), 145u);
}

TEST_F(Kleurentabel, ValuesByNameInAnyLetterCase)
{
    const struct {
        const char* naam;
        int32_t waarde; // red in the lowest byte
    } gevallen[] = {
        {"black", 0x010101},         {"BROWN", 0x2A2AA5},          {"Sienna", 0x2D52A0},
        {"MediumPurple", 0xD87093},  {"PaleVioletRed", 0x9370D8},  {"Feldspar", 0x7592D1},
        {"LightSlateBlue", 0xFF7084}, {"VioletRed", 0x9020D0},     {"mistygreen*", 0xBBFFBB},
        {"MistyRed*", 0xBBBBFF},     {"LightGoldenRodYellow", 0xD2FAFA}, {"Navy", 0x800000},
        {"DarkCyan", 0xFFFFFF},      {"Grey", 0xFFFFFF},           {"DarkSlateGray", 0xFFFFFF},
        {"MistyGreen", 0xFFFFFF},    {"", 0xFFFFFF},
    };
    // Names are read as Latin-1 and matched ignoring case. The last rows expect 0xFFFFFF, the
    // empty name among them.
    for (const auto& geval : gevallen)
        EXPECT_EQ(kleurwaarde(QString::fromLatin1(geval.naam)), geval.waarde) << geval.naam;
}

TEST_F(Kleurentabel, BrightnessClassesAtTheirBorders)
{
    const QStringList donker = lijst(QStringLiteral("donker"));
    const QStringList midden = lijst(QStringLiteral("midden"));
    const QStringList licht = lijst(QStringLiteral("licht"));
    // The three classes together hold 144 names, the table's count without the empty element.
    EXPECT_EQ(donker.size() + midden.size() + licht.size(), 144);

    // The trailing numbers are brightness values. Dark ends below 128, and light begins above 211
    // and at or below 235.
    EXPECT_TRUE(donker.contains(QStringLiteral("Navy")));          // 43
    EXPECT_TRUE(donker.contains(QStringLiteral("Black")));         // 1
    EXPECT_TRUE(midden.contains(QStringLiteral("Gray")));          // 128
    EXPECT_TRUE(midden.contains(QStringLiteral("Gainsboro")));     // 220
    EXPECT_TRUE(midden.contains(QStringLiteral("MistyGreen*")));   // 210
    EXPECT_TRUE(licht.contains(QStringLiteral("LightYellow")));    // 245
    EXPECT_TRUE(licht.contains(QStringLiteral("White")));          // 255
    EXPECT_TRUE(midden.contains(QStringLiteral("LightGrey")));     // 211
    EXPECT_TRUE(licht.contains(QStringLiteral("Lavender")));       // 235 (230, 230, 250 -> 236.7)
    EXPECT_EQ(donker.indexOf(QStringLiteral("Black")) < donker.indexOf(QStringLiteral("Navy")), true); // table order

    // Class names are matched with their exact case, and an unknown class such as alle gives an
    // empty list.
    EXPECT_TRUE(lijst(QStringLiteral("Donker")).isEmpty());
    EXPECT_TRUE(lijst(QStringLiteral("alle")).isEmpty());
    EXPECT_EQ(lijst(QStringLiteral("licht"), 2), licht + licht);
}

TEST_F(Kleurentabel, ContrastColourOnEitherSideOfTheDarkBorder)
{
    // Brightness is the channel sum over three, rounded to the nearest whole number. 382 gives 127
    // and near-white, while 383 gives 128 and near-black.
    EXPECT_EQ(contrastkleur(0x7F7F7F), 0xFEFEFE);        // brightness 127
    EXPECT_EQ(contrastkleur(0x808080), 0x010101);        // 128
    EXPECT_EQ(contrastkleur(0x7F7F80), 0xFEFEFE);        // sum 382 gives 127
    EXPECT_EQ(contrastkleur(0x7F8080), 0x010101);        // sum 383 gives 128
    EXPECT_EQ(contrastkleur(0), 0xFEFEFE);
    EXPECT_EQ(contrastkleur(int32_t(0x8000000D)), 0x010101); // a system colour counts as light
    EXPECT_EQ(contrastkleur(int32_t(0x80000005)), 0x010101);
}
