/*
 * Checks the table of class records rubrieken. create_rubric_record reads a tab-separated line
 * into a record, and maak_rubriekregel writes one back in a fixed key order. Further helpers
 * derive titles, jumping heights, names, codes and rounds per method. Reading trims keys and
 * values, matches keys in any case, lets the last of repeated keys win, and skips unknown keys and
 * items without a colon. Each changed allowed time or rate is appended to gewijzigde_rubrieken as
 * "\tclass-round". A number that overflows keeps the old value and shows one message through the
 * UI.
 */
#include "model/codeRubrieken.h"

#include "core/codeHippodar.h"
#include "model/tWEDSTRIJD.h"
#include "support/ScriptedUi.h"

#include "support/SchoneToestand.h"
#include "support/Tabs.h"

#include <gtest/gtest.h>

using namespace codeRubrieken;

namespace {

class Rubrieken : public SchoneToestand {};

// Keys in the order maak_rubriekregel writes them; there are 35 in all.
const QStringList rubriekregel_sleutels = {
    u"id"_qs,   u"vpn"_qs,  u"oms"_qs,  u"aoms"_qs, u"dis"_qs,    u"discode"_qs, u"klasse"_qs, u"cat"_qs,  u"lcat"_qs,
    u"ilg"_qs,  u"prgr"_qs, u"pid"_qs,  u"ptd"_qs,  u"dtm"_qs,    u"cpc"_qs,     u"mnc"_qs,    u"mop"_qs,  u"edit"_qs,
    u"barr"_qs, u"hoogte"_qs, u"len1"_qs, u"tem1"_qs, u"ttd1"_qs, u"sps1"_qs,    u"len2"_qs,   u"tem2"_qs, u"ttd2"_qs,
    u"sps2"_qs, u"len3"_qs, u"tem3"_qs, u"ttd3"_qs, u"sps3"_qs,   u"pkmode"_qs,  u"pkopen"_qs, u"pkklas"_qs,
};

} // namespace

TEST_F(Rubrieken, LineFillsTheRecord)
{
    // "mop:3.5" is rounded to 4, "oms" takes its second value, and the ttd2 and sps2 items list
    // "12-2".
    create_rubric_record(tabs(u"ID:abc|vpn: b2 |oms:eerste|oms:Springen 1.10m| Discode :S|klasse:m|mop:3.5|"
                              u"barr:2|pkmode:1|pkopen:L,M|ttd2:75|sps2:1/4|onbekend:1|zonderdubbelepunt|dtm:1-4-2023"_qs),
                         12);
    const tRUBRIEK& r = rubrieken[12];
    EXPECT_EQ(r.id, u"ABC"_qs);
    EXPECT_EQ(r.vpn, u"B2"_qs);
    EXPECT_EQ(r.oms, u"Springen 1.10m"_qs);
    EXPECT_EQ(r.discode, u"S"_qs);
    EXPECT_EQ(r.klasse, u"m"_qs);
    EXPECT_EQ(r.mop, 4);
    EXPECT_EQ(r.barr, 2);
    EXPECT_EQ(r.pkmode, 1);
    EXPECT_EQ(r.pkopen, u"L,M"_qs);
    EXPECT_EQ(r.ttd[2], u"75"_qs);
    EXPECT_EQ(r.sps[2], u"1/4"_qs);
    EXPECT_EQ(r.dtm, u"1-4-2023"_qs);
    EXPECT_TRUE(r.jurydelen.isEmpty());
    EXPECT_EQ(gewijzigde_rubrieken, u"\t12-2"_qs);
}

TEST_F(Rubrieken, CapitalsTheCodePageLacksKeepTheirOwnForm)
{
    // µ has no capital here, so it keeps its form while the other letters are upper-cased, both
    // when read and when written back.
    create_rubric_record(u"id:aµ\tvpn:µb"_qs, 4);
    EXPECT_EQ(rubrieken[4].id, u"Aµ"_qs);
    EXPECT_EQ(rubrieken[4].vpn, u"µB"_qs);
    EXPECT_TRUE(maak_rubriekregel(4).startsWith(u"id:Aµ\tvpn:µB\t"_qs));
}

TEST_F(Rubrieken, ClassNumberOutsideTheTableIsIgnored)
{
    // 0, 3001 and −4 are outside the table, so nothing is stored and nothing is listed.
    create_rubric_record(u"id:x\tttd1:5"_qs, 0);
    create_rubric_record(u"id:x\tttd1:5"_qs, 3001);
    create_rubric_record(u"id:x\tttd1:5"_qs, -4);
    EXPECT_TRUE(rubrieken[0].id.isEmpty());
    EXPECT_TRUE(gewijzigde_rubrieken.isEmpty());
    EXPECT_TRUE(maak_rubriekregel(0).isEmpty());
    EXPECT_TRUE(maak_rubriekregel(3001).isEmpty());
}

