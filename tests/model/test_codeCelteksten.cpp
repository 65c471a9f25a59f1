/*
 * Checks the cell texts built from a horse's record: the calculator line, and the captions and
 * cells whose parts follow the column flags in publicatie_instellingen. The clock is fixed at 1
 * June 2024 after the base SetUp, so ages are stable; for example, a birth year of 2014 gives 10j.
 */
#include "model/codeCelteksten.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarVertaal.h"

#include "support/SchoneToestand.h"
#include "support/Tabs.h"

#include <gtest/gtest.h>

using codeCelteksten::celtekst_dier_rekenmachine;

namespace {
class Celteksten : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        codeHippodar::zet_klok_voor_test(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    }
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
    // Gender g reads Ruin, O reads Onbekend and X nothing. A missing part leaves its slot empty
    // between the separators.
    for (const auto& g : gevallen)
        EXPECT_EQ(celtekst_dier_rekenmachine(tabs(g.record)), QString::fromUtf16(g.tekst))
            << QString::fromUtf16(g.record).toStdString();

    codeHippodar::uitvoertaal = QStringLiteral("EN");
    EXPECT_EQ(celtekst_dier_rekenmachine(tabs(u"di_gs:m|di_gb:2020")), QStringLiteral("Mare \\  \\ 4y \\  \\ "));
}

TEST_F(Celteksten, FlagDrivenCaptionsAndCells)
{
    using namespace codeCelteksten;
    auto& v = codeHippodar::publicatie_instellingen;
    // With no flags set, the animal caption is empty, or &nbsp; when the argument is true.
    EXPECT_EQ(celtekst_dier_kop(false), QString());
    EXPECT_EQ(celtekst_dier_kop(true), QStringLiteral("&nbsp;"));

    v.diereigenaarkolomvlag = v.dierfokkerkolomvlag = true;
    EXPECT_EQ(celtekst_eigenaar_fokker_kop(false), QStringLiteral("eigenaar \\ fokker"));
    // An empty breeder still keeps the separator after the owner. A record with neither field
    // gives an empty text, or &nbsp; when the argument is true.
    EXPECT_EQ(celtekst_eigenaar_fokker(tabs(u"ei:Jan|di_fok:"), false), QStringLiteral("Jan \\ "));
    EXPECT_EQ(celtekst_eigenaar_fokker(tabs(u"pa:X"), false), QString());
    EXPECT_EQ(celtekst_eigenaar_fokker(tabs(u"pa:X"), true), QStringLiteral("&nbsp;"));

    v.diernaamkolomvlag = v.dierstamboekkolomvlag = true;
    EXPECT_EQ(celtekst_paard_stamboek_kop(false), QStringLiteral("Paard - Stamboek"));
    EXPECT_EQ(celtekst_paard_stamboek(tabs(u"pa:Zorro|di_st:KWPN"), false), QStringLiteral("Zorro - KWPN"));
    // An empty studbook adds no separator.
    EXPECT_EQ(celtekst_paard_stamboek(tabs(u"pa:Zorro"), false), QStringLiteral("Zorro"));

    v.diergeslachtkolomvlag = v.dierleeftijdkolomvlag = v.diervaderkolomvlag = v.diervadermoederkolomvlag = true;
    v.dierfeinummerkolomvlag = true;
    EXPECT_EQ(celtekst_dier_kop(false), QStringLiteral("gs \\ lt \\ vader x vadervanmoeder \\ UELN"));
    // With no sire, the name before x is empty and the dam's Beta follows it. With a blank fei
    // field, the last part shows di_nr, 528X.
    EXPECT_EQ(celtekst_dier(tabs(u"di_gs:h|di_gb:2014|mo:Beta|fei: |di_nr:528X"), false),
              QStringLiteral("Hengst \\ 10j \\  x Beta \\ 528X"));
    // Only the year suffix left says nothing.
    EXPECT_EQ(celtekst_dier(tabs(u"di_gs:q"), false), QString());
}
