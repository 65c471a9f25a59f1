/*
 * Drives the RTF result writer end to end against a temporary documents folder and a fixed clock.
 * Each test fills the shared schedule grid, entry records and publication settings. It then either
 * renders single rows through naarRTFbestand_uitslagrij or writes a whole document with
 * uitslag_naar_RTF and reads it back as CRLF-separated lines. The fixture replaces the
 * output-options dialog with a hook that counts calls and cancels on demand; TearDown removes that
 * hook, the writer override and the fixed clock so nothing leaks into the next test. Helpers pick
 * out cell lines, spot separator rows and reduce a table to rider names with a bold mark, so most
 * assertions compare order and layout; one test compares the whole file byte for byte.
 */
#include "output/codeRTFUitslag.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/tOPMAAK.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Uitvoeropties.h"
#include "output/codeRTF.h"
#include "ranking/codeRangPerJury.h"
#include "ranking/codeScoresSpringen.h"
#include "support/FailDevice.h"
#include "support/RecordingMainWindowServices.h"
#include "support/RecordingShell.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeRTF;
using namespace codeHippodar;

namespace {

// Prefix of a table cell line at the default font size; a bold row adds \b right after it, which
// the bold checks rely on.
const QString KOP = QStringLiteral("\\widctlpar\\intbl\\adjustright \\plain\\f0\\fs20");

// Read by the options-dialog hook: when set, the hook reports cancel and uitslag_naar_RTF writes
// nothing.
bool dialoog_annuleren = false;
// How many times the options dialog was shown in the current test; reset in SetUp.
int dialogen = 0;

class RtfUitslag : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // The document carries the time it was made, so the golden comparison depends on this
        // exact moment.
        zet_klok_voor_test(QDateTime(QDate(2024, 6, 1), QTime(14, 30, 5)));
        dialoog_annuleren = false;
        dialogen = 0;
        // Stands in for the options window: it counts the call and passes dialoog_annuleren on
        // through the shared geannuleerd flag.
        Uitvoeropties::registreer_uitvoeropties_venster([](QWidget*) {
            ++dialogen;
            geannuleerd = dialoog_annuleren;
        });
        // Documents go into the temporary directory; document() builds the same path, so the
        // folder name must match.
        paden[PAD_GEBRUIKER_DOCUMENTEN] = map.path() + QStringLiteral("/documenten/");
        // Column numbers must be set before rijen() uses kolommen to size and fill the grid.
        init_kolomnummers();
        // Schedule 7 gives the file name uitslag007.rtf that document() reads by default.
        roosternummer = 7;
        auto& v = publicatie_instellingen;
        // Portrait paper, the result list type and the rider and horse name columns form the
        // baseline that each test changes from.
        v.papierstand = QStringLiteral("portrait");
        v.algemeen_fontname = QStringLiteral("Liberation Sans");
        v.lijstsoort = QStringLiteral("uitslag");
        v.voorkolomvlag2 = true;
        v.ruiternaamkolomvlag = v.diernaamkolomvlag = true;
        // Jumping, two rounds, entries of class L/B ranked in their order, two prize places.
        roosterinfo.rid = QStringLiteral("R1");
        roosterinfo.roms = QStringLiteral("Rubriek 4");
        roosterinfo.rdis = QStringLiteral("S");
        roosterinfo.rcom = 2;
        roosterinfo.rajl = 1;
        roosterinfo.rhcapu = 1;
        // Groups are written as *class/category*; the records' sk:L and ca:B put every entry into
        // this single L/B group.
        roosterinfo.rhcap = QStringLiteral("*L/B*");
        // Two prize places: the first two rows are bold and the separator follows the second, as
        // the selector test expects for case 0.
        roosterinfo.rprijzen1op4 = 2;
        roosterinfo.rprijzenaantal = QStringLiteral("2");
        // Four entries, filled in after the settings above.
        rijen(4);
    }
    void TearDown() override
    {
        // An empty writer puts back the default file writer after the test that swaps in a failing
        // one.
        zet_uitslagschrijver_voor_test({});
        Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
        zet_klok_voor_test(std::nullopt);
        SchoneToestand::TearDown();
    }
    // Builds a caption row and n entries. Row r gets start number 100+r, entry number r, a
    // first-round score of 0, a second-round score of 60+r and an entry record with class L,
    // category B and matching names. Example: row 2 holds 102, 2, "Ruiter 2", 0 and 62.
    static void rijen(int n)
    {
        FlexGrid& g = grdRooster();
        g.setCols(kolommen.laatste + 1);
        g.setRows(n + 1);
        g.setFixedRows(1);
        g.setTextMatrix(0, kolommen.nr, QStringLiteral("Start"));
        g.setTextMatrix(0, kolommen.paard, QStringLiteral("Paard"));
        for (int r = 1; r <= n; ++r) {
            g.setTextMatrix(r, kolommen.nr, QString::number(100 + r));
            g.setTextMatrix(r, kolommen.inr, QString::number(r));
            g.setTextMatrix(r, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(r));
            g.setTextMatrix(r, kolommen.a[1], QStringLiteral("0"));
            g.setTextMatrix(r, kolommen.a[2], QString::number(60 + r));
            // The records are keyed by entry number, which here equals the grid row; the group and
            // note tests change them by that number.
            regelrecords[size_t(r)] = QStringLiteral("sk:L\tca:B\tco:%1\tna:Ruiter %1\tpa:Paard %1").arg(r);
        }
    }
    // Path of the written document; the default name matches schedule 7.
    QString document(const QString& naam = QStringLiteral("uitslag007.rtf")) const
    {
        return map.path() + QStringLiteral("/documenten/") + naam;
    }
    QStringList regels() const
    {
        // Read byte for byte as Latin-1 and split on CRLF, so each element is one line as written.
        return QString::fromLatin1(testfiles::read_bytes(document())).split(QStringLiteral("\r\n"));
    }
    // The cell lines of the document's tables.
    QStringList tabelregels() const { return celregels(regels()); }
    // Keeps only lines that hold a row of cells; row definitions (\trowd), row ends and paragraph
    // text are dropped.
    static QStringList celregels(const QStringList& alle)
    {
        QStringList uit;
        for (const QString& r : alle)
            if (r.startsWith(QStringLiteral("\\widctlpar\\intbl\\adjustright \\plain")))
                uit << r;
        return uit;
    }
    // Renders grid row r alone with the given rank text, HC flag, bold flag, method, decimals and
    // judges'-rank switch, using a fixed prize text, and returns its cell lines. Row 0 renders the
    // caption row.
    static QStringList rij(int16_t r, const QString& rang = QStringLiteral("1"), bool hc = false, bool vet = false,
                           int16_t methode = 2, bool juryrangen = true, int16_t decimalen = 0)
    {
        RTFbestand bestand;
        naarRTFbestand_uitslagrij(bestand, grdRooster(), QStringLiteral("uitslag"), methode, 0, rang, r, hc,
                                  QStringLiteral("€ 25,-"), vet, decimalen, juryrangen);
        return celregels(bestand.regels());
    }
    static bool is_scheiding(const QString& regel)
    {
        // Matches a cell line made only of empty cells at any font size, which is how the
        // separator row is written.
        static const QRegularExpression leeg(QStringLiteral("^\\\\widctlpar\\\\intbl\\\\adjustright \\\\plain\\\\f0\\\\fs\\d+ \\{(\\\\cell )+\\}$"));
        return leeg.match(regel).hasMatch();
    }
    // Per table line: the rider's name, "-" for the separator row.
    QStringList volgorde() const
    {
        QStringList uit;
        static const QRegularExpression ruiter(QStringLiteral("Ruiter \\d+"));
        for (const QString& r : tabelregels()) {
            if (is_scheiding(r))
                uit << QStringLiteral("-");
            else if (const auto m = ruiter.match(r); m.hasMatch() && !r.contains(QStringLiteral("\\qr Rang")))
                uit << m.captured() + (r.contains(QStringLiteral("fs20\\b {")) ? QStringLiteral(" b") : QString());
        }
        return uit;
    }

    // A fresh temporary directory for each test, removed along with the fixture.
    QTemporaryDir map;
    // These record messages, opened documents and started programs; the cancel and failure tests
    // check that they stay empty.
    ScriptedUi ui;
    RecordingMainWindowServices diensten;
    RecordingShell shell;
};

} // namespace

