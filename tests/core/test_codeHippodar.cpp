/*
 * Tests the start routine Main. Its arguments and three version numbers set the program's global
 * state: test and developer flags, version texts, publication defaults, the column map and column
 * widths. It then asks the main window services to place and show the window. The SchoneToestand
 * base gives each test a fresh state.
 */
#include "core/codeHippodar.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class StartRoutine : public SchoneToestand {
protected:
    // Records the name of each main window service call, in call order.
    RecordingMainWindowServices services;
};

} // namespace

TEST_F(StartRoutine, FlagsArePlainCaseSensitiveSubstrings)
{
    // Flags are case-sensitive substrings of the arguments. Any "/t" sets testboodschappen_aan,
    // and "/d" sets both developer flags. "/dt" contains "/d" but not "/t", and "C:/tmp/x"
    // contains "/t".
    const struct { QStringList args; bool test; bool dev; } cases[] = {
        {{"/t", "/d"}, true, true},
        {{"/T", "-t"}, false, false},
        {{"C:/tmp/x"}, true, false}, // any /t counts, also inside a path
        {{"/dt"}, false, true},
        {{}, false, false},
    };
    for (const auto& c : cases) {
        // Main writes global state, so each case starts from a reset one.
        reset_programmatoestand();
        Main(c.args, 3, 5, 1036);
        EXPECT_EQ(testboodschappen_aan, c.test) << c.args.join(' ').toStdString();
        EXPECT_EQ(developer_modus, c.dev);
        EXPECT_EQ(developer_modus_publicatie, c.dev);
    }
}

TEST_F(StartRoutine, SetsVersionDefaultsColumnsAndShowsMainWindow)
{
    Main({}, 3, 5, 1036);
    // The version is the three numbers joined with points, and the version family is the middle
    // number.
    EXPECT_EQ(versie, u"3.5.1036"_qs);
    EXPECT_EQ(versiefamilie, u"5"_qs);
    EXPECT_EQ(organisatie, u"VAVU"_qs);
    EXPECT_TRUE(versieper01042022);
    EXPECT_EQ(singlesignin, 0);
    EXPECT_EQ(kolommen.a[3], 25);
    EXPECT_EQ(kolommen.b[3], 27);
    EXPECT_EQ(kolommen.a[0], 0);
    EXPECT_EQ(kolommen.b[0], 0);
    EXPECT_EQ(kolommen.restbedrag, 19);
    EXPECT_EQ(kolommen.laatste, 32);
    EXPECT_EQ(kolombreedtes[32], 660);
    EXPECT_EQ(kolombreedtes[20], 150);
    EXPECT_EQ(kolombreedtes[5], 2400);
    EXPECT_EQ(kolombreedtes[33], 0);
    EXPECT_TRUE(publicatie_instellingen.diervaderkolomvlag);
    EXPECT_TRUE(publicatie_instellingen.verenigingkolomvlag);
    EXPECT_FALSE(publicatie_instellingen.kringkolomvlag);
    EXPECT_EQ(publicatie_instellingen.papierstand, u"portrait"_qs);
    EXPECT_EQ(services.calls, (QStringList{"scherm_positie_standaard", "toon_hoofdvenster"}));
}

// The column map must number the 21 named columns together with a[1..6] and b[1..6], 33 values in
// all. Sorted, they must give 0 to 32 exactly, so no number may be doubled or missing.
TEST_F(StartRoutine, ColumnMapCoversEveryColumnOnce)
{
    init_kolomnummers();
    const auto& k = kolommen;
    std::vector<int> kolom = {k.nr, k.live, k.inr, k.hnr, k.cnr, k.ruiter, k.pklasse, k.land, k.hc,
                              k.paard, k.vader, k.vereniging, k.kring, k.klasse, k.categorie, k.lcat,
                              k.hoogte, k.proef, k.hinspr, k.restbedrag, k.kolom20};
    for (int i = 1; i <= 6; ++i) {
        kolom.push_back(k.a[i]);
        kolom.push_back(k.b[i]);
    }
    std::sort(kolom.begin(), kolom.end());
    for (int i = 0; i <= 32; ++i)
        EXPECT_EQ(kolom[i], i);
}
