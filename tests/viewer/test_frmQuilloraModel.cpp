/*
 * Tests frmQuilloraModel, the viewer window without widgets. Form_LinkExecute queues commands in
 * List1, and they run only when Timer1_Timer ticks, driving OpnameBrowser, whose gevraagd records
 * each request. Sizes are in twips at 15 per pixel. The fixture sets the screen and the window
 * frame before Form_Load and then clears gevraagd, so each test sees only its own requests.
 * opdracht delivers one execute followed by one tick.
 */
#include "viewer/frmQuilloraModel.h"

#include "OpnameBrowser.h"
#include "viewer/codeQuillora.h"
#include "viewer/frmLocalSearchModel.h"

#include <gtest/gtest.h>

namespace {

// A loaded viewer on a screen of 1280 x 1024 pixels whose window has a frame of 8 x 30 pixels.
struct Viewer : ::testing::Test {
    OpnameBrowser browser;
    frmQuilloraModel venster{browser};

    void SetUp() override
    {
        codeQuillora::reset_zoekmodus();
        // 1280 by 1024 pixels is 19200 by 15360 twips. The frame of 120 by 450 twips is 8 by 30
        // pixels.
        venster.Screen_Width = 1280 * 15;
        venster.Screen_Height = 1024 * 15;
        venster.rand_breedte = 120;
        venster.rand_hoogte = 450;
        venster.zet_binnenmaat(9975, 6645);
        venster.Form_Load();
        browser.gevraagd.clear();
    }

    void opdracht(const QString& tekst)
    {
        venster.Form_LinkExecute(tekst);
        venster.Timer1_Timer();
    }
};

} // namespace

TEST_F(Viewer, LoadCentresTheWindowAndEmptiesTheItem)
{
    // The outer size is the inner 9975 by 6645 plus the frame, that is 10095 by 7095. Integer
    // halves of the spare room give Left 9105/2 = 4552 and Top 8265/2 = 4132. After load the
    // window stays hidden and the search mode is "search".
    EXPECT_EQ(venster.Left, (19200 - 10095) / 2);
    EXPECT_EQ(venster.Top, (15360 - 7095) / 2);
    EXPECT_EQ(venster.DDElabel, QString());
    EXPECT_EQ(codeQuillora::zoekmodus, QStringLiteral("search"));
    EXPECT_FALSE(venster.Visible);
}

// The execute splits on line breaks, trims the spaces around each command, queues them and empties
// DDElabel at once, and nothing reaches the browser yet. The tick runs the whole queue. adres:no
// hides Text1, and toon: navigates to the rest of the line exactly, spaces, colon and hash
// included. The window is then shown and asked to come to the front.
TEST_F(Viewer, TwoCommandsOfOneExecuteRunInOneTick)
{
    venster.DDElabel = QStringLiteral("bezig");
    venster.Form_LinkExecute(QStringLiteral("adres:no\r\n  toon:/help/3 Paard:Wagen.htm#2 \r\n"));
    EXPECT_EQ(venster.List1, (QStringList{"adres:no", "toon:/help/3 Paard:Wagen.htm#2"}));
    EXPECT_EQ(venster.DDElabel, QString());
    EXPECT_TRUE(browser.gevraagd.isEmpty());

    venster.Timer1_Timer();
    EXPECT_TRUE(venster.List1.isEmpty());
    EXPECT_FALSE(venster.Text1.Visible);
    EXPECT_EQ(browser.gevraagd, QStringList{QStringLiteral("Navigate2 /help/3 Paard:Wagen.htm#2")});
    EXPECT_TRUE(venster.Visible);
    EXPECT_TRUE(venster.naar_voren_gevraagd);
}

TEST_F(Viewer, ExecuteSeparatorsAndUnload)
{
    // A lone \r or \r\n separates commands, while a lone \n neither splits nor is trimmed away.
    // Blank pieces are dropped. A command starting with lowercase unload throws out the queue,
    // including what was already waiting, and keeps only the commands from it onward. UNLOAD in
    // capitals is queued like any other command.
    const struct {
        const char* tekst;
        QStringList wachtrij;
    } gevallen[] = {
        {"  \r\n \r\n\r", {}},
        {"\n", {"\n"}},
        {"a\rb\r\nc\nd", {"a", "b", "c\nd"}},
        {"toon:x\r\nunload", {"unload"}},
        {"toon:x\r\nUNLOAD", {"toon:x", "UNLOAD"}},
        {"toon:x\r\nunloaded:1\rhome:y", {"unloaded:1", "home:y"}},
    };
    for (const auto& g : gevallen) {
        venster.List1 = QStringList{QStringLiteral("wachtend")};
        venster.DDElabel = QStringLiteral("bezig");
        venster.Form_LinkExecute(QString::fromLatin1(g.tekst));
        QStringList verwacht = g.wachtrij;
        if (!QString::fromLatin1(g.tekst).contains(QStringLiteral("unload")))
            verwacht.prepend(QStringLiteral("wachtend"));
        EXPECT_EQ(venster.List1, verwacht) << g.tekst;
        EXPECT_EQ(venster.DDElabel, QString()) << g.tekst;
    }
}

