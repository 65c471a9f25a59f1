#include "model/codeHippodarDressuurRekenmachine.h"

#include <QHash>

namespace codeHippodar {

namespace {
QHash<QString, DressuurRekenmachineMaker>& makers()
{
    static QHash<QString, DressuurRekenmachineMaker> tabel;
    return tabel;
}
} // namespace

void registreer_dressuur_rekenmachine(const QString& soort, DressuurRekenmachineMaker maker)
{
    if (maker)
        makers().insert(soort.toUpper(), maker);
    else
        makers().remove(soort.toUpper());
}

std::unique_ptr<DressuurRekenmachine> maak_dressuur_rekenmachine(const QString& soort)
{
    const DressuurRekenmachineMaker maker = makers().value(soort.toUpper());
    return maker ? maker() : nullptr;
}

} // namespace codeHippodar
