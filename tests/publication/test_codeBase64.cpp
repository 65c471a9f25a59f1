/*
 * Checks the Base64 helpers on text, on files read in pieces and on unreadable paths, plus the
 * picture file extension helper. Text is expected to encode as Windows-1252 bytes with padding. A
 * file read in any piece size must equal Qt's own encoding of its whole content. A failure gives
 * empty text and one message.
 */
#include "output/Afbeeldingen.h"
#include "publication/codeBase64.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeBase64;

TEST(Base64, TextPadsItsLastGroupAndTakesWindows1252Bytes)
{
    EXPECT_EQ(base64_tekst(QString()), "");
    EXPECT_EQ(base64_tekst(QStringLiteral("a")), "YQ==");
    EXPECT_EQ(base64_tekst(QStringLiteral("ab")), "YWI=");
    EXPECT_EQ(base64_tekst(QStringLiteral("abc")), "YWJj");
    EXPECT_EQ(base64_tekst(QString::fromUtf8("\u00e9\u20ac")), "6YA="); // é and € as single bytes
}

TEST(Base64, FileReadInPiecesEqualsTheWholeFileEncoded)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("vlag.gif"));
    // The lengths cover the empty file and every remainder modulo three, so full, one-byte and
    // two-byte last groups are all checked.
    for (int lengte : {0, 1, 2, 3, 5, 6, 7, 12, 13, 100}) {
        QByteArray inhoud;
        for (int i = 0; i < lengte; ++i)
            inhoud += char((i * 37 + 11) & 0xFF);
        ASSERT_TRUE(testfiles::write_bytes(pad, inhoud));
        // Pieces of 7 bytes split the three-byte Base64 groups and pieces of 6 do not, while 3 *
        // 16384 is larger than every file here, so each file is read in one go.
        for (qint64 stuk : {6, 7, 3 * 16384}) {
            QStringList meldingen;
            EXPECT_EQ(base64_bestand(pad, meldingen, stuk), QString::fromLatin1(inhoud.toBase64()))
                << lengte << " bytes in pieces of " << stuk;
            EXPECT_TRUE(meldingen.isEmpty());
        }
    }
}

TEST(Base64, UnreadableFileGivesNothingAndReportsToTheCaller)
{
    QTemporaryDir map;
    QStringList meldingen;
    EXPECT_EQ(base64_bestand(map.filePath(QStringLiteral("weg.gif")), meldingen), "");
    EXPECT_EQ(meldingen, QStringList{QStringLiteral("Error 53: File not found")});
    meldingen.clear();
    EXPECT_EQ(base64_bestand(map.path(), meldingen), ""); // a folder cannot be read as a file
    EXPECT_EQ(meldingen.size(), 1);
}

TEST(Base64, ExtensionKeepsItsCaseAndCutsAtEitherSeparator)
{
    using Afbeeldingen::bestandsextensie;
    // A dot inside a folder name is no extension, whether the separator is a backslash or a slash;
    // only the part after the last dot counts, with its case kept, and a trailing dot gives empty
    // text.
    EXPECT_EQ(bestandsextensie(QStringLiteral("c:\\map.1\\logo")), "");
    EXPECT_EQ(bestandsextensie(QStringLiteral("/map.1/logo")), "");
    EXPECT_EQ(bestandsextensie(QStringLiteral("logo.png.GIF")), "GIF");
    EXPECT_EQ(bestandsextensie(QStringLiteral("/map/logo.jpg")), "jpg");
    EXPECT_EQ(bestandsextensie(QStringLiteral("logo.")), "");
}
