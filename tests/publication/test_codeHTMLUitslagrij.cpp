/*
 * Tests how codeHTMLUitslagrij::naarHTMbestand_uitslagrij turns one grid row into HTML table rows.
 * Row 0 gives the caption row and row 1 an entry row. The fixture starts from the state
 * SchoneToestand sets up, gives grid row 1 entry number 5 and rider Anna, and adds a rule record
 * for entry 5. Each test then sets publication flags and row flags and compares the lines written.
 * Column widths are whole percentages, each a visible column's share of the summed units, rounded
 * down. The grid, settings and default locale are shared state, so TearDown puts the C locale
 * back.
 */
#include "publication/codeHTMLUitslagrij.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"
#include "ranking/codeRangPerJury.h"
#include "support/SchoneToestand.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeHTMLUitslagrij::Rijvlaggen;

namespace {

class HTMLUitslagrij : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // The kolommen indexes are used on the next lines, so they are set up before any cell is
        // written.
        init_kolomnummers();
        roosterinfo.rdis = QStringLiteral("S");
        grdRooster().setCols(33);
        // Row 0 is rendered as the caption and row 1 as the entry under test.
        grdRooster().setRows(2);
        grdRooster().setTextMatrix(1, kolommen.inr, QStringLiteral("5"));
        grdRooster().setTextMatrix(1, kolommen.ruiter, QStringLiteral("Anna"));
        // Keyed by entry number 5, matching the inr cell. Its co: field comes out upper-cased as
        // AB12 in the Comb.nr. column.
        regelrecords[5] = QStringLiteral("pa:Bolero\tco:ab12\tld:NED - Nederland");
    }
    void TearDown() override
    {
        // ScoreCells switches the default locale per case. Restoring C here keeps decimal points
        // in every later test.
        QLocale::setDefault(QLocale::c());
        SchoneToestand::TearDown();
    }
    // Passes a fresh prize string and message list on each call and returns only the HTML lines.
    // The default is rank "1" with method 2.
    static QStringList schrijf(int rij, Rijvlaggen vlaggen = {}, QString rang = QStringLiteral("1"), int16_t manier = 2)
    {
        QStringList regels, meldingen;
        QString prijs;
        codeHTMLUitslagrij::naarHTMbestand_uitslagrij(rang, manier, 0, rij, vlaggen, prijs, regels, meldingen);
        return regels;
    }
};

} // namespace

TEST_F(HTMLUitslagrij, RankAloneTakesTheWholeWidth)
{
    // With no column flags set, only the rank column is shown, so its one unit is the whole width.
    EXPECT_EQ(schrijf(0, {}, QStringLiteral("Rang")),
              QStringList{"<tr class='rij-kop'><th align='right' width='100%'>Rang</th></tr>"});
}

TEST_F(HTMLUitslagrij, CaptionAndPrizeWinnerRowShareTheWidths)
{
    // 1 + 1 + 2 + 4 = 8 units: 12.5 % a unit, rounded down per column.
    publicatie_instellingen.inschrijfkolomvlag = true;
    publicatie_instellingen.combinatiekolomvlag = true;
    publicatie_instellingen.ruiternaamkolomvlag = true;
    EXPECT_EQ(schrijf(0, {}, QStringLiteral("Rang")),
              QStringList{"<tr class='rij-kop'><th align='right' width='12%'>Rang</th><th align='right' width='12%'>Inr</th>"
                          "<th align='left' width='25%'>Comb.nr.</th><th align='left' width='50%'>Ruiter</th></tr>"});
    // Row flags change only the markup. oneven picks class rij-oneven and prijswinnaar wraps every
    // cell in <b>, while the widths match the caption.
    Rijvlaggen vlaggen;
    vlaggen.oneven = true;
    vlaggen.prijswinnaar = true;
    EXPECT_EQ(schrijf(1, vlaggen),
              QStringList{"<tr class='rij-oneven'><td align='right' width='12%'><b>1</b></td>"
                          "<td align='right' width='12%'><b>5</b></td><td align='left' width='25%'><b>AB12</b></td>"
                          "<td align='left' width='50%'><b>Anna</b></td></tr>"});
}

