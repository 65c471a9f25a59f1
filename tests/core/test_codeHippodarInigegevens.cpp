/*
 * Tests reading and writing the program's settings file. Each test starts from the state after the
 * start routine and a read of a missing file. It then writes with schrijf_inigegevens, reads with
 * haal_inigegevens, and compares bytes against fixture files or checks the globals the reader
 * fills. The FTP password is kept apart from the file, in the keyring or its fallback file, which
 * the fixture removes before and after each test so no password carries over.
 */
#include "core/codeFTPWachtwoordcodering.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarInigegevens.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarPublicatieInstellingenBestand.h"
#include "core/tFTPINSTELLINGEN.h"
#include "core/tOPMAAK.h"
#include "platform/Keyring.h"
#include "platform/TextFile.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using codeFTP::ftp_instellingen;

namespace {

QByteArray bytes_van(const QString& pad) { return testfiles::read_bytes(pad); }

void schrijf_bytes(const QString& pad, const QByteArray& inhoud) { ASSERT_TRUE(testfiles::write_bytes(pad, inhoud)); }

// The value of the key's line in a written settings file.
QString regelwaarde(const QString& pad, const QString& sleutel)
{
    // Compares the key exactly, letter case included, and returns the value of the first matching
    // line.
    for (const QString& regel : textfile::read_lines(pad).lines)
        if (regel.startsWith(sleutel + u'='))
            return regel.mid(sleutel.size() + 1);
    // A marker that no tested value equals, so a missing line shows up in the failed comparison.
    return u"<geen regel>"_qs;
}

// The program's settings as they stand after start and an empty settings file.
class Inigegevens : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        QFile::remove(keyring::fallback_path(ftp_wachtwoord_sleutel));
        // Runs the start routine, then reads a file that does not exist, so every setting holds
        // the value it has when no settings file is present.
        Main({}, 3, 5, 1);
        haal_inigegevens(pad(u"ontbreekt.ini"_qs));
    }
    void TearDown() override
    {
        QFile::remove(keyring::fallback_path(ftp_wachtwoord_sleutel));
        SchoneToestand::TearDown();
    }
    // Being a member, it is constructed before SetUp and stays in place while Main runs and until
    // the test ends.
    RecordingMainWindowServices hoofdvenster;
    QString pad(const QString& naam) const { return map.filePath(naam); }

    QTemporaryDir map;
};

} // namespace

TEST_F(Inigegevens, DefaultsAreWrittenAsTheSeventyNineLinesInOrder)
{
    const QString ini = pad(u"Veldorine.ini"_qs);
    schrijf_inigegevens(ini);
    QByteArray geschreven = bytes_van(ini);
    // The password line carries a random scramble: compare it apart.
    const qsizetype begin = geschreven.indexOf("ftp_password=") + 13;
    const qsizetype einde = geschreven.indexOf("\r\n", begin);
    const QString gecodeerd = QString::fromLatin1(geschreven.mid(begin, einde - begin));
    // The scramble is 100 characters long and decodes to an empty string; the password itself is
    // kept out of the file.
    EXPECT_EQ(gecodeerd.size(), 100);
    EXPECT_EQ(codeFTP::decodeer_wachtwoord(gecodeerd), QString());
    // The fixture holds "*" where the scramble stands, so the rest of the file is compared byte
    // for byte.
    geschreven.replace(begin, einde - begin, "*");
    EXPECT_EQ(geschreven, bytes_van(QStringLiteral(VELDORINE_FIXTURES "/instellingen/Veldorine_standaard.ini")));
}

TEST_F(Inigegevens, OneLineChangesThatSettingAlone)
{
    const QString ini = pad(u"Veldorine.ini"_qs);
    // Blanks around the key and the value are dropped on reading.
    schrijf_bytes(ini, "papierstand = landscape\r\n");
    haal_inigegevens(ini);
    EXPECT_EQ(publicatie_instellingen.papierstand, u"landscape"_qs);
    schrijf_inigegevens(ini);
    QByteArray verwacht = bytes_van(QStringLiteral(VELDORINE_FIXTURES "/instellingen/Veldorine_standaard.ini"));
    // Only that line differs from the written defaults; every other line keeps its place and
    // value.
    verwacht.replace("papierstand=portrait", "papierstand=landscape");
    QByteArray geschreven = bytes_van(ini);
    const qsizetype begin = geschreven.indexOf("ftp_password=") + 13;
    geschreven.replace(begin, geschreven.indexOf("\r\n", begin) - begin, "*");
    EXPECT_EQ(geschreven, verwacht);
}

