// The dressage calculators in the program's form font with five judges of long names, a long rider,
// horse and club and every mark a ten: no caption is cut off, and a name too long for its place
// ends in "…" with the whole of it as tooltip.
#include "calculators/dressage/Dressuurfixture.h"
#include "calculators/dressage/LangeNamen.h"
#include "calculators/dressage/ui/frmRekenmachineDressuur.h"
#include "calculators/dressage/ui/frmRekenmachineDressuur7.h"
#include "calculators/dressage/ui/frmRekenmachineDressuurVrijeProef.h"
#include "support/Afgekapt.h"

using namespace codeHippodar;

namespace {

struct Langenamen : Dressuurfixture {
    void SetUp() override
    {
        Dressuurfixture::SetUp();
        vul_lange_namen();
        roosterinfo.runo = 1; // "Gemiddelde", the longest of the final captions
    }
    // A short test keeps the window at its narrowest; every judge gives every mark a ten.
    void proef(const QString& id, int groep1, int groep2)
    {
        tPROEF& p = huidige_proef;
        p = tPROEF{};
        p.proefid = id;
        p.soort = QStringLiteral("D");
        p.aantal_groep1 = int16_t(groep1);
        p.aantal_groep2 = int16_t(groep2);
        p.groep1_halven = true;
        p.straf_procent = true;
        for (int c = 1; c <= groep1 + groep2; ++c) {
            p.gewicht[size_t(c)] = c % 3 == 0 ? QStringLiteral("2") : QStringLiteral("1");
            p.max_punten = int16_t(p.max_punten + (c % 3 == 0 ? 20 : 10));
        }
        QStringList cijfers;
        for (int j = 1; j <= 5; ++j)
            for (int c = 0; c < groep1 + groep2; ++c)
                cijfers << QStringLiteral("%1_%2:10").arg(j).arg(c);
        zet_scores_dressuur(huidige_inr, roosternummer, cijfers.join(u'\t') + QStringLiteral("\tnot:"));
    }
};

TEST_F(Langenamen, DressageCalculatorOne)
{
    proef(QStringLiteral("ZZ-Licht 2024"), 12, 4);
    EXPECT_EQ(afgekapt_getoond<frmRekenmachineDressuur>(), "");
}

TEST_F(Langenamen, DressageCalculatorTwo)
{
    proef(QStringLiteral("ZZ-Licht 2024"), 12, 4);
    EXPECT_EQ(afgekapt_getoond<frmRekenmachineDressuur7>(), "");
}

TEST_F(Langenamen, FreeTestCalculator)
{
    proef(QStringLiteral("ZZ-Licht 2024"), 8, 4);
    huidige_proef.extra_onderdeel1 = QStringLiteral("2");
    EXPECT_EQ(afgekapt_getoond<frmRekenmachineDressuurVrijeProef>(), "");
}

} // namespace
