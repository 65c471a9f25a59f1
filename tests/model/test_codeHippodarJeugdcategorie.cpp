/*
 * Tests bepaal_jeugdcategorie and bepaal_jeugdcategorie_index, which give an entry's youth age
 * category as a label such as JO12 and as an index string. They use the rider's age on the class
 * date, the discipline of the entry's rubric and its category letter. Both read shared state:
 * singlesignin, the age-category switches in wedstrijdinfo, the schedule row text in
 * roosterinfo_regel and the entry's record in regelrecords. Only the label also needs rulcat:1 in
 * the schedule row.
 */
#include "model/codeHippodarJeugdcategorie.h"

#include "core/codeHippodar.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "support/SchoneToestand.h"


#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class Jeugdcategorie : public SchoneToestand {
protected:
    // Switches on every condition both functions need, so each test turns off just the one it
    // checks.
    void SetUp() override
    {
        SchoneToestand::SetUp();
        singlesignin = 1;
        wedstrijdinfo.springenopleeftijdscategorie = true;
        roosterinfo_regel = QStringLiteral("rid:1\trulcat:1");
    }
    // Entry 1 of class 5 with the given discipline, class date, birth date and category.
    static void zet(const char* discode, const char* dtm, const char* gebdat, const char* ca)
    {
        // All cases use rubric 5 and entry 1, overwriting them each time.
        codeRubrieken::rubrieken[5].discode = QString::fromLatin1(discode);
        codeRubrieken::rubrieken[5].dtm = QString::fromLatin1(dtm);
        regelrecords[1] = QStringLiteral("rubi:5\tgebdat:%1\tca:%2").arg(QString::fromLatin1(gebdat), QString::fromLatin1(ca));
    }
};
} // namespace

TEST_F(Jeugdcategorie, LabelAndIndexByDisciplineCategoryAndAge)
{
    // The index is a string: "" means no category applies at all, while "0" and "6" come with an
    // empty label, as for too young and too old in dressage.
    const struct {
        const char* discode; bool nieuw; const char* ca; const char* gebdat; const char* dtm; const char* label; const char* index;
    } cases[] = {
        {"D", false, "A", "15-06-2012", "14-06-2024", "JO12", "2"}, // 11 the day before the birthday
        {"D", false, "a", "15-06-2012", "15-06-2024", "JO15", "3"}, // 12 on it
        {"D", false, "A", "1-1-2019", "1-6-2024", "", "0"},         // 5
        {"D", false, "B", "1-1-2018", "1-6-2024", "JO9", "1"},      // 6
        {"D", false, "E", "1-1-2005", "1-6-2024", "JO22", "5"},     // 19
        {"D", false, "A", "1-1-2002", "1-6-2024", "", "6"},         // 22
        {"D", true, "P", "1-1-2013", "1-6-2024", "", "0"},          // 11 on a horse
        {"D", false, "P", "1-1-2012", "1-6-2024", "JO15", "3"},     // 12
        {"D", false, " p ", "1-1-2008", "1-6-2024", "JO19", "4"},   // 16
        {"S", true, "A", "1-1-2005", "1-6-2024", "", "6"},          // 19 on a pony
        {"S", true, "P", "1-1-2005", "1-6-2024", "JO22", "5"},      // 19 on a horse
        {"S", true, "P", "1-1-2012", "1-6-2024", "JO22", "5"},      // 12
        {"S", true, "P", "1-1-2014", "31-03-2024", "", ""},         // 10, before the 2024 rules
        {"S", true, "P", "1-1-2014", "01-04-2024", "", "0"},
        {"S", true, "P", "1-1-2013", "31-03-2024", "", "0"},        // 11
        {"S", true, "P", "1-1-2013", "01-04-2024", "", ""},
        {"S", true, "A", "1-1-2018", "1-6-2024", "", "0"},          // 6
        {"S", true, "A", "1-1-2017", "1-6-2024", "JO12", "1"},      // 7
        {"S", true, "C", "1-1-2012", "1-6-2024", "JO19", "4"},      // 12
        {"S", false, "A", "1-1-2016", "1-6-2024", "JO9", "1"},      // 8
        {"S", false, "A", "1-1-2015", "1-6-2024", "JO12", "2"},     // 9
        {"S", false, "P", "1-1-2004", "1-6-2024", "JO22", "5"},     // 20
        {"S", false, "P", "1-1-2018", "1-6-2024", "", "0"},         // 6
        {"MV", false, "A", "1-1-2012", "1-6-2024", "", ""},
        {"d", false, "A", "1-1-2012", "1-6-2024", "", ""},          // the discipline is compared exactly
    };
    // springenopleeftijdscategorienew switches between the two rule sets. Under the new rules show
    // jumping treats pony letter A and horse letter P differently.
    for (const auto& c : cases) {
        wedstrijdinfo.springenopleeftijdscategorienew = c.nieuw;
        zet(c.discode, c.dtm, c.gebdat, c.ca);
        // Ages are counted to the exact day. Born 15-06-2012, a rider is 11 on 14-06-2024 (JO12,
        // index 2) and 12 on 15-06-2024 (JO15, index 3).
        EXPECT_EQ(bepaal_jeugdcategorie(1), QString::fromLatin1(c.label)) << c.discode << " " << c.ca << " " << c.gebdat << " " << c.dtm;
        EXPECT_EQ(bepaal_jeugdcategorie_index(1), QString::fromLatin1(c.index)) << c.discode << " " << c.ca << " " << c.gebdat << " " << c.dtm;
    }
}

