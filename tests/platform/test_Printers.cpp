#include "platform/Printers.h"

#include <gtest/gtest.h>

TEST(Printerstatus, SpoolerStateAndReasonsToText)
{
    const struct {
        const char* staat;
        QStringList redenen;
        const char* tekst;
    } gevallen[] = {
        {"idle", {}, "Ready"},
        {"idle", {"none"}, "Ready"},
        {"processing", {}, "Printing"},
        {"stopped", {}, "Paused"},
        {"", {}, "Not connected"},
        {"stopped", {"paused"}, "Paused"},
        {"idle", {"media-jam-error"}, "Paper jam"},
        {"idle", {"media-empty-warning"}, "Paper out"},
        {"idle", {"media-needed"}, "Paper out"},
        {"idle", {"toner-low-report"}, "Toner low"},
        {"idle", {"marker-supply-low-warning"}, "Toner low"},
        {"idle", {"toner-empty-error"}, "No toner"},
        {"idle", {"marker-supply-empty"}, "No toner"},
        {"idle", {"door-open"}, "Door open"},
        {"idle", {"cover-open-report"}, "Door open"},
        {"stopped", {"offline-report"}, "Offline"},
        {"idle", {"output-area-full-warning"}, "Output bin full"},
        {"idle", {"spool-area-full"}, "Not connected"},
        {"idle", {"media-jam", "door-open"}, "Not connected"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(printerstatus_tekst(QString::fromLatin1(g.staat), g.redenen), QString::fromLatin1(g.tekst))
            << g.staat << " " << g.redenen.join(u',').toStdString();
}