TEST_F(HTMLUitslagrij, DoubleLinesDropSireSexAndAgeAndAddASecondLine)
{
    publicatie_instellingen.ruiternaamkolomvlag = true;
    publicatie_instellingen.diernaamkolomvlag = true;
    publicatie_instellingen.diergeslachtkolomvlag = true;
    publicatie_instellingen.dierleeftijdkolomvlag = true;
    publicatie_instellingen.diervaderkolomvlag = true;
    // Rank 1 unit plus rider and horse name 5 units each makes 11. 100/11 rounds down to 9 and
    // 500/11 to 45.
    publicatie_instellingen.algemeen_dubbeleregels = true;
    const QStringList kop = schrijf(0, {}, QStringLiteral("Rang"));
    ASSERT_EQ(kop.size(), 2);
    // 1 + 5 + 5 = 11 units.
    EXPECT_TRUE(kop[0].startsWith(QStringLiteral("<tr class='rij-kop'><th align='right' width='9%'>Rang</th>"
                                                 "<th align='left' width='45%'>Ruiter</th><th align='left' width='45%'>")))
        << kop[0].toStdString();
    // Exactly three header cells, so sire, sex and age are not on the first line.
    EXPECT_EQ(kop[0].count(QStringLiteral("<th")), 3);
    // The second line opens with a blank cell under the rank.
    EXPECT_TRUE(kop[1].startsWith(QStringLiteral("<tr class='rij-kop2'><th>&nbsp;</th><th align='left'>")));
    const QStringList rij = schrijf(1);
    ASSERT_EQ(rij.size(), 2);
    // Without oneven the row is even, and its second line gets class rij-even2.
    EXPECT_TRUE(rij[1].startsWith(QStringLiteral("<tr class='rij-even2'><td>&nbsp;</td><td align='left'>")));
    EXPECT_TRUE(rij[1].endsWith(QStringLiteral("</tr>")));
}

TEST_F(HTMLUitslagrij, ScoreCells)
{
    // One row of score cells per case. The expected four cells come out in the order a1, a2, b1,
    // b2.
    struct Geval {
        const char* naam;
        int16_t manier;
        QStringList a, b; // a1..a2, b1..b2
        bool hc, verbergen, komma;
        const char* verwacht; // the score and total cells, "|"-joined
    };
    const Geval gevallen[] = {
        {"hc met uitsluiting", 2, {"Uit2", "7.5"}, {"4", "65.250"}, true, false, false, "HC|&nbsp;|&nbsp;|&nbsp;"},
        {"hc niet gestart", 2, {"NG", ""}, {"", ""}, true, false, false, "NG|&nbsp;|&nbsp;|&nbsp;"},
        {"methode 14 kolom 2", 14, {"7", "7"}, {"", ""}, false, false, false, "7|7.0|&nbsp;|&nbsp;"},
        {"methode 14 halve punt", 14, {"7", "6.5"}, {"", ""}, false, false, false, "7|6.5|&nbsp;|&nbsp;"},
        {"komma", 2, {"4", "38.5"}, {"0", "65.250"}, false, false, true, "4|38,5|0|65,250"},
        {"verborgen", 2, {"4", ""}, {"", "65.25"}, false, true, false, "?|&nbsp;|&nbsp;|?"},
        {"hc verborgen", 2, {"4", ""}, {"", ""}, true, true, false, "?|&nbsp;|&nbsp;|&nbsp;"},
    };
    // Index 0 is left unused. Columns 1 and 2 of both kinds are switched on so that four score
    // cells exist.
    for (int k = 1; k <= 2; ++k) {
        publicatie_instellingen.puntenkolomvlag[size_t(k)] = true;
        publicatie_instellingen.totaalkolomvlag[size_t(k)] = true;
    }
    for (const Geval& g : gevallen) {
        // Score formatting follows the default locale. Under Dutch, "38.5" becomes "38,5" and
        // "65.250" keeps its three digits as "65,250".
        QLocale::setDefault(g.komma ? QLocale(QLocale::Dutch, QLocale::Netherlands) : QLocale::c());
        for (int k = 1; k <= 2; ++k) {
            grdRooster().setTextMatrix(1, kolommen.a[size_t(k)], g.a[k - 1]);
            grdRooster().setTextMatrix(1, kolommen.b[size_t(k)], g.b[k - 1]);
        }
        Rijvlaggen vlaggen;
        vlaggen.hc = g.hc;
        vlaggen.verbergen = g.verbergen;
        QStringList cellen;
        const QString regel = schrijf(1, vlaggen, QStringLiteral("1"), g.manier).value(0);
        // Splitting on "</td>" puts the rank cell first, so mid(1, 4) skips it. section() then
        // drops the opening td tag up to its first '>'.
        for (const QString& cel : regel.split(QStringLiteral("</td>")).mid(1, 4))
            cellen << cel.section(u'>', 1);
        EXPECT_EQ(cellen.join(u'|'), QString::fromLatin1(g.verwacht)) << g.naam;
        // "?" appears in the row exactly when the row is hidden, in both the HC and the plain
        // cases.
        EXPECT_EQ(regel.contains(QStringLiteral(">?</td>")), g.verbergen) << g.naam;
    }
}