// Only the last three digits of the schedule number are kept, zero-padded: 7 gives 007 and 1234
// gives 234. A full run writes that name too.
TEST_F(RtfUitslag, FileNameKeepsTheLastThreeDigits)
{
    EXPECT_EQ(uitslag_bestandsnaam(7), "uitslag007.rtf");
    EXPECT_EQ(uitslag_bestandsnaam(1234), "uitslag234.rtf");
    roosternummer = 1234;
    uitslag_naar_RTF(nullptr);
    EXPECT_TRUE(QFileInfo::exists(document(QStringLiteral("uitslag234.rtf"))));
}

TEST_F(RtfUitslag, ScoreCellsOfRoundsTotalsAndPrize)
{
    // Shows round 2, round 4, total 1 and the prize; the expected cells come in the order round 2,
    // total 1, round 4, prize.
    auto& v = publicatie_instellingen;
    v.puntenkolomvlag[2] = v.puntenkolomvlag[4] = v.totaalkolomvlag[1] = v.prijzengeldkolomvlag = true;
    FlexGrid& g = grdRooster();
    g.setTextMatrix(1, kolommen.a[2], QStringLiteral("71"));
    g.setTextMatrix(1, kolommen.a[4], QStringLiteral("71.5"));
    g.setTextMatrix(1, kolommen.b[1], QStringLiteral("4"));
    // Method 14 completes a whole score of the even columns; method 2 does not.
    EXPECT_EQ(rij(1, QStringLiteral("1"), false, false, 14),
              QStringList({KOP + " {\\qr 1\\cell \\ql Ruiter 1\\cell \\ql Paard 1\\cell \\qr 71.0\\cell \\qr 4\\cell "
                                 "\\qr 71.5\\cell \\qr € 25,-\\cell }"}));
    // With method 2 the same grid value stays "71".
    EXPECT_TRUE(rij(1).join(QString()).contains(QStringLiteral("\\qr 71\\cell ")));
    // Bold for a prize winner.
    EXPECT_TRUE(rij(1, QStringLiteral("1"), false, true).join(QString()).startsWith(KOP + "\\b {"));
}

