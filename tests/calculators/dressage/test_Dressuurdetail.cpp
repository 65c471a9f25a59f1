/*
 * Checks how dressuurdetail::lees splits a detail string into judge items and a note.
 */
#include "calculators/dressage/Dressuurdetail.h"

#include <gtest/gtest.h>

namespace {

TEST(Dressuurdetail, ReadsKeysTrimmedAndLowerCased)
{
    // "12" and "zonder" have no colon and give no item; "x" reads as judge 0; keys and values are
    // trimmed, and "S" is lower-cased.
    const dressuurdetail::Detail d =
        dressuurdetail::lees(QStringLiteral("12\t 1_0 : 7 \tNOT: a \t1_:\tzonder\tx_1:2\t2_S:9\t3_14:8.5") + QChar(7));
    EXPECT_TRUE(d.heeft_notitie);
    EXPECT_EQ(d.notitie, u"a");
    ASSERT_EQ(d.items.size(), 5u);
    const auto is = [&](size_t i, int j, const char* achter, const char* waarde) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.items[i].jurylid, j);
        EXPECT_EQ(d.items[i].achtervoegsel, QString::fromLatin1(achter));
        EXPECT_EQ(d.items[i].waarde, QString::fromLatin1(waarde));
    };
    is(0, 1, "0", "7");
    is(1, 1, "", "");
    is(2, 0, "1", "2");
    is(3, 2, "s", "9");
    is(4, 3, "14", "8.5"); // the end marker is no part of the last value
}

} // namespace
