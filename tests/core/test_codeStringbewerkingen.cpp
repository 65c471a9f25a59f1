/*
 * Checks the pure string helpers in codeStringbewerkingen without any widgets. A parameter table
 * drives filter_toets: for each field class, current field text and typed key, it says whether the
 * key passes, is converted or is swallowed. Separate tests cover the step check for grades,
 * counting and formatting of decimals, the locale decimal sign, plural templates, stripping
 * paragraph tags, line breaks and "--" suffixes, counting one character and building tab-separated
 * lines. The only shared state touched is the default QLocale, which the locale test saves and
 * restores.
 */
#include "core/codeStringbewerkingen.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace codeStringbewerkingen;

namespace {

// One row of the key-filter table: the field class name, the text already in the field, the key as
// typed and the key expected after filtering.
struct ToetsGeval {
    const char* klasse;
    const char* tekst;
    char16_t toets;
    char16_t verwacht; // 0: swallowed
};

class FilterToets : public ::testing::TestWithParam<ToetsGeval> {};

// filter_toets takes the key by reference and changes it in place, so the test compares the
// variable after the call with the expected key.
TEST_P(FilterToets, LeavesConvertsOrSwallowsTheKey)
{
    const ToetsGeval& g = GetParam();
    // Every key in the table is below 0x8000, so narrowing char16_t to int16_t keeps its value.
    int16_t code = static_cast<int16_t>(g.toets);
    filter_toets(QString::fromUtf8(g.klasse), code, QString::fromUtf8(g.tekst));
    EXPECT_EQ(code, static_cast<int16_t>(g.verwacht))
        << g.klasse << " text '" << g.tekst << "' key " << static_cast<int>(g.toets);
}

// Class names match regardless of case ("CIJFERS", "Cijfers"). The rows show these limits:
// cijfers-1punt turns a comma into a dot and allows one dot; bedragmetkomma turns a dot into a
// comma and allows a minus only while the text has none; datum allows two dashes; datum-tijd
// allows one space and two colons; tijd turns a comma into a dot, refuses a third colon and any
// colon after the dot; strafpuntenperseconde allows one slash and turns a comma into a dot.
INSTANTIATE_TEST_SUITE_P(
    PerClass, FilterToets,
    ::testing::Values(
        ToetsGeval{"cijfers", "12", u'5', u'5'}, ToetsGeval{"cijfers", "12", u'a', 0},
        ToetsGeval{"cijfers", "12", u'.', 0}, ToetsGeval{"CIJFERS", "12", u'x', 0},
        ToetsGeval{"Cijfers", "12", u'0', u'0'},
        ToetsGeval{"cijfers-punten", "1.2", u'.', u'.'}, ToetsGeval{"cijfers-punten", "1", u',', 0},
        // Letters are tested upper-cased but reach the field as typed; accents are refused.
        ToetsGeval{"cijfers-punten-letters", "", u'a', u'a'},
        ToetsGeval{"cijfers-punten-letters", "", u'Z', u'Z'},
        ToetsGeval{"cijfers-punten-letters", "a.b", u'.', u'.'},
        ToetsGeval{"cijfers-punten-letters", "", 0xE9, 0},
        ToetsGeval{"cijfers-punten-letters", "", u'-', 0},
        ToetsGeval{"cijfers-letters", "", u'q', u'q'}, ToetsGeval{"cijfers-letters", "", u'.', 0},
        ToetsGeval{"cijfers-letters", "", u' ', 0},
        ToetsGeval{"cijfers-koppeltekens", "1-2-3", u'-', u'-'},
        ToetsGeval{"cijfers-koppeltekens", "1", u':', 0},
        ToetsGeval{"cijfers-1dubbelepunt", "12", u':', u':'},
        ToetsGeval{"cijfers-1dubbelepunt", "1:2", u':', 0},
        ToetsGeval{"cijfers-1punt", "12", u',', u'.'}, ToetsGeval{"cijfers-1punt", "12.5", u',', 0},
        ToetsGeval{"cijfers-1punt", "12.5", u'.', 0}, ToetsGeval{"cijfers-1punt", "12.5", u'7', u'7'},
        ToetsGeval{"cijfers-1punt", "12", u'-', 0},
        ToetsGeval{"datum", "1-2", u'-', u'-'}, ToetsGeval{"datum", "1-2-", u'-', 0},
        ToetsGeval{"datum", "1-2", u'/', 0},
        ToetsGeval{"bedragmetkomma", "12", u'.', u','}, ToetsGeval{"bedragmetkomma", "12,5", u'.', 0},
        ToetsGeval{"bedragmetkomma", "12,5", u',', 0}, ToetsGeval{"bedragmetkomma", "12", u'-', u'-'},
        ToetsGeval{"bedragmetkomma", "-12", u'-', 0}, ToetsGeval{"bedragmetkomma", "12-", u'-', 0},
        ToetsGeval{"datum-tijd", "1-2-2024", u' ', u' '},
        ToetsGeval{"datum-tijd", "1-2-2024 1", u' ', 0},
        ToetsGeval{"datum-tijd", "1-2-2024 10:30", u':', u':'},
        ToetsGeval{"datum-tijd", "1-2-2024 10:30:00", u':', 0},
        ToetsGeval{"datum-tijd", "1-2-", u'-', 0}, ToetsGeval{"datum-tijd", "1", u'.', 0},
        ToetsGeval{"tijd", "1:30", u':', u':'}, ToetsGeval{"tijd", "1:30:0", u':', 0},
        ToetsGeval{"tijd", "1:30.5", u'.', 0}, ToetsGeval{"tijd", "1:30", u',', u'.'},
        ToetsGeval{"tijd", "1:30.5", u',', 0}, ToetsGeval{"tijd", "1", u'a', 0},
        ToetsGeval{"strafpuntenperseconde", "1", u'/', u'/'},
        ToetsGeval{"strafpuntenperseconde", "1/", u'/', 0},
        ToetsGeval{"strafpuntenperseconde", "1.5/2.5", u'.', u'.'},
        ToetsGeval{"strafpuntenperseconde", "1", u',', u'.'},
        ToetsGeval{"strafpuntenperseconde", "1", u':', 0},
        // Not a class: every key passes.
        ToetsGeval{"letters-spatie", "", u'a', u'a'}, ToetsGeval{"letters-spatie", "", u',', u','},
        ToetsGeval{"", "", u'x', u'x'}));

// The field text holds every limited character several times, so in any class a restricted key
// would be refused; the keys 8, 1, 3, 22 and 24 must still come back unchanged, even for an
// unknown class.
TEST(FilterToetsAlways, EditingKeysPassInEveryClass)
{
    const char* klassen[] = {"cijfers", "cijfers-punten", "cijfers-punten-letters", "cijfers-letters",
                             "cijfers-koppeltekens", "cijfers-1dubbelepunt", "cijfers-1punt", "datum",
                             "bedragmetkomma", "datum-tijd", "tijd", "strafpuntenperseconde",
                             "letters-spatie", "onbekend"};
    for (const char* klasse : klassen) {
        for (int16_t toets : {8, 1, 3, 22, 24}) {
            int16_t code = toets;
            // A full field would refuse any limited character; these keys still pass.
            filter_toets(QString::fromUtf8(klasse), code, QStringLiteral("1:2:3.4,5-6-7 8/9"));
            EXPECT_EQ(code, toets) << klasse << " key " << toets;
        }
    }
}

// Only the steps 0.5, 0.25, 0.1 and 1.0 restrict the value; other step strings such as "1", "0.50"
// or "" accept anything. Example: 6.7 / 0.25 = 26.8 is not whole, so false; 6.7 / 0.1 = 67, so
// true; -7.5 / 0.5 = -15, so a negative value also passes.
TEST(IsVeelvoudVanStap, MarksAgainstTheFourSteps)
{
    struct Geval {
        double waarde;
        const char* stap;
        bool verwacht;
    };
    const Geval gevallen[] = {
        {7.5, "0.5", true},   {7.3, "0.5", false},  {6.75, "0.25", true}, {6.7, "0.25", false},
        {6.7, "0.1", true},   {6.7, "1.0", false},  {7, "1.0", true},     {6.73, "0.1", false},
        {6.70005, "0.1", true}, // within 0.001 after scaling
        {6.3, "1", true},     {6.3, "0.50", true},  {6.3, "", true},      {-7.5, "0.5", true},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(is_veelvoud_van_stap(g.waarde, QString::fromUtf8(g.stap)), g.verwacht)
            << g.waarde << " step " << g.stap;
}

// aantal_decimalen counts the digits after the first dot up to the next dot ("1.23.4" gives 2); a
// comma is not a decimal sign here, and a trailing dot gives 0.
TEST(Decimalen, CountAndFormat)
{
    EXPECT_EQ(aantal_decimalen("8.125"), 3);
    EXPECT_EQ(aantal_decimalen("8"), 0);
    EXPECT_EQ(aantal_decimalen("8,5"), 0);
    EXPECT_EQ(aantal_decimalen(""), 0);
    EXPECT_EQ(aantal_decimalen("1.23.4"), 2);
    EXPECT_EQ(aantal_decimalen("8."), 0);

    // formatteer_decimalen reads a comma as a dot and rounds halves away from zero (6.25 to 6.3,
    // -2.345 to -2.35). Zero or negative decimals return the input unchanged, text without a
    // number becomes zero, and leading spaces and a trailing percent sign are dropped.
    EXPECT_EQ(formatteer_decimalen("7,5", 2), "7.50");
    EXPECT_EQ(formatteer_decimalen("6.25", 1), "6.3");
    EXPECT_EQ(formatteer_decimalen("-2.345", 2), "-2.35");
    EXPECT_EQ(formatteer_decimalen("7,5", 0), "7,5");
    EXPECT_EQ(formatteer_decimalen("7,5", -1), "7,5");
    EXPECT_EQ(formatteer_decimalen("", 2), "");
    EXPECT_EQ(formatteer_decimalen("geen", 2), "0.00");
    EXPECT_EQ(formatteer_decimalen("  68.123%", 3), "68.123");
}

TEST(LokaalDecimaalteken, FollowsTheLocaleDecimalSign)
{
    // The default locale is process-wide, so it is saved here and put back at the end to keep
    // later tests on their usual locale.
    const QLocale oud;
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // Every dot is replaced, not only the first.
    EXPECT_EQ(lokaal_decimaalteken("7.50 / 1.2.3"), "7,50 / 1,2,3");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(lokaal_decimaalteken("7.50"), "7.50");
    QLocale::setDefault(oud);
}

TEST(Meervoudsvorm, SingularForOnePluralOtherwise)
{
    // #n# becomes the number, and each $word$ takes its singular form only for exactly 1, so 0 and
    // -1 get the plural; a word without a known plural, such as $foo$, is left as written.
    const QString sjabloon = QStringLiteral("#n# $combinatie$");
    EXPECT_EQ(meervoudsvorm(1, sjabloon), "1 combinatie");
    EXPECT_EQ(meervoudsvorm(3, sjabloon), "3 combinaties");
    EXPECT_EQ(meervoudsvorm(-1, sjabloon), "-1 combinaties");
    EXPECT_EQ(meervoudsvorm(0, "2e manche voor #n# $combinatie$"), "2e manche voor 0 combinaties");
    const QString zin = QStringLiteral("Er $is$ #n# $jurylid$ dat $ontbreekt$; $kan$ $span$ $foo$");
    EXPECT_EQ(meervoudsvorm(1, zin), "Er is 1 jurylid dat ontbreekt; kan span foo");
    EXPECT_EQ(meervoudsvorm(2, zin), "Er zijn 2 juryleden dat ontbreken; kunnen spannen foo");
}

TEST(Opschonen, ParagraphTagsLineBreaksAndDashes)
{
    // Matching <p> and </p> pairs are stripped from the outside in, regardless of case; tags
    // inside the text and other tags are kept, and a lone opening tag is still removed.
    EXPECT_EQ(verwijder_alinea_tags("<p><P>tekst</p></P>"), "tekst");
    EXPECT_EQ(verwijder_alinea_tags("<p></p>"), "");
    EXPECT_EQ(verwijder_alinea_tags("<p>a</p><p>b</p>"), "a</p><p>b");
    EXPECT_EQ(verwijder_alinea_tags("<p>alleen begin"), "alleen begin");
    EXPECT_EQ(verwijder_alinea_tags("a <b>vet</b>"), "a <b>vet</b>");

    // A "\r\n" pair becomes one space, while a lone "\r" or "\n" each becomes its own space, so
    // "\n\r" turns into two spaces.
    EXPECT_EQ(regeleinden_naar_spatie("a\r\nb"), "a b");
    EXPECT_EQ(regeleinden_naar_spatie("a\r\rb"), "a  b");
    EXPECT_EQ(regeleinden_naar_spatie("a\n\rb\nc"), "a  b c");

    // Returns the trimmed text before the first "--"; without "--", text containing a colon gives
    // an empty string and other text is just trimmed.
    EXPECT_EQ(deel_voor_streepjes("  L1 -- Lichte tour"), "L1");
    EXPECT_EQ(deel_voor_streepjes("a--b--c"), "a");
    EXPECT_EQ(deel_voor_streepjes("tijd: 10 -- x"), "tijd: 10");
    EXPECT_EQ(deel_voor_streepjes("rubriek: 5"), "");
    EXPECT_EQ(deel_voor_streepjes("  woord  "), "woord");
}

TEST(TelTeken, OneCharacterCaseSensitive)
{
    // The count is case-sensitive, and a needle that is not exactly one character counts nothing.
    EXPECT_EQ(tel_teken("1:30:00", ":"), 2);
    EXPECT_EQ(tel_teken("aAa", "a"), 2);
    EXPECT_EQ(tel_teken("aa", "aa"), 0);
    EXPECT_EQ(tel_teken("aa", ""), 0);
}

TEST(VoegToeMetTab, AppendsTabAndValue)
{
    // Each call adds a tab and then the value; doubles use the shortest form (0.1 + 0.2 shows as
    // 0.3, 65.0 as 65), and an empty string still adds its tab.
    QString regel;
    voeg_toe_met_tab(regel, "x");
    EXPECT_EQ(regel, "\tx");
    voeg_toe_met_tab(regel, static_cast<int16_t>(-3));
    voeg_toe_met_tab(regel, 0.1 + 0.2);
    voeg_toe_met_tab(regel, 65.0);
    voeg_toe_met_tab(regel, qsizetype{4000});
    voeg_toe_met_tab(regel, QString());
    EXPECT_EQ(regel, "\tx\t-3\t0.3\t65\t4000\t");
}

} // namespace