TEST_F(Inigegevens, ValuesAreReadByTheirForm)
{
    const QString ini = pad(u"Veldorine.ini"_qs);
    schrijf_bytes(ini,
                  "onbekend=1\r\n"
                  "tekstverwerker=eerste\r\n"
                  "TEKSTVERWERKER = /usr/bin/writer  \r\n"      // later line wins; key in any case
                  "grid_selectiekleurwaarde=\r\n"                 // empty: skipped
                  "grid_achtergrondkleurwaarde=255.5 rood\r\n"   // leading number, halves to even
                  "diernaamkolomvlag=-1\r\n"                       // Booleans as numbers
                  "klassekolomvlag=0\r\n"
                  "combinatiekolomvlag=TRUE\r\n"
                  "kringkolomvlag=ja\r\n"                          // neither: keeps the value
                  "algemeen_koprijkleur=99999999999\r\n"          // does not fit: keeps the value
                  "ftp_url=ftp.example.org/?a=b \r\n"              // split at the first =
                  "ftp_passivemodus=1 \r\n"
                  "zonder is-teken\r\n"
                  "algemeen_fontname=  Times  \r\n");
    // Set before reading so the line "kringkolomvlag=ja" can show that a word other than a Boolean
    // leaves the value as it was.
    publicatie_instellingen.kringkolomvlag = true;
    haal_inigegevens(ini);
    EXPECT_EQ(tekstverwerker, u"/usr/bin/writer"_qs);
    // The empty line is skipped, so the value stays 12320699, the one set after start.
    EXPECT_EQ(grid_selectiekleurwaarde, 12320699);
    // The leading number 255.5 is read and rounded half to even, which gives 256.
    EXPECT_EQ(grid_achtergrondkleurwaarde, 256);
    EXPECT_TRUE(publicatie_instellingen.diernaamkolomvlag);
    EXPECT_FALSE(publicatie_instellingen.klassekolomvlag);
    EXPECT_TRUE(publicatie_instellingen.combinatiekolomvlag);
    EXPECT_TRUE(publicatie_instellingen.kringkolomvlag);
    // 99999999999 is beyond a 32-bit int, so the value 14737632 from after start stays.
    EXPECT_EQ(publicatie_instellingen.algemeen_koprijkleur, 14737632);
    // The line is split at the first "=" only, so "?a=b" stays part of the value and the trailing
    // blank is dropped.
    EXPECT_EQ(ftp_instellingen.ftp_url, u"ftp.example.org/?a=b"_qs);
    EXPECT_EQ(ftp_instellingen.ftp_passivemodus, u"1"_qs);
    EXPECT_EQ(publicatie_instellingen.algemeen_fontname, u"Times"_qs);

    schrijf_bytes(ini, "ftp_passivemodus=yes\r\n");
    haal_inigegevens(ini);
    // For this key "yes" does not keep the "1" read before: it gives "0".
    EXPECT_EQ(ftp_instellingen.ftp_passivemodus, u"0"_qs);

    // A number too large for a double does not fit either.
    schrijf_bytes(ini, "grid_achtergrondkleurwaarde=" + QByteArray(400, '9') + "\r\n");
    haal_inigegevens(ini);
    // The 400 nines overflow a double, and the value becomes -2147483643 rather than the 256 of
    // the earlier read.
    EXPECT_EQ(grid_achtergrondkleurwaarde, -2147483643);
}

