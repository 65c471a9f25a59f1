/*
 * Holds one registered MainWindowServices pointer; registering again replaces it, and asking
 * before any registration stops the program.
 */
#include "core/MainWindowServices.h"

#include <QtGlobal>

namespace {
MainWindowServices* registered = nullptr;
}

void register_main_window_services(MainWindowServices* services) { registered = services; }

MainWindowServices& main_window_services()
{
    if (!registered)
        qFatal("Main-window services used before the main window registered them");
    return *registered;
}
