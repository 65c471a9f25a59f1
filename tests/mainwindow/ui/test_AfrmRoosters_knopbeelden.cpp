// Every quick button and monitor button shows a picture, each its own.
#include "core/codeHippodar.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/AfrmRoostersKnopbeelden.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// Renders the icon at 24 by 24 and converts it to ARGB32, so icons from different sources compare
// pixel for pixel with QImage equality and each pixel's alpha can be read with qAlpha.
QImage beeld(const QIcon& icoon) { return icoon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32); }

// Pixels that are not transparent.
int zichtbaar(const QImage& b)
{
    // Counts pixels whose alpha is above zero; a fully opaque 24 by 24 image gives 576, a fully
    // transparent one 0.
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += qAlpha(b.pixel(x, y)) > 0;
    return n;
}

} // namespace

// Gathers the tooltip and image of every non-null quick button plus four named buttons; with 15
// expected, 11 quick buttons must be non-null. Each image must be more than a quarter visible and
// differ from every earlier one, so each pair is compared once.
TEST(AfrmRoostersKnopbeelden, EveryQuickButtonHasAPictureOfItsOwn)
{
    SchoneToestand::reset();
    init_kolomnummers();
    init_kolombreedtes();
    RecordingMainWindowServices diensten;
    ScriptedUi ui;
    {
        // The inner block destroys the window before the final reset clears the shared state it
        // used.
        AfrmRoosters venster;
        venster.Form_Load();
        std::vector<std::pair<QString, QImage>> knoppen;
        for (QPushButton* knop : venster.snelknop)
            if (knop)
                knoppen.emplace_back(knop->toolTip(), beeld(knop->icon()));
        for (QPushButton* knop : {venster.btnZoek, venster.btnRekenmachine, venster.btnCNR, venster.btnHC})
            knoppen.emplace_back(knop->toolTip(), beeld(knop->icon()));
        // ASSERT stops the test here, so the loops below never run on a wrong set of buttons.
        ASSERT_EQ(knoppen.size(), 15u);
        for (size_t i = 0; i < knoppen.size(); ++i) {
            // The threshold is 24 * 24 / 4 = 144 visible pixels, enough to reject an empty or
            // nearly empty picture.
            EXPECT_GT(zichtbaar(knoppen[i].second), 24 * 24 / 4) << knoppen[i].first.toStdString();
            for (size_t j = 0; j < i; ++j)
                EXPECT_NE(knoppen[i].second, knoppen[j].second)
                    << knoppen[i].first.toStdString() << " looks like " << knoppen[j].first.toStdString();
        }
    }
    SchoneToestand::reset();
}

// After load every monitor button is disabled and shows an off image. Ticking box 1 and running
// its handler enables button 2 and turns buttons 2 and 3 to the on images, while button 1 keeps
// the off image.
TEST(AfrmRoostersKnopbeelden, MonitorButtonsShowTheirPlaceAndDeletePicturesForTheirState)
{
    SchoneToestand::reset();
    init_kolomnummers();
    init_kolombreedtes();
    RecordingMainWindowServices diensten;
    ScriptedUi ui;
    {
        AfrmRoosters venster;
        venster.Form_Load();
        const QImage plaatsen_aan = beeld(venster.imgMonitorPublicatieEnabled);
        const QImage plaatsen_uit = beeld(venster.imgMonitorPublicatieDisabled);
        const QImage weg_aan = beeld(venster.imgMonitorVerwijderenEnabled);
        const QImage weg_uit = beeld(venster.imgMonitorVerwijderenDisabled);
        const std::vector<QImage> alle = {plaatsen_aan, plaatsen_uit, weg_aan, weg_uit};
        // All four state images must be visible and differ pairwise; the index is streamed so a
        // failure names the image.
        for (size_t i = 0; i < alle.size(); ++i) {
            EXPECT_GT(zichtbaar(alle[i]), 24 * 24 / 4) << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_NE(alle[i], alle[j]) << i << " and " << j;
        }
        for (QPushButton* knop : venster.btnMonitorbestand)
            EXPECT_FALSE(knop->isEnabled());
        EXPECT_EQ(beeld(venster.btnMonitorbestand[0]->icon()), plaatsen_uit);
        EXPECT_EQ(beeld(venster.btnMonitorbestand[3]->icon()), weg_uit);

        // Sets the box first and then calls the handler by index; the checks below show that box 1
        // pairs with buttons 2 (place) and 3 (delete).
        venster.chkMonitor[1]->setChecked(true);
        venster.chkMonitor_Click(1);
        EXPECT_TRUE(venster.btnMonitorbestand[2]->isEnabled());
        EXPECT_EQ(beeld(venster.btnMonitorbestand[2]->icon()), plaatsen_aan);
        EXPECT_EQ(beeld(venster.btnMonitorbestand[3]->icon()), weg_aan);
        EXPECT_EQ(beeld(venster.btnMonitorbestand[1]->icon()), weg_uit); // the start list's stay off
    }
    SchoneToestand::reset();
}

// No window or shared state is used, so this test needs no reset.
TEST(AfrmRoostersKnopbeelden, AnUnknownNameStillGetsADrawnPicture)
{
    EXPECT_GT(zichtbaar(beeld(AfrmRoostersKnopbeelden::afbeelding(QStringLiteral("onbekend")))), 24 * 24 / 4);
}
