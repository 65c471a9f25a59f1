/*
 * Tests how an entry's head number is found: a global source setting picks a field from the
 * entry's record, and when that field gives nothing, or the source is unknown, the last three
 * characters of the entry number take its place. Entry numbers below 1 give an empty string.
 */
#include "core/codeHippodarHoofdstelnummer.h"

#include "core/codeHippodar.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class Hoofdstelnummer : public SchoneToestand {};
} // namespace

TEST_F(Hoofdstelnummer, BySourceWithFallbackAndLastThreeCharacters)
{
    const struct { int16_t bron; int32_t inr; const char16_t* record; const char* verwacht; } cases[] = {
        {0, 12, u"hnr:12345", "12345"},               // a given head number is returned whole
        {1, 12, u"co:NL-12345", "345"},
        {1, 12, u"co:7a8", "78"},
        {1, 12, u"co:NL", "12"},
        {0, 1234, u"co:99", "234"},
        {2, 12, u"pe_nr:", "12"},
        {2, 12, u"pe_nr:A77", "A77"},
        {3, 12, u"pe_fei:10012345", "345"},
        {9, 12, u"co:5", "12"},
        {1, 0, u"co:5", ""},
        {1, -3, u"co:5", ""},
    };
    for (const auto& c : cases) {
        reset_programmatoestand();
        hoofdstelnummerbepaling = c.bron;
        if (c.inr >= 1)
            regelrecords[c.inr] = QString::fromUtf16(c.record);
        EXPECT_EQ(bepaal_hoofdstelnummer(c.inr), QString::fromLatin1(c.verwacht)) << c.inr << " bron " << c.bron;
    }
    // The last case's state still holds, with bron 1; entry 4001 has no record, so its last three
    // characters give "001".
    EXPECT_EQ(bepaal_hoofdstelnummer(4001), QStringLiteral("001")); // no record: the entry number
}
