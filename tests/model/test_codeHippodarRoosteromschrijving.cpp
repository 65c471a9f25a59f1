/*
 * Checks haal_roosterinfo, which parses the schedule header line into a tROOSTERINFO and derives
 * its descriptive texts. These cover the weekday, counts of entry groups, classes with their tests
 * and categories, groups, notation and filter texts. Each test sets the header line through the
 * fixture's haal and compares fields of a fresh record. The class lists are filled in SetUp before
 * any header is read. With singlesignin 1 the classes, tests and categories come from the rubrics
 * named in rrubi, and rkla is rebuilt from them.
 */
#include "model/codeHippodarRoosteromschrijving.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarKlassenlijsten.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "support/SchoneToestand.h"


#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
// "|" stands for TAB and "~" for Chr(7).
QString regel(const char* tekst) { return QString::fromUtf8(tekst).replace(u'|', u'\t').replace(u'~', QChar(7)); }

class Roosteromschrijving : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        vul_klassenlijsten();
    }
    // Parses one header line, written in the regel notation, into a new record; the global
    // roosterinfo_regel is overwritten on each call.
    static tROOSTERINFO haal(const char* kopregel)
    {
        roosterinfo_regel = regel(kopregel);
        tROOSTERINFO info;
        haal_roosterinfo(info);
        return info;
    }
};
} // namespace

TEST_F(Roosteromschrijving, EmptyHeaderLineGivesTheDefaults)
{
    // An empty line gives the defaults: discipline D, rdag 7 with day name "onbekend", no groups,
    // no participants and no class text.
    const tROOSTERINFO info = haal("");
    EXPECT_EQ(info.rdis, QStringLiteral("D"));
    EXPECT_EQ(info.rajl, 1);
    EXPECT_EQ(info.rdag, QStringLiteral("7"));
    EXPECT_EQ(info.oms_dag, QStringLiteral("onbekend"));
    EXPECT_EQ(info.aantal_dnr, 0);
    EXPECT_EQ(info.aantal_deelnemers, 0);
    EXPECT_EQ(info.oms_klassen_proeven, QString());
    EXPECT_EQ(info.oms_selectie, QStringLiteral("alle deelnemers"));
}

TEST_F(Roosteromschrijving, EntryGroupsAreCountedAndTheirCellsSkipped)
{
    // Each "dnr:" starts a group whose next six cells are scores and are not read as header items,
    // so "rdis:MV" is the first cell of group 0. All three groups count for aantal_dnr, but only
    // the group for entry 7 counts as a participant. "rajl" and "rdag" after the last group's six
    // empty cells are read again, and rdag 2 gives woensdag.
    const tROOSTERINFO info =
        haal("rcom:1|dnr:0|rdis:MV|a|b|c|d|e|dnr:7|1|2|3|4|5|6|dnr:x|||||||rajl:3|rdag:2");
    EXPECT_EQ(info.aantal_dnr, 3);
    EXPECT_EQ(info.aantal_deelnemers, 1);
    EXPECT_EQ(info.rdis, QStringLiteral("S")); // the "rdis" after "dnr" is a score cell
    EXPECT_EQ(info.rajl, 3);
    EXPECT_EQ(info.oms_dag, QStringLiteral("woensdag"));
}

TEST_F(Roosteromschrijving, ClassesWithTheirTestsAndTestNames)
{
    proefcodes = {QStringLiteral("12"), QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("13")};
    proefdefinities = {QStringLiteral("Proef twaalf"), QStringLiteral("Proef twintig"), QString(),
                       QStringLiteral("Proef dertien")};
    // rproeven loses its empty entries between the Chr(7) separators. The letter after the class
    // picks the category text: L1-L gives cat.AB, Z2-L cat.ABCDE and Z2-H cat.P, while M1-H adds
    // none.
    const tROOSTERINFO info = haal("rkla:*L1*Z2**m1*|rproeven:~~L1-L:12~~~Z2-L:20~Z2-H:21~M1-H:30~");
    EXPECT_EQ(info.rproeven, regel("L1-L:12~Z2-L:20~Z2-H:21~M1-H:30"));
    EXPECT_EQ(info.oms_klassen_proeven,
              QStringLiteral("klasse L1 cat.AB proef 12, klasse Z2 cat.ABCDE proef 20 cat.P proef 21, klasse M1 proef 30"));
    // 21 is named after its id; 30 is in no list.
    EXPECT_EQ(info.oms_proeven, QStringLiteral("12 Proef twaalf, 20 Proef twintig, 21 21"));
    // oms_klassen lists rkla as written, keeping "m1" in lower case.
    EXPECT_EQ(info.oms_klassen, QStringLiteral("L1, Z2, m1"));

    const tROOSTERINFO laag_en_hoog = haal("rkla:*L1*|rproeven:L1-L:12~L1-H:13");
    EXPECT_EQ(laag_en_hoog.oms_klassen_proeven, QStringLiteral("klasse L1 cat.AB proef 12 cat.CDEP proef 13"));
    EXPECT_EQ(laag_en_hoog.oms_proeven, QStringLiteral("12 Proef twaalf, 13 Proef dertien"));
}

