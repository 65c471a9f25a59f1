#pragma once
// The sort keys of a ranked entry per result method (columns 4 to 9 of the sort table), and the
// order in which the ranking sorts them.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace codeBepaalRangorde {

// What one row's keys are made of.
struct Rijscores {
    int32_t inr = 0;          // entry number; outside 1..4000 its score string and class read empty
    std::array<QString, 7> a; // score cells 1..6 of the schedule grid, trimmed (element 0 unused)
    std::array<QString, 7> b; // extra columns 1..6, trimmed (element 0 unused)
    QString proefsoort;       // the type of the entry's dressage test (dressage methods only)
};

// What holds for every row of a ranking run.
struct Sleutelinstellingen {
    int16_t methode = 0;
    int16_t mex = 0;          // tie-break setting
    QString jurypart;         // carries the young-horse article code
    int16_t zonder_tijd = 0;  // not 0: the round-1 time keys stay empty
};

// Methods 0, 7, 12, 13 and 15: their keys read the entry's dressage test.
bool is_dressuurmethode(int16_t methode);

// Key columns 4 to 9 of a row; a method outside 0..23 gives none.
std::array<QString, 6> rangsleutels(const Rijscores& rij, const Sleutelinstellingen& instellingen);

struct Kolomsortering {
    int16_t kolom;
    bool aflopend;
};

// The column sorts of a method, least significant key first; the final sort on column 3 is not
// included.
std::vector<Kolomsortering> sorteervolgorde(int16_t methode, const QString& jurypart);

} // namespace codeBepaalRangorde
