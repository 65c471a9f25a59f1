#pragma once
// The hourglass pointer for the life of a scope: on when made, off when the scope ends, whichever way.
#include "platform/Ui.h"

class Zandloper {
public:
    Zandloper() { Ui::instance().set_hourglass(true); }
    ~Zandloper() { Ui::instance().set_hourglass(false); }
    Zandloper(const Zandloper&) = delete;
    Zandloper& operator=(const Zandloper&) = delete;
};
