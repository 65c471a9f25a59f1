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
    void toon_help(int16_t pagina, int16_t anker) override;

    AfrmRoosters* hoofdvenster() const { return venster.get(); }

private:
    std::unique_ptr<AfrmRoosters> venster;
};
