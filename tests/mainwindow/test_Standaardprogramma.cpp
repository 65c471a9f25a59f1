/*
 * Tests opening a file with its default program: an existing file goes to the shell and the result
 * is above 32. A missing file returns 0 with "File was not found." and never reaches the shell.
 * When the shell fails, the result is 0 and a message names the extension, empty for a name
 * without a dot, and the folder that holds the file.
 */
#include "mainwindow/Standaardprogramma.h"
#include "support/RecordingShell.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Standaardprogramma::open_met_standaardprogramma;

TEST(Standaardprogramma, OpensAnExistingFileAndReportsFailures)
{
    QTemporaryDir map;
    const QString met_punt = map.filePath("uitslag001.xlsx");
    const QString zonder_punt = map.filePath("leesmij");
    ASSERT_TRUE(testfiles::write_bytes(met_punt, "x"));
    ASSERT_TRUE(testfiles::write_bytes(zonder_punt, "x"));

    ScriptedUi ui;
    RecordingShell shell;
    EXPECT_GT(open_met_standaardprogramma(met_punt), 32);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(shell.opened, std::vector<QString>{met_punt});

    EXPECT_EQ(open_met_standaardprogramma(map.filePath("weg.pdf")), 0);
    EXPECT_EQ(shell.opened.size(), 1u); // a missing file is not handed on
    shell.succeeds = false;
    // From here on the shell fails for both existing files.
    EXPECT_EQ(open_met_standaardprogramma(met_punt), 0);
    EXPECT_EQ(open_met_standaardprogramma(zonder_punt), 0);
    const QString waar = QStringLiteral("' is bewaard in de map '") + map.path() + QStringLiteral("/'.");
    EXPECT_EQ(ui.messages(),
              (QStringList{"File was not found.",
                           "Er is geen programma gekoppeld aan bestanden met de extensie 'xlsx'.\r\n\r\n"
                           "Het bestand 'uitslag001.xlsx" + waar,
                           "Er is geen programma gekoppeld aan bestanden met de extensie ''.\r\n\r\n"
                           "Het bestand 'leesmij" + waar}));
    EXPECT_TRUE(QFile::exists(met_punt)); // the file stays for the secretary to open by hand
}
