/*
 * The fixture writes a one-line test list into the user folder, fixes the clock and runs Main. The
 * tests check that Form_Load loads that list's name, path and codes, unless the tests came with
 * the schedule. The list file is removed in TearDown.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/Keyring.h"
#include "platform/TextFile.h"

#include <QFile>
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

class AfrmRoostersProevenlijst : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        bepaal_paden(nullptr);
        // The list path depends on bepaal_paden having filled paden on the line above.
        lijst = paden[PAD_QRVFILES_GEBRUIKER] + u"proeven20230401.lst"_qs;
        ASSERT_TRUE(textfile::save_lines(lijst, {u"L1\tL1 proef"_qs}).ok());
        zet_klok_voor_test(QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
        Main({}, 3, 5, 1);
    }
    void TearDown() override
    {
        QFile::remove(lijst);
        SchoneToestand::TearDown();
    }
    RecordingMainWindowServices hoofdvenster;
    QString lijst;
};

} // namespace

TEST_F(AfrmRoostersProevenlijst, LoadReadsTheTestListOfToday)
{
    AfrmRoosters venster;
    venster.Form_Load();
    EXPECT_EQ(proevenlijst_naam, u"proeven20230401.lst"_qs);
    EXPECT_EQ(geladen_proevenlijst, lijst);
    EXPECT_EQ(proefcodes, QStringList{u"L1"_qs});
}

// With proeven_uit_rooster set, Form_Load reads no list: the list name and the codes both stay
// empty.
TEST_F(AfrmRoostersProevenlijst, TestsThatCameWithAScheduleAreKept)
{
    proeven_uit_rooster = true;
    AfrmRoosters venster;
    venster.Form_Load();
    EXPECT_TRUE(proevenlijst_naam.isEmpty());
    EXPECT_TRUE(proefcodes.isEmpty());
}
