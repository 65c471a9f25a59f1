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
}

} // namespace twips
