/*
 * Checks the headings and category texts built from rubric data. These are categorie_tekst per
 * entry, star lists of classes and categories for a list of rubric numbers, a schedule's class and
 * category headings, and its horse/pony heading. SetUp stores three rubrics with class, category,
 * discode and description. Whether entries are read through their rubric depends on the global
 * singlesignin, which the tests switch on partway through.
 */
#include "model/codeHippodarRubriekkoppen.h"

#include "core/codeHippodar.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "support/SchoneToestand.h"


#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class Rubriekkoppen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        zet_rubriek(1, "L", "A", "D", "L1 dressuur");
        zet_rubriek(3, "M", "B", "D", "Jeugd 9 t/m 11 jaar");
        zet_rubriek(4, "M", "P", "S", "Springen 9-11 jaar");
    }
    // Writes one rubric straight into codeRubrieken::rubrieken; its other fields keep what
    // SchoneToestand left.
    static void zet_rubriek(int nummer, const char* klasse, const char* cat, const char* discode, const char* oms)
    {
        tRUBRIEK& r = codeRubrieken::rubrieken[nummer];
        r.klasse = QString::fromLatin1(klasse);
        r.cat = QString::fromLatin1(cat);
        r.discode = QString::fromLatin1(discode);
        r.oms = QString::fromLatin1(oms);
    }
};
} // namespace

TEST_F(Rubriekkoppen, CategoryOfAnEntryForTheGrid)
{
    regelrecords[1] = QStringLiteral("rubi:3\tca:b");
    regelrecords[2] = QStringLiteral("rubi:4\tca:b");
    // With singlesignin 0, D and AD return the entry's own "ca:", while MD and MV give "1-pa"
    // whatever the record says.
    EXPECT_EQ(categorie_tekst(1, QStringLiteral("D")), QStringLiteral("b")); // not rubric-based
    EXPECT_EQ(categorie_tekst(1, QStringLiteral("MD")), QStringLiteral("1-pa"));
    EXPECT_EQ(categorie_tekst(1, QStringLiteral("MV")), QStringLiteral("1-pa"));
    EXPECT_EQ(categorie_tekst(1, QStringLiteral("AD")), QStringLiteral("b"));
    singlesignin = 1;
    // Once rubric-based, D on entry 1 takes the band "9-11" from rubric 3's description "9 t/m 11
    // jaar"; S still uses "ca:".
    EXPECT_EQ(categorie_tekst(1, QStringLiteral("D")), QStringLiteral("9-11"));
    EXPECT_EQ(categorie_tekst(1, QStringLiteral("S")), QStringLiteral("b"));
    EXPECT_EQ(categorie_tekst(2, QStringLiteral("D")), QStringLiteral("b")); // a jumping class names no band here
    // A rubric number past the table, such as 4001, returns the category passed in.
    EXPECT_EQ(categorie_dressuur(QStringLiteral("A"), 4001), QStringLiteral("A"));
}

TEST_F(Rubriekkoppen, StarListsOfClassesInOrderOfFirstAppearance)
{
    // Classes appear once each, in first-seen order. Spaces, "/", 0 and 3001 add nothing, and an
    // empty list gives a lone "*".
    EXPECT_EQ(klassen_van_rubrieken(QStringLiteral("3, 1, 3")), QStringLiteral("*M*L*"));
    EXPECT_EQ(klassen_van_rubrieken(QStringLiteral(",1,/,3,0,3001,")), QStringLiteral("*L*M*"));
    EXPECT_EQ(klassen_van_rubrieken(QString()), QStringLiteral("*"));
    EXPECT_EQ(categorieen_van_rubrieken(QStringLiteral("4,3,1,4")), QStringLiteral("*P*B*A*"));
}

TEST_F(Rubriekkoppen, ClassAndCategoryHeadings)
{
    tROOSTERINFO info;
    info.rkla = QStringLiteral("*L*M*");
    info.rcat = QStringLiteral("*A*B*");
    info.rrubi = QStringLiteral("3,4");
    EXPECT_EQ(klasse_kop(info), QStringLiteral("Klasse L, M"));
    EXPECT_EQ(categorie_kop(info), QStringLiteral("Categorie AB"));
    info.rcom = 7;
    // rcom 7 replaces the category letters with a fixed text.
    EXPECT_EQ(categorie_kop(info), QStringLiteral("Categorie 1sp-po, 1sp-pa"));
    info.rcom = 0;

    singlesignin = 1;
    // With singlesignin 1 the headings come from rubrics 3 and 4 in rrubi, not from rkla and rcat:
    // both are class M, with categories B and P.
    EXPECT_EQ(klasse_kop(info), QStringLiteral("Klasse M"));
    EXPECT_EQ(categorie_kop(info), QStringLiteral("Categorie BP"));

    info.rrubi.clear();
    EXPECT_EQ(klasse_kop(info), QString());
    EXPECT_EQ(categorie_kop(info), QString());
}

TEST_F(Rubriekkoppen, HorseAndPonyHeading)
{
    // Each row gives the discipline, rcat and the expected heading; an empty or unstarred rcat
    // gives "Paard/Pony".
    const struct { const char* rdis; const char* rcat; const char* kop; } cases[] = {
        {"S", "*D*P*", "Paard/Pony"}, {"S", "*P*", "Paard"},       {"D", "*A*C*", "Pony"},
        {"AD", "*p*", "Paard"},       {"S", "*S*", "Paard/Pony"},  {"S", "", "Paard/Pony"},
        {"MD", "*B*", "Paard"},       {"MV", "*S*W*", "Pony"},     {"MV", "*B*C*", "Paard/Pony"},
        {"alle", "*A*P*", "Paard/Pony"}, {"S", "AP", "Paard/Pony"},
    };
    for (const auto& c : cases) {
        tROOSTERINFO info;
        info.rdis = QString::fromLatin1(c.rdis);
        info.rcat = QString::fromLatin1(c.rcat);
        EXPECT_EQ(paard_pony_kop(info), QString::fromLatin1(c.kop)) << c.rdis << " " << c.rcat;
    }
}
