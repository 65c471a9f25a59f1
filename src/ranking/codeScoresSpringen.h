#pragma once
// The per-entry jumping and driving score strings (`springresultaat`), held in
// codeHippodar::scoresregels: TAB-separated key:value items whose keys end in the round digit
// ("r_eindtot2"), obstacle keys with the round and the obstacle ("r_hins_2_7"), and the entry's
// note "not" shared by all rounds.
#include <QString>
#include <array>
#include <cstdint>

namespace codeScoresSpringen {

// One round of one entry's score string as fields; an empty text means absent.
struct tSCORESSPRINGEN {
    QString wvr, wvr_x5;
    QString hez, hez_x4;
    QString alg, alg_x1;
    QString stijltot;
    QString wvr1tt, wvr2tt, wvr3tt, wvr4tt, wvr5tt, hez1tt, hez2tt, hez3tt, hez4tt, alg1tt, alg2tt;
    // "X" when the criterion's ticked columns hold that column digit.
    QString wvr1tt_1, wvr1tt_2, wvr1tt_3, wvr2tt_1, wvr2tt_2, wvr2tt_3, wvr3tt_1, wvr3tt_2, wvr3tt_3,
        wvr4tt_1, wvr4tt_2, wvr4tt_3, wvr5tt_1, wvr5tt_2, wvr5tt_3, hez1tt_1, hez1tt_2, hez1tt_3,
        hez2tt_1, hez2tt_2, hez2tt_3, hez3tt_1, hez3tt_2, hez3tt_3, hez4tt_1, hez4tt_2, hez4tt_3,
        alg1tt_1, alg1tt_2, alg1tt_3, alg2tt_1, alg2tt_2, alg2tt_3;
    QString tiptop;
    QString punten, sprftn, tijdftn, ftntot, eindtot, tijd, straftijd, eindtijd;
    // Per obstacle 1..16; element 0 stays empty.
    std::array<QString, 17> hinp, hins, hint, hino;
    QString jaa, jkw, jge, jwv, jongtot;
};

// Stores the string as the entry's score string; an entry number outside 0..4000 stores nothing.
void zet_scoresregel(int32_t inr, const QString& scoresregel);

// The entry's score string; empty when none is stored or the entry number is outside 0..4000.
QString haal_scoresregel(int32_t inr);

// Removes every key of the round, current and legacy, and stores the string; the note and the
// other rounds stay.
void wis_scores_springen(int32_t inr, int16_t ronde);

// Whether the string holds jumping detail of the round: a plain, case-sensitive substring test
// that looks past item boundaries, as the older strings require.
bool heeft_scores_springen(int32_t inr, int16_t ronde);

// One round of the entry's score string as a record.
tSCORESSPRINGEN haal_scores_springen(int32_t inr, int16_t ronde);

} // namespace codeScoresSpringen
