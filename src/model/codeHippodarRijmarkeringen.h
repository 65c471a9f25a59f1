#pragma once
// The markers of an entry for the discipline of the open schedule: out of competition (HC),
// coupe, selected, imp and reserve, and the short texts the grid and the outputs append to a name.
#include <QString>
#include <cstdint>

struct tROOSTERINFO;

namespace codeHippodar {

// The HC mark of an entry's record: "", "HC" (by the discipline flag), "(HC)" (out of competition
// in this schedule) or "()" (explicitly not out of competition in this schedule).
QString bepaal_hc(const tROOSTERINFO& info, const QString& regelrecord);
QString hc_markering(const tROOSTERINFO& info, const QString& regelrecord);

// Per entry number 0..4000; an entry number outside that range has no markers.
bool is_hc(const tROOSTERINFO& info, int32_t inr);
QString hc_toevoeging(const tROOSTERINFO& info, int32_t inr);       // " (HC)"
bool is_coupe(const tROOSTERINFO& info, int32_t inr);
QString coupe_markering(const tROOSTERINFO& info, int32_t inr);     // "*"
bool is_geselecteerd(const tROOSTERINFO& info, int32_t inr);
QString selectie_markering(const tROOSTERINFO& info, int32_t inr);  // " (sel)"
bool is_imp(const tROOSTERINFO& info, int32_t inr);
QString imp_markering(const tROOSTERINFO& info, int32_t inr);       // " (imp)"
bool is_reserve(const tROOSTERINFO& info, int32_t inr);
QString reserve_markering(const tROOSTERINFO& info, int32_t inr);   // " (res)"

// HC, selection and imp texts in that order (never the coupe or reserve text).
QString markeringen(const tROOSTERINFO& info, int32_t inr);

} // namespace codeHippodar
