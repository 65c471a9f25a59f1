/*
 * Tests for the fileattributes functions, which keep an archive mark and a hidden mark for each
 * file. The store and the record folder are process-wide settings, so the parameterised fixture
 * sets them before each test and puts back the automatic store with no folder afterwards. Each
 * case runs against both stores. The tests check that an unmarked file reads as
 * archive-but-not-hidden, that marks stay with one file, that a file written anew under a known
 * name reads as new again after forget, and that the record store keeps nothing without a folder.
 */
#include "platform/FileAttributes.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using fileattributes::Marks;
using fileattributes::Store;

namespace {

// Both stores: the automatic one uses an extended attribute where this file system has them.
class FileAttributesTest : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override
    {
        // Store selection and record folder are global, so they must be set before any read or
        // write in the test.
        fileattributes::set_store(GetParam());
        fileattributes::set_record_folder(lijsten.path());
    }
    void TearDown() override
    {
        // The defaults are put back so later tests in other suites do not inherit this test's
        // store.
        fileattributes::set_store(Store::Automatic);
        fileattributes::set_record_folder({});
    }
    // Writes a file in the temporary folder and returns its full path; a failed write is reported
    // but does not stop the test.
    QString bestand(const char* naam, const QByteArray& inhoud = "x")
    {
        const QString pad = map.filePath(QString::fromLatin1(naam));
        EXPECT_TRUE(testfiles::write_bytes(pad, inhoud));
        return pad;
    }
    // map holds the files being marked, and lijsten is the folder the record store keeps its marks
    // in.
    QTemporaryDir map, lijsten;
};

TEST_P(FileAttributesTest, AnUnmarkedFileIsNewAndMarksStayWithTheFile)
{
    const QString a = bestand("a.mut");
    const QString b = bestand("b.mut");
    // A file that has never been marked reads with the archive mark set and the hidden mark
    // cleared.
    EXPECT_TRUE(fileattributes::read(a).archive);
    EXPECT_FALSE(fileattributes::read(a).hidden);

    // The Marks fields are archive first and hidden second, as the reads below show.
    ASSERT_TRUE(fileattributes::write(a, Marks{false, true}));
    EXPECT_FALSE(fileattributes::read(a).archive);
    EXPECT_TRUE(fileattributes::read(a).hidden);
    EXPECT_TRUE(fileattributes::read(b).archive) << "another file keeps its own marks";

    ASSERT_TRUE(fileattributes::write(a, Marks{true, false}));
    EXPECT_TRUE(fileattributes::read(a).archive);
    EXPECT_FALSE(fileattributes::read(a).hidden);

    // Marking a file that does not exist fails, in both stores.
    EXPECT_FALSE(fileattributes::write(map.filePath(QStringLiteral("missing")), Marks{false, true}));
}

TEST_P(FileAttributesTest, AFileWrittenAnewUnderTheNameIsNewAgain)
{
    const QString a = bestand("a.mut");
    ASSERT_TRUE(fileattributes::write(a, Marks{false, true}));
    QFile::remove(a);
    // forget drops what is kept for the path, so the new file under the same name is not given the
    // old marks.
    fileattributes::forget(a);
    bestand("a.mut", "order:1\t2");
    EXPECT_TRUE(fileattributes::read(a).archive);
}

INSTANTIATE_TEST_SUITE_P(Stores, FileAttributesTest, ::testing::Values(Store::Automatic, Store::Record));

TEST(FileAttributesRecord, WithoutARecordFolderNothingIsKept)
{
    QTemporaryDir map;
    fileattributes::set_store(Store::Record);
    fileattributes::set_record_folder({});
    const QString a = map.filePath(QStringLiteral("a.mut"));
    ASSERT_TRUE(testfiles::write_bytes(a, "x"));
    // With the record store and no folder, there is nowhere to keep the mark, so the write fails.
    EXPECT_FALSE(fileattributes::write(a, Marks{false, true}));
    // The read then falls back to the unmarked state.
    EXPECT_TRUE(fileattributes::read(a).archive);
    // The automatic store is put back by hand, since this test has no fixture TearDown.
    fileattributes::set_store(Store::Automatic);
}

} // namespace
