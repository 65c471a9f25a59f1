/*
 * Checks the minimarathon penalty picker model. The rule set and event date in shared state decide
 * which obstacle penalties and extra penalties its two lists offer. A click on either list writes
 * the chosen code and seconds into the shared minimarathon_keuze record and closes the form.
 * Form_Load fills the lists, so it must run before a click or Form_Activate. Form_Activate selects
 * the row that matches the stored code and puts focus on that list. Cancel closes the form and
 * leaves the code empty.
 */
#include "calculators/jumping/frmMinimarathonStraffenModel.h"

#include "calculators/jumping/RekenmachineSpringenFixture.h"

using codeMinimarathon::minimarathon_keuze;

namespace {
class MinimarathonStraffen : public RekenmachineSpringenFixture {};
} // namespace

TEST_F(MinimarathonStraffen, ExtraPenaltiesBySetAndObstacleSecondsByDate)
{
    // Each case gives the rule set, the event date, the list (1 or 2) and the row to click, then
    // the code and seconds the click must leave. Row 2 of list 2 is X3 in both sets but costs 15
    // seconds under set 1 and 14 under set 2. In list 1, code 7 costs 5 seconds on 31-03-2024, and
    // code 1 costs 4 seconds from 01-04-2024.
    const struct {
        const char* regelset;
        const char* datum;
        int lijst;
        int index;
        const char* code;
        const char* seconden;
    } gevallen[] = {
        {"1", "01-06-2024", 2, 2, "X3", "15"}, {"2", "01-06-2024", 2, 2, "X3", "14"},
        {"2", "31-03-2024", 1, 6, "7", "5"},   {"1", "01-04-2024", 1, 0, "1", "4"},
    };
    for (const auto& g : gevallen) {
        codeHippodar::roosterinfo.rdatum = QString::fromLatin1(g.datum);
        // The seconds field starts at "9", so each expectation also proves that the click replaced
        // it.
        minimarathon_keuze = {QString::fromLatin1(g.regelset), {}, QStringLiteral("9")};
        frmMinimarathonStraffenModel m;
        m.Form_Load();
        // List 2 holds the X-coded extras and list 1 the numbered obstacle penalties.
        g.lijst == 1 ? m.List1_Click(g.index) : m.List2_Click(g.index);
        EXPECT_TRUE(m.gesloten);
        EXPECT_EQ(minimarathon_keuze.minimarathon_code, QString::fromLatin1(g.code));
        EXPECT_EQ(minimarathon_keuze.minimarathon_strafseconden, QString::fromLatin1(g.seconden));
    }
}

TEST_F(MinimarathonStraffen, PreselectionFocusAndCancel)
{
    minimarathon_keuze = {QStringLiteral("1"), QStringLiteral("X5"), QStringLiteral("15")};
    frmMinimarathonStraffenModel m;
    m.Form_Load();
    m.Form_Activate();
    EXPECT_EQ(m.List1_ListIndex, -1);
    // X5 is row 4 of list 2, so list 1 keeps no selection and focus goes to List2.
    EXPECT_EQ(m.List2_ListIndex, 4);
    EXPECT_EQ(m.ActiveControl, QStringLiteral("List2"));
    EXPECT_EQ(m.List2[5], QStringLiteral("X6\t5\tAfstijgen groom (1e of 2e keer)"));

    // The same model is loaded again under rule set 3, for which nothing is filled. The rows from
    // set 1 remain, so code 7 is still found at row 6 of List1.
    minimarathon_keuze = {QStringLiteral("3"), QStringLiteral("7"), {}};
    m.Form_Load();
    m.Form_Activate();
    EXPECT_EQ(m.List1_ListIndex, 6);
    EXPECT_EQ(m.ActiveControl, QStringLiteral("List1"));
    EXPECT_EQ(m.List2.size(), 8); // an unknown rule set leaves the list as it was

    // A fresh model under rule set 3 has no rows at all, so nothing can be preselected.
    frmMinimarathonStraffenModel leeg;
    minimarathon_keuze = {QStringLiteral("3"), {}, {}};
    leeg.Form_Load();
    EXPECT_TRUE(leeg.List2.isEmpty());
    EXPECT_EQ(leeg.List1_ListIndex, -1);
    // Cancel closes the form even with empty lists, and the code stays empty.
    leeg.btnCancel_Click();
    EXPECT_TRUE(leeg.gesloten);
    EXPECT_EQ(minimarathon_keuze.minimarathon_code, QString());
}
