/*
 * Checks the unit conversions and the country string helpers. The flag-file test sets the shared
 * path table and resets it before and after, so no other test sees its folder.
 */
#include "output/Eenheden.h"
#include "output/Landen.h"

#include "core/codeHippodarPaden.h"

#include <gtest/gtest.h>

using namespace Eenheden;
using namespace Landen;

TEST(Eenheden, ConversionsUseTheProgramsOwnConstantsAndRoundHalvesUp)
{
    // 10 mm is 567 twips, 56.7 to the mm; 1 mm gives 56.7, which rounds to 57.
    EXPECT_EQ(mm_naar_twips(10), 567);
    EXPECT_EQ(mm_naar_twips(1), 57); // 56.7, not 56.69
    EXPECT_EQ(mm_naar_twips(0), 0);
    EXPECT_EQ(mm_naar_twips(20), 1134);
    EXPECT_DOUBLE_EQ(twips_naar_cm(567), 1.0);
    // 100 pixels are 1500 twips, about 26.46 mm, which rounds to 26; 72 points are 1440 twips,
    // about 25.4 mm.
    EXPECT_EQ(pixels_naar_mm(100), 26);
    EXPECT_EQ(punten_naar_mm(72), 25);
    // 28.344671 is 10 / 0.3528.
    EXPECT_NEAR(mm_naar_punten(10), 28.344671, 1e-6);
    // 200000000 x 15 is 3000000000, above the 32-bit maximum of 2147483647, so no value comes
    // back.
    EXPECT_EQ(pixels_naar_mm(200000000), std::nullopt); // x 15 no longer fits 32 bits
}

TEST(Landen, OnlyAHyphenAmongTheFirstFiveCharactersSeparatesCodeAndName)
{
    const struct {
        const char* land;
        const char* code;
        const char* naam;
    } gevallen[] = {
        {"NED - Nederland", "NED", "Nederland"},
        {"NL-Nederland", "NL", "Nederland"},
        {"Nederland", "Nederland", "Nederland"},
        {"Groot-Brittannie", "Groot-Brittannie", "Groot-Brittannie"},
        {" GBR- Groot-Brittannie ", "GBR", "Groot-Brittannie"},
        {" GBR  - Groot-Brittannie", " GBR  - Groot-Brittannie", " GBR  - Groot-Brittannie"},
        {"BEL-België", "BEL", "België"},
        {" GER -Duitsland", " GER -Duitsland", " GER -Duitsland"},
        {"-Leeg", "", "Leeg"},
        {" NED ", " NED ", " NED "},
        {"LUXEM-burg", "LUXEM-burg", "LUXEM-burg"},
        {"", "", ""},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(land_afkorting(QString::fromUtf8(g.land)), QString::fromUtf8(g.code)) << g.land;
        EXPECT_EQ(land_voluit(QString::fromUtf8(g.land)), QString::fromUtf8(g.naam)) << g.land;
    }
}

TEST(Landen, FlagFilesOnlyForPlainCodesInTheFlagsFolder)
{
    codeHippodar::reset_paden();
    codeHippodar::paden[codeHippodar::PAD_FLAGS] = QStringLiteral("/prog/SUPPORT/FLAGS/");
    EXPECT_EQ(land_vlagbestand(QStringLiteral("ned")), QStringLiteral("/prog/SUPPORT/FLAGS/ned.gif"));
    // Rejected are an empty code, path parts, a trailing space, six letters, a slash and non-ASCII
    // letters.
    for (const char* code : {"", "../x", "NED ", "ABCDEF", "a/b", "ÉÉ"})
        EXPECT_EQ(land_vlagbestand(QString::fromUtf8(code)), QString()) << code;
    codeHippodar::reset_paden();
}
