/*
 * Checks textfile: conversion between QString and Windows-1252 bytes, UTF-8 detection,
 * upper-casing, splitting bytes into lines, and saving and reading line files. Saving goes through
 * save_file, which hands a device to a writer callback and replaces the target only when the
 * writer succeeds. FailDevice wraps that device and fails after a set number of bytes. Every
 * failure comes back as a Result whose number and text the tests check for each cause.
 */
#include "platform/TextFile.h"
#include "support/FailDevice.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be read returns a marker that matches no expected content, so the
    // comparison fails instead of the test stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE can only be used in a function returning void, which is why this helper returns
    // nothing.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class TextFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // path is initialized from dir, so dir must stay declared first.
    QString path = dir.filePath("Veldorine.ini");
};

TEST(Windows1252, CodecIsAvailableAndByte80IsTheEuroSign)
{
    ASSERT_TRUE(QStringDecoder("windows-1252").isValid());
    EXPECT_EQ(textfile::from_windows1252("\x80"), u"€"_qs);
    EXPECT_EQ(textfile::to_windows1252(u"€"_qs), QByteArray("\x80"));
}

TEST(Windows1252, CharactersItCannotHoldBecomeOneQuestionMarkPerUtf16Unit)
{
    // "ł" has no Windows-1252 byte; the emoji is two UTF-16 units.
    EXPECT_EQ(textfile::to_windows1252(QString::fromUtf8("a\xC5\x82\xE2\x82\xAC\xF0\x9F\x98\x80z")),
              QByteArray("a?\x80??z"));
    EXPECT_EQ(textfile::to_windows1252(u"é ë ü"_qs), QByteArray("\xE9 \xEB \xFC"));
}

TEST(Windows1252, EveryUtf16UnitEncodesAsTheCodecDoes)
{
    // The codec itself, with what it cannot hold made "?" first, is the reference.
    QString all;
    // Every UTF-16 unit is taken, lone surrogates included, so the code page and the replacement
    // rule are both checked over the whole range.
    for (char32_t c = 0; c < 0x10000; ++c)
        all.append(QChar(char16_t(c)));
    QByteArray every_byte;
    for (int b = 0; b < 256; ++b)
        every_byte.append(char(b));
    // Decoding all 256 bytes gives exactly the set of characters the code page can hold.
    const QString holdable = textfile::from_windows1252(every_byte);
    QString reference_input = all;
    for (QChar& c : reference_input)
        if (!holdable.contains(c))
            c = u'?';
    EXPECT_EQ(textfile::to_windows1252(all), QStringEncoder("windows-1252")(reference_input));
}

TEST(Utf8Check, AgreesWithTheDecoderReadingInParts)
{
    // The decoder itself is the reference: bytes beyond ASCII and no error, an unfinished character
    // at the end kept for the next part.
    const auto reference = [](const QByteArray& bytes) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(bytes);
        // Holding UTF-8 means at least one byte at or above 0x80 and no decoding error. Empty or
        // pure ASCII input gives false.
        return std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; }) && !utf8.hasError();
    };
    const QList<QByteArray> cases{"", "abc", "Zo\xC3\xAB", "Zo\xEB", "\xC3", "a\xE2\x82", "\xE2\x82\xAC",
                                  "\xE0\x80", "\xED\xA0", "\xF4\x90", "\xF0\x9F\x98", "\xC0\xAF", "\xF5\x80",
                                  "\x80", "\xEF\xBB\xBFok", "\xED\x9F\xBF", "\xF4\x8F\xBF"};
    for (const QByteArray& c : cases)
        EXPECT_EQ(textfile::holds_utf8(c), reference(c)) << c.toHex().toStdString();
    // Random tails of characters of every length, cut anywhere.
    QRandomGenerator gen(3);
    const QByteArray bouwstenen[] = {"a", "\xC3\xAB", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xED\xA0\x80", "\xE0\x80\x80",
                                     "\xF4\x90\x80\x80", "\x80", "\xFF", "\xC1\x81"};
    for (int ronde = 0; ronde < 2000; ++ronde) {
        QByteArray bytes;
        for (int i = gen.bounded(1, 5); i > 0; --i)
            bytes += bouwstenen[gen.bounded(int(std::size(bouwstenen)))];
        // Truncating to between 1 byte and the full size cuts the last piece anywhere, so
        // unfinished sequences at the end are covered.
        bytes.truncate(gen.bounded(1, int(bytes.size()) + 1));
        ASSERT_EQ(textfile::holds_utf8(bytes), reference(bytes)) << bytes.toHex().toStdString();
    }
}

