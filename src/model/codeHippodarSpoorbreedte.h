#pragma once
// Driving: the carriage's track width from the entry's record and the passage width the rules
// ask on top of it, by driving class, category and the rules in force on the schedule's date.
#include <QString>
#include <cstdint>

namespace codeHippodar {

// Minimum passage width, "/", track width ("145/125"); empty when "spb", "ca" or "mvk" is missing.
QString spoorbreedte_tekst(int32_t inr);

// Track width plus clearance in centimetres, as text; empty when an input is missing.
QString minimale_doorgangsbreedte(int32_t inr);

// Clearance in centimetres (20, 25 or 30) for a date "yyyymmdd", a driving class and a category.
int16_t speling_volgens_reglement(const QString& datum_jjjjmmdd, const QString& klasse, const QString& categorie);

} // namespace codeHippodar
