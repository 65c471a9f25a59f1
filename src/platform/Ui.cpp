/*
 * Turns message-box flags into the answers of their buttons, the default answer and the icon bits,
 * and holds the process-wide Ui pointer behind Ui::instance(). Until something is installed,
 * instance() hands out UnattendedUi, which logs each request and answers as a user who presses
 * Enter or cancels would. It uses msgbox_default_answer, so its message boxes answer exactly as
 * the flags pick.
 */
#include "platform/Ui.h"

#include <QDebug>

namespace vb {

std::vector<int> msgbox_answers(int buttons)
{
    // Only the low four bits name the button set; values 6..15 fall to OK alone, like vbOKOnly.
    switch (buttons & 0x0F) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int msgbox_default_answer(int buttons)
{
    const std::vector<int> answers = msgbox_answers(buttons);
    // Bits 8 and 9 give the button index. Example: vbYesNo + vbDefaultButton2 = 260 gives index 1,
    // so vbNo; vbDefaultButton3 on OK alone gives index 2, which is past the end, so vbOK.
    const size_t index = size_t((buttons & 0x300) >> 8);
    return index < answers.size() ? answers[index] : answers.front();
}

int msgbox_icon(int buttons)
{
    // vbExclamation + vbYesNo = 52 gives 48; the button and default-button bits are masked away.
    return buttons & 0x70;
}

} // namespace vb

namespace {

// Stands in while no interface is installed, so a forgotten install neither crashes nor blocks.
class UnattendedUi : public Ui {
public:
    int msgbox(const QString& prompt, int buttons, const QString&) override
    {
        qWarning() << "No Ui installed; message box answered with its default button:" << prompt;
        return vb::msgbox_default_answer(buttons);
    }
    QString inputbox(const QString& prompt, const QString&, const QString&) override
    {
        qWarning() << "No Ui installed; input box cancelled:" << prompt;
        return {};
    }
    int show_modal(QDialog&) override
    {
        qWarning() << "No Ui installed; dialog not shown and taken as rejected";
        return 0; // QDialog::Rejected
    }
    void set_hourglass(bool) override {}
    bool hourglass() const override { return false; }
    void doevents() override {}
    void beep() override {}
    std::optional<QString> open_file(QWidget*, const QString& title, const QString&, const QString&,
                                     const QString&) override
    {
        qWarning() << "No Ui installed; file dialog cancelled:" << title;
        return std::nullopt;
    }
    std::optional<QString> save_file(QWidget*, const QString& title, const QString&, const QString&) override
    {
        qWarning() << "No Ui installed; save dialog cancelled:" << title;
        return std::nullopt;
    }
    std::optional<int32_t> choose_colour(const QString& title, int32_t, bool) override
    {
        qWarning() << "No Ui installed; colour dialog cancelled:" << title;
        return std::nullopt;
    }
    QString choose_folder(const QString& prompt) override
    {
        qWarning() << "No Ui installed; folder dialog cancelled:" << prompt;
        return {};
    }
    std::optional<int16_t> printer_setup(QWidget*, int16_t) override
    {
        qWarning() << "No Ui installed; printer setup cancelled";
        return std::nullopt;
    }
};

// Not owned; install(nullptr) sets it back to null, so instance() falls back again.
Ui* installed = nullptr;

} // namespace

void Ui::install(Ui* ui)
{
    installed = ui;
}

Ui& Ui::instance()
{
    // The fallback is a function-local static that lives until exit; the pointer is read on every
    // call, so an install takes effect at once, even for code holding no reference.
    static UnattendedUi unattended;
    return installed ? *installed : unattended;
}
