/*
 * Tests the output-options dialog as real widgets: tests show it for a kind, click or type into
 * its controls, and then check the geometry converted from twips and the fields written to the
 * global record. The fixture starts each test in portrait, with the printer at orientation 1 and
 * the record's paper set to portrait, and restores that afterwards. One test runs the dialog
 * through toon_uitvoeropties with a scripted handler.
 */
#include "output/ui/frmTekstverwerker1.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarVertaal.h"
#include "output/Uitvoeropties.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "support/Afgekapt.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// A check box takes a click on its box or its caption, not anywhere in its row.
void klik(QCheckBox* vak)
{
    // Clicks 8 pixels from the left edge, halfway down, so the click lands on the box itself.
    QTest::mouseClick(vak, Qt::LeftButton, {}, QPoint(8, vak->height() / 2));
}

class UitvoeroptiesDialoog : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        printer().Orientation = 1;
        publicatie_instellingen.papierstand = u"portrait"_qs;
    }
    void TearDown() override
    {
        printer().Orientation = 1;
        ::Uitvoeropties::registreer_uitvoeropties_venster(nullptr);
        SchoneToestand::TearDown();
    }

    // The kind is set before construction because the dialog's layout depends on it; the window is
    // shown so that visibility checks see real states.
    static std::unique_ptr<frmTekstverwerker1> toon(const QString& soort)
    {
        ::Uitvoeropties::uitvoersoort = soort;
        auto venster = std::make_unique<frmTekstverwerker1>();
        venster->show();
        return venster;
    }

    ScriptedUi ui;
};

} // namespace

TEST_F(UitvoeroptiesDialoog, ResultsToThePrinterAreChosenByClicksAndTypedCopies)
{
    auto venster = toon(u"afdruk_uitslag"_qs);
    EXPECT_EQ(venster->windowTitle(), u"Uitslag | Afdrukken"_qs);
    // The twips positions from the model, converted to pixels.
    EXPECT_EQ(venster->frameCombinatiesMetHC->geometry().topLeft(), QPoint(twips::to_pixels(5760), twips::to_pixels(1200)));
    EXPECT_EQ(venster->framePrinterinstelling->y(), twips::to_pixels(4350));
    EXPECT_FALSE(venster->framePapierstand->isVisible());
    EXPECT_FALSE(venster->btnSavePublicatieInstellingen->isEnabled());
    EXPECT_EQ(venster->btnOpmaak->text(), u"Uitslag"_qs);
    EXPECT_TRUE(venster->optUitslagCombinaties[0]->isChecked());

    QTest::mouseClick(venster->optPrinterStand[1], Qt::LeftButton);
    QTest::mouseClick(venster->optUitslagCombinaties[4], Qt::LeftButton);
    klik(venster->vinkvak(u"chkHoogte"_qs));
    // Selecting all first makes the typed "3" replace the field instead of adding to it.
    venster->Text1->selectAll();
    QTest::keyClicks(venster->Text1, u"3"_qs);
    QTest::mouseClick(venster->btnOK, Qt::LeftButton);

    EXPECT_EQ(venster->result(), QDialog::Accepted);
    EXPECT_FALSE(geannuleerd);
    // Landscape is written to the record and also applied to the printer (Orientation 2).
    EXPECT_EQ(publicatie_instellingen.papierstand, u"landscape"_qs);
    EXPECT_EQ(printer().Orientation, 2);
    EXPECT_EQ(publicatie_instellingen.uitslag_combinatiesvlag, 4);
    EXPECT_TRUE(publicatie_instellingen.hoogtekolomvlag);
    EXPECT_EQ(publicatie_instellingen.aantal_afdrukken, 3);
}

