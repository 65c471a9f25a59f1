/*
 * Checks the change log's text buffer: each added row becomes one tab-joined line with a CR LF in
 * front of it, and clearing empties only the rows.
 */
#include "model/tLOG.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeWijzigingenlog;

class Wijzigingenlog : public SchoneToestand {};

TEST_F(Wijzigingenlog, LinesAreAppendedInOrderEachAfterCrLf)
{
    EXPECT_FALSE(log_heeft_regels());
    log_regel_toevoegen("12", "Anna met Bles", "1", "4", "5");
    log_regel_toevoegen("12", "Bert met Max", "2", "", "44");
    EXPECT_TRUE(log_heeft_regels());
    // The first row also gets a leading CR LF, and an empty field still leaves its tab in place.
    EXPECT_EQ(wijzigingenlog.tekst, "\r\n12\tAnna met Bles\t1\t4\t5\r\n12\tBert met Max\t2\t\t44");
}

TEST_F(Wijzigingenlog, ClearingKeepsTitleColumnsAndConfirmation)
{
    wijzigingenlog.titel = "Wijzigingen";
    wijzigingenlog.koppen[0] = "Rooster";
    wijzigingenlog.annuleren = true;
    log_regel_toevoegen("1", "", "", "", "");
    log_wissen();
    EXPECT_FALSE(log_heeft_regels());
    EXPECT_EQ(wijzigingenlog.titel, "Wijzigingen");
    EXPECT_EQ(wijzigingenlog.koppen[0], "Rooster");
    EXPECT_TRUE(wijzigingenlog.annuleren);
}
