/*
 * Computes, corrects and keeps the result window's geometry in twips in the one shared
 * schermpositie. The default is a fixed width and 70% of the screen height, centred. bewaren
 * stores whatever the window had without checks, and herstellen clamps it before the window is
 * placed again.
 */
#include "output/Schermpositie.h"

#include "core/Conversions.h"
#include "platform/Twips.h"

namespace Schermpositie {

tSCHERMPOSITIE schermpositie;

void scherm_positie_standaard(int32_t schermbreedte, int32_t schermhoogte)
{
    auto afgerond = [](double waarde, int32_t& doel) { conv::to_int32(waarde, doel); };
    // A fixed width whatever the screen; on a screen 15360 twips wide, links becomes (15360 -
    // 18180) / 2 = -1410.
    schermpositie.breedte = 18180;
    // For a screen 11520 twips high the height is 8064 and boven becomes (11520 - 8064) / 2 =
    // 1728.
    afgerond(0.7 * schermhoogte, schermpositie.hoogte);
    afgerond((schermbreedte - schermpositie.breedte) / 2.0, schermpositie.links);
    afgerond((schermhoogte - schermpositie.hoogte) / 2.0, schermpositie.boven);
}

tSCHERMPOSITIE scherm_positie_herstellen(int32_t schermbreedte, int32_t schermhoogte)
{
    tSCHERMPOSITIE& p = schermpositie;
    // The minimum size comes first, because the edge checks below use the corrected half sizes.
    if (p.breedte < 9000)
        p.breedte = 9000;
    if (p.hoogte < 6000)
        p.hoogte = 6000;
    // Compared exactly; a stored half is rounded to the even twip.
    const double halve_breedte = p.breedte / 2.0;
    const double halve_hoogte = p.hoogte / 2.0;
    // A window 10000 wide may start at -5000 at most; on a screen 15360 wide it may start at 10360
    // at most.
    if (p.links < -halve_breedte)
        conv::to_int32(-halve_breedte, p.links);
    if (p.links + halve_breedte > schermbreedte)
        conv::to_int32(schermbreedte - halve_breedte, p.links);
    if (p.boven < 0)
        p.boven = 0;
    if (p.boven + halve_hoogte > schermhoogte)
        conv::to_int32(schermhoogte - halve_hoogte, p.boven);
    return p;
}

void scherm_positie_bewaren(double links, double boven, double breedte, double hoogte)
{
    tSCHERMPOSITIE& p = schermpositie;
    conv::to_int32(links, p.links);
    conv::to_int32(boven, p.boven);
    conv::to_int32(breedte, p.breedte);
    conv::to_int32(hoogte, p.hoogte);
}

void scherm_positie_standaard()
{
    scherm_positie_standaard(twips::screen_width(), twips::screen_height());
}

} // namespace Schermpositie
