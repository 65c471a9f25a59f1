/*
 * Fills the hooks through which opening and saving a schedule reach other modules, so that the
 * file code need not include them. Each hook is a lambda or function that forwards to the main
 * window services, the ranking check, or the monitor and web publication modules.
 */
#include "mainwindow/codeRoosterbestandVervolgkoppeling.h"

#include "core/MainWindowServices.h"
#include "files/codeRoosterbestandVervolgaanroepen.h"
#include "publication/codeMonitor.h"
#include "publication/codeWebPublicatie.h"
#include "ranking/codeBepaalRangordeMissendeScores.h"

namespace codeRoosterbestand {

void verbind_vervolgaanroepen()
{
    Vervolgaanroepen& v = vervolgaanroepen();
    // The services are looked up each time the hook runs, not when it is connected, so they must
    // exist by the first call rather than by this one.
    v.bereken_starttijden = [] { main_window_services().bereken_starttijden(); };
    v.toon_aantal_combinaties = [] { main_window_services().toon_aantal_combinaties(); };
    v.bepaal_barrage = [](const QString& aanroeper, bool tonen) { main_window_services().bepaal_barrage(aanroeper, tonen); };
    // The check's result is passed back to the file code unchanged.
    v.check_op_missende_scores = [](int knoppen) { return codeBepaalRangorde::check_op_missende_scores(knoppen); };
    // Taken as a plain function, with no wrapper.
    v.publiceer_monitorbestanden = codeMonitor::publiceer_monitorbestanden;
    // The text argument goes unused; the web result is published for the main window's owner
    // instead.
    v.publiceer_web_uitslag = [](const QString&) {
        codeWebPublicatie::publiceer_web_uitslag(main_window_services().hoofdvenster_eigenaar());
    };
}

} // namespace codeRoosterbestand
