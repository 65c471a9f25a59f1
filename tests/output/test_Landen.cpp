/*
 * Checks land_afkorting through codeHippodar. It returns the trimmed text before a hyphen found in
 * the first five characters, or the whole unchanged string when there is none; a leading hyphen
 * gives an empty code.
 */
#include "output/Landen.h"

#include <gtest/gtest.h>

using codeHippodar::land_afkorting;

TEST(Landen, CodeBeforeAHyphenAmongTheFirstFiveCharacters)
{
    const std::pair<const char*, const char*> gevallen[] = {
        {"NED - Nederland", "NED"}, {"BEL-België", "BEL"},  {" GER-Duitsland", "GER"}, {" GER -Duitsland", " GER -Duitsland"},
        {"-Leeg", ""},              {"Nederland", "Nederland"}, {" NED ", " NED "},
        {"LUXEM-burg", "LUXEM-burg"}, {"", ""},
    };
    for (const auto& [land, code] : gevallen)
        EXPECT_EQ(land_afkorting(QString::fromUtf8(land)), QString::fromUtf8(code)) << land;
}