TEST_F(HTMLUitslagrij, BadgesPaidDotAndEscapedNames)
{
    publicatie_instellingen.ruiternaamkolomvlag = true;
    publicatie_instellingen.factuurvoldaankolomvlag = true;
    // Markup in a name must come out escaped, not rendered.
    grdRooster().setTextMatrix(1, kolommen.ruiter, QStringLiteral("<b>Jan</b> & Co"));
    grdRooster().setTextMatrix(1, kolommen.restbedrag, QStringLiteral("0"));
    Rijvlaggen vlaggen;
    vlaggen.live = true;
    vlaggen.nieuw = true;
    const QString regel = schrijf(1, vlaggen).value(0);
    // With both live and nieuw set, only the red LIVE badge is written before the rank.
    EXPECT_TRUE(regel.contains(QStringLiteral("background-color:#FF0000'>&nbsp;LIVE&nbsp;</span> 1</td>")));
    EXPECT_FALSE(regel.contains(QStringLiteral("NEW")));
    EXPECT_TRUE(regel.contains(QStringLiteral(">&lt;b&gt;Jan&lt;/b&gt; &amp; Co</td>"))) << regel.toStdString();
    // Any remaining amount, "0" too, is unpaid.
    EXPECT_TRUE(regel.contains(QStringLiteral("<font color='#FF0000'> &#9679; </font>")));
    // An empty remaining amount counts as paid, which gives the green dot.
    grdRooster().setTextMatrix(1, kolommen.restbedrag, QString());
    vlaggen.live = false;
    const QString betaald = schrijf(1, vlaggen).value(0);
    EXPECT_TRUE(betaald.contains(QStringLiteral("#00AA00'>&nbsp;NEW&nbsp;</span> 1</td>")));
    EXPECT_TRUE(betaald.contains(QStringLiteral("<font color='#00FF00'> &#9679; </font>")));
    // A hidden rank shows "?", and a blank one "&nbsp;".
    vlaggen.nieuw = false;
    vlaggen.verbergen = true;
    // An empty rank string is passed here, so the rank cell depends only on verbergen.
    EXPECT_TRUE(schrijf(1, vlaggen, QString()).value(0).contains(QStringLiteral("width='16%'>?</td>")));
    vlaggen.verbergen = false;
    EXPECT_TRUE(schrijf(1, vlaggen, QString()).value(0).contains(QStringLiteral("width='16%'>&nbsp;</td>")));
}

TEST_F(HTMLUitslagrij, JudgeColumnsFollowTheFinalScore)
{
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rajl = 2;
    // The "<" in this judge heading checks that the caption escapes it as "&lt;".
    roosterinfo.rjp[1] = QStringLiteral("C<");
    roosterinfo.rjp[2] = QStringLiteral("E");
    publicatie_instellingen.toonjuryscoreskolomvlag = true;
    publicatie_instellingen.puntenkolomvlag[1] = true;
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("65.5"));
    // Judge scores for entry 5, one "n_s" field per judge. With decimalen 2 they print as 65.50
    // and 66.00.
    juryscoresregels[5] = QStringLiteral("1_s:65.5\t2_s:66");
    const QString kop = schrijf(0, {}, QStringLiteral("Rang"), 0).value(0);
    EXPECT_TRUE(kop.endsWith(QStringLiteral("<th align='right' width='25%'>C&lt;</th><th align='right' width='25%'>E</th></tr>")))
        << kop.toStdString();
    Rijvlaggen vlaggen;
    vlaggen.decimalen = 2;
    EXPECT_TRUE(schrijf(1, vlaggen, QStringLiteral("1"), 0).value(0).endsWith(
        QStringLiteral(">65.5</td><td align='right' width='25%'>65.50</td><td align='right' width='25%'>66.00</td></tr>")));
    // The judges' ranks follow the totals, or stand on the second line with double lines.
    codeRangPerJury::grdRangPerJury().AddItem(QStringLiteral("5\t3\t1"));
    publicatie_instellingen.toonjuryrangordeskolomvlag = true;
    EXPECT_TRUE(schrijf(1, vlaggen, QStringLiteral("1"), 0).value(0).endsWith(
        QStringLiteral(">65.50 (3)</td><td align='right' width='25%'>66.00 (1)</td></tr>")));
    publicatie_instellingen.algemeen_dubbeleregels = true;
    // With double lines the totals stay bare on line one and the ranks move to right-aligned cells
    // on line two.
    const QStringList dubbel = schrijf(1, vlaggen, QStringLiteral("1"), 0);
    ASSERT_EQ(dubbel.size(), 2);
    EXPECT_TRUE(dubbel[0].contains(QStringLiteral(">65.50</td>")));
    EXPECT_TRUE(dubbel[1].endsWith(QStringLiteral("<td align='right'>(3)</td><td align='right'>(1)</td></tr>")))
        << dubbel[1].toStdString();
    publicatie_instellingen.algemeen_dubbeleregels = false;
    // An HC entry shows no judge totals.
    vlaggen.hc = true;
    // HC fills the score cell and leaves both judge cells blank.
    EXPECT_TRUE(schrijf(1, vlaggen, QStringLiteral("1"), 0).value(0).endsWith(
        QStringLiteral(">HC</td><td align='right' width='25%'>&nbsp;</td><td align='right' width='25%'>&nbsp;</td></tr>")));
}
