#include "output/codeUitslag.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "model/codeHippodarGroepsindelingen.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"

namespace codeUitslag {

int16_t bepaal_uitslaggroepen()
{
    using namespace codeHippodar;
    int16_t laatste = -1;
    if (singlesignin == 1) {
        codeRubrieken::rubriek_titels(roosterinfo, groepen, laatste);
        return laatste;
    }
    int16_t klassen = -1, categorieen = -1;
    bepaal_klassen_indeling(roosterinfo, klassen_indeling, klassen);
    bepaal_categorie_indeling(roosterinfo, categorie_indeling, categorieen);
    return combineer_indelingen(roosterinfo, klassen_indeling, categorie_indeling, groepen);
}

bool is_prijswinnaar(const QString& rang, int16_t aantal_prijzen)
{
    return rang != u"x" && conv::leading_number(rang) <= aantal_prijzen;
}

} // namespace codeUitslag
