/*
 * Tests discipline_van_ringtype over its whole table of ring types, from -1 to 23, and just
 * outside it, where the result is empty.
 */
#include "core/codeHippodarDisciplines.h"

#include <gtest/gtest.h>

using codeHippodar::discipline_van_ringtype;

TEST(Disciplines, EveryTypeOfTheTable)
{
    const char16_t* verwacht[] = {u"alle", u"D", u"S",  u"S",  u"S", u"S",  u"S", u"S",  u"MD",
                                  u"MV",   u"MV", u"S", u"S",  u"AD", u"AD", u"S", u"AD", u"S",
                                  u"S",    u"MV", u"S", u"S",  u"MV", u"MV", u"S"};
    for (int type = -1; type <= 23; ++type)
        EXPECT_EQ(discipline_van_ringtype(static_cast<int16_t>(type)), QString::fromUtf16(verwacht[type + 1])) << type;
    for (int16_t buiten : {int16_t(24), int16_t(-2), int16_t(100)})
        EXPECT_EQ(discipline_van_ringtype(buiten), QString());
}
