/*
 * Tests the Qt front end. Paginabrowser::lees_pagina picks the text encoding of a page, and
 * frmQuillora is started by codeQuillora::Main and driven by keys, clicks and a DdeClient talking
 * to the link it serves. When QUILLORA_PROGRAMMA is defined, the built program itself is run as a
 * process. The Venster fixture writes two pages, the first with a Windows-1252 title and a link to
 * the second. Tests call werk_bij and Timer1_Timer themselves rather than wait for them.
 */
#include "viewer/ui/frmQuillora.h"

#include "platform/DdeLink.h"
#include "platform/ui/FlexGridView.h"
#include "support/TestFiles.h"
#include "viewer/codeQuillora.h"
#include "viewer/ui/Paginabrowser.h"
#include "viewer/ui/frmLocalSearch.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Without a charset the bytes are read as Windows-1252. A meta charset attribute or an http-equiv
// content naming the charset, in any case, takes precedence. A UTF-8 byte order mark selects UTF-8
// and is left out of the text.
TEST(Paginabrowser, PagesWithoutACharsetAreWindows1252)
{
    const struct {
        QByteArray inhoud;
        const char* tekst;
    } gevallen[] = {
        {"<p>Caf\xe9</p>", "<p>Café</p>"},
        {"<meta charset=\"utf-8\"><p>Caf\xc3\xa9</p>", "<meta charset=\"utf-8\"><p>Café</p>"},
        {"<META http-equiv=\"Content-Type\" content=\"text/html; CHARSET=windows-1252\">\xe9",
         "<META http-equiv=\"Content-Type\" content=\"text/html; CHARSET=windows-1252\">é"},
        {"\xef\xbb\xbf\xc3\xa9", "é"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Paginabrowser::lees_pagina(g.inhoud), QString::fromUtf8(g.tekst)) << g.inhoud.constData();
}

namespace {

struct Venster : ::testing::Test {
    QTemporaryDir map;
    QString een;
    QString twee;

    void SetUp() override
    {
        codeQuillora::reset_zoekmodus();
        // The file names contain spaces, so the address shown must percent-encode them.
        een = map.filePath(QStringLiteral("1 Eerste pagina.htm"));
        twee = map.filePath(QStringLiteral("2 Tweede.htm"));
        ASSERT_TRUE(testfiles::write_bytes(een, "<html><head><title>Eerste \xe9\xe9n</title></head><body>"
                                                "<p>Paard</p><a href=\"2 Tweede.htm\">verder</a></body></html>"));
        ASSERT_TRUE(testfiles::write_bytes(twee, "<title>Tweede</title><p>Wagen en paard</p>"));
    }
};

} // namespace

TEST_F(Venster, StartedWithAPageShowsItsAddressAndTitle)
{
    frmQuillora venster;
    // A quoted path as argument opens and shows that page. The title is decoded from Windows-1252,
    // and Text1 sits at 4335 twips, 289 pixels, give or take one for rounding.
    codeQuillora::Main(QStringLiteral("\"") + een + QStringLiteral("\""), venster.model());
    venster.werk_bij();
    EXPECT_TRUE(venster.isVisible());
    EXPECT_EQ(venster.windowTitle(), QString::fromUtf8("Quillora 3.1 - Eerste één"));
    EXPECT_EQ(venster.Text1->text(), QUrl::fromLocalFile(een).toString(QUrl::FullyEncoded));
    EXPECT_TRUE(venster.Text1->text().contains(QStringLiteral("1%20Eerste%20pagina.htm")));
    EXPECT_EQ(venster.knop[6]->toolTip(), QStringLiteral("Afdrukken"));
    EXPECT_NEAR(venster.Text1->geometry().left(), 4335 / 15, 1);

    // Enter in the address box goes there; back and forward follow the history.
    venster.Text1->selectAll();
    // selectAll makes the typed path replace the old address, and Return navigates. After going
    // back the forward arrow is enabled again.
    QTest::keyClicks(venster.Text1, twee);
    QTest::keyClick(venster.Text1, Qt::Key_Return);
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("Quillora 3.1 - Tweede"));
    EXPECT_EQ(venster.model().knop_Picture[0], frmQuilloraModel::Pijl::imgArrowLeft);
    EXPECT_EQ(venster.model().knop_Picture[1], frmQuilloraModel::Pijl::imgArrowRightDisabled);
    venster.knop[0]->click();
    EXPECT_EQ(venster.windowTitle(), QString::fromUtf8("Quillora 3.1 - Eerste één"));
    EXPECT_EQ(venster.model().knop_Picture[1], frmQuilloraModel::Pijl::imgArrowRight);

    // An address that cannot be shown gives a page saying so; the caption keeps its prefix.
    venster.model().Text1_Text = map.filePath(QStringLiteral("weg.htm"));
    // Enter is sent to the model directly. A missing file gives a page saying it cannot be shown,
    // and the caption still starts with the prefix.
    int enter = 13;
    venster.model().Text1_KeyPress(enter);
    EXPECT_TRUE(venster.WebBrowser1->toPlainText().contains(QStringLiteral("kan niet worden getoond")));
    EXPECT_TRUE(venster.windowTitle().startsWith(QStringLiteral("Quillora 3.1 - ")));

    // The home button without a home page shows an empty page.
    venster.knop[4]->click();
    EXPECT_EQ(venster.Text1->text(), QStringLiteral("about:blank"));
}

