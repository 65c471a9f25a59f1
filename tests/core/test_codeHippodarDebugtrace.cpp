/*
 * Tests the debug trace and the test message. debug_initialiseren names a log file in the PAD_TMP
 * folder after the clock's moment. debug_schrijf writes a timed, tab-separated line with module,
 * procedure and text only while a switch is on. It indents four spaces per open "Start" level, and
 * reports a write failure through the file error message. testboodschap shows a pending error only
 * when test messages are on, and always clears it.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarDebugtrace.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarTestboodschap.h"
#include "platform/TextFile.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class Debugtrace : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // The trace folder points at a temporary folder, and the fixed clock makes the log file
        // name and each line's time known.
        paden[PAD_TMP] = map.path() + u"/"_qs;
        zet_klok_voor_test(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7, 430)));
    }

    QTemporaryDir map;
    // Every line written for this place carries this module and procedure.
    const tDEBUGPLAATS plaats{u"modPublicaties"_qs, u"Public Sub publiceer_monitor_startlijst_deels"_qs};
};

} // namespace

TEST_F(Debugtrace, AsTheProgramLeavesItNothingIsWritten)
{
    // With no switch set, nothing is written and the level stays 0.
    debugniveau = 0;
    debug_initialiseren();
    EXPECT_EQ(debugbestand, map.path() + u"/hippodar_debug_20240309_140507.log"_qs);
    debug_schrijf(plaats, u"Start Sub"_qs);
    EXPECT_FALSE(QFile::exists(debugbestand));
    EXPECT_EQ(debugniveau, 0);
}

TEST_F(Debugtrace, SwitchedOnItIndentsBetweenStartAndExit)
{
    debug_initialiseren();
    // debugschakelaars[1] is the switch this test turns on; it makes debug_schrijf write.
    debugschakelaars[1] = true;
    debug_schrijf(plaats, u"Start Sub"_qs);
    EXPECT_EQ(debugniveau, 1);
    debug_schrijf(plaats, u"vrije tekst"_qs);
    debug_schrijf(plaats, u"EXIT SUB"_qs);
    EXPECT_EQ(debugniveau, 0);
    const QString kop = u"\tmodPublicaties\tPublic Sub publiceer_monitor_startlijst_deels\t"_qs;
    // Milliseconds are shown as hundredths, so 430 becomes ".43". The "Start" line is written
    // before the level rises and the "EXIT" line after it falls, so only the line between them is
    // indented.
    EXPECT_EQ(textfile::read_lines(debugbestand).lines,
              (QStringList{u"14:05:07.43"_qs + kop + u"Start Sub"_qs, u"    14:05:07.43"_qs + kop + u"vrije tekst"_qs,
                           u"14:05:07.43"_qs + kop + u"EXIT SUB"_qs}));
}

TEST_F(Debugtrace, ALineThatCannotBeWrittenIsReported)
{
    ScriptedUi ui;
    // The trace folder runs through a regular file.
    ASSERT_TRUE(textfile::save_lines(map.filePath(u"TMP"_qs), {}).ok());
    paden[PAD_TMP] = map.filePath(u"TMP/"_qs);
    debug_initialiseren();
    debugschakelaars[1] = true;
    debug_schrijf(plaats, u"Start Sub"_qs);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains(u"Error 76: 'Path not found' bij het maken van het bestand '"_qs + debugbestand));
}

class Testboodschap : public SchoneToestand {};

TEST_F(Testboodschap, ShowsAPendingErrorOnlyWithSlashTAndAlwaysClearsIt)
{
    ScriptedUi ui;
    QString fout = u"Type mismatch"_qs;
    // Test messages are still off, so the error is cleared without a message.
    testboodschap(u"proc"_qs, fout);
    EXPECT_TRUE(fout.isEmpty());
    testboodschappen_aan = true;
    testboodschap(u"proc"_qs, fout); // nothing pending
    fout = u"Subscript out of range"_qs;
    testboodschap(u"codeProeven: lees_proevenlijst"_qs, fout);
    EXPECT_TRUE(fout.isEmpty());
    // The message is the procedure name, an empty line, and then the error text.
    EXPECT_EQ(ui.messages(), QStringList{u"codeProeven: lees_proevenlijst\r\n\r\nSubscript out of range"_qs});
}
