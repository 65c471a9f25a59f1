/*
 * Drives the open command through a scripted file dialog in a temporary folder. It checks the
 * working copy, which is the chosen path with "s" added, along with its ".lock" file, the caption,
 * the grid and every message shown. The fixture resets the global state, fixes the clock and
 * points the last folder at the temporary folder. It also records the two follow-up calls a save
 * makes in gehoord. Tests chain open, edit, save and reopen to see how the schedule file, the
 * working copy and the lock affect each other. TearDown puts back the real working-copy writer and
 * access query, so no test hook outlives its test.
 */
#include "NepRoosterscherm.h"

#include "core/codeHippodarDatums.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/tFTPINSTELLINGEN.h"
#include "files/codeFilesAccess.h"
#include "files/codeRingmeester.h"
#include "files/codeRoosterbestandBestandOpenenOpdracht.h"
#include "files/codeRoosterbestandBestandOpslaanOpdracht.h"
#include "files/codeRoosterbestandFormaat.h"
#include "platform/Keyring.h"
#include "platform/TextFile.h"
#include "support/FailDevice.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/Tabs.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;
using namespace codeRoosterbestand;
using codeFilesAccess::Toegang;

namespace {

// Header line, organisation, two entry records and schedule 7's header line. In that header line
// each "dnr:" is followed by six empty score cells. Every line ends in CRLF, so the file reads as
// whole. Loaded into the grid, it gives 3 rows: the heading row plus entries 1 and 2.
const QByteArray rooster_bytes = "[Hippodar 3.4]\r\n"
                                 "organisatie:VAVU\r\n"
                                 "dnr:1\tri:Jansen\r\n"
                                 "dnr:2\tri:Pietersen\r\n"
                                 "rnr:7\trid:R7\tdnr:1\t\t\t\t\t\t\tdnr:2\t\t\t\t\t\t\r\n";

// The caption while no schedule is open; comparing against it shows that an open was refused.
const QString naamloos = QStringLiteral("Hippodar 3.5 Veldorineprogramma - [naamloos]");

class Openen : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        schoon_bestanden();
        // A fixed clock makes the lock's computerdate_load exactly the text the first test looks
        // for.
        zet_klok_voor_test(QDateTime(QDate(2024, 4, 6), QTime(9, 0, 0)));
        // The trailing slash matters: the dialog's start folder and the ring-master export name
        // are both compared against this exact text.
        bestandspad = map.path() + u'/';
        // The fallback start folder for the dialog when the last folder cannot be written.
        paden[PAD_DOCUMENTENBASIS] = QDir::homePath() + u'/';
        codeFTP::ftp_instellingen.ftp_passivemodus = QStringLiteral("0"); // as the settings file leaves it
        // Both hooks only record their name, so a test can read from gehoord which follow-up calls
        // ran and in what order; the scores check answers true for any schedule.
        auto& v = vervolgaanroepen();
        v.publiceer_monitorbestanden = [this] { gehoord << QStringLiteral("publiceer_monitorbestanden"); };
        v.check_op_missende_scores = [this](int) {
            gehoord << QStringLiteral("check_op_missende_scores");
            return true;
        };
    }
    void TearDown() override
    {
        // Empty functions put back the real writer and access query that some tests replace.
        zet_werkkopieschrijver_voor_test({});
        codeFilesAccess::zet_toegangsvraag_voor_test({});
        SchoneToestand::TearDown();
    }

    // Absolute path of a file inside the temporary folder.
    QString pad(const char* naam) const { return map.filePath(QString::fromLatin1(naam)); }
    // Writes the schedule file and opens it through the dialog.
    void open(const char* naam, const QByteArray& bytes = rooster_bytes)
    {
        // A null array means "write nothing": the file stays as it is on disk, or stays absent. An
        // empty but non-null array would still create an empty file.
        if (!bytes.isNull()) {
            ASSERT_TRUE(testfiles::write_bytes(pad(naam), bytes));
        }
        // The dialog's answer has to be queued before the command runs, because the command shows
        // the dialog itself.
        ui.pick_file(pad(naam));
        BestandOpenenOpdracht();
    }

    QTemporaryDir map;
    ScriptedUi ui;
    RecordingMainWindowServices diensten_open;
    NepRoosterscherm scherm;
    QStringList gehoord;
};