TEST_F(Rubrieken, LaterLineKeepsWhatItLacksAndOverflowKeepsTheOldNumber)
{
    ScriptedUi ui;
    create_rubric_record(u"id:A\toms:eerste\tmop:7"_qs, 5);
    EXPECT_TRUE(ui.messages().isEmpty());
    // A later line changes only its own keys, so id stays "A". mop 40000 and barr −40000 overflow
    // and keep 7 and 0, while edit −2 is taken. The two overflows still give a single message.
    create_rubric_record(u"oms:tweede\tmop:40000\tedit:-2\tbarr:-40000"_qs, 5);
    EXPECT_EQ(rubrieken[5].id, u"A"_qs);
    EXPECT_EQ(rubrieken[5].oms, u"tweede"_qs);
    EXPECT_EQ(rubrieken[5].mop, 7);
    EXPECT_EQ(rubrieken[5].edit, -2);
    EXPECT_EQ(rubrieken[5].barr, 0);
    EXPECT_EQ(ui.messages(), QStringList{u"Public Sub create_rubric_record: Error 6: Overflow"_qs});
    EXPECT_EQ(ui.shown().front().buttons, vb::vbOKOnly);

    // A number too large for a double overflows as well.
    create_rubric_record(u"barr:2"_qs, 5);
    // 400 nines exceed the range of a double.
    create_rubric_record(u"barr:"_qs + QString(400, u'9'), 5);
    EXPECT_EQ(rubrieken[5].barr, 2);
    EXPECT_EQ(ui.messages().size(), 2);
}

TEST_F(Rubrieken, CourseValuesTheProgramMayEditSurviveAReimport)
{
    // When editing is allowed (1), a non-empty old value beats the line. With 0 the line wins. An
    // empty old value is always filled, and an equal value is not listed.
    const struct { int16_t mag_bewerken; const char16_t* oud; const char16_t* regel; const char16_t* ttd; const char16_t* wijzigingen; } cases[] = {
        {1, u"75", u"80", u"75", u""},
        {0, u"75", u"80", u"80", u"\t12-1"},
        {1, u"", u"80", u"80", u"\t12-1"},
        {0, u"75", u"75", u"75", u""}, // the same value is no change
    };
    for (const auto& c : cases) {
        reset_rubrieken();
        codeHippodar::veldorineeditrubriek = c.mag_bewerken;
        rubrieken[12].ttd[1] = QString::fromUtf16(c.oud);
        create_rubric_record(u"id:R\tttd1:"_qs + QString::fromUtf16(c.regel), 12);
        EXPECT_EQ(rubrieken[12].ttd[1], QString::fromUtf16(c.ttd)) << c.mag_bewerken;
        EXPECT_EQ(gewijzigde_rubrieken, QString::fromUtf16(c.wijzigingen)) << c.mag_bewerken;
    }
}

TEST_F(Rubrieken, ChangedRatesAndFirstReadsAreListed)
{
    codeHippodar::veldorineeditrubriek = 1;
    // Each ttd or sps item that is read adds its class-round, in order.
    create_rubric_record(u"ttd1:60\tsps1:1/4\tttd3:90"_qs, 3);
    create_rubric_record(u"sps2:1/6"_qs, 4);
    EXPECT_EQ(gewijzigde_rubrieken, u"\t3-1\t3-3\t4-2"_qs);
    // An emptied value is stored only when the field was empty: here it was not, so it stays.
    create_rubric_record(u"ttd1:"_qs, 3);
    EXPECT_EQ(rubrieken[3].ttd[1], u"60"_qs);
    codeHippodar::veldorineeditrubriek = 0;
    create_rubric_record(u"ttd1:"_qs, 3);
    EXPECT_TRUE(rubrieken[3].ttd[1].isEmpty());
    // Emptying 3-1 lists it a second time, so the list can hold duplicates.
    EXPECT_EQ(gewijzigde_rubrieken, u"\t3-1\t3-3\t4-2\t3-1"_qs);
}

