#include "mainwindow/ui/AfrmRoostersServices.h"

#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/Standaardprogramma.h"
#include "output/Schermpositie.h"

AfrmRoostersServices::AfrmRoostersServices() = default;
AfrmRoostersServices::~AfrmRoostersServices() = default;

void AfrmRoostersServices::toon_hoofdvenster()
{
    if (!venster) {
        venster = std::make_unique<AfrmRoosters>();
        venster->Form_Load();
    }
    venster->show();
}

void AfrmRoostersServices::scherm_positie_standaard() { Schermpositie::scherm_positie_standaard(); }

int32_t AfrmRoostersServices::open_met_standaardprogramma(const QString& pad)
{
    return Standaardprogramma::open_met_standaardprogramma(pad);
}

// The link to the help viewer comes with its own window; until then help shows nothing.
void AfrmRoostersServices::toon_help(int16_t /*pagina*/, int16_t /*anker*/) {}

// The grid filling, labels, start times, combination count, jump-off and save of the main window
// come with their own work; until then these refresh nothing. The save reports that nothing was
// saved, so `gewijzigd` stays set.
void AfrmRoostersServices::vulrooster(const QString& /*naam*/, FlexGrid& /*grid*/, const QString& /*regel*/,
                                      bool /*melding*/)
{
}
void AfrmRoostersServices::vullabels() {}
void AfrmRoostersServices::bereken_starttijden() {}
void AfrmRoostersServices::toon_aantal_combinaties() {}
void AfrmRoostersServices::bepaal_barrage(const QString& /*naam*/, bool /*tonen*/) {}
bool AfrmRoostersServices::BestandOpslaanOpdracht(bool /*vlag*/, const QString& /*modus*/) { return false; }
