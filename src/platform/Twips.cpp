/*
 * Converts between twips and pixels using the primary screen's logical dots per inch, read afresh
 * on every call. It falls back to 96 when there is no GUI application, no screen, the offscreen
 * platform, or a DPI that is not positive.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace twips {

namespace {

constexpr double twips_per_inch = 1440.0;
constexpr double standard_dpi = 96.0;

QScreen* primary_screen()
{
    // primaryScreen needs a QGuiApplication; with none, or only a QCoreApplication, no screen is
    // asked for.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::primaryScreen();
}

double logical_dpi()
{
    const QScreen* screen = primary_screen();
    if (!screen || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return standard_dpi;
    const double dpi = screen->logicalDotsPerInchX();
    return dpi > 0 ? dpi : standard_dpi;
}

} // namespace

double twips_per_pixel()
{
    // At 144 dpi, 1440 / 144 = 10 twips a pixel.
    return twips_per_inch / logical_dpi();
}

int to_pixels(double twips)
{
    // At 96 dpi, 1440 twips / 15 = 96 pixels; halves round away from zero.
    return int(std::lround(twips / twips_per_pixel()));
}

int from_pixels(int pixels)
{
    return int(std::lround(pixels * twips_per_pixel()));
}

int screen_width()
{
    const QScreen* screen = primary_screen();
    // A 1920-pixel-wide screen at 96 dpi gives 28800 twips; without a screen the result is 0.
    return screen ? from_pixels(screen->geometry().width()) : 0;
}

int screen_height()
{
    const QScreen* screen = primary_screen();
    return screen ? from_pixels(screen->geometry().height()) : 0;
}

} // namespace twips
