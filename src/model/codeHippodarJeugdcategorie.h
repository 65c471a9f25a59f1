#pragma once
// The youth age category of an entry's rider in a rubric-based schedule, from the birth date, the
// class date, the class's discipline and the category of the horse or pony.
#include <QString>
#include <cstdint>

namespace codeHippodar {

// "JO9", "JO12", "JO15", "JO19", "JO22" or empty; only when the header's "rulcat" is 1.
QString bepaal_jeugdcategorie(int32_t inr);

// The sort index "0" to "6" of the same age band, or empty.
QString bepaal_jeugdcategorie_index(int32_t inr);

} // namespace codeHippodar
