/*
 * Tests the tab-order helpers on a real window of five line edits. zet_tabindex hands out tab
 * positions from a shared counter, bepaal_volgende_control reports the array index of the control
 * after the focused one, and ga_naar_volgende_control moves the focus there. Hidden, disabled and
 * non-tab-stop controls are passed over, and the search wraps from the last position to the first.
 */
#include "core/ui/codeGotoNextControl.h"

#include "platform/VbKeys.h"
#include "platform/ui/KeyEvents.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace codeGotoNextControl;

namespace {

// Five fields in tab positions 0..4; 1 and 3 form a control array (indexes 7 and 8).
class Tabvolgorde : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter starts below zero on purpose; zet_tabindex begins at 0 and counts up, so
        // after five fields the counter is 5.
        int16_t teller = -3;
        for (int i = 0; i < 5; ++i) {
            auto* veld = new QLineEdit(&venster);
            veld->setGeometry(10, 10 + 30 * i, 100, 25);
            zet_tabindex(*veld, teller);
            velden.push_back(veld);
        }
        EXPECT_EQ(teller, 5);
        // Fields 1 and 3 get control-array indexes, so the result of bepaal_volgende_control can
        // name them.
        velden[1]->setProperty(eigenschap_index, 7);
        velden[3]->setProperty(eigenschap_index, 8);
        // This widget has no tab position and must be skipped.
        new QWidget(&venster); // a control without a tab position
        venster.show();
        venster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    }

    QWidget* focus() const { return venster.focusWidget(); }

    QWidget venster;
    std::vector<QLineEdit*> velden;
};

TEST_F(Tabvolgorde, ACounterBelowZeroStartsAtZero)
{
    EXPECT_EQ(velden[0]->property(eigenschap_tabindex).toInt(), 0);
    EXPECT_EQ(velden[4]->property(eigenschap_tabindex).toInt(), 4);
}

TEST_F(Tabvolgorde, PassesOverHiddenDisabledAndNonTabStopControlsAndWraps)
{
    velden[0]->setFocus();
    // From field 0 the next control is field 1, whose array index is 7.
    EXPECT_EQ(bepaal_volgende_control(venster), 7);
    velden[1]->hide();
    velden[2]->setEnabled(false);
    EXPECT_EQ(bepaal_volgende_control(venster), 8);
    ga_naar_volgende_control(venster);
    EXPECT_EQ(focus(), velden[3]);
    velden[4]->setFocusPolicy(Qt::ClickFocus);
    // Field 4 no longer takes tab focus, so the search wraps to field 0, which has no array index
    // and gives -1.
    EXPECT_EQ(bepaal_volgende_control(venster), -1); // the first field is no array member
    ga_naar_volgende_control(venster);
    EXPECT_EQ(focus(), velden[0]);
}

TEST_F(Tabvolgorde, TheOnlyQualifyingControlKeepsTheFocusAndNoneLeavesItWhereItIs)
{
    velden[2]->setFocus();
    for (int i : {0, 1, 3, 4})
        velden[size_t(i)]->setEnabled(false);
    // When only the focused field qualifies, it keeps the focus; when none qualifies, the focus
    // stays where it is and the search still ends.
    ga_naar_volgende_control(venster);
    EXPECT_EQ(focus(), velden[2]);

    velden[2]->setFocusPolicy(Qt::ClickFocus); // now nothing qualifies: the search must end
    ga_naar_volgende_control(venster);
    EXPECT_EQ(focus(), velden[2]);
    EXPECT_EQ(bepaal_volgende_control(venster), -1);
}

TEST_F(Tabvolgorde, EnterMovesToTheNextFieldThroughTheKeyHandler)
{
    for (QLineEdit* veld : velden)
        KeyEvents::of(*veld).KeyPress = [this](int& KeyAscii) {
            if (KeyAscii == vbkeys::vbKeyReturn) {
                KeyAscii = 0;
                ga_naar_volgende_control(venster);
            }
        };
    velden[3]->setFocus();
    QTest::keyClick(velden[3], Qt::Key_Return);
    EXPECT_EQ(focus(), velden[4]);
    QTest::keyClick(velden[4], Qt::Key_Enter);
    EXPECT_EQ(focus(), velden[0]);
}

} // namespace
