/*
 * Tests the code that splits a schedule into groups. bepaal_klassen_indeling and
 * bepaal_categorie_indeling turn a tROOSTERINFO's class and category fields into group lists and
 * report the highest used index. combineer_indelingen crosses both lists, or takes explicit
 * groups, into class/category pairs in the shared groepen table. bepaal_groepen turns those groups
 * into one description with merged pairs. rubrieken_omschrijving titles a pair list or a list of
 * rubric numbers, and voeg_categorieen_samen and voeg_klassen_samen merge tab-separated pairs in
 * place.
 */
#include "model/codeHippodarGroepsindelingen.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlassenlijsten.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

#include <QStringList>

#include "support/SchoneToestand.h"
#include "support/Tabs.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
// Collects groups 0 through hoogste, so a hoogste of -1 yields an empty list.
QStringList lijst(const Groepenlijst& groepen, int16_t hoogste)
{
    QStringList uit;
    for (int i = 0; i <= hoogste; ++i)
        uit << groepen[i];
    return uit;
}

class Groepsindelingen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // Fills the discipline class lists that bepaal_klassen_indeling orders and matches classes
        // against.
        vul_klassenlijsten();
    }
    // Sets class, category, extra description, description and discipline of one rubric in the
    // shared rubrieken table.
    static void zet_rubriek(int nummer, const char* klasse, const char* cat, const char* aoms = "",
                            const char* oms = "", const char* discode = "S")
    {
        tRUBRIEK& r = codeRubrieken::rubrieken[nummer];
        r.klasse = QString::fromLatin1(klasse);
        r.cat = QString::fromLatin1(cat);
        r.aoms = QString::fromLatin1(aoms);
        r.oms = QString::fromLatin1(oms);
        r.discode = QString::fromLatin1(discode);
    }
    tROOSTERINFO info;
};
} // namespace

// rklh chooses the mode. 0 gives each class its own group, 1 puts all classes in one group joined
// by "/", and 2 groups by the rklhs text with "-" between groups, keeping only classes present in
// rkla. 3 gives no groups.
TEST_F(Groepsindelingen, ClassDivisionByMode)
{
    const struct { int16_t rklh; const char* rklhs; const char* rkla; QStringList groepen; } cases[] = {
        {0, "", "*M*L*", {"L", "M"}},                 // in the order of the discipline's list
        {1, "", "*L*M*", {"L/M"}},
        {2, "L/M--Z-", "*L*M*Z*", {"L/M", "Z"}},
        {2, "L/M--Z-", "*M*", {"M"}},
        {2, " ", "*M*L*", {"L", "M"}},               // empty text: every class of all lists a group
        {2, "l/M", "*L*M*", {"M"}},                   // exact, case-sensitive
        {3, "", "*L*M*", {}},
        {0, "", "", {}},
    };
    info.rdis = QStringLiteral("D");
    for (const auto& c : cases) {
        info.rklh = c.rklh;
        info.rklhs = QString::fromLatin1(c.rklhs);
        info.rkla = QString::fromLatin1(c.rkla);
        // Starting at 99 shows that the call always overwrites hoogste. With no groups it must
        // come back as -1.
        int16_t hoogste = 99;
        bepaal_klassen_indeling(info, klassen_indeling, hoogste);
        EXPECT_EQ(lijst(klassen_indeling, hoogste), c.groepen) << c.rklh << " " << c.rklhs << " " << c.rkla;
        // The slot after the last group must be empty, so groups left by an earlier case cannot be
        // read as part of this one.
        EXPECT_TRUE(klassen_indeling[hoogste + 1].isEmpty());
    }
}

// rpkl picks a fixed category pattern. For example, 0 joins A with B, 4 joins A, B and P, and 10
// joins A with E. 12 and -1 have no pattern. 11 reads the groups from rpklh, where letters it does
// not name, such as S, become groups of their own.
TEST_F(Groepsindelingen, CategoryDivisionByPattern)
{
    const struct { int16_t rpkl; const char* rpklh; const char* rcat; QStringList groepen; } cases[] = {
        {0, "", "*A*C*P*", {"A", "C", "P"}},
        {0, "", "*A*B*C*", {"AB", "C"}},
        {12, "", "*A*", {"A"}},                       // no pattern: the letters form groups of their own
        {-1, "", "*A*S*", {"A", "S"}},
        {4, "", "*A*B*P*", {"ABP"}},
        {10, "", "*A*E*P*X*", {"AE", "P", "X"}},
        {11, " -AB--C- ", "*A*B*C*S*", {"AB", "C", "S"}},
        {3, "", "", {}},
    };
    for (const auto& c : cases) {
        info.rpkl = c.rpkl;
        info.rpklh = QString::fromLatin1(c.rpklh);
        info.rcat = QString::fromLatin1(c.rcat);
        // As with classes, an empty rcat must set hoogste to -1.
        int16_t hoogste = 99;
        bepaal_categorie_indeling(info, categorie_indeling, hoogste);
        EXPECT_EQ(lijst(categorie_indeling, hoogste), c.groepen) << c.rpkl << " " << c.rcat;
    }
}

