#include "output/codeRTFTabelrij.h"

#include "core/codeHippodar.h"
#include "core/tOPMAAK.h"
#include "model/tROOSTERINFO.h"
#include "support/SchoneToestand.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace codeRTF;
using namespace codeHippodar;

namespace {

const QString KAAL = QStringLiteral("\\trowd\\trgaph70\\trleft-70");

class Tabelrij : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        auto& v = publicatie_instellingen;
        v.lijstsoort = QStringLiteral("startlijst");
        v.voorkolomvlag2 = v.ruiternaamkolomvlag = v.diernaamkolomvlag = true;
        v.papierstand = QStringLiteral("portrait");
        v.algemeen_fontname = QStringLiteral("Liberation Sans");
        for (tOPMAAK* o : {&codeOpmaak::opmaak_startlijst, &codeOpmaak::opmaak_uitslag})
            o->linkermarge = o->rechtermarge = QStringLiteral("20");
    }

    QString definitie(const QString& soort = QStringLiteral("startlijst"), bool jury = false, bool kop = false,
                      int16_t regel = 1)
    {
        RTFbestand bestand;
        rtf_tabelrij_definitie(soort, bestand, jury, publicatie_instellingen.papierstand, false, kop, regel);
        EXPECT_EQ(bestand.regels().size(), 1);
        return bestand.regels().value(0);
    }

    static QList<int> randen(const QString& regel)
    {
        QList<int> uit;
        static const QRegularExpression cellx(QStringLiteral("\\\\cellx(-?\\d+)"));
        for (const auto& m : cellx.globalMatch(regel))
            uit << m.captured(1).toInt();
        return uit;
    }

    // The score-cell width at 10 pt as the definition measures it.
    static double S() { return picVoorbeeld.TextWidth(QStringLiteral("200.000")) / 567.0 + 0.4; }
};

} // namespace

TEST_F(Tabelrij, StartListOnPortraitPaperKeepsTenPoint)
{
    EXPECT_EQ(definitie(), KAAL + "\\cellx1077\\cellx5355\\cellx9633");
    EXPECT_EQ(rtf_fontgrootte, "\\fs20");
    EXPECT_EQ(rtf_fontgrootte_klein, "\\fs16");
    // The measuring surface keeps the document font at 9 pt.
    EXPECT_EQ(picVoorbeeld.FontName, "Liberation Sans");
    EXPECT_EQ(picVoorbeeld.FontSize, 9);
}

TEST_F(Tabelrij, FontStepsDownOnceOrTwiceAsTheWeightedColumnsNarrow)
{
    auto& v = publicatie_instellingen;
    // Weight 30: a weight-6 column of 1710 twips steps to 9 pt and fits there.
    v.verenigingkolomvlag = v.kringkolomvlag = v.verplaatskolomvlag = true;
    EXPECT_EQ(randen(definitie()), QList<int>({969, 969 + 1728, 969 + 2 * 1728, 969 + 3 * 1728, 969 + 4 * 1728, 969 + 5 * 1728}));
    EXPECT_EQ(rtf_fontgrootte, "\\fs18");
    EXPECT_EQ(rtf_fontgrootte_klein, "\\fs14");

    // A wide result table steps to 8 pt: U 453, V 226.
    v = {};
    v.lijstsoort = QStringLiteral("uitslag");
    v.papierstand = QStringLiteral("portrait");
    v.voorkolomvlag2 = v.inschrijfkolomvlag = v.combinatiekolomvlag = v.ruiternaamkolomvlag = v.diernaamkolomvlag = true;
    v.diervaderkolomvlag = v.verenigingkolomvlag = v.woonplaatskolomvlag = v.landvoluitkolomvlag = true;
    EXPECT_EQ(randen(definitie(QStringLiteral("uitslag"))),
              QList<int>({543, 996, 1947, 3303, 4659, 6015, 7371, 8501, 9631}));
    EXPECT_EQ(rtf_fontgrootte, "\\fs16");
    EXPECT_EQ(rtf_fontgrootte_klein, "\\fs13");

    // Even when nothing fits the sizes stay at 8 pt, and the weighted columns get nothing rather
    // than a falling right edge.
    v.factuurvoldaankolomvlag = v.rubriekidkolomvlag = v.klassekolomvlag = v.categoriekolomvlag = true;
    v.spoorbreedtekolomvlag = v.proefnummerkolomvlag = v.landafkortingkolomvlag = v.landvlagkolomvlag = true;
    v.prijzengeldkolomvlag = v.hoofdstelkolomvlag = true;
    v.puntenkolomvlag.fill(true);
    v.totaalkolomvlag.fill(true);
    codeOpmaak::opmaak_uitslag.linkermarge = codeOpmaak::opmaak_uitslag.rechtermarge = QStringLiteral("60");
    const QList<int> r = randen(definitie(QStringLiteral("uitslag")));
    EXPECT_EQ(rtf_fontgrootte, "\\fs16");
    ASSERT_GT(r.size(), 20);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    EXPECT_EQ(r[3], r[4]); // rider and horse: no width left
}

