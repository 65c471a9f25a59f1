/*
 * Tests start_tekstverwerker with a recording shell and recording main-window services in place of
 * a real process start and file opener. A configured word processor is started with the file as
 * its only argument. When none is set, the file goes to the main window's opener instead.
 */
#include "core/codeHippodarTekstverwerker.h"

#include "core/codeHippodar.h"
#include "support/RecordingMainWindowServices.h"
#include "support/RecordingShell.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

class Tekstverwerker : public SchoneToestand {
protected:
    RecordingShell shell;
    RecordingMainWindowServices hoofdvenster;
};

TEST_F(Tekstverwerker, TheConfiguredProgramGetsTheFileAsOneArgument)
{
    tekstverwerker = QStringLiteral("/usr/bin/lowriter");
    // The path holds blanks, quotes and a semicolon, and must still reach the program as one
    // unsplit argument.
    const QString bestand = QStringLiteral("/home/s/Documents/uitslag 001 \"ring\"; x.rtf");
    start_tekstverwerker(bestand);
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0].program, tekstverwerker);
    EXPECT_EQ(shell.started[0].arguments, QStringList{bestand});
    EXPECT_TRUE(hoofdvenster.geopend.isEmpty());
}

TEST_F(Tekstverwerker, AProgramThatDoesNotStartIsNotReportedNorReplaced)
{
    tekstverwerker = QStringLiteral("/weg/tekstverwerker");
    // A failed start gets no message and no fallback to the opener.
    shell.succeeds = false;
    start_tekstverwerker(QStringLiteral("/tmp/startlijst001.rtf"));
    EXPECT_EQ(shell.started.size(), 1u);
    EXPECT_TRUE(hoofdvenster.geopend.isEmpty());
}

TEST_F(Tekstverwerker, WithoutAWordProcessorTheAssociatedProgramOpensTheFile)
{
    start_tekstverwerker(QStringLiteral("/tmp/startlijst001.rtf"));
    EXPECT_TRUE(shell.started.empty());
    EXPECT_EQ(hoofdvenster.geopend, QStringList{QStringLiteral("/tmp/startlijst001.rtf")});
}
