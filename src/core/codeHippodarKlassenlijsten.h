#pragma once
// The discipline codes of the organisation and, per discipline, its level codes in the order in
// which ranking groups are formed and printed. Each list is codes separated by single blanks.
#include <QString>

namespace codeHippodar {

extern QString disciplinelijst;
extern QString klassen_alle; // also for a discipline without a list of its own
extern QString klassen_d;
extern QString klassen_ad;
extern QString klassen_s;
extern QString klassen_md;
extern QString klassen_mv;
extern QString klassen_e;

// Rewrites the lists for `organisatie` and `versieper01042022`; an organisation without lists of its
// own keeps the lists as they were.
void vul_klassenlijsten();

void reset_klassenlijsten();

} // namespace codeHippodar
