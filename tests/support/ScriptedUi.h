#pragma once
// The Ui of tests: answers message boxes, input boxes and dialogs from queues that the test fills,
// and records everything shown. Constructing one installs it; destroying it puts back the Ui that
// was installed before.
#include "platform/Ui.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class ScriptedUi : public Ui {
public:
    enum class Kind { MsgBox, InputBox, Dialog };

    // One box or dialog that was shown, with the answer it got. For a dialog, prompt is its
    // objectName and title its windowTitle; answer is its result.
    struct Shown {
        Kind kind = Kind::MsgBox;
        QString prompt;
        QString title;
        int buttons = 0;
        QString default_text;
        int answer = 0;
        QString text;
        bool scripted = false; // false: the queue was empty and the default answer was taken
    };

    ScriptedUi();
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // Queues the answer of the next message box (vb::vbYes ...). Without one, a box gets the answer
    // of its first button. A queued answer that the box has no button for fails the test.
    void answer(int vb_answer);
    // Queues the next input box: OK with this text, or Cancel (an empty text). Without one, an input
    // box is confirmed with its default text.
    void type(const QString& text);
    void cancel_input();
    // Queues what a person does in the next modal dialog: the dialog has been shown; the action may
    // fill it and accept or reject it. A dialog still open afterwards, or one without an action,
    // is rejected.
    void on_dialog(std::function<void(QDialog&)> action);

    const std::vector<Shown>& shown() const { return shown_; }
    // The prompts of the message boxes, in order.
    QStringList messages() const;
    bool hourglass() const { return hourglass_; }
    int doevents_calls() const { return doevents_calls_; }
    // Queued answers that no box or dialog took yet.
    size_t unused_answers() const;

    int msgbox(const QString& prompt, int buttons = vb::vbOKOnly, const QString& title = {}) override;
    QString inputbox(const QString& prompt, const QString& title = {},
                     const QString& default_text = {}) override;
    int show_modal(QDialog& dialog) override;
    void set_hourglass(bool on) override { hourglass_ = on; }
    void doevents() override { ++doevents_calls_; }

private:
    Ui* previous_;
    std::deque<int> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<std::function<void(QDialog&)>> dialog_actions_;
    std::vector<Shown> shown_;
    bool hourglass_ = false;
    int doevents_calls_ = 0;
};
