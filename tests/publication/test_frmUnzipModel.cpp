/*
 * Tests frmUnzipModel, which unpacks each ZIP archive in the PAD_ZIPFILES folder into that folder
 * and moves it to VERWERKTE ZIPFILES, and Zipuitpakker, which does the unpacking with a progress
 * callback. Archives are built with libzip, and als_link alters an entry so it reads as a symbolic
 * link. The fixture points the folder into a temporary directory and records each pause instead of
 * waiting. draai loads the form and runs one timer tick, which is expected to do all the work and
 * unload the form.
 */
#include "publication/frmUnzipModel.h"
#include "publication/Zipuitpakker.h"

#include "core/codeHippodarPaden.h"
#include "core/codeHippodarPauzeer.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

#include <utility>
#include <vector>

namespace {

// An archive with these entries (name and content), stored as libzip writes it.
void maak_zip(const QString& pad, const std::vector<std::pair<const char*, QByteArray>>& items)
{
    int fout = 0;
    // ZIP_TRUNCATE lets a test reuse a name such as slecht.zip and get a fresh archive each time.
    zip_t* zip = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    ASSERT_NE(zip, nullptr);
    for (const auto& [naam, inhoud] : items) {
        // With its last argument 1, zip_source_buffer takes this malloc'd copy and frees it
        // itself, so the QByteArray's own buffer is never handed to libzip.
        void* kopie = malloc(size_t(inhoud.size()));
        memcpy(kopie, inhoud.constData(), size_t(inhoud.size()));
        zip_source_t* bron = zip_source_buffer(zip, kopie, zip_uint64_t(inhoud.size()), 1);
        ASSERT_GE(zip_file_add(zip, naam, bron, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

// Marks an entry of the archive as a symbolic link, as an archiver on Unix stores one.
void als_link(const QString& pad, const char* naam)
{
    int fout = 0;
    zip_t* zip = zip_open(QFile::encodeName(pad).constData(), 0, &fout);
    ASSERT_NE(zip, nullptr);
    const zip_int64_t index = zip_name_locate(zip, naam, 0);
    ASSERT_GE(index, 0);
    const zip_uint32_t link = zip_uint32_t(0120777) << 16; // file type and mode in the upper half
    ASSERT_EQ(zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, link), 0);
    ASSERT_EQ(zip_close(zip), 0);
}

class Unzip : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        codeHippodar::paden[codeHippodar::PAD_ZIPFILES] = map.path() + QStringLiteral("/ZIPFILES/");
        QDir().mkpath(zipmap());
        codeHippodar::zet_pauzeer_voor_test([this](double s) { pauzes.push_back(s); });
    }
    void TearDown() override
    {
        codeHippodar::zet_pauzeer_voor_test({});
        SchoneToestand::TearDown();
    }
    QString zipmap() const { return codeHippodar::paden[codeHippodar::PAD_ZIPFILES]; }
    QString verwerkt(const QString& naam) const { return zipmap() + QStringLiteral("VERWERKTE ZIPFILES/") + naam; }

    // Loads the window and lets its timer tick once; the archive names in the order handled and
    // the total bar after each.
    void draai()
    {
        frmUnzipModel m;
        // Whenever toon runs, a label or total equal to the last one kept is skipped, so behandeld
        // and totalen hold one entry per change.
        m.toon = [&m, this] {
            if (behandeld.isEmpty() || behandeld.back() != m.Label3)
                behandeld << m.Label3;
            if (totalen.empty() || totalen.back() != m.sevTotalProgressBar)
                totalen.push_back(m.sevTotalProgressBar);
            archiefvoortgang = m.sevProgressBar;
        };
        m.Form_Load();
        ASSERT_TRUE(m.Timer1_Enabled);
        m.Timer1_Timer();
        EXPECT_FALSE(m.Timer1_Enabled);
        EXPECT_TRUE(m.Unloaded);
    }

    QTemporaryDir map;
    ScriptedUi ui;
    std::vector<double> pauzes;
    QStringList behandeld;
    std::vector<int> totalen;
    int archiefvoortgang = -1;
};

} // namespace

TEST_F(Unzip, ArchivesLastToFirstIntoTheFolderAndMovedAway)
{
    maak_zip(zipmap() + "a.zip", {{"a.txt", "een"}});
    maak_zip(zipmap() + "b.zip", {{"sub/b.txt", "twee"}});
    maak_zip(zipmap() + "c.zip", {{"c.txt", "drie"}});
    QDir().mkpath(verwerkt(QString()));
    // An older b.zip already in the processed folder is expected to be replaced by the move.
    ASSERT_TRUE(testfiles::write_bytes(verwerkt("b.zip"), "oud"));
    ASSERT_TRUE(testfiles::write_bytes(zipmap() + "ander.tmp", "van een ander"));

    draai();
    behandeld.removeAll(QString());
    EXPECT_EQ(behandeld, QStringList({"c.zip", "b.zip", "a.zip"}));
    // With three archives the total bar goes 0, then 1/3 and 2/3 rounded down to 33 and 66, then
    // 100.
    EXPECT_EQ(totalen, (std::vector<int>{0, 33, 66, 100}));
    EXPECT_EQ(archiefvoortgang, 100);
    EXPECT_EQ(testfiles::read_bytes(zipmap() + "sub/b.txt"), "twee");
    EXPECT_EQ(testfiles::read_bytes(zipmap() + "a.txt"), "een");
    for (const char* naam : {"a.zip", "b.zip", "c.zip"}) {
        EXPECT_FALSE(QFile::exists(zipmap() + naam)) << naam;
        EXPECT_TRUE(QFile::exists(verwerkt(naam))) << naam;
    }
    EXPECT_NE(testfiles::read_bytes(verwerkt("b.zip")), "oud"); // replaced
    EXPECT_TRUE(QFile::exists(zipmap() + "ander.tmp"));            // not ours to remove
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(pauzes, (std::vector<double>{1, 1, 1, 2}));
}

TEST_F(Unzip, AnArchiveLeavingTheFolderIsRefusedWholeAndStays)
{
    // Both a parent step and an absolute path make the whole archive fail, so even goed.txt, the
    // entry before it, stays unwritten.
    for (const char* slecht : {"../buiten.txt", "/tmp/absoluut-veldorine.txt"}) {
        maak_zip(zipmap() + "slecht.zip", {{"goed.txt", "x"}, {slecht, "y"}});
        draai();
        EXPECT_FALSE(QFile::exists(zipmap() + "goed.txt")) << slecht;
        EXPECT_FALSE(QFile::exists(map.filePath("buiten.txt")));
        EXPECT_FALSE(QFile::exists("/tmp/absoluut-veldorine.txt"));
        EXPECT_TRUE(QFile::exists(zipmap() + "slecht.zip"));
        // The fixture's message list grows over both runs, so only the last two messages are
        // checked.
        EXPECT_EQ(ui.messages().mid(ui.messages().size() - 2),
                  QStringList({"Geen van de ZIP-bestanden is uitgepakt.", "Niet alle ZIP-bestanden zijn uitgepakt."}));
    }

    // Through a symbolic link inside the folder.
    QFile::remove(zipmap() + "slecht.zip");
    // A link inside the zip folder to its parent: an entry under link/ would land outside the
    // folder, and the archive is refused.
    ASSERT_TRUE(QFile::link(map.path(), zipmap() + "link"));
    maak_zip(zipmap() + "link.zip", {{"link/via.txt", "z"}});
    draai();
    EXPECT_FALSE(QFile::exists(map.filePath("via.txt")));
    EXPECT_TRUE(QFile::exists(zipmap() + "link.zip"));
}

TEST_F(Unzip, AnArchiveWithASymbolicLinkIsRefusedWholeBeforeAnythingIsWritten)
{
    // The link entry's content is its target; the second case also tries to write through that
    // link.
    const std::vector<std::pair<const char*, QByteArray>> gevallen[] = {
        {{"goed.txt", "x"}, {"link", "/etc"}},
        {{"goed.txt", "x"}, {"link", map.path().toUtf8()}, {"link/via.txt", "z"}},
    };
    for (const auto& items : gevallen) {
        SCOPED_TRACE(items.size());
        maak_zip(zipmap() + "link.zip", items);
        als_link(zipmap() + "link.zip", "link");
        draai();
        EXPECT_FALSE(QFile::exists(zipmap() + "goed.txt"));
        // Neither the link nor a file in its place may exist; exists() alone would miss a link
        // whose target is gone.
        EXPECT_FALSE(QFileInfo(zipmap() + "link").exists() || QFileInfo(zipmap() + "link").isSymLink());
        EXPECT_FALSE(QFile::exists(map.filePath("via.txt")));
        EXPECT_TRUE(QFile::exists(zipmap() + "link.zip"));
        EXPECT_EQ(ui.messages().mid(ui.messages().size() - 2),
                  QStringList({"Geen van de ZIP-bestanden is uitgepakt.", "Niet alle ZIP-bestanden zijn uitgepakt."}));
    }
}

TEST_F(Unzip, ProgressStaysWithinTheBarWhenDeclaredSizesDisagreeWithTheData)
{
    const QString archief = map.filePath(QStringLiteral("maat.zip"));
    maak_zip(archief, {{"groot.txt", QByteArray(300000, 'x')}, {"klein.txt", "k"}});
    // The central directory says the first entry holds one byte.
    QByteArray bytes = testfiles::read_bytes(archief);
    // The four bytes at offset 24 of the first central directory header hold that entry's
    // uncompressed size, set here to 1, little-endian, against 300000 real bytes.
    const qsizetype centraal = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(centraal, 0);
    bytes.replace(centraal + 24, 4, QByteArray("\x01\x00\x00\x00", 4));
    ASSERT_TRUE(testfiles::write_bytes(archief, bytes));

    std::vector<int> standen;
    const auto voortgang = [&standen](int procent) { standen.push_back(procent); };
    (void)Zipuitpakker::uitpakken(archief, map.filePath(QStringLiteral("uit")), voortgang);
    ASSERT_FALSE(standen.empty());
    // A percentage taken from the declared sizes alone would go far past 100 here.
    for (const int procent : standen)
        EXPECT_TRUE(procent >= 0 && procent <= 100) << procent;
}

TEST_F(Unzip, NoArchiveUnpackedStaysAndOnlySomeGivesOneMessage)
{
    // A file that isn't an archive fails and stays, but goed.zip unpacks, so only the not-all
    // message comes.
    ASSERT_TRUE(testfiles::write_bytes(zipmap() + "kapot.zip", "geen archief"));
    maak_zip(zipmap() + "goed.zip", {{"g.txt", "g"}});
    draai();
    EXPECT_TRUE(QFile::exists(zipmap() + "kapot.zip"));
    EXPECT_EQ(ui.messages(), QStringList({"Niet alle ZIP-bestanden zijn uitgepakt."}));
}

TEST_F(Unzip, AnEmptyFolderClosesWithoutAMessage)
{
    // With no archives the tick closes the form without a message and without any pause.
    draai();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(pauzes.empty());
}
