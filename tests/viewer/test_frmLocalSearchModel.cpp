/*
 * Tests the local search at three levels: zoektermen splits a query into terms, tel_treffers
 * scores one text against those terms, and frmLocalSearchModel runs a query over the folder of the
 * page the browser shows and fills its grid. The Zoeken fixture writes a temporary folder of
 * pages, points OpnameBrowser's locatie at b.HTM and calls Form_Load before each test. A test sets
 * txtZoek, starts the search with btnZoek_Click or an Enter key press, and reads the grid back
 * through rijen. Clicks on the grid are simulated by set_current_cell followed by the click
 * handler.
 */
#include "viewer/frmLocalSearchModel.h"

#include "OpnameBrowser.h"
#include "viewer/codeQuillora.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

// The table pins the splitting rules. Quoted phrases come first with their inner spacing kept,
// then the bare words, lower-cased. A sign just before a quote is left behind as a term "+" of its
// own, and a minus inside the quotes stays part of the phrase. An unclosed quote is dropped and
// its words are taken singly, and an empty phrase gives nothing. Only spaces split, so a tab stays
// inside its word.
TEST(zoektermen, PhrasesFirstThenWords)
{
    const struct {
        const char* vraag;
        QStringList termen;
    } gevallen[] = {
        {"  Paard  WAGEN ", {"paard", "wagen"}},
        {"paard \"rode  wagen\" -koets", {"rode  wagen", "paard", "-koets"}},
        {"\"-grijze schimmel\" +vos", {"-grijze schimmel", "+vos"}},
        {"+\"bruine merrie\"", {"bruine merrie", "+"}},
        {"vos \"open zin", {"vos", "open", "zin"}},
        {"\"\" a", {"a"}},
        {"\ta b", {"\ta", "b"}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(zoektermen(QString::fromUtf8(g.vraag)), g.termen) << g.vraag;

    QStringList woorden;
    // The words w1 to w101 are joined by single spaces, and only the first 100 terms are kept:
    // w101 is dropped and the list ends with w100.
    for (int i = 1; i <= 101; ++i)
        woorden << QStringLiteral("w%1").arg(i);
    const QStringList termen = zoektermen(woorden.join(u' '));
    EXPECT_EQ(termen.size(), 100);
    EXPECT_EQ(termen.last(), QStringLiteral("w100"));
}

// A plain or "+" term missing from the text gives -1, and so does a "-" term found in it;
// otherwise the counts of the terms are summed. Occurrences do not overlap, so "aaaa" holds "aa"
// twice, not three times. A "-" term that is absent adds nothing.
TEST(zoektermen, CountsWithoutOverlapAndSignsAlone)
{
    const QString tekst = QStringLiteral("aaaa vos");
    EXPECT_EQ(tel_treffers(tekst, {"aa"}), 2);
    EXPECT_EQ(tel_treffers(tekst, {"+aa"}), 2);
    EXPECT_EQ(tel_treffers(tekst, {"aa", "-vos"}), -1);
    EXPECT_EQ(tel_treffers(tekst, {"aa", "-paard"}), 2);
    EXPECT_EQ(tel_treffers(tekst, {"paard"}), -1);
    // A sign alone: its empty text occurs in every text but an empty one and counts nothing.
    EXPECT_EQ(tel_treffers(tekst, {"+", "vos"}), 1);
    EXPECT_EQ(tel_treffers(tekst, {"-"}), -1);
    EXPECT_EQ(tel_treffers(QString(), {"-"}), 0);
    EXPECT_EQ(tel_treffers(QString(), {"+"}), -1);
    // No terms at all scores 0, not -1.
    EXPECT_EQ(tel_treffers(tekst, {}), 0);
}

namespace {

// A folder of small pages (Windows-1252) and a search window on the page "b.htm" of it.
struct Zoeken : ::testing::Test {
    // Members are built in declaration order, so browser exists before zoek is constructed on it;
    // the folder lives as long as the fixture.
    QTemporaryDir map;
    OpnameBrowser browser;
    frmLocalSearchModel zoek{browser};

    // Writes raw bytes, so an accented letter arrives as one Windows-1252 byte. A failed open
    // records a fatal failure and returns from this helper only, not from the test.
    void pagina(const QString& naam, const QByteArray& inhoud)
    {
        QFile f(map.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }

    // Resetting the mode first keeps a mode set by an earlier test, such as localsearch2, from
    // changing this model's Form_Load. d.html, .verborgen.htm and the subfolder "sub map" never
    // show up in any result, although two of them contain "paard".
    void SetUp() override
    {
        codeQuillora::reset_zoekmodus();
        QDir(map.path()).mkdir(QStringLiteral("sub map"));
        pagina(QStringLiteral("a.htm"), "<html><head><TITLE>Paard en Wagen</TITLE></head><body>Het paard trekt de "
                                        "wagen. Paard!</body></html>");
        pagina(QStringLiteral("b.HTM"), "<title>B\xe9taling</title><p>Een wagen, geen dier.</p>"
                                        "<script>paard paard paard</script>");
        pagina(QStringLiteral("c.htm"), "<p>Zonder titel: de rode  wagen <b>paard</b></p>"
                                        "<script language=x>pony</script><style>pony</style>");
        pagina(QStringLiteral("d.html"), "<title>Niet mee</title>paard");
        pagina(QStringLiteral(".verborgen.htm"), "<title>Verborgen</title>paard");
        // The location is a percent-encoded file URL, which the model has to turn back into a
        // local folder.
        browser.locatie = QUrl::fromLocalFile(map.filePath(QStringLiteral("b.HTM"))).toString(QUrl::FullyEncoded);
        zoek.Form_Load();
    }

    // Title, file name and place of every row.
    QStringList rijen() const
    {
        // Row 0 is the fixed header, so data starts at row 1. When nothing matches, the grid still
        // holds one empty row with place 1, which reads "||1".
        QStringList r;
        for (int i = 1; i < zoek.MSFlexGrid1.Rows(); ++i)
            r << zoek.MSFlexGrid1.TextMatrix(i, 0) + u'|' + zoek.MSFlexGrid1.TextMatrix(i, 1) + u'|'
                    + zoek.MSFlexGrid1.TextMatrix(i, 2);
        return r;
    }
};

} // namespace

TEST_F(Zoeken, QueriesOverTheFolderOfThePageShown)
{
    // All queries run on one model, so each search must also clear the rows of the one before.
    // b.HTM is never found for "paard", because that word occurs only inside its script, and c.htm
    // matches although its "paard" sits inside b tags. "rode wagen" with one space misses the
    // double space of the page. "title" finds nothing because tag names are not searched. In
    // "-geen dier" the minus inside the quotes still excludes b.HTM.
    const struct {
        const char* vraag;
        QStringList rijen;
    } gevallen[] = {
        {"", {"Paard en Wagen|a.htm|1", QString::fromUtf8("Bétaling|b.HTM|2"), "|c.htm|3"}},
        {"paard", {"Paard en Wagen|a.htm|1", "|c.htm|2"}},
        {"wagen -paard", {QString::fromUtf8("Bétaling|b.HTM|1")}},
        {"+wagen paard", {"Paard en Wagen|a.htm|1", "|c.htm|2"}},
        {"\"rode  wagen\"", {"|c.htm|1"}},
        {"\"rode wagen\"", {"||1"}},
        {"pony", {"|c.htm|1"}},  // the script with attributes stays, only its tags go
        {"\"-geen dier\" wagen", {"Paard en Wagen|a.htm|1", "|c.htm|2"}},
        {"title", {"||1"}},
        {"b\xc3\xa9taling", {QString::fromUtf8("Bétaling|b.HTM|1")}},
    };
    for (const auto& g : gevallen) {
        zoek.txtZoek = QString::fromUtf8(g.vraag);
        zoek.btnZoek_Click();
        EXPECT_EQ(rijen(), g.rijen) << g.vraag;
        EXPECT_EQ(zoek.MSFlexGrid1.FixedRows(), 1);
    }
    // zoekmap is the folder of the shown page with a trailing slash.
    EXPECT_EQ(zoek.zoekmap, map.path() + u'/');
}

// e.htm is written after Form_Load and is still found, so the folder is read at each search.
// Enter, code 13, starts the search and is set to 0 so the key goes no further.
TEST_F(Zoeken, MostHitsFirst)
{
    pagina(QStringLiteral("e.htm"), "<title>Veel</title>wagen wagen wagen wagen");
    zoek.txtZoek = QStringLiteral("wagen");
    int enter = 13;
    zoek.txtZoek_KeyPress(enter);
    EXPECT_EQ(enter, 0);
    // The selection sort moves rows by swapping: of the equal counts of b and c, c ends up first.
    EXPECT_EQ(rijen(), (QStringList{"Veel|e.htm|1", "Paard en Wagen|a.htm|2", "|c.htm|3",
                                    QString::fromUtf8("Bétaling|b.HTM|4")}));

    // Sorting by title, case ignored, then back by place.
    zoek.MSFlexGrid1.set_current_cell(2, 0);
    // A double click sorts on the column of the current cell. Column 0 sorts by title with case
    // ignored, so c's empty title leads and Bétaling precedes Paard. The place numbers stay with
    // their rows.
    zoek.MSFlexGrid1_DblClick();
    EXPECT_EQ(rijen(), (QStringList{"|c.htm|3", QString::fromUtf8("Bétaling|b.HTM|4"), "Paard en Wagen|a.htm|2",
                                    "Veel|e.htm|1"}));
    zoek.MSFlexGrid1.set_current_cell(1, 2);
    // Double-clicking column 2 restores place order.
    zoek.MSFlexGrid1_DblClick();
    EXPECT_EQ(rijen().first(), QStringLiteral("Veel|e.htm|1"));
}

// In localsearch2 mode the grid shows the title at 4200 and the place at 600, and the file name
// column is hidden at width 0. Clicking row 2 opens zoekmap plus that hidden name, not a page
// relative to the browser's current location.
TEST_F(Zoeken, AClickOpensThePageNamedInTheHiddenColumn)
{
    codeQuillora::zoekmodus = QStringLiteral("localsearch2");
    frmLocalSearchModel tweede(browser);
    tweede.Form_Load();
    EXPECT_EQ(tweede.MSFlexGrid1.ColWidth(0), 4200);
    EXPECT_EQ(tweede.MSFlexGrid1.ColWidth(1), 0);
    EXPECT_EQ(tweede.MSFlexGrid1.ColWidth(2), 600);
    tweede.txtZoek = QStringLiteral("paard");
    tweede.btnZoek_Click();
    // The viewer went elsewhere meanwhile: the list keeps to the folder it was made from.
    browser.locatie = QStringLiteral("about:blank");
    tweede.MSFlexGrid1.set_current_cell(2, 0);
    tweede.MSFlexGrid1_Click();
    EXPECT_EQ(browser.gevraagd, QStringList{QStringLiteral("Navigate2 ") + map.path() + QStringLiteral("/c.htm")});
}

// about:blank is no local file, so zoekmap stays empty, the grid shows one empty row, and clicking
// that row sends the browser nothing.
TEST_F(Zoeken, APageThatIsNoLocalFileSearchesNothing)
{
    browser.locatie = QStringLiteral("about:blank");
    zoek.btnZoek_Click();
    EXPECT_EQ(rijen(), QStringList{QStringLiteral("||1")});
    EXPECT_EQ(zoek.zoekmap, QString());
    zoek.MSFlexGrid1.set_current_cell(1, 0);
    zoek.MSFlexGrid1_Click();
    EXPECT_TRUE(browser.gevraagd.isEmpty());
}

// Form_QueryUnload sets Cancel and only hides the window, so the query and its two rows are still
// there when it is shown again.
TEST_F(Zoeken, ClosingHidesAndKeepsTheResults)
{
    zoek.Visible = true;
    zoek.txtZoek = QStringLiteral("paard");
    zoek.btnZoek_Click();
    bool Cancel = false;
    zoek.Form_QueryUnload(Cancel);
    EXPECT_TRUE(Cancel);
    EXPECT_FALSE(zoek.Visible);
    EXPECT_EQ(zoek.txtZoek, QStringLiteral("paard"));
    EXPECT_EQ(rijen().size(), 2);
}
