/*
 * Tests the message shown when a file cannot be made. It is one OK-only box whose lines are joined
 * by CRLF: the context line if given, then the error number with its description and the path,
 * then the shared causes. After these come three causes that name the path's folder.
 * foutbeschrijving turns error numbers into their descriptions.
 */
#include "core/codeHippodarBestandsfout.h"

#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {
// These lines follow the error line in every message, starting with an empty line.
const QStringList OORZAKEN_NA_FOUT = {
    QString(),
    QStringLiteral("Deze foutmelding kan optreden als:"),
    QStringLiteral("- het bestand al bestaat en nog geopend is door een ander programma (bv. Word of Excel) en dus niet nogmaals aangemaakt kan worden."),
};
}

TEST(Bestandsfout, MessageWithoutContextStartsWithTheError)
{
    ScriptedUi ui;
    meld_fout_bestand_maken(70, QStringLiteral("/home/s/Documents/uitslag001.rtf"), QString());

    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].buttons, vb::vbOKOnly);
    EXPECT_EQ(ui.shown()[0].title, QString()); // the program's title
    const QStringList regels = ui.shown()[0].prompt.split(QStringLiteral("\r\n"));
    QStringList verwacht{QStringLiteral("Error 70: 'Permission denied' bij het maken van het bestand '/home/s/Documents/uitslag001.rtf'")};
    verwacht << OORZAKEN_NA_FOUT
             << QStringLiteral("- de map '/home/s/Documents/' niet bestaat.")
             << QStringLiteral("- de toegang tot de map '/home/s/Documents/' wordt geblokkeerd door een virusscanner (zoals AVG in 'Silent mode').")
             << QStringLiteral("- er onder 'Bestand | Instellingen' op het tabblad 'Mappen' een map is ingesteld die niet bestaat.");
    EXPECT_EQ(regels, verwacht);
}

TEST(Bestandsfout, TheContextComesFirstAndAPathWithoutFolderLeavesTheQuotesEmpty)
{
    ScriptedUi ui;
    meld_fout_bestand_maken(76, QStringLiteral("uitslag.html"), QStringLiteral("Publiceren webuitslag"));
    const QStringList regels = ui.messages().at(0).split(QStringLiteral("\r\n"));
    // The 8 lines are: context, error, the empty line, the introduction, the open-file cause, and
    // the three folder causes.
    ASSERT_EQ(regels.size(), 8);
    EXPECT_EQ(regels[0], QStringLiteral("Publiceren webuitslag"));
    EXPECT_EQ(regels[1], QStringLiteral("Error 76: 'Path not found' bij het maken van het bestand 'uitslag.html'"));
    EXPECT_EQ(regels[5], QStringLiteral("- de map '' niet bestaat."));
    EXPECT_TRUE(regels[6].startsWith(QStringLiteral("- de toegang tot de map '' wordt")));
}

TEST(Bestandsfout, DescriptionsOfTheErrorNumbers)
{
    EXPECT_EQ(foutbeschrijving(75), QStringLiteral("Path/File access error"));
    EXPECT_EQ(foutbeschrijving(57), QStringLiteral("Device I/O error"));
    // An unknown number gets the general application-defined description.
    EXPECT_EQ(foutbeschrijving(999), QStringLiteral("Application-defined or object-defined error"));
}
