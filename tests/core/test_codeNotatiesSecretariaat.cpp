/*
 * Tests the conversion of the secretariat note between typed text and its stored form, and the
 * note window model. notitie_naar_opslag turns each line break into <br>, turns TABs into blanks
 * and strips trailing white space, so the note fits in one TAB-separated record item.
 * notitie_naar_tekst turns lowercase <br> back into CRLF. The window copies notitie_secretariaat
 * into its text box on load and writes it back only from btnOK_Click.
 */
#include "core/codeNotatiesSecretariaat.h"
#include "core/frmNotitieModel.h"

#include "core/codeHippodarTekstrecords.h"

#include <gtest/gtest.h>

using namespace codeNotatiesSecretariaat;

namespace {

TEST(NotitieSecretariaat, StoredFormIsOneLineWithoutTabsOrTrailingWhiteSpace)
{
    struct Geval { const char* wat; const char* getypt; const char* opgeslagen; };
    // CRLF counts as one break, so a blank line gives two <br>. Trailing BEL characters count as
    // white space, while a leading break is kept.
    const Geval gevallen[] = {
        {"blank line between", "eerste\r\n\r\nlaatste", "eerste<br><br>laatste"},
        {"lines as a text box gives them", "eerste\n\nlaatste", "eerste<br><br>laatste"},
        {"lone CR", "een\rtwee", "een<br>twee"},
        {"mixed", "a\r\nb\nc\rd", "a<br>b<br>c<br>d"},
        {"trailing breaks and blanks", "  tekst \r\n \t\x07\n  ", "tekst"},
        {"only white space", " \r\n\t \n", ""},
        {"TAB inside", "links\trechts", "links rechts"},
        {"leading break stays", "\nna", "<br>na"},
        {"no break", "gewoon", "gewoon"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(notitie_naar_opslag(QString::fromLatin1(g.getypt)), QString::fromLatin1(g.opgeslagen)) << g.wat;
}

TEST(NotitieSecretariaat, StoredNoteComesBackAsLines)
{
    EXPECT_EQ(notitie_naar_tekst(QStringLiteral("eerste<br><br>laatste")), QStringLiteral("eerste\r\n\r\nlaatste"));
    // Only lowercase <br> is turned back, so <BR> stays as it is.
    EXPECT_EQ(notitie_naar_tekst(QStringLiteral("a<BR>b<br>")), QStringLiteral("a<BR>b\r\n"));
    EXPECT_EQ(notitie_naar_tekst(notitie_naar_opslag(QStringLiteral("een\ntwee\tdrie"))),
              QStringLiteral("een\r\ntwee drie"));
    // BEL characters become CRLF, and knip_witruimte_rechts strips blanks, BEL, TAB, CR and LF
    // from the right end only.
    EXPECT_EQ(bel_naar_crlf(QStringLiteral("a\x07" "b\x07")), QStringLiteral("a\r\nb\r\n"));
    EXPECT_EQ(knip_witruimte_rechts(QStringLiteral(" a \x07\t\r\n")), QStringLiteral(" a"));
}

TEST(NotitieSecretariaat, APastedNoteKeepsTheScoreRecordWhole)
{
    // A raw TAB in the note would split the record, and a line break would split its line. After
    // conversion, both fields read back whole.
    QString record;
    codeHippodar::zet_veld(QStringLiteral("not"), record,
                           notitie_naar_opslag(QStringLiteral("regel 1\nregel\t2\r\n")), QStringLiteral("\t"));
    codeHippodar::zet_veld(QStringLiteral("tot"), record, QStringLiteral("65.5"), QStringLiteral("\t"));
    EXPECT_FALSE(record.contains(u'\n') || record.contains(u'\r'));
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("not"), record, QStringLiteral("\t")),
              QStringLiteral("regel 1<br>regel 2"));
    EXPECT_EQ(codeHippodar::haal_veld(QStringLiteral("tot"), record, QStringLiteral("\t")), QStringLiteral("65.5"));
}

TEST(NotitieSecretariaat, WindowTakesTheNoteOnlyOnOk)
{
    // notitie_secretariaat is shared state, so the test resets it at both ends.
    reset_notitie_secretariaat();
    notitie_secretariaat = QStringLiteral("oud");
    frmNotitieModel venster;
    venster.Form_Load();
    EXPECT_EQ(venster.txtAlgemeneNotitie, QStringLiteral("oud"));
    venster.txtAlgemeneNotitie = QStringLiteral("nieuw\nmet regels ");
    venster.btnCancel_Click();
    EXPECT_EQ(notitie_secretariaat, QStringLiteral("oud"));
    // OK stores the box text as typed, without the storage conversion.
    venster.btnOK_Click();
    EXPECT_EQ(notitie_secretariaat, QStringLiteral("nieuw\nmet regels ")); // as typed
    reset_notitie_secretariaat();
}

} // namespace
