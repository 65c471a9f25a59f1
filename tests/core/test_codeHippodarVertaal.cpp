/*
 * Tests vertaal, which maps a term through a table chosen by uitvoertaal. EN and KWPN, in any
 * letter case, have tables, while empty, NL and FR return the term unchanged. controleer sets the
 * language before each case, so one list may mix languages, and it reports language and term on
 * failure.
 */
#include "core/codeHippodarVertaal.h"

#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class Vertaal : public SchoneToestand {};

struct Geval {
    const char16_t* taal;
    const char16_t* term;
    const char16_t* resultaat;
};

void controleer(std::initializer_list<Geval> gevallen)
{
    for (const auto& g : gevallen) {
        // Set per case, so each call to vertaal sees the language of its own case.
        uitvoertaal = QString::fromUtf16(g.taal);
        EXPECT_EQ(vertaal(QString::fromUtf16(g.term)), QString::fromUtf16(g.resultaat))
            << QString::fromUtf16(g.taal).toStdString() << " / " << QString::fromUtf16(g.term).toStdString();
    }
}

} // namespace

TEST_F(Vertaal, LanguageChoosesTable)
{
    // Under KWPN, Ruiter and Naam both map to Paard.
    controleer({
        {u"", u"Ruiter", u"Ruiter"},
        {u"NL", u"Ruiter", u"Ruiter"},
        {u"FR", u"Ruiter", u"Ruiter"},
        {u"en", u"Ruiter", u"Rider"},
        {u"EN", u"ruiter", u"rider"},
        {u"kwpn", u"Ruiter", u"Paard"},
        {u"KWPN", u"Naam", u"Paard"},
        {u"KWPN", u"paard", u"vader"}, // one step only: not on to "moeder+mdrvdr"
        {u"KWPN", u"Startlijst", u"Startlijst"},
        {u"EN", u"levensnummer", u"levensnummer"},
    });
}

TEST_F(Vertaal, CapitalsFollowTheTerm)
{
    // The case of the result follows the term: all capitals give all capitals and a lowercase term
    // gives lowercase. A leading capital is kept on the first letter only, so Hors Hippodar gives
    // Hors hippodar.
    controleer({
        {u"EN", u"Hnr", u"Bnr"},
        {u"EN", u"HNR", u"BNR"},
        {u"EN", u"hnr", u"bnr"},
        {u"EN", u"RUITER", u"RIDER"},
        {u"EN", u"Ruiter VAVU-nummer", u"Rider VAVU-number"},
        {u"EN", u"RUITER VAVU-NUMMER", u"RIDER VAVU-NUMBER"},
        {u"EN", u"Hors Hippodar", u"Hors hippodar"},
        {u"EN", u"ptn1", u"pnts1"},
        {u"EN", u"Ptn1", u"Pnts1"},
        {u"EN", u"prc.", u"total"},
        {u"EN", u"proefid", u"protocolID"},
        {u"KWPN", u"Vader X", u"Moeder+mdrvdr x "},
        {u"KWPN", u"VADER", u"MOEDER+MDRVDR"},
        {u"EN", u"Aantal aanmeldingen van de combinatie voor dezelfde discipline en klasse",
         u"Number of registrations of this combination for the same discipline and class"},
    });
}

TEST_F(Vertaal, UnknownTermsComeBackWithTheCapitalRule)
{
    // Terms without an entry, including ones with dots, digits or a leading blank, come back
    // unchanged. An empty term gives an empty result in every language.
    controleer({
        {u"EN", u"P.nr.", u"P.nr."},
        {u"EN", u"Rug", u"Rug"},
        {u"EN", u"12a", u"12a"},
        {u"EN", u" tijd", u" tijd"},
        {u"EN", u"1.20", u"1.20"},
        {u"NL", u"x", u"x"},
        {u"NL", u"Ab", u"Ab"},
        {u"NL", u"AB", u"AB"},
        {u"", u"", u""},
        {u"EN", u"", u""},
        {u"KWPN", u"", u""},
    });
}