TEST_F(Venster, CommandsOverTheLinkSizeAndShowTheHiddenWindow)
{
    frmQuillora venster;
    // "/hgiyewt" starts the window hidden. bedien_link then takes the link for this window, and
    // open returns 0 on success.
    codeQuillora::Main(QStringLiteral("/hgiyewt"), venster.model());
    ASSERT_TRUE(venster.bedien_link());
    venster.werk_bij();
    EXPECT_FALSE(venster.isVisible());

    DdeClient client;
    ASSERT_EQ(client.open(codeQuillora::titel, codeQuillora::onderwerp), 0);
    // The item is empty after load. A poke sets it, and an execute empties it at once while its
    // commands wait for the tick.
    EXPECT_EQ(client.request(codeQuillora::item), QString());
    ASSERT_TRUE(client.poke(codeQuillora::item, QStringLiteral("bezig")));
    EXPECT_EQ(client.request(codeQuillora::item), QStringLiteral("bezig"));
    ASSERT_TRUE(client.execute(QStringLiteral("adres:no\r\nlocalsearch2:yes\r\nwidth:1080\r\ntoon:") + twee));
    EXPECT_EQ(client.request(codeQuillora::item), QString());

    venster.Timer1_Timer();
    EXPECT_TRUE(venster.isVisible());
    // width:1080 in pixels gives the widget 1080 pixels.
    EXPECT_EQ(venster.width(), 1080);
    EXPECT_FALSE(venster.Text1->isVisible());
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("Quillora 3.1 - Tweede"));

    // The search window searches the folder of the page shown.
    venster.knop[5]->click();
    frmLocalSearch* zoek = venster.zoekvenster();
    ASSERT_NE(zoek, nullptr);
    EXPECT_TRUE(zoek->isVisible());
    EXPECT_EQ(zoek->windowTitle(), QStringLiteral("   Zoek"));
    QTest::keyClicks(zoek->txtZoek, QStringLiteral("wagen"));
    QTest::keyClick(zoek->txtZoek, Qt::Key_Return);
    // The model's grid has the header and one row, since only "2 Tweede.htm" holds "wagen". Its
    // file name column is hidden or zero wide in the widget.
    const FlexGrid& grid = venster.model().frmLocalSearch()->MSFlexGrid1;
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("2 Tweede.htm"));
    EXPECT_TRUE(zoek->MSFlexGrid1->isColumnHidden(1) || zoek->MSFlexGrid1->columnWidth(1) == 0);
    venster.knop[5]->click();
    EXPECT_FALSE(zoek->isVisible());
    venster.knop[5]->click();

    // Closing the viewer closes its search window with it.
    QSignalSpy einde(&venster, &frmQuillora::beeindigd);
    // Closing emits beeindigd once, unloads the model and deletes the search window. The link is
    // given up, so a later execute fails.
    venster.close();
    EXPECT_EQ(einde.count(), 1);
    EXPECT_FALSE(venster.model().geladen);
    EXPECT_EQ(venster.zoekvenster(), nullptr);
    EXPECT_FALSE(client.execute(QStringLiteral("toon:x")));
}

