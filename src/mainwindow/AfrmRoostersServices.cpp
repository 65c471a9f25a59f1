/*
 * Creates the main roster window on the first request and runs its Form_Load once; every call
 * shows that same window, and screen positioning goes straight to Schermpositie.
 */
#include "mainwindow/AfrmRoostersServices.h"

#include "mainwindow/AfrmRoosters.h"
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
