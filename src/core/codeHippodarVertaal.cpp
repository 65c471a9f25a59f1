/*
 * Translates Dutch output terms through one of two fixed word lists, chosen by the global
 * uitvoertaal, then matches the result's letter case to the term's. Both lists are built on first
 * use from pairs whose Dutch side is lower-cased. Each call upper-cases uitvoertaal and
 * lower-cases the term, so neither needs a particular case. The KWPN list maps onto other Dutch
 * terms rather than English ones.
 */
#include "core/codeHippodarVertaal.h"

#include <QHash>
#include <initializer_list>
#include <utility>

namespace codeHippodar {

// Read afresh on every vertaal call, so a change takes effect from the next term without
// rebuilding anything.
QString uitvoertaal;

// Clears the language, after which vertaal returns every term as given.
void reset_uitvoertaal() { uitvoertaal.clear(); }

namespace {

using Paren = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;

// Keys are looked up without regard to case.
QHash<QString, QString> woordenlijst(Paren paren)
{
    QHash<QString, QString> lijst;
    // Each Dutch term is lower-cased on insert, so "ruiter VAVU-nummer" is stored as "ruiter
    // vavu-nummer" and found by vertaal's lower-cased lookup; a repeated key would keep the later
    // translation, since insert replaces.
    for (const auto& [nl, vertaling] : paren)
        lijst.insert(QString::fromUtf16(nl).toLower(), QString::fromUtf16(vertaling));
    return lijst;
}

// English translations, built once on the first call as a function-local static and shared after
// that.
const QHash<QString, QString>& engels()
{
    static const QHash<QString, QString> lijst = woordenlijst({
        {u"startlijst", u"startingorder"},
        {u"startlijsten", u"startingorders"},
        {u"uitslag", u"official result"},
        {u"uitslagen", u"official results"},
        {u"combinaties", u"combinations"},
        {u"combinaties gestart en nog", u"combinations started and"},
        {u"te gaan", u"yet to come"},
        {u"inr", u"inr"},
        {u"inschrijfnummer", u"registration number"},
        {u"hnr", u"bnr"},
        {u"hoofdstelnummer", u"bridle number"},
        {u"cnr", u"cnr"},
        {u"combinatienummer", u"combination number"},
        {u"naam", u"name"},
        {u"persoonsnaam", u"rider"},
        {u"ruiter", u"rider"},
        {u"ruiternaam", u"rider"},
        {u"ruiter naam", u"rider"},
        {u"ruiter VAVU-nummer", u"rider VAVU-number"},
        {u"persoonsnummer", u"ridernumber"},
        {u"ruiternummer", u"ridernumber"},
        {u"voornaam", u"firstname"},
        {u"achternaam", u"familyname"},
        {u"land", u"country"},
        {u"afst.", u"dist."},
        {u"afstand", u"distance"},
        {u"automatisch ingeschreven", u"automatically registered"},
        {u"afstand tot de wedstrijdlocatie", u"distance to event location"},
        {u"hindernisbreedte", u"obstacle width"},
        {u"spoorbreedte", u"trackwidth"},
        {u"parcours", u"parcours"},
        {u"parcours (1e, 2e)", u"parcours (1e, 2e)"},
        {u"proef", u"protocol"},
        {u"proefid", u"protocolID"},
        {u"hoogte", u"height"},
        {u"hors hippodar", u"hors hippodar"},
        {u"versch.", u"due"},
        {u"nog verschuldigd", u"still due"},
        {u"ingedeeld", u"placed"},
        {u"aangemeld", u"signed in"},
        {u"afgemeld", u"signed off"},
        {u"aantal aanmeldingen van de combinatie voor dezelfde discipline, klasse en datum",
         u"Number of registrations of this combination for the same discipline, class and date"},
        {u"aantal aanmeldingen van de combinatie voor dezelfde discipline en klasse",
         u"Number of registrations of this combination for the same discipline and class"},
        {u"omschrijving", u"description"},
        {u"rubriek", u"rubric"},
        {u"rubriekomschrijving", u"rubric description"},
        {u"rubriekdatum", u"rubric date"},
        {u"jury", u"jury"},
        {u"jury bij", u"jury at"},
        {u"schrijver", u"protocollist"},
        {u"schrijver bij", u"protocollist at"},
        {u"betaling", u"payment"},
        {u"datum", u"date"},
        {u"dag", u"day"},
        {u"dag(en)", u"day(s)"},
        {u"aanvang", u"time"},
        {u"eigenaar", u"owner"},
        {u"fokker", u"breeder"},
        {u"paard", u"horse"},
        {u"pony", u"pony"},
        {u"paard/pony", u"horse/pony"},
        {u"diernaam", u"horse/pony"},
        {u"diervader", u"sire"},
        {u"vader", u"sire"},
        {u"vadermoeder", u"sireofdam"},
        {u"vadervanmoeder", u"sireofdam"},
        {u"stamboek", u"breed"},
        {u"geslacht", u"sex"},
        {u"gs", u"sex"},
        {u"gesl.", u"sex"},
        {u"kleur", u"colour"},
        {u"geb.jaar", u"born"},
        {u"jaar", u"year"},
        {u"leeftijd", u"age"},
        {u"chipnummer", u"transponder"},
        {u"rang", u"rank"},
        {u"vereniging", u"union"},
        {u"ver.plaats", u"union town"},
        {u"regio", u"region"},
        {u"kring", u"circle"},
        {u"regio kring", u"region circle"},
        {u"categorie", u"category"},
        {u"leeftijdscategorie", u"age category"},
        {u"cat.", u"cat."},
        {u"kl.", u"class"},
        {u"klasse", u"class"},
        {u"geb", u"date of birth"},
        {u"geb.dat.", u"date of birth"},
        {u"lt", u"age"},
        {u"gj", u"yb"},
        {u"j", u"y"},
        {u"prijs", u"prize"},
        {u"postcode", u"zipcode"},
        {u"plaats", u"town"},
        {u"woonplaats", u"domicile"},
        {u"nat.", u"nat."},
        {u"land v. herkomst", u"country"},
        {u"dressuur", u"dressage"},
        {u"springen", u"jumping"},
        {u"tijd", u"time"},
        {u"tijd1", u"time1"},
        {u"tijd2", u"time2"},
        {u"tijd3", u"time3"},
        {u"btijd1", u"btime1"},
        {u"btijd2", u"btime2"},
        {u"btijd3", u"btime3"},
        {u"etijd1", u"etime1"},
        {u"etijd2", u"etime2"},
        {u"etijd3", u"etime3"},
        {u"ptn1", u"pnts1"},
        {u"ptn2", u"pnts2"},
        {u"ptn3", u"pnts3"},
        {u"sptn1", u"flts1"},
        {u"sptn2", u"flts2"},
        {u"sptn3", u"flts3"},
        {u"stijl1", u"style1"},
        {u"stijl2", u"style2"},
        {u"stijl3", u"style3"},
        {u"ptn.", u"ptn."},
        {u"gem.", u"av."},
        {u"prc.", u"total"},
        {u"sptn.tot", u"flts.tot"},
        {u"hengst", u"stallion"},
        {u"merrie", u"mare"},
        {u"ruin", u"gelding"},
        {u"onbekend", u"unknown"},
        {u"opmerking", u"remark"},
        {u"pauze", u"break"},
    });
    return lijst;
}

// Words for the KWPN captions: the translations are themselves Dutch and shift columns, such as
// naam to paard and paard to vader. vertaal looks a term up once, so "naam" gives "paard" and
// never goes on to "vader".
const QHash<QString, QString>& alleen_paarden()
{
    static const QHash<QString, QString> lijst = woordenlijst({
        {u"combinatienummer", u"levensnummer"},
        {u"combinatie nr.", u"levensnummer"},
        {u"comb.nr.", u"levensnummer"},
        {u"naam", u"paard"},
        {u"ruiter", u"paard"},
        {u"paard", u"vader"},
        {u"pony", u"vader"},
        {u"paard/pony", u"vader"},
        {u"vader", u"moeder+mdrvdr"},
        {u"vader x", u"moeder+mdrvdr x "},
        {u"vadermoeder", u"verdere afstamm."},
        {u"vadervanmoeder", u"verdere afstamm."},
        {u"vereniging", u"locatie"},
        {u"woonplaats", u"fokker"},
    });
    return lijst;
}

} // namespace

QString vertaal(const QString& term)
{
    // For an unknown language or term the result stays equal to the term, which the casing steps
    // below then leave as it is.
    QString resultaat = term;
    // Upper-cased so that "en", "En" and "EN" all pick the English list.
    const QString taal = uitvoertaal.toUpper();
    const QHash<QString, QString>* lijst = nullptr;
    if (taal == u"EN")
        lijst = &engels();
    else if (taal == u"KWPN")
        lijst = &alleen_paarden();
    if (lijst) {
        // The term is lower-cased to match the stored keys: "Startlijst" finds "startlijst" and
        // yields "startingorder".
        const auto gevonden = lijst->constFind(term.toLower());
        if (gevonden != lijst->constEnd())
            resultaat = *gevonden;
    }

    const QString hoofdletters = term.toUpper();
    // A first character with no lower-case form (a capital, a digit, a bracket) counts as capital,
    // so "Startlijst" becomes "Startingorder". An empty term skips the index before it is read,
    // and an empty result is never indexed.
    if ((term.isEmpty() || term[0] == hoofdletters[0]) && !resultaat.isEmpty())
        resultaat[0] = resultaat[0].toUpper();
    // All-capital terms give all-capital results: "UITSLAG" becomes "official result", then
    // "Official result", then "OFFICIAL RESULT". These steps only raise case, so a translation
    // stored with capitals, such as "protocolID" or the "Number of registrations" entries, keeps
    // them even for a lower-case term.
    if (term == hoofdletters)
        resultaat = resultaat.toUpper();
    return resultaat;
}

} // namespace codeHippodar
