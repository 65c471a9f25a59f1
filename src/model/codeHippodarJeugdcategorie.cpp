/*
 * Derives a rider's youth age band, as a label and a sort index, for an entry in a rubric-based
 * schedule. bepaal_categorie reads the birth date and the horse/pony category from the entry's
 * text record. It takes the class date of the entry's rubric, or else the schedule date, computes
 * the age and picks the band table for dressage ("D") or jumping ("S") and for horse ("P") or
 * pony. The public functions return either the label or the index. Any missing input or setting
 * gives an empty category.
 */
#include "model/codeHippodarJeugdcategorie.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarRubrieknummer.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

#include <limits>

namespace codeHippodar {
namespace {

using codeStringbewerkingen::trim_blanks;

struct Categorie {
    QString label;
    QString index;
};

// An age band: ages below `grens` that no earlier band took.
struct Band {
    // Bands are tried in order, so the grens values must rise. The last band uses infinity, so
    // every age finds a band.
    double grens;
    const char16_t* label;
    const char16_t* index;
};
constexpr double ouder = std::numeric_limits<double>::infinity();

const Band dressuur_paard[] = {
    {12, u"", u"0"}, {15, u"JO15", u"3"}, {19, u"JO19", u"4"}, {22, u"JO22", u"5"}, {ouder, u"", u"6"}};
const Band dressuur_pony[] = {{6, u"", u"0"},        {9, u"JO9", u"1"},   {12, u"JO12", u"2"}, {15, u"JO15", u"3"},
                              {19, u"JO19", u"4"},   {22, u"JO22", u"5"}, {ouder, u"", u"6"}};
const Band springen_nieuw_pony[] = {{7, u"", u"0"}, {12, u"JO12", u"1"}, {19, u"JO19", u"4"}, {ouder, u"", u"6"}};
const Band springen_oud[] = {{7, u"", u"0"},      {9, u"JO9", u"1"},   {12, u"JO12", u"2"}, {15, u"JO15", u"3"},
                             {19, u"JO19", u"4"}, {22, u"JO22", u"5"}, {ouder, u"", u"6"}};

// An age of 13.5 against dressuur_pony is not below 6, 9 or 12 but is below 15, giving "JO15" with
// index "3".
template <std::size_t N>
Categorie in_band(const Band (&banden)[N], double leeftijd)
{
    for (const Band& band : banden)
        if (leeftijd < band.grens)
            return {QString::fromUtf16(band.label), QString::fromUtf16(band.index)};
    return {};
}

// Jumping on horses under the newer rules: the youngest riders' index moved with the 2024 rules.
Categorie springen_nieuw_paard(double leeftijd, const QString& peildatum)
{
    // Dates are compared as yyyymmdd text, which orders them chronologically. Riders under 11 get
    // index "0" only from the cutoff date on, riders from 11 to 12 only before it, and neither
    // group gets a label.
    const bool vanaf_2024 = datum_naar_jjjjmmdd(peildatum) >= u"20240401";
    if (leeftijd < 11)
        return {QString(), vanaf_2024 ? QStringLiteral("0") : QString()};
    if (leeftijd < 12)
        return {QString(), vanaf_2024 ? QString() : QStringLiteral("0")};
    if (leeftijd < 22)
        return {QStringLiteral("JO22"), QStringLiteral("5")};
    return {QString(), QStringLiteral("6")};
}

Categorie bepaal_categorie(int32_t inr)
{
    // Dressage also depends on wedstrijdinfo.springenopleeftijdscategorie, not only jumping.
    if (singlesignin == 0 || !wedstrijdinfo.springenopleeftijdscategorie)
        return {};
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN)
        return {};
    const QString& record = regelrecords[inr];
    const int16_t rubriek = rubrieknummer_van_inschrijving(inr);
    if (rubriek < 1 || rubriek > codeRubrieken::MAX_RUBRIEKEN)
        return {};
    const tRUBRIEK& klasse = codeRubrieken::rubrieken[rubriek];
    const QString geboortedatum = trim_blanks(haal_veld(QStringLiteral("gebdat"), record, TAB));
    const QString categorie = trim_blanks(haal_veld(QStringLiteral("ca"), record, TAB)).toUpper();
    QString peildatum = trim_blanks(klasse.dtm);
    // When the class has no date of its own, the schedule's date rdatum is used.
    if (peildatum.isEmpty())
        peildatum = roosterinfo.rdatum;
    if (geboortedatum.isEmpty() || peildatum.isEmpty())
        return {};

    // leading_number reads the number at the start of the text returned by leeftijd_in_jaren.
    const double leeftijd = conv::leading_number(leeftijd_in_jaren(geboortedatum, peildatum));
    const bool paard = categorie == u"P";
    if (klasse.discode == u"D")
        return paard ? in_band(dressuur_paard, leeftijd) : in_band(dressuur_pony, leeftijd);
    if (klasse.discode == u"S") {
        // Without the newer jumping setting, horse and pony share the springen_oud table.
        if (!wedstrijdinfo.springenopleeftijdscategorienew)
            return in_band(springen_oud, leeftijd);
        return paard ? springen_nieuw_paard(leeftijd, peildatum) : in_band(springen_nieuw_pony, leeftijd);
    }
    return {};
}

} // namespace

bool jeugdcategorieen_gevraagd()
{
    // Reads the header line each time it is called, which is why the two-argument overload exists.
    return conv::leading_number(haal_veld(QStringLiteral("rulcat"), roosterinfo_regel, TAB)) == 1;
}

QString bepaal_jeugdcategorie(int32_t inr, bool gevraagd) { return gevraagd ? bepaal_categorie(inr).label : QString(); }

QString bepaal_jeugdcategorie(int32_t inr) { return bepaal_jeugdcategorie(inr, jeugdcategorieen_gevraagd()); }

// The index does not depend on "rulcat", unlike the label.
QString bepaal_jeugdcategorie_index(int32_t inr) { return bepaal_categorie(inr).index; }

} // namespace codeHippodar
