/*
 * Tests text helpers for categories and classes. Span codes are chosen by a category's first
 * letter. A schedule type decides whether a category list becomes span codes. Youth age bands are
 * picked out of a class description. Star-separated lists become comma lists, and parenthesised
 * parts are cut from names.
 */
#include "core/codeHippodarCategorieteksten.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(Categorieteksten, SpanCodesOfTheFirstLetter)
{
    // Only the first letter counts, in either case. A letter outside the table, an empty category,
    // or a leading blank gives no code.
    const struct { const char* categorie; const char* kort; const char* lang; } cases[] = {
        {"A", "1-po", "1sp-po"}, {"b", "1-pa", "1sp-pa"}, {"BX", "1-pa", "1sp-pa"}, {"C", "2-po", "2sp-po"},
        {"D", "2-pa", "2sp-pa"}, {"E", "h-po", "hob-po"}, {"P", "h-pa", "hob-pa"},  {"S", "t-po", "tdm-po"},
        {"T", "t-pa", "tdm-pa"}, {"U", "4-po", "4sp-po"}, {"V", "4-pa", "4sp-pa"},  {"W", "s-po", "sul-po"},
        {"x", "s-pa", "sul-pa"}, {"Z", "", ""},           {"", "", ""},             {" A", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spancode_kort(QString::fromLatin1(c.categorie)), QString::fromLatin1(c.kort)) << c.categorie;
        EXPECT_EQ(spancode_lang(QString::fromLatin1(c.categorie)), QString::fromLatin1(c.lang)) << c.categorie;
    }
}

TEST(Categorieteksten, SpanCodesTextOnlyForDrivingSchedules)
{
    // With type 7 or 9 each letter becomes its long span code, joined by ", ", whatever separators
    // stood between the letters. With type 0 or 1 the text only comes back trimmed.
    EXPECT_EQ(spancodes_tekst(QStringLiteral("A, B"), 7), QStringLiteral("1sp-po, 1sp-pa"));
    EXPECT_EQ(spancodes_tekst(QStringLiteral("AB"), 9), QStringLiteral("1sp-po, 1sp-pa"));
    EXPECT_EQ(spancodes_tekst(QStringLiteral(" AB "), 0), QStringLiteral("AB"));
    EXPECT_EQ(spancodes_tekst(QStringLiteral("A"), 1), QStringLiteral("A"));
}

TEST(Categorieteksten, YouthAgeBandsOfAClassDescription)
{
    // Bands are 6-8, 9-11, 12-14 and 15-18. They may be written with "-", " - ", " tm " or " t/m "
    // and must be followed by "jaar", in any case. Without "jaar", or for a band outside this set
    // such as 7-9, the result is empty. is_leeftijdsgroep is true exactly when a band is found.
    const struct { const char* omschrijving; const char* band; } cases[] = {
        {"Jeugd 9 t/m 11 jaar", "9-11"}, {"9-11 jaar", "9-11"},       {"9 tm 11 jaar", "9-11"},
        {"Jeugd 9 t/m 11", ""},          {"6 - 8 JAAR", "6-8"},       {"12-14 jaar", "12-14"},
        {"15 t/m 18 jaar", "15-18"},     {"L1 dressuur", ""},         {"", ""},
        {"6-8 en 12-14 jaar", "12-14"},  {"12-14 en 6-8 jaar", "12-14"}, // the later band in the band order
        {"7-9 jaar", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leeftijdsgroep(QString::fromLatin1(c.omschrijving)), QString::fromLatin1(c.band)) << c.omschrijving;
        EXPECT_EQ(is_leeftijdsgroep(QString::fromLatin1(c.omschrijving)), *c.band != 0) << c.omschrijving;
    }
}

TEST(Categorieteksten, StarListsAsText)
{
    // The text is split at each '*', and empty pieces at either end are dropped. Inner empty
    // pieces stay, so "*L**M*" gives "L, , M".
    const struct { const char* lijst; const char* tekst; } cases[] = {
        {"*L*M*", "L, M"}, {"L*M", "L, M"}, {"**", ""}, {"*", ""}, {"", ""}, {"*Z2*", "Z2"}, {"*L**M*", "L, , M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sterlijst_naar_tekst(QString::fromLatin1(c.lijst)), QString::fromLatin1(c.tekst)) << c.lijst;
}

TEST(Categorieteksten, NamesWithoutParentheses)
{
    // Parenthesised parts go with their parentheses, '*' characters are dropped, and the result is
    // trimmed at its ends.
    const struct { const char* tekst; const char* zonder; } cases[] = {
        {"Jansen (NED)", "Jansen"},
        {"*Amazone*", "Amazone"},
        {"Piet (a (b) c) Jansen", "Piet  Jansen"}, // nested parts go as a whole; both blanks stay
        {"a)b(c)d", "abcd"},             // a stray ")" lets the next part through
        {"(alles)", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zonder_haakjes(QString::fromLatin1(c.tekst)), QString::fromLatin1(c.zonder)) << c.tekst;
}
