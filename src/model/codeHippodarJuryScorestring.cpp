/*
 * Keeps each entry's dressage score detail in the shared juryscoresregels array, indexed by entry
 * number. The schedule number is written into the detail but ignored when reading, clearing or
 * testing, so an entry holds a single detail whichever schedule wrote it.
 */
#include "model/codeHippodarJuryScorestring.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"

namespace codeHippodar {
namespace {

// The entry's element, or nullptr for an entry number outside the array.
QString* element(int16_t inr)
{
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN)
        return nullptr;
    return &juryscoresregels[inr];
}

} // namespace

void zet_scores_dressuur(int16_t inr, int16_t roosternummer, const QString& items)
{
    QString* detail = element(inr);
    if (!detail)
        return;
    detail->clear();
    if (!items.isEmpty())
        *detail = QString::number(roosternummer) + TAB + items + QChar(7);
}

QString haal_scores_dressuur(int16_t inr, int16_t /*roosternummer*/)
{
    const QString* detail = element(inr);
    return detail ? *detail : QString();
}

void wis_scores_dressuur(int16_t inr, int16_t /*roosternummer*/)
{
    if (QString* detail = element(inr))
        detail->clear();
}

bool heeft_scores_dressuur(int16_t inr, int16_t /*roosternummer*/)
{
    const QString* detail = element(inr);
    return detail && !detail->isEmpty();
}

void kleur_rekenmachine(QWidget* /*rekenmachine*/) {}

void na_opslag_springen() {}

} // namespace codeHippodar