TEST_F(Inigegevens, WriteAndReadRestoreAllButTheKeysNotReadBack)
{
    const QString ini = pad(u"Veldorine.ini"_qs);
    auto& p = publicatie_instellingen;
    tekstverwerker = u"/usr/bin/lowriter"_qs;
    monitor_pad_springen = u"/srv/monitor/"_qs;
    grid_achtergrondkleurwaarde = 123;
    grid_fontnaam = u"DejaVu Sans"_qs;
    bestandspad = u"/home/jan/roosters/"_qs;
    codeOpmaak::opmaak_uitslag.logo = u"/home/jan/logo.png"_qs;
    codeOpmaak::opmaak_startlijst.bovenmarge = u"15"_qs;
    p.kringkolomvlag = p.jurykladlijst = p.algemeen_dubbeleregels = true;
    p.algemeen_pubdatumtijd = false;
    p.algemeen_koprijkleur = 255;
    p.papierstand = u"landscape"_qs;
    p.ruiterknhsnummerkolomvlag = p.rubriekidkolomvlag = p.deelnemerszonderstartkaart = p.deelnemersmethc = true;
    ftp_instellingen = {u"ftp.example.org"_qs, u"jan"_qs, u"geheim"_qs, u"uitslagen/"_qs, u"1"_qs};
    schrijf_inigegevens(ini);

    // Kept to compare the paper orientation after the read.
    const tPublicatieInstellingen geschreven = p;
    reset_programmatoestand();
    // Empties the keyring's cache, so the password must be read from where it was stored, as in a
    // new run.
    keyring::reset_keyring(); // a new run: nothing cached
    // Set false before reading: these keys were written true but are not read back, so they must
    // still be false afterwards.
    p.ruiterknhsnummerkolomvlag = false;
    p.deelnemersmethc = false;
    haal_inigegevens(ini);
    EXPECT_EQ(tekstverwerker, u"/usr/bin/lowriter"_qs);
    EXPECT_EQ(monitor_pad_springen, u"/srv/monitor/"_qs);
    EXPECT_EQ(grid_achtergrondkleurwaarde, 123);
    EXPECT_EQ(grid_fontnaam, u"DejaVu Sans"_qs);
    EXPECT_EQ(bestandspad, u"/home/jan/roosters/"_qs);
    EXPECT_EQ(roosterfixedcols, 2);
    EXPECT_EQ(codeOpmaak::opmaak_uitslag.logo, u"/home/jan/logo.png"_qs);
    EXPECT_EQ(codeOpmaak::opmaak_startlijst.bovenmarge, u"15"_qs);
    EXPECT_TRUE(p.kringkolomvlag && p.jurykladlijst && p.algemeen_dubbeleregels);
    EXPECT_FALSE(p.algemeen_pubdatumtijd);
    EXPECT_EQ(p.algemeen_koprijkleur, 255);
    EXPECT_EQ(p.papierstand, geschreven.papierstand);
    EXPECT_FALSE(p.ruiterknhsnummerkolomvlag);
    EXPECT_FALSE(p.rubriekidkolomvlag);
    EXPECT_FALSE(p.deelnemerszonderstartkaart);
    EXPECT_FALSE(p.deelnemersmethc);
    EXPECT_EQ(ftp_instellingen.ftp_url, u"ftp.example.org"_qs);
    EXPECT_EQ(ftp_instellingen.ftp_username, u"jan"_qs);
    EXPECT_EQ(ftp_instellingen.ftp_password, u"geheim"_qs);
    EXPECT_EQ(ftp_instellingen.ftp_doeldiruitslagen, u"uitslagen/"_qs);
    EXPECT_EQ(ftp_instellingen.ftp_passivemodus, u"1"_qs);
}

