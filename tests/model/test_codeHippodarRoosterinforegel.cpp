/*
 * Checks how maak_roosterinfo_regel turns the schedule header record and the grid into one line,
 * and how roosterinfo_uit_regel reads that line back. The line holds the header items in a fixed
 * order, then one "dnr:" group per grid row: the entry cell followed by the six score cells. Each
 * test starts from the state SchoneToestand resets. It fills the entry cells with
 * schoon_roostergrid and sets header fields before building.
 */
#include "model/codeHippodarRoosterinforegel.h"

#include "model/tROOSTERINFO.h"

#include "Roostergrid.h"
#include "support/SchoneToestand.h"
#include "support/Tabs.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// Header part of the line when every field is empty or zero, written with "|" and passed through
// tabs() like the expected lines below.
constexpr const char* lege_kop =
    "rid:|roms:|rkop:|rvoet:|rmed:|rkopuitslag:|rvoetuitslag:|rmeduitslag:|rtype:|rring:|ruty:|rmty:|"
    "rpty:|rvnr:|rtvk:0|rtvko:0|rdkk:0|rajl:0|runo:0|rkla:|rcat:|rklh:0|rklhs:|rpkl:0|rpklh:|rhcapu:0|"
    "rhcap:|rproeven:|rp12:0|rcom:0|rdis:|rbarr:0|rpkmode:0|rpkopen:|rpkklas:";

class Roosterinforegel : public SchoneToestand {};

TEST_F(Roosterinforegel, NothingToWriteGivesTheEmptyLine)
{
    // With only blank entry cells the line becomes the empty string, even with header fields set,
    // and the old "oud" is not kept.
    schoon_roostergrid({" ", ""});
    roosterinfo.roms = "  ";
    roosterinfo.rring = "2";
    roosterinfo_regel = "oud";
    maak_roosterinfo_regel("", 1);
    EXPECT_EQ(roosterinfo_regel, "");
}

TEST_F(Roosterinforegel, HeaderItemsInOrderThenAGroupPerRow)
{
    FlexGrid& grid = schoon_roostergrid({"7", "P", ""});
    grid.setTextMatrix(1, kolommen.a[1], "4");
    grid.setTextMatrix(1, kolommen.a[2], "61.23");
    grid.setTextMatrix(1, kolommen.a[6], "Uit");
    // The ruiter column is not part of the line, so row 2's group holds only its "P" and empty
    // score cells.
    grid.setTextMatrix(2, kolommen.ruiter, "Pauze");
    maak_roosterinfo_regel("", 1);
    EXPECT_EQ(roosterinfo_regel, tabs(QString(lege_kop) + "|dnr:7|4|61.23||||Uit|dnr:P||||||" + "|dnr:||||||"));

    // Texts trimmed where the line asks for it, numbers as decimals; building twice is the same.
    roosterinfo.rring = "  2 ";
    // roms keeps its spaces while rring is trimmed to "2"; rjn is never written.
    roosterinfo.roms = "  Springen ";
    roosterinfo.rtvk = 3;
    roosterinfo.rcom = 6;
    roosterinfo.rdis = "S";
    roosterinfo.rjn[1] = "Jansen";
    maak_roosterinfo_regel("", 1);
    const QString eerste = roosterinfo_regel;
    EXPECT_TRUE(eerste.startsWith(tabs("rid:|roms:  Springen |")));
    EXPECT_TRUE(eerste.contains(tabs("|rring:2|")));
    EXPECT_TRUE(eerste.contains(tabs("|rtvk:3|")));
    EXPECT_TRUE(eerste.contains(tabs("|rcom:6|rdis:S|")));
    EXPECT_FALSE(eerste.contains("rjn1"));
    maak_roosterinfo_regel("", 1);
    EXPECT_EQ(roosterinfo_regel, eerste);

    // What the line carries reads back into the same record and grid groups.
    tROOSTERINFO terug;
    std::vector<QStringList> groepen;
    // Reading back returns the entry cells in row order, fills the record and gives one list of
    // six score cells per group.
    EXPECT_EQ(roosterinfo_uit_regel(eerste, terug, Roosterinfolezing::huidig, groepen), (QStringList{"7", "P", ""}));
    EXPECT_EQ(terug.rring, "2");
    EXPECT_EQ(groepen.at(0), (QStringList{"4", "61.23", "", "", "", "Uit"}));
}

} // namespace
