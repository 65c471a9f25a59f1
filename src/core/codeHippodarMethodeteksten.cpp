/*
 * Turns result-method, notation and second-round rule numbers into Dutch display texts from fixed
 * tables. Suffixes are added where the method depends on an article or an arena size.
 */
#include "core/codeHippodarMethodeteksten.h"

#include <array>

namespace codeHippodar {

QString competitie_omschrijving(int16_t methode, int16_t oppervlakte, const QString& artikel)
{
    static const std::array<const char16_t*, 24> namen = {
        u"Dressuur",
        u"Springen rijstijl art. 280.5.abc (RR)",
        u"Springen klassiek art. 238 (AA)",
        u"Springen progressief art. 269 (PP)",
        u"Springen jacht art. 263 (C)",
        u"Springen 2-fasen art. 274 (AC)",
        u"Springen 2 manches art. 273 (AAA)",
        u"Mennen dressuur",
        u"Mennen puntenproef, klassiek (AA)",
        u"Mennen puntenproef, 2 manches (AAA)",
        u"Springen 2-fasen art. 274 (AA)",
        u"Springen 2 manches art. 273 (AAR)",
        u"Afdelingsdressuur (4-tallen)",
        u"Afdelingsdressuur (8-tallen)",
        u"Springen 2 manches rijstijl(RRR)",
        u"Afdelingsdressuur (6-tallen)",
        u"Springen 2-fasen rijstijl (RR)",
        u"Springen jonge paarden art. 281/S8 (JA)",
        u"Mennen tijdproef, 2 manches (CCC)",
        u"Springen rijstijl art. 280.5.d (RA)",
        u"Springen klassiek art. 238 (AC)",
        u"Mennen minimarathon (CCC)",
        u"Mennen minimarathon (CC)",
        u"Springen Bixie&Friends (PP)",
    };
    // The bound is 24, so methods 0..23 are accepted, and the method number is the table index.
    if (methode < 0 || methode >= static_cast<int16_t>(namen.size()))
        return {};
    QString naam = QString::fromUtf16(namen[methode]);

    switch (methode) {
    // Method 17's base name already ends in "(JA)". The article, compared in upper case, adds "
    // art. 281" or " art. S8", so "s8-sp" counts as S8. Any other article adds nothing.
    case 17: {
        const QString art = artikel.toUpper();
        if (art == u"281")
            naam += QStringLiteral(" art. 281");
        else if (art == u"S8" || art == u"S8-SP" || art == u"S8-SP-TD")
            naam += QStringLiteral(" art. S8");
        break;
    }
    // For these methods an arena size of 0 or 1 adds a suffix and any other size adds none. For
    // example, method 8 with size 1 gives "Mennen puntenproef, klassiek (AA) opp. >= 1200 m2".
    case 8: case 9: case 18: case 21: case 22:
        if (oppervlakte == 0)
            naam += QStringLiteral(" opp. < 1200 m2");
        else if (oppervlakte == 1)
            naam += QStringLiteral(" opp. >= 1200 m2");
        break;
    default:
        break;
    }
    return naam;
}

QString notatie_naam(int16_t notatie)
{
    // Only notations 0..2 have a name.
    switch (notatie) {
    case 0: return QStringLiteral("absoluut");
    case 1: return QStringLiteral("gemiddeld");
    case 2: return QStringLiteral("procenten");
    default: return {};
    }
}

QString barrage_regel_tekst(int16_t methode, int16_t regel)
{
    using Regels = std::array<const char16_t*, 4>;
    // Method 5 has only two rules. Rules 2 and 3 give an empty text through the empty entries, not
    // through the range check.
    static const Regels twee_fasen_ac = {
        u"1e fase niet op tijd (art. 274.5.d)",
        u"1e fase wel op tijd (art. 274.5.e)",
        u"",
        u"",
    };
    static const Regels twee_fasen_aa = {
        u"beide fasen niet op tijd (art. 274.5.a)",
        u"1e fase niet , 2e fase wel op tijd (art. 274.5.b)",
        u"beide fasen op tijd (art. 274.5.c)",
        u"1e fase niet, 2e fase wel op tijd, som van de strafpunten (art. 274.5.f)",
    };
    static const Regels twee_manches = {
        u"beide manches niet op tijd (art. 273.b)",
        u"alleen de tijd van de 1e manche telt mee voor de rangorde (art. 273.a)",
        u"alleen de tijd van de 2e manche telt mee voor de rangorde (art. 273.c)",
        u"beide manches zijn op tijd",
    };
    static const Regels twee_manches_rijstijl = {
        u"stijlpunten tellen niet mee voor de rangorde",
        u"alleen de stijlpunten van de 1e manche tellen mee voor de rangorde",
        u"alleen de stijlpunten van de 2e manche tellen mee voor de rangorde",
        u"stijlpunten tellen in beide manches mee",
    };
    const Regels* regels = nullptr;
    switch (methode) {
    case 5: regels = &twee_fasen_ac; break;
    case 10: regels = &twee_fasen_aa; break;
    // Methods 6, 9 and 11 share one table of second-round rules.
    case 6: case 9: case 11: regels = &twee_manches; break;
    case 14: regels = &twee_manches_rijstijl; break;
    default: return {};
    }
    // The rule is checked after the method, so an unknown method returns empty whatever the rule.
    if (regel < 0 || regel > 3)
        return {};
    // For example, method 10 with rule 2 gives "beide fasen op tijd (art. 274.5.c)".
    return QString::fromUtf16((*regels)[regel]);
}

} // namespace codeHippodar
