/*
 * Checks bepaal_kolomtype, which maps a scoring method and a grid column to the kind of value
 * shown there: "punten", "strafpunten", "tijd" or empty. SetUp runs init_kolomnummers so that
 * kolommen.a and kolommen.b hold their column positions.
 */
#include "model/codeKolomTypen.h"

#include "core/codeHippodar.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using codeHippodar::kolommen;
using codeKolomTypen::bepaal_kolomtype;

namespace {

class KolomTypen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        codeHippodar::init_kolomnummers();
    }
};

TEST_F(KolomTypen, KindPerMethodAndScoreColumn)
{
    struct Geval { int methode; int k; const char* soort; };
    // Each case gives the method, an index into kolommen.a and the expected kind; the same column
    // changes kind with the method.
    const Geval gevallen[] = {
        {0, 1, "punten"},      {0, 5, ""},        {1, 1, "strafpunten"}, {1, 4, "punten"},
        {4, 2, "tijd"},        {4, 3, ""},        {6, 5, "strafpunten"}, {6, 6, "tijd"},
        {11, 6, "punten"},     {14, 6, "punten"}, {17, 1, "punten"},     {17, 3, "strafpunten"},
        {18, 6, "tijd"},       {19, 4, "tijd"},   {20, 3, "tijd"},       {23, 2, "tijd"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(bepaal_kolomtype(int16_t(g.methode), kolommen.a[size_t(g.k)]), QString::fromLatin1(g.soort))
            << g.methode << " a(" << g.k << ")";
}

TEST_F(KolomTypen, NoKindForMethods21And22OtherColumnsAndUnknownMethods)
{
    for (int16_t methode : {int16_t(21), int16_t(22), int16_t(-1), int16_t(24)})
        for (size_t k = 1; k <= 6; ++k)
            EXPECT_EQ(bepaal_kolomtype(methode, kolommen.a[k]), QString()) << methode << " " << k;
    // For methods 0 to 23 the b columns and the entry column never have a kind.
    for (int16_t methode = 0; methode <= 23; ++methode) {
        for (size_t k = 1; k <= 6; ++k)
            EXPECT_EQ(bepaal_kolomtype(methode, kolommen.b[k]), QString()) << methode << " b" << k;
        EXPECT_EQ(bepaal_kolomtype(methode, kolommen.inr), QString());
    }
}

TEST_F(KolomTypen, LookupRefillsAClearedTable)
{
    // A value planted in the table is replaced on lookup, so method 9 with column a[2] gives
    // "tijd"; index 0 of that row stays empty.
    codeKolomTypen::kolomtypen[9][2] = QStringLiteral("punten");
    EXPECT_EQ(bepaal_kolomtype(9, kolommen.a[2]), QStringLiteral("tijd"));
    EXPECT_EQ(codeKolomTypen::kolomtypen[9][0], QString());
}

} // namespace
