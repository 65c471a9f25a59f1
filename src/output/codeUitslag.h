#pragma once
// What every result output shares: the ranking groups of the open schedule, who wins a prize, the
// walk over the groups that decides which entries a result lists, and a judge's score as printed.
#include <QString>
#include <cstdint>

namespace codeUitslag {

// Fills codeHippodar::groepen with the ranking groups of the open schedule: the class titles of a
// rubric-based schedule, else the class and category divisions combined. Returns the last index
// used, -1 when there is no group.
int16_t bepaal_uitslaggroepen();

// Whether a ranked entry with this rank label wins a prize: not "x", and its leading number (0
// when it has none) at most the prize places.
bool is_prijswinnaar(const QString& rang, int16_t aantal_prijzen);

// Whether the result is listed in start order, without ranking: the result selector 5 or a
// schedule whose header says so (rmeet 1).
bool in_startvolgorde();

// One ranked group, or in start order one block of a result method.
struct Uitslagblok {
    int16_t groep = 0;          // index in groepen (ranked form)
    int16_t laatste_groep = -1; // the last index of groepen
    QString groepsleutel;
    int16_t aantal_gestart = 0;
    int16_t aantal_te_gaan = 0;
    int16_t aantal_prijzen = 0;
    int16_t methode = 0;
    int16_t mex = 0;
    int16_t max_decimalen = 0; // of the judges' totals of the block
};

// One entry a result lists.
struct Uitslagregel {
    int16_t rij = 0; // row of the schedule grid
    int16_t inr = 0;
    int16_t mex = 0;
    QString rang;    // rank label; in start order the grid's start cell
    QString prijs;   // prize text of the place as the ranking gives it; empty in start order
    bool hc = false;
    bool prijswinnaar = false;
};

// What an output does with the walk. Blocks are never empty of their begin and end calls.
class Uitslaguitvoer {
public:
    virtual ~Uitslaguitvoer() = default;
    virtual void blok_begin(const Uitslagblok& blok) = 0;
    // Once per ranked group, before its first entry outside the prize places (also when that
    // entry is then left out); only in a group with prize places.
    virtual void scheiding() = 0;
    virtual void regel(const Uitslagblok& blok, const Uitslagregel& regel) = 0;
    virtual void blok_einde(const Uitslagblok& blok) = 0;
    // Whether each ranked group also gets every judge's ranks (bepaal_RangPerJury) before its rows.
    virtual bool rangen_per_jury() const { return false; }
};

// Walks the result of the open schedule by the output settings' result selector: in start order
// one block per result method with every entry of that method, else every group ranked afresh
// (HC entries ranked when deelnemersmethc is set) with the selector's stop and skip rules. HC
// entries are listed only with deelnemersmethc. Without `waarschuwen` (runs nobody watches) the
// ranking shows no warnings.
void uitslag_doorlopen(Uitslaguitvoer& uitvoer, bool waarschuwen = true);

// Judge j's total of an entry as the results print it: a percentage of the entry's own test
// ("0.000") when the schedule asks for percentages (rujno 1) and the test is not a freestyle, then
// max_decimalen decimals (none when below 1) and the system's decimal sign. A test maximum of 0 or
// less leaves the total as stored.
QString juryscore_tekst(int16_t inr, int16_t jurylid, int16_t max_decimalen);

// While one is held, juryscore_tekst fetches each entry's test only once. Held by a result run
// over its entries; the tests must not change meanwhile.
class Proevenbeurt {
public:
    Proevenbeurt();
    ~Proevenbeurt();
    Proevenbeurt(const Proevenbeurt&) = delete;
    Proevenbeurt& operator=(const Proevenbeurt&) = delete;
};

} // namespace codeUitslag
