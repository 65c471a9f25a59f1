/*
 * Checks the schedule format in memory. lees_roosterregels parses lines into globals,
 * lees_roosterbestand classifies the bytes on disk, and werkkopie_regels and werkkopie_bytes write
 * the working copy. Each test starts from schoon_bestanden, so the globals hold their defaults.
 * vul_klein_rooster sets up a small known state, which the golden-file, encoding and round-trip
 * tests write out and read back.
 */
#include "NepRoosterscherm.h"

#include "core/Conversions.h"
#include "core/codeFTPWachtwoordcodering.h"
#include "core/tFTPINSTELLINGEN.h"
#include "core/tOPMAAK.h"
#include "files/codeRoosterbestandFormaat.h"
#include "model/codeRubrieken.h"
#include "model/tPROEF.h"
#include "model/tWEDSTRIJD.h"
#include "platform/Keyring.h"
#include "platform/TextFile.h"
#include "support/Tabs.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace codeRoosterbestand;

namespace {

class Roosterbestandformaat : public SchoneToestand {
protected:
    void SetUp() override { schoon_bestanden(); }

    // Puts the required first line in front, so that cases list only body lines.
    static Leesverslag lees(const QStringList& regels) { return lees_roosterregels(QStringList{eerste_regel} + regels); }
};

// Each case parses its lines and reads back one value. Keys ignore case and surrounding spaces.
// Numbers are rounded, with 2.5 giving 2 and 3.5 giving 4, and trailing letters after a number are
// ignored. A value out of range keeps the earlier 7, while "abc" gives 0. For booleans, 0 is False
// and -1 is True, and an unreadable value keeps the earlier one. A value keeps its colons and tabs
// after the first colon. Unknown keys and lines without a colon change nothing.
TEST_F(Roosterbestandformaat, ValueFormsOfTheReader)
{
    struct Geval {
        QStringList regels;
        std::function<QString()> waarde;
        QString verwacht;
    };
    const Geval gevallen[] = {
        {{u" Organisatie : DARU "_qs}, [] { return organisatie; }, u"DARU"_qs},
        {{u"singlesignin:2.5"_qs}, [] { return QString::number(singlesignin); }, u"2"_qs},
        {{u"singlesignin:3.5xyz"_qs}, [] { return QString::number(singlesignin); }, u"4"_qs},
        {{u"singlesignin:7"_qs, u"singlesignin:40000"_qs}, [] { return QString::number(singlesignin); }, u"7"_qs},
        {{u"singlesignin:7"_qs, u"singlesignin:abc"_qs}, [] { return QString::number(singlesignin); }, u"0"_qs},
        {{u"versieper01042022:0"_qs}, [] { return conv::bool_text(versieper01042022); }, u"False"_qs},
        {{u"versieper01042022:-1"_qs}, [] { return conv::bool_text(versieper01042022); }, u"True"_qs},
        {{u"versieper01042022:false"_qs, u"versieper01042022:misschien"_qs},
         [] { return conv::bool_text(versieper01042022); }, u"False"_qs},
        {{u"algemeen_koprijkleur:255"_qs}, [] { return QString::number(publicatie_instellingen.algemeen_koprijkleur); }, u"255"_qs},
        {{u"wedstrijd2titel:Tweede"_qs}, [] { return wedstrijden[2].titel; }, u"Tweede"_qs},
        {{u"wedstrijdtitel:Eerste"_qs}, [] { return wedstrijden[1].titel + u'|' + wedstrijden[2].titel; }, u"Eerste|"_qs},
        {{u"wedstrijd5titel:Vijfde"_qs}, [] { return wedstrijden[1].titel + wedstrijden[4].titel; }, u""_qs},
        {{u"uitslag_logo:C:\\logo.gif"_qs}, [] { return codeOpmaak::opmaak_uitslag.logo; }, u"C:\\logo.gif"_qs},
        {{u"wedstrijdtekst:a:b\tc "_qs}, [] { return wedstrijdinfo.wedstrijdtekst; }, u"a:b\tc"_qs},
        {{u"ftp_passivemodus:ja"_qs}, [] { return codeFTP::ftp_instellingen.ftp_passivemodus; }, u"0"_qs},
        {{u"rooster_toon_kring:1"_qs, u"zomaar:iets"_qs, u"geen dubbele punt"_qs},
         [] { return QString::number(rooster_toon_kring); }, u"1"_qs},
    };
    for (const Geval& geval : gevallen) {
        // Cases share globals, so each one starts from a clean state.
        schoon_bestanden();
        lees(geval.regels);
        EXPECT_EQ(geval.waarde(), geval.verwacht) << geval.regels.join(u" / ").toStdString();
    }
}

// A file with only the first line sets the schedule's own settings back to their defaults and
// empties the embedded tests, but leaves organisatie as it was.
TEST_F(Roosterbestandformaat, OnlyTheFirstLineMakesAnEmptySchedule)
{
    organisatie = u"DARU"_qs; // kept
    ringmeesterexports = 0;
    rooster_toon_inr = 1;
    roosterinfo_regel = u"oud"_qs;
    rooster_proefcodes << u"oud"_qs;
    lees({});
    EXPECT_EQ(organisatie, u"DARU"_qs);
    EXPECT_EQ(ringmeesterexports, 1);
    EXPECT_EQ(rooster_toon_inr, 0);
    EXPECT_EQ(rooster_toon_cnr, 1);
    EXPECT_EQ(rooster_toon_kring, 0);
    EXPECT_TRUE(markeercombinatienummerlozen);
    EXPECT_EQ(publicatie_instellingen.algemeen_koprijkleur, 14737632);
    EXPECT_EQ(publicatie_instellingen.algemeen_fontname, u"Arial"_qs);
    EXPECT_EQ(codeOpmaak::opmaak_startlijst.logopositie, 1);
    EXPECT_EQ(codeOpmaak::opmaak_uitslag.bovenmarge, u"20"_qs);
    EXPECT_TRUE(roosterinfo_regel.isEmpty());
    EXPECT_TRUE(rooster_proefcodes.isEmpty());
    EXPECT_FALSE(proeven_uit_rooster);
}

TEST_F(Roosterbestandformaat, NumberedLines)
{
    // Numbered lines store the text after the first tab under their number; a line without a tab,
    // such as "dnr:7", gives an empty record. Three of these lines count as out of range. When two
    // "rnr:" lines appear, the later one wins: roosternummer becomes 5, and roosterinfo_regel
    // takes the rest of that line.
    const Leesverslag verslag = lees({
        tabs("dnr:0|nul"),
        tabs("dnr:12|ri:Jansen|pa:Bles"),
        u"dnr:7"_qs,
        tabs("dnr:4001|te groot"),
        tabs("dptn:-1|negatief"),
        tabs("sptn:99999|overloop"),
        tabs("dptn:12|"),
        tabs("versch:12|15.50"),
        tabs("rnr:3|rid:A"),
        tabs("rnr:5|rid:B|dnr:12"),
        tabs("rubriek:4|id:R4|oms:Vier"),
        tabs("rubriek:3001|id:te veel"),
    });
    EXPECT_EQ(verslag.buiten_bereik, 3);
    EXPECT_EQ(regelrecords[0], u"nul"_qs);
    EXPECT_EQ(regelrecords[12], tabs("ri:Jansen|pa:Bles"));
    EXPECT_TRUE(regelrecords[7].isEmpty());
    EXPECT_TRUE(juryscoresregels[12].isEmpty());
    EXPECT_EQ(restbedragen[12], u"15.50"_qs);
    EXPECT_EQ(roosternummer, 5);
    EXPECT_EQ(roosterinfo_regel, tabs("rid:B|dnr:12"));
    EXPECT_EQ(codeRubrieken::rubrieken[4].id, u"R4"_qs);
}

// 405 "proef:" lines are given but only 401 are kept, with indices 0 to 400; code and definition
// are split at the tab.
TEST_F(Roosterbestandformaat, EmbeddedTestsStopAfterThe401st)
{
    QStringList regels{u"proevenlijst:proeven2024.lst"_qs};
    for (int i = 0; i < 405; ++i)
        regels << tabs("proef:P") + QString::number(i) + tabs("|def") + QString::number(i);
    lees(regels);
    ASSERT_EQ(rooster_proefcodes.size(), 401);
    EXPECT_EQ(rooster_proefcodes[400], u"P400"_qs);
    EXPECT_EQ(rooster_proefdefinities[0], u"def0"_qs);
    EXPECT_TRUE(proeven_uit_rooster);
    EXPECT_EQ(proevenlijst_naam, u"proeven2024.lst"_qs);
}

TEST_F(Roosterbestandformaat, FileStates)
{
    QTemporaryDir map;
    struct Geval {
        QByteArray bytes;
        Bestandstoestand toestand;
    };
    // A CRLF or LF line end both count as whole; a missing final line end is afgebroken. The first
    // line must match exactly, without a leading space or byte-order mark and with the same letter
    // case. An empty file is not a schedule file either.
    const Geval gevallen[] = {
        {"[Hippodar 3.4]\r\norganisatie:DARU\r\n", Bestandstoestand::goed},
        {"[Hippodar 3.4]\norganisatie:DARU\n", Bestandstoestand::goed},
        {"[Hippodar 3.4]\r\norganisatie:DARU", Bestandstoestand::afgebroken},
        {"[hippodar 3.4]\r\n", Bestandstoestand::geen_roosterbestand},
        {" [Hippodar 3.4]\r\n", Bestandstoestand::geen_roosterbestand},
        {"\xEF\xBB\xBF[Hippodar 3.4]\r\n", Bestandstoestand::geen_roosterbestand},
        {"", Bestandstoestand::geen_roosterbestand},
    };
    const QString pad = map.filePath(u"x.rst"_qs);
    for (const Geval& geval : gevallen) {
        ASSERT_TRUE(testfiles::write_bytes(pad, geval.bytes));
        EXPECT_EQ(lees_roosterbestand(pad).toestand, geval.toestand) << geval.bytes.toStdString();
    }
    // A path that does not exist reads as onleesbaar, and bestandsmelding gives the "cannot be
    // read" text.
    const Roosterbestandinhoud weg = lees_roosterbestand(map.filePath(u"weg.rst"_qs));
    EXPECT_EQ(weg.toestand, Bestandstoestand::onleesbaar);
    EXPECT_TRUE(bestandsmelding(u"weg.rst"_qs, weg).startsWith(u"Het bestand 'weg.rst' kan niet worden gelezen: "_qs));
}

// UTF-8 bytes are read one byte per character, so converting back to Windows-1252 gives the very
// same bytes, and the utf8 flag is set. A lone high byte does not set it.
TEST_F(Roosterbestandformaat, Utf8TextIsTakenByteForByteAndNoticed)
{
    QTemporaryDir map;
    const QString pad = map.filePath(u"x.rst"_qs);
    ASSERT_TRUE(testfiles::write_bytes(pad, "[Hippodar 3.4]\r\nwedstrijdplaats:Z\xC3\xBCrich\r\n"));
    const Roosterbestandinhoud utf8 = lees_roosterbestand(pad);
    EXPECT_TRUE(utf8.utf8);
    lees_roosterregels(utf8.regels);
    EXPECT_EQ(textfile::to_windows1252(wedstrijdinfo.wedstrijdplaats), QByteArray("Z\xC3\xBCrich"));

    ASSERT_TRUE(testfiles::write_bytes(pad, "[Hippodar 3.4]\r\nwedstrijdplaats:Z\xFCrich\r\n"));
    EXPECT_FALSE(lees_roosterbestand(pad).utf8);
}

TEST_F(Roosterbestandformaat, PasswordGoesToTheKeyringAndTheCopyCarriesNone)
{
    // The scrambled password in the file is unscrambled into the settings and stored in the
    // keyring.
    lees({u"ftp_password:"_qs + codeFTP::codeer_wachtwoord(u"geheim"_qs)});
    EXPECT_EQ(codeFTP::ftp_instellingen.ftp_password, u"geheim"_qs);
    EXPECT_EQ(keyring::read(u"ftp_password"_qs), u"geheim"_qs);

    const QStringList regels = werkkopie_regels();
    const auto regel = std::find_if(regels.begin(), regels.end(),
                                    [](const QString& r) { return r.startsWith(u"ftp_password:"_qs); });
    ASSERT_NE(regel, regels.end());
    // The working copy's line is still present, but it unscrambles to an empty text.
    EXPECT_TRUE(codeFTP::decodeer_wachtwoord(regel->mid(13)).isEmpty());
    EXPECT_EQ(werkkopie_regels(), regels); // the same lines at every save
}

// A small schedule in memory, as reading and typing leave it.
void vul_klein_rooster()
{
    versie = u"3.5.1"_qs;
    versiefamilie = u"5"_qs;
    organisatie = u"DARU"_qs;
    wedstrijdinfo.wedstrijdtekst = u"<b>Paasconcours</b>\r\nregel twee"_qs;
    wedstrijdinfo.usespringenprestatieklassen = true;
    wedstrijden[3].nummer = u"W3"_qs;
    cbn = u"cbn-waarde"_qs;
    publicatie_instellingen.algemeen_koprijkleur = 255;
    codeOpmaak::opmaak_uitslag.logo = u"C:\\logo.gif"_qs;
    codeFTP::ftp_instellingen.ftp_url = u"ftp.voorbeeld.nl"_qs;
    codeFTP::ftp_instellingen.ftp_passivemodus = u"1"_qs;
    codeRubrieken::create_rubric_record(tabs("id:R2|oms:Twee"), 2);
    regelrecords[3] = tabs("ri:Jansen|pa:Bles");
    scoresregels[3] = u"F1:4"_qs;
    regelrecords[9] = tabs("ri:Pietersen");
    juryscoresregels[5] = u"zonder regel"_qs; // no entry record: not written
    roosternummer = 7;
    roosterinfo_regel = tabs("rid:R7|dnr:3|61.5||||||dnr:9||||||");
    // Column widths in the working copy come from the grid, so this width is set on the grid
    // rather than in a global.
    grdRooster().setColWidth(kolommen.hc, 0);
}

// Replaces the password line's value with a placeholder, so the golden file holds no scrambled
// value.
QStringList zonder_wachtwoord(QStringList regels)
{
    for (QString& regel : regels)
        if (regel.startsWith(u"ftp_password:"_qs))
            regel = u"ftp_password:<scramble>"_qs;
    return regels;
}

TEST_F(Roosterbestandformaat, WorkingCopyMatchesItsGoldenFile)
{
    vul_klein_rooster();
    const QByteArray golden = testfiles::read_bytes(QStringLiteral(VELDORINE_FIXTURES "/files/werkkopie.rsts"));
    // A golden file that is missing would read as empty; this check stops the comparison from
    // passing or failing for that reason.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(textfile::encode_lines(zonder_wachtwoord(werkkopie_regels())), golden);
}

TEST_F(Roosterbestandformaat, WorkingCopyBytesAreItsLinesEncoded)
{
    vul_klein_rooster();
    // A line break inside a value stays on its line; a character Windows-1252 lacks becomes "?".
    regelrecords[3] = tabs("ri:Jan\r\nde Vries|pa:Bl\u0142s");
    codeRubrieken::create_rubric_record(tabs("id:R4|oms:Vier\nregels"), 4);
    // The written bytes must be exactly the encoded lines, even with line breaks inside values and
    // characters Windows-1252 does not have.
    EXPECT_EQ(werkkopie_bytes(), textfile::encode_lines(werkkopie_regels()));
}

// Writes, clears everything, reads back and writes again; the two sets of lines must be equal.
// Only the version fields, which are not taken from the file, are set again.
TEST_F(Roosterbestandformaat, WorkingCopyReadsBackToTheSameCopy)
{
    vul_klein_rooster();
    const QStringList geschreven = werkkopie_regels();

    schoon_bestanden();
    versie = u"3.5.1"_qs;
    versiefamilie = u"5"_qs;
    const Leesverslag verslag = lees_roosterregels(geschreven);
    EXPECT_EQ(verslag.buiten_bereik, 0);
    EXPECT_EQ(scoresregels[3], u"F1:4"_qs);
    // The jury line of entry 5 had no entry record, so it was never written and cannot come back.
    EXPECT_TRUE(juryscoresregels[5].isEmpty());
    EXPECT_EQ(codeOpmaak::opmaak_uitslag.logo, u"C:\\logo.gif"_qs);
    // The grid's widths come from the grid, not from the file.
    grdRooster().setColWidth(kolommen.hc, 0);
    EXPECT_EQ(werkkopie_regels(), geschreven);
}

} // namespace