TEST_F(RtfUitslag, HcEntryShowsHcInTheFirstColumnOnlyAndKeepsNg)
{
    auto& v = publicatie_instellingen;
    v.puntenkolomvlag[1] = v.puntenkolomvlag[2] = v.totaalkolomvlag[2] = true;
    FlexGrid& g = grdRooster();
    g.setTextMatrix(1, kolommen.b[2], QStringLiteral("8"));
    // An HC entry keeps its rank text and gets "(HC) " before the rider. The first score column
    // shows HC, and the later score and total cells stay empty even though b[2] holds 8.
    EXPECT_EQ(rij(1, QStringLiteral("x"), true),
              QStringList({KOP + " {\\qr x\\cell \\ql (HC) Ruiter 1\\cell \\ql Paard 1\\cell \\qr HC\\cell \\qr \\cell "
                                 "\\qr \\cell }"}));
    // A written NG in the first round is kept instead of HC.
    g.setTextMatrix(1, kolommen.a[1], QStringLiteral("NG"));
    EXPECT_TRUE(rij(1, QStringLiteral("x"), true).join(QString()).contains(QStringLiteral("\\qr NG\\cell \\qr \\cell")));
}

TEST_F(RtfUitslag, JudgesScoresWithTheirRanksOnOneOrTwoLines)
{
    auto& v = publicatie_instellingen;
    v.toonjuryscoreskolomvlag = v.toonjuryrangordeskolomvlag = true;
    v.puntenkolomvlag[1] = true;
    // Dressage with three judges placed at C, E and B, and one score column.
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rcom = 0;
    roosterinfo.rajl = 3;
    roosterinfo.rjp[1] = QStringLiteral("C");
    roosterinfo.rjp[2] = QStringLiteral("E");
    roosterinfo.rjp[3] = QStringLiteral("B");
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("70.5"));
    // Entry 1's score per judge, as judge_field:value pairs.
    juryscoresregels[1] = QStringLiteral("1_s:245\t2_s:230\t3_s:250");
    // Entry 1's rank per judge is 2, 1 and 3; these appear in parentheses after 245, 230 and 250.
    codeRangPerJury::grdRangPerJury().AddItem(QStringLiteral("1\t2\t1\t3"));

    // Row 0 renders the caption; its judge columns are titled with the judges' positions in rjp
    // order.
    const QString kop = rij(0, QStringLiteral("Rang"), false, true, 0).join(QString());
    EXPECT_TRUE(kop.contains(QStringLiteral("\\cell \\qr C\\cell \\qr E\\cell \\qr B\\cell "))) << kop.toStdString();
    EXPECT_TRUE(rij(1, QStringLiteral("1"), false, false, 0)
                    .join(QString())
                    .endsWith(QStringLiteral("\\qr 70.5\\cell \\qr 245 (2)\\cell \\qr 230 (1)\\cell \\qr 250 (3)\\cell }")));
    // In start order there are no ranks to show.
    EXPECT_TRUE(rij(1, QStringLiteral("1"), false, false, 0, false)
                    .join(QString())
                    .endsWith(QStringLiteral("\\qr 245\\cell \\qr 230\\cell \\qr 250\\cell }")));
    // HC: the judges' cells stay empty.
    EXPECT_TRUE(rij(1, QStringLiteral("1"), true, false, 0).join(QString()).endsWith(QStringLiteral("\\qr \\cell \\qr \\cell \\qr \\cell }")));

    // With double lines the scores go on the first line. The ranks go on a second line whose first
    // cell is empty, and both lines keep the bold setting.
    v.algemeen_dubbeleregels = true;
    const QStringList twee = rij(1, QStringLiteral("1"), false, true, 0);
    ASSERT_EQ(twee.size(), 2);
    EXPECT_TRUE(twee[0].startsWith(KOP + "\\b {"));
    EXPECT_TRUE(twee[0].endsWith(QStringLiteral("\\qr 245\\cell \\qr 230\\cell \\qr 250\\cell }"))) << twee[0].toStdString();
    EXPECT_TRUE(twee[1].startsWith(KOP + "\\b {\\cell "));
    EXPECT_TRUE(twee[1].endsWith(QStringLiteral("\\cell \\qr (2)\\cell \\qr (1)\\cell \\qr (3)\\cell }"))) << twee[1].toStdString();
}

