/*
 * Keeps one set of follow-on calls, each starting as a no-op. Modules overwrite entries through
 * vervolgaanroepen(), and reset_vervolgaanroepen restores every no-op.
 */
#include "files/codeRoosterbestandVervolgaanroepen.h"

namespace codeRoosterbestand {
namespace {

Vervolgaanroepen niets_doen()
{
    Vervolgaanroepen v;
    v.bereken_starttijden = [] {};
    v.toon_aantal_combinaties = [] {};
    v.bepaal_barrage = [](const QString&, bool) {};
    // Defaults to false, so without a connected module no Cancel is ever reported.
    v.check_op_missende_scores = [](int) { return false; };
    v.publiceer_monitorbestanden = [] {};
    v.publiceer_web_uitslag = [](const QString&) {};
    v.ringmeester_verwijder_exportbestand = [] {};
    v.ringmeester_make_export_file = [] {};
    v.ringmeester_check_for_mutations = [] {};
    return v;
}

Vervolgaanroepen aanroepen = niets_doen();

} // namespace

Vervolgaanroepen& vervolgaanroepen() { return aanroepen; }

void reset_vervolgaanroepen() { aanroepen = niets_doen(); }

} // namespace codeRoosterbestand
