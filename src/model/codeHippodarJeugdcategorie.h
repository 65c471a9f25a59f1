#pragma once
// The youth age category of an entry's rider in a rubric-based schedule, from the birth date, the
// class date, the class's discipline and the category of the horse or pony.
#include <QString>
#include <cstdint>

namespace codeHippodar {

// "JO9", "JO12", "JO15", "JO19", "JO22" or empty; only when the header's "rulcat" is 1.
QString bepaal_jeugdcategorie(int32_t inr);

// Whether the header line asks for youth categories ("rulcat" is 1). The header line of a large
// schedule is long: a loop over the rows reads it once and passes the answer on.
bool jeugdcategorieen_gevraagd();
QString bepaal_jeugdcategorie(int32_t inr, bool gevraagd);

// The sort index "0" to "6" of the same age band, or empty.
QString bepaal_jeugdcategorie_index(int32_t inr);

} // namespace codeHippodar