TEST_F(RtfUitslag, SeparatorRowHasTheCellsOfAResultRowWithEveryColumnOn)
{
    auto& v = publicatie_instellingen;
    // Turns on 22 optional columns so that the separator row must cover every possible column.
    for (bool* vlag : {&v.hoofdstelkolomvlag, &v.rugnummerkolomvlag, &v.inschrijfkolomvlag, &v.combinatiekolomvlag,
                       &v.diergeslachtkolomvlag, &v.dierleeftijdkolomvlag, &v.diervaderkolomvlag, &v.klassekolomvlag,
                       &v.categoriekolomvlag, &v.rubriekidkolomvlag, &v.factuurvoldaankolomvlag,
                       &v.spoorbreedtekolomvlag, &v.proefnummerkolomvlag, &v.verenigingkolomvlag, &v.kringkolomvlag,
                       &v.verplaatskolomvlag, &v.woonplaatskolomvlag, &v.landafkortingkolomvlag,
                       &v.landvoluitkolomvlag, &v.landvlagkolomvlag, &v.prijzengeldkolomvlag,
                       &v.toonjuryscoreskolomvlag})
        *vlag = true;
    // Six round columns and six total columns.
    for (size_t k = 1; k <= 6; ++k)
        v.puntenkolomvlag[k] = v.totaalkolomvlag[k] = true;
    roosterinfo.rdis = QStringLiteral("D");
    roosterinfo.rcom = 0;
    roosterinfo.rajl = 3;
    // Checked with single and double lines, because the double layout takes some columns off the
    // row.
    for (const bool twee : {false, true}) {
        v.algemeen_dubbeleregels = twee;
        RTFbestand bestand;
        // The separator row and one result row are written into the same file so that their cell
        // counts can be compared.
        rtf_extra_rij(bestand, QStringLiteral("uitslag"), true);
        naarRTFbestand_uitslagrij(bestand, grdRooster(), QStringLiteral("uitslag"), 0, 0, QStringLiteral("1"), 1, false,
                                  {}, false, 0, true);
        const QStringList r = bestand.regels();
        const QStringList cellen = celregels(r);
        // The separator plus one result line, or plus two when double lines split the result row.
        ASSERT_EQ(cellen.size(), twee ? 3 : 2);
        ASSERT_TRUE(is_scheiding(cellen[0])) << cellen[0].toStdString();
        for (const QString& c : cellen)
            EXPECT_EQ(c.count(QStringLiteral("\\cell ")), cellen[0].count(QStringLiteral("\\cell ")))
                << twee << c.toStdString();
        // The row definition has as many cells as the rows.
        EXPECT_EQ(r[0].count(QStringLiteral("\\cellx")), cellen[0].count(QStringLiteral("\\cell "))) << twee;
        // The expected count is the sum of the column groups; the double layout has three fewer
        // optional cells, 19 instead of 22.
        EXPECT_EQ(cellen[0].count(QStringLiteral("\\cell ")), twee ? 1 + 19 + 3 + 6 + 6 + 1 : 1 + 22 + 3 + 6 + 6 + 1);
    }
}

