/*
 * Checks the shared schermpositie record: the default size for a screen, the limits applied when a
 * saved position is restored, and the rounding when a geometry is kept. Each call writes the
 * record, so the tests read it back directly.
 */
#include "output/Schermpositie.h"

#include <gtest/gtest.h>

using namespace Schermpositie;

TEST(Schermpositie, DefaultFromScreenSize)
{
    scherm_positie_standaard(28800, 16200);
    // The height is 0.7 of 16200, which is 11340, and the window is centred: (28800 - 18180) / 2 =
    // 5310 and (16200 - 11340) / 2 = 2430.
    EXPECT_EQ(schermpositie.links, 5310);
    EXPECT_EQ(schermpositie.boven, 2430);
    EXPECT_EQ(schermpositie.breedte, 18180);
    EXPECT_EQ(schermpositie.hoogte, 11340);

    scherm_positie_standaard(15000, 9005); // narrower than the window; 0.7 * 9005 = 6303.5
    // (15000 - 18180) / 2 = -1590, so the window sticks out on both sides.
    EXPECT_EQ(schermpositie.links, -1590);
    EXPECT_EQ(schermpositie.hoogte, 6304);
    EXPECT_EQ(schermpositie.boven, 1350); // (9005 - 6304) / 2 = 1350.5, halves to even
}

TEST(Schermpositie, RestoreAppliesMinimumSizeAndScreenClamps)
{
    struct Geval {
        tSCHERMPOSITIE bewaard, verwacht;
    };
    // Screen 28800 x 16200 twips.
    const Geval gevallen[] = {
        {{-1590, 1350, 18180, 11340}, {-1590, 1350, 18180, 11340}}, // within limits: unchanged
        {{100, 200, 5000, 3000}, {100, 200, 9000, 6000}},           // minimum size, same corner
        {{-9000, 0, 10000, 8000}, {-5000, 0, 10000, 8000}},         // half beyond the left edge
        {{25000, 0, 10000, 8000}, {23800, 0, 10000, 8000}},         // centre on the right edge
        {{0, -500, 10000, 8000}, {0, 0, 10000, 8000}},              // title bar never above
        {{0, 14000, 10000, 8001}, {0, 12200, 10000, 8001}},         // 16200 - 4000.5, halves to even
    };
    for (const Geval& g : gevallen) {
        schermpositie = g.bewaard;
        const tSCHERMPOSITIE p = scherm_positie_herstellen(28800, 16200);
        EXPECT_EQ(p.links, g.verwacht.links);
        EXPECT_EQ(p.boven, g.verwacht.boven);
        EXPECT_EQ(p.breedte, g.verwacht.breedte);
        EXPECT_EQ(p.hoogte, g.verwacht.hoogte);
        // The restored position is also written back into the shared record.
        EXPECT_EQ(schermpositie.links, p.links);
    }
}

TEST(Schermpositie, KeptGeometryIsRestoredUncorrectedUntilTheNextLoad)
{
    // Coordinates are rounded half to even: 30000.4 becomes 30000 and 2000.5 becomes 2000.
    scherm_positie_bewaren(30000.4, -100, 4000, 2000.5);
    EXPECT_EQ(schermpositie.links, 30000);
    EXPECT_EQ(schermpositie.boven, -100);
    EXPECT_EQ(schermpositie.hoogte, 2000);
    const tSCHERMPOSITIE p = scherm_positie_herstellen(28800, 16200);
    // The 4000 width is raised to the 9000 minimum. Links then becomes 28800 - 4500 = 24300, which
    // keeps the centre on the right edge, and boven -100 becomes 0.
    EXPECT_EQ(p.breedte, 9000);
    EXPECT_EQ(p.links, 24300);
    EXPECT_EQ(p.boven, 0);
}
