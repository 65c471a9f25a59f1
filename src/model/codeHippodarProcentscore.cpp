/*
 * Turns a score into a percentage of the round maximum held in the class record (rubrieken[].ttd).
 * score_naar_procent maps the score column to a round through the result method.
 * punten_naar_procent then finds the entry's class and divides by that round's maximum. Both
 * functions return the score untouched unless procenten_gevraagd holds: the score is non-empty,
 * rrtp is nonzero and singlesignin is 1.
 */
#include "model/codeHippodarProcentscore.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/codeHippodarRubrieknummer.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"

namespace codeHippodar {

namespace {

bool procenten_gevraagd(const QString& score)
{
    return !score.isEmpty() && roosterinfo.rrtp != 0 && singlesignin == 1;
}

// The round whose percentage score column `kolom` shows for the method; 0 when it shows none.
int16_t omloop_van_kolom(int16_t methode, int16_t kolom)
{
    switch (methode) {
    case 2: case 3: case 8: case 10: case 11: case 17: case 23:
        // Example: for method 2, column 2 maps to round 1 and column 4 to round 2. Method 5 maps
        // only column 2, while methods 6 and 9 also map column 6 to round 3.
        return kolom == 2 ? 1 : kolom == 4 ? 2 : 0;
    case 5:
        return kolom == 2 ? 1 : 0;
    case 6: case 9:
        return kolom == 2 ? 1 : kolom == 4 ? 2 : kolom == 6 ? 3 : 0;
    default:
        return 0;
    }
}

// Scores and maxima may be written with a decimal comma. Swapping it for a point lets
// leading_number read the fraction.
QString met_punt(QString tekst) { return tekst.replace(u',', u'.'); }

} // namespace

QString punten_naar_procent(const QString& score, int16_t inr, int16_t k)
{
    if (!procenten_gevraagd(score))
        return score;
    const double s = conv::leading_number(met_punt(score));

    const int16_t rubriek = rubrieknummer_van_inschrijving(inr);
    if (rubriek < 1 || rubriek > codeRubrieken::MAX_RUBRIEKEN)
        return score;

    // A round outside 1..3 has no maximum: it fares as a maximum of 0.
    double m = 0;
    if (k >= 1 && k <= 3)
        m = conv::leading_number(met_punt(codeRubrieken::rubrieken[static_cast<size_t>(rubriek)].ttd[static_cast<size_t>(k)]));
    // A negative maximum returns the original score, with any comma kept.
    if (m < 0)
        return score;
    // A maximum of 0 gives the score with a point only. score_naar_procent still appends "%" to
    // it.
    if (m == 0)
        return met_punt(score);
    // Example: score "45,5" with maximum "70" gives 100 × 45.5 / 70 = 65, written as "65.00";
    // score_naar_procent turns that into "65.00%".
    return met_punt(conv::format_pattern(100 * s / m, QStringLiteral("0.00")));
}

QString score_naar_procent(QString& score, int16_t methode, int16_t inr, int16_t kolom)
{
    if (!procenten_gevraagd(score))
        return score;
    const int16_t omloop = omloop_van_kolom(methode, kolom);
    if (omloop != 0)
        score = punten_naar_procent(score, inr, omloop) + u'%';
    return score;
}

} // namespace codeHippodar
