/*
 * Tests how a test list file is chosen for a date, how a list is read into parallel code and
 * definition lists, and how a code is looked up. It also covers how one tab-separated definition
 * line is parsed into a tPROEF with its mark groups, weights and maximum. Further cases check how
 * a row's test id comes from a class table or a rubric, and how lists are loaded from the user,
 * program and private folders. Global state such as proeven_uit_rooster, versieper01042022 and
 * singlesignin is set in each test before the call it affects.
 */
#include "model/tPROEF.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "model/codeRubrieken.h"
#include "model/tWEDSTRIJD.h"
#include "platform/TextFile.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// Test lists are written as the suite writes them: Windows-1252, CR LF. "|" stands for TAB.
void schrijf_lijst(const QString& pad, const QStringList& regels)
{
    QStringList met_tabs;
    for (const QString& r : regels)
        met_tabs.append(QString(r).replace(u'|', u'\t'));
    // Parent folders are made first so that a path under a fresh temporary folder can be written.
    QDir().mkpath(QFileInfo(pad).path());
    // ASSERT in a void helper only returns from the helper, so the calling test goes on and a
    // failed save shows up as later failures.
    ASSERT_TRUE(textfile::save_lines(pad, met_tabs).ok()) << pad.toStdString();
}

void leeg_bestand(const QString& pad)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    // Opening for writing creates a zero-length file, which is enough for the cases that only need
    // the name to exist.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class Proeven : public SchoneToestand {
protected:
    // One definition line as the only test of the schedule's own list.
    static tPROEF ontleed(const QString& definitie)
    {
        // With the schedule's own tests switched on, funPROEFVELDEN(0) parses
        // rooster_proefdefinities[0], so no list file is needed and T1 becomes the id.
        proeven_uit_rooster = true;
        rooster_proefcodes = {u"T1"_qs};
        rooster_proefdefinities = {QString(definitie).replace(u'|', u'\t')};
        return funPROEFVELDEN(0);
    }
    // Each named folder lies under the temporary folder and ends in a slash, so file names can be
    // appended directly.
    QString map(const QString& naam) const { return dir.path() + u'/' + naam + u'/'; }

    // The folder and its contents are removed when the fixture is destroyed, so every test starts
    // without list files.
    QTemporaryDir dir;
};

} // namespace

