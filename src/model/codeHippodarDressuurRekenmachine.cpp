/*
 * Keeps a registry of dressage calculators keyed by the upper-cased test type, so callers find a
 * maker or a judges' values function by type alone.
 */
#include "model/codeHippodarDressuurRekenmachine.h"

#include "core/codeHippodar.h"
#include "model/tROOSTERINFO.h"

#include <QHash>
#include <algorithm>

namespace codeHippodar {

namespace {

struct Registratie {
    DressuurRekenmachineMaker maker = nullptr;
    DressuurJurywaardenFunctie jurywaarden = nullptr;
};

QHash<QString, Registratie>& registraties()
{
    // A function-local static is built on first use, so registrations made at start never meet an
    // unbuilt table.
    static QHash<QString, Registratie> tabel;
    return tabel;
}

} // namespace

void registreer_dressuur_rekenmachine(const QString& soort, DressuurRekenmachineMaker maker,
                                      DressuurJurywaardenFunctie jurywaarden)
{
    // Registering null for both removes the type, so no entry with two nulls stays behind.
    if (maker || jurywaarden)
        registraties().insert(soort.toUpper(), {maker, jurywaarden});
    else
        registraties().remove(soort.toUpper());
}

std::unique_ptr<DressuurRekenmachine> maak_dressuur_rekenmachine(const QString& soort)
{
    // An unknown type gives a default Registratie with a null maker, hence nullptr.
    const DressuurRekenmachineMaker maker = registraties().value(soort.toUpper()).maker;
    return maker ? maker() : nullptr;
}

DressuurJurywaardenFunctie dressuur_jurywaarden(const QString& soort)
{
    return registraties().value(soort.toUpper()).jurywaarden;
}

DressuurRekenomgeving dressuur_rekenomgeving()
{
    // The schedule's judge count is clamped to 0..5 (7 gives 5, -1 gives 0).
    return {std::clamp<int>(roosterinfo.rajl, 0, 5), rekenmachine_focus == 1};
}

} // namespace codeHippodar
