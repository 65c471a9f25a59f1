/*
 * Commands arrive as a block of lines through Form_LinkExecute, wait in List1, and Timer1_Timer
 * hands them one by one to voer_uit while the window is still loaded. voer_uit splits each line
 * into a key and a value and changes the model's fields: the address box, the search button and
 * its mode, the home page, the sizes, the page to show, or unloading. All geometry is in twips.
 * zet_breedte and zet_hoogte size the page control first, derive the outer size from the frame,
 * and then call Form_Resize to lay out the page control and the address box. Button clicks go to
 * the Webbrowser by index.
 */
#include "viewer/frmQuilloraModel.h"

#include "platform/VbStrings.h"
#include "viewer/codeQuillora.h"
#include "viewer/frmLocalSearchModel.h"

#include <cmath>

namespace {

// Twips are whole numbers; a computed size is rounded as the window rounds it (halves to even).
int32_t twips_van(double waarde)
{
    // nearbyint follows the current rounding mode; under the default, 0.5 gives 0 and 1.5 gives 2.
    return int32_t(std::nearbyint(waarde));
}

// Index of the search button in knop; whether it is shown moves the address box.
constexpr int zoekknop = 5;

// A size of "width" or "height": a percentage of the screen's, else pixels at a fixed 15 twips
// each, whatever the screen's resolution; a value without a number counts as 0.
int32_t gevraagde_maat(const QString& waarde, int32_t scherm)
{
    // "50%" on a screen of 19200 gives 50 / 100 * 19200 = 9600; "400" gives 6000. A negative
    // result, such as "-10" giving -150, makes the caller keep the current size.
    if (waarde.contains(u'%'))
        return twips_van(vb::val(QString(waarde).remove(u'%')) / 100.0 * scherm);
    return twips_van(vb::val(waarde) * 15);
}

} // namespace

// Each button is 615 by 495 at its slot times 600: print (6) stands at 3000 and search (5) at
// 3600.
frmQuilloraModel::frmQuilloraModel(Webbrowser& browser)
    : browser_(browser)
{
    // Left to right 0, 1, 2, 3, 4, 6, 5, 600 twips apart.
    constexpr std::array<int, 7> plaats{0, 1, 2, 3, 4, 6, 5};
    for (int i = 0; i < 7; ++i)
        knop[size_t(i)] = {plaats[size_t(i)] * 600, 0, 615, 495, true};
}

frmQuilloraModel::~frmQuilloraModel() = default;

// The frame sizes come from the window, so this keeps the reported frame around the new inner
// size.
void frmQuilloraModel::zet_binnenmaat(int32_t breedte, int32_t hoogte)
{
    Width = breedte + rand_breedte;
    Height = hoogte + rand_hoogte;
}

// The window is centred on the screen: with the defaults, (19200 - 9975) * 0.5 = 4612.5 gives Left
// 4612, and (14400 - 6645) * 0.5 = 3877.5 gives Top 3878. Turning on Timer1_Enabled is what lets
// queued commands run.
void frmQuilloraModel::Form_Load()
{
    home_pagina.clear();
    codeQuillora::zoekmodus = QStringLiteral("search");
    Timer1_Enabled = true;
    Left = twips_van((Screen_Width - Width) * 0.5);
    Top = twips_van((Screen_Height - Height) * 0.5);
    browser_.Navigate2(QStringLiteral("about:blank"));
    // The window serves its command link from here on; an empty item tells a waiting client that
    // the viewer is ready.
    DDElabel.clear();
}

// "width=50%\r\nunload" gives two commands. Because "unload" empties the queue before it is added,
// the queue is left holding only "unload".
void frmQuilloraModel::Form_LinkExecute(const QString& opdrachten)
{
    QString rest = opdrachten;
    while (!rest.isEmpty()) {
        QString opdracht;
        const qsizetype cr = rest.indexOf(u'\r');
        if (cr >= 0) {
            opdracht = vb::trim(rest.left(cr));
            rest = vb::trim(rest.mid(cr + 1));
            // A line feed after the carriage return is dropped, so both CR and CR LF separate
            // commands.
            if (rest.startsWith(u'\n'))
                rest = vb::trim(rest.mid(1));
        } else {
            opdracht = vb::trim(rest);
            rest.clear();
        }
        // Empty lines are skipped. rest is shorter after each pass, so the loop ends.
        if (opdracht.isEmpty())
            continue;
        // Case-sensitive, and also for a longer word: "unload" drops what still waits.
        if (opdracht.startsWith(QStringLiteral("unload")))
            List1.clear();
        List1.append(opdracht);
    }
    DDElabel.clear();
}

void frmQuilloraModel::Timer1_Timer()
{
    // An "unload" command calls Form_Unload, which clears geladen; this stops the loop, and any
    // later commands stay queued.
    while (!List1.isEmpty() && geladen)
        voer_uit(List1.takeFirst());
}

void frmQuilloraModel::voer_uit(const QString& regel)
{
    const codeQuillora::kijker_opdracht opdracht = codeQuillora::splits_opdracht(regel);
    const QString& sleutel = opdracht.sleutel;
    const QString& waarde = opdracht.waarde;
    // Keys are compared exactly. A key not listed here is ignored.
    if (sleutel == u"adres") {
        Text1.Visible = waarde != u"no";
    } else if (sleutel == u"search" || sleutel == u"localsearch1" || sleutel == u"localsearch2"
               || sleutel == u"localsearch3") {
        zet_zoekknop(sleutel, waarde);
    } else if (sleutel == u"home") {
        home_pagina = waarde;
    } else if (sleutel == u"width") {
        zet_breedte(waarde);
    } else if (sleutel == u"height") {
        zet_hoogte(waarde);
    } else if (sleutel == u"toon") {
        // The flag asks the window to come to the front once; the window clears it after it raises
        // itself.
        naar_voren_gevraagd = true;
        browser_.Navigate2(waarde);
        Visible = true;
    } else if (sleutel == u"unload") {
        Timer1_Enabled = false;
        Form_Unload();
    }
}

