#pragma once
// The Ui of the running program: Qt's message and input boxes, modal dialogs and the wait cursor.
#include "platform/Ui.h"

class QtUi : public Ui {
public:
    int msgbox(const QString& prompt, int buttons = vb::vbOKOnly, const QString& title = {}) override;
    QString inputbox(const QString& prompt, const QString& title = {},
                     const QString& default_text = {}) override;
    int show_modal(QDialog& dialog) override;
    void set_hourglass(bool on) override;
    void doevents() override;

private:
    bool hourglass_ = false;
};
