#include "core/codeHippodarTekstverwerker.h"

#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "platform/Shell.h"

namespace codeHippodar {

void start_tekstverwerker(const QString& bestand)
{
    if (!tekstverwerker.isEmpty()) {
        // The document goes as one argument, whatever characters its path holds.
        Shell::instance().start_program(tekstverwerker, {bestand});
        return;
    }
    main_window_services().open_met_standaardprogramma(bestand);
}

} // namespace codeHippodar
