/*
 * Maps an elimination-reason number and a discipline code to the reason's text and short code,
 * using four fixed tables searched from the front. reden_van picks the table by the upper-cased
 * discipline, with "D" and "AD" sharing the dressage table. Each public function repeats that
 * lookup and turns the found row's UTF-16 literal into a QString. A discipline without a table, or
 * a number missing from its table, gives an empty text or code.
 */
#include "model/codeUitgeslotenRedenen.h"

#include <algorithm>

namespace codeUitgesloten {
namespace {

// One row of a table; both pointers refer to string literals, so they stay valid for the whole
// run.
struct Reden {
    int16_t nummer;
    const char16_t* tekst;
    const char16_t* code;
};

// The texts and codes keep their exact spelling and capitals: cells and outputs show them.
constexpr Reden dressuur[] = {
    {1, u"Val", u"DrVal"},
    {2, u"3e vergissing programma", u"Dr3verg"},
    {4, u"Onjuist verlaten ring", u"DrOnjVerl"},
    {5, u"Bloed", u"DrBloed"},
    {6, u"Breuk harnachement", u"DrBreuk"},
    {7, u"Buiten de ring", u"DrBuiRing"},
    {8, u"Ernstige blessure", u"DrErnBless"},
    {9, u"Gevaarlijke situatie", u"DrGevSit"},
    {10, u"Hulp van derden", u"DrHulp"},
    {11, u"Onregelmatig", u"DrOnreg"},
    {13, u"Onjuiste kleding/harnachement", u"DrOnjKlHarn"},
    {14, u"Te vroeg/laat begonnen", u"DrVroegLaat"},
    {15, u"Verzet paard", u"DrVerzet"},
    {18, u"N.a.v. rapportage", u"DrRapp"},
    {19, u"N.a.v. paardenwelzijn", u"DrWelzijn"},
};

// Numbers 7 and 17 have no row here, so for "S" they give an empty text and code.
constexpr Reden springen[] = {
    {1, u"2e ongehoorzaamheid", u"Spr2w"},
    {2, u"3e ongehoorzaamheid", u"Spr3w"},
    {3, u"Hulp van derden", u"SprHulp"},
    {4, u"Onregelmatig", u"SprOnreg"},
    {5, u"Niet door start/finish", u"SprStrtFin"},
    {6, u"Bloed", u"SprBloed"},
    {8, u"Onvoldoende wijze van rijden", u"SprOnvWvR"},
    {9, u"Overschrijden tijdslimiet", u"SprOversTijd"},
    {10, u"Te vroeg begonnen", u"SprVroeg"},
    {11, u"Val", u"SprVal"},
    {12, u"Verkeerd parcours", u"SprVerkParc"},
    {13, u"Verzet paard", u"SPrVerzet"},
    {14, u"Te laat begonnen", u"SprLaat"},
    {15, u"20 strafpunten", u"Spr20Strpnt"},
    {16, u"5 fouten op hindernissen", u"Spr5hindft"},
    {18, u"N.a.v. rapportage", u"SprRapp"},
    {19, u"N.a.v. veiligheid/welzijn", u"SprWelzijn"},
};

// Numbers start at 2 and skip several values; only the numbers listed count.
constexpr Reden mennen_dressuur[] = {
    {2, u"3e vergissing programma", u"MD3verg"},
    {3, u"Buiten de ring", u"MDBuiRing"},
    {5, u"Hulp van derden", u"MDHulp"},
    {6, u"Onregelmatig", u"MDOnreg"},
    {8, u"Omslaan rijtuig", u"MDOmslRijt"},
    {11, u"N.a.v. rapportage", u"MDRapp"},
    {12, u"2e overtreding aanspannen", u"MD2eOvertr"},
    {13, u"3e keer afstijgen groom", u"MD3xAfstGrm"},
    {14, u"Bloed", u"MDBloed"},
    {15, u"Ernstige blessure", u"MDErnBless"},
    {16, u"Gevaarlijke situatie", u"MDGevSit"},
    {17, u"Te vroeg/laat begonnen", u"MdVroegLaat"},
    {19, u"N.a.v. paardenwelzijn", u"MDWelzijn"},
};

// Some texts start with a lower-case letter and are shown exactly as written.
constexpr Reden mennen_vaardigheid[] = {
    {2, u"3e keer afstijgen groom", u"MV3xAfstGrm"},
    {3, u"3e ongehoorzaamheid", u"MV3w"},
    {4, u"Bloed", u"MVBloed"},
    {5, u"Onregelmatig", u"MVOnreg"},
    {6, u"niet door start/finish", u"MVStrtFin"},
    {7, u"omslaan rijtuig", u"MVOmslRijt"},
    {8, u"Overig", u"MVOverig"},
    {9, u"Overschrijden tijdslimiet", u"MVOversTijd"},
    {10, u"verkeerd parcours", u"MVVerkParc"},
    {13, u"N.a.v. rapportage", u"MVRapp"},
    {14, u"Hulp van derden", u"MVHulp"},
    {19, u"N.a.v. paardenwelzijn", u"MVWelzijn"},
};

// N is deduced from the array, so the same search serves all four tables whatever their length.
template <std::size_t N>
const Reden* zoek(const Reden (&tabel)[N], int16_t nummer)
{
    // Returns the first row with the number; each number appears only once in each table.
    const auto it = std::find_if(std::begin(tabel), std::end(tabel),
                                 [nummer](const Reden& r) { return r.nummer == nummer; });
    // The pointer refers into a static array, so it can be used after the call returns.
    return it == std::end(tabel) ? nullptr : it;
}

const Reden* reden_van(int16_t nummer, const QString& discipline)
{
    // Upper-casing lets "ad" or "Md" pick the same table as "AD" or "MD".
    const QString d = discipline.toUpper();
    if (d == u"D" || d == u"AD")
        return zoek(dressuur, nummer);
    if (d == u"S")
        return zoek(springen, nummer);
    if (d == u"MD")
        return zoek(mennen_dressuur, nummer);
    if (d == u"MV")
        return zoek(mennen_vaardigheid, nummer);
    // Any other code, such as "M" or an empty string, has no table.
    return nullptr;
}

} // namespace

QString uitsluiting_reden(int16_t nummer, const QString& discipline)
{
    const Reden* r = reden_van(nummer, discipline);
    // The literals end in a null character, so fromUtf16 reads each one to its end.
    return r ? QString::fromUtf16(r->tekst) : QString();
}

QString uitsluiting_code(int16_t nummer, const QString& discipline)
{
    const Reden* r = reden_van(nummer, discipline);
    return r ? QString::fromUtf16(r->code) : QString();
}

QString uitsluiting_omschrijving(int16_t nummer, const QString& discipline)
{
    // Two separate lookups: 11 with "S" gives "SprVal: Val", and an unknown number gives just ":
    // ".
    return uitsluiting_code(nummer, discipline) + QStringLiteral(": ") + uitsluiting_reden(nummer, discipline);
}

} // namespace codeUitgesloten