TEST_F(Groepsindelingen, EveryClassGroupWithEveryCategoryGroup)
{
    Groepenlijst klassen{}, categorieen{};
    klassen[0] = QStringLiteral("L");
    klassen[1] = QStringLiteral("M");
    categorieen[0] = QStringLiteral("A");
    categorieen[1] = QStringLiteral("BC");
    // Two class groups times two category groups give four groups, so the highest index is 3. A
    // category group of several letters becomes one pair per letter joined by "-", and the class
    // order is kept.
    EXPECT_EQ(combineer_indelingen(info, klassen, categorieen, groepen), 3);
    EXPECT_EQ(lijst(groepen, 3), QStringList({"L/A", "L/B-L/C", "M/A", "M/B-M/C"}));

    klassen[0] = QStringLiteral("L/M");
    klassen[1].clear();
    // One class group L/M with two category groups gives index 1. Each class of the group is
    // paired with every letter, class by class.
    EXPECT_EQ(combineer_indelingen(info, klassen, categorieen, groepen), 1);
    EXPECT_EQ(lijst(groepen, 1), QStringList({"L/A-M/A", "L/B-L/C-M/B-M/C"}));

    // No class present: group 0 is still taken but holds no pair.
    klassen[0].clear();
    // The empty class group still counts as group 0, and its pair lists come out empty.
    EXPECT_EQ(combineer_indelingen(info, klassen, categorieen, groepen), 1);
    EXPECT_EQ(lijst(groepen, 1), QStringList({"", ""}));
}

TEST_F(Groepsindelingen, ExplicitGroupsAndTheLimitOfTheTable)
{
    // With rhcapu 1 the groups come from rhcap between "*" marks. The empty text between "**" is
    // skipped and the class and category lists are not used.
    info.rhcapu = 1;
    info.rhcap = QStringLiteral("*L/A-M/A**Z/B*");
    Groepenlijst leeg{};
    EXPECT_EQ(combineer_indelingen(info, leeg, leeg, groepen), 1);
    EXPECT_EQ(lijst(groepen, 1), QStringList({"L/A-M/A", "Z/B"}));

    info.rhcapu = 0;
    Groepenlijst klassen{}, categorieen{};
    for (int i = 0; i < 11; ++i)
        klassen[i] = QStringLiteral("K%1").arg(i);
    for (int j = 0; j < 12; ++j)
        categorieen[j] = QString(QChar(u'A' + j));
    // 11 class groups times 12 category letters would make 132 groups, but the table stops at
    // index 100, so the call returns 100.
    EXPECT_EQ(combineer_indelingen(info, klassen, categorieen, groepen), 100);
    // Group index is class times 12 plus letter: 8 × 12 + 4 = 100, so the last group kept is K8
    // with the fifth letter, E.
    EXPECT_EQ(groepen[100], QStringLiteral("K8/E"));
}

TEST_F(Groepsindelingen, TitleOfAClassCategoryGroup)
{
    // Ring type 1 returns the pair list unchanged.
    EXPECT_EQ(rubrieken_omschrijving(QStringLiteral("L/A-L/B-M/A"), 1), QStringLiteral("L/A-L/B-M/A"));
    // Driving: every pair gets its long span code.
    EXPECT_EQ(rubrieken_omschrijving(QStringLiteral("L/A-L/B-M/A"), 7),
              QStringLiteral("L/1sp-po en L/1sp-pa en M/1sp-po"));
    // Under ring type 9 category E becomes hob-po.
    EXPECT_EQ(rubrieken_omschrijving(QStringLiteral("L/E"), 9), QStringLiteral("L/hob-po"));
    EXPECT_EQ(rubrieken_omschrijving(QString(), 7), QString());
}

