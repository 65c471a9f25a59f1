/*
 * Tests the header tooltips and the legend of the schedule window's pointer helpers. A table of
 * column, discipline and expected text is checked case by case, with the column number streamed on
 * failure, and the English legend is compared as one whole string.
 */
#include "mainwindow/AfrmRoostersAanwijzer.h"

#include "core/codeHippodar.h"
#include "model/codeHippodarKolomkoppen.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(AfrmRoostersAanwijzer, HeaderTooltipsByColumnAndDiscipline)
{
    // Global state is reset and the column numbers are set up first, because every case reads its
    // column number from kolommen.
    SchoneToestand::reset();
    init_kolomnummers();
    const auto& k = kolommen;
    const struct {
        int16_t kolom;
        const char16_t* rdis;
        const char16_t* tekst;
    } gevallen[] = {
        {k.live, u"S", u"live (linkermuisklik) / new (rechtermuisklik"},
        {k.hc, u"S", u"Hors hippodar"},
        {k.hinspr, u"D", u"Hindernisbreedte/Spoorbreedte"},
        {k.restbedrag, u"D", u"Nog verschuldigd"},
        {k.proef, u"AD", u"ProefID"},
        {k.proef, u"MV", u"Parcours (1e, 2e)"},
        {k.proef, u"", u""},
        {k.ruiter, u"S", u""},
        {k.kolom20, u"S", u""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(AfrmRoostersAanwijzer::kop_tooltip(g.kolom, QString::fromUtf16(g.rdis)), QString::fromUtf16(g.tekst))
            << g.kolom;
    // The third result column under discipline S is expected to give exactly the text of
    // kolomkop_omschrijving for that column.
    EXPECT_EQ(AfrmRoostersAanwijzer::kop_tooltip(k.a[3], u"S"_qs), kolomkop_omschrijving(k.a[3]));
}

TEST(AfrmRoostersAanwijzer, EnglishLegend)
{
    EXPECT_EQ(AfrmRoostersAanwijzer::legenda(u"EN"_qs),
              u" E = EL (Eliminated)     R = RET (Retired)     D = DIS (Diskwalified)     N = NS (Not Started)"
              "     Backspace = wissen (van rechts)     Del = wissen (hele cel ineens)     DoubleClick = calculator"_qs);
}