// The export name is built from the schedule number padded to four digits: rnr:7 gives
// "ringmeester rst-0007, , ". No message at all is expected for a clean first open.
TEST_F(Openen, FirstOpenMakesTheWorkingCopyAndItsLock)
{
    open("x.rst");
    EXPECT_EQ(scherm.caption, pad("x.rst"));
    EXPECT_EQ(werkkopie_pad, pad("x.rsts"));
    EXPECT_EQ(scherm.beginmap, bestandspad);
    EXPECT_EQ(ui.shown().back().filter, QStringLiteral("Roosterbestanden (*.rst)|*.rst"));
    EXPECT_EQ(grdRooster().Rows(), 3);
    // Row 2 holds the second "dnr:" of the header line, so its entry number reads "2".
    EXPECT_EQ(grdRooster().TextMatrix(2, kolommen.inr), QStringLiteral("2"));
    EXPECT_EQ(lees_roosterbestand(pad("x.rsts")).toestand, Bestandstoestand::goed);
    EXPECT_TRUE(testfiles::read_bytes(pad("x.rsts.lock")).contains("computerdate_load=06-04-2024 09:00:00"));
    EXPECT_FALSE(gewijzigd);
    EXPECT_EQ(ringmeester_rid, QStringLiteral("R7"));
    EXPECT_TRUE(ringmeester_exportbestand.startsWith(bestandspad + QStringLiteral("ringmeester rst-0007, , ")));
    EXPECT_TRUE(ringmeester_exportbestand.endsWith(QStringLiteral(".rmr")));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Openen, TheRingMasterExportLivesWhileItsScheduleIsOpen)
{
    // A local services recorder is set up before verbind, so that the ring-master label colour
    // lands here rather than in the fixture's recorder.
    RecordingMainWindowServices diensten;
    codeRingmeester::verbind();
    const QByteArray bytes = "[Hippodar 3.4]\r\nringmeesterexports:1\r\ndnr:1\tri:Jansen\r\n"
                             "rnr:7\trid:R7\troms:Zondag\tdnr:1\t\t\t\t\t\t\r\n";
    // y.rst is written ahead of time and later opened with a null array, so open leaves its
    // content alone.
    ASSERT_TRUE(testfiles::write_bytes(pad("y.rst"), "[Hippodar 3.4]\r\nringmeesterexports:1\r\nrnr:8\trid:R8\troms:Maandag\r\n"));
    open("x.rst", bytes);
    const QString export_x = ringmeester_exportbestand;
    EXPECT_TRUE(QFileInfo(export_x).fileName().startsWith(QStringLiteral("ringmeester rst-0007, , ")));
    EXPECT_TRUE(testfiles::read_bytes(export_x).contains("rij:1\t"));
    EXPECT_EQ(diensten.ringmeesterlabel_kleur, 0xEFF7F7);

    {
        QFile f(export_x); // dated today, so that only the close of its schedule removes it
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(nu(), QFileDevice::FileModificationTime));
    }
    // Opening another schedule removes x's export even though it carries today's date, and gives y
    // an export of its own.
    open("y.rst", QByteArray());
    EXPECT_FALSE(QFile::exists(export_x));
    EXPECT_TRUE(QFile::exists(ringmeester_exportbestand));
    // Resets the follow-up hooks as the last step of this test.
    reset_vervolgaanroepen();
}

