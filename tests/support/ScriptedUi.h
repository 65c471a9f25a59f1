#pragma once
// The Ui of tests: answers message boxes, input boxes and dialogs from queues that the test fills,
// and records everything shown. Constructing one installs it; destroying it puts back the Ui that
// was installed before.
#include "platform/Ui.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class ScriptedUi : public Ui {
public:
    enum class Kind { MsgBox, InputBox, Dialog, OpenFile, SaveFile, Colour, Folder, PrinterSetup };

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
        // File, colour and folder dialogs: prompt is the title (the folder dialog's prompt), text
        // the file or folder chosen (empty on Cancel), answer vbOK or vbCancel.
        QString file_name;
        QString folder;
        QString filter;
        int32_t colour = 0; // the colour the dialog started on
        bool custom_colours = false;
        std::optional<int32_t> chosen_colour;
        // Printer setup: the orientation it started on and the one chosen (nothing on Cancel).
        int16_t orientation = 0;
        std::optional<int16_t> chosen_orientation;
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
    // Queues what a person does in the next modal dialog, which must be a Window
    // (on_dialog<frmUitgesloten>(...)): the window has been shown; the action may fill it and
    // accept or reject it. A dialog still open afterwards, or one without an action, is rejected.
    // Another window opening in its place fails the test with both names and is rejected untouched.
    template <typename Window>
    void on_dialog(std::function<void(Window&)> action)
    {
        dialog_actions_.push_back({QString::fromLatin1(Window::staticMetaObject.className()),
                                   [action = std::move(action)](QDialog& dialog) {
                                       Window* window = qobject_cast<Window*>(&dialog);
                                       if (window)
                                           action(*window);
                                       return window != nullptr;
                                   }});
    }
    // Queue the choice in the next file (open or save), colour or folder dialog. Without one, the dialog is
    // cancelled.
    void pick_file(const QString& path);
    void cancel_file();
    void pick_colour(int32_t colour);
    void cancel_colour();
    void pick_folder(const QString& path);
    void cancel_folder();
    // Queue the orientation chosen in the next printer setup, or its Cancel. Without one, the
    // setup is cancelled.
    void pick_orientation(int16_t orientation);
    void cancel_printer_setup();

    const std::vector<Shown>& shown() const { return shown_; }
    // The prompts of the message boxes, in order.
    QStringList messages() const;
    int doevents_calls() const { return doevents_calls_; }
    int beeps() const { return beeps_; }
    // Queued answers that no box or dialog took yet.
    size_t unused_answers() const;

    int msgbox(const QString& prompt, int buttons = vb::vbOKOnly, const QString& title = {}) override;
    QString inputbox(const QString& prompt, const QString& title = {},
                     const QString& default_text = {}) override;
    int show_modal(QDialog& dialog) override;
    void set_hourglass(bool on) override { hourglass_ = on; }
    bool hourglass() const override { return hourglass_; }
    void doevents() override { ++doevents_calls_; }
    void beep() override { ++beeps_; }
    std::optional<QString> open_file(QWidget* owner, const QString& title, const QString& file_name,
                                     const QString& folder, const QString& filter) override;
    std::optional<QString> save_file(QWidget* owner, const QString& title, const QString& file_name,
                                     const QString& filter) override;
    std::optional<int32_t> choose_colour(const QString& title, int32_t colour, bool custom_colours) override;
    QString choose_folder(const QString& prompt) override;
    std::optional<int16_t> printer_setup(QWidget* owner, int16_t orientation) override;

private:
    Ui* previous_;
    std::deque<int> answers_;
    std::deque<std::optional<QString>> inputs_;
    struct DialogAction {
        QString window;                     // the class the script expects
        std::function<bool(QDialog&)> act;  // false when the dialog is not of that class
    };
    std::deque<DialogAction> dialog_actions_;
    std::deque<std::optional<QString>> files_;
    std::deque<std::optional<int32_t>> colours_;
    std::deque<std::optional<QString>> folders_;
    std::deque<std::optional<int16_t>> orientations_;
    std::vector<Shown> shown_;
    bool hourglass_ = false;
    int doevents_calls_ = 0;
    int beeps_ = 0;
};
