// The layout and publication windows in the program's form font: no caption is cut off, and an
// archive name too long for the unzip window ends in "…" with the whole name as tooltip.
#include "output/Uitvoeropties.h"
#include "platform/ui/HtmlEditorView.h"
#include "publication/ui/frmOpmaakAlgemeen.h"
#include "publication/ui/frmOpmaakHTML.h"
#include "publication/ui/frmOpmaakStartUit.h"
#include "publication/ui/frmPublicatieOverzicht.h"
#include "publication/ui/frmUnzip.h"
#include "core/tOPMAAK.h"
#include "support/Afgekapt.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Publicatievensters : public SchoneToestand {
protected:
    ScriptedUi ui;
    RecordingMainWindowServices hoofdvenster;
};

TEST_F(Publicatievensters, LayoutWindowsCutNoCaptionOff)
{
    EXPECT_EQ(afgekapt_getoond<frmOpmaakAlgemeen>(), "");
    codeOpmaak::opmaak_titel = QStringLiteral("Opmaak | Startlijst");
    EXPECT_EQ(afgekapt_getoond<frmOpmaakStartUit>(), "");
    EXPECT_EQ(afgekapt_getoond<frmPublicatieOverzicht>(), "");

    // The web result's layout, also with the editor's toolbar shown.
    Uitvoeropties::uitvoersoort = QStringLiteral("html_uitslag");
    const MetOntwerpfont ontwerpfont;
    frmOpmaakHTML venster;
    venster.show();
    venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    EXPECT_EQ(afgekapte_teksten(venster).join(u'\n').toStdString(), "");
    venster.wbrTekst->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(afgekapte_teksten(venster).join(u'\n').toStdString(), "");
}

TEST_F(Publicatievensters, UnzipWindowShortensALongArchiveName)
{
    const MetOntwerpfont ontwerpfont;
    frmUnzip venster;
    venster.Timer1.stop();
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    const QString naam = QStringLiteral("Concours Hippique Hooge Veldhoeve 2024 - ring 3 dressuur - zaterdag 29 juni "
                                        "(startlijsten en uitslagen).zip");
    venster.model.Label3 = naam;
    venster.model.sevProgressBar = 100;
    venster.model.toon();
    EXPECT_EQ(afgekapte_teksten(venster).join(u'\n').toStdString(), "");
    EXPECT_EQ(venster.Label3->toolTip(), naam);
}

} // namespace