// Save and save-as write the working copy, never the .rst file. A second save with nothing changed
// gives identical bytes and publishes nothing more.
TEST_F(Openen, SaveAndSaveAsWriteTheSameCopyAndScoresComeBack)
{
    open("x.rst");
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("61.5"));
    gewijzigd = true;
    gehoord.clear();
    // false selects a plain save and true a save-as; both write the same working copy here.
    ASSERT_TRUE(BestandOpslaanOpdracht(false, QStringLiteral("save")));
    EXPECT_EQ(gehoord, (QStringList{QStringLiteral("check_op_missende_scores"), QStringLiteral("publiceer_monitorbestanden")}));
    EXPECT_FALSE(gewijzigd);
    const QByteArray opgeslagen = testfiles::read_bytes(pad("x.rsts"));
    ASSERT_TRUE(BestandOpslaanOpdracht(true, QStringLiteral("save")));
    EXPECT_EQ(testfiles::read_bytes(pad("x.rsts")), opgeslagen);
    // mid(2) skips the two calls of the first save, leaving only what the second save triggered.
    EXPECT_FALSE(gehoord.mid(2).contains(QStringLiteral("publiceer_monitorbestanden"))); // nothing changed
    EXPECT_TRUE(testfiles::read_bytes(pad("x.rsts.lock")).contains("computerdate_save="));

    // The score is cleared only in memory; the reopen must bring 61.5 back from the saved working
    // copy.
    grdRooster().setTextMatrix(1, kolommen.a[1], QString());
    gehoord.clear();
    open("x.rst", QByteArray()); // as it is on disk; our own lock is removed before it is tested
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(grdRooster().TextMatrix(1, kolommen.a[1]), QStringLiteral("61.5"));
    EXPECT_EQ(testfiles::read_bytes(pad("x.rsts")), opgeslagen);
}

// A lock written by another computer is found before the working copy is used. No keeps nothing
// open, and Yes opens as usual.
TEST_F(Openen, LockHeldElsewhere)
{
    ASSERT_TRUE(testfiles::write_bytes(pad("x.rsts"), rooster_bytes));
    ASSERT_TRUE(testfiles::write_bytes(pad("x.rsts.lock"), "[lock]\r\ncomputername=BALIE2\r\nusername=jan\r\n"));
    ui.answer(vb::vbNo);
    open("x.rst");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0], QStringLiteral("Dit bestand is al in gebruik in een ander Hippodar 3.5 Veldorineprogramma op "
                                               "computer 'BALIE2' door gebruiker 'jan'.\r\n\r\nOpen dit bestand alleen als u "
                                               "zeker weet dat het niet meer in gebruik is.\r\n\r\nBestand openen?"));
    // Index 1 is the lock question; index 0 is the file dialog shown just before it.
    EXPECT_EQ(ui.shown()[1].buttons, vb::vbYesNo + vb::vbExclamation);
    EXPECT_EQ(scherm.caption, naamloos);
    EXPECT_TRUE(werkkopie_pad.isEmpty());
    EXPECT_TRUE(roosterbestand_pad.isEmpty());
    EXPECT_FALSE(gewijzigd);

    ui.answer(vb::vbYes);
    open("x.rst");
    EXPECT_EQ(werkkopie_pad, pad("x.rsts"));
    EXPECT_EQ(scherm.caption, pad("x.rst"));
}

// Each unusable file in turn must leave oud.rst open with its working copy and lock, and must
// never create a working copy of its own. Cases: wrong first line, a byte-order mark before it, a
// last line without a line end, and a file that is not there.
TEST_F(Openen, AChosenFileThatCannotBeUsedLeavesTheOpenSchedule)
{
    open("oud.rst");
    struct Geval {
        const char* naam;
        QByteArray bytes;
        QString melding;
    };
    const Geval gevallen[] = {
        {"geen.rst", "Hippodar 3.4\r\n", QStringLiteral("' is geen roosterbestand: de eerste regel is niet \"[Hippodar 3.4]\".")},
        {"bom.rst", "\xEF\xBB\xBF[Hippodar 3.4]\r\n", QStringLiteral("' is geen roosterbestand")},
        {"kort.rst", "[Hippodar 3.4]\r\ndnr:1\tri:Jan", QStringLiteral("' is niet volledig: de laatste regel is afgebroken.")},
        {"weg.rst", QByteArray(), QStringLiteral("' kan niet worden gelezen: ")},
    };
    for (const Geval& geval : gevallen) {
        // weg.rst gets a null array, so it is never written and the read fails.
        open(geval.naam, geval.bytes);
        ASSERT_FALSE(ui.messages().isEmpty());
        // melding is the text right after the quoted path, so the test checks both the path and
        // the reason.
        EXPECT_TRUE(ui.messages().back().startsWith(QStringLiteral("Het bestand '") + pad(geval.naam) + geval.melding))
            << ui.messages().back().toStdString();
        EXPECT_EQ(werkkopie_pad, pad("oud.rsts"));
        EXPECT_TRUE(QFile::exists(pad("oud.rsts.lock")));
        EXPECT_FALSE(QFile::exists(map.filePath(QString::fromLatin1(geval.naam) + u's')));
    }
    EXPECT_EQ(scherm.caption, pad("oud.rst"));
}

