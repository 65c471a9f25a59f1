/*
 * Tests the row markers (HC, selected, imp, coupe, reserve) that are read from an entry's
 * tab-separated record. The discipline chooses each key's prefix, except for coupe, which follows
 * rcom. HC can also come from the schedule's rhc choices or from performance-class lists. The
 * fixture gives the schedule the id "ID7", which rhc entries name, and each test writes records
 * with "|" between fields before passing them through tabs().
 */
#include "model/codeHippodarRijmarkeringen.h"

#include "core/codeHippodar.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"


#include "support/SchoneToestand.h"
#include "support/Tabs.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class Rijmarkeringen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // rhc entries name this id followed by a choice in brackets.
        info.rid = QStringLiteral("ID7");
    }
    tROOSTERINFO info;
};
} // namespace

TEST_F(Rijmarkeringen, FlagIsSetWhenItsValueReadsExactlyOne)
{
    info.rdis = QStringLiteral("S");
    const struct { const char* waarde; bool gezet; } cases[] = {
        {"1", true}, {"1.0", true}, {"1abc", true}, {"2", false}, {"0", false}, {"", false}, {"ja", false}, {"0.5", false},
    };
    for (const auto& c : cases) {
        regelrecords[3] = tabs("na:x|s_sel:") + QString::fromLatin1(c.waarde);
        EXPECT_EQ(is_geselecteerd(info, 3), c.gezet) << c.waarde;
    }
}

TEST_F(Rijmarkeringen, DisciplineChoosesTheKeys)
{
    // Record 1 sets every d_ key and clears the s_ keys, and record 2 sets the mv_ keys.
    regelrecords[1] = tabs("dh:1|d_sel:1|d_gr:1|d_res:1|sh:0|s_sel:0");
    regelrecords[2] = tabs("mvh:1|mv_sel:1|mv_gr:1|mv_res:1");
    const struct { const char* rdis; int32_t inr; bool gezet; } cases[] = {
        {"D", 1, true}, {"AD", 1, true}, {"S", 1, false}, {"MV", 2, true}, {"MD", 2, false},
        {"alle", 1, false}, {"E", 1, false}, {"", 1, false}, {"d", 1, false},
    };
    for (const auto& c : cases) {
        info.rdis = QString::fromLatin1(c.rdis);
        // "D" and "AD" read the d_ keys and "MV" the mv_ keys. "MD", lowercase "d" and other
        // values match none.
        EXPECT_EQ(is_hc(info, c.inr), c.gezet) << c.rdis;
        EXPECT_EQ(bepaal_hc(info, regelrecords[c.inr]), c.gezet ? QStringLiteral("HC") : QString()) << c.rdis;
        EXPECT_EQ(is_geselecteerd(info, c.inr), c.gezet) << c.rdis;
        EXPECT_EQ(is_imp(info, c.inr), c.gezet) << c.rdis;
        EXPECT_EQ(is_reserve(info, c.inr), c.gezet) << c.rdis;
        EXPECT_EQ(reserve_markering(info, c.inr), c.gezet ? QStringLiteral(" (res)") : QString()) << c.rdis;
    }
}

TEST_F(Rijmarkeringen, CoupeFollowsTheScheduleTypeNotTheDisciplineField)
{
    regelrecords[1] = tabs("d_coup:1");
    regelrecords[2] = tabs("s_coup:1");
    info.rdis = QStringLiteral("S");
    info.rcom = 0; // dressage
    // rcom 0 reads d_coup even though rdis says "S".
    EXPECT_TRUE(is_coupe(info, 1));
    EXPECT_EQ(coupe_markering(info, 1), QStringLiteral("*"));
    EXPECT_FALSE(is_coupe(info, 2));
    EXPECT_EQ(coupe_markering(info, 2), QString());
    info.rcom = 1; // show jumping
    EXPECT_TRUE(is_coupe(info, 2));
}

