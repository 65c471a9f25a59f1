#pragma once
// Dressage results across a schedule: the judges' points check before a result goes out, and the
// recalculation of every entry when the schedule's score notation changes.
#include <QString>
#include <cstdint>

namespace codeBerekenDressuur {

// Before a dressage result goes out: lists the entries that some but not all judges have marked in
// the calculator and asks whether to go on. False only when the secretary cancels; jumping and
// driven-obstacle schedules pass at once. The caller's name is not used.
bool controleer_jurypunten_compleet(const QString& aanroeper);
// The entries that some but not all judges have marked, one line each (CR LF before each), as the
// question lists them; empty when there are none or the schedule is jumping or driven obstacles.
// Timers use it to report without asking.
QString jurypunten_onvolledig();

// "absoluut", "gemiddeld", "procenten" for the notations 0, 1, 2; "" for any other.
QString notatienaam(int16_t notatie);

// Brings every entry of the schedule grid into the notation now in roosterinfo: an entry with
// stored marks is recomputed by the calculator of its test (none shown, nothing asked), one without
// them is converted cell by cell from vorige to nieuwe when converteren is set. Rows with a status
// code in the first score cell stay as they are. The import/export timer is off meanwhile.
void herbereken_dressuur(bool converteren, int16_t vorige_notatie, int16_t nieuwe_notatie);

// The content of score cell a(k) (k = 1 final score, 2 and 3 tie-break values, 4 the first judge's
// score) of that schedule-grid row brought from one notation (by name) into another; maximum is the
// test's maximum points, juryleden the number of judges. The caller writes it into the cell.
QString converteer_notatie(int rij, int k, const QString& van, const QString& naar, int maximum, int juryleden);

} // namespace codeBerekenDressuur