// The first open and save leave a score of 61.5 for entry 1 in the working copy. The schedule file
// then adds entry 3 and puts it first, so entry 1 moves to row 2 and keeps its score. The time of
// the schedule file is recorded in roosterbestand_tijd.
TEST_F(Openen, ReopeningMergesTheScheduleFileIntoTheWorkingCopy)
{
    const QByteArray met_schakelaar = "[Hippodar 3.4]\r\nringmeesterexports:0\r\ndnr:1\tri:Jansen\r\ndnr:3\tri:Nieuw\r\n"
                                      "rnr:7\trid:R7\tdnr:3\t\t\t\t\t\t\tdnr:1\t\t\t\t\t\t\r\n";
    open("x.rst");
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("61.5"));
    gewijzigd = true;
    ASSERT_TRUE(BestandOpslaanOpdracht(false, QStringLiteral("save")));

    diensten_open.calls.clear();
    // The ring-master switch is set to 0 in the file, so the value checked below can only have
    // come from the schedule file.
    open("x.rst", met_schakelaar);
    // The timer is off for the whole open, and on again after it.
    EXPECT_EQ(diensten_open.calls.count(QStringLiteral("AfrmRoosters_timers_enabled")), 2);
    EXPECT_TRUE(diensten_open.timers_aan);
    ASSERT_EQ(grdRooster().Rows(), 3);
    EXPECT_EQ(grdRooster().TextMatrix(1, kolommen.inr), QStringLiteral("3"));
    EXPECT_EQ(grdRooster().TextMatrix(2, kolommen.a[1]), QStringLiteral("61.5"));
    // The working copy does not carry the ring-master switches; the schedule file does.
    EXPECT_EQ(ringmeesterexports, 0);
    EXPECT_EQ(roosterbestand_tijd, bestandsdatum_tekst(pad("x.rst"), QStringLiteral("yyyymmddhhnnss")));
    EXPECT_TRUE(lees_roosterbestand(pad("x.rsts")).regels.contains(QStringLiteral("dnr:3\tri:Nieuw")));

    // A schedule file still being written: the working copy opens and the file waits for the timer.
    open("x.rst", QByteArray("[Hippodar 3.4]\r\ndnr:1\tri:Jansen\r\nrnr:7\trid:R7\tdnr:1\t\t"));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(werkkopie_pad, pad("x.rsts"));
    EXPECT_EQ(grdRooster().Rows(), 3);
    EXPECT_TRUE(roosterbestand_tijd.isEmpty());
}

// The working copy lacks a final line end. One message names the working copy, the broken bytes
// are moved to x.rsts.<something>.onleesbaar, and a new good copy is made from the schedule file.
TEST_F(Openen, AnUnreadableWorkingCopyIsKeptAside)
{
    const QByteArray kapot = "[Hippodar 3.4]\r\ndnr:1\tri:Jansen\r\nsptn:1\tF1:4";
    ASSERT_TRUE(testfiles::write_bytes(pad("x.rsts"), kapot));
    open("x.rst");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith(QStringLiteral("Het bestand '") + pad("x.rsts") + QStringLiteral("' is niet volledig")));
    const QStringList apart = QDir(map.path()).entryList({QStringLiteral("x.rsts.*.onleesbaar")});
    ASSERT_EQ(apart.size(), 1);
    EXPECT_EQ(testfiles::read_bytes(map.filePath(apart[0])), kapot);
    EXPECT_EQ(werkkopie_pad, pad("x.rsts"));
    EXPECT_EQ(lees_roosterbestand(pad("x.rsts")).toestand, Bestandstoestand::goed);
    EXPECT_EQ(grdRooster().Rows(), 3);
}

