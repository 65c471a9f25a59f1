/*
 * Tests for converting a score to a percentage of the maximum stored for a rubric and round. The
 * fixture puts entry 5 in rubric 12, with maxima 230, 100 and "50,0" for rounds 1 to 3, in a
 * single-sign-in, rubric-based schedule (rrtp 1). punten_naar_procent returns only the number.
 * score_naar_procent rewrites its text argument in place, appends "%" and picks the round from the
 * method and the column.
 */
#include "model/codeHippodarProcentscore.h"

#include "core/codeHippodar.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

class Procentscore : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        singlesignin = 1;
        roosterinfo.rrtp = 1;
        // The record for entry number 5; rubi:12 is what links it to rubric 12's maxima.
        regelrecords[5] = QStringLiteral("dnr:5\trubi:12\truiter:A");
        auto& ttd = codeRubrieken::rubrieken[12].ttd;
        ttd[1] = QStringLiteral("230");
        ttd[2] = QStringLiteral("100");
        // A comma decimal is accepted as a maximum; 50,0 serves as 50 in the round-3 case.
        ttd[3] = QStringLiteral("50,0");
    }

    // Also checks that the text changed in place equals the returned value.
    static QString omgezet(const QString& score, int16_t methode, int16_t kolom, int16_t inr = 5)
    {
        QString tekst = score;
        const QString resultaat = score_naar_procent(tekst, methode, inr, kolom);
        EXPECT_EQ(tekst, resultaat);
        return resultaat;
    }
};

TEST_F(Procentscore, AScoreAsAPercentageOfTheRoundMaximum)
{
    // 172,5 / 230 = 0.75, giving "75.00" with a point and two decimals. On the third line, 12.345
    // / 50 = 24.69.
    EXPECT_EQ(punten_naar_procent(QStringLiteral("172,5"), 5, 1), QStringLiteral("75.00"));
    EXPECT_EQ(punten_naar_procent(QStringLiteral("33"), 5, 2), QStringLiteral("33.00"));
    EXPECT_EQ(punten_naar_procent(QStringLiteral("12.345"), 5, 3), QStringLiteral("24.69"));
    // Method 6 reads column 2 as round 1, so 172.5 / 230 gives "75.00%".
    EXPECT_EQ(omgezet(QStringLiteral("172,5"), 6, 2), QStringLiteral("75.00%"));
}

TEST_F(Procentscore, TheMethodChoosesTheColumnsAndTheirRounds)
{
    // With a score of 46: 46 / 230 = 20% marks round 1, 46 / 100 = 46% marks round 2, and 46 / 50
    // = 92% marks round 3. An unchanged "46" means the method does not convert that column.
    const struct {
        int16_t methode, kolom;
        const char* verwacht;
    } gevallen[] = {
        {2, 2, "20.00%"},  {2, 4, "46.00%"}, {2, 6, "46"}, {2, 1, "46"}, {2, 3, "46"},
        {23, 4, "46.00%"}, {17, 2, "20.00%"}, {11, 4, "46.00%"}, {3, 2, "20.00%"}, {8, 4, "46.00%"}, {10, 2, "20.00%"},
        {5, 2, "20.00%"},  {5, 4, "46"},
        {6, 6, "92.00%"},  {9, 4, "46.00%"}, {9, 6, "92.00%"},
        {1, 2, "46"},      {19, 4, "46"},    {0, 2, "46"},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(omgezet(QStringLiteral("46"), geval.methode, geval.kolom), QString::fromLatin1(geval.verwacht))
            << geval.methode << "/" << geval.kolom;
}

TEST_F(Procentscore, NoPercentageWithoutAUsableMaximum)
{
    // A zero maximum still normalises the comma to a point, but gives no percentage.
    codeRubrieken::rubrieken[12].ttd[1] = QStringLiteral("0");
    EXPECT_EQ(punten_naar_procent(QStringLiteral("172,5"), 5, 1), QStringLiteral("172.5"));
    EXPECT_EQ(omgezet(QStringLiteral("172,5"), 6, 2), QStringLiteral("172.5%"));

    // A negative maximum leaves the text exactly as given, comma included.
    codeRubrieken::rubrieken[12].ttd[1] = QStringLiteral("-1");
    EXPECT_EQ(punten_naar_procent(QStringLiteral("172,5"), 5, 1), QStringLiteral("172,5"));

    // A rubric number of 0, 3001, empty or non-numeric leaves the score unchanged.
    for (const char* rubi : {"0", "3001", "", "x"}) {
        regelrecords[5] = QStringLiteral("rubi:") + QLatin1String(rubi);
        EXPECT_EQ(punten_naar_procent(QStringLiteral("172,5"), 5, 2), QStringLiteral("172,5")) << rubi;
    }
    EXPECT_EQ(punten_naar_procent(QStringLiteral("172,5"), 4001, 2), QStringLiteral("172,5"));
}

TEST_F(Procentscore, OnlyRubricBasedSchedulesThatAskForIt)
{
    // Empty input stays empty. Turning off rrtp or single sign-in disables the conversion
    // entirely.
    EXPECT_EQ(omgezet(QString(), 6, 2), QString());
    roosterinfo.rrtp = 0;
    EXPECT_EQ(omgezet(QStringLiteral("172,5"), 6, 2), QStringLiteral("172,5"));
    EXPECT_EQ(punten_naar_procent(QStringLiteral("172,5"), 5, 1), QStringLiteral("172,5"));
    roosterinfo.rrtp = 1;
    singlesignin = 0;
    EXPECT_EQ(omgezet(QStringLiteral("172,5"), 6, 2), QStringLiteral("172,5"));
}
