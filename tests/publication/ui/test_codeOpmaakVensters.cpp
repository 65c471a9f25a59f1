/*
 * Drives the layout dialogs with scripted input: each test hands ui.on_dialog a script for the
 * dialog type, then calls the codeOpmaak entry point that shows it, and afterwards checks the
 * shared layout records, the help pages asked of the main window and the changed flag. The
 * start-list and the result layout both go through frmOpmaakStartUit, each writing only its own
 * record. The general layout goes through frmOpmaakAlgemeen and stores into
 * codeHippodar::publicatie_instellingen.
 */
#include "publication/ui/codeOpmaakVensters.h"
#include "publication/ui/frmOpmaakAlgemeen.h"
#include "publication/ui/frmOpmaakStartUit.h"

#include "core/codeHippodar.h"
#include "core/tOPMAAK.h"
#include "platform/PrinterFonts.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class OpmaakVensters : public SchoneToestand {
protected:
    // A font-list override set by a test stays in printerfonts until cleared here. Without this,
    // later tests would still see the empty list installed in GeneralLayoutTicksAndStoresOnEnter.
    void TearDown() override
    {
        printerfonts::set_for_test({});
        SchoneToestand::TearDown();
    }
    ScriptedUi ui;
    RecordingMainWindowServices hoofdvenster;
};

} // namespace

TEST_F(OpmaakVensters, TypedMarginsGoToTheirOwnRecordOnEnterAndEscapeKeepsIt)
{
    codeOpmaak::opmaak_uitslag.bovenmarge = QStringLiteral("12");
    ui.on_dialog<frmOpmaakStartUit>([](frmOpmaakStartUit& v) {
        EXPECT_EQ(v.windowTitle(), "Opmaak | Startlijst");
        // The result record holds "12" but the dialog shows "20", so it reads the start-list
        // record, not the one set above.
        EXPECT_EQ(v.txtBovenMarge->text(), "20");
        v.txtBovenMarge->selectAll();
        // The spaces around 15 are typed too; the stored "15" below shows they are trimmed when
        // stored.
        QTest::keyClicks(v.txtBovenMarge, QStringLiteral(" 15 "));
        QTest::keyClick(v.optLogoPositie[2], Qt::Key_Space);
        // F1 asks the main window for help page "131#-1" and leaves the dialog open for the Return
        // that follows.
        QTest::keyClick(v.txtBovenMarge, Qt::Key_F1);
        QTest::keyClick(v.txtBovenMarge, Qt::Key_Return);
    });
    codeOpmaak::toon_opmaak_startlijst(nullptr);
    EXPECT_EQ(codeOpmaak::opmaak_startlijst.bovenmarge, "15");
    EXPECT_EQ(codeOpmaak::opmaak_startlijst.logopositie, 2);
    EXPECT_EQ(codeOpmaak::opmaak_uitslag.bovenmarge, "12"); // the other record untouched
    EXPECT_EQ(hoofdvenster.hulppaginas, QStringList({"131#-1"}));
    EXPECT_TRUE(codeHippodar::gewijzigd);

    codeHippodar::gewijzigd = false;
    // The same dialog, opened for the result record: Escape drops the typed "99", so the record
    // keeps "12" and gewijzigd stays false.
    ui.on_dialog<frmOpmaakStartUit>([](frmOpmaakStartUit& v) {
        v.txtBovenMarge->setText(QStringLiteral("99"));
        QTest::keyClick(v.txtBovenMarge, Qt::Key_Escape);
    });
    codeOpmaak::toon_opmaak_uitslag(nullptr);
    EXPECT_EQ(codeOpmaak::opmaak_uitslag.bovenmarge, "12");
    EXPECT_FALSE(codeHippodar::gewijzigd);
}

TEST_F(OpmaakVensters, GeneralLayoutTicksAndStoresOnEnter)
{
    // The override reports an empty printer font list; with it, the stored font size ends as "10".
    printerfonts::set_for_test([] { return std::optional<QStringList>(QStringList()); });
    ui.on_dialog<frmOpmaakAlgemeen>([](frmOpmaakAlgemeen& v) {
        EXPECT_EQ(v.windowTitle(), "Opmaak | Algemeen");
        QTest::keyClick(v.chkDatumTijd, Qt::Key_Space);
        // A click on the label ticks the inline-image option, as html_inlineimage shows after the
        // dialog closes.
        QTest::mouseClick(v.lblInlineImage, Qt::LeftButton);
        QTest::keyClick(v.chkDatumTijd, Qt::Key_Return);
    });
    codeOpmaak::toon_opmaak_algemeen(nullptr);
    EXPECT_TRUE(codeHippodar::publicatie_instellingen.algemeen_pubdatumtijd);
    EXPECT_TRUE(codeHippodar::publicatie_instellingen.html_inlineimage);
    EXPECT_EQ(codeHippodar::publicatie_instellingen.algemeen_fontsize, "10");
}