TEST_F(Jeugdcategorie, LabelNeedsRulcatOneIndexDoesNot)
{
    zet("D", "14-06-2024", "15-06-2012", "A");
    // Each of these rows lacks rulcat:1, so the label disappears while the index stays "2".
    for (const char* regel : {"rulcat:0", "rid:1", "rulcat:2"}) {
        roosterinfo_regel = QString::fromLatin1(regel);
        EXPECT_EQ(bepaal_jeugdcategorie(1), QString()) << regel;
        EXPECT_EQ(bepaal_jeugdcategorie_index(1), QStringLiteral("2")) << regel;
    }
}

TEST_F(Jeugdcategorie, ClassWithoutDateUsesTheScheduleDate)
{
    // A blank class date falls back to roosterinfo.rdatum. If that is also empty, no age can be
    // computed and both results are empty.
    zet("D", " ", "15-06-2012", "A");
    roosterinfo.rdatum = QStringLiteral("15-06-2024");
    EXPECT_EQ(bepaal_jeugdcategorie(1), QStringLiteral("JO15"));
    roosterinfo.rdatum.clear();
    EXPECT_EQ(bepaal_jeugdcategorie(1), QString());
    EXPECT_EQ(bepaal_jeugdcategorie_index(1), QString());
}

TEST_F(Jeugdcategorie, NothingOutsideRubricSchedulesWithAgeCategories)
{
    zet("D", "14-06-2024", "15-06-2012", "A");
    auto leeg = [] { return bepaal_jeugdcategorie(1).isEmpty() && bepaal_jeugdcategorie_index(1).isEmpty(); };
    EXPECT_FALSE(leeg());

    // Switching off single sign-in or the competition's age-category flag empties both results.
    singlesignin = 0;
    EXPECT_TRUE(leeg());
    singlesignin = 1;
    wedstrijdinfo.springenopleeftijdscategorie = false;
    EXPECT_TRUE(leeg());
    wedstrijdinfo.springenopleeftijdscategorie = true;
    // A rubric number of 0, one out of range or one that is not a number gives no category.
    for (const char* rubi : {"0", "3001", "x"}) {
        regelrecords[1] = QStringLiteral("rubi:%1\tgebdat:15-06-2012\tca:A").arg(QString::fromLatin1(rubi));
        EXPECT_TRUE(leeg()) << rubi;
    }
    // A record without a birth date gives no category either, and neither does an entry number
    // beyond the records.
    regelrecords[1] = QStringLiteral("rubi:5\tca:A");
    EXPECT_TRUE(leeg());
    EXPECT_TRUE(bepaal_jeugdcategorie(4001).isEmpty() && bepaal_jeugdcategorie_index(4001).isEmpty());
}
