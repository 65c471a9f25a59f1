/*
 * Tests the course-walk note added to a competition's text. It appears only when the walk is set
 * to "1", a time is given, the publication setting asks for it and the discipline is 1 or 8. The
 * time is put into a Dutch or English sentence chosen by the output language. The fixture turns
 * all three conditions on, so each test switches one off.
 */
#include "core/codeHippodarParcoursverkennen.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarVertaal.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

class Parcoursverkennen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        parcoursverkennen = QStringLiteral("1");
        parcoursverkennentijd = QStringLiteral("15");
        publicatie_instellingen.parcoursverkennenvermeldenvlag = true;
    }
    // Both texts start with a blank so they can follow the name directly.
    const QString nederlands = QStringLiteral(" (parcours verkennen 15 minuten voor aanvang)");
    const QString engels = QStringLiteral(" (15 minutes prior to the start the course is open for competitors to walk)");
};

TEST_F(Parcoursverkennen, OnlyShowJumpingAndDrivenObstacles)
{
    EXPECT_EQ(parcoursverkennen_tekst(1), nederlands);  // S
    EXPECT_EQ(parcoursverkennen_tekst(8), nederlands);  // MV
    EXPECT_EQ(parcoursverkennen_tekst(0), QString());   // D
    EXPECT_EQ(parcoursverkennen_tekst(7), QString());   // MD
    EXPECT_EQ(parcoursverkennen_tekst(12), QString());  // AD
    EXPECT_EQ(parcoursverkennen_tekst(-1), QString());  // all disciplines
}

TEST_F(Parcoursverkennen, TheOutputLanguageChoosesTheWords)
{
    for (const char* taal : {"EN", "en"}) {
        uitvoertaal = QLatin1String(taal);
        EXPECT_EQ(parcoursverkennen_tekst(1), engels) << taal;
    }
    // Every other language code, the empty one included, gives Dutch.
    for (const char* taal : {"NL", "KWPN", ""}) {
        uitvoertaal = QLatin1String(taal);
        EXPECT_EQ(parcoursverkennen_tekst(1), nederlands) << taal;
    }
}

TEST_F(Parcoursverkennen, NothingWithoutACourseWalkToMention)
{
    parcoursverkennen = QStringLiteral("0");
    EXPECT_EQ(parcoursverkennen_tekst(1), QString());
    parcoursverkennen = QStringLiteral("1");
    parcoursverkennentijd.clear();
    EXPECT_EQ(parcoursverkennen_tekst(1), QString());
    parcoursverkennentijd = QStringLiteral("15");
    publicatie_instellingen.parcoursverkennenvermeldenvlag = false;
    EXPECT_EQ(parcoursverkennen_tekst(1), QString());
}
