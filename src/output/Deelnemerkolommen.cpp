/*
 * Turns the shared publication settings into the ordered list of columns an entry row shows. It
 * then gives each of those columns its width in a printed row layout. aan reads
 * publicatie_instellingen on every call, so the list always follows the current settings. deel_in
 * walks that same list, so the printed rows and the other tables keep the same columns in the same
 * order.
 */
#include "output/Deelnemerkolommen.h"

#include "core/codeHippodar.h"
#include "model/codeHippodarKolomschakelaars.h"

namespace Deelnemerkolommen {

std::vector<Kolom> aan(bool met_rugnummer)
{
    const auto& v = codeHippodar::publicatie_instellingen;
    // Double-line rows drop the horse's sex, age and sire, whatever their flags say.
    const bool een = !v.algemeen_dubbeleregels;
    std::vector<Kolom> kolommen;
    // 24 is the number of neem calls below, so the vector never has to grow.
    kolommen.reserve(24);
    const auto neem = [&](bool aan, Kolom kolom) {
        if (aan)
            kolommen.push_back(kolom);
    };
    neem(v.hoofdstelkolomvlag, Kolom::Hnr);
    // The back number needs both the caller's request and its own setting.
    neem(met_rugnummer && v.rugnummerkolomvlag, Kolom::Rug);
    neem(v.inschrijfkolomvlag, Kolom::Inr);
    neem(v.combinatiekolomvlag, Kolom::Comb);
    neem(v.ruiternaamkolomvlag, Kolom::Ruiter);
    neem(v.diernaamkolomvlag, Kolom::Paard);
    neem(v.diergeslachtkolomvlag && een, Kolom::Geslacht);
    neem(v.dierleeftijdkolomvlag && een, Kolom::Leeftijd);
    neem(v.diervaderkolomvlag && een, Kolom::Vader);
    neem(v.klassekolomvlag, Kolom::Klasse);
    neem(v.categoriekolomvlag, Kolom::Categorie);
    // The level-category and height columns also need codeHippodar's kolom_lcat_van_toepassing and
    // kolom_hoogte_van_toepassing tests to hold, besides their flags.
    neem(v.lcategoriekolomvlag && codeHippodar::kolom_lcat_van_toepassing(), Kolom::Lcat);
    neem(v.hoogtekolomvlag && codeHippodar::kolom_hoogte_van_toepassing(), Kolom::Hoogte);
    neem(v.rubriekidkolomvlag, Kolom::RubriekID);
    neem(v.factuurvoldaankolomvlag, Kolom::Factuur);
    neem(v.spoorbreedtekolomvlag, Kolom::Spoor);
    neem(v.proefnummerkolomvlag, Kolom::Proef);
    neem(v.verenigingkolomvlag, Kolom::Vereniging);
    neem(v.kringkolomvlag, Kolom::Kring);
    neem(v.verplaatskolomvlag, Kolom::Verplaats);
    neem(v.woonplaatskolomvlag, Kolom::Woonplaats);
    neem(v.landafkortingkolomvlag, Kolom::Landcode);
    neem(v.landvoluitkolomvlag, Kolom::Landnaam);
    neem(v.landvlagkolomvlag, Kolom::Vlag);
    return kolommen;
}

void deel_in(codeAfdrukkolommen::Kolomindeling& indeling, bool met_rugnummer, Aandelen aandelen, bool menner)
{
    // Columns are placed in the order aan returns them. Each vast sample carries two trailing
    // blanks as part of its measured width.
    for (const Kolom kolom : aan(met_rugnummer)) {
        switch (kolom) {
        case Kolom::Ruiter: indeling.deel(true, kolom, aandelen.ruiter); break;
        case Kolom::Paard: indeling.deel(true, kolom, aandelen.paard); break;
        // The sire gets a fixed share of 21 and the place and country names 17 each, while the
        // rider and horse shares come from the caller's Aandelen.
        case Kolom::Vader: indeling.deel(true, kolom, 21); break;
        case Kolom::Vereniging:
        case Kolom::Kring:
        case Kolom::Verplaats:
        case Kolom::Woonplaats:
        case Kolom::Landnaam: indeling.deel(true, kolom, 17); break;
        case Kolom::Hnr:
        case Kolom::Rug:
        case Kolom::Inr: indeling.vast(true, kolom, "2000  "); break;
        case Kolom::Comb: indeling.vast(true, kolom, "1212121212KW  "); break;
        case Kolom::Geslacht: indeling.vast(true, kolom, "M  "); break;
        case Kolom::Leeftijd: indeling.vast(true, kolom, "99  "); break;
        case Kolom::Klasse: indeling.vast(true, kolom, "Klasse  "); break;
        // A driving schedule measures the category column on "2-span", which is wider than "Cat.".
        case Kolom::Categorie: indeling.vast(true, kolom, menner ? "2-span  " : "Cat.  "); break;
        case Kolom::Lcat: indeling.vast(true, kolom, "L-Cat.  "); break;
        case Kolom::Hoogte: indeling.vast(true, kolom, "Hoogte  "); break;
        case Kolom::RubriekID: indeling.vast(true, kolom, "RubriekID  "); break;
        case Kolom::Factuur: indeling.vast(true, kolom, "Fac.  "); break;
        case Kolom::Spoor: indeling.vast(true, kolom, "159/134  "); break;
        case Kolom::Proef: indeling.vast(true, kolom, "P.nr.  "); break;
        case Kolom::Landcode:
        case Kolom::Vlag: indeling.vast(true, kolom, "NED  "); break;
        // Every column aan can return has a case above, so no value it produces falls through to
        // here.
        default: break;
        }
    }
}

} // namespace Deelnemerkolommen
