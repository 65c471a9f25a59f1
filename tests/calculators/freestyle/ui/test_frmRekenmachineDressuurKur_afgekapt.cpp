// The freestyle calculators in the program's form font with five judges of long names, a long
// rider, horse and club and every mark a ten: no caption is cut off, and a name too long for its
// place ends in "…" with the whole of it as tooltip.
#include "calculators/dressage/LangeNamen.h"
#include "calculators/freestyle/Kurfixture.h"
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur1.h"
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur2.h"
#include "support/Afgekapt.h"

using namespace codeHippodar;

namespace {

// Ten technical and five artistic marks; the second calculator shows every penalty column, its
// heads in three lines.
struct Langenamen : Kurfixture {
    void SetUp() override
    {
        Kurfixture::SetUp();
        vul_lange_namen();
        tPROEF& p = huidige_proef;
        p.proefid = QStringLiteral("ZZ-Licht Kür 2024");
        p.aantal_groep1 = 10;
        p.aantal_groep2 = 5;
        p.groep1_halven = true;
        p.groep2_tienden = true;
        p.groep1_totaal = QStringLiteral("@");
        p.groep2_totaal = QStringLiteral("%");
        p.straf_soort = QStringLiteral("a");
        p.max_punten = 0;
        QStringList cijfers;
        for (int c = 1; c <= 15; ++c) {
            p.gewicht[size_t(c)] = c % 4 == 0 ? QStringLiteral("4") : QStringLiteral("2");
            p.max_punten = int16_t(p.max_punten + 10 * p.gewicht[size_t(c)].toInt());
            for (int j = 1; j <= 5; ++j)
                cijfers << QStringLiteral("%1_%2:10").arg(j).arg(c - 1);
        }
        zet_scores_dressuur(huidige_inr, roosternummer, cijfers.join(u'\t') + QStringLiteral("\tnot:"));
    }
};

TEST_F(Langenamen, FreestyleCalculatorOne)
{
    EXPECT_EQ(afgekapt_getoond<frmRekenmachineDressuurKur1>(), "");
}

TEST_F(Langenamen, FreestyleCalculatorTwo)
{
    EXPECT_EQ(afgekapt_getoond<frmRekenmachineDressuurKur2>(), "");
}

} // namespace