TEST_F(Venster, ASecondViewerShowsItselfWithoutTakingTheLink)
{
    frmQuillora eerste;
    codeQuillora::Main(QStringLiteral("/hgiyewt"), eerste.model());
    ASSERT_TRUE(eerste.bedien_link());
    frmQuillora tweede;
    codeQuillora::Main(QStringLiteral("/hgiyewt"), tweede.model());
    // The second viewer fails to take the link but still shows itself, so the execute reaches only
    // the first one.
    EXPECT_FALSE(tweede.bedien_link());
    EXPECT_TRUE(tweede.isVisible());

    DdeClient client;
    ASSERT_EQ(client.open(codeQuillora::titel, codeQuillora::onderwerp), 0);
    ASSERT_TRUE(client.execute(QStringLiteral("home:/help/index.htm")));
    // The command timers may have ticked meanwhile; one more tick works off what still waits.
    eerste.Timer1_Timer();
    tweede.Timer1_Timer();
    EXPECT_EQ(eerste.model().home_pagina, QStringLiteral("/help/index.htm"));
    EXPECT_EQ(tweede.model().home_pagina, QString());
}

#ifdef QUILLORA_PROGRAMMA
TEST(Quillora, StartedHiddenShownAndUnloadedOverTheLink)
{
    QTemporaryDir map;
    const QString pagina = map.filePath(QStringLiteral("1 Start.htm"));
    ASSERT_TRUE(testfiles::write_bytes(pagina, "<title>Start</title><p>Welkom</p>"));

    QProcess kijker;
    // The program is started hidden with "/hgiyewt".
    kijker.start(QStringLiteral(QUILLORA_PROGRAMMA), {QStringLiteral("/hgiyewt")});
    ASSERT_TRUE(kijker.waitForStarted(10000));

    // The program needs a moment to load; its link answers once it has.
    DdeClient client;
    const QDeadlineTimer uiterlijk(30000);
    // The DDE link is tried every 50 ms for up to 30 seconds in total.
    while (client.open(QStringLiteral("Quillora 3.1"), QStringLiteral("frmQuillora")) != 0 && !uiterlijk.hasExpired())
        QTest::qWait(50);
    ASSERT_TRUE(client.is_open());
    std::optional<QString> item;
    // An empty item means the program has loaded. An empty optional also keeps the loop waiting,
    // since it differs from QString().
    while ((item = client.request(QStringLiteral("DDElabel"))) != QString() && !uiterlijk.hasExpired())
        QTest::qWait(50);
    EXPECT_EQ(item, QString());

    ASSERT_TRUE(client.poke(QStringLiteral("DDElabel"), QStringLiteral("bezig")));
    ASSERT_TRUE(client.execute(QStringLiteral("toon:") + pagina));
    EXPECT_EQ(client.request(QStringLiteral("DDElabel")), QString());
    EXPECT_EQ(kijker.state(), QProcess::Running);

    // unload must end the process normally with exit code 0.
    ASSERT_TRUE(client.execute(QStringLiteral("unload")));
    ASSERT_TRUE(kijker.waitForFinished(20000));
    EXPECT_EQ(kijker.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kijker.exitCode(), 0);
}
#endif
