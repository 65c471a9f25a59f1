#include "output/Schermpositie.h"

#include <gtest/gtest.h>

using namespace Schermpositie;

TEST(Schermpositie, DefaultFromScreenSize)
{
    scherm_positie_standaard(28800, 16200);
    EXPECT_EQ(schermpositie.links, 5310);
    EXPECT_EQ(schermpositie.boven, 2430);
    EXPECT_EQ(schermpositie.breedte, 18180);
    EXPECT_EQ(schermpositie.hoogte, 11340);

    scherm_positie_standaard(15000, 9005); // narrower than the window; 0.7 * 9005 = 6303.5
    EXPECT_EQ(schermpositie.links, -1590);
    EXPECT_EQ(schermpositie.hoogte, 6304);
    EXPECT_EQ(schermpositie.boven, 1350); // (9005 - 6304) / 2 = 1350.5, halves to even
}
