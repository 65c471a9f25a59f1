/*
 * Checks the lock file kept beside a working copy under its name plus ".lock". The tests cover
 * writing it on load and save, the question built from a lock that is found, removal, and keeping
 * unrelated content when the file is rewritten. Each fixture test gets its own temporary folder
 * and a set clock, so the dates in the file are known in advance. The last test checks the
 * codeSystem name helpers whose results fill the computername and username keys.
 */
#include "core/codeHippodarKlok.h"
#include "files/codeLockfile.h"
#include "files/codeSystem.h"
#include "platform/TextFile.h"
#include "support/SchoneToestand.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeLockfile;

namespace {

// The program name that lockfile_in_gebruik puts into the in-use question.
const QString titel = QStringLiteral("Hippodar 3.5 Veldorineprogramma");
// The fixed ending of every question. The first case uses slot.mid(2) because its text already
// ends in a line break, which leaves out one of the two leading breaks.
const QString slot = QStringLiteral("\r\n\r\nOpen dit bestand alleen als u zeker weet dat het niet meer in gebruik is.\r\n\r\nBestand openen?");

class Lockfile : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // The clock is set so that the computerdate values written into the lock can be compared
        // exactly.
        codeHippodar::zet_klok_voor_test(QDateTime(QDate(2024, 4, 6), QTime(9, 5, 7)));
    }
    QTemporaryDir map;
    // The working copy never has to exist; only its name plus ".lock" is used.
    QString werkkopie() const { return map.filePath(QStringLiteral("x.rsts")); }
};

TEST_F(Lockfile, LoadThenSaveKeepsTheLoadTime)
{
    schrijf_lockfile(werkkopie(), QStringLiteral("load"));
    // The clock moves forward so the save date differs from the load date.
    codeHippodar::zet_klok_voor_test(QDateTime(QDate(2024, 4, 6), QTime(10, 0, 0)));
    schrijf_lockfile(werkkopie(), QStringLiteral("save"));
    // The second save rewrites the keys that are there; the expected list shows that no line
    // appears twice.
    schrijf_lockfile(werkkopie(), QStringLiteral("save"));

    const QStringList verwacht = {
        QStringLiteral("[lock]"),
        QStringLiteral("computername=") + codeSystem::computernaam(),
        QStringLiteral("username=") + codeSystem::gebruikersnaam(),
        QStringLiteral("computerdate_load=06-04-2024 09:05:07"),
        QStringLiteral("computerdate_save=06-04-2024 10:00:00"),
    };
    EXPECT_EQ(textfile::read_lines(werkkopie() + QStringLiteral(".lock")).lines, verwacht);
}

TEST_F(Lockfile, QuestionFromWhatTheLockHolds)
{
    struct Geval {
        QByteArray lock;
        QString vraag;
    };
    const QString begin = QStringLiteral("Dit bestand is al in gebruik in een ander ") + titel;
    // Cases: a full lock gives load date, computer, user and save date. An empty username drops
    // the user part, and a missing save key drops the save line. An empty lock file still counts
    // as in use and gives only the bare question.
    const Geval gevallen[] = {
        {"[lock]\r\ncomputername=BALIE2\r\nusername=secretariaat\r\ncomputerdate_load=06-04-2024 08:00:00\r\n"
         "computerdate_save=06-04-2024 09:00:00\r\n",
         begin + QStringLiteral(" sinds 06-04-2024 08:00:00 op computer 'BALIE2' door gebruiker 'secretariaat'.\r\n"
                                "\r\nLaatste keer opgeslagen op  06-04-2024 09:00:00\r\n") + slot.mid(2)},
        {"[lock]\r\ncomputername=BALIE2\r\nusername=\r\ncomputerdate_load=06-04-2024 08:00:00\r\n",
         begin + QStringLiteral(" sinds 06-04-2024 08:00:00 op computer 'BALIE2'") + slot},
        {"", begin + slot},
    };
    for (const Geval& geval : gevallen) {
        // Each case overwrites the same lock file, so cases do not add up.
        ASSERT_TRUE(testfiles::write_bytes(werkkopie() + QStringLiteral(".lock"), geval.lock));
        QString vraag;
        EXPECT_TRUE(lockfile_in_gebruik(werkkopie(), vraag, titel));
        EXPECT_EQ(vraag, geval.vraag);
    }
}

TEST_F(Lockfile, NoLockNoQuestionAndRemovingTwiceIsFine)
{
    // The value starts filled to show that the question is cleared when there is no lock.
    QString vraag = QStringLiteral("oud");
    EXPECT_FALSE(lockfile_in_gebruik(werkkopie(), vraag, titel));
    EXPECT_TRUE(vraag.isEmpty());

    schrijf_lockfile(werkkopie(), QStringLiteral("load"));
    verwijder_lockfile(werkkopie());
    // Removing a lock that is already gone must pass without failing.
    verwijder_lockfile(werkkopie());
    EXPECT_FALSE(QFile::exists(werkkopie() + QStringLiteral(".lock")));

    // No schedule open: nothing written, nothing asked.
    schrijf_lockfile(QString(), QStringLiteral("save"));
    // With no path, no ".lock" file may appear in the working folder.
    EXPECT_FALSE(QFile::exists(QStringLiteral(".lock")));
    EXPECT_FALSE(lockfile_in_gebruik(QString(), vraag, titel));
}

TEST_F(Lockfile, ForeignKeysAndSectionsStay)
{
    const QString lock = werkkopie() + QStringLiteral(".lock");
    // The lock holds another section with its own username, and an uppercase [LOCK] with a spaced,
    // mixed-case key. The expected result matches section and key without regard to case, and
    // rewrites the key in lowercase without spaces in place. Unknown keys are kept, and missing
    // keys are added at the end of the section. A save adds no computerdate_load.
    ASSERT_TRUE(testfiles::write_bytes(lock, "[ander]\r\nusername=blijft\r\n\r\n[LOCK]\r\nUserName = oud\r\nextra=ja\r\n"));
    schrijf_lockfile(werkkopie(), QStringLiteral("save"));
    EXPECT_EQ(textfile::read_lines(lock).lines,
              (QStringList{QStringLiteral("[ander]"), QStringLiteral("username=blijft"), QString(),
                           QStringLiteral("[LOCK]"), QStringLiteral("username=") + codeSystem::gebruikersnaam(),
                           QStringLiteral("extra=ja"), QStringLiteral("computername=") + codeSystem::computernaam(),
                           QStringLiteral("computerdate_save=06-04-2024 09:05:07")}));
}

TEST(codeSystem, NamesWithinTheirLimits)
{
    // The computer name is at most 15 characters and has no dot; the user name is at most 39;
    // knip_nul cuts a string at its first NUL character.
    EXPECT_LE(codeSystem::computernaam().size(), 15);
    EXPECT_FALSE(codeSystem::computernaam().contains(u'.'));
    EXPECT_LE(codeSystem::gebruikersnaam().size(), 39);
    EXPECT_EQ(codeSystem::knip_nul(QStringLiteral("abc") + QChar(u'\0') + QStringLiteral("def")), QStringLiteral("abc"));
    EXPECT_EQ(codeSystem::knip_nul(QStringLiteral("abc")), QStringLiteral("abc"));
}

} // namespace
