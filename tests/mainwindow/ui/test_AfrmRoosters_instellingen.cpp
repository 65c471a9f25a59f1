/*
 * Checks that Form_Load reads the settings file in the lists folder and that closing the window
 * writes it back. One key is written beforehand, and other keys, such as the grid font, come back
 * as defaults. A value changed before closing must reach the rewritten file.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarInigegevens.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "platform/Keyring.h"
#include "platform/TextFile.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace codeHippodar;

TEST(AfrmRoosters, LoadFindsTheFoldersAndReadsTheSettingsAndClosingWritesThem)
{
    SchoneToestand::reset();
    bepaal_paden(nullptr);
    const QString ini = paden[PAD_LIJSTEN] + u"Veldorine.ini"_qs;
    ASSERT_TRUE(textfile::save_lines(ini, {u"tekstverwerker=/usr/bin/lowriter"_qs}).ok());

    reset_programmatoestand();
    RecordingMainWindowServices hoofdvenster;
    Main({}, 3, 5, 1);
    AfrmRoosters venster;
    venster.Form_Load();
    EXPECT_FALSE(paden[PAD_LIJSTEN].isEmpty());
    EXPECT_EQ(tekstverwerker, u"/usr/bin/lowriter"_qs);
    EXPECT_EQ(grid_fontnaam, u"MS Sans Serif"_qs); // defaults of the settings file

    tekstverwerker = u"/usr/bin/abiword"_qs;
    EXPECT_TRUE(venster.close());
    const QStringList regels = textfile::read_lines(ini).lines;
    // 79 lines means every setting is written, not only the one that was read.
    EXPECT_EQ(regels.size(), 79);
    EXPECT_TRUE(regels.contains(u"tekstverwerker=/usr/bin/abiword"_qs));
    // The file lives in the real lists folder, so it is removed afterwards.
    QFile::remove(ini);
    SchoneToestand::reset();
}
