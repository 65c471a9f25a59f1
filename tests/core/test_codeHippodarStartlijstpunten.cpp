/*
 * Tests vraag_punten_op_startlijst, which decides whether scores in the roster grid go on the
 * start list and returns "yes" or "no". It only asks through the scripted UI when a score cell
 * holds text. SetUp fixes the column numbers before sizing grdRooster, because the column count
 * comes from kolommen.laatste.
 */
#include "core/codeHippodarStartlijstpunten.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

class Startlijstpunten : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        grdRooster().setCols(kolommen.laatste + 1);
        grdRooster().setRows(13);
    }
    const QString vraag = QStringLiteral("Er staan punten in het rooster, moeten deze ook op de startlijst komen?");
    ScriptedUi ui;
};

TEST_F(Startlijstpunten, AGridWithoutScoresAnswersNoWithoutAsking)
{
    grdRooster().setTextMatrix(0, kolommen.a[1], QStringLiteral("ptn")); // the header row does not count
    grdRooster().setTextMatrix(3, kolommen.b[2], QStringLiteral("61.5")); // nor do total columns
    // A cell of blanks only counts as no score.
    grdRooster().setTextMatrix(4, kolommen.a[2], QStringLiteral("   "));
    EXPECT_EQ(vraag_punten_op_startlijst(), QStringLiteral("no"));
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(Startlijstpunten, TheFirstScoreLeadsToOneQuestion)
{
    grdRooster().setTextMatrix(12, kolommen.a[4], QStringLiteral("0"));
    grdRooster().setTextMatrix(12, kolommen.a[6], QStringLiteral("4"));
    // Two scripted answers for two calls: each call asks once and turns the answer into its text.
    for (const int antwoord : {vb::vbYes, vb::vbNo})
        ui.answer(antwoord);

    EXPECT_EQ(vraag_punten_op_startlijst(), QStringLiteral("yes"));
    EXPECT_EQ(vraag_punten_op_startlijst(), QStringLiteral("no"));
    ASSERT_EQ(ui.messages(), QStringList({vraag, vraag}));
    // The question offers only Yes and No buttons.
    EXPECT_EQ(ui.shown()[0].buttons, vb::vbYesNo);
}
