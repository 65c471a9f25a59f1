/*
 * Checks that vbrnd::Rnd stays in [0, 1) and that reset_rnd restarts the same sequence. The last
 * reset leaves it restarted for later code.
 */
#include "platform/VbRnd.h"

#include <gtest/gtest.h>
#include <vector>

TEST(VbRnd, UnseededSequenceRepeatsAfterRestartAndStaysBelowOne)
{
    vbrnd::reset_rnd();
    std::vector<double> eerste;
    for (int i = 0; i < 1000; ++i) {
        const double x = vbrnd::Rnd();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        eerste.push_back(x);
    }
    vbrnd::reset_rnd();
    for (double x : eerste)
        EXPECT_EQ(vbrnd::Rnd(), x);
    vbrnd::reset_rnd();
}
