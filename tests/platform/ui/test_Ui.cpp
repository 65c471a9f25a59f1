/*
 * Tests the message box and input box layer behind Ui::instance() in two forms: ScriptedUi, which
 * answers from queued scripts and records every box, and QtUi, which shows real Qt dialogs. The vb
 * helpers take a buttons value, which is a sum of a button set, an icon and a default-button flag,
 * and give the answers the box offers and the answer of its default button. ScriptedUi installs
 * itself as the instance while it lives and restores the previous one when destroyed. It reports
 * answers that don't fit the box, or scripts meant for another window, as non-fatal test failures.
 * The QtUi tests queue a zero-delay timer before each modal call, because the call blocks in its
 * own event loop until the box closes.
 */
#include "support/ScriptedUi.h"
#include "platform/QtTranslations.h"
#include "platform/ui/QtUi.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

namespace {

TEST(MsgBoxButtons, AnswersAndDefaultButtonOfEachSet)
{
    // Each case pairs a buttons sum with the answers its box offers, in button order, and the
    // answer given by its default button.
    const struct {
        int buttons;
        std::vector<int> answers;
        int default_answer;
    } cases[] = {
        {vb::vbOKOnly, {vb::vbOK}, vb::vbOK},
        {vb::vbOKCancel + vb::vbDefaultButton2, {vb::vbOK, vb::vbCancel}, vb::vbCancel},
        {vb::vbAbortRetryIgnore + vb::vbDefaultButton3, {vb::vbAbort, vb::vbRetry, vb::vbIgnore},
         vb::vbIgnore},
        {vb::vbYesNoCancel + vb::vbQuestion, {vb::vbYes, vb::vbNo, vb::vbCancel}, vb::vbYes},
        {vb::vbYesNo + vb::vbExclamation + vb::vbDefaultButton2, {vb::vbYes, vb::vbNo}, vb::vbNo},
        {vb::vbRetryCancel + vb::vbCritical, {vb::vbRetry, vb::vbCancel}, vb::vbRetry},
        {vb::vbYesNo + vb::vbDefaultButton3, {vb::vbYes, vb::vbNo}, vb::vbYes}, // no third button
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::msgbox_answers(c.buttons), c.answers) << c.buttons;
        EXPECT_EQ(vb::msgbox_default_answer(c.buttons), c.default_answer) << c.buttons;
    }
    // msgbox_icon picks the icon flag out of a sum that also holds a button set and a
    // default-button flag.
    EXPECT_EQ(vb::msgbox_icon(vb::vbYesNo + vb::vbQuestion + vb::vbDefaultButton2), vb::vbQuestion);
}

TEST(ScriptedUi, AnswersFromItsQueueAndRecordsEveryBox)
{
    ScriptedUi ui;
    ui.answer(vb::vbNo);
    ui.answer(vb::vbCancel);
    // Constructing the ScriptedUi installed it, so calls through the Ui base reach its queue.
    Ui& installed = Ui::instance();
    // The first queued answer, vbNo, is one of the vbYesNo buttons, so msgbox returns it
    // unchanged.
    EXPECT_EQ(installed.msgbox("Doorgaan?", vb::vbYesNo + vb::vbQuestion, "Rooster"), vb::vbNo);
    EXPECT_EQ(installed.msgbox("Opslaan?", vb::vbYesNoCancel), vb::vbCancel);
    // The queue is empty: the first button, and the record says so.
    EXPECT_EQ(installed.msgbox("Klaar", vb::vbRetryCancel), vb::vbRetry);

    ASSERT_EQ(ui.shown().size(), 3u);
    const auto& first = ui.shown()[0];
    EXPECT_EQ(first.kind, ScriptedUi::Kind::MsgBox);
    EXPECT_EQ(first.prompt, "Doorgaan?");
    EXPECT_EQ(first.title, "Rooster");
    EXPECT_EQ(first.buttons, vb::vbYesNo + vb::vbQuestion);
    // scripted tells whether the answer came from the queue; the third box was answered by its
    // first button, so its record says false.
    EXPECT_TRUE(first.scripted);
    EXPECT_FALSE(ui.shown()[2].scripted);
    EXPECT_EQ(ui.messages(), (QStringList{"Doorgaan?", "Opslaan?", "Klaar"}));
    // All queued answers were used, so none is left over.
    EXPECT_EQ(ui.unused_answers(), 0u);
}

