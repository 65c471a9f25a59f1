#include "platform/ui/WindowFocus.h"

#include "platform/ui/Tabvolgorde.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with two fields; the keyboard goes to whatever has the focus.
struct Venster {
    explicit Venster(QWidget& w)
        : eerste(new QLineEdit(&w)), tweede(new QLineEdit(&w))
    {
        auto* indeling = new QVBoxLayout(&w);
        indeling->addWidget(eerste);
        indeling->addWidget(tweede);
    }
    QLineEdit* eerste;
    QLineEdit* tweede;
};

// Until the window is the one the keyboard goes to; false when it does not become so.
bool actief(QWidget& venster)
{
    return QTest::qWaitFor([&venster] { return QApplication::activeWindow() == &venster; });
}

void typ(const char* tekst)
{
    QWidget* doel = QApplication::focusWidget();
    ASSERT_NE(doel, nullptr) << "no window takes the keys";
    QTest::keyClicks(doel, QString::fromLatin1(tekst));
}

// A main window with two fields on its central area.
struct Hoofdvenster {
    Hoofdvenster() : velden(*new QWidget(&venster)) { venster.setCentralWidget(velden.eerste->parentWidget()); }
    QMainWindow venster;
    Venster velden;
};

} // namespace

TEST(WindowFocus, AnOpenedWindowTakesTheKeysOnItsFirstFieldAndItsOwnerTakesThemBackWhenItCloses)
{
    const WindowFocus focus;
    Hoofdvenster hoofdvenster;
    QMainWindow& hoofd = hoofdvenster.venster;
    const Venster& velden_hoofd = hoofdvenster.velden;
    hoofd.show();
    ASSERT_TRUE(actief(hoofd));
    velden_hoofd.tweede->setFocus();

    for (int keer = 1; keer <= 2; ++keer) {
        QDialog dialoog(&hoofd);
        const Venster velden(dialoog);
        dialoog.show();
        ASSERT_TRUE(actief(dialoog));
        typ("7");
        EXPECT_EQ(velden.eerste->text(), QStringLiteral("7"));
        dialoog.accept();
        EXPECT_TRUE(actief(hoofd)) << "pass " << keer;
        typ("x");
    }
    EXPECT_EQ(velden_hoofd.tweede->text(), QStringLiteral("xx"));

    // A menu that opens and closes leaves the keys where they were.
    QMenu menu(&hoofd);
    menu.addAction(QStringLiteral("Afdrukken"));
    menu.popup(hoofd.geometry().center());
    menu.hide();
    EXPECT_TRUE(actief(hoofd));
}

TEST(WindowFocus, AWindowOpensOnTheFirstFieldOfItsOrderThatTakesKeysWithItsTextSelected)
{
    const WindowFocus focus;
    QDialog dialoog;
    const Venster velden(dialoog); // made first, so Qt alone would open on them
    auto* dicht = new QLineEdit(&dialoog);
    auto* voorstel = new QLineEdit(QStringLiteral("125536"), &dialoog);
    dialoog.layout()->addWidget(dicht);
    dialoog.layout()->addWidget(voorstel);
    dicht->setEnabled(false);
    tabvolgorde::zet(dialoog, {dicht, voorstel});
    dialoog.show();
    ASSERT_TRUE(actief(dialoog));
    typ("77AB");
    EXPECT_EQ(voorstel->text(), QStringLiteral("77AB"));
    EXPECT_TRUE(velden.eerste->text().isEmpty());
}

TEST(WindowFocus, WhenAWindowWithoutOwnerClosesTheWindowTheSecretaryWorksInTakesTheKeysBack)
{
    const WindowFocus focus;
    Hoofdvenster hoofdvenster;
    QMainWindow& hoofd = hoofdvenster.venster;
    const Venster& velden_hoofd = hoofdvenster.velden;
    hoofd.show();
    ASSERT_TRUE(actief(hoofd));
    EXPECT_EQ(WindowFocus::voorste_venster(), &hoofd);

    QDialog zonder_eigenaar; // as a message box shown while no window had the keyboard
    const Venster velden(zonder_eigenaar);
    zonder_eigenaar.show();
    ASSERT_TRUE(actief(zonder_eigenaar));
    EXPECT_EQ(WindowFocus::voorste_venster(), &zonder_eigenaar);
    zonder_eigenaar.hide();
    ASSERT_TRUE(actief(hoofd));
    typ("x");
    EXPECT_EQ(velden_hoofd.eerste->text(), QStringLiteral("x"));
}
