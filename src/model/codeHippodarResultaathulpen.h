#pragma once
// Small helpers the result outputs, the start-order operations and the row markers share.
#include <QString>
#include <cstdint>

struct tROOSTERINFO;

namespace codeHippodar {

// Whether a result output shows the per-judge score columns.
bool toon_juryscores(const tROOSTERINFO& info);

// The key by which the start list is ordered by jumping height, pony category and youth category
// ("1.20Z9", "95D9"; "999Z9" for an entry whose class has no height).
QString sorteersleutel_categorie(int32_t inr);

// Whether the performance class (blanks removed) occurs anywhere in the list, without regard to
// case. A plain substring test: "M" is found in "ZM".
bool prestatieklasse_in_lijst(const QString& prestatieklasse, const QString& lijst);

} // namespace codeHippodar
