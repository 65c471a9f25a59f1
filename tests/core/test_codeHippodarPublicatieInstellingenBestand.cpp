/*
 * Tests the publication settings file. schrijf_publicatie_instellingen writes the fields of the
 * record it is given together with the current start-list and result layouts, and reports failure
 * by a result carrying an error number. haal_inigegevens_beperkt reads such a file back into the
 * program's settings without first setting defaults. Together with the main settings file this
 * makes the round of a web publication, where keys the main file does not read back keep the
 * publication's values.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarInigegevens.h"
#include "core/codeHippodarPublicatieInstellingenBestand.h"
#include "core/tOPMAAK.h"
#include "platform/Keyring.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeOpmaak::opmaak_startlijst;
using codeOpmaak::opmaak_uitslag;

namespace {

QByteArray bytes_van(const QString& pad) { return testfiles::read_bytes(pad); }

void schrijf_bytes(const QString& pad, const QByteArray& inhoud) { ASSERT_TRUE(testfiles::write_bytes(pad, inhoud)); }

class PublicatieInstellingenBestand : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        Main({}, 3, 5, 1);
        haal_inigegevens(pad(u"ontbreekt.ini"_qs));
    }
    QString pad(const QString& naam) const { return map.filePath(naam); }

    QTemporaryDir map;
    RecordingMainWindowServices hoofdvenster;
};

} // namespace

TEST_F(PublicatieInstellingenBestand, WritesTheSixtyFourLinesOfTheGivenRecordAndTheCurrentLayouts)
{
    const QString ini = pad(u"PublicatieUitslag.ini"_qs);
    // Written from the defaults after start, the file equals the fixture byte for byte.
    ASSERT_TRUE(schrijf_publicatie_instellingen(publicatie_instellingen, ini).ok());
    EXPECT_EQ(bytes_van(ini), bytes_van(QStringLiteral(VELDORINE_FIXTURES "/instellingen/PublicatieUitslag_standaard.ini")));

    // A copy is written, so the program's own record must stay unchanged.
    tPublicatieInstellingen kopie = publicatie_instellingen;
    kopie.kringkolomvlag = true;
    kopie.puntenkolomvlag.fill(true); // never reaches a file, nor do the other fields without a key
    kopie.aantal_afdrukken = 3;
    kopie.lijstsoort = u"uitslag"_qs;
    // The layouts come from the globals, not from the record, so this logo shows up in the file.
    opmaak_uitslag.logo = u"/srv/logo.gif"_qs;
    ASSERT_TRUE(schrijf_publicatie_instellingen(kopie, ini).ok());
    QByteArray verwacht = bytes_van(QStringLiteral(VELDORINE_FIXTURES "/instellingen/PublicatieUitslag_standaard.ini"));
    verwacht.replace("kringkolomvlag=False", "kringkolomvlag=True");
    verwacht.replace("uitslag_logo=", "uitslag_logo=/srv/logo.gif");
    EXPECT_EQ(bytes_van(ini), verwacht);
    EXPECT_FALSE(publicatie_instellingen.kringkolomvlag);
}

TEST_F(PublicatieInstellingenBestand, AFileThatCannotBeMadeGivesItsErrorNumber)
{
    const QString ini = pad(u"PublicatieUitslag.ini"_qs);
    schrijf_bytes(ini, "kringkolomvlag=True\r\n");
    // Into the old file as if it were a folder: nothing can be made there.
    const textfile::Result resultaat = schrijf_publicatie_instellingen(publicatie_instellingen, ini + u"/x.ini"_qs);
    EXPECT_EQ(resultaat.number, 76);
    EXPECT_EQ(bytes_van(ini), QByteArray("kringkolomvlag=True\r\n"));
}

TEST_F(PublicatieInstellingenBestand, ReaderSetsNoDefaultsAndLeavesThePublicationTimeAlone)
{
    const QString ini = pad(u"PublicatieUitslag.ini"_qs);
    auto& p = publicatie_instellingen;
    // This key has no line in the file, so it must keep this value: the reader sets no defaults.
    p.juryledenvermeldenvlag = false;
    opmaak_startlijst.bovenmarge = u"12"_qs;
    opmaak_uitslag.bovenmarge.clear();
    opmaak_uitslag.ondermarge.clear();
    schrijf_bytes(ini,
                  "algemeen_pubdatumtijd=False\r\n"
                  "deelnemersmethc=True\r\n"
                  "ruiterknhsnummerkolomvlag=1\r\n"
                  "startlijst_bovenmarge=\r\n"   // empty: an existing margin stays
                  "uitslag_bovenmarge=\r\n"      // empty and empty before: becomes 20
                  "uitslag_linkermarge=7\r\n"
                  "html_tabelrand=True\r\n");    // not a key of this file
    haal_inigegevens_beperkt(ini);
    // The line says False, yet the publication time setting stays true.
    EXPECT_TRUE(p.algemeen_pubdatumtijd);
    EXPECT_FALSE(p.juryledenvermeldenvlag);
    EXPECT_TRUE(p.deelnemersmethc);
    EXPECT_TRUE(p.ruiterknhsnummerkolomvlag);
    EXPECT_FALSE(p.html_tabelrand);
    EXPECT_EQ(opmaak_startlijst.bovenmarge, u"12"_qs);
    EXPECT_EQ(opmaak_uitslag.bovenmarge, u"20"_qs);
    // ondermarge has no line in the file but was empty, so it also becomes 20.
    EXPECT_EQ(opmaak_uitslag.ondermarge, u"20"_qs);
    EXPECT_EQ(opmaak_uitslag.linkermarge, u"7"_qs);
}

TEST_F(PublicatieInstellingenBestand, MissingFileChangesNothingNotEvenTheMargins)
{
    // Emptied so that a read which filled empty margins with 20 would show.
    opmaak_uitslag.bovenmarge.clear();
    const tPublicatieInstellingen voor = publicatie_instellingen;
    haal_inigegevens_beperkt(pad(u"ontbreekt.ini"_qs));
    EXPECT_EQ(opmaak_uitslag.bovenmarge, QString());
    EXPECT_EQ(publicatie_instellingen.papierstand, voor.papierstand);
}

TEST_F(PublicatieInstellingenBestand, WebPublicationRoundKeepsThePublicationFilesParticipantChoice)
{
    // The web publication writes the settings, loads the publication file, publishes and reads the
    // settings again: the keys the settings file does not read back keep the publication's values.
    const QString ini = pad(u"Veldorine.ini"_qs);
    const QString publicatie = pad(u"PublicatieUitslag.ini"_qs);
    tPublicatieInstellingen web = publicatie_instellingen;
    web.deelnemersmethc = true;
    web.kringkolomvlag = true;
    // The publication file gets participant and ring choices that differ from the program's own.
    ASSERT_TRUE(schrijf_publicatie_instellingen(web, publicatie).ok());
    publicatie_instellingen.deelnemersmethc = false;

    // The main settings file is written with kringkolomvlag and deelnemersmethc both false.
    schrijf_inigegevens(ini);
    haal_inigegevens_beperkt(publicatie);
    EXPECT_TRUE(publicatie_instellingen.kringkolomvlag);
    haal_inigegevens(ini);
    // kringkolomvlag is read back from the main file and returns to false.
    EXPECT_FALSE(publicatie_instellingen.kringkolomvlag);
    // deelnemersmethc is not read back, so the publication's value stays.
    EXPECT_TRUE(publicatie_instellingen.deelnemersmethc);
}

TEST_F(PublicatieInstellingenBestand, TestMessagesShowWrongValuesAndAMissingFileOnlyWithSlashT)
{
    const QString ini = pad(u"PublicatieUitslag.ini"_qs);
    // "misschien" is not a Boolean, so reading it is a type mismatch.
    schrijf_bytes(ini, "jurykladlijst=misschien\r\nkringkolomvlag=True\r\n");
    {
        ScriptedUi ui;
        haal_inigegevens_beperkt(ini);
        haal_inigegevens_beperkt(pad(u"ontbreekt.ini"_qs));
        // Without the test-message switch both faults pass silently.
        EXPECT_TRUE(ui.messages().isEmpty());
    }
    testboodschappen_aan = true;
    ScriptedUi ui;
    haal_inigegevens_beperkt(ini);
    haal_inigegevens_beperkt(pad(u"ontbreekt.ini"_qs));
    // Each message names the routine and the step, then the key where one applies, then the error
    // text.
    EXPECT_EQ(ui.messages(), (QStringList{u"codeHippodar: Sub haal_inigegevens_beperkt 1: jurykladlijst\r\n\r\nType mismatch"_qs,
                                          u"codeHippodar: Sub haal_inigegevens_beperkt 2\r\n\r\nFile not found"_qs}));
}