TEST(Windows1252, UpperCaseKeepsCharactersWhoseCapitalItCannotHold)
{
    // "µ" has a Greek capital, "ß" none of its own; "ÿ" and "œ" have theirs in the code page.
    EXPECT_EQ(textfile::to_upper(u"aµßéÿœ1"_qs), u"AµßÉŸŒ1"_qs);
    // "µ" stays itself when upper-cased, so it still encodes to its single byte.
    EXPECT_EQ(textfile::to_windows1252(textfile::to_upper(u"µ"_qs)), QByteArray("\xB5"));
}

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    // Bytes 1 to 255 are taken, except CR and LF.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all.append(char(b));
    EXPECT_EQ(textfile::to_windows1252(textfile::from_windows1252(all)), all);
}

TEST_F(TextFileTest, SavedLinesEndInCrLfAndReadBackTheSame)
{
    const QStringList lines{u"rnr:3\tprijs:€ 12,50"_qs, QString(), u"Ruiter: Zoë Müller"_qs};
    const auto saved = textfile::save_lines(path, lines);
    ASSERT_TRUE(saved.ok()) << saved.text.toStdString();
    // Each line is encoded in Windows-1252 and followed by CR LF, the empty line included.
    EXPECT_EQ(file_bytes(path),
              QByteArray("rnr:3\tprijs:\x80 12,50\r\n\r\nRuiter: Zo\xEB M\xFCller\r\n"));
    const auto read = textfile::read_lines(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.lines, lines);
}

TEST_F(TextFileTest, SavingReplacesTheOldFileAndLeavesNoTemporaryFile)
{
    put_bytes(path, "oud\r\nmeer regels\r\n");
    ASSERT_TRUE(textfile::save_lines(path, {"nieuw"}).ok());
    EXPECT_EQ(file_bytes(path), QByteArray("nieuw\r\n"));
    // Only the target remains in the folder, so the save left no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Veldorine.ini"});
}

TEST(DecodeLines, AcceptsCrLfAndLfAlone)
{
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"\r\n", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\rb\r\n", {"a\rb"}}, // a CR on its own does not end a line
    };
    // Empty input gives no lines. A final line without a terminator still counts, and a terminator
    // at the very end adds no empty line.
    for (const auto& c : cases)
        EXPECT_EQ(textfile::decode_lines(c.bytes), c.lines) << c.bytes.toStdString();

    // Every other byte reads as the codec reads it.
    QByteArray line;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            line.append(char(b));
    // Two copies of the line joined by CR LF decode to two equal lines.
    EXPECT_EQ(textfile::decode_lines(line + "\r\n" + line), QStringList(2, textfile::from_windows1252(line)));
}

TEST_F(TextFileTest, ReadingAMissingFileReportsAnError)
{
    const auto read = textfile::read_lines(dir.filePath("bestaat-niet.txt"));
    // A missing file in an existing folder gives 53, a missing folder gives 76, and a folder in
    // the file's place gives 75.
    EXPECT_EQ(read.number, 53);
    EXPECT_FALSE(read.text.isEmpty());
    EXPECT_TRUE(read.lines.isEmpty());
    EXPECT_EQ(textfile::read_lines(dir.filePath("geen-map/bestand.txt")).number, 76);
    // A folder stands where the file should be: there, but it cannot be opened as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("map.txt"));
    EXPECT_EQ(textfile::read_lines(dir.filePath("map.txt")).number, 75);
}

