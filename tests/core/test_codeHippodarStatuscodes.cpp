/*
 * Tests the four status-code predicates and is_statuscode on cell texts in Dutch and English.
 * status_van folds the predicates into one Status and flags any text that matches more than one of
 * them. Each case also checks that is_statuscode is true exactly when one predicate matches.
 */
#include "core/codeHippodarStatuscodes.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
enum Status { geen, uit, vrijw, dis, ng };

Status status_van(const QString& t)
{
    // Each bool adds as 0 or 1, so the sum counts how many predicates match.
    const int aantal = is_uitgesloten(t) + is_vrijwillig(t) + is_gediskwalificeerd(t) + is_niet_gestart(t);
    EXPECT_LE(aantal, 1) << t.toStdString();
    if (is_uitgesloten(t))
        return uit;
    if (is_vrijwillig(t))
        return vrijw;
    if (is_gediskwalificeerd(t))
        return dis;
    return is_niet_gestart(t) ? ng : geen;
}
} // namespace

TEST(Statuscodes, DutchAndEnglishTextsAreRecognised)
{
    // An exclusion code takes a trailing number, as in UIT7 or UIT3.5, but not a leading zero, a
    // blank before the number, a letter or a plus. The other codes take no suffix, and surrounding
    // blanks and letter case are ignored.
    const struct { const char* tekst; Status status; } cases[] = {
        {"Uit", uit},      {"  uit ", uit},    {"UIT7", uit},      {"uit12", uit},     {"UIT3.5", uit},
        {"UIT07", geen},   {"UIT 3", geen},    {"UITX", geen},     {"U", geen},        {"UITGESLOTEN", geen},
        {"UIT+3", geen},   {" VRIJW ", vrijw}, {"Vrijw", vrijw},   {"Dis", dis},       {"ng", ng},
        {"NGX", geen},     {"", geen},         {"   ", geen},      {"0", geen},        {"12.5", geen},
        // English mode writes these; they must not rank as a clear round.
        {"EL", uit},       {"el", uit},        {"EL4", uit},       {" el12 ", uit},    {"EL04", geen},
        {"ELX", geen},     {"E", geen},        {"RET", vrijw},     {"ret", vrijw},     {"NS", ng},
        {"ns ", ng},       {"DIS", dis},       {"RETX", geen},
    };
    for (const auto& c : cases) {
        const QString tekst = QString::fromLatin1(c.tekst);
        EXPECT_EQ(status_van(tekst), c.status) << c.tekst;
        EXPECT_EQ(is_statuscode(tekst), c.status != geen) << c.tekst;
    }
}