TEST_F(Openen, OneMessageForEntryNumbersOutOfRangeAndOneForUtf8)
{
    // Two lines fall outside the range of entry numbers, dnr:4001 and versch:-3, and both are
    // counted in a single message. The UTF-8 bytes of the place name give a second message, and
    // the open still goes ahead.
    open("x.rst", QByteArray(rooster_bytes) + "dnr:4001\tri:Te ver\r\nversch:-3\t5\r\nwedstrijdplaats:Z\xC3\xBCrich\r\n");
    EXPECT_EQ(ui.messages(),
              (QStringList{QStringLiteral("In het bestand '") + pad("x.rst")
                               + QStringLiteral("' zijn 2 regels met een inschrijvingsnummer buiten 0 tot en met 4000 overgeslagen."),
                           QStringLiteral("Het bestand '") + pad("x.rst")
                               + QStringLiteral("' lijkt in UTF-8 geschreven: letters met accenten kunnen verkeerd worden weergegeven.")}));
    EXPECT_EQ(werkkopie_pad, pad("x.rsts"));
}

TEST_F(Openen, ClassesPastTheLastGroupAreNamedOnceAtOpen)
{
    // Builds ",i," for each i from van to tot, joined with "/". For example, (1, 3) gives
    // ",1,/,2,/,3,".
    const auto groepen = [](int van, int tot) {
        QStringList lijst;
        for (int i = van; i <= tot; ++i)
            lijst << QStringLiteral(",%1,").arg(i);
        return lijst.join(u'/');
    };
    const QString tekst = QStringLiteral("' heeft meer groepen dan de 101 die gerangschikt kunnen worden.\r\n");
    const QString gevolg = QStringLiteral(" niet gerangschikt of gepubliceerd (monitor, web, Excel en afdrukken): ");
    struct Geval {
        const char* naam;
        int singlesignin;
        QString rrubi;
        QString melding; // after the path
    };
    // The "meer" case has 109 groups. Group 1 holds class 200, groups 2 to 108 hold classes 2 to
    // 108, and group 109 holds 200 and 102. Past group 101 that leaves classes 102 to 108, which
    // is 7 classes. 200 already has a group within the limit, and 102 is counted once, so the
    // message lists the first five and then "enzovoort". With singlesignin 0, even 150 groups give
    // no message.
    const Geval gevallen[] = {
        {"precies.rst", 1, groepen(1, 101), {}},
        {"een.rst", 1, groepen(1, 102), tekst + u"1 rubriek valt daarbuiten en wordt"_qs + gevolg + u"102."_qs},
        // Class 200 has a group within the limit; 102 is listed twice past it.
        {"meer.rst", 1, u",1,,200,/"_qs + groepen(2, 108) + u"/,200,,102,"_qs,
         tekst + u"7 rubrieken vallen daarbuiten en worden"_qs + gevolg + u"102, 103, 104, 105, 106 enzovoort."_qs},
        {"kop.rst", 0, groepen(1, 150), {}},
    };
    for (const Geval& g : gevallen) {
        // The scripted UI keeps every message across opens, so only those added by this case are
        // compared.
        const qsizetype eerder = ui.messages().size();
        open(g.naam, QByteArray("[Hippodar 3.4]\r\norganisatie:VAVU\r\nsinglesignin:") + QByteArray::number(g.singlesignin)
                         + "\r\ndnr:1\tri:Jansen\r\nrnr:7\trid:R7\trrubi:" + g.rrubi.toLatin1() + "\tdnr:1\t\t\t\t\t\t\r\n");
        ASSERT_EQ(werkkopie_pad, pad(g.naam) + u's');
        const QStringList nieuw = ui.messages().mid(eerder);
        if (g.melding.isEmpty())
            EXPECT_TRUE(nieuw.isEmpty()) << g.naam << ": " << nieuw.join(u'|').toStdString();
        else
            EXPECT_EQ(nieuw, QStringList{u"Het rooster '"_qs + pad(g.naam) + g.melding}) << g.naam;
    }
}