TEST_F(RtfUitslag, SelectorDecidesRowsSeparatorAndBold)
{
    struct Geval {
        int16_t keuze;
        QStringList volgorde;
    };
    // For each selector value, the expected table as rider names, with b for bold and - for the
    // separator, given four entries and two prize places.
    const Geval gevallen[] = {
        {0, {"Ruiter 1 b", "Ruiter 2 b", "-", "Ruiter 3", "Ruiter 4"}},
        {1, {"Ruiter 1 b", "Ruiter 2 b"}},
        {2, {"Ruiter 1 b", "Ruiter 2 b"}},
        {4, {"Ruiter 1 b"}},
        // Nobody has the coupe mark: the separator row is still written.
        {6, {"-"}},
    };
    for (const auto& g : gevallen) {
        publicatie_instellingen.uitslag_combinatiesvlag = g.keuze;
        // Each run overwrites uitslag007.rtf, so volgorde() reads the current case.
        uitslag_naar_RTF(nullptr);
        EXPECT_EQ(volgorde(), g.volgorde) << g.keuze;
    }
    // A single group: its heading is the count text alone, then the caption row.
    publicatie_instellingen.uitslag_combinatiesvlag = 0;
    uitslag_naar_RTF(nullptr);
    const QStringList r = regels();
    // With one group the heading line holds only the entry count, in bold at fs20.
    const auto kop = r.indexOf(QStringLiteral("\\plain\\f0\\b\\fs20 (4 combinaties)\\par"));
    ASSERT_GE(kop, 0);
    EXPECT_EQ(r[kop + 1], "\\par");
    EXPECT_TRUE(r[kop + 2].startsWith(QStringLiteral("\\trowd")));
    EXPECT_TRUE(r[kop + 3].contains(QStringLiteral("{\\qr Rang\\cell ")));
    // The block ends with "\pard" and two paragraph breaks.
    const auto einde = r.indexOf(QStringLiteral("\\pard"), kop);
    ASSERT_GT(einde, kop);
    // The last row end comes right before \pard.
    EXPECT_EQ(r[einde - 1], "\\widctlpar\\intbl\\adjustright{\\row }");
    EXPECT_EQ(r.mid(einde + 1, 2), QStringList({"\\par", "\\par"}));
}

TEST_F(RtfUitslag, NoPrizePlacesNoSeparatorAndPrizeWinnersOnlyListsNothing)
{
    // Without prize places no row is bold and no separator row is written.
    roosterinfo.rprijzenaantal = QStringLiteral("0");
    uitslag_naar_RTF(nullptr);
    EXPECT_EQ(volgorde(), QStringList({"Ruiter 1", "Ruiter 2", "Ruiter 3", "Ruiter 4"}));
    publicatie_instellingen.uitslag_combinatiesvlag = 1;
    uitslag_naar_RTF(nullptr);
    // Selector 1 lists prize winners only, and there are none.
    EXPECT_TRUE(volgorde().isEmpty());
    EXPECT_EQ(tabelregels().size(), 1); // the caption row
}