TEST_F(Roosteromschrijving, RubricScheduleListsItsDressageClasses)
{
    singlesignin = 1;
    proefcodes = {QStringLiteral("P1")};
    proefdefinities = {QStringLiteral("Proef een")};
    // Rubrics 3 to 5 are dressage by discode, including lower-case "ad"; rubric 6 has discode S.
    const struct { int nummer; const char* klasse; const char* cat; const char* discode; const char* pid; } rubrieken[] = {
        {3, "L", "A", "D", "p1"}, {4, "M", "B", "ad", "P1"}, {5, "Z", "C", "MD", ""}, {6, "ZZ", "P", "S", "P9"},
    };
    for (const auto& r : rubrieken) {
        tRUBRIEK& rubriek = codeRubrieken::rubrieken[r.nummer];
        rubriek.klasse = QString::fromLatin1(r.klasse);
        rubriek.cat = QString::fromLatin1(r.cat);
        rubriek.discode = QString::fromLatin1(r.discode);
        rubriek.pid = QString::fromLatin1(r.pid);
    }
    // In rrubi, "/" and 3001 name no rubric, and the space before 6 is accepted. rdatum overrides
    // rdag, 15-06-2024 giving 5. Only rubrics 3 to 5 enter oms_klassen_proeven, and rubric 5 has
    // no test id, so it has no "proef". rkla is rebuilt from every rubric listed, rubric 6
    // included.
    const tROOSTERINFO info = haal("rrubi:,3,4,/,5, 6,3001|rdatum:15-06-2024|rdag:2|rkla:*X*");
    EXPECT_EQ(info.oms_klassen_proeven,
              QStringLiteral("klasse L Cat. A proef p1, klasse M Cat. B proef P1, klasse Z Cat. C"));
    EXPECT_EQ(info.oms_proeven, QStringLiteral("p1 Proef een")); // the same test once, as first written
    EXPECT_EQ(info.rdag, QStringLiteral("5"));
    EXPECT_EQ(info.oms_dag, QStringLiteral("zaterdag"));
    EXPECT_EQ(info.rkla, QStringLiteral("*L*M*Z*ZZ*"));
    EXPECT_EQ(info.oms_klassen, QStringLiteral("L, M, Z, ZZ"));
    EXPECT_EQ(info.oms_categorieen, QStringLiteral("A, B, C, P"));
}

TEST_F(Roosteromschrijving, GroupsNotationAndFilterTexts)
{
    // Two classes with one category give one "(class/category)" pair each, joined by "en"; rpkl,
    // rsel, rgroen and rkur pick the notation and filter texts.
    const tROOSTERINFO info = haal("rdis:D|rklh:0|rkla:*L1*Z2*|rpkl:4|rcat:*A*|runo:2|rsel:1|rgroen:2|rkur:1|rastrsk:3");
    EXPECT_EQ(info.oms_groepen, QStringLiteral("(L1/A) en (Z2/A)"));
    EXPECT_EQ(info.oms_notatie, QStringLiteral("procenten"));
    EXPECT_EQ(info.oms_selectie, QStringLiteral("alleen selectie"));
    EXPECT_EQ(info.oms_impuls, QStringLiteral("alleen niet-impuls"));
    EXPECT_EQ(info.oms_kur, QStringLiteral("alleen kür"));
    EXPECT_EQ(info.oms_asterisk, QString()); // 3 leaves the text as it was
}