// At the tick UNLOAD ends the program whatever its case. It clears geladen and stops the timer, so
// the toon behind it never navigates.
TEST_F(Viewer, UnloadEndsTheProgramAndWhatFollowsNeverRuns)
{
    opdracht(QStringLiteral("UNLOAD\rtoon:/help/a.htm"));
    EXPECT_FALSE(venster.geladen);
    EXPECT_FALSE(venster.Timer1_Enabled);
    EXPECT_TRUE(browser.gevraagd.isEmpty());
}

TEST_F(Viewer, UnknownAndOddCommandsChangeNothing)
{
    const int32_t links = venster.Left;
    // The unknown command, the bare "unloaded" without a colon and the empty lines have no effect.
    // "HOME : /help/index.htm" still sets the home page, so the command's case and the spaces
    // around the colon do not matter.
    opdracht(QStringLiteral("onbekend:1\r\nunloaded\r\n\n\r\nHOME : /help/index.htm"));
    EXPECT_TRUE(venster.geladen);
    EXPECT_EQ(venster.Left, links);
    EXPECT_EQ(venster.home_pagina, QStringLiteral("/help/index.htm"));
    // An empty toon: still navigates, with an empty address, and shows the window.
    opdracht(QStringLiteral("toon:"));
    EXPECT_EQ(browser.gevraagd, QStringList{QStringLiteral("Navigate2 ")});
    EXPECT_TRUE(venster.Visible);
}

TEST_F(Viewer, WidthInPixelsOrPercentWithTheRightEdgeKeptOnScreen)
{
    // 1080 pixels gives an inner width of 16200 and an outer width of 16320. From Left 4552 the
    // window would reach 20872, past 19200, so Left becomes 2880. Text1 fills the space from 4335
    // to 120 short of the right edge.
    opdracht(QStringLiteral("width:1080"));
    EXPECT_EQ(venster.WebBrowser1.Width, 16200);
    EXPECT_EQ(venster.ScaleWidth(), 16200);
    EXPECT_EQ(venster.Width, 16320);
    EXPECT_EQ(venster.Left, 19200 - 16320);  // it stuck out on the right
    EXPECT_EQ(venster.Text1.Width, 16200 - 4335 - 120);

    // 50% of the screen is 9600 twips. From 2880 the window then ends at 12600, so it fits and
    // Left stays.
    opdracht(QStringLiteral("width:50%"));
    EXPECT_EQ(venster.WebBrowser1.Width, 9600);
    EXPECT_EQ(venster.Left, 19200 - 16320);  // fits: stays

    opdracht(QStringLiteral("width:2000"));
    EXPECT_EQ(venster.Left, 0);  // wider than the screen

    // A width that is no number gives 0, which leaves only the frame.
    opdracht(QStringLiteral("width:abc"));
    EXPECT_EQ(venster.WebBrowser1.Width, 0);
    EXPECT_EQ(venster.Width, 120);
}

TEST_F(Viewer, HeightCentresAWindowThatLeavesTheScreen)
{
    venster.Top = 5000;
    // 80% of 15360 is 12288. The browser gets that minus the 480 kept for the bar. The outer
    // height of 12738 from Top 5000 would leave the screen, so the window is centred at 2622/2 =
    // 1311.
    opdracht(QStringLiteral("height:80%"));
    EXPECT_EQ(venster.ScaleHeight(), 12288);
    EXPECT_EQ(venster.WebBrowser1.Height, 12288 - 480);
    EXPECT_EQ(venster.Top, (15360 - 12738) / 2);

    venster.Top = 100;
    // 400 pixels is 6450 twips outside, and from 100 that fits, so Top is untouched.
    opdracht(QStringLiteral("height:400"));
    EXPECT_EQ(venster.Top, 100);
}

TEST_F(Viewer, SearchButtonAndAddressBox)
{
    // search:no keeps the mode "search", hides button 5 and moves Text1 left to 3720, where it
    // again runs to 120 short of the right edge.
    opdracht(QStringLiteral("search:no"));
    EXPECT_EQ(codeQuillora::zoekmodus, QStringLiteral("search"));
    EXPECT_FALSE(venster.knop[5].Visible);
    EXPECT_EQ(venster.Text1.Left, 3720);
    EXPECT_EQ(venster.Text1.Width, 9975 - 3720 - 120);

    // localsearch2:yes sets the mode, shows button 5 and puts Text1 back at 4335. adres:No with a
    // capital leaves the box visible, so that value is compared with case.
    opdracht(QStringLiteral("localsearch2:yes\r\nadres:No"));
    EXPECT_EQ(codeQuillora::zoekmodus, QStringLiteral("localsearch2"));
    EXPECT_TRUE(venster.knop[5].Visible);
    EXPECT_EQ(venster.Text1.Left, 4335);
    EXPECT_TRUE(venster.Text1.Visible);
}