TEST_F(Proeven, ListChoiceBeforeApril2016FollowsTheYear)
{
    const QString m = map(u"lijsten"_qs);
    for (const char16_t* naam : {u"proeven2015.v4.lst", u"proeven2011.lst", u"PROEVEN2014.V4.LST"})
        leeg_bestand(m + QString::fromUtf16(naam));
    // Before the 2016 boundary the year of the date selects a yearly list or its .v4 variant. A
    // year without a file, and the last day before the boundary, both get the fixed fallback name.
    const struct { const char16_t* datum; const char16_t* naam; } cases[] = {
        {u"15-03-2015", u"proeven2015.v4.lst"},
        {u"1-1-2011", u"proeven2011.lst"},
        {u"2-2-2014", u"PROEVEN2014.V4.LST"}, // found without regard to letter case
        {u"1-1-2013", u"proeven20220401.lst"}, // missing: the fallback, not tested further
        {u"31-03-2016", u"proeven20220401.lst"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kies_proevenlijstbestand(m, QString::fromUtf16(c.datum)), QString::fromUtf16(c.naam))
            << QString::fromUtf16(c.datum).toStdString();
}

TEST_F(Proeven, ListChoiceFromApril2016TakesTheNewestListOnOrBeforeTheDate)
{
    const QString m = map(u"lijsten"_qs);
    // Three names here lack the proeven prefix with an eight-digit date: proeven2024.lst,
    // proevenprive.lst and anders20200101.lst. None of them is chosen in any case below.
    for (const char16_t* naam : {u"proeven20160401.lst", u"proeven20170401.lst", u"proeven20190401.v2.lst",
                                 u"proeven20190401.lst", u"proeven20220401.lst", u"proeven20230401.lst",
                                 u"proeven2024.lst", u"proevenprive.lst", u"anders20200101.lst"})
        leeg_bestand(m + QString::fromUtf16(naam));
    // regels2022 drives versieper01042022. With it off, the 2022 and 2023 lists are passed over
    // and the newest older list is taken.
    const struct { bool regels2022; const char16_t* datum; const char16_t* naam; } cases[] = {
        {true, u"10-05-2016", u"proeven20160401.lst"},
        {true, u"31-3-2017", u"proeven20160401.lst"},
        {true, u"1-4-2017", u"proeven20170401.lst"},
        {true, u"1-6-2020", u"proeven20190401.v2.lst"}, // equal dates: the later name
        {true, u"1-4-2022", u"proeven20220401.lst"},
        {true, u"12-05-2023", u"proeven20230401.lst"},
        {false, u"12-05-2023", u"proeven20190401.v2.lst"},
    };
    for (const auto& c : cases) {
        // The switch is a global, so it is set again for each case before the choice.
        versieper01042022 = c.regels2022;
        EXPECT_EQ(kies_proevenlijstbestand(m, QString::fromUtf16(c.datum)), QString::fromUtf16(c.naam))
            << QString::fromUtf16(c.datum).toStdString();
    }
}

TEST_F(Proeven, ListChoiceWithoutCandidates)
{
    const QString m = map(u"lijsten"_qs);
    leeg_bestand(m + u"proeven20220401.lst"_qs);
    leeg_bestand(m + u"proeven20230401.lst"_qs);
    versieper01042022 = false;
    // With the switch off, a folder holding only the 2022 and 2023 lists yields the 2022 name.
    EXPECT_EQ(kies_proevenlijstbestand(m, u"12-05-2023"_qs), u"proeven20220401.lst"_qs);
    const QString leeg = map(u"leeg"_qs);
    QDir().mkpath(leeg);
    // An empty folder and a missing folder both yield the newest name, even though no such file
    // exists.
    EXPECT_EQ(kies_proevenlijstbestand(leeg, u"12-05-2023"_qs), u"proeven20230401.lst"_qs);
    EXPECT_EQ(kies_proevenlijstbestand(map(u"bestaatniet"_qs), u"12-05-2023"_qs), u"proeven20230401.lst"_qs);
}

TEST_F(Proeven, ListChoiceWithoutADateUsesTheCompetitionThenToday)
{
    const QString m = map(u"lijsten"_qs);
    leeg_bestand(m + u"proeven20170401.lst"_qs);
    leeg_bestand(m + u"proeven20230401.lst"_qs);
    wedstrijden[1].datumvan = u"1-6-2018"_qs;
    // With no date given, competition 1's start date decides, and a 2018 date picks the 2017 list.
    EXPECT_EQ(kies_proevenlijstbestand(m, QString()), u"proeven20170401.lst"_qs);
    wedstrijden[1].datumvan.clear();
    // Once the competition date is cleared, the test clock gives today's date, and a 2024 day
    // picks the 2023 list.
    zet_klok_voor_test(QDateTime(QDate(2024, 1, 5), QTime(9, 0)));
    EXPECT_EQ(kies_proevenlijstbestand(m, QString()), u"proeven20230401.lst"_qs);
}

TEST_F(Proeven, ReadingSkipsCommentsAndLinesWithoutATestId)
{
    const QString pad = map(u"l"_qs) + u"proeven20230401.lst"_qs;
    // The lines are an apostrophe comment (also after blanks), a line without a tab, a blank id,
    // padded fields, an id with nothing after its tab, and a lone tab.
    schrijf_lijst(pad, {u"' commentaar|met tab"_qs, u"   ' ook commentaar"_qs, u"geen tab hier"_qs, u" |zonder id"_qs,
                        u"  L1 | L1 test|2023|D  "_qs, u"Z2|"_qs, u"K1|Kür|2023|K"_qs, u"|"_qs});
    // teller starts at -1 to show that the read sets it. It ends at the last index, one less than
    // the three tests kept.
    int32_t teller = -1;
    ASSERT_TRUE(lees_proevenlijst(pad, teller));
    EXPECT_EQ(teller, 2);
    EXPECT_EQ(proefcodes, (QStringList{u"L1"_qs, u"Z2"_qs, u"K1"_qs}));
    // The code and the rest are trimmed separately: the padded line keeps its inner tabs but loses
    // its outer blanks, and Z2's definition is empty.
    EXPECT_EQ(proefdefinities, (QStringList{u"L1 test\t2023\tD"_qs, u""_qs, u"Kür\t2023\tK"_qs}));
    // A missing file returns false and leaves teller unchanged.
    EXPECT_FALSE(lees_proevenlijst(map(u"l"_qs) + u"ontbreekt.lst"_qs, teller));
    EXPECT_EQ(teller, 2);
}

TEST_F(Proeven, EveryTestOfALongListIsHeld)
{
    QStringList regels;
    // 450 entries; the last one, at index 449, must be held, found without regard to case and
    // parsed.
    for (int i = 0; i < 450; ++i)
        regels.append(u"P"_qs + QString::number(i) + u"|Proef "_qs + QString::number(i));
    const QString pad = map(u"l"_qs) + u"proeven20230401.lst"_qs;
    schrijf_lijst(pad, regels);
    int32_t teller = -1;
    ASSERT_TRUE(lees_proevenlijst(pad, teller));
    EXPECT_EQ(teller, 449);
    EXPECT_EQ(zoek_proefindex(u"p449"_qs), 449);
    EXPECT_EQ(funPROEFVELDEN(449).naam, u"Proef 449"_qs);
}

TEST_F(Proeven, LookupIsTrimmedCaseBlindAndTakesTheLastMatch)
{
    proefcodes = {u"L1"_qs, u"m1 "_qs, u"L1"_qs};
    proefdefinities = {u"a"_qs, u"b"_qs, u"c"_qs};
    // " l1" matches both index 0 and index 2, and 2 is returned.
    EXPECT_EQ(zoek_proefindex(u" l1"_qs), 2);
    EXPECT_EQ(zoek_proefindex(u"M1"_qs), 1);
    EXPECT_EQ(zoek_proefindex(u"Z2"_qs), -1);
    // An empty code gives -1.
    EXPECT_EQ(zoek_proefindex(QString()), -1);
    rooster_proefcodes = {u"Z2"_qs};
    // With proeven_uit_rooster set, only rooster_proefcodes is searched: Z2 is found at 0, and L1
    // from proefcodes is no longer seen.
    proeven_uit_rooster = true;
    EXPECT_EQ(zoek_proefindex(u"Z2"_qs), 0);
    EXPECT_EQ(zoek_proefindex(u"L1"_qs), -1);
}

TEST_F(Proeven, ParseOfADefinitionLine)
{
    // The fields are the name, an empty second field, the type, fields 4 to 9, the group part
    // 25h/4, and two extra parts. After those come movement entries as number*weight*text. Entry
    // 99 lies beyond the 29 rows and -1 names no row.
    const tPROEF p = ontleed(u"L1 dressuur||m|d4|d5|Omschrijving|d7|d8|d9|25h/4|5|7|1*2*Binnenkomen|2**|"
                             u"3*0.5*Halt|27*3|99*9|*|-1*4"_qs);
    // The index is held as text, and the id is taken from the schedule's code list.
    EXPECT_EQ(p.proefindex, u"0"_qs);
    EXPECT_EQ(p.proefid, u"T1"_qs);
    EXPECT_EQ(p.kenmerk, u"H35"_qs);
    EXPECT_EQ(p.naam, u"L1 dressuur"_qs);
    EXPECT_EQ(p.deel2, u"2023"_qs); // an empty field keeps the default
    EXPECT_EQ(p.soort, u"m"_qs);
    EXPECT_EQ(p.deel4, u"d4"_qs);
    EXPECT_EQ(p.omschrijving, u"Omschrijving"_qs);
    EXPECT_EQ(p.deel9, u"d9"_qs);
    // In 25h/4, 25 is the first group's count and h marks halves; 4 is the second group's count.
    EXPECT_EQ(p.aantal_groep1, 25);
    EXPECT_TRUE(p.groep1_halven);
    EXPECT_FALSE(p.groep1_tienden);
    EXPECT_EQ(p.aantal_groep2, 4);
    EXPECT_FALSE(p.groep2_halven);
    EXPECT_EQ(p.extra_onderdeel1, u"5"_qs);
    EXPECT_EQ(p.extra_onderdeel2, u"7"_qs);
    EXPECT_EQ(p.gewicht[1], u"2"_qs);
    EXPECT_EQ(p.onderdeeltekst[1], u"Binnenkomen"_qs);
    EXPECT_TRUE(p.gewicht[2].isEmpty());
    EXPECT_EQ(p.gewicht[3], u"0.5"_qs);
    EXPECT_EQ(p.onderdeeltekst[3], u"Halt"_qs);
    EXPECT_EQ(p.gewicht[27], u"3"_qs);
    // A row that no entry names keeps weight 1.
    EXPECT_EQ(p.gewicht[4], u"1"_qs);
    EXPECT_EQ(p.gewicht[0], QString()); // "*" names movement 0 and stores an empty weight there
    // Rows 1..29: 2, then 0 (empty), 0.5 (2.5 rounds back to 2), rows 4..26 of 1, row 27 of 3, two of 1.
    EXPECT_EQ(p.som_gewichten, 2 + 0 + 0 + 23 + 3 + 2);
    // For type m the maximum is ten times the weight sum.
    EXPECT_EQ(p.max_punten, p.som_gewichten * 10);
}

TEST_F(Proeven, MarkGroupLetters)
{
    // The cases show these rules. Letters ignore case, and the later of @ and % names the total. a
    // and p each set their own flag while the kind keeps the last one. Every digit after the first
    // slash counts toward group 2, so 1/2/3 gives 23.
    const struct { const char16_t* deel; int16_t g1, g2; bool h1, d1, h2; const char16_t* tot1; const char16_t* tot2; const char16_t* straf; bool sp, sa; } cases[] = {
        {u"21H/3A", 21, 3, true, false, false, u"", u"", u"a", false, true},
        {u"12@/8%", 12, 8, false, false, false, u"@", u"%", u"", false, false},
        {u"10@%d/2h", 10, 2, false, true, true, u"%", u"", u"", false, false},
        {u"20ap", 20, 0, false, false, false, u"", u"", u"p", true, true},
        {u"h", 0, 0, true, false, false, u"", u"", u"", false, false},
        {u"1/2/3", 1, 23, false, false, false, u"", u"", u"", false, false},
    };
    for (const auto& c : cases) {
        // Nine tabs put the case text in the tenth field, the group part; the type is D.
        const tPROEF p = ontleed(u"N||D|||||||"_qs + QString::fromUtf16(c.deel));
        const std::string naam = QString::fromUtf16(c.deel).toStdString();
        EXPECT_EQ(p.aantal_groep1, c.g1) << naam;
        EXPECT_EQ(p.aantal_groep2, c.g2) << naam;
        EXPECT_EQ(p.groep1_halven, c.h1) << naam;
        EXPECT_EQ(p.groep1_tienden, c.d1) << naam;
        EXPECT_EQ(p.groep2_halven, c.h2) << naam;
        EXPECT_EQ(p.groep1_totaal, QString::fromUtf16(c.tot1)) << naam;
        EXPECT_EQ(p.groep2_totaal, QString::fromUtf16(c.tot2)) << naam;
        EXPECT_EQ(p.straf_soort, QString::fromUtf16(c.straf)) << naam;
        EXPECT_EQ(p.straf_procent, c.sp) << naam;
        EXPECT_EQ(p.straf_absoluut, c.sa) << naam;
    }
    const tPROEF p = ontleed(u"N||D|||||||12@/8%"_qs);
    // @ sets a group's absolute flag and % its percent flag.
    EXPECT_TRUE(p.groep1_absoluut);
    EXPECT_FALSE(p.groep1_procent);
    EXPECT_TRUE(p.groep2_procent);
}

TEST_F(Proeven, WeightSumAndMaximum)
{
    // The group count is in field 10 and movement entries start at field 13. A count of zero in
    // both groups falls back to the 30-row default, as the 0/0 case shows.
    const struct { const char16_t* definitie; int16_t som; int16_t max; } cases[] = {
        {u"", 30, 300},                                               // an empty definition: the defaults
        {u"N|2023|d4|||||||25", 25, 100},                              // type D4 in any case: 4 a mark
        {u"N|2023|M|||||||25", 25, 250},
        {u"N|2023|D|||||||4|||1*0.5|2*0.5|3*0.5|4*0.5", 4, 40},       // each 0.5 rounds the sum back to 0
        {u"N|2023|D|||||||3|||2*-1", 2, 20},                           // a negative weight does not count
        {u"N|2023|D|||||||3|||1*1.5|2*1.5|3*1.5", 6, 60},              // 2, 4 (half to even), 6
        {u"N|2023|D|||||||0/0", 30, 300},
        {u"N|2023|D|||||||60", 50, 500},                               // rows above 50 are skipped
        {u"N|2023|D|||||||2|||1*4000|2*4000", 8000, 0},                 // the maximum does not fit
    };
    for (const auto& c : cases) {
        const tPROEF p = ontleed(QString::fromUtf16(c.definitie));
        EXPECT_EQ(p.som_gewichten, c.som) << QString::fromUtf16(c.definitie).toStdString();
        EXPECT_EQ(p.max_punten, c.max) << QString::fromUtf16(c.definitie).toStdString();
    }
}

TEST_F(Proeven, PartsEndWhereTheTextEnds)
{
    // A definition shorter than three fields keeps type D.
    EXPECT_EQ(ontleed(u"N|2023"_qs).soort, u"D"_qs);
    EXPECT_EQ(ontleed(u"N|2023|"_qs).soort, u"D"_qs);
    EXPECT_EQ(ontleed(u"N|2023||x"_qs).soort, u""_qs); // an empty third field empties the type
    // An empty name falls back to the id T1.
    EXPECT_EQ(ontleed(u"|x"_qs).naam, u"T1"_qs);
}

TEST_F(Proeven, TestNotFound)
{
    // -1 means not found: no id and no mark, and the same defaults as an empty definition.
    const tPROEF p = funPROEFVELDEN(-1);
    EXPECT_EQ(p.proefindex, u"-1"_qs);
    EXPECT_TRUE(p.proefid.isEmpty());
    EXPECT_TRUE(p.kenmerk.isEmpty());
    EXPECT_EQ(p.soort, u"D"_qs);
    EXPECT_EQ(p.aantal_groep1, 30);
    EXPECT_EQ(p.som_gewichten, 30);
    EXPECT_EQ(p.max_punten, 300);
}

TEST_F(Proeven, OverflowInTheParseIsShownOnlyWithTestMessages)
{
    // ScriptedUi records the messages shown so that the test can count them.
    ScriptedUi ui;
    // 99999 overflows the group count, but without testboodschappen_aan nothing is shown.
    ontleed(u"N|2023|D|||||||99999"_qs);
    EXPECT_TRUE(ui.messages().isEmpty());
    testboodschappen_aan = true;
    const tPROEF p = ontleed(u"N|2023|D|||||||99999"_qs);
    // After the overflow the count keeps the 30 default, and one message naming funPROEFVELDEN
    // appears.
    EXPECT_EQ(p.aantal_groep1, 30);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0], u"codeHippodar: Sub funPROEFVELDEN\r\n\r\nOverflow"_qs);
}

