/*
 * Tests that pauzeer waits the asked number of seconds while letting pending events run, and lets
 * them run once even for a zero wait.
 */
#include "core/codeHippodarPauzeer.h"

#include "support/ScriptedUi.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

TEST(Pauzeer, WaitsJustMoreThanAskedWhileEventsGoOn)
{
    ScriptedUi ui;
    QElapsedTimer klok;
    klok.start();
    codeHippodar::pauzeer(0.2);
    const qint64 verstreken = klok.elapsed();
    EXPECT_GE(verstreken, 200); // whole milliseconds of a wait just over 0.2 s
    EXPECT_LT(verstreken, 1000);
    EXPECT_GE(ui.doevents_calls(), 2);
}

TEST(Pauzeer, NoPauseStillLetsEventsRunOnce)
{
    ScriptedUi ui;
    codeHippodar::pauzeer(0);
    EXPECT_EQ(ui.doevents_calls(), 1);
}
