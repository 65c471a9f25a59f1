/*
 * Tests the file name helpers. pad_van_bestand keeps a path up to and including its last separator
 * of either kind, or nothing when there is none. geldige_bestandsnaam removes the characters a
 * file name cannot hold, joins runs of points into one, and replaces a set of accented letters
 * with plain ones.
 */
#include "core/codeHippodarBestandsnamen.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(Bestandsnamen, FolderOfAPath)
{
    EXPECT_EQ(pad_van_bestand(QStringLiteral("C:\\data\\rooster.rst")), QStringLiteral("C:\\data\\"));
    EXPECT_EQ(pad_van_bestand(QStringLiteral("/home/secretariaat/Documents/uitslag001.rtf")),
              QStringLiteral("/home/secretariaat/Documents/"));
    EXPECT_EQ(pad_van_bestand(QStringLiteral("rooster.rst")), QString());
    // A path that ends in a separator is already a folder and comes back whole.
    EXPECT_EQ(pad_van_bestand(QStringLiteral("/map/")), QStringLiteral("/map/"));
}

TEST(Bestandsnamen, ValidFileNames)
{
    const struct {
        const char16_t* naam;
        const char16_t* verwacht;
    } gevallen[] = {
        {u"Klasse L: dressuur/B \"open\"", u"Klasse L dressuurB open"},
        {u"a\\b*c?d<e>f|g", u"abcdefg"},
        {u"Rubriek 1...Z", u"Rubriek 1.Z"},
        {u"a....b..c", u"a.b.c"},
        {u"a.:.b", u"a.b"},               // removing the colon makes the points meet
        {u"/\\:*?<>|\"", u""},
        {u"Straße", u"Strasse"},
        {u"Ærø", u"Aro"},
        {u"Ålesund", u"Alesund"},
        {u"Äpfel", u"Äpfel"},
        {u"ÁÌÒ áìò", u"ÁÌÒ aio"},
        {u"æ Þ þ × ÷ ð Ð ÿ ý Ý ñ Ñ ç Ç", u"ae th r x d d D y y Y n N c C"},
        {u"ÀÂÃÅ ÈÉÊË ÍÎÏ ÓÔÕÖØ ÙÚÛÜ", u"AAAA EEEE III OOOOO UUUU"},
        {u"àáâãäå èéêë ìíîï òóôõöø ùúûü", u"aaaaaa eeee iiii oooooo uuuu"},
        {u"Prix € 100 - 2e ronde", u"Prix € 100 - 2e ronde"},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(geldige_bestandsnaam(QString::fromUtf16(geval.naam)), QString::fromUtf16(geval.verwacht))
            << QString::fromUtf16(geval.naam).toStdString();
}
