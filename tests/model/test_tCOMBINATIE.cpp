/*
 * Checks haal_combinatie, which fills a tCOMBINATIE from the entry's record in regelrecords,
 * together with op_wachtlijst and combinatienummer_is_tekst. Fields missing from the record are
 * emptied, so nothing from an earlier fill survives.
 */
#include "model/tCOMBINATIE.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarVertaal.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"


#include "support/SchoneToestand.h"
#include "support/Tabs.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
class Combinatie : public SchoneToestand {};
} // namespace

TEST_F(Combinatie, FieldsFromTheEntryRecord)
{
    roosterinfo.rdatum = QStringLiteral("10-06-2024");
    regelrecords[12] = tabs("co:NL-7|hnr:88|na:*Jansen*, Piet|pa:Bella|ca:A|dk:l1|mvk:z|dh:1|s_sel:1|md_kur:2|"
                            "unnk:2.5|wacht:1.50|indt:20240615103000|di_gs:G|spb:125|vv1:vrij|meva_dagen:za");
    tCOMBINATIE info;
    info.opm = QStringLiteral("left over");
    haal_combinatie(info, 12);
    EXPECT_EQ(info.inr, QStringLiteral("12"));
    EXPECT_EQ(info.co, QStringLiteral("NL-7"));
    EXPECT_EQ(info.hoofdstelnummer, QStringLiteral("88"));
    EXPECT_EQ(info.na, QStringLiteral("*Jansen*, Piet"));
    EXPECT_EQ(info.ana, info.na); // no name parts: the full name
    // Asterisks are removed from the bare name.
    EXPECT_EQ(info.naam_kaal, QStringLiteral("Jansen, Piet"));
    EXPECT_EQ(info.pa, QStringLiteral("Bella"));
    // Class codes are upper-cased.
    EXPECT_EQ(info.dk, QStringLiteral("L1"));
    EXPECT_EQ(info.mvk, QStringLiteral("Z"));
    EXPECT_EQ(info.dh, 1);
    EXPECT_EQ(info.s_sel, 1);
    EXPECT_EQ(info.md_kur, 2);
    EXPECT_EQ(info.unnk, 2); // halves to even
    // Trailing zeros are dropped: 1.50 becomes 1.5.
    EXPECT_EQ(info.wacht, QStringLiteral("1.5"));
    // The time stamp yyyyMMddhhmmss is shown as dd-MM-yyyy hh:mm:ss.
    EXPECT_EQ(info.indt, QStringLiteral("15-06-2024 10:30:00"));
    EXPECT_EQ(info.geslacht_dier, QStringLiteral("Ruin"));
    EXPECT_EQ(info.doorgangsbreedte, QStringLiteral("145"));
    EXPECT_EQ(info.vv1, QStringLiteral("vrij"));
    EXPECT_EQ(info.meva_dagen, QStringLiteral("za"));
    // opm is not in the record, so the leftover text is cleared.
    EXPECT_EQ(info.opm, QString());
}

TEST_F(Combinatie, SurnameOnlyFromFullNameWhenNoPartIsGiven)
{
    tCOMBINATIE info;
    // With a first-name part present, the surname is not taken from the full name.
    regelrecords[1] = tabs("na:Piet Jansen|vna:Piet");
    haal_combinatie(info, 1);
    EXPECT_EQ(info.ana, QString());
    regelrecords[1] = tabs("na:Piet Jansen|ana:Jansen");
    haal_combinatie(info, 1);
    EXPECT_EQ(info.ana, QStringLiteral("Jansen"));
}

TEST_F(Combinatie, SexOfTheHorseAsAWord)
{
    // Codes match only in upper case and as a single letter. H and S mean stallion, R and G
    // gelding, and O and U unknown.
    const struct { const char* code; const char* woord; } cases[] = {
        {"H", "Hengst"}, {"S", "Hengst"}, {"M", "Merrie"}, {"R", "Ruin"}, {"G", "Ruin"},
        {"O", "Onbekend"}, {"U", "Onbekend"}, {"g", ""}, {"X", ""}, {"", ""}, {"GG", ""},
    };
    tCOMBINATIE info;
    for (const auto& c : cases) {
        regelrecords[1] = QStringLiteral("di_gs:") + QString::fromLatin1(c.code);
        haal_combinatie(info, 1);
        EXPECT_EQ(info.geslacht_dier, QString::fromLatin1(c.woord)) << c.code;
    }
    // The output language EN gives the English word.
    uitvoertaal = QStringLiteral("EN");
    regelrecords[1] = QStringLiteral("di_gs:G");
    haal_combinatie(info, 1);
    EXPECT_EQ(info.geslacht_dier, QStringLiteral("Gelding"));
}

TEST_F(Combinatie, EntryOutOfRangeGivesEmptyFields)
{
    tCOMBINATIE info;
    info.pa = QStringLiteral("x");
    // The number is still filled in, but all other fields are cleared.
    haal_combinatie(info, 4001);
    EXPECT_EQ(info.inr, QStringLiteral("4001"));
    EXPECT_EQ(info.pa, QString());
    EXPECT_EQ(info.dh, 0);
    EXPECT_EQ(info.doorgangsbreedte, QString());
}

TEST_F(Combinatie, WaitingListNeedsExactlyOne)
{
    const struct { int32_t inr; const char* wacht; bool verwacht; } cases[] = {
        {1, "1", true}, {1, "1.0", true}, {1, "2", false}, {1, "0.5", false}, {1, "", false},
        {4000, "1", true}, {0, "1", false},
    };
    for (const auto& c : cases) {
        regelrecords[c.inr] = QStringLiteral("wacht:") + QString::fromLatin1(c.wacht);
        EXPECT_EQ(op_wachtlijst(c.inr), c.verwacht) << c.inr << " " << c.wacht;
    }
    EXPECT_FALSE(op_wachtlijst(4001));
}

TEST_F(Combinatie, CombinationNumberIsTextOnlyWhenMarkingIsOn)
{
    const struct { const char* nummer; bool tekst; } cases[] = {
        {"NL-12", true}, {"123A", false}, {"", true}, {"AB12", false}, {"ABC12", true}, {"12345", false}, {" ", true},
    };
    for (const auto& c : cases) {
        markeercombinatienummerlozen = true;
        EXPECT_EQ(combinatienummer_is_tekst(QString::fromLatin1(c.nummer)), c.tekst) << c.nummer;
        markeercombinatienummerlozen = false;
        // With marking off, no number counts as text.
        EXPECT_FALSE(combinatienummer_is_tekst(QString::fromLatin1(c.nummer))) << c.nummer;
    }
}
