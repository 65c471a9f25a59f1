/*
 * Each Ui call fills a Shown record. It takes the front of the matching queue when that queue is
 * not empty, and otherwise falls back to a default answer. The record is appended to `shown_`, so
 * tests can check both what was asked and what it got. Constructing a ScriptedUi installs it, and
 * destroying it reinstalls the Ui that was current before. Open and save dialogs draw from one
 * shared queue, so picks are used in the order the dialogs appear.
 */
#include "ScriptedUi.h"

#include <QDialog>
#include <gtest/gtest.h>
#include <algorithm>

// `previous_` is read before install, so the destructor can restore it. Nested ScriptedUi objects
// must therefore be destroyed in reverse order of construction.
ScriptedUi::ScriptedUi() : previous_(&Ui::instance())
{
    Ui::install(this);
}

ScriptedUi::~ScriptedUi()
{
    Ui::install(previous_);
}

void ScriptedUi::answer(int vb_answer)
{
    answers_.push_back(vb_answer);
}

void ScriptedUi::type(const QString& text)
{
    inputs_.emplace_back(text);
}

// A queued nullopt stands for Cancel; the other cancel_ functions below work the same way in their
// own queues.
void ScriptedUi::cancel_input()
{
    inputs_.emplace_back(std::nullopt);
}

void ScriptedUi::pick_file(const QString& path)
{
    files_.emplace_back(path);
}

void ScriptedUi::cancel_file()
{
    files_.emplace_back(std::nullopt);
}

void ScriptedUi::pick_colour(int32_t colour)
{
    colours_.emplace_back(colour);
}

void ScriptedUi::cancel_colour()
{
    colours_.emplace_back(std::nullopt);
}

void ScriptedUi::pick_folder(const QString& path)
{
    folders_.emplace_back(path);
}

void ScriptedUi::cancel_folder()
{
    folders_.emplace_back(std::nullopt);
}

void ScriptedUi::pick_orientation(int16_t orientation)
{
    orientations_.emplace_back(orientation);
}

void ScriptedUi::cancel_printer_setup()
{
    orientations_.emplace_back(std::nullopt);
}

QStringList ScriptedUi::messages() const
{
    QStringList prompts;
    for (const Shown& s : shown_)
        if (s.kind == Kind::MsgBox)
            prompts.append(s.prompt);
    return prompts;
}

// Sums all seven queues; a test can expect zero to prove that every scripted answer was used.
size_t ScriptedUi::unused_answers() const
{
    return answers_.size() + inputs_.size() + dialog_actions_.size() + files_.size() + colours_.size()
        + folders_.size() + orientations_.size();
}

int ScriptedUi::msgbox(const QString& prompt, int buttons, const QString& title)
{
    Shown shown;
    shown.kind = Kind::MsgBox;
    shown.prompt = prompt;
    shown.title = title;
    shown.buttons = buttons;
    // The box's possible answers; the first one is the default when nothing is queued.
    const std::vector<int> possible = vb::msgbox_answers(buttons);
    if (answers_.empty()) {
        shown.answer = possible.front();
    } else {
        shown.answer = answers_.front();
        shown.scripted = true;
        answers_.pop_front();
        // A wrong answer only records a failure. It is still returned, so the code under test goes
        // on running.
        if (std::find(possible.begin(), possible.end(), shown.answer) == possible.end())
            ADD_FAILURE() << "Scripted answer " << shown.answer << " is not a button of the box "
                          << buttons << ": " << prompt.toStdString();
    }
    shown_.push_back(shown);
    return shown.answer;
}

QString ScriptedUi::inputbox(const QString& prompt, const QString& title, const QString& default_text)
{
    Shown shown;
    shown.kind = Kind::InputBox;
    shown.prompt = prompt;
    shown.title = title;
    shown.default_text = default_text;
    // A Cancel returns an empty text, the same as typing an empty string; only shown.answer tells
    // the two apart.
    if (inputs_.empty()) {
        shown.answer = vb::vbOK;
        shown.text = default_text;
    } else {
        shown.scripted = true;
        shown.answer = inputs_.front() ? vb::vbOK : vb::vbCancel;
        shown.text = inputs_.front().value_or(QString());
        inputs_.pop_front();
    }
    shown_.push_back(shown);
    return shown.text;
}

