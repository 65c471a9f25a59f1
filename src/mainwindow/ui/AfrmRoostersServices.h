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
    void vulrooster(const QString& naam, FlexGrid& grid, const QString& regel, bool melding) override;
    void vullabels() override;
    void bereken_starttijden() override;
    void toon_aantal_combinaties() override;
    void bepaal_barrage(const QString& naam, bool tonen) override;
    bool BestandOpslaanOpdracht(bool vlag, const QString& modus) override;

    AfrmRoosters* hoofdvenster() const { return venster.get(); }

private:
    std::unique_ptr<AfrmRoosters> venster;
};
