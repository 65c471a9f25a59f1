/*
 * Checks DialogKeys, which while it exists decides Escape and Enter in dialogs before the focused
 * field's own key handler. Dialoog builds a dialog with a line edit whose Alleseter filter eats
 * every key press and an OK button that accepts. It can also add a cancel button that ends with
 * result 7, so the dialog result shows which button was pressed.
 */
#include "platform/ui/DialogKeys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A field whose own key handler takes every key, as the calculators' boxes and grids do.
struct Alleseter : QObject {
    int toetsen = 0;
    // Returning true for every key press stops the event before the line edit sees it. The count
    // shows whether the filter was reached at all.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        ++toetsen;
        return true;
    }
};

struct Dialoog {
    explicit Dialoog(bool met_annuleren)
    {
        auto* indeling = new QVBoxLayout(&venster);
        indeling->addWidget(veld);
        indeling->addWidget(ok);
        ok->setObjectName(QStringLiteral("btnOK"));
        // With autoDefault off no button becomes the dialog's default, so any Enter that presses a
        // button must come from DialogKeys.
        ok->setAutoDefault(false);
        QObject::connect(ok, &QPushButton::clicked, &venster, &QDialog::accept);
        if (met_annuleren) {
            auto* annuleren = new QPushButton(QStringLiteral("&Annuleren"), &venster);
            annuleren->setObjectName(QStringLiteral("btnCancel"));
            annuleren->setAutoDefault(false);
            indeling->addWidget(annuleren);
            QObject::connect(annuleren, &QPushButton::clicked, &venster, [this] { venster.done(7); });
        }
        veld->installEventFilter(&eter);
    }
    // venster is declared before veld and ok because their initializers take its address as
    // parent.
    QDialog venster;
    QLineEdit* veld = new QLineEdit(&venster);
    QPushButton* ok = new QPushButton(QStringLiteral("&OK"), &venster);
    Alleseter eter;
};

} // namespace

TEST(DialogKeys, EscapePressesTheCancelButtonBeforeTheFieldSeesIt)
{
    // Constructed before the dialogs and kept for the whole test.
    const DialogKeys toetsen;
    Dialoog met(true);
    met.venster.show();
    QTest::keyClick(met.veld, Qt::Key_Escape);
    EXPECT_FALSE(met.venster.isVisible());
    EXPECT_EQ(met.venster.result(), 7);
    // A count of zero shows that Escape was handled before the field's filter saw it.
    EXPECT_EQ(met.eter.toetsen, 0);

    // Without a cancel button, and with a modifier, Escape is the field's.
    Dialoog zonder(false);
    zonder.venster.show();
    QTest::keyClick(zonder.veld, Qt::Key_Escape);
    QTest::keyClick(met.veld, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(zonder.eter.toetsen, 1);
}

TEST(DialogKeys, EnterPressesTheButtonThatHasTheKeyboard)
{
    const DialogKeys toetsen;
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        Dialoog dialoog(true);
        dialoog.venster.show();
        QTest::keyClick(dialoog.veld, enter); // a field keeps its Enter
        EXPECT_TRUE(dialoog.venster.isVisible());
        // Keypad Enter is sent with KeypadModifier, as a real keypad key would be.
        QTest::keyClick(dialoog.ok, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_FALSE(dialoog.venster.isVisible());
        EXPECT_EQ(dialoog.venster.result(), QDialog::Accepted);
    }
}