int ScriptedUi::show_modal(QDialog& dialog)
{
    Shown shown;
    shown.kind = Kind::Dialog;
    shown.prompt = dialog.objectName();
    shown.title = dialog.windowTitle();
    // Preset to Rejected, so a dialog the action closes without accepting reads as Rejected.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (!dialog_actions_.empty()) {
        shown.scripted = true;
        const DialogAction action = std::move(dialog_actions_.front());
        dialog_actions_.pop_front();
        // When the dialog is of another class, act returns false without running the action, and
        // the dialog is left untouched until it is rejected below.
        if (!action.act(dialog))
            ADD_FAILURE() << "The script expected the window " << action.window.toStdString() << ", but "
                          << dialog.objectName().toStdString() << " (" << dialog.metaObject()->className()
                          << ") opened";
    }
    // Rejects anything still open, so show_modal never leaves a window showing; the answer is the
    // result after that.
    if (dialog.isVisible())
        dialog.reject();
    shown.answer = dialog.result();
    shown_.push_back(shown);
    return shown.answer;
}

namespace {

// Takes the next queued choice, if any, into `shown`; nothing queued cancels.
template <typename T>
std::optional<T> next_choice(std::deque<std::optional<T>>& queue, ScriptedUi::Shown& shown)
{
    std::optional<T> choice;
    if (!queue.empty()) {
        shown.scripted = true;
        choice = queue.front();
        queue.pop_front();
    }
    // An explicit cancel and an empty queue both give vbCancel; only `scripted` differs between
    // them.
    shown.answer = choice ? vb::vbOK : vb::vbCancel;
    return choice;
}

} // namespace

std::optional<QString> ScriptedUi::open_file(QWidget*, const QString& title, const QString& file_name,
                                             const QString& folder, const QString& filter)
{
    Shown shown;
    shown.kind = Kind::OpenFile;
    shown.prompt = title;
    shown.file_name = file_name;
    shown.folder = folder;
    shown.filter = filter;
    // Shares `files_` with save_file.
    const auto choice = next_choice(files_, shown);
    shown.text = choice.value_or(QString());
    shown_.push_back(shown);
    return choice;
}

std::optional<QString> ScriptedUi::save_file(QWidget*, const QString& title, const QString& file_name,
                                             const QString& filter)
{
    Shown shown;
    shown.kind = Kind::SaveFile;
    shown.prompt = title;
    shown.file_name = file_name;
    shown.filter = filter;
    const auto choice = next_choice(files_, shown);
    shown.text = choice.value_or(QString());
    shown_.push_back(shown);
    return choice;
}

std::optional<int32_t> ScriptedUi::choose_colour(const QString& title, int32_t colour, bool custom_colours)
{
    Shown shown;
    shown.kind = Kind::Colour;
    shown.prompt = title;
    shown.colour = colour;
    shown.custom_colours = custom_colours;
    shown.chosen_colour = next_choice(colours_, shown);
    shown_.push_back(shown);
    return shown.chosen_colour;
}

QString ScriptedUi::choose_folder(const QString& prompt)
{
    Shown shown;
    shown.kind = Kind::Folder;
    shown.prompt = prompt;
    // Unlike the other choosers this returns a plain string: empty on Cancel.
    shown.text = next_choice(folders_, shown).value_or(QString());
    shown_.push_back(shown);
    return shown.text;
}

std::optional<int16_t> ScriptedUi::printer_setup(QWidget*, int16_t orientation)
{
    Shown shown;
    shown.kind = Kind::PrinterSetup;
    shown.orientation = orientation;
    // A Cancel leaves chosen_orientation empty, and the caller receives that empty optional.
    shown.chosen_orientation = next_choice(orientations_, shown);
    shown_.push_back(shown);
    return shown.chosen_orientation;
}
