#pragma once
// The columns of an entry's own data in the start list and the result, head number to flag: which
// ones the publication settings switch on, in table order, for the printed rows and the rich-text
// tables alike.
#include "output/codeAfdrukkolommen.h"

#include <vector>

namespace Deelnemerkolommen {

using codeAfdrukkolommen::Kolom;

// In table order. The back number only where the table has one (the result); the horse's sex, age
// and sire only on one-line rows.
std::vector<Kolom> aan(bool met_rugnummer);

// The shares of the page width the names take in a printed row.
struct Aandelen {
    int ruiter = 23;
    int paard = 21;
};

// The same columns into a printed row: the names and places share what the page leaves, the others
// take the width of a sample. A driving schedule's category sample is a team ("2-span").
void deel_in(codeAfdrukkolommen::Kolomindeling& indeling, bool met_rugnummer, Aandelen aandelen, bool menner);

} // namespace Deelnemerkolommen
