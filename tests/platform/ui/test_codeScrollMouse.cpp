/*
 * Tests the wheel support that codeScrollMouse attaches to a window. When a wheel mouse is
 * detected and not switched off, scrollmuis_aan hooks the window and its children, and
 * scrollmuis_vensterprocedure handles wheel events over them. A wheel over a grid moves its top
 * row three rows per notch and gives the grid the focus. A wheel over a picture box moves the
 * window's VScroll1 by its single step, while lists and text boxes keep their own wheel. The
 * fixture forces detection on before each test and resets it afterwards, because the detection
 * state is shared. Venster builds the same window every time, and its wiel method sends a built
 * event straight to the procedure.
 */
#include "platform/ui/codeScrollMouse.h"

#include "platform/ui/FlexGridView.h"
#include "platform/ui/codeScrollMouseDtetection.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A window with a grid of 50 rows, a text box that has the focus, a list, a picture box inside
// four nested containers and the window's scroll bar VScroll1.
struct Venster {
    QWidget venster;
    // The grid's data: setTopRow and TopRow on this object show where the view has scrolled.
    FlexGrid gegevens;
    FlexGridView* grid;
    QLineEdit* tekst;
    QListWidget* lijst;
    QWidget* picPaneel;
    QScrollBar* VScroll1;

    explicit Venster(QPoint plaats = QPoint(100, 100))
    {
        venster.setGeometry(QRect(plaats, QSize(600, 400)));
        // 51 rows leave room to scroll; the top row starts at 10, so a wheel can move it either
        // way.
        gegevens.setRows(51);
        gegevens.setCols(2);
        grid = new FlexGridView(gegevens, &venster);
        grid->setGeometry(10, 10, 300, 200);
        tekst = new QLineEdit(&venster);
        tekst->setGeometry(320, 10, 100, 20);
        lijst = new QListWidget(&venster);
        lijst->setGeometry(320, 40, 100, 100);
        QWidget* ouder = &venster;
        // Four nested frames put the picture box deep in the widget tree, to show that the wheel
        // still finds the window's scroll bar.
        for (int niveau = 0; niveau < 4; ++niveau) {
            auto* houder = new QFrame(ouder);
            houder->setGeometry(niveau == 0 ? QRect(10, 220, 300, 150) : QRect(0, 0, 300, 150));
            ouder = houder;
        }
        picPaneel = new QWidget(ouder);
        picPaneel->setObjectName(QStringLiteral("picPaneel"));
        picPaneel->setGeometry(0, 0, 200, 100);
        VScroll1 = new QScrollBar(Qt::Vertical, &venster);
        VScroll1->setObjectName(QStringLiteral("VScroll1"));
        VScroll1->setGeometry(570, 10, 20, 300);
        VScroll1->setRange(0, 100);
        // With a single step of 7 from the value 50, one notch lands on 57 or 43.
        VScroll1->setSingleStep(7);
        VScroll1->setValue(50);
        venster.show();
        // Pending events are processed so the window is shown and laid out before its geometry and
        // focus are used.
        QApplication::processEvents();
        tekst->setFocus();
        gegevens.setTopRow(10);
    }

    // Turns the wheel over the widget's middle (one notch away from the user for 120); whether the
    // event was used up by the wheel support.
    bool wiel(QWidget* onder, int rotatie)
    {
        QWidget* ontvanger = onder;
        // A scroll area's viewport is what receives wheel events, so the event is aimed there.
        if (auto* view = qobject_cast<QAbstractScrollArea*>(onder))
            ontvanger = view->viewport();
        // The position is the middle of the receiver, in its own coordinates, and the global
        // position is derived from it.
        const QPointF plek(ontvanger->width() / 2.0, ontvanger->height() / 2.0);
        QWheelEvent wiel(plek, ontvanger->mapToGlobal(plek), QPoint(), QPoint(0, rotatie), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        return codeScrollMouse::scrollmuis_vensterprocedure(ontvanger, wiel);
    }
};

class Scrollmuis : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Detection is forced to find a wheel mouse and then runs with switching off set to false,
        // so hooking takes effect.
        codeScrollMouseDtetection::zet_scrollmuis_aanwezig_voor_test(true);
        codeScrollMouseDtetection::detecteer_scrollmuis(false);
    }
    // The reset makes the next test start undetected.
    void TearDown() override { codeScrollMouseDtetection::reset_scrollmuis(); }
};

TEST_F(Scrollmuis, TheGridUnderThePointerScrollsThreeRowsAndTakesTheFocus)
{
    Venster v;
    codeScrollMouse::scrollmuis_aan(v.venster);
    // Hooking the window also hooks its children, such as the text box.
    EXPECT_TRUE(codeScrollMouse::is_gehaakt(v.tekst));
    // One notch toward the user (-120) moves the top row from 10 to 13 and takes the focus from
    // the text box.
    EXPECT_TRUE(v.wiel(v.grid, -120));
    EXPECT_EQ(v.gegevens.TopRow(), 13);
    EXPECT_TRUE(v.grid->hasFocus());
    EXPECT_TRUE(v.wiel(v.grid, 120));
    EXPECT_TRUE(v.wiel(v.grid, 30)); // a small turn moves as far as a notch
    // One notch up brings the row back to 10; a turn of 30, a quarter notch, still moves three
    // rows, to 7.
    EXPECT_EQ(v.gegevens.TopRow(), 7);
    // At the top only the steps the grid takes count, and no error is left.
    v.gegevens.setTopRow(2);
    EXPECT_TRUE(v.wiel(v.grid, 120));
    // From row 2, a notch up moves only one row, to 1, and leaves the grid's error number at 0.
    EXPECT_EQ(v.gegevens.TopRow(), 1);
    EXPECT_EQ(v.gegevens.error_number(), 0);
}