TEST_F(Proeven, TestIdByClassTable)
{
    // Entries are CLASS-VARIANT:ID. Categories A, B, D and E, and the empty one, choose the -L
    // entry, while C and P choose -H. The discipline is matched with its case, so S and lowercase
    // d get no id, and neither does an unknown class.
    const QString tabel = u"L1-L:12\x07L1-H:13\x07Z2-L:20\x07Z2-H:21\x07M-L:30\x07M-H:31\x07ZZ-H:40"_qs;
    const struct { const char16_t* dis; const char16_t* klasse; const char16_t* cat; const char16_t* id; } cases[] = {
        {u"D", u"L1", u"A", u"12"},
        {u"D", u"L1", u"", u"12"},  // an empty category is in every text
        {u"D", u"L1", u"AB", u"12"},
        {u"D", u"L1", u"C", u"13"},
        {u"D", u"Z2", u"E", u"20"},
        {u"D", u"Z2", u"P", u"21"},
        {u"AD", u"M", u"D", u"30"},
        {u"MD", u"M", u"C", u"31"},
        {u"MD", u"ZZ", u"A", u"40"}, // no "-L" value: the "-H" one
        {u"D", u"M", u"A", u"31"},  // class M has no light variant in dressage
        {u"S", u"L1", u"A", u""},
        {u"d", u"L1", u"A", u""},
        {u"D", u"B", u"A", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proefid_volgens_klasse(tabel, QString::fromUtf16(c.dis), QString::fromUtf16(c.klasse),
                                         QString::fromUtf16(c.cat)),
                  QString::fromUtf16(c.id))
            << QString::fromUtf16(c.dis).toStdString() << " " << QString::fromUtf16(c.klasse).toStdString() << " "
            << QString::fromUtf16(c.cat).toStdString();
}

TEST_F(Proeven, TestOfARow)
{
    proeven_uit_rooster = true;
    rooster_proefcodes = {u"12"_qs, u"40"_qs};
    // Id 12 is at index 0 and id 40 at index 1 of the schedule's own tests.
    rooster_proefdefinities = {u"L1 proef\t\tD"_qs, u"Rubriekproef\t\tK2"_qs};

    tROOSTERINFO info;
    info.rdis = u"D"_qs;
    info.rproeven = u"L1-L:12\x07L1-H:13"_qs;
    // Row fields are tab-separated key:value pairs. dk supplies the class and ca the category,
    // matched here despite lowercase. ZZ under mdk is not in the table, yet L1's id results.
    regelrecords[5] = u"na:Jansen\tdk:l1\tca:a\tmdk:ZZ"_qs;
    tPROEF p = get_tPROEF(5, info);
    EXPECT_EQ(p.proefid, u"12"_qs);
    EXPECT_EQ(p.naam, u"L1 proef"_qs);

    regelrecords[5] = u"dk:L1\tca:C"_qs;
    p = get_tPROEF(5, info);
    EXPECT_EQ(p.proefid, u"13"_qs); // not in the list: defaults, with the searched id
    EXPECT_EQ(p.proefindex, u"-1"_qs);
    EXPECT_TRUE(p.kenmerk.isEmpty());

    // Row 0 yields no id.
    EXPECT_TRUE(get_tPROEF(0, info).proefid.isEmpty());

    // With singlesignin set, the row's rubi names rubric 7, whose pid is used instead of the class
    // table.
    singlesignin = 1;
    codeRubrieken::rubrieken[7].pid = u"40"_qs;
    regelrecords[5] = u"rubi:7"_qs;
    p = get_tPROEF(5, info);
    EXPECT_EQ(p.proefid, u"40"_qs);
    EXPECT_EQ(p.soort, u"K2"_qs);

    // proefid_van_regel reads the global roosterinfo, so the header is copied there first.
    roosterinfo = info;
    EXPECT_EQ(proefid_van_regel(5), u"40"_qs);
    singlesignin = 0;
    regelrecords[5] = u"dk:L1\tca:B"_qs;
    // Back on the class table, category B selects the -L id 12.
    EXPECT_EQ(proefid_van_regel(5), u"12"_qs);
    EXPECT_EQ(proefid_volgens_roosterklasse(u"D"_qs, u"L1"_qs, u"C"_qs), u"13"_qs);
    EXPECT_TRUE(proevenlijst_naam.isEmpty()); // the schedule's own tests: no list is loaded
}

TEST_F(Proeven, OnlyDigits)
{
    // Only digits are kept, in order: 25h/4 x9 gives 2549.
    EXPECT_EQ(alleen_cijfers(u"25h/4 x9"_qs), u"2549"_qs);
    EXPECT_EQ(alleen_cijfers(u"abc"_qs), u""_qs);
}

namespace {

class Proevenlijst : public Proeven {
protected:
    // Points the user, program and protocol paths at fresh folders under the temporary folder, so
    // loading sees only the files the test writes.
    void SetUp() override
    {
        Proeven::SetUp();
        gebruiker = map(u"gebruiker"_qs);
        programma = map(u"programma"_qs);
        protocollen = map(u"protocollen"_qs);
        for (const QString& m : {gebruiker, programma, protocollen})
            QDir().mkpath(m);
        paden[PAD_QRVFILES_GEBRUIKER] = gebruiker;
        paden[PAD_QRVFILES] = programma;
        paden[PAD_PROTOCOLLEN] = protocollen;
    }
    QString gebruiker, programma, protocollen;
};

} // namespace

TEST_F(Proevenlijst, TheUsersListThenThePrivateListWhichOverrides)
{
    ScriptedUi ui;
    schrijf_lijst(gebruiker + u"proeven20230401.lst"_qs, {u"L1|L1 van de lijst"_qs, u"M1|M1 van de lijst"_qs});
    schrijf_lijst(programma + u"proeven20230401.lst"_qs, {u"L1|L1 uit het programma"_qs});
    // The private list sits under Prive in the protocol folder. It is found whatever the case,
    // since another test writes PRIVE/proevenprive.lst.
    schrijf_lijst(protocollen + u"Prive/PROEVENPRIVE.lst"_qs, {u"l1|L1 eigen versie"_qs});
    EXPECT_EQ(laad_proevenlijst(true, u"12-05-2023"_qs), u"proeven20230401.lst"_qs);
    EXPECT_EQ(geladen_proevenlijst, gebruiker + u"proeven20230401.lst"_qs);
    // The user's copy of the chosen list is read and the program's copy is ignored. The private
    // list is appended after it, so lookup's last match makes l1 override L1.
    EXPECT_EQ(proefcodes, (QStringList{u"L1"_qs, u"M1"_qs, u"l1"_qs}));
    EXPECT_EQ(funPROEFVELDEN(zoek_proefindex(u"L1"_qs)).naam, u"L1 eigen versie"_qs);
    // The hourglass is off again once loading ends.
    EXPECT_FALSE(ui.hourglass());
}

TEST_F(Proevenlijst, TheProgramsListsWhenTheUsersFolderLacksTheChoice)
{
    schrijf_lijst(gebruiker + u"proeven20170401.lst"_qs, {u"A|gebruiker 2017"_qs});
    schrijf_lijst(programma + u"proeven20170401.lst"_qs, {u"A|programma 2017"_qs});
    schrijf_lijst(programma + u"proeven2015.v4.lst"_qs, {u"A|programma 2015"_qs});
    // The user folder lacks the 2015 list, so the program's copy is loaded. For 2018 the user
    // folder holds the chosen 2017 list, and that copy is read.
    EXPECT_EQ(laad_proevenlijst(false, u"15-03-2015"_qs), u"proeven2015.v4.lst"_qs);
    EXPECT_EQ(geladen_proevenlijst, programma + u"proeven2015.v4.lst"_qs);
    EXPECT_EQ(proefdefinities, QStringList{u"programma 2015"_qs});
    EXPECT_EQ(laad_proevenlijst(false, u"15-03-2018"_qs), u"proeven20170401.lst"_qs);
    EXPECT_EQ(proefdefinities, QStringList{u"gebruiker 2017"_qs});
}

TEST_F(Proevenlijst, ALoadedListIsReadAgainOnlyWhenForced)
{
    const QString pad = gebruiker + u"proeven20230401.lst"_qs;
    schrijf_lijst(pad, {u"A|eerste"_qs});
    laad_proevenlijst(false, u"1-6-2023"_qs);
    schrijf_lijst(pad, {u"A|tweede"_qs});
    // A later date with the same chosen name keeps the definitions already held; only a forced
    // load rereads the changed file.
    laad_proevenlijst(false, u"2-6-2023"_qs);
    EXPECT_EQ(proefdefinities, QStringList{u"eerste"_qs});
    laad_proevenlijst(true, u"2-6-2023"_qs);
    EXPECT_EQ(proefdefinities, QStringList{u"tweede"_qs});
}

TEST_F(Proevenlijst, AFailedReadLeavesNoListMarkedAsLoaded)
{
    schrijf_lijst(gebruiker + u"proeven20230401.lst"_qs, {u"A|de lijst"_qs});
    schrijf_lijst(protocollen + u"PRIVE/proevenprive.lst"_qs, {u"P|prive"_qs});
    laad_proevenlijst(false, u"1-6-2023"_qs);
    // 2010 names a list that neither folder holds: only the private list is left.
    EXPECT_EQ(laad_proevenlijst(false, u"1-6-2010"_qs), u"proeven20220401.lst"_qs);
    EXPECT_EQ(proefcodes, QStringList{u"P"_qs});
    // The private list still loads, but no list is marked as loaded, so the next 2023 load reads
    // the user list again.
    EXPECT_TRUE(geladen_proevenlijst.isEmpty());
    laad_proevenlijst(false, u"1-6-2023"_qs);
    EXPECT_EQ(proefcodes, (QStringList{u"A"_qs, u"P"_qs}));
}

TEST_F(Proevenlijst, TestOfARowLoadsTheListOfTheHeadersDate)
{
    schrijf_lijst(gebruiker + u"proeven20220401.lst"_qs, {u"12|Oude L1"_qs});
    schrijf_lijst(gebruiker + u"proeven20230401.lst"_qs, {u"12|Nieuwe L1|2023|D|||||||20"_qs});
    tROOSTERINFO info;
    info.rdis = u"D"_qs;
    info.rproeven = u"L1-H:12"_qs;
    info.rdatum = u"1-5-2022"_qs;
    regelrecords[1] = u"dk:L1\tca:C"_qs;
    // get_tPROEF loads the list chosen by the header's rdatum, and proevenlijst_naam records that
    // name.
    EXPECT_EQ(get_tPROEF(1, info).naam, u"Oude L1"_qs);
    EXPECT_EQ(proevenlijst_naam, u"proeven20220401.lst"_qs);
    info.rdatum = u"1-5-2023"_qs;
    const tPROEF p = get_tPROEF(1, info);
    EXPECT_EQ(p.naam, u"Nieuwe L1"_qs);
    // The 2023 definition sets 20 marks in the first group of type D, so the maximum is 200.
    EXPECT_EQ(p.max_punten, 200);
    EXPECT_EQ(proevenlijst_naam, u"proeven20230401.lst"_qs);
}

TEST_F(Proevenlijst, ANewListInTheFolderIsChosenAtTheNextLoad)
{
    schrijf_lijst(gebruiker + u"proeven20220401.lst"_qs, {u"A|2022"_qs});
    // Folders last changed long ago, as on a running system.
    const auto lang_geleden = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const QString& m : {gebruiker, programma})
        std::filesystem::last_write_time(QFile::encodeName(m).toStdString(), lang_geleden);
    EXPECT_EQ(laad_proevenlijst(false, u"1-6-2023"_qs), u"proeven20220401.lst"_qs);
    // A second load with the folders unchanged keeps the 2022 choice.
    EXPECT_EQ(laad_proevenlijst(false, u"1-6-2023"_qs), u"proeven20220401.lst"_qs);
    // Adding a file updates the user folder's time, and the next load then picks the newer list.
    schrijf_lijst(gebruiker + u"proeven20230401.lst"_qs, {u"A|2023"_qs});
    EXPECT_EQ(laad_proevenlijst(false, u"1-6-2023"_qs), u"proeven20230401.lst"_qs);
    EXPECT_EQ(proefdefinities, QStringList{u"2023"_qs});
}