TEST(ScriptedUi, AnAnswerTheBoxHasNoButtonForFailsTheTest)
{
    // vbYes is queued, but a vbOKOnly box has only OK, so ScriptedUi reports a non-fatal failure,
    // which this macro expects to see.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUi ui;
            ui.answer(vb::vbYes);
            Ui::instance().msgbox("Fout", vb::vbOKOnly);
        },
        "not a button of the box");
}

TEST(ScriptedUi, AScriptForAnotherWindowFailsWithTheNamesOfBoth)
{
    // The queued action is for a QInputDialog, but a plain QDialog named frmTest is shown, so the
    // dialog is rejected and the action never runs.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUi ui;
            bool gedaan = false;
            ui.on_dialog<QInputDialog>([&](QInputDialog&) { gedaan = true; });
            QDialog dialog;
            dialog.setObjectName("frmTest");
            EXPECT_EQ(Ui::instance().show_modal(dialog), QDialog::Rejected);
            EXPECT_FALSE(gedaan);
        },
        "expected the window QInputDialog, but frmTest (QDialog) opened");
}

TEST(ScriptedUi, InputBoxesAreTypedCancelledOrConfirmed)
{
    ScriptedUi ui;
    // Input scripts are used in order: the typed text answers the first box, the cancel answers
    // the second, and the third, with nothing queued, gets its default text.
    ui.type("Ring 2");
    ui.cancel_input();
    EXPECT_EQ(ui.inputbox("Naam van de ring", "Ring", "Ring 1"), "Ring 2");
    // A cancelled input box returns an empty QString and is recorded with the answer vbCancel.
    EXPECT_EQ(ui.inputbox("Naam van de ring", "Ring", "Ring 1"), QString());
    EXPECT_EQ(ui.inputbox("Naam van de ring", "Ring", "Ring 1"), "Ring 1");
    ASSERT_EQ(ui.shown().size(), 3u);
    EXPECT_EQ(ui.shown()[1].answer, vb::vbCancel);
    EXPECT_EQ(ui.shown()[2].default_text, "Ring 1");
    EXPECT_FALSE(ui.shown()[2].scripted);
}

TEST(ScriptedUi, DialogsAreFilledByTheQueuedActionOrRejected)
{
    ScriptedUi ui;
    QDialog dialog;
    dialog.setObjectName("frmTest");
    dialog.setWindowTitle("Test");
    auto* edit = new QLineEdit(&dialog);
    // The queued action fills the edit and accepts, so show_modal returns Accepted and the dialog
    // ends hidden.
    ui.on_dialog<QDialog>([](QDialog& d) {
        d.findChild<QLineEdit*>()->setText("ingevuld");
        d.accept();
    });
    EXPECT_EQ(Ui::instance().show_modal(dialog), QDialog::Accepted);
    EXPECT_EQ(edit->text(), "ingevuld");
    EXPECT_FALSE(dialog.isVisible());

    ui.on_dialog<QDialog>([](QDialog&) {}); // leaves it open: closed as a person would
    // An action that leaves the dialog open still yields Rejected; the next call has nothing
    // queued, is rejected too, and is recorded as not scripted.
    EXPECT_EQ(Ui::instance().show_modal(dialog), QDialog::Rejected);
    EXPECT_EQ(Ui::instance().show_modal(dialog), QDialog::Rejected);
    ASSERT_EQ(ui.shown().size(), 3u);
    // For a dialog, the record keeps the object name as the prompt and the window title as the
    // title.
    EXPECT_EQ(ui.shown()[0].prompt, "frmTest");
    EXPECT_EQ(ui.shown()[0].title, "Test");
    EXPECT_FALSE(ui.shown()[2].scripted);
}

TEST(ScriptedUi, RecordsPointerAndEventsAndUninstallsItself)
{
    // The instance in place beforehand is kept, to check that the ScriptedUi puts it back when it
    // goes out of scope.
    Ui* before = &Ui::instance();
    {
        ScriptedUi ui;
        EXPECT_EQ(&Ui::instance(), &ui);
        ui.set_hourglass(true);
        EXPECT_TRUE(ui.hourglass());
        ui.set_hourglass(false);
        EXPECT_FALSE(ui.hourglass());
        ui.doevents();
        // doevents_calls counts the doevents calls made on the scripted Ui.
        EXPECT_EQ(ui.doevents_calls(), 1);
    }
    EXPECT_EQ(&Ui::instance(), before);
}