TEST_F(UitvoeroptiesDialoog, ClosingTheDialogActsAsAnnuleren)
{
    // Registers the real dialog so toon_uitvoeropties opens it and the scripted handler can act on
    // it.
    frmTekstverwerker1::registreer_als_venster();
    const tPublicatieInstellingen voor = publicatie_instellingen;
    ui.on_dialog<frmTekstverwerker1>([](frmTekstverwerker1& venster) {
        klik(venster.vinkvak(u"chkKlasse"_qs));
        EXPECT_TRUE(venster.vinkvak(u"chkKlasse"_qs)->isChecked());
        // Closing after a tick must return false and leave the record equal to its earlier copy.
        venster.close();
    });
    EXPECT_FALSE(::Uitvoeropties::toon_uitvoeropties(u"tekstverwerker_uitslag"_qs, nullptr));
    EXPECT_EQ(ui.shown().back().title, u"Uitslag | Naar Tekstverwerker"_qs);
    EXPECT_EQ(publicatie_instellingen, voor);

    ui.on_dialog<frmTekstverwerker1>([](frmTekstverwerker1& venster) {
        QTest::mouseClick(venster.btnOK, Qt::LeftButton);
    });
    // The same showing confirmed with OK returns true.
    EXPECT_TRUE(::Uitvoeropties::toon_uitvoeropties(u"tekstverwerker_uitslag"_qs, nullptr));
}

TEST_F(UitvoeroptiesDialoog, PanelFollowsTheLinesChoiceAndTheScrollBar)
{
    publicatie_instellingen.algemeen_dubbeleregels = true;
    auto venster = toon(u"html_uitslag"_qs);
    QCheckBox* eigenaar = venster->vinkvak(u"chkDierEigenaar"_qs);
    EXPECT_TRUE(eigenaar->isVisible());
    EXPECT_EQ(eigenaar->pos(), QPoint(twips::to_pixels(240), twips::to_pixels(5 * 255)));
    EXPECT_EQ(venster->VScroll1->maximum(), 2295);

    // Setting the scroll value moves the panel up. Switching to one line hides the owner box and
    // clamps the value to the new maximum, 2040.
    venster->VScroll1->setValue(2295);
    EXPECT_EQ(venster->picContainer->y(), twips::to_pixels(-2295));
    QTest::mouseClick(venster->optAantalRegels[0], Qt::LeftButton);
    EXPECT_FALSE(eigenaar->isVisible());
    EXPECT_EQ(venster->VScroll1->maximum(), 2040);
    EXPECT_EQ(venster->VScroll1->value(), 2040);
    EXPECT_EQ(venster->picContainer->y(), twips::to_pixels(-2040));
}

TEST_F(UitvoeroptiesDialoog, PrinterSetupButtonSelectsTheChosenOrientation)
{
    auto venster = toon(u"afdruk_startlijst"_qs);
    ui.pick_orientation(2);
    QTest::mouseClick(venster->btnPrinterinstelling, Qt::LeftButton);
    EXPECT_TRUE(venster->optPrinterStand[1]->isChecked());
    EXPECT_FALSE(venster->optPrinterStand[0]->isChecked());
}

// A stored selector of 9 is outside the options, so none is checked and OK keeps 9.
TEST_F(UitvoeroptiesDialoog, AStoredSelectorOutsideTheOptionsShowsNoneAndIsKept)
{
    publicatie_instellingen.uitslag_combinatiesvlag = 9;
    auto venster = toon(u"tekstverwerker_uitslag"_qs);
    for (QRadioButton* optie : venster->optUitslagCombinaties)
        EXPECT_FALSE(optie->isChecked());
    QTest::mouseClick(venster->btnOK, Qt::LeftButton);
    EXPECT_EQ(publicatie_instellingen.uitslag_combinatiesvlag, 9);
}

TEST_F(UitvoeroptiesDialoog, NoCaptionIsCutOffInTheFormFontForAnyOutput)
{
    const MetOntwerpfont ontwerpfont;
    // Every output kind, because each one lays out different frames and boxes.
    for (const char* soort : {"afdruk_startlijst", "afdruk_uitslag", "tekstverwerker_startlijst", "tekstverwerker_uitslag",
                              "html_uitslag", "xls_uitslag"}) {
        const auto venster = toon(QString::fromLatin1(soort));
        EXPECT_EQ(afgekapte_teksten(*venster).join(u'\n').toStdString(), "") << soort;
    }
}