TEST_F(Scrollmuis, ListsTextAndComboBoxesKeepTheirOwnWheel)
{
    Venster v;
    codeScrollMouse::scrollmuis_aan(v.venster);
    // The procedure leaves these events to the list and the text box, returning false.
    EXPECT_FALSE(v.wiel(v.lijst, -120));
    EXPECT_FALSE(v.wiel(v.tekst, -120));
    // A dropped-down combo list is a window of its own: it is not the hooked window's.
    QComboBox lijstvenster;
    // A combo box made on its own has no hooked window as its form.
    EXPECT_EQ(codeScrollMouse::formulier_van_venster(&lijstvenster), nullptr);
}

TEST_F(Scrollmuis, APictureBoxScrollsTheWindowsScrollBarEvenDeeplyNested)
{
    Venster v;
    codeScrollMouse::scrollmuis_aan(v.venster);
    EXPECT_TRUE(v.wiel(v.picPaneel, -120));
    // One notch toward the user adds the single step: 50 + 7 = 57.
    EXPECT_EQ(v.VScroll1->value(), 57);
    EXPECT_TRUE(v.wiel(v.VScroll1, 120));
    EXPECT_TRUE(v.wiel(v.VScroll1, 120));
    // Two notches up over the scroll bar itself: 57 - 2 × 7 = 43.
    EXPECT_EQ(v.VScroll1->value(), 43);
    v.VScroll1->setValue(3);
    EXPECT_TRUE(v.wiel(v.picPaneel, 120));
    // From 3, a step of 7 would go below the range, so the value stops at the minimum, 0.
    EXPECT_EQ(v.VScroll1->value(), 0);

    // Without VScroll1 nothing happens.
    delete v.VScroll1;
    // With the scroll bar deleted, the event is still used up and nothing scrolls.
    EXPECT_TRUE(v.wiel(v.picPaneel, 120));
}

TEST_F(Scrollmuis, NegativeScreenCoordinatesFindTheControl)
{
    Venster v(QPoint(-800, -500));
    codeScrollMouse::scrollmuis_aan(v.venster);
    // Placing the window at -800,-500 gives the grid a negative global x, so the control must be
    // found from negative screen coordinates.
    ASSERT_LT(v.grid->mapToGlobal(QPoint(0, 0)).x(), 0);
    EXPECT_TRUE(v.wiel(v.grid, -120));
    EXPECT_EQ(v.gegevens.TopRow(), 13);
}

TEST_F(Scrollmuis, NothingIsHookedWithoutAWheelMouseOrWhenSwitchedOff)
{
    // Two cases: no wheel mouse present, and a wheel mouse present but switched off; neither makes
    // the support active.
    for (const auto& [aanwezig, uit] : {std::pair{false, false}, std::pair{true, true}}) {
        codeScrollMouseDtetection::zet_scrollmuis_aanwezig_voor_test(aanwezig);
        codeScrollMouseDtetection::detecteer_scrollmuis(uit);
        EXPECT_FALSE(codeScrollMouseDtetection::scrollmuis_actief);
        Venster v;
        codeScrollMouse::scrollmuis_aan(v.venster);
        EXPECT_FALSE(codeScrollMouse::is_gehaakt(&v.venster));
        // Nothing is hooked, so the wheel is not taken and the top row stays at 10.
        EXPECT_FALSE(v.wiel(v.grid, -120));
        EXPECT_EQ(v.gegevens.TopRow(), 10);
    }
}

TEST_F(Scrollmuis, AnUnhookedWindowIsLeftAlone)
{
    Venster v;
    codeScrollMouse::scrollmuis_aan(v.venster);
    // scrollmuis_uit unhooks the window and its children again.
    codeScrollMouse::scrollmuis_uit(v.venster);
    EXPECT_FALSE(codeScrollMouse::is_gehaakt(&v.venster));
    EXPECT_FALSE(codeScrollMouse::is_gehaakt(v.tekst));
    EXPECT_FALSE(v.wiel(v.grid, -120));
    EXPECT_EQ(v.gegevens.TopRow(), 10);
}

TEST_F(Scrollmuis, TheApplicationFilterDeliversTheWheel)
{
    Venster v;
    codeScrollMouse::scrollmuis_aan(v.venster);
    QWidget* ontvanger = v.grid->viewport();
    const QPointF plek(20, 20);
    QWheelEvent wiel(plek, ontvanger->mapToGlobal(plek), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // The event goes through Qt rather than straight to the procedure, so the grid moves only if
    // the hooked support catches it on its way.
    QApplication::sendEvent(ontvanger, &wiel);
    EXPECT_EQ(v.gegevens.TopRow(), 13);
}

} // namespace
