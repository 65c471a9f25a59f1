#pragma once
// What the rich-text start list and result build alike: the cells of an entry's own data, the
// heading's lines of ring, date and start time, and the second line of a two-line row.
#include "output/codeAfdrukkolommen.h"

#include <QString>
#include <functional>
#include <vector>

namespace codeRTF {

struct Lijstcel {
    codeAfdrukkolommen::Kolom soort;
    int k = 0; // score, judge or total column number
};

// The cells of an entry's own data, head number to flag, in table order (see Deelnemerkolommen).
std::vector<Lijstcel> deelnemercellen(bool met_rugnummer);

// The heading text, then the ring and, when the settings ask for them, the date and the start time,
// each on a line of its own (BEL ends a line).
QString lijstkop(const QString& titel);

// A second line: empty cells but for rider and horse, and per judge what `jury` gives; `blanco`
// leaves every cell empty after its Tab.
QString tweede_regel(const std::vector<Lijstcel>& cellen, const QString& ruiter, const QString& paard, bool blanco,
                     const std::function<QString(int)>& jury);

} // namespace codeRTF
