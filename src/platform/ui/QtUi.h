/*
 * Declares the Qt-backed Ui: every member overrides the Ui interface, and its one piece of state
 * is whether the wait cursor is on.
 */
#pragma once
// The Ui of the running program: Qt's message and input boxes, file, colour, folder and page-setup
// dialogs, modal dialogs and the wait cursor.
#include "platform/Ui.h"

class QtUi : public Ui {
public:
    // By default the box has only an OK button, and its empty title becomes the application name.
    int msgbox(const QString& prompt, int buttons = vb::vbOKOnly, const QString& title = {}) override;
    QString inputbox(const QString& prompt, const QString& title = {},
                     const QString& default_text = {}) override;
    int show_modal(QDialog& dialog) override;
    void set_hourglass(bool on) override;
    // Reports the flag set_hourglass keeps, not the cursor Qt shows, so an override cursor set
    // elsewhere is not seen here.
    bool hourglass() const override { return hourglass_; }
    void doevents() override;
    void beep() override;
    std::optional<QString> open_file(QWidget* owner, const QString& title, const QString& file_name,
                                     const QString& folder, const QString& filter) override;
    std::optional<QString> save_file(QWidget* owner, const QString& title, const QString& file_name,
                                     const QString& filter) override;
    std::optional<int32_t> choose_colour(const QString& title, int32_t colour, bool custom_colours) override;
    QString choose_folder(const QString& prompt) override;
    std::optional<int16_t> printer_setup(QWidget* owner, int16_t orientation) override;

private:
    // True between set_hourglass(true) and set_hourglass(false); it keeps the calls to Qt's
    // override cursor paired.
    bool hourglass_ = false;
};
