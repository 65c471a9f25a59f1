/*
 * Drives the real frmUitgesloten by key presses, mouse clicks and its close box, rather than by
 * calling click() on its buttons. It also checks that no caption is cut off in the program's form
 * font. The fixture registers the window and discipline "S" in SetUp and unregisters the window in
 * TearDown, before the base fixture's TearDown.
 */
#include "ranking/ui/frmUitgesloten.h"

#include "ranking/codeUitgesloten.h"
#include "support/Afgekapt.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using codeUitgesloten::uitsluiting;

namespace {
class UitgeslotenVenster : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        frmUitgesloten::registreer_als_venster();
        uitsluiting.datum = "14-06-2025";
        uitsluiting.discipline = "S";
    }
    void TearDown() override
    {
        // Registers a null window so the one from SetUp does not carry into the next test.
        codeUitgesloten::registreer_uitgesloten_venster(nullptr);
        SchoneToestand::TearDown();
    }
    ScriptedUi ui;
};
} // namespace

TEST_F(UitgeslotenVenster, TheQuestionOpensItAndKeysPickTheReason)
{
    QString titel;
    QString voorgekozen;
    ui.on_dialog<frmUitgesloten>([&](frmUitgesloten& venster) {
        titel = venster.windowTitle();
        // Cell "Uit11" preselects "Val"; one Down moves to the next entry, reason 12 "Verkeerd
        // parcours", and Return accepts it.
        voorgekozen = venster.List1->currentItem()->text();
        // The list needs focus for the key clicks to act on it.
        venster.List1->setFocus();
        QTest::keyClick(venster.List1, Qt::Key_Down);
        QTest::keyClick(venster.List1, Qt::Key_Return);
    });
    uitsluiting.celtekst = "Uit11";
    codeUitgesloten::vraag_uitsluiting(nullptr);
    EXPECT_EQ(titel, "Uitsluiting springen 14-06-2025");
    EXPECT_EQ(voorgekozen, "Val");
    EXPECT_EQ(ui.shown().back().answer, QDialog::Accepted);
    EXPECT_EQ(uitsluiting.celtekst, "Uit12");
    EXPECT_EQ(uitsluiting.reden, "Verkeerd parcours");
}

TEST_F(UitgeslotenVenster, OkWithoutChoiceStaysOpenAndCancelOrTheCloseBoxKeepTheCell)
{
    bool open_na_ok = false;
    ui.on_dialog<frmUitgesloten>([&](frmUitgesloten& venster) {
        // Clears both the current item and the selection, so OK finds no choice.
        venster.List1->setCurrentItem(nullptr);
        venster.List1->clearSelection();
        QTest::mouseClick(venster.btnOK, Qt::LeftButton);
        open_na_ok = venster.isVisible();
        QTest::mouseClick(venster.btnCancel, Qt::LeftButton);
    });
    // The second question uses this script; the close box also gives Rejected.
    ui.on_dialog<frmUitgesloten>([](frmUitgesloten& venster) { venster.close(); });
    for (int keer = 0; keer < 2; ++keer) {
        uitsluiting.celtekst = "4";
        codeUitgesloten::vraag_uitsluiting(nullptr);
        EXPECT_EQ(ui.shown().back().answer, QDialog::Rejected);
        EXPECT_EQ(uitsluiting.celtekst, "4");
    }
    EXPECT_TRUE(open_na_ok);
}

TEST_F(UitgeslotenVenster, ADoubleClickChoosesTheEntry)
{
    ui.on_dialog<frmUitgesloten>([](frmUitgesloten& venster) {
        QListWidgetItem* item = venster.List1->item(0);
        const QPoint plek = venster.List1->visualItemRect(item).center();
        // A single click first selects the item under the point, then the double-click on that
        // same spot chooses it.
        QTest::mouseClick(venster.List1->viewport(), Qt::LeftButton, {}, plek);
        QTest::mouseDClick(venster.List1->viewport(), Qt::LeftButton, {}, plek);
    });
    uitsluiting.celtekst = "Uit";
    codeUitgesloten::vraag_uitsluiting(nullptr);
    EXPECT_EQ(ui.shown().back().answer, QDialog::Accepted);
    EXPECT_EQ(uitsluiting.celtekst, "Uit15"); // "20 strafpunten" comes first
}

TEST_F(UitgeslotenVenster, NoCaptionIsCutOffInTheFormFont)
{
    uitsluiting.discipline = "D";
    uitsluiting.celtekst = "Uit13";
    // An empty result means no widget reported a cut text; "Uit13" under "D" opens with a reason
    // preselected.
    EXPECT_EQ(afgekapt_getoond<frmUitgesloten>(), "");
}