// For 12000 by 8000 the browser gets 8000 - 480 = 7520. For 4000 by 300 the height 300 - 480 and
// the box width 4000 - 4335 - 120 would be negative, so both keep their previous values while the
// width 4000 is applied.
TEST_F(Viewer, ResizeSkipsSizesThatWouldBeNegative)
{
    venster.zet_binnenmaat(12000, 8000);
    venster.Form_Resize();
    EXPECT_EQ(venster.WebBrowser1.Width, 12000);
    EXPECT_EQ(venster.WebBrowser1.Height, 7520);
    EXPECT_EQ(venster.Text1.Width, 12000 - 4335 - 120);

    venster.zet_binnenmaat(4000, 300);
    venster.Form_Resize();
    EXPECT_EQ(venster.WebBrowser1.Width, 4000);
    EXPECT_EQ(venster.WebBrowser1.Height, 7520);
    EXPECT_EQ(venster.Text1.Width, 12000 - 4335 - 120);
}

TEST_F(Viewer, ButtonsArrowsAndNavigation)
{
    venster.WebBrowser1_CommandStateChange(2, false);
    venster.WebBrowser1_CommandStateChange(1, false);
    venster.WebBrowser1_CommandStateChange(3, true);
    EXPECT_EQ(venster.knop_Picture[0], frmQuilloraModel::Pijl::imgArrowLeftDisabled);
    venster.knop_Click(0);
    EXPECT_EQ(venster.knop_Picture[1], frmQuilloraModel::Pijl::imgArrowRight);
    EXPECT_EQ(venster.knop_Picture[0], frmQuilloraModel::Pijl::imgArrowLeftDisabled);

    // Button 4 sends GoHome while no home page is set, and Navigate2 to the page once home: has
    // set one.
    venster.knop_Click(4);
    opdracht(QStringLiteral("home:/help/index.htm"));
    venster.knop_Click(4);
    venster.knop_Click(3);
    venster.knop_Click(2);
    venster.knop_Click(6);
    venster.knop_Click(7);
    EXPECT_EQ(browser.gevraagd, (QStringList{"GoBack", "GoHome", "Navigate2 /help/index.htm", "Refresh2", "Stop",
                                             "Afdrukken"}));

    browser.gevraagd.clear();
    venster.Text1_Text = QStringLiteral("/help/2 Twee.htm");
    int toets = 'a';
    // Keys other than Enter pass through unchanged. Enter is set to 0 and navigates to Text1_Text
    // exactly as typed.
    venster.Text1_KeyPress(toets);
    EXPECT_EQ(toets, 'a');
    toets = 13;
    venster.Text1_KeyPress(toets);
    EXPECT_EQ(toets, 0);
    EXPECT_EQ(browser.gevraagd, QStringList{QStringLiteral("Navigate2 /help/2 Twee.htm")});

    browser.locatie = QStringLiteral("file:///help/2%20Twee.htm");
    browser.titel = QStringLiteral("Twee");
    // NavigateComplete2 copies the browser's location into the address box and puts its title
    // after "Quillora 3.1 - " in the caption.
    venster.WebBrowser1_NavigateComplete2();
    EXPECT_EQ(venster.Text1_Text, QStringLiteral("file:///help/2%20Twee.htm"));
    EXPECT_EQ(venster.Caption, QStringLiteral("Quillora 3.1 - Twee"));
}

TEST_F(Viewer, SearchButtonOpensHidesAndShowsTheSearchWindow)
{
    // The search window is not made when localsearch3 is set but on the first press of button 5;
    // in that mode the file name column is 4200 wide. Later presses toggle its visibility, and
    // Form_Unload destroys it and clears geladen.
    opdracht(QStringLiteral("localsearch3:yes"));
    EXPECT_EQ(venster.frmLocalSearch(), nullptr);
    venster.knop_Click(5);
    ASSERT_NE(venster.frmLocalSearch(), nullptr);
    EXPECT_TRUE(venster.frmLocalSearch()->Visible);
    EXPECT_EQ(venster.frmLocalSearch()->MSFlexGrid1.ColWidth(1), 4200);
    venster.knop_Click(5);
    EXPECT_FALSE(venster.frmLocalSearch()->Visible);
    venster.knop_Click(5);
    EXPECT_TRUE(venster.frmLocalSearch()->Visible);

    venster.Form_Unload();
    EXPECT_EQ(venster.frmLocalSearch(), nullptr);
    EXPECT_FALSE(venster.geladen);
}
