/*
 * Checks how start-list rows, and a whole start list, are written to RTF from the schedule grid.
 * SetUp fills grid rows 1 to 8 with a start number, entry number 10+r and a rider, and stores a
 * tab-separated key:value record under each entry number. The horse and the other entry fields are
 * looked up through that number. rijen writes one grid row and keeps only its cell lines, so the
 * expectations compare just the cell text.
 */
#include "output/codeRTFStartlijst.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/tROOSTERINFO.h"
#include "support/SchoneToestand.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeRTF;
using namespace codeHippodar;

namespace {

// Prefix of every cell line; regel adds the bold word, if any, and the braced cells.
const QString KOP = QStringLiteral("\\widctlpar\\intbl\\adjustright \\plain\\f0\\fs20");

class RtfStartlijst : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // This date shows as 01-06-2024 in the signature line.
        zet_klok_voor_test(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        init_kolomnummers();
        auto& v = publicatie_instellingen;
        v.lijstsoort = QStringLiteral("startlijst");
        v.voorkolomvlag2 = v.ruiternaamkolomvlag = v.diernaamkolomvlag = true;
        v.papierstand = QStringLiteral("portrait");
        v.algemeen_fontname = QStringLiteral("Liberation Sans");
        // One column per known column number, and one fixed caption row above eight entries.
        FlexGrid& g = grdRooster();
        g.setCols(kolommen.laatste + 1);
        g.setRows(9);
        g.setFixedRows(1);
        g.setTextMatrix(0, kolommen.nr, QStringLiteral("Start"));
        g.setTextMatrix(0, kolommen.paard, QStringLiteral("Paard"));
        for (int r = 1; r <= 8; ++r) {
            g.setTextMatrix(r, kolommen.nr, QString::number(r));
            g.setTextMatrix(r, kolommen.inr, QString::number(10 + r));
            g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(r));
            // pa feeds the horse cell and ei the small owner cell of two-line rows. The text
            // before " - " in ld names the flag file.
            regelrecords[size_t(10 + r)] = QStringLiteral("pa:Paard %1\tld:NED - Nederland\tei:Eig %1\tva:Vader %1").arg(r);
        }
    }
    void TearDown() override
    {
        zet_klok_voor_test(std::nullopt);
        SchoneToestand::TearDown();
    }

    // The cell lines of the table, without the row definitions and row ends.
    QStringList rijen(int16_t rij, bool hc = false)
    {
        RTFbestand bestand;
        // The last argument marks the row as HC, which puts "(HC) " before the rider.
        naarRTFbestand_startlijstrij(bestand, grdRooster(), rij, hc);
        return inhoud(bestand);
    }
    // Cell lines are picked out by their prefix: row definitions start with \trowd, and row ends
    // lack " \plain".
    static QStringList inhoud(const RTFbestand& bestand)
    {
        QStringList uit;
        for (const QString& r : bestand.regels())
            if (r.startsWith(QStringLiteral("\\widctlpar\\intbl\\adjustright \\plain")))
                uit << r;
        return uit;
    }
    static QString regel(const QString& vet, const QString& cellen) { return KOP + vet + " {" + cellen + "}"; }
};

} // namespace

TEST_F(RtfStartlijst, CaptionAndEntryOnOneLine)
{
    // Row 0 is the bold caption row, and the rider text in other rows is escaped.
    grdRooster().setTextMatrix(2, kolommen.ruiter, QStringLiteral("Jan {de} \\Wit"));
    EXPECT_EQ(rijen(0), QStringList({regel("\\b", "\\qr Start\\cell \\ql Ruiter\\cell \\ql Paard\\cell ")}));
    EXPECT_EQ(rijen(2), QStringList({regel("", "\\qr 2\\cell \\ql Jan \\{de\\} \\\\Wit\\cell \\ql Paard 2\\cell ")}));
    EXPECT_EQ(rijen(1, true), QStringList({regel("", "\\qr 1\\cell \\ql (HC) Ruiter 1\\cell \\ql Paard 1\\cell ")}));
}

TEST_F(RtfStartlijst, AsteriskPauseAndOutOfRangeEntries)
{
    auto& v = publicatie_instellingen;
    v.woonplaatskolomvlag = true;
    FlexGrid& g = grdRooster();
    g.setTextMatrix(1, kolommen.ruiter, QStringLiteral("*Ruiter 1"));
    g.setTextMatrix(2, kolommen.inr, QStringLiteral("p"));
    g.setTextMatrix(2, kolommen.ruiter, QStringLiteral("PAUZE"));
    g.setTextMatrix(3, kolommen.inr, QStringLiteral("4001"));
    // Record 0 is the record a pause row reads.
    regelrecords[0] = QStringLiteral("wp:Nergens");

    // Without entries lacking a start card the asterisk row is its number and empty cells.
    EXPECT_EQ(rijen(1), QStringList({regel("", "\\qr 1\\cell \\cell \\cell \\cell ")}));
    v.deelnemerszonderstartkaart = true;
    // With the setting on, the starred rider prints as given, asterisk kept.
    EXPECT_EQ(rijen(1), QStringList({regel("", "\\qr 1\\cell \\ql *Ruiter 1\\cell \\ql Paard 1\\cell \\ql \\cell ")}));
    // A pause row: the grid's rider text without "(HC) ", no horse, entry record 0.
    EXPECT_EQ(rijen(2, true), QStringList({regel("", "\\qr 2\\cell \\ql PAUZE\\cell \\ql \\cell \\ql Nergens\\cell ")}));
    // An entry number beyond the records: empty record cells.
    EXPECT_EQ(rijen(3), QStringList({regel("", "\\qr 3\\cell \\ql Ruiter 3\\cell \\ql \\cell \\ql \\cell ")}));

    v.deelnemerszonderstartkaart = false;
    v.algemeen_dubbeleregels = true;
    v.diereigenaarkolomvlag = true;
    // In two-line mode the asterisk row's second line also holds only empty cells.
    const QStringList twee = rijen(1);
    ASSERT_EQ(twee.size(), 2);
    EXPECT_EQ(twee[1], regel("", "\\cell \\cell \\cell \\cell "));
}

