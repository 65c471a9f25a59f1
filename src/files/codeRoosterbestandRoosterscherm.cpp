/*
 * Keeps one registered main window in a file-level pointer. roosterscherm() hands it out and stops
 * the program when none is registered.
 */
#include "files/codeRoosterbestandRoosterscherm.h"

#include <QtGlobal>

namespace codeRoosterbestand {
namespace {
Roosterscherm* geregistreerd = nullptr;
}

void registreer_roosterscherm(Roosterscherm* scherm) { geregistreerd = scherm; }

Roosterscherm& roosterscherm()
{
    if (!geregistreerd)
        qFatal("No main window registered for opening and saving schedules (registreer_roosterscherm)");
    return *geregistreerd;
}

} // namespace codeRoosterbestand
