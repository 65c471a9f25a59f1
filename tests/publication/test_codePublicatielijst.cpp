/*
 * Tests the publication list: an internal list of files to publish, each stored as
 * "path\tsubfolder"; copying those files to a target folder; and an external FTP queue whose items
 * each start the uploader program from the BIN folder. The fixture writes three small files into
 * an HTML folder, each holding its own name so copies can be checked by content, places an
 * uploader file "Zendrik" in BIN and fills the FTP settings. RecordingShell records the programs
 * and arguments that would be started instead of running them.
 */
#include "core/codeHippodarPaden.h"
#include "core/tFTPINSTELLINGEN.h"
#include "publication/codePublicatielijst.h"
#include "support/RecordingShell.h"
#include "support/SchoneToestand.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codePublicatielijst;
using codeHippodar::paden;

namespace {

class Publicatielijst : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        html = map.path() + QStringLiteral("/HTML/");
        QDir().mkpath(html);
        // Each file holds its own name as content, so a copy shows which file it came from.
        for (const char* naam : {"uitslag.htm", "hippodar.css", "NED.gif"})
            ASSERT_TRUE(testfiles::write_bytes(html + QString::fromLatin1(naam), naam));
        paden[codeHippodar::PAD_BIN] = map.path() + QStringLiteral("/BIN/");
        QDir().mkpath(paden[codeHippodar::PAD_BIN]);
        ASSERT_TRUE(testfiles::write_bytes(paden[codeHippodar::PAD_BIN] + QStringLiteral("Zendrik"), "#!"));
        auto& ftp = codeFTP::ftp_instellingen;
        ftp.ftp_url = QStringLiteral("ftp.example.org");
        ftp.ftp_username = QStringLiteral("ruiter");
        ftp.ftp_password = QStringLiteral("geheim woord");
        ftp.ftp_passivemodus = QStringLiteral("1");
    }
    QTemporaryDir map;
    QString html;
    RecordingShell shell;
};

TEST_F(Publicatielijst, AFileIsListedOncePerSubfolderWhateverItsCase)
{
    // Case is ignored both in the file name and in the subfolder: "ned.GIF" in "flags" matches the
    // first entry and is not added again, and the first spelling is kept.
    publicatielijst_toevoegen(html + QStringLiteral("NED.gif"), QStringLiteral("FLAGS"));
    publicatielijst_toevoegen(html + QStringLiteral("ned.GIF"), QStringLiteral("flags"));
    // The same file with an empty subfolder counts as a separate entry.
    publicatielijst_toevoegen(html + QStringLiteral("NED.gif"), QString());
    // A file that does not exist is not listed.
    publicatielijst_toevoegen(html + QStringLiteral("weg.gif"), QString());
    EXPECT_EQ(lstFTPfilesIntern, (QStringList{html + QStringLiteral("NED.gif\tFLAGS"), html + QStringLiteral("NED.gif\t")}));
    publicatielijst_leegmaken();
    EXPECT_TRUE(lstFTPfilesIntern.isEmpty());
}

TEST_F(Publicatielijst, CopySkipsThePageAndPutsFlagsInTheirFolder)
{
    for (const char* naam : {"uitslag.htm", "hippodar.css"})
        publicatielijst_toevoegen(html + QString::fromLatin1(naam), QString());
    publicatielijst_toevoegen(html + QStringLiteral("NED.gif"), QStringLiteral("FLAGS"));
    // Copying into the folder the files already live in: only the flag is copied, into its FLAGS
    // subfolder.
    publicatiebestanden_kopieren(html);
    EXPECT_EQ(testfiles::read_bytes(html + QStringLiteral("FLAGS/NED.gif")), "NED.gif");
    // Still three files in the HTML folder: none of the listed files was copied over itself and no
    // temporary file is left.
    EXPECT_EQ(QDir(html).entryList(QDir::Files).size(), 3) << "nothing copied over itself, no temporary file left";

    const QString elders = map.path() + QStringLiteral("/ELDERS/");
    // A file sits where the target folder ELDERS should be, so that copy cannot create its folder.
    ASSERT_TRUE(testfiles::write_bytes(map.path() + QStringLiteral("/ELDERS"), "a file where the folder should be"));
    publicatiebestanden_kopieren(elders); // fails quietly
    const QString doel = map.path() + QStringLiteral("/DOEL/");
    // DOEL does not exist yet; copying creates it and the FLAGS subfolder inside it.
    publicatiebestanden_kopieren(doel);
    EXPECT_EQ(testfiles::read_bytes(doel + QStringLiteral("uitslag.htm")), "uitslag.htm");
    EXPECT_EQ(testfiles::read_bytes(doel + QStringLiteral("FLAGS/NED.gif")), "NED.gif");
}

TEST_F(Publicatielijst, UploadsCarrySevenFieldsWithTheSettingsOfTheirStart)
{
    publicatielijst_toevoegen(html + QStringLiteral("uitslag.htm"), QString());
    publicatielijst_toevoegen(html + QStringLiteral("NED.gif"), QStringLiteral("FLAGS"));
    ftp_bestanden_in_wachtrij(lstFTPfilesIntern, QStringLiteral("uitslagen/ring1"));
    // Queueing the same list twice leaves two items, because what already waits is not queued
    // again.
    ftp_bestanden_in_wachtrij(lstFTPfilesIntern, QStringLiteral("uitslagen/ring1"));
    ASSERT_EQ(lstFTPfilesExtern.size(), 2) << "what already waits is not queued again";

    // The settings are read when each upload starts, with tabs and line breaks removed: this name
    // reaches the uploader as "ruiter2", so the seven fields stay intact.
    codeFTP::ftp_instellingen.ftp_username = QStringLiteral("ruiter\t2\r\n"); // changed after queueing
    ftp_upload_volgende(lstFTPfilesExtern);
    ftp_upload_volgende(lstFTPfilesExtern);
    ftp_upload_volgende(lstFTPfilesExtern); // empty queue: nothing
    ASSERT_EQ(shell.started.size(), 2u);
    EXPECT_EQ(shell.started[0].program, paden[codeHippodar::PAD_BIN] + QStringLiteral("Zendrik"));
    EXPECT_EQ(shell.started[0].arguments,
              QStringList{QStringLiteral("ftp.example.org\truiter2\tgeheim woord\t1\t") + html
                          + QStringLiteral("uitslag.htm\tuitslagen/ring1\t")});
    EXPECT_EQ(shell.started[1].arguments.value(0).split(u'\t').size(), 7);
    EXPECT_TRUE(shell.started[1].arguments.value(0).endsWith(QStringLiteral("NED.gif\tuitslagen/ring1\tFLAGS")));
    // Each started upload removes its item from the queue.
    EXPECT_TRUE(lstFTPfilesExtern.isEmpty());
}

TEST_F(Publicatielijst, MissingUploaderDropsTheItemSilently)
{
    // Without the uploader program, the next item is removed from the queue and nothing is
    // started.
    QFile::remove(paden[codeHippodar::PAD_BIN] + QStringLiteral("Zendrik"));
    publicatielijst_toevoegen(html + QStringLiteral("uitslag.htm"), QString());
    ftp_bestanden_in_wachtrij(lstFTPfilesIntern, QStringLiteral("r"));
    ftp_upload_volgende(lstFTPfilesExtern);
    EXPECT_TRUE(lstFTPfilesExtern.isEmpty());
    EXPECT_TRUE(shell.started.empty());
}

} // namespace
