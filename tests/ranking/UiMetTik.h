#pragma once
// A scripted Ui that lets a test act while a message box is open, as a timer tick would.
#include "support/ScriptedUi.h"

#include <functional>

struct UiMetTik : ScriptedUi {
    std::function<void()> tijdens_box;
    int msgbox(const QString& prompt, int buttons, const QString& title) override
    {
        if (tijdens_box)
            tijdens_box();
        return ScriptedUi::msgbox(prompt, buttons, title);
    }
};