TEST_F(RtfStartlijst, TwoLinesPerEntryAndTheFirstLineBold)
{
    auto& v = publicatie_instellingen;
    v.algemeen_dubbeleregels = true;
    v.diereigenaarkolomvlag = true;
    // Sex, age and sire have no place in two-line rows.
    v.diergeslachtkolomvlag = v.dierleeftijdkolomvlag = v.diervaderkolomvlag = true;

    // Without algemeen_eersteregelbold both caption lines are bold and entry lines are not. Each
    // second line starts with an empty cell under the number and uses the small font.
    const QStringList kop = rijen(0);
    ASSERT_EQ(kop.size(), 2);
    EXPECT_TRUE(kop[0].startsWith(KOP + "\\b {\\qr Start\\cell \\ql Ruiter\\cell \\ql "));
    EXPECT_EQ(kop[0].count(QStringLiteral("\\cell ")), 3);
    EXPECT_TRUE(kop[1].startsWith(KOP + "\\b {\\cell \\ql  \\fs16"));
    const QStringList rij = rijen(1);
    ASSERT_EQ(rij.size(), 2);
    EXPECT_TRUE(rij[0].startsWith(KOP + " {\\qr 1\\cell \\ql Ruiter 1\\cell \\ql Paard 1"));
    EXPECT_TRUE(rij[1].startsWith(KOP + " {\\cell \\ql  \\fs16Eig 1 \\fs20\\cell \\ql  \\fs16"));
    EXPECT_EQ(rij[1].count(QStringLiteral("\\cell ")), 3);

    // With the setting on, only the first line of the caption and of each entry is bold.
    v.algemeen_eersteregelbold = true;
    EXPECT_TRUE(rijen(0)[0].startsWith(KOP + "\\b {"));
    EXPECT_TRUE(rijen(0)[1].startsWith(KOP + " {"));
    EXPECT_TRUE(rijen(1)[0].startsWith(KOP + "\\b {"));
    EXPECT_TRUE(rijen(1)[1].startsWith(KOP + " {"));
}

TEST_F(RtfStartlijst, FlagCellHoldsThePictureUnescaped)
{
    QTemporaryDir map;
    // The flag file is looked up in PAD_FLAGS; the NED code comes from the record's ld field.
    paden[PAD_FLAGS] = map.path() + u'/';
    testfiles::write_bytes(map.filePath(QStringLiteral("NED.gif.rtf")), "{\\rtf1{\\pict\\pngblip 0a}}");
    publicatie_instellingen.landvlagkolomvlag = true;
    // The caption gets an empty flag cell, and the entry's flag cell holds the scaled picture with
    // its braces unescaped.
    EXPECT_EQ(rijen(0), QStringList({regel("\\b", "\\qr Start\\cell \\ql Ruiter\\cell \\ql Paard\\cell \\ql \\cell ")}));
    EXPECT_EQ(rijen(1), QStringList({regel("", "\\qr 1\\cell \\ql Ruiter 1\\cell \\ql Paard 1\\cell "
                                               "\\ql {\\pict\\picscalex70\\picscaley70\\pngblip 0a}\\cell ")}));
}

TEST_F(RtfStartlijst, BodyWithTheSelectedRowsOnly)
{
    auto& v = publicatie_instellingen;
    // Only grid rows 5 to 8 are written, after the caption.
    v.alleen_selectie = true;
    v.selectie_vanaf = 8; // high to low works the same
    v.selectie_tot = 5;
    v.juryledenvermeldenvlag = true;
    v.jurykladlijst = true;
    roosterinfo.roms = QStringLiteral("Rubriek 4");
    roosterinfo.rvoet = QStringLiteral("Tot ziens");
    roosterinfo.rjn[1] = QStringLiteral("Anna");
    // rajl 1 gives exactly one signature line, with underscores for the missing code.
    roosterinfo.rajl = 1;

    RTFbestand bestand;
    startlijst_naar_RTF(bestand, grdRooster());
    const QStringList& r = bestand.regels();
    QStringList eerste_cellen;
    for (const QString& regel : inhoud(bestand))
        eerste_cellen << regel.section(QStringLiteral("\\cell "), 0, 0).section(u'{', 1);
    EXPECT_EQ(eerste_cellen, QStringList({"\\qr Start", "\\qr 5", "\\qr 6", "\\qr 7", "\\qr 8"}));
    ASSERT_GE(r.size(), 6);
    // The list opens with the rubric name and the jury line, each followed by an empty paragraph.
    EXPECT_EQ(r.mid(0, 4), QStringList({"\\pard\\plain\\f0\\fs20 Rubriek 4\\par", "\\par",
                                       "\\pard\\plain\\f0\\fs20 Jury: Anna\\par", "\\par"}));
    // The table closes with a bare \pard, followed by the footer and the signature.
    const qsizetype einde = r.lastIndexOf(QStringLiteral("\\pard"));
    ASSERT_GT(einde, 0);
    EXPECT_EQ(r.mid(einde), QStringList({"\\pard", "\\par", "\\pard\\plain\\f0\\fs20 Tot ziens\\par", "\\par",
                                         "\\pard\\plain\\f0\\fs20 Vastgesteld door de jury  Anna  (_________)  op  "
                                         "01-06-2024  _____________________\\par",
                                         "\\par"}));
}