TEST_F(Tabelrij, PaperAndMarginsByKind)
{
    struct Geval {
        const char* soort;
        const char* papier;
        const char* startmarge;
        int laatste_rand;
    };
    // V = Int((A - 1.9) x 567 / 12); the last edge is 1077 + 12 V.
    const Geval gevallen[] = {
        {"startlijst", "landscape", "20", 1077 + 12 * 1124}, // 29.7 cm wide
        {"startlijst", "Portrait", "20", 1077 + 12 * 1124},  // only "portrait" is portrait
        {"startlijst", "portrait", "30", 1077 + 12 * 618},   // 3 cm margins from the start-list layout
        {"startlijst", "portrait", "abc", 1077 + 12 * 902},  // not a number: no margin
        {"anders", "portrait", "50", 1077 + 12 * 713},       // other kinds: 2 cm whatever the layouts say
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.soort) + " " + g.papier + " " + g.startmarge);
        publicatie_instellingen.papierstand = QString::fromLatin1(g.papier);
        codeOpmaak::opmaak_startlijst.linkermarge = codeOpmaak::opmaak_startlijst.rechtermarge = QString::fromLatin1(g.startmarge);
        EXPECT_EQ(randen(definitie(QString::fromLatin1(g.soort))).value(2), g.laatste_rand);
    }
}

TEST_F(Tabelrij, BordersAndShading)
{
    auto& v = publicatie_instellingen;
    const QString alle = QStringLiteral("\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs");
    const QString zonder_onder = QStringLiteral("\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs");
    const QString zonder_boven = QStringLiteral("\\clbrdrl\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs");

    // Lines off and no header colours: bare edges, also on a caption row.
    EXPECT_EQ(definitie(QStringLiteral("startlijst"), false, true), KAAL + "\\cellx1077\\cellx5355\\cellx9633");

    // Header colours shade the caption row only, lines or not.
    v.algemeen_koprijkleuren = true;
    EXPECT_EQ(definitie(QStringLiteral("startlijst"), false, true),
              KAAL + "\\clcbpat3\\cellx1077\\clcbpat3\\cellx5355\\clcbpat3\\cellx9633");
    EXPECT_EQ(definitie(), KAAL + "\\cellx1077\\cellx5355\\cellx9633");

    v.algemeen_tabellijnen = true;
    EXPECT_EQ(definitie(QStringLiteral("startlijst"), false, true),
              KAAL + alle + "\\clcbpat3\\cellx1077" + alle + "\\clcbpat3\\cellx5355" + alle + "\\clcbpat3\\cellx9633");

    // Two lines per entry frame one box: line 1 without bottom, line 2 without top; rider and horse
    // weigh 7 (V 611) and the sex, age and sire columns go.
    v.algemeen_dubbeleregels = true;
    v.diergeslachtkolomvlag = v.dierleeftijdkolomvlag = v.diervaderkolomvlag = true;
    EXPECT_EQ(definitie(QStringLiteral("startlijst"), false, false, 1),
              KAAL + zonder_onder + "\\cellx1077" + zonder_onder + "\\cellx5354" + zonder_onder + "\\cellx9631");
    EXPECT_EQ(definitie(QStringLiteral("startlijst"), false, false, 2),
              KAAL + zonder_boven + "\\cellx1077" + zonder_boven + "\\cellx5354" + zonder_boven + "\\cellx9631");
}

TEST_F(Tabelrij, JudgeCellsOnlyForResultRowsOfADressageSchedule)
{
    auto& v = publicatie_instellingen;
    v.lijstsoort = QStringLiteral("uitslag");
    v.voorkolomvlag2 = false;
    v.toonjuryscoreskolomvlag = true;
    v.puntenkolomvlag[1] = v.puntenkolomvlag[2] = true;
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rajl = 3;

    const QList<int> start = randen(definitie(QStringLiteral("uitslag"), false));
    ASSERT_EQ(start.size(), 4); // rider, horse and two scores: the start-list rows have no judge cells

    const QList<int> een = randen(definitie(QStringLiteral("uitslag"), true));
    ASSERT_EQ(een.size(), 7);
    const double s = S();
    const double s2 = s + picVoorbeeld.TextWidth(QStringLiteral(" (99)")) / 567.0;
    const QString fs = rtf_fontgrootte;
    const int U = fs == u"\\fs20" ? 567 : fs == u"\\fs18" ? 510 : 453;
    EXPECT_EQ(een[3] - een[2], int(s2 * U)); // judge cells hold "200.000" and " (99)"
    EXPECT_EQ(een[5] - een[4], int(s2 * U));
    EXPECT_EQ(een[6] - een[5], int(s * U));  // score 2

    // With two lines per entry the rank goes to line 2 and a judge cell is as wide as a score cell.
    v.algemeen_dubbeleregels = true;
    const QList<int> twee = randen(definitie(QStringLiteral("uitslag"), true));
    ASSERT_EQ(twee.size(), 7);
    const int U2 = rtf_fontgrootte == u"\\fs20" ? 567 : rtf_fontgrootte == u"\\fs18" ? 510 : 453;
    EXPECT_EQ(twee[3] - twee[2], int(s * U2));

    // Not dressage: no judge cells.
    roosterinfo.rdis = QStringLiteral("S");
    EXPECT_EQ(randen(definitie(QStringLiteral("uitslag"), true)).size(), 4);
}

TEST_F(Tabelrij, BackNumberCellFollowsTheHeadNumberInResultRowsOnly)
{
    auto& v = publicatie_instellingen;
    v.hoofdstelkolomvlag = v.rugnummerkolomvlag = true;
    EXPECT_EQ(randen(definitie(QStringLiteral("startlijst"), false)).size(), 4);
    const QList<int> r = randen(definitie(QStringLiteral("startlijst"), true));
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[1] - r[0], r[2] - r[1]); // head number and back number: 1.0 cm each
}
