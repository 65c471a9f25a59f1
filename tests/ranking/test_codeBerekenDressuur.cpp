#include "ranking/codeBerekenDressuur.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tROOSTERINFO.h"

#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using namespace codeHippodar;
using codeBerekenDressuur::controleer_jurypunten_compleet;

namespace {

class Jurypunten : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        roosternummer = 5;
        roosterinfo.rdis = QStringLiteral("D");
        roosterinfo.roms = QStringLiteral("L1 dressuur");
        roosterinfo.rajl = 3;
        grdRooster().setCols(33);
        grdRooster().setRows(1);
    }
    static void deelnemer(const QString& inr, const QString& naam, const QString& items)
    {
        FlexGrid& g = grdRooster();
        g.setRows(g.Rows() + 1);
        g.setTextMatrix(g.Rows() - 1, kolommen.inr, inr);
        const int16_t n = int16_t(inr.toInt());
        if (n >= 1) {
            regelrecords[size_t(n)] = QStringLiteral("na:") + naam + QStringLiteral("\tpa:Bles");
            zet_scores_dressuur(n, roosternummer, items);
        }
    }
    ScriptedUi ui;
};

TEST_F(Jurypunten, ListsOnlyEntriesThatSomeButNotAllJudgesMarked)
{
    deelnemer("1", "Twee", "1_s:20\t2_s:21\tnot:1_s");
    deelnemer("2", "Alle", "1_s:20\t2_s:21\t3_s:19");
    deelnemer("3", "Geen", "");
    deelnemer("4", "Vier", "1_s:20\t2_s:\t4_s:22\t1_sx:3"); // empty, judge 4 and other keys do not count
    deelnemer("0", "Nul", "");
    ui.answer(vb::vbCancel);
    EXPECT_FALSE(controleer_jurypunten_compleet(QStringLiteral("Sub test")));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first(),
              QStringLiteral("Voor rooster 5: L1 dressuur\r\n\r\nZijn bij de volgende deelnemer(s) in de rekenmachine niet "
                             "voor alle juryleden de punten ingevuld.\r\n\r\nTwee met Bles\r\nVier met Bles\r\n\r\nDoorgaan?"));
    ui.answer(vb::vbOK);
    EXPECT_TRUE(controleer_jurypunten_compleet(QStringLiteral("Sub test")));
}

TEST_F(Jurypunten, JumpingAndCompleteSchedulesNeverAsk)
{
    deelnemer("1", "Twee", "1_s:20");
    for (const char* d : {"S", "MV"}) {
        roosterinfo.rdis = QString::fromLatin1(d);
        EXPECT_TRUE(controleer_jurypunten_compleet(QString()));
    }
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rajl = 1;
    EXPECT_TRUE(controleer_jurypunten_compleet(QString()));
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