TEST_F(Rijmarkeringen, PerScheduleChoiceDecidesLastOneWins)
{
    info.rdis = QStringLiteral("D");
    // The last rhc entry for ID7 wins. Choice 2 gives "()" and overrides dh:1, choice 1 gives
    // "(HC)", and the discipline flag alone gives plain "HC".
    const struct { const char* record; const char* markering; } cases[] = {
        {"dh:1|rhc:ID7(2)", "()"},
        {"rhc:ID7(1),ID7(2)", "()"},
        {"rhc:ID7(2),ID7(1)", "(HC)"},
        {"rhc:X(1), ID7(1)", ""},      // a blank before the identifier matches nothing
        {"rhc:ID70(1),id7(1)", ""},    // exact and case-sensitive
        {"dh:1|rhc:X(2)", "HC"},
        {"rhc:ID7(1)", "(HC)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        regelrecords[4] = tabs(c.record);
        EXPECT_EQ(bepaal_hc(info, regelrecords[4]), QString::fromLatin1(c.markering)) << c.record;
        EXPECT_EQ(hc_markering(info, regelrecords[4]), QString::fromLatin1(c.markering)) << c.record;
        // Only "HC" and "(HC)" count as HC; "()" and "" do not.
        const bool hc = c.markering == std::string_view("HC") || c.markering == std::string_view("(HC)");
        EXPECT_EQ(is_hc(info, 4), hc) << c.record;
        EXPECT_EQ(hc_toevoeging(info, 4), hc ? QStringLiteral(" (HC)") : QString()) << c.record;
    }
}

TEST_F(Rijmarkeringen, PerformanceClassesInRubricSchedules)
{
    singlesignin = 1;
    wedstrijdinfo.usespringenprestatieklassen = true;
    info.rdis = QStringLiteral("S");
    // Mode 2 judges against the schedule's own lists, rpkopen and rpkklas.
    info.rpkmode = 2;
    const struct { const char* open; const char* klassen; const char* record; const char* markering; } cases[] = {
        {"", "", "rubi:1", ""},
        {"L,M1", "", "rubi:1", "(HC)"},           // no performance class
        {"", "Z", "rubi:1", "(HC)"},
        {"L, M1", "", "prekla:m 1", ""},          // blanks removed, any case
        {"L,M1", "Z", "prekla:M1", "(HC)"},       // it must be in both lists
        {"L,M1", "M1,Z", "prekla:M1", ""},
        {"L,M1", "", "prekla:Z", "(HC)"},
        {"L,M1", "", "rhc:ID7(2)|prekla:Z", "(HC)"}, // the per-schedule choice plays no part here
        {"L", "", "sh:1|prekla:Z", "HC"},         // the discipline flag comes first
    };
    for (const auto& c : cases) {
        info.rpkopen = QString::fromLatin1(c.open);
        info.rpkklas = QString::fromLatin1(c.klassen);
        EXPECT_EQ(bepaal_hc(info, tabs(c.record)), QString::fromLatin1(c.markering)) << c.open << " " << c.klassen << " " << c.record;
    }

    wedstrijdinfo.usespringenprestatieklassen = false;
    // With performance classes turned off in the competition, no marker comes from prekla.
    EXPECT_EQ(bepaal_hc(info, tabs("prekla:Z")), QString());
}

TEST_F(Rijmarkeringen, PerformanceClassesOfTheEntrysClass)
{
    singlesignin = 1;
    wedstrijdinfo.usespringenprestatieklassen = true;
    info.rdis = QStringLiteral("S");
    // Mode 1 uses the rubric's pkmode and pkopen instead. An unknown rubric, rubric pkmode 0 or
    // schedule mode 3 gives no marker.
    info.rpkmode = 1;
    info.rpkopen = QStringLiteral("Z"); // the header's lists are not used in this mode
    codeRubrieken::rubrieken[5].pkmode = 1;
    codeRubrieken::rubrieken[5].pkopen = QStringLiteral("L");
    EXPECT_EQ(bepaal_hc(info, tabs("rubi:5|prekla:L")), QString());
    EXPECT_EQ(bepaal_hc(info, tabs("rubi:5|prekla:M")), QStringLiteral("(HC)"));
    EXPECT_EQ(bepaal_hc(info, tabs("rubi:3001|prekla:M")), QString());
    codeRubrieken::rubrieken[5].pkmode = 0;
    EXPECT_EQ(bepaal_hc(info, tabs("rubi:5|prekla:M")), QString());
    info.rpkmode = 3;
    codeRubrieken::rubrieken[5].pkmode = 1;
    EXPECT_EQ(bepaal_hc(info, tabs("rubi:5|prekla:M")), QString());
}

TEST_F(Rijmarkeringen, MarkersInTheirOrderWithoutCoupeAndReserve)
{
    info.rdis = QStringLiteral("S");
    info.rcom = 1;
    regelrecords[9] = tabs("sh:1|s_sel:1|s_gr:1|s_coup:1|s_res:1");
    // Markers come in the order HC, sel, imp; coupe and reserve are never added here.
    EXPECT_EQ(markeringen(info, 9), QStringLiteral(" (HC) (sel) (imp)"));
    regelrecords[9] = tabs("s_gr:1|s_coup:1");
    EXPECT_EQ(markeringen(info, 9), QStringLiteral(" (imp)"));
    // An out-of-range entry number gives no markers, and -1 is never HC.
    EXPECT_EQ(markeringen(info, 4001), QString());
    EXPECT_FALSE(is_hc(info, -1));
}