TEST_F(Rubrieken, LineIsWrittenInItsFixedOrderAndReadsBackTheSame)
{
    create_rubric_record(u"id:x1"_qs, 7);
    const QStringList leeg = maak_rubriekregel(7).split(u'\t');
    ASSERT_EQ(leeg.size(), 35);
    // Positions of the numeric keys, which are written as 0 instead of empty.
    const QList<int> getallen = {16, 17, 18, 32}; // mop, edit, barr, pkmode
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(leeg[i], rubriekregel_sleutels[i] + (i == 0 ? u":X1"_qs : getallen.contains(i) ? u":0"_qs : u":"_qs));

    tRUBRIEK& r = rubrieken[9];
    r.id = u"r9"_qs; // upper-cased when written
    r.vpn = u"b2"_qs;
    r.oms = u"Springen 1.20 m"_qs;
    r.aoms = u"alt"_qs;
    r.dis = u"dis"_qs;
    r.lcat = u"J"_qs;
    r.ilg = u"ilg"_qs;
    r.ptd = u"ptd"_qs;
    r.mop = -1;
    r.edit = 1;
    r.len = {QString(), u"400"_qs, u"300"_qs, u"200"_qs};
    r.tem = {QString(), u"350"_qs, u"375"_qs, u"400"_qs};
    r.ttd = {QString(), u"69"_qs, u"48"_qs, u"30"_qs};
    r.sps = {QString(), u"1/4"_qs, u"1/1"_qs, u"1/6"_qs};
    r.pkklas = u"M1"_qs;
    const QString regel = maak_rubriekregel(9);
    EXPECT_TRUE(regel.startsWith(u"id:R9\tvpn:B2\toms:Springen 1.20 m\t"_qs));
    EXPECT_TRUE(regel.contains(u"\tmop:-1\tedit:1\tbarr:0\thoogte:\tlen1:400\ttem1:350\tttd1:69\tsps1:1/4\tlen2:300"_qs));
    EXPECT_TRUE(regel.endsWith(u"\tpkmode:0\tpkopen:\tpkklas:M1"_qs));

    codeHippodar::veldorineeditrubriek = 1;
    // Class 10 is empty and editing keeps only non-empty old values, so every value of the line is
    // taken and written back unchanged.
    create_rubric_record(regel, 10);
    EXPECT_EQ(maak_rubriekregel(10), regel);
}

TEST_F(Rubrieken, TitlesPairClassGroupsWithAgeCategoriesOnlyWhenEverythingSaysSo)
{
    tROOSTERINFO info;
    // "/" separates groups of classes and ',' separates items within a group. hoogste receives the
    // last index used, not a count.
    info.rrubi = u",1,2,/,3,"_qs;
    info.rlcat = u",A,/,B,"_qs;
    info.rulcat = 1;
    info.rcom = 2; // show jumping
    codeHippodar::Groepenlijst titels;
    int16_t hoogste = 55;

    rubriek_titels(info, titels, hoogste);
    EXPECT_EQ(hoogste, 1);
    EXPECT_EQ(titels[0], u",1,2,"_qs);
    EXPECT_EQ(titels[1], u",3,"_qs);

    // Pairing with age categories needs singlesignin, the competition setting, rulcat 1 and a
    // jumping method. Here 2 groups × 2 categories fill indices 0 to 3.
    codeHippodar::singlesignin = 1;
    codeHippodar::wedstrijdinfo.springenopleeftijdscategorie = true;
    rubriek_titels(info, titels, hoogste);
    EXPECT_EQ(hoogste, 3);
    EXPECT_EQ(titels[0], u",1,2, en ,A,"_qs);
    EXPECT_EQ(titels[1], u",1,2, en ,B,"_qs);
    EXPECT_EQ(titels[2], u",3, en ,A,"_qs);
    EXPECT_EQ(titels[3], u",3, en ,B,"_qs);

    info.rcom = 0; // dressage: no pairing
    rubriek_titels(info, titels, hoogste);
    EXPECT_EQ(hoogste, 1);

    info.rrubi.clear();
    rubriek_titels(info, titels, hoogste);
    // An empty class list leaves no titles and gives −1.
    EXPECT_EQ(hoogste, -1);
}

TEST_F(Rubrieken, TitlesStopAtTheEndOfTheGroupList)
{
    tROOSTERINFO info;
    QStringList groepen;
    for (int i = 1; i <= 150; ++i)
        groepen.append(u","_qs + QString::number(i) + u","_qs);
    info.rrubi = groepen.join(u'/');
    codeHippodar::Groepenlijst titels;
    int16_t hoogste = 0;
    // The list stops at index 100 (101 titles) even though 150 groups are given.
    rubriek_titels(info, titels, hoogste);
    EXPECT_EQ(hoogste, 100);
    EXPECT_EQ(titels[100], u",101,"_qs);
}

