#include "model/Celteksten.h"

#include "core/Klok.h"
#include "core/Vertaal.h"

#include "support/SchoneToestand.h"
#include "support/Tabs.h"

#include <gtest/gtest.h>

using codeCelteksten::celtekst_dier_rekenmachine;

namespace {
class Celteksten : public SchoneToestand {
protected:
    void SetUp() override { codeHippodar::zet_klok_voor_test(QDateTime(QDate(2024, 6, 1), QTime(12, 0))); }
};
} // namespace

TEST_F(Celteksten, CalculatorLineOfTheHorse)
{
    const struct {
        const char16_t* record;
        const char16_t* tekst;
    } gevallen[] = {
        {u"di_gs:g|di_kl:vos|di_gb:3-5-2013|va:Alpha|mo:Beta|di_st:KWPN",
         u"Ruin \\ vos \\ 11j \\ Alpha x Beta \\ KWPN"},
        {u"di_gs:X|va:Alpha|di_gb:2013", u" \\  \\ 11j \\ Alpha \\ "},
        {u"mo:Beta", u" \\  \\ j \\ Beta \\ "},
        {u"di_gs:O", u"Onbekend \\  \\ j \\  \\ "},
        {u"", u""},
        {u"pa:Naam|ei:Eigenaar", u""},
    };
    // Unknown gender X gives an empty part, and no birth date leaves just j. A record without
    // horse fields gives an empty line.
    for (const auto& g : gevallen)
        EXPECT_EQ(celtekst_dier_rekenmachine(tabs(g.record)), QString::fromUtf16(g.tekst))
            << QString::fromUtf16(g.record).toStdString();

    // In English output, gender m reads Mare and a birth year of 2020 gives 4y.
    codeHippodar::uitvoertaal = QStringLiteral("EN");
    EXPECT_EQ(celtekst_dier_rekenmachine(tabs(u"di_gs:m|di_gb:2020")), QStringLiteral("Mare \\  \\ 4y \\  \\ "));
}