TEST_F(Inigegevens, PasswordStaysOutOfTheSettingsFile)
{
    const QString ini = pad(u"Veldorine.ini"_qs);
    ftp_instellingen.ftp_password = u"geheim wachtwoord"_qs;
    schrijf_inigegevens(ini);
    EXPECT_FALSE(bytes_van(ini).contains("geheim"));
    // The password line holds only a scramble of an empty value.
    EXPECT_EQ(codeFTP::decodeer_wachtwoord(regelwaarde(ini, u"ftp_password"_qs)), QString());
    // Without a keyring it is kept in a file only the user may read.
    const QString apart = keyring::fallback_path(ftp_wachtwoord_sleutel);
    // The exact comparison means the fallback file has only the owner's read and write bits and
    // none for group or others.
    EXPECT_EQ(QFile::permissions(apart), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                             | QFileDevice::WriteUser);
    // With the cache empty, the read must take the password from the fallback file.
    keyring::reset_keyring();
    ftp_instellingen.ftp_password.clear();
    haal_inigegevens(ini);
    EXPECT_EQ(ftp_instellingen.ftp_password, u"geheim wachtwoord"_qs);
}

TEST_F(Inigegevens, PasswordOfAnOlderFileIsReadAndMovedOut)
{
    const QString ini = pad(u"Veldorine.ini"_qs);
    schrijf_bytes(ini, "ftp_password=" + codeFTP::codeer_wachtwoord(u"oud"_qs).toLatin1() + "\r\n");
    // A scrambled password found in the file is still decoded on reading.
    haal_inigegevens(ini);
    EXPECT_EQ(ftp_instellingen.ftp_password, u"oud"_qs);
    keyring::reset_keyring();
    // After the cache is emptied the keyring still gives "oud", so the read also stored it there.
    EXPECT_EQ(keyring::read(ftp_wachtwoord_sleutel), u"oud"_qs);

    schrijf_inigegevens(ini);
    // Writing again leaves only the scramble of an empty value in the file.
    EXPECT_EQ(codeFTP::decodeer_wachtwoord(regelwaarde(ini, u"ftp_password"_qs)), QString());
    ftp_instellingen.ftp_password.clear();
    haal_inigegevens(ini);
    EXPECT_EQ(ftp_instellingen.ftp_password, u"oud"_qs);
}

TEST_F(Inigegevens, LineBreakInAValueCannotAddALine)
{
    const QString ini = pad(u"Veldorine.ini"_qs);
    // A value holding CR LF followed by text shaped like another setting.
    tekstverwerker = u"/usr/bin/writer\r\nftp_url=elders"_qs;
    schrijf_inigegevens(ini);
    haal_inigegevens(ini);
    // CR and LF come back as two blanks, so the whole text stayed on one line of the file.
    EXPECT_EQ(tekstverwerker, u"/usr/bin/writer  ftp_url=elders"_qs);
    // The would-be line never became a key, so ftp_url keeps its empty value.
    EXPECT_EQ(codeFTP::ftp_instellingen.ftp_url, QString());
}

TEST_F(Inigegevens, FileThatCannotBeWrittenIsReportedAsAFileError)
{
    ScriptedUi ui;
    const QString ini = pad(u"geen/map/Veldorine.ini"_qs);
    // The folder "geen/map" does not exist, so the file cannot be made.
    schrijf_inigegevens(ini);
    EXPECT_FALSE(QFile::exists(ini));
    ASSERT_EQ(ui.messages().size(), 1);
    // The message has the form of a numbered file error naming the path, and it is shown with an
    // OK button alone.
    EXPECT_TRUE(ui.messages()[0].startsWith(u"Error 76: 'Path not found' bij het maken van het bestand '"_qs + ini + u"'"_qs));
    EXPECT_EQ(ui.shown()[0].buttons, vb::vbOKOnly);
    // The hourglass is off again after the error.
    EXPECT_FALSE(ui.hourglass());
}

TEST_F(Inigegevens, SettingsFilePathLiesInTheListsFolder)
{
    // The lists folder ends in "/", so the file name is joined to it directly.
    paden[PAD_LIJSTEN] = map.path() + u"/"_qs;
    EXPECT_EQ(inigegevens_pad(), map.path() + u"/Veldorine.ini"_qs);
    schrijf_bytes(map.filePath(u"VELDORINE.INI"_qs), "tekstverwerker=x\r\n");
    // A file whose name differs only in letter case is found, and its own name is returned.
    EXPECT_EQ(inigegevens_pad(), map.filePath(u"VELDORINE.INI"_qs)); // found as Windows finds it
}
