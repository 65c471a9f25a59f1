#include "output/Schermpositie.h"

#include "core/Conversions.h"
#include "platform/Twips.h"

namespace Schermpositie {

tSCHERMPOSITIE schermpositie;

void scherm_positie_standaard(int32_t schermbreedte, int32_t schermhoogte)
{
    auto afgerond = [](double waarde, int32_t& doel) { conv::to_int32(waarde, doel); };
    schermpositie.breedte = 18180;
    afgerond(0.7 * schermhoogte, schermpositie.hoogte);
    afgerond((schermbreedte - schermpositie.breedte) / 2.0, schermpositie.links);
    afgerond((schermhoogte - schermpositie.hoogte) / 2.0, schermpositie.boven);
}

void scherm_positie_standaard()
{
    scherm_positie_standaard(twips::screen_width(), twips::screen_height());
}

} // namespace Schermpositie
