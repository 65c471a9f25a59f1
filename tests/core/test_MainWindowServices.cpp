/*
 * TimersUit switches the main window's timers off while it lives and, once it is gone, leaves them
 * as it found them, including when guards are nested.
 */
#include "core/MainWindowServices.h"
#include "support/RecordingMainWindowServices.h"

#include <gtest/gtest.h>

TEST(MainWindowServices, TimerGuardSwitchesOffAndBackAsFound)
{
    RecordingMainWindowServices hoofdvenster;
    hoofdvenster.timers_aan = false;
    {
        const TimersUit uit;
    }
    EXPECT_FALSE(hoofdvenster.timers_aan); // was off, stays off
    hoofdvenster.timers_aan = true;
    {
        const TimersUit buiten;
        const TimersUit binnen;
        EXPECT_FALSE(hoofdvenster.timers_aan);
    }
    EXPECT_TRUE(hoofdvenster.timers_aan);
}
