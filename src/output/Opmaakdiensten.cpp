/*
 * Holds a single registered pointer to the layout services. Registering again replaces it, and
 * this code never frees it.
 */
#include "output/Opmaakdiensten.h"

#include <QtGlobal>

namespace {
Opmaakdiensten* geregistreerd = nullptr;
}

void registreer_opmaakdiensten(Opmaakdiensten* diensten)
{
    geregistreerd = diensten;
}

Opmaakdiensten& opmaakdiensten()
{
    if (!geregistreerd)
        qFatal("Layout dialogs asked for before the program registered them");
    return *geregistreerd;
}
