#pragma once
// The dialogs, pointer and event loop that modules and windows use, behind one interface so that
// tests answer them from a script. The program installs QtUi at start; tests install ScriptedUi.
// Further dialogs are added here as more virtual functions, each implemented by QtUi and the test
// double.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

namespace vb {

// Buttons of a message box (the low bits of `buttons`).
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;

// Icons, added to the buttons.
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;

// Which button is the default (pressed by Enter), added to the buttons; the first without these.
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The answers of the buttons of a box, left to right (an unknown set gives OK alone).
std::vector<int> msgbox_answers(int buttons);
// The answer of the default button (vbDefaultButton2/3; the first when the set has fewer buttons).
int msgbox_default_answer(int buttons);
// The icon bits of `buttons` (0 for none).
int msgbox_icon(int buttons);

} // namespace vb

// What a window's model tells its window after an event: stay open, or close as by OK or by Cancel
// (the window's show_modal answer: Accepted or Rejected).
enum class Afloop { open, ok, annuleren };

class Ui {
public:
    virtual ~Ui() = default;

    // A message box; returns the answer of the button pressed. An empty title stands for the
    // application's name.
    virtual int msgbox(const QString& prompt, int buttons = vb::vbOKOnly, const QString& title = {}) = 0;
    // An input box; the text typed, or an empty text on Cancel.
    virtual QString inputbox(const QString& prompt, const QString& title = {},
                             const QString& default_text = {}) = 0;
    // Shows a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int show_modal(QDialog& dialog) = 0;
    // The hourglass pointer on or off (not counted: one "off" ends any number of "on"); whether it
    // is on. Code that shows it for a while uses Zandloper.
    virtual void set_hourglass(bool on) = 0;
    virtual bool hourglass() const = 0;
    // Lets waiting window events run.
    virtual void doevents() = 0;
    // The system beep that answers a refused key.
    virtual void beep() = 0;

    // The open-file dialog owned by `owner`, with its title, the file name it shows, the folder it
    // opens in (a file's path opens in that file's folder) and the filter as description|pattern
    // pairs joined by "|" ("Afbeeldingen|*.gif;*.jpg|Alle bestanden|*.*"). The chosen file's full
    // path, or nothing on Cancel.
    virtual std::optional<QString> open_file(QWidget* owner, const QString& title, const QString& file_name,
                                             const QString& folder, const QString& filter) = 0;
    // The save-file dialog owned by `owner`, with its title, the file name it shows (no folder: the
    // dialog's own) and the filter as for open_file. It asks before replacing an existing file and
    // adds no extension. The chosen file's full path, or nothing on Cancel.
    virtual std::optional<QString> save_file(QWidget* owner, const QString& title, const QString& file_name,
                                             const QString& filter) = 0;
    // The colour dialog with its title, starting on `colour` (&H00BBGGRR or a system colour), with
    // or without the part for custom colours. The chosen colour, or nothing on Cancel.
    virtual std::optional<int32_t> choose_colour(const QString& title, int32_t colour, bool custom_colours) = 0;
    // The folder-browsing dialog with its prompt; the chosen folder, or an empty text on Cancel.
    virtual QString choose_folder(const QString& prompt) = 0;
    // The printer-setup dialog owned by `owner`, starting on the paper orientation (1 portrait,
    // 2 landscape). The orientation chosen, or nothing on Cancel.
    virtual std::optional<int16_t> printer_setup(QWidget* owner, int16_t orientation) = 0;

    // The installed interface (not owned; nullptr uninstalls). While none is installed, instance()
    // gives one that shows nothing, answers every box with its default button, cancels input
    // boxes and the file, colour, folder and printer-setup dialogs, rejects dialogs, and warns on
    // the log.
    static void install(Ui* ui);
    static Ui& instance();
};

// The hourglass pointer while the guard lives, then back as it was found, so that neither an early
// return nor an inner operation with its own hourglass leaves the pointer wrong.
class Zandloper {
public:
    Zandloper() : was_on_(Ui::instance().hourglass()) { Ui::instance().set_hourglass(true); }
    ~Zandloper() { Ui::instance().set_hourglass(was_on_); }
    Zandloper(const Zandloper&) = delete;
    Zandloper& operator=(const Zandloper&) = delete;

private:
    bool was_on_;
};
