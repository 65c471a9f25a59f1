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
