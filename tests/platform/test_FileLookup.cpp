/*
 * Tests for filelookup, which resolves a relative path or a wildcard pattern under a root folder
 * while ignoring letter case. The fixture builds a small Support tree in a temporary folder: names
 * in mixed case, a subfolder, and a file whose name holds square brackets. find_path returns one
 * existing path, or an empty string; find_files returns the matching files as full paths.
 */
#include "platform/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FileLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // root ends with a slash, so the relative names below are joined onto it directly.
        ASSERT_TRUE(QDir(root).mkpath("Support/Lijsten"));
        for (const char* name : {"Support/proeven2.lst", "Support/Proeven1.LST", "Support/other.txt",
                                 "Support/Lijsten/Veldorine.ini", "Support/[a]proef.lst"})
            touch(name);
    }
    // Creates an empty file, given relative to the temporary folder.
    void touch(const QString& relative)
    {
        QFile file(dir.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    // The trailing slash is part of root, so the expected results can be written as root plus a
    // relative path.
    QString root = dir.path() + "/";
};

TEST_F(FileLookupTest, FindsAPathInAnyLetterCase)
{
    EXPECT_EQ(filelookup::find_path(root, "SUPPORT/LIJSTEN/veldorine.INI"),
              root + "Support/Lijsten/Veldorine.ini");
    // Folders resolve as well as files, in their spelling on disk.
    EXPECT_EQ(filelookup::find_path(root, "support/lijsten"), root + "Support/Lijsten");
    // A root without a trailing slash gives the same full path.
    EXPECT_EQ(filelookup::find_path(dir.path(), "support/other.txt"), root + "Support/other.txt");
    EXPECT_EQ(filelookup::find_path(root, "SUPPORT/missing.txt"), QString());
    // A root folder that does not exist gives an empty string rather than an error.
    EXPECT_EQ(filelookup::find_path(root + "geen-map/", "x"), QString());
}

TEST_F(FileLookupTest, PrefersTheExactSpellingWhenTwoExist)
{
    // A second file that differs only in case is created, so two names now match the same pattern.
    touch("Support/OTHER.TXT");
    // When both spellings exist, the one spelled exactly as asked wins.
    EXPECT_EQ(filelookup::find_path(root, "Support/other.txt"), root + "Support/other.txt");
    EXPECT_EQ(filelookup::find_path(root, "Support/OTHER.TXT"), root + "Support/OTHER.TXT");
}

TEST_F(FileLookupTest, WildcardsMatchFilesInAnyLetterCaseSortedByName)
{
    const struct {
        const char* pattern;
        QStringList names;
    } cases[] = {
        {"SUPPORT/proeven*.lst", {"Proeven1.LST", "proeven2.lst"}},
        {"support/?ROEVEN2.*", {"proeven2.lst"}},
        {"Support/*.txt", {"other.txt"}},
        {"Support/[a]*", {"[a]proef.lst"}},
        {"Support/*.doc", {}},
        {"Nergens/*.lst", {}},
    };
    for (const auto& c : cases) {
        QStringList expected;
        for (const QString& name : c.names)
            expected.append(root + "Support/" + name);
        // Results are full paths in the order shown, for example "Proeven1.LST" before
        // "proeven2.lst".
        EXPECT_EQ(filelookup::find_files(root, c.pattern), expected) << c.pattern;
    }
}

TEST_F(FileLookupTest, APatternWithoutFolderLooksInTheFolderItself)
{
    // With no folder in the pattern, the root itself is searched.
    EXPECT_EQ(filelookup::find_files(root + "Support/Lijsten", "*.INI"),
              QStringList{root + "Support/Lijsten/Veldorine.ini"});
}

} // namespace