TEST_F(RtfUitslag, NotesOfWrittenEntriesInOrderOnlyWithTheSetting)
{
    // Notes are set for entry 4 and then entry 1. Entry 1's note is only a line break, and entry 2
    // has a scores line without a note field.
    codeScoresSpringen::zet_scoresregel(4, QStringLiteral("not:Viel<br>bij hindernis 3"));
    codeScoresSpringen::zet_scoresregel(1, QStringLiteral("not:<br>"));
    codeScoresSpringen::zet_scoresregel(2, QStringLiteral("x:1"));
    // Everything from the notes heading to the end of the document, or empty when there is no
    // heading.
    const auto notities = [&] {
        const QString tekst = regels().join(u'\n');
        const auto begin = tekst.indexOf(QStringLiteral("Notities secretariaat"));
        return begin < 0 ? QString() : tekst.mid(begin);
    };
    uitslag_naar_RTF(nullptr);
    // Without the setting no notes section is written, even though notes exist.
    EXPECT_TRUE(notities().isEmpty());

    publicatie_instellingen.notitiessecretariaatvlag = true;
    uitslag_naar_RTF(nullptr);
    const QString n = notities();
    // Each note is headed by the record's co, na and pa fields joined with commas. Entries are
    // listed in table order, 1 before 4, not in the order the notes were set.
    const auto een = n.indexOf(QStringLiteral("1, Ruiter 1, Paard 1"));
    const auto vier = n.indexOf(QStringLiteral("4, Ruiter 4, Paard 4"));
    ASSERT_GE(een, 0) << n.toStdString();
    EXPECT_GT(vier, een);
    EXPECT_TRUE(n.contains(QStringLiteral("Viel"))) << n.toStdString();
    // Entry 2 has no note, so it gets no heading; <br> is converted and never appears as text.
    EXPECT_FALSE(n.contains(QStringLiteral("Ruiter 2")));
    EXPECT_FALSE(n.contains(QStringLiteral("<br>")));

    // Only the prize winners are written: entry 4's note goes with it.
    publicatie_instellingen.uitslag_combinatiesvlag = 1;
    uitslag_naar_RTF(nullptr);
    EXPECT_FALSE(notities().contains(QStringLiteral("Ruiter 4")));
    EXPECT_TRUE(notities().contains(QStringLiteral("Ruiter 1")));
}

TEST_F(RtfUitslag, NotesShowTheCombinationLineAsTypedAndTheNoteAsHtml)
{
    publicatie_instellingen.notitiessecretariaatvlag = true;
    // Record fields with RTF-special characters and markup; the combination line must come out
    // escaped exactly as typed, without any HTML reading.
    regelrecords[1] = QStringLiteral("sk:L\tca:B\tco:1<2\tna:Jan <de> & {Vries}\tpa:'t \"Paard\" <i>Co</i>");
    codeScoresSpringen::zet_scoresregel(1, QStringLiteral("not:Viel <b>hard</b>"));
    uitslag_naar_RTF(nullptr);
    const QString tekst = regels().join(u'\n');
    const QString notities = tekst.mid(tekst.indexOf(QStringLiteral("Notities secretariaat")));
    const QString regel =
        rtf_escape(QStringLiteral("1<2, Jan <de> & {Vries}, 't \"Paard\" <i>Co</i>")) + QStringLiteral("\\par");
    EXPECT_TRUE(notities.contains(regel)) << notities.toStdString();
    // The note itself is read as HTML: <b> becomes RTF bold on and off.
    EXPECT_TRUE(notities.contains(QStringLiteral("Viel \\b hard\\b0"))) << notities.toStdString();
}