// The mode is kept in codeQuillora::zoekmodus, where knop_Click reads it for button 5. The value
// "no" hides the button, and the address box then moves left.
void frmQuilloraModel::zet_zoekknop(const QString& sleutel, const QString& waarde)
{
    codeQuillora::zoekmodus = sleutel;
    knop[zoekknop].Visible = waarde != u"no";
    plaats_adresvak();
}

// A negative request keeps the old width. The outer width is the page width plus the current frame
// (Width - ScaleWidth). A window that reaches past the right edge is moved left and then kept at 0
// or more. For example, width 9600 with a 0 frame at Left 12000 ends at Left 9600.
void frmQuilloraModel::zet_breedte(const QString& waarde)
{
    const int32_t breedte = gevraagde_maat(waarde, Screen_Width);
    if (breedte >= 0)
        WebBrowser1.Width = breedte;
    Width = WebBrowser1.Width + (Width - ScaleWidth());
    Form_Resize();
    if (Left + Width > Screen_Width)
        Left = Screen_Width - Width;
    if (Left < 0)
        Left = 0;
}

// The requested value becomes the inner height. Form_Resize then gives the page control that
// height less its Top.
void frmQuilloraModel::zet_hoogte(const QString& waarde)
{
    const int32_t hoogte = gevraagde_maat(waarde, Screen_Height);
    if (hoogte >= 0)
        WebBrowser1.Height = hoogte;
    Height = WebBrowser1.Height + (Height - ScaleHeight());
    Form_Resize();
    // Centred, not put against the bottom edge.
    if (Top + Height > Screen_Height)
        Top = twips_van((Screen_Height - Height) * 0.5);
    if (Top < 0)
        Top = 0;
}

// The page control fills the inner area from its own Left and Top to the right and bottom edges.
void frmQuilloraModel::Form_Resize()
{
    // A size that would come out negative is skipped: the control keeps its last one.
    if (ScaleWidth() - WebBrowser1.Left >= 0)
        WebBrowser1.Width = ScaleWidth() - WebBrowser1.Left;
    if (ScaleHeight() - WebBrowser1.Top >= 0)
        WebBrowser1.Height = ScaleHeight() - WebBrowser1.Top;
    plaats_adresvak();
}

void frmQuilloraModel::plaats_adresvak()
{
    const Besturingselement& zoeken = knop[zoekknop];
    // With the search button shown at 3600 and 615 wide, the box starts at 4335; with it hidden,
    // it starts at 3720. The box then stretches to 120 twips short of the right edge.
    Text1.Left = zoeken.Visible ? zoeken.Left + zoeken.Width + 120 : zoeken.Left + 120;
    const int32_t breedte = ScaleWidth() - Text1.Left - 120;
    if (breedte >= 0)
        Text1.Width = breedte;
}

void frmQuilloraModel::knop_Click(int Index)
{
    switch (Index) {
    case 0:
        browser_.GoBack();
        // After going back, the forward arrow is shown enabled. The browser's command-state events
        // set both arrows again afterwards.
        knop_Picture[1] = Pijl::imgArrowRight;
        break;
    case 1:
        browser_.GoForward();
        knop_Picture[0] = Pijl::imgArrowLeft;
        break;
    case 2:
        browser_.Stop();
        break;
    case 3:
        browser_.Refresh2();
        break;
    case 4:
        if (!home_pagina.isEmpty())
            browser_.Navigate2(home_pagina);
        else
            browser_.GoHome();
        break;
    case 5: {
        // "search" has no search page of its own here: it opens the local search in the first layout.
        const QString& modus = codeQuillora::zoekmodus;
        // Any mode other than the four search keys leaves the button without effect.
        if (modus != u"search" && modus != u"localsearch1" && modus != u"localsearch2" && modus != u"localsearch3")
            break;
        // The search model is made and loaded only once; later clicks toggle whether it is shown.
        if (!zoekvenster_) {
            zoekvenster_ = std::make_unique<frmLocalSearchModel>(browser_);
            zoekvenster_->Form_Load();
        }
        zoekvenster_->Visible = !zoekvenster_->Visible;
        break;
    }
    case 6:
        browser_.Afdrukken();
        break;
    default:
        break;
    }
}

void frmQuilloraModel::Text1_KeyPress(int& KeyAscii)
{
    // Only Enter (13) counts. Setting the key to 0 tells the caller to swallow the key press.
    if (KeyAscii != 13)
        return;
    KeyAscii = 0;
    browser_.Navigate2(Text1_Text);
}

void frmQuilloraModel::WebBrowser1_CommandStateChange(int Command, bool Enable)
{
    // Command 2 drives the back arrow and command 1 the forward arrow.
    if (Command == 2)
        knop_Picture[0] = Enable ? Pijl::imgArrowLeft : Pijl::imgArrowLeftDisabled;
    else if (Command == 1)
        knop_Picture[1] = Enable ? Pijl::imgArrowRight : Pijl::imgArrowRightDisabled;
}

void frmQuilloraModel::WebBrowser1_NavigateComplete2()
{
    Text1_Text = browser_.LocationURL();
    Caption = codeQuillora::titel + QStringLiteral(" - ") + browser_.Titel();
}

void frmQuilloraModel::Form_Unload()
{
    // Destroying the search model and clearing geladen is the signal for the window to tear itself
    // down on its next update.
    zoekvenster_.reset();
    Visible = false;
    geladen = false;
}
