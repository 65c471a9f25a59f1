#include "platform/ui/TwipsPlaatsing.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QFont>

namespace twips {

void plaats(QWidget& control, double links, double boven, double breedte, double hoogte)
{
    control.setGeometry(to_pixels(links), to_pixels(boven), to_pixels(breedte), to_pixels(hoogte));
}

void zet_ontwerpfont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    // The grids' "MS Sans Serif" is not on Linux, and the font the system takes for it is far wider:
    // the same face as the forms keeps the grids' columns as wide as their texts need.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

} // namespace twips