TEST_F(RtfUitslag, StartOrderFormOneTablePerMethodOwnMethodFirst)
{
    // rmeet 1 turns the run into a start-order form: the caption shows the start number heading
    // and rows keep start order.
    roosterinfo.rmeet = 1;
    uitslag_naar_RTF(nullptr);
    const QStringList t = tabelregels();
    // Caption plus four entries, with no separator and no bold row.
    ASSERT_EQ(t.size(), 5);
    EXPECT_TRUE(t[0].contains(QStringLiteral("{\\qr Start\\cell ")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("{\\qr 101\\cell \\ql Ruiter 1")));
    EXPECT_EQ(volgorde(), QStringList({"Ruiter 1", "Ruiter 2", "Ruiter 3", "Ruiter 4"}));
    EXPECT_FALSE(regels().join(u'\n').contains(QStringLiteral("combinaties)")));
    // Unlike the other runs, this form leaves lijstsoort changed to startlijst afterwards.
    EXPECT_EQ(publicatie_instellingen.lijstsoort, "startlijst");
}

TEST_F(RtfUitslag, CancelOrDeclineWritesNothing)
{
    // The options dialog reports cancel: it is shown once, and the run stops before writing,
    // opening or showing any message.
    dialoog_annuleren = true;
    uitslag_naar_RTF(nullptr);
    EXPECT_EQ(dialogen, 1);
    EXPECT_FALSE(QFileInfo::exists(document()));
    EXPECT_TRUE(diensten.geopend.isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(RtfUitslag, AFailedSaveIsReportedKeepsTheOldDocumentAndTheSettings)
{
    // An older document with known bytes is put in place first.
    QDir().mkpath(map.path() + QStringLiteral("/documenten"));
    ASSERT_TRUE(testfiles::write_bytes(document(), "{\\rtf1 oud}\r\n"));
    // The file writer is replaced by one that writes through FailDevice with 100, so the save
    // fails part-way.
    zet_uitslagschrijver_voor_test([](const RTFbestand& bestand, const QString& pad) {
        return textfile::save_file(pad, [&](QFileDevice& apparaat) {
            FailDevice half(apparaat, 100);
            return textfile::write_lines(half, bestand.regels());
        });
    });
    auto& v = publicatie_instellingen;
    // Settings changed before the run, to show that a failed save leaves them as they were.
    v.lijstsoort = QStringLiteral("startlijst");
    v.voorkolomvlag1 = true;
    codeOpmaak::opmaak_uitslag.fontnaam = QStringLiteral("Arial");
    uitslag_naar_RTF(nullptr);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith(QStringLiteral("Error 57: 'Device I/O error' bij het maken van het bestand '") +
                                            document() + u'\''))
        << ui.messages()[0].toStdString();
    // The old document is unchanged, so a failed save does not replace the existing file.
    EXPECT_EQ(testfiles::read_bytes(document()), "{\\rtf1 oud}\r\n");
    EXPECT_TRUE(diensten.geopend.isEmpty());
    EXPECT_TRUE(shell.started.empty());
    EXPECT_EQ(v.lijstsoort, "startlijst");
    EXPECT_TRUE(v.voorkolomvlag1);
    EXPECT_EQ(codeOpmaak::opmaak_uitslag.fontnaam, "Arial");
}

// A small result at a fixed clock: frame, title, heading block, jury, group heading, table with
// prize winners and separator, notes, footer and signature, byte for byte.
TEST_F(RtfUitslag, DocumentAsGoldenOpenedInTheWordProcessor)
{
    // Turns on table lines, header colour, jury, start time, notes and three extra columns, plus
    // competition and heading text, so that the golden file covers every section.
    auto& v = publicatie_instellingen;
    v.algemeen_tabellijnen = v.algemeen_koprijkleuren = true;
    v.algemeen_koprijkleur = 0x00C0FF;
    v.juryledenvermeldenvlag = v.aanvangstijdvermeldenvlag = v.notitiessecretariaatvlag = true;
    v.inschrijfkolomvlag = v.landafkortingkolomvlag = v.prijzengeldkolomvlag = true;
    wedstrijdinfo.wedstrijdtekst = QStringLiteral("<p><b>Concours</b> Zuidlaren</p>");
    wedstrijdinfo.wedstrijdtekstbovenuitslagen = true;
    roosterinfo.rkopuitslag = QStringLiteral("<p>Uitslag {B}</p>");
    roosterinfo.rring = QStringLiteral("1");
    roosterinfo.rtype = QStringLiteral("Ring");
    roosterinfo.rbty = QStringLiteral("10:00");
    roosterinfo.rvoetuitslag = QStringLiteral("Gefeliciteerd");
    roosterinfo.rjn[1] = QStringLiteral("Anna");
    roosterinfo.rprijs[1] = QStringLiteral("50");
    roosterinfo.rprijs[2] = QStringLiteral("25");
    // Entry 2 gets a country field for the country abbreviation column.
    regelrecords[2] += QStringLiteral("\tld:NED - Nederland");
    codeScoresSpringen::zet_scoresregel(3, QStringLiteral("not:Te laat"));

    uitslag_naar_RTF(nullptr);

    // The options dialog is shown once with output kind tekstverwerker_uitslag, and the finished
    // document is opened.
    EXPECT_EQ(dialogen, 1);
    EXPECT_EQ(Uitvoeropties::uitvoersoort, "tekstverwerker_uitslag");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(diensten.geopend, QStringList({document()}));
    // Compared byte for byte with the stored fixture, which is why SetUp fixes the clock.
    EXPECT_EQ(testfiles::read_bytes(document()),
              testfiles::read_bytes(QStringLiteral(VELDORINE_FIXTURES "/rtf/uitslag007.rtf")));
    // After the run the list settings and result layout are as SetUp left them: voorkolomvlag1
    // off, voorkolomvlag2 on, and font and paper taken from the general settings.
    EXPECT_EQ(v.lijstsoort, "uitslag");
    EXPECT_FALSE(v.voorkolomvlag1);
    EXPECT_TRUE(v.voorkolomvlag2);
    EXPECT_EQ(codeOpmaak::opmaak_uitslag.fontnaam, "Liberation Sans");
    EXPECT_EQ(codeOpmaak::opmaak_uitslag.papierstand, "portrait");
}

TEST_F(RtfUitslag, LegendOfEliminationReasonsOnlyWhenOneOccursAndNamesEscaped)
{
    // All document lines that carry the legend text.
    const auto legenda = [&] { return regels().filter(QStringLiteral("Uitsluitingsredenen: ")); };
    uitslag_naar_RTF(nullptr);
    EXPECT_TRUE(legenda().isEmpty());

    FlexGrid& g = grdRooster();
    // An elimination code in entry 4's first round brings in the legend.
    g.setTextMatrix(4, kolommen.a[1], QStringLiteral("Uit2"));
    g.setTextMatrix(1, kolommen.ruiter, QString::fromUtf8("Jan {de} \\Wit \xC5\x81"));
    uitslag_naar_RTF(nullptr);
    // One legend line, naming the code that occurs.
    ASSERT_EQ(legenda().size(), 1);
    EXPECT_TRUE(legenda()[0].contains(QStringLiteral("Uit2 = "))) << legenda()[0].toStdString();
    // Braces and backslashes escaped, a letter outside the code page as its Unicode value.
    EXPECT_EQ(regels().filter(QStringLiteral("\\ql Jan \\{de\\} \\\\Wit \\u321?\\cell")).size(), 1);
}

TEST_F(RtfUitslag, SeveralGroupsEachGetTheirDescriptionBeforeTheCount)
{
    // Two groups, L/B and M/B; entries 3 and 4 move to class M so that each group has two entries.
    roosterinfo.rhcap = QStringLiteral("*L/B*M/B*");
    for (const size_t inr : {3, 4})
        regelrecords[inr].replace(QStringLiteral("sk:L"), QStringLiteral("sk:M"));
    uitslag_naar_RTF(nullptr);
    const QStringList koppen = regels().filter(QStringLiteral("\\plain\\f0\\b\\fs20 "));
    ASSERT_EQ(koppen.size(), 3) << koppen.join(u'\n').toStdString(); // the title and two groups
    // Each group heading has text before its count, unlike the single-group case, where the count
    // stands alone.
    for (const QString& kop : koppen.mid(1)) {
        EXPECT_TRUE(kop.endsWith(QStringLiteral(" (2 combinaties)\\par"))) << kop.toStdString();
        EXPECT_FALSE(kop.startsWith(QStringLiteral("\\plain\\f0\\b\\fs20 (2"))) << kop.toStdString();
    }
    EXPECT_EQ(regels().count(QStringLiteral("\\pard")), 2); // one block end each
}
