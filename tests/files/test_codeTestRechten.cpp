/*
 * Checks how the access letters and the folder report are built. Most tests inject the access
 * answer per path through `zet_toegangsvraag_voor_test`, so only the formatting in
 * `rechten_letters` and `test_rechten` is under test. The last test sets nothing and reads the
 * answers the system gives for a real temporary folder. The fixture clears the injected answer
 * after every test.
 */
#include "files/codeFilesAccess.h"
#include "files/codeTestRechten.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using codeFilesAccess::Toegang;

namespace {

class TestRechten : public ::testing::Test {
protected:
    // The lambdas set in the tests capture locals by reference, so they are cleared here before
    // those locals go out of scope; `SystemAnswersForARealFolder` relies on this to get the
    // system's own answers.
    void TearDown() override { codeFilesAccess::zet_toegangsvraag_voor_test({}); }
    QTemporaryDir map;
    // The report prints a folder with this trailing slash, so the expected strings build the
    // folder line from it.
    QString mappad() const { return map.path() + u'/'; }
};

// A known answer with all four flags set, which yields all seven letters "WREDCLT".
Toegang alles() { return {Toegang::Stand::bekend, true, true, true, true}; }

TEST_F(TestRechten, LettersFromTheAccessGranted)
{
    struct Geval {
        Toegang toegang;
        QString scheiding;
        QString letters;
    };
    // With a separator, each of the seven slots is written as separator plus letter or empty:
    // flags true,true,false,false and "|" give "|W|R|||C|L|". An error text takes the first slot,
    // as in "|GetFileSecurity error 1||||||".
    const Geval gevallen[] = {
        {alles(), QString(), QStringLiteral("WREDCLT")},
        {{Toegang::Stand::bekend, true, false, false, true}, QString(), QStringLiteral("RDL")},
        {{Toegang::Stand::bekend, false, false, false, false}, QStringLiteral(","), QStringLiteral(",,,,,,,")},
        {{Toegang::Stand::bekend, true, true, false, false}, QStringLiteral("|"), QStringLiteral("|W|R|||C|L|")},
        {{Toegang::Stand::zonder_rechten}, QString(), QStringLiteral("GetVolumeInformation error")},
        {{Toegang::Stand::onbekend}, QStringLiteral("|"), QStringLiteral("|GetFileSecurity error 1||||||")},
    };
    for (const Geval& geval : gevallen) {
        // The query ignores its path, so the fixed "/x" below does not matter.
        codeFilesAccess::zet_toegangsvraag_voor_test([&](const QString&) { return geval.toegang; });
        EXPECT_EQ(codeFilesAccess::rechten_letters(QStringLiteral("/x"), geval.scheiding), geval.letters);
    }
}

TEST_F(TestRechten, ReportOfAWritableFolder)
{
    const QString bestand = mappad() + QStringLiteral("x.rsts");
    codeFilesAccess::zet_toegangsvraag_voor_test([&](const QString& pad) {
        // Only the file gets a partial answer; the folder, and any other path, gets everything.
        return pad == bestand ? Toegang{Toegang::Stand::bekend, true, true, false, true} : alles();
    });
    EXPECT_EQ(codeTestRechten::test_rechten(bestand, QString()),
              mappad() + QStringLiteral(" (WREDCLT) \r\n") + bestand + QStringLiteral(" (WRDCL)"));
    // Whatever probe file the report made has been removed again.
    EXPECT_FALSE(QFile::exists(mappad() + QStringLiteral("Rovadiruvoviv.tmp")));
}

TEST_F(TestRechten, ProbeFileWhereTheFolderCannotBeTold)
{
    const QString bestand = mappad() + QStringLiteral("x.rsts");
    // Every path gets the same error answer, so the "<testfile> (WRD)" line cannot come from this
    // query; it is the probe file in the folder.
    codeFilesAccess::zet_toegangsvraag_voor_test([](const QString&) { return Toegang{Toegang::Stand::zonder_rechten}; });
    const QString fout = QStringLiteral("GetVolumeInformation error");
    EXPECT_EQ(codeTestRechten::test_rechten(bestand, QString()),
              mappad() + QStringLiteral(" (") + fout + QStringLiteral(") \r\n") + mappad()
                  + QStringLiteral("<testfile> (WRD) \r\n") + bestand + QStringLiteral(" (") + fout + u')');
    EXPECT_FALSE(QFile::exists(mappad() + QStringLiteral("Rovadiruvoviv.tmp")));
}

TEST_F(TestRechten, ProbeThatCannotBeMadeReadsTheFileOnly)
{
    // A folder whose path runs through a regular file cannot hold the probe.
    const QString gewoon = mappad() + QStringLiteral("gewoon");
    // Writing this regular file makes "gewoon/x.rsts" a path whose folder is a file, so no probe
    // can be created there and its line has no letters.
    ASSERT_TRUE(testfiles::write_bytes(gewoon, "x"));
    codeFilesAccess::zet_toegangsvraag_voor_test([](const QString&) { return Toegang{Toegang::Stand::onbekend}; });
    const QString rapport = codeTestRechten::test_rechten(gewoon + QStringLiteral("/x.rsts"), QString());
    EXPECT_TRUE(rapport.contains(gewoon + QStringLiteral("/<testfile> () \r\n"))) << rapport.toStdString();

    // A folder of the probe's name stands in the way; the file itself can still be read.
    ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("Rovadiruvoviv.tmp")));
    const QString leesbaar = mappad() + QStringLiteral("leesbaar.rsts");
    ASSERT_TRUE(testfiles::write_bytes(leesbaar, "[Hippodar 3.4]\r\n"));
    // With the probe blocked, only "R" is reported for the readable file.
    EXPECT_TRUE(codeTestRechten::test_rechten(leesbaar, QString()).contains(QStringLiteral("<testfile> (R) \r\n")));
}

TEST_F(TestRechten, SystemAnswersForARealFolder)
{
    const QString bestand = mappad() + QStringLiteral("x.rsts");
    ASSERT_TRUE(testfiles::write_bytes(bestand, "x"));
    EXPECT_EQ(codeFilesAccess::rechten_letters(mappad(), QString()), QStringLiteral("WREDCLT"));
    EXPECT_TRUE(codeFilesAccess::rechten_letters(bestand, QString()).startsWith(QStringLiteral("WR")));
    // A path that does not exist gives the error text instead of letters.
    EXPECT_EQ(codeFilesAccess::rechten_letters(mappad() + QStringLiteral("weg"), QString()),
              QStringLiteral("GetFileSecurity error 1"));
}

} // namespace