TEST_F(TextFileTest, AFailingWriteKeepsTheOldFileAndIsReported)
{
    const QByteArray old_content = "oud\r\n";
    const QStringList lines{"regel een", "regel twee"};
    const qint64 full_size = textfile::encode_lines(lines).size();
    // Failing at the first byte, after five bytes and one byte short of the end covers a failure
    // at the start, in the middle and at the last byte.
    for (qint64 fail_after : {qint64(0), qint64(5), full_size - 1}) {
        put_bytes(path, old_content);
        const auto result = textfile::save_file(path, [&](QIODevice& device) {
            FailDevice failing(device, fail_after);
            return textfile::write_lines(failing, lines);
        });
        // Each failure reports 57 and leaves both the old bytes and the folder's file list as they
        // were.
        EXPECT_EQ(result.number, 57) << "fail after " << fail_after;
        EXPECT_FALSE(result.text.isEmpty());
        EXPECT_EQ(file_bytes(path), old_content) << "fail after " << fail_after;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Veldorine.ini"});
    }
}

TEST_F(TextFileTest, AWriteThatFitsTheDeviceSucceeds)
{
    const QStringList lines{"regel"};
    const auto result = textfile::save_file(path, [&](QIODevice& device) {
        // A limit of exactly the encoded size is the edge where the write must still succeed.
        FailDevice failing(device, textfile::encode_lines(lines).size());
        return textfile::write_lines(failing, lines);
    });
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(file_bytes(path), QByteArray("regel\r\n"));
}

TEST_F(TextFileTest, SavingIntoAMissingFolderIsReported)
{
    const auto result = textfile::save_lines(dir.filePath("geen-map/bestand.txt"), {"x"});
    EXPECT_EQ(result.number, 76);
    EXPECT_FALSE(result.text.isEmpty());
    // A path that runs through a regular file has no folder either.
    put_bytes(path, "oud\r\n");
    // Appending a name to a regular file's path also counts as a missing folder.
    EXPECT_EQ(textfile::save_lines(path + "/bestand.txt", {"x"}).number, 76);
}

TEST(TextFileResult, ErrorNumbersOfFailedWrites)
{
    QTemporaryDir dir;
    const QString in_folder = dir.filePath("uitslag001.rtf");
    const QString no_folder = dir.filePath("weg/uitslag001.rtf");
    // OpenError maps to 76 or 70 depending on whether the path's folder exists, so write_failure
    // looks at the path as well as at the error.
    const struct { QFileDevice::FileError error; const QString& path; int number; } cases[] = {
        {QFileDevice::OpenError, no_folder, 76},    {QFileDevice::OpenError, in_folder, 70},
        {QFileDevice::PermissionsError, in_folder, 70}, {QFileDevice::RenameError, in_folder, 75},
        {QFileDevice::WriteError, in_folder, 57},       {QFileDevice::ResourceError, in_folder, 61},
    };
    for (const auto& c : cases) {
        const textfile::Result result = textfile::write_failure(c.error, c.path, "x");
        EXPECT_EQ(result.number, c.number) << c.error;
        EXPECT_FALSE(result.ok());
    }
}

} // namespace

namespace {

// A full disk is told apart from other write failures, so that its message can say so.
TEST(TextFileWrite, AFullDiskIsAResourceError)
{
    QFile full(QStringLiteral("/dev/full"));
    // Unbuffered sends each write straight to the device, so the failure of /dev/full shows in
    // write_lines itself.
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full here";
    const textfile::Result result = textfile::write_lines(full, {QStringLiteral("regel")});
    EXPECT_EQ(result.number, 61); // "Disk full"
}

} // namespace
