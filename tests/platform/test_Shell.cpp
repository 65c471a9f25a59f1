/*
 * Checks that Shell::start_program hands arguments to a program unchanged and reports a program
 * that cannot start. It also checks that a RecordingShell, while it exists, takes the calls in
 * place of the real shell.
 */
#include "platform/Shell.h"
#include "support/RecordingShell.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

TEST(Shell, ArgumentsReachTheProgramAsTheyStand)
{
    QTemporaryDir map;
    const QString uit = map.filePath(QStringLiteral("argumenten.txt"));
    // Quotes, a semicolon and a command substitution would change meaning if a shell parsed them,
    // so they must arrive as plain text.
    const QStringList lastig{QStringLiteral("uitslag 001.rtf"), QStringLiteral("a\"b; rm -rf x"), QStringLiteral("$(echo no)")};

    // The script writes each argument it gets on a line of its own.
    QStringList argumenten{QStringLiteral("-c"), QStringLiteral("printf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0\""), uit};
    argumenten += lastig;
    ASSERT_TRUE(Shell::instance().start_program(QStringLiteral("/bin/sh"), argumenten));

    // The program runs on after start_program returns, so the test polls up to ten seconds. The
    // script writes a temporary file and renames it, so the file appears only once it is complete.
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(uit) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile bestand(uit);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(bestand.readAll()), lastig.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

TEST(Shell, AProgramThatDoesNotExistDoesNotStart)
{
    EXPECT_FALSE(Shell::instance().start_program(QStringLiteral("/geen/programma/hier"), {}));
}

TEST(Shell, TheInstalledDoubleTakesTheCallsWhileItLives)
{
    {
        RecordingShell dubbel;
        EXPECT_TRUE(Shell::instance().open_with_associated_program(QStringLiteral("/tmp/a.pdf")));
        ASSERT_EQ(dubbel.opened.size(), 1u);
    }
    // Once the double is destroyed the real shell answers again, and the missing program fails
    // once more.
    EXPECT_FALSE(Shell::instance().start_program(QStringLiteral("/geen/programma/hier"), {}));
}
