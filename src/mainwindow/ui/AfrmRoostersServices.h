#pragma once
// The main window's side of the services that the lower layers call upward.
#include "core/MainWindowServices.h"

#include <memory>

class AfrmRoosters;

class AfrmRoostersServices : public MainWindowServices {
public:
    AfrmRoostersServices();
    ~AfrmRoostersServices() override;

    void toon_hoofdvenster() override;
    void scherm_positie_standaard() override;
    int32_t open_met_standaardprogramma(const QString& pad) override;
    // The import/export timer comes with the start list in the grid; until then the switch is
    // only kept.
    void AfrmRoosters_timers_enabled(bool aan) override { timers_aan = aan; }
    bool AfrmRoosters_timers_enabled() const override { return timers_aan; }

    AfrmRoosters* hoofdvenster() const { return venster.get(); }

private:
    std::unique_ptr<AfrmRoosters> venster;
    bool timers_aan = true;
};
