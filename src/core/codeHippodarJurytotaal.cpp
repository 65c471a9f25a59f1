#include "core/codeHippodarJurytotaal.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"

#include <QHash>
#include <array>

namespace codeHippodar {

namespace {

constexpr int MAX_JURYLEDEN = 5;

// The judges' totals of the detail strings read last. Every dressage output asks each ranked
// entry's totals several times (sort keys, decimals, the judges' columns), each time of a string
// of a hundred items. A string is known by its text, which the entry keeps: held here, its
// characters can neither change nor be freed, so the same data and size are the same string; a
// stored result is a new string and is read afresh.
struct Totalen {
    QString detail;
    std::array<QString, MAX_JURYLEDEN + 1> totaal; // judge 1..5
};

const Totalen& totalen_van(const QString& detail)
{
    thread_local QHash<const QChar*, Totalen> gelezen;
    const auto gevonden = gelezen.constFind(detail.constData());
    if (gevonden != gelezen.cend() && gevonden->detail.size() == detail.size())
        return *gevonden;
    if (gelezen.size() >= 2 * (MAX_INSCHRIJVINGEN + 1))
        gelezen.clear();
    Totalen t;
    t.detail = detail;
    for (int j = 1; j <= MAX_JURYLEDEN; ++j)
        t.totaal[size_t(j)] = laatste_waarde(QString::number(j) + QStringLiteral("_s"), detail, TAB.front()).replace(u',', u'.');
    return *gelezen.insert(detail.constData(), std::move(t));
}

} // namespace

QString haal_puntentotaal_jury(int inr, int jurylid)
{
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN)
        return {};
    // The detail store keeps each entry's string in juryscoresregels; read it where it lives.
    const QString& detail = juryscoresregels[static_cast<size_t>(inr)];
    if (detail.isEmpty())
        return {};
    // The last matching item wins.
    if (jurylid >= 1 && jurylid <= MAX_JURYLEDEN)
        return totalen_van(detail).totaal[size_t(jurylid)];
    return laatste_waarde(QString::number(jurylid) + QStringLiteral("_s"), detail, TAB.front()).replace(u',', u'.');
}

} // namespace codeHippodar