// The writer stops after 100 bytes, so the save fails partway. The message names the error, the
// working copy and the access state of the folder and of the file. The old bytes must survive, and
// gewijzigd stays true.
TEST_F(Openen, AFailedSaveExplainsAndKeepsTheOldCopy)
{
    open("x.rst");
    const QByteArray oud = testfiles::read_bytes(pad("x.rsts"));
    grdRooster().setTextMatrix(1, kolommen.a[1], QStringLiteral("61.5"));
    gewijzigd = true;
    zet_werkkopieschrijver_voor_test([](QIODevice& apparaat, const QStringList& regels) {
        FailDevice half(apparaat, 100);
        return textfile::write_lines(half, regels);
    });
    // Fixes the access answer so that the folder and file lines at the end of the message are
    // predictable.
    codeFilesAccess::zet_toegangsvraag_voor_test([](const QString&) { return Toegang{Toegang::Stand::bekend, true}; });

    EXPECT_FALSE(BestandOpslaanOpdracht(false, QStringLiteral("save")));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0], QStringLiteral("Bestand opslaan error 57: Device I/O error\r\nHet bestand '") + pad("x.rsts")
                                    + QStringLiteral("' kan niet worden opgeslagen.\r\nControleer of u nog wel toegang hebt "
                                                     "tot de map en of u schrijfrechten hebt.\r\n\r\n")
                                    + bestandspad + QStringLiteral(" (RL) \r\n") + pad("x.rsts") + QStringLiteral(" (RL)"));
    EXPECT_EQ(testfiles::read_bytes(pad("x.rsts")), oud);
    EXPECT_TRUE(gewijzigd);
    EXPECT_TRUE(testfiles::read_bytes(pad("x.rsts.lock")).contains("computerdate_save="));

    // Opening another schedule asks, and Cancel keeps this one.
    ui.answer(vb::vbOK); // the save's message
    // Cancel on the "save?" question keeps x.rst open; the file pick queued by open("y.rst") is
    // never used.
    ui.answer(vb::vbCancel);
    open("y.rst");
    EXPECT_EQ(ui.messages().last(), QStringLiteral("De gegevens zijn gewijzigd, opslaan?"));
    EXPECT_EQ(ui.shown().back().buttons, vb::vbYesNoCancel + vb::vbQuestion);
    EXPECT_EQ(werkkopie_pad, pad("x.rsts"));
    EXPECT_TRUE(gewijzigd);
    EXPECT_EQ(ui.unused_answers(), 1u); // the file that was never asked for
}

TEST_F(Openen, AFullDiskIsNamed)
{
    open("x.rst");
    const QByteArray oud = testfiles::read_bytes(pad("x.rsts"));
    zet_werkkopieschrijver_voor_test([](QIODevice& apparaat, const QStringList& regels) {
        FailDevice half(apparaat, 100);
        textfile::Result r = textfile::write_lines(half, regels);
        r.number = 61; // what a full disk gives
        return r;
    });
    // Only the error number differs from the previous test, and it alone chooses the "Disk full"
    // text.
    EXPECT_FALSE(BestandOpslaanOpdracht(false, QStringLiteral("save")));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith(QStringLiteral("Bestand opslaan error 61: Disk full\r\n")));
    EXPECT_EQ(testfiles::read_bytes(pad("x.rsts")), oud);
}

// With no schedule open, a save succeeds and clears gewijzigd, but runs no follow-up call and
// writes no file into the folder.
TEST_F(Openen, NothingOpenNothingSaved)
{
    gewijzigd = true;
    EXPECT_TRUE(BestandOpslaanOpdracht(false, QStringLiteral("save")));
    EXPECT_FALSE(gewijzigd);
    EXPECT_TRUE(gehoord.isEmpty());
    EXPECT_TRUE(QDir(map.path()).isEmpty());
}

TEST_F(Openen, CancelInTheDialogKeepsTheSavedSchedule)
{
    open("x.rst");
    gewijzigd = true;
    // Cancel in the dialog shows no question, and afterwards gewijzigd reads false. The working
    // copy and its lock stay as they were.
    ui.cancel_file();
    BestandOpenenOpdracht();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(gewijzigd);
    EXPECT_EQ(werkkopie_pad, pad("x.rsts"));
    EXPECT_TRUE(QFile::exists(pad("x.rsts.lock")));
}

TEST_F(Openen, DialogStartsInTheDocumentsWhereTheLastFolderCannotBeWritten)
{
    ASSERT_TRUE(testfiles::write_bytes(pad("gewoon"), "x"));
    // The last folder is really a plain file, so the folder cannot be written.
    bestandspad = pad("gewoon") + u'/';
    ui.cancel_file();
    BestandOpenenOpdracht();
    EXPECT_EQ(scherm.beginmap, paden[PAD_DOCUMENTENBASIS]);
    // The probe file that tests write access must not be left behind.
    EXPECT_FALSE(QFile::exists(map.filePath(QStringLiteral("~tmp.tmp"))));
}

} // namespace
