/*
 * Checks conversions between twips and pixels at the 15 twips per pixel the test platform gives,
 * and the primary screen's size in twips.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(Twips, FifteenToAPixelOffscreen)
{
    EXPECT_DOUBLE_EQ(twips::twips_per_pixel(), 15.0);
    const struct {
        double twips;
        int pixels;
    } cases[] = {{0, 0}, {15, 1}, {1500, 100}, {22, 1}, {23, 2}, {-30, -2}, {240, 16}};
    for (const auto& c : cases)
        EXPECT_EQ(twips::to_pixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(twips::from_pixels(100), 1500);
    EXPECT_EQ(twips::from_pixels(-2), -30);
}

TEST(Twips, ScreenSizeInTwips)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(twips::screen_width(), screen.width() * 15);
    EXPECT_EQ(twips::screen_height(), screen.height() * 15);
}

} // namespace
