#pragma once
// What the lower layers need of the main window and of the modules above them. The main window
// registers its implementation at start; tests register their own. Calls made while nothing is
// registered do nothing.
#include <QString>
#include <cstdint>

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // Creates the main window when it does not exist yet and shows it without waiting.
    virtual void toon_hoofdvenster() = 0;
    // Default geometry of the on-screen result window (kept by the screen-output module).
    virtual void scherm_positie_standaard() = 0;
    // Opens the file with the program the system associates with its type and reports a failure
    // itself; above 32 for success, else 0. The main window provides it.
    virtual int32_t open_met_standaardprogramma(const QString& /*pad*/) { return 0; }
    // The value of the check box "Bij prijswinnaars de rang en scores verbergen" (1 = checked).
    virtual int chkRangEnScoresVerbergen_value() { return 0; }
};

void register_main_window_services(MainWindowServices* services);
MainWindowServices* main_window_services();