TEST_F(Rubrieken, JumpingHeightFromDescriptionLevelAndHeight)
{
    // A hoogte value wins, and cm is turned into metres (80 → 0.80). A numeric klasse of 1.05
    // overrides the description. The same 0.20 is taken from the description but not from klasse,
    // and a letter level gives nothing.
    const struct { const char16_t* oms; const char16_t* klasse; const char16_t* hoogte; const char16_t* verwacht; } cases[] = {
        {u"Springen 1.10m", u"M", u"", u"1.10"},
        {u"Pony's 80 cm", u"", u"0.85", u"0.85"},
        {u"0.90 en 1.20 m", u"", u"", u"1.20"},
        {u"Pony's 80CM", u"", u"", u"0.80"},
        {u"hoogte 0.20", u"", u"", u"0.20"},
        {u"Open", u"0.20", u"", u""},
        {u"Open", u"1.05", u"", u"1.05"},
        {u"1.50m", u"1.05", u"", u"1.05"},
        {u"Open", u"Z", u"", u""},
    };
    for (const auto& c : cases) {
        rubrieken[4].oms = QString::fromUtf16(c.oms);
        rubrieken[4].klasse = QString::fromUtf16(c.klasse);
        rubrieken[4].hoogte = QString::fromUtf16(c.hoogte);
        EXPECT_EQ(springhoogte_uit_omschrijving(4), QString::fromUtf16(c.verwacht)) << QString::fromUtf16(c.oms).toStdString();
    }
    EXPECT_TRUE(springhoogte_uit_omschrijving(3001).isEmpty());
}

TEST_F(Rubrieken, JumpingHeightOfAnEntryNeedsAJumpingClass)
{
    rubrieken[4].oms = u"1.10m"_qs;
    rubrieken[4].discode = u"S"_qs;
    codeHippodar::regelrecords[2] = u"na:Jansen\trubi:4"_qs;
    EXPECT_TRUE(springhoogte_rij(2).isEmpty()); // not rubric-based
    codeHippodar::singlesignin = 1;
    EXPECT_EQ(springhoogte_rij(2), u"1.10"_qs);
    // Only the exact code "S" counts; lower-case s does not.
    rubrieken[4].discode = u"s"_qs;
    EXPECT_TRUE(springhoogte_rij(2).isEmpty());
    EXPECT_TRUE(springhoogte_rij(4001).isEmpty());
}

TEST_F(Rubrieken, LongNameByDiscipline)
{
    rubrieken[1].pid = u"12"_qs;
    const struct { const char16_t* discode; const char16_t* naam; } cases[] = {
        {u"d", u" (proefID 12)"}, {u"AD", u" (proefID 12)"}, {u"MD", u" (proefID 12)"},
        {u"S", u" (12 parcours)"}, {u"mv", u" (12 parcours)"}, {u"X", u""},
    };
    for (const auto& c : cases) {
        rubrieken[1].discode = QString::fromUtf16(c.discode);
        EXPECT_EQ(rubriek_naam_lang(1), QString::fromUtf16(c.naam));
    }
    rubrieken[1].pid.clear();
    EXPECT_TRUE(rubriek_naam_lang(1).isEmpty());
}

TEST_F(Rubrieken, CompetitionNumberOfAnEntry)
{
    codeHippodar::wedstrijden[1].nummer = u"W1"_qs;
    rubrieken[8].vpn = u"b2"_qs;
    codeHippodar::regelrecords[3] = u"rubi:8"_qs;
    codeHippodar::regelrecords[4] = u"rubi:3001"_qs;
    // Without singlesignin the competition number is used; with it, the class's vpn is used,
    // upper-cased.
    EXPECT_EQ(rubriek_code_rij(3), u"W1"_qs);
    codeHippodar::singlesignin = 1;
    EXPECT_EQ(rubriek_code_rij(3), u"B2"_qs);
    EXPECT_TRUE(rubriek_code_rij(4).isEmpty());
}

TEST_F(Rubrieken, ListHelpersAndRoundsPerMethod)
{
    EXPECT_FALSE(lijst_heeft_inhoud(u" ,/, "_qs));
    EXPECT_FALSE(lijst_heeft_inhoud(QString()));
    EXPECT_TRUE(lijst_heeft_inhoud(u",/,3"_qs));
    // Blanks and "/" are removed, so " ,1, /, 2 ," becomes ",1,2,".
    EXPECT_EQ(lijst_normaliseren(u" ,1, /, 2 ,"_qs), u",1,2,"_qs);

    // Rounds for methods 0 to 23, indexed by method; methods outside that range have 0.
    const int rondes[] = {0, 2, 2, 2, 1, 2, 3, 0, 2, 3, 2, 3, 0, 0, 3, 0, 2, 2, 3, 2, 2, 3, 2, 2};
    for (int16_t manier = 0; manier < 24; ++manier)
        EXPECT_EQ(aantal_omlopen_van_manier(manier), rondes[manier]) << manier;
    EXPECT_EQ(aantal_omlopen_van_manier(24), 0);
    EXPECT_EQ(aantal_omlopen_van_manier(-1), 0);
}
