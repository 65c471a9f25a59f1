#pragma once
// Work that opening and saving a schedule hands on to the modules that do it: the start times,
// counts and jump-off of the main window's labels, the missing-score check, the publications and
// the ring-master exchange. Each call has this one place; it does nothing until its module
// connects it.
#include <QString>
#include <functional>

namespace codeRoosterbestand {

struct Vervolgaanroepen {
    std::function<void()> bereken_starttijden;
    std::function<void()> toon_aantal_combinaties;
    std::function<void(const QString& aanroeper, bool tonen)> bepaal_barrage;
    // Shows the rows with incomplete penalties; True when Cancel was chosen.
    std::function<bool(int knoppen)> check_op_missende_scores;
    // The start list and result monitor files, each when its box is ticked.
    std::function<void()> publiceer_monitorbestanden;
    std::function<void(const QString& aanroeper)> publiceer_web_uitslag;
    std::function<void()> ringmeester_verwijder_exportbestand;
    std::function<void()> ringmeester_make_export_file;
    std::function<void()> ringmeester_check_for_mutations;
};

// The connected calls; every one that no module connected does nothing.
Vervolgaanroepen& vervolgaanroepen();
// Back to doing nothing (tests).
void reset_vervolgaanroepen();

} // namespace codeRoosterbestand
