#include "core/codeHippodarToetsenbord.h"

#include <gtest/gtest.h>

// The offscreen platform does not tell the key's state; it then counts as off.
TEST(Toetsenbord, NumLockCountsAsOffWhereTheWindowSystemDoesNotTell)
{
    EXPECT_TRUE(codeHippodar::numlock_uit());
}
