/*
 * Tests for the results window: it is built from a frmUitslagSchermModel, takes its starting size
 * from the shared Schermpositie::schermpositie, and writes its size back there. The first test
 * checks the minimum-size rule, the layout of the button and grid after a resize, and closing with
 * the cancel button. The second test checks that the class line is never reported as cut off by
 * afgekapte_teksten, even when the text cannot fit and must be shown with an ellipsis.
 */
#include "output/ui/frmUitslagScherm.h"

#include "output/Schermpositie.h"
#include "output/frmUitslagSchermModel.h"
#include "platform/Twips.h"
#include "platform/ui/FlexGridView.h"
#include "support/Afgekapt.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using Schermpositie::schermpositie;

TEST(frmUitslagScherm, OpensAtTheKeptGeometryAndKeepsWhereItWasLeft)
{
    // schermpositie is shared state that the window reads on construction, so it must be set
    // before the window is built.
    schermpositie = {150, 300, 4500, 3000}; // below the minimum size
    frmUitslagSchermModel model;
    model.Caption = QStringLiteral("Uitslag rooster 7");
    model.lblRubriek = QStringLiteral("L springen");
    {
        frmUitslagScherm venster(model);
        EXPECT_EQ(venster.windowTitle(), QStringLiteral("Uitslag rooster 7"));
        EXPECT_EQ(venster.lblRubriek->text(), QStringLiteral("L springen"));
        EXPECT_EQ(venster.btnCancel->text(), QStringLiteral("&Afsluiten"));
        // Building the window lifted the kept 4500 x 3000 to 9000 x 6000 and wrote that back into
        // schermpositie.
        EXPECT_EQ(schermpositie.breedte, 9000);
        EXPECT_EQ(schermpositie.hoogte, 6000);
        // The width is converted back to twips to compare it with the kept 9000, since widgets
        // measure in pixels.
        EXPECT_EQ(twips::from_pixels(venster.width()), 9000);
        venster.show();
        venster.resize(twips::to_pixels(12000), twips::to_pixels(7500));
        // The events are processed so the resize has been laid out before the geometry is checked.
        QCoreApplication::processEvents();
        // The button sits 120 twips from the right and bottom inner edges, the grid fills the rest.
        EXPECT_EQ(venster.btnCancel->geometry().right() + 1, twips::to_pixels(12000 - 120));
        // The grid's bottom edge stops 720 twips above the inner bottom, which leaves the band
        // that holds the button.
        EXPECT_EQ(venster.grdSchermUitslag->geometry().bottom() + 1, twips::to_pixels(7500 - 720));
        // Clicking the cancel button only hides the window; the object lives on until the end of
        // the scope.
        QTest::mouseClick(venster.btnCancel, Qt::LeftButton);
        EXPECT_FALSE(venster.isVisible());
    }
    // After the window has gone, schermpositie holds the 12000 x 7500 it was resized to, not the
    // size it opened with.
    EXPECT_EQ(schermpositie.breedte, 12000);
    EXPECT_EQ(schermpositie.hoogte, 7500);
}

TEST(frmUitslagScherm, TheClassNameIsNotCutOffInANarrowWindow)
{
    // The MetOntwerpfont object lives for the whole test, so it is in effect for both windows.
    const MetOntwerpfont ontwerpfont;
    schermpositie = {150, 300, 9000, 6000};
    frmUitslagSchermModel model;
    model.Caption = QStringLiteral("Uitslag rooster 3672");
    model.lblRubriek = QStringLiteral("Rubriek 3672: Springen klasse L, ponycategorie D/E, hoogte 1.10 m - Jachtspringen");
    frmUitslagScherm venster(model);
    venster.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(venster.lblRubriek->text(), model.lblRubriek);
    // An empty joined string means that no text in the window was found cut off.
    EXPECT_EQ(afgekapte_teksten(venster).join(u'\n').toStdString(), "");

    // The classes of a whole schedule cannot fit: the line ends in "…", the tooltip holds it all.
    QStringList rubrieken;
    // 300 class names joined with " / " make a line far wider than any window.
    for (int i = 1; i <= 300; ++i)
        rubrieken << QStringLiteral("Springen klasse L, categorie %1").arg(i);
    model.lblRubriek = rubrieken.join(QStringLiteral(" / "));
    frmUitslagScherm alle(model);
    alle.show();
    QCoreApplication::processEvents();
    // QChar 0x2026 is the ellipsis character, so the label shows a shortened form of the text.
    EXPECT_TRUE(alle.lblRubriek->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(alle.lblRubriek->toolTip(), model.lblRubriek);
    // The shortened label still does not count as cut off, because the tooltip carries the full
    // text.
    EXPECT_EQ(afgekapte_teksten(alle).join(u'\n').toStdString(), "");
}
