/*
 * Tests three result helpers: the category sort key built from a rubric's class or height and the
 * entry's category, whether a performance class occurs in a comma list, and whether judge score
 * columns show. Each test sets the global rubric and record tables directly, and the fixture
 * resets them.
 */
#include "model/codeHippodarResultaathulpen.h"

#include "core/codeHippodar.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "support/SchoneToestand.h"


#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class Resultaathulpen : public SchoneToestand {};
} // namespace

TEST_F(Resultaathulpen, CategorySortKeyByHeightCategoryAndYouth)
{
    // Rubric 1 has a class, rubrics 2 and 3 a height, and rubric 4 neither.
    codeRubrieken::rubrieken[1].klasse = QStringLiteral("1.20");
    codeRubrieken::rubrieken[2].hoogte = QStringLiteral("95");
    codeRubrieken::rubrieken[3].hoogte = QStringLiteral("90");
    codeRubrieken::rubrieken[4].oms = QStringLiteral("Springen zonder hoogte");
    regelrecords[1] = QStringLiteral("rubi:1\tca:B");
    regelrecords[2] = QStringLiteral("rubi:2\tca:D");
    regelrecords[3] = QStringLiteral("rubi:3\tca:D");
    regelrecords[4] = QStringLiteral("rubi:4\tca:D");
    // The key is the class or height, then a category letter, then a youth index that is 9 when
    // none applies. No height gives "999", as does entry 4001.
    EXPECT_EQ(sorteersleutel_categorie(1), QStringLiteral("1.20Z9"));
    EXPECT_EQ(sorteersleutel_categorie(2), QStringLiteral("95D9"));
    EXPECT_EQ(sorteersleutel_categorie(3), QStringLiteral("90Z9"));
    EXPECT_EQ(sorteersleutel_categorie(4), QStringLiteral("999Z9"));
    EXPECT_EQ(sorteersleutel_categorie(4001), QStringLiteral("999Z9"));
}

TEST_F(Resultaathulpen, CategorySortKeyWithYouthIndex)
{
    singlesignin = 1;
    wedstrijdinfo.springenopleeftijdscategorie = true;
    codeRubrieken::rubrieken[1].klasse = QStringLiteral("1.20");
    codeRubrieken::rubrieken[1].discode = QStringLiteral("S");
    codeRubrieken::rubrieken[1].dtm = QStringLiteral("1-6-2024");
    regelrecords[1] = QStringLiteral("rubi:1\tca:B\tgebdat:1-1-2011"); // 13: index 3
    // The youth index stays 9 until rulcat is 1.
    EXPECT_EQ(sorteersleutel_categorie(1), QStringLiteral("1.20Z9"));
    roosterinfo.rulcat = 1;
    EXPECT_EQ(sorteersleutel_categorie(1), QStringLiteral("1.20Z3"));
}

TEST_F(Resultaathulpen, PerformanceClassIsASubstringOfTheList)
{
    // Blanks and case are ignored and the class is matched as a substring, so "M" is found in "ZM"
    // and "L M" in "LM". An empty class is found in a non-empty list, but nothing is found in an
    // empty list.
    const struct { const char* klasse; const char* lijst; bool gevonden; } cases[] = {
        {"m 1", "L, M1", true}, {"M2", "L,M1,M2", true}, {"M", "ZM", true},  {"", "L", true},
        {"Z", "L,M", false},    {" l ", " l,m ", true},  {"M1", "", false},   {"L M", "LM", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prestatieklasse_in_lijst(QString::fromLatin1(c.klasse), QString::fromLatin1(c.lijst)), c.gevonden)
            << c.klasse << " in " << c.lijst;
}

TEST_F(Resultaathulpen, JudgeColumnsBySettingJudgesAndNotation)
{
    // The flag must be on. rajl 3 shows alone, while rajl 1 shows with runo 2 and rujno 0 or with
    // runo 1 and rujno 1.
    const struct { bool vlag; int16_t rajl; int16_t runo; int16_t rujno; bool toon; } cases[] = {
        {true, 3, 0, 0, true},  {false, 3, 0, 0, false}, {true, 1, 2, 0, true},  {true, 1, 2, 1, false},
        {true, 1, 1, 1, true},  {true, 1, 0, 0, false},  {true, 0, 2, 0, false}, {true, -1, 0, 1, false},
    };
    for (const auto& c : cases) {
        publicatie_instellingen.toonjuryscoreskolomvlag = c.vlag;
        tROOSTERINFO info;
        info.rajl = c.rajl;
        info.runo = c.runo;
        info.rujno = c.rujno;
        EXPECT_EQ(toon_juryscores(info), c.toon) << c.vlag << " " << c.rajl << " " << c.runo << " " << c.rujno;
    }
}