TEST(Zandloper, ShowsTheHourglassAndPutsItBackAsFound)
{
    ScriptedUi ui;
    {
        // A Zandloper turns the hourglass on while it lives.
        const Zandloper buiten;
        EXPECT_TRUE(ui.hourglass());
        {
            const Zandloper binnen;
        }
        EXPECT_TRUE(ui.hourglass()); // the inner operation does not end the outer one's pointer
    }
    // The hourglass is off again only when the outer Zandloper ends, because it was off when that
    // one began.
    EXPECT_FALSE(ui.hourglass());
}

// Presses a button of the message box that QtUi is about to show.
void press_in_next_message_box(std::function<QAbstractButton*(QMessageBox&)> which,
                               QString* seen_title)
{
    // A zero-delay timer fires once the modal box's own event loop runs, which is the first moment
    // the box exists to be found.
    QTimer::singleShot(0, [which, seen_title] {
        // The active modal widget is taken to be the box QtUi just opened; anything else counts as
        // a failure.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box shown";
            return;
        }
        *seen_title = box->windowTitle();
        // Clicking the button closes the box, so the blocked msgbox call returns and the test goes
        // on.
        which(*box)->click();
    });
}

TEST(QtUi, MessageBoxButtonsGiveTheVbAnswers)
{
    QtUi ui;
    // Without a title argument, msgbox uses the application name, which is set here so it can be
    // compared.
    QCoreApplication::setApplicationName("Veldorine");
    QString title;
    // The default button of vbYesNo with vbDefaultButton2 is No, so pressing it returns vbNo.
    press_in_next_message_box([](QMessageBox& box) { return box.defaultButton(); }, &title);
    EXPECT_EQ(ui.msgbox("Verwijderen?", vb::vbYesNo + vb::vbDefaultButton2), vb::vbNo);
    EXPECT_EQ(title, "Veldorine");

    press_in_next_message_box([](QMessageBox& box) { return box.button(QMessageBox::Retry); },
                              &title);
    // With an explicit title, the box shows that title instead of the application name.
    EXPECT_EQ(ui.msgbox("Fout", vb::vbAbortRetryIgnore + vb::vbCritical, "Schijf"), vb::vbRetry);
    EXPECT_EQ(title, "Schijf");
}

TEST(QtUi, QtsOwnButtonsSpeakDutchAndStayEnglishWithoutTheTranslations)
{
    QtUi ui;
    // Shows a yes/no/cancel box, reads the three button texts with their mnemonic ampersands
    // removed, then presses Yes so the call returns vbYes.
    const auto knoppen_van_een_vraag = [&ui] {
        QStringList teksten;
        QString title;
        press_in_next_message_box(
            [&teksten](QMessageBox& box) {
                for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                    teksten << box.button(b)->text().remove(u'&');
                return box.button(QMessageBox::Yes);
            },
            &title);
        EXPECT_EQ(ui.msgbox("Opslaan?", vb::vbYesNoCancel + vb::vbQuestion), vb::vbYes);
        return teksten;
    };
    {
        // Loading from a folder that does not exist fails and leaves Qt's English button texts.
        const QtTranslations ontbrekend(QStringLiteral("/nonexistent"));
        EXPECT_FALSE(ontbrekend.loaded());
        EXPECT_EQ(knoppen_van_een_vraag(), (QStringList{"Yes", "No", "Cancel"}));
    }
    {
        const QtTranslations nederlands;
        ASSERT_TRUE(nederlands.loaded()) << "qt6-translations-l10n is not installed";
        // While the loaded translations live, the standard buttons read in Dutch.
        EXPECT_EQ(knoppen_van_een_vraag(), (QStringList{"Ja", "Nee", "Annuleren"}));
    }
    // Once the translations object is destroyed, the texts are English again.
    EXPECT_EQ(knoppen_van_een_vraag(), (QStringList{"Yes", "No", "Cancel"}));
}

TEST(QtUi, InputBoxGivesTheTextOrEmptyOnCancel)
{
    QtUi ui;
    for (bool accept : {true, false}) {
        // Each pass queues its own timer before inputbox blocks; the text is set first, so that
        // the reject pass shows the typed text is dropped.
        QTimer::singleShot(0, [accept] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no input box shown";
                return;
            }
            dialog->setTextValue("Ring 3");
            accept ? dialog->accept() : dialog->reject();
        });
        // Accepting returns the typed text; rejecting returns an empty QString, not the default
        // "Ring 1".
        EXPECT_EQ(ui.inputbox("Naam", "Ring", "Ring 1"), accept ? "Ring 3" : QString());
    }
}

} // namespace
