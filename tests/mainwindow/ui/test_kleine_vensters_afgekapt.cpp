// The main window's small dialogs in the program's form font, with four-digit numbers and long
// names where they show data: no caption is cut off.
#include "core/codeHippodar.h"
#include "files/codeImportLog.h"
#include "mainwindow/frmBeste25ProcentModel.h"
#include "mainwindow/ui/frmBeste25Procent.h"
#include "mainwindow/ui/frmHC.h"
#include "mainwindow/ui/frmHandleidingen.h"
#include "mainwindow/ui/frmImportLog.h"
#include "mainwindow/ui/frmInfo.h"
#include "mainwindow/ui/frmIntro.h"
#include "mainwindow/ui/frmZoekDeel.h"
#include "support/Afgekapt.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"
#include "support/Tabs.h"

#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// SchoneToestand resets the program state around each test. The recording main window services and
// the scripted UI live for the whole test while afgekapt_getoond shows each dialog.
class KleineVensters : public SchoneToestand {
protected:
    RecordingMainWindowServices hoofdvenster;
    ScriptedUi ui;
};

TEST_F(KleineVensters, NoCaptionIsCutOffInTheFormFont)
{
    // afgekapt_getoond gives an empty string when the shown dialog has no cut-off caption, so each
    // check expects "".
    EXPECT_EQ(afgekapt_getoond<frmHC>(), "");
    EXPECT_EQ(afgekapt_getoond<frmHC2>(), "");
    EXPECT_EQ(afgekapt_getoond<frmZoekDeel>(), "");
    EXPECT_EQ(afgekapt_getoond<frmHandleidingen>(), "");
    // Set before frmInfo opens, so the version shown has a four-digit part.
    versie = QStringLiteral("3.5.1234");
    EXPECT_EQ(afgekapt_getoond<frmInfo>(), "");
    // Developer mode is switched on before the intro dialog opens.
    developer_modus = true;
    EXPECT_EQ(afgekapt_getoond<frmIntro>(), "");
    // Each order is tried with a four-digit count, and the order of a failing case is printed.
    for (const int16_t volgorde : {2, 3}) {
        beste25_aantal = QStringLiteral("1000");
        beste25_volgorde = volgorde;
        EXPECT_EQ(afgekapt_getoond<frmBeste25Procent>(), "") << volgorde;
    }
    // The order is set back to 1 after the loop.
    beste25_volgorde = 1;
}

TEST_F(KleineVensters, ImportLogWithFourDigitNumbersAndLongNames)
{
    // One record with entry number 3999 and the longest rider, horse and club names. It is reused
    // in the added, changed (old and new) and deleted sections of the log.
    const QString regel = QStringLiteral("||3999|") + langste::ruiter + QStringLiteral("||") + langste::paard +
                          QStringLiteral("|Cornet Obolensky|") + langste::vereniging + QStringLiteral("|ZZ|D/E|3672||||");
    codeImportLog::importlog_toegevoegd = QStringLiteral("\r\n") + tabs(QStringLiteral("toegevoegd") + regel);
    codeImportLog::importlog_gewijzigd = QStringLiteral("\r\n") + tabs(QStringLiteral("oud") + regel) +
                                         QStringLiteral("\r\n") + tabs(QStringLiteral("nieuw") + regel);
    codeImportLog::importlog_verwijderd = QStringLiteral("\r\n") + tabs(QStringLiteral("verwijderd") + regel);
    EXPECT_EQ(afgekapt_getoond<frmImportLog>(), "");
}

} // namespace