// With single sign-in, the rubric list ",a,b," is titled from the shown rubrics' fields, and
// rubric numbers 0 and 3001 and a rubric without class or category add nothing.
TEST_F(Groepsindelingen, TitleOfARubricGroup)
{
    singlesignin = 1;
    zet_rubriek(1, "L", "A", "Cup");
    zet_rubriek(2, "M", "B", "cup");
    zet_rubriek(3, "L", "A");
    zet_rubriek(4, "M", "B");
    zet_rubriek(5, "L", "A", "", "Jeugd 9 t/m 11 jaar", "d");
    zet_rubriek(6, "", "");
    // Rubrics 1 and 2 have extra descriptions that differ only in case, and they give the single
    // title Cup.
    EXPECT_EQ(rubrieken_omschrijving(QStringLiteral(",1,2,"), 0), QStringLiteral("Cup"));
    EXPECT_EQ(rubrieken_omschrijving(QStringLiteral(",3,4,"), 0), QStringLiteral("L/A en M/B"));
    // Ring type 8 turns categories A and B into the long span codes 1sp-po and 1sp-pa.
    EXPECT_EQ(rubrieken_omschrijving(QStringLiteral(",3,4,"), 8), QStringLiteral("L/1sp-po en M/1sp-pa"));
    EXPECT_EQ(rubrieken_omschrijving(QStringLiteral(",4,1,6,0,3001,"), 0), QStringLiteral("Cup en M/B"));
    // A rubric description of the form "Jeugd 9 t/m 11 jaar" replaces the category with the age
    // range 9-11.
    EXPECT_EQ(rubrieken_omschrijving(QStringLiteral(",5,"), 0), QStringLiteral("L/9-11"));
    EXPECT_EQ(rubrieken_omschrijving(QStringLiteral(",1,2, en ,A,"), 1), QStringLiteral("A"));
}

// The cases write their tab-separated pair lists with "|" and pass them through tabs(). Both merge
// functions return their result and also write it back into the argument.
TEST_F(Groepsindelingen, MergingPairs)
{
    const struct { const char16_t* groep; int16_t ringtype; const char16_t* per_klasse; const char16_t* samen; } cases[] = {
        {u"L/A|L/B|M/A|M/B", 0, u"L/A·B|M/A·B", u"L·M/A·B"},
        {u"L/B|M/A|L/A|L/B", 0, u"L/A·B|M/A", u"L/A·B|M/A"},
        {u"L/9-11|L/A|L/6-8|L/X1", 0, u"L/A·6-8·9-11", u"L/A·6-8·9-11"},
        {u"L/A|L/B|M/B", 7, u"L/1sp-po·1sp-pa|M/1sp-pa", u"L/1sp-po·1sp-pa|M/1sp-pa"},
        {u"Z/C|L/C|M/C", 0, u"Z/C|L/C|M/C", u"Z·L·M/C"},
        {u"", 0, u"", u""},
    };
    for (const auto& c : cases) {
        QString groep = tabs(c.groep);
        // Categories merge per class with "·", in class order of first appearance and without
        // duplicates. For example, "L/B|M/A|L/A|L/B" becomes "L/A·B|M/A".
        EXPECT_EQ(voeg_categorieen_samen(groep, c.ringtype), tabs(c.per_klasse));
        EXPECT_EQ(groep, tabs(c.per_klasse));
        // Classes whose merged category text is identical then merge with "·", keeping class
        // order: "Z/C|L/C|M/C" becomes "Z·L·M/C".
        EXPECT_EQ(voeg_klassen_samen(groep), tabs(c.samen));
        EXPECT_EQ(groep, tabs(c.samen));
    }
}

// With one class group for L and M and pattern 4 keeping A and B together, there is one group. Its
// merged text is stored back in groepen[0] and shown in parentheses.
TEST_F(Groepsindelingen, DescriptionOfAllGroups)
{
    info.rdis = QStringLiteral("D");
    info.rklh = 1;
    info.rkla = QStringLiteral("*L*M*");
    info.rpkl = 4;
    info.rcat = QStringLiteral("*A*B*");
    EXPECT_EQ(bepaal_groepen(info), QStringLiteral("(L·M/A·B)"));
    EXPECT_EQ(groepen[0], QStringLiteral("L·M/A·B"));

    info.rhcapu = 1;
    info.rhcap = QStringLiteral("*L/A-L/B-M/A*Z/C*L/B-M/A-L/A*");
    // Explicit group 3 holds the same pairs as group 1 in another order, so it merges into the
    // first. Groups are joined by " en " and merged classes within a group by ", ".
    EXPECT_EQ(bepaal_groepen(info), QStringLiteral("(L/A·B, M/A) en (Z/C)"));
    EXPECT_EQ(groepen[2], QString()); // merges to the first group
}

// In rrubi, "/" separates rubric groups. Each group is described from its rubrics as in the
// rubric-title test.
TEST_F(Groepsindelingen, DescriptionOfARubricSchedule)
{
    singlesignin = 1;
    zet_rubriek(1, "L", "A");
    zet_rubriek(2, "M", "A");
    zet_rubriek(3, "Z", "C", "", "Jeugd 12-14 jaar");
    info.rrubi = QStringLiteral(",1,2,/,3,");
    EXPECT_EQ(bepaal_groepen(info), QStringLiteral("(L·M/A) en (Z/12-14)"));
    info.rrubi.clear();
    // Without rubric numbers there are no groups and the description is empty.
    EXPECT_EQ(bepaal_groepen(info), QString());
}
