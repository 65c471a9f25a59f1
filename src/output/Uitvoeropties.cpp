/*
 * Keeps the current output kind and opens the options dialog through a function the window library
 * registers; after it returns, the user's answer is read from codeHippodar::geannuleerd.
 */
#include "output/Uitvoeropties.h"

#include "core/codeHippodar.h"

#include <QtGlobal>

namespace Uitvoeropties {

QString uitvoersoort;

namespace {
UitvoeroptiesVenster uitvoeropties_venster = nullptr;
}

void registreer_uitvoeropties_venster(UitvoeroptiesVenster opener)
{
    uitvoeropties_venster = opener;
}

bool toon_uitvoeropties(const QString& soort, QWidget* eigenaar)
{
    // qFatal ends the program, so registration must happen before the first output asks for the
    // dialog.
    if (!uitvoeropties_venster)
        qFatal("The output options dialog was asked for before the window library registered it");
    uitvoersoort = soort;
    uitvoeropties_venster(eigenaar);
    return !codeHippodar::geannuleerd;
}

void reset_uitvoersoort()
{
    uitvoersoort.clear();
}

} // namespace Uitvoeropties
