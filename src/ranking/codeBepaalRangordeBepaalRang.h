#pragma once
// Rank labels and prizes of the sorted sort table (core/codeHippodarSorteertabel.h).
#include <QString>
#include <cstdint>
#include <functional>

namespace codeBepaalRangorde {

// Writes the rank label into column 1 and the prize text into column 2 of every row of the sort
// table, as sorted for the result method: tied rows share a label, unranked rows (out of
// competition, a status code or no result as main key) get "x", prizes come from the header's
// prize tables and tied rows share theirs. With blanco_herhalingen a label repeated from the row
// above is emptied. The label setting is the header's rdubprijs (0, 1 or 2; any other labels as 0).
void bepaal_rang(int16_t methode, int16_t aantal_prijzen, bool blanco_herhalingen);

// The same with the prize table (1 or 2) of each sort-table row given by the caller, which may know
// the rows' classes already.
void bepaal_rang(int16_t methode, int16_t aantal_prijzen, bool blanco_herhalingen,
                 const std::function<int16_t(int rij)>& prijstabel_van_rij);

// The prize table of a sort-table row: 2 in a rubric-based schedule whose entry's class has prize
// group "2", else 1.
int16_t prijstabel_van_rij(int rij);

// The prize of a prize number from table 1 (rprijs) or 2 (r2prijs): its entry, or the last filled
// entry of the table when that is empty; an amount with two decimals and ".", any other text as
// it stands.
QString prijs_van_plaats(int16_t prijsnummer, int16_t tabel);

} // namespace codeBepaalRangorde
