#pragma once
// The scoring table of a jumping or driving round: a one-letter code per result method and round,
// and the table kind name every caller derives from it.
#include <QString>
#include <cstdint>

namespace codeSoortTabel {

// "S" style jumping, "J" young horses, "A" table A, "P" points, "C" table C, or "" for no jumping
// table (dressage methods, methods outside 0..23, rounds a method has no table for).
QString soort_tabel(int16_t methode, int16_t omloop);

// The table kind of a letter: "rijstijl", "jongepaarden s8" / "jongepaarden 281" (by the article
// code, any letter case), "tabel A", "punten", "tabel C", or "".
QString tabelsoort_van_letter(const QString& tabelletter, const QString& artikelcode);

} // namespace codeSoortTabel
