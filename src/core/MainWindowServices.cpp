#include "core/MainWindowServices.h"

namespace {
MainWindowServices* registered = nullptr;
}

void register_main_window_services(MainWindowServices* services) { registered = services; }
MainWindowServices* main_window_services() { return registered; }
