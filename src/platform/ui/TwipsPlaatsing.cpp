#include "platform/ui/TwipsPlaatsing.h"

#include "platform/Twips.h"

namespace twips {

void plaats(QWidget& control, double links, double boven, double breedte, double hoogte)
{
    control.setGeometry(to_pixels(links), to_pixels(boven), to_pixels(breedte), to_pixels(hoogte));
}

} // namespace twips
