/*
 * Builds the ranking groups of a schedule and the texts that describe them. When singlesignin is
 * not 1, bepaal_klassen_indeling and bepaal_categorie_indeling split a division text into class
 * groups and category-letter groups, dropping what rkla and rcat do not list, and
 * combineer_indelingen crosses them into "class/letter" pairs joined by "-". When singlesignin is
 * 1, codeRubrieken::rubriek_titels supplies the groups as comma lists of rubric numbers instead.
 * bepaal_groepen then turns each group into TAB-separated pairs, merges them with
 * voeg_categorieen_samen followed by voeg_klassen_samen, blanks duplicates and joins the rest. The
 * arrays groepen, klassen_indeling and categorie_indeling are shared and are overwritten on every
 * call.
 */
#include "model/codeHippodarGroepsindelingen.h"

#include "core/Conversions.h"
#include "core/codeHippodarCategorieteksten.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarKlassenlijsten.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace codeHippodar {
namespace {

using codeStringbewerkingen::trim_blanks;

const QChar middenpunt(0xB7);
const QString EN = QStringLiteral(" en ");
const char16_t categorieletters[] = u"ABCDEPSTUVWX";
const char16_t* const categoriepatronen[] = {u"AB-C-D-E-P",   u"A-BC-D-E-P", u"A-B-C-D-E-P", u"AB-CD-EP",
                                            u"ABCDEP",       u"A-B-CD-E-P", u"A-B-C-DE-P",  u"AB-CD-E-P",
                                            u"AB-C-DE-P",    u"A-BC-DE-P",  u"ABCDE-P"};
const char16_t* const leeftijdsbanden[] = {u"6-8", u"9-11", u"12-14", u"15-18", u"19-21"};

// A split that gives no parts for an empty text: an empty class group has no classes to pair.
QStringList delen(const QString& tekst, QChar scheiding)
{
    return tekst.isEmpty() ? QStringList() : tekst.split(scheiding);
}

// Repeats until the length stops changing, collapsing runs of "-" and stripping them at both ends:
// "--AB---C-" becomes "AB--C" after the first pass, then "AB-C" after the second, and the third
// pass changes nothing.
QString normaliseer_streepjes(QString tekst)
{
    qsizetype lengte = -1;
    while (lengte != tekst.size()) {
        lengte = tekst.size();
        tekst.replace(QStringLiteral("--"), QStringLiteral("-"));
        if (tekst.startsWith(u'-'))
            tekst.remove(0, 1);
        if (tekst.endsWith(u'-'))
            tekst.chop(1);
    }
    return tekst;
}

// Only the disciplines "MD" and "MV" count as rider schedules, and only these get span codes in
// titles and category lists.
bool is_rijdrooster(int16_t ringtype)
{
    const QString discipline = discipline_van_ringtype(ringtype);
    return discipline == u"MD" || discipline == u"MV";
}

// Any discipline not listed here, including an empty one, falls back to klassen_alle.
const QString& klassenlijst(const QString& discipline)
{
    if (discipline == u"D")
        return klassen_d;
    if (discipline == u"AD")
        return klassen_ad;
    if (discipline == u"S")
        return klassen_s;
    if (discipline == u"MD")
        return klassen_md;
    if (discipline == u"MV")
        return klassen_mv;
    return klassen_alle;
}

// Splits the division text at "-" into the array (at most 101 groups), keeps in each group what
// `houd` keeps, and moves the non-empty groups to the front.
template <typename Filter>
void vul_indeling(const QString& tekst, Groepenlijst& indeling, int16_t& hoogste, Filter houd)
{
    // Every slot is cleared first, so groups left from a previous call cannot remain above the new
    // hoogste.
    indeling.fill(QString());
    hoogste = -1;
    const QStringList groepen = tekst.split(u'-');
    // Only the first MAX_GROEPEN + 1 parts are read. A part that the filter empties takes no slot,
    // so the kept groups stay packed from index 0.
    for (const QString& groep : groepen.mid(0, MAX_GROEPEN + 1)) {
        const QString gehouden = houd(groep);
        if (!gehouden.isEmpty())
            indeling[++hoogste] = gehouden;
    }
}

// The span code of every category of a pair ("L/A" becomes "L/1sp-po"); a pair without "/" stays.
QString pair_met_spancode(const QString& paar)
{
    // Only the text after the first "/" is converted: "L/A" becomes "L/" + spancode_lang("A").
    const qsizetype streep = paar.indexOf(u'/');
    if (streep < 0)
        return paar;
    return paar.left(streep + 1) + spancode_lang(paar.mid(streep + 1));
}

enum class Paarzijde { klasse, categorie };

// Pairs "class/category" that share one side, in the order in which that side first appears, each
// with its other sides in the order of their first appearance, each once.
struct Paargroep {
    QString gedeeld;
    QStringList anderen;
};

// Grouping by class turns "L/A", "M/A", "L/B", "L/A" into L with {A, B} and M with {A}. A pair
// without "/" has an empty category.
std::vector<Paargroep> groepeer_paren(const QStringList& paren, Paarzijde zijde)
{
    std::vector<Paargroep> groepen;
    for (const QString& paar : paren) {
        const QString klasse = paar.section(u'/', 0, 0);
        const QString categorie = paar.section(u'/', 1);
        const QString& gedeeld = zijde == Paarzijde::klasse ? klasse : categorie;
        const QString& ander = zijde == Paarzijde::klasse ? categorie : klasse;
        const auto groep = std::find_if(groepen.begin(), groepen.end(),
                                        [&](const Paargroep& g) { return g.gedeeld == gedeeld; });
        if (groep == groepen.end())
            groepen.push_back({gedeeld, {ander}});
        else if (!groep->anderen.contains(ander))
            groep->anderen << ander;
    }
    return groepen;
}

// The category of a class in the group texts: its age band when it names one, else `cat`.
QString categorie_van_rubriek(const tRUBRIEK& rubriek, bool alleen_dressuur)
{
    // With alleen_dressuur set, the age band is used only for discipline code "D" (in any case);
    // without it, any class whose description is an age group gives its band.
    if ((!alleen_dressuur || rubriek.discode.toUpper() == u"D") && is_leeftijdsgroep(rubriek.oms))
        return leeftijdsgroep(rubriek.oms);
    return rubriek.cat;
}

} // namespace

void bepaal_klassen_indeling(const tROOSTERINFO& info, Groepenlijst& indeling, int16_t& hoogste)
{
    QString tekst;
    // When rklh is 0, each class of the discipline becomes its own group (joined by "-"). When it
    // is 1, all classes form one group (joined by "/"). When it is 2, the header's rklhs is used,
    // or every class on its own if that is empty. Any other value gives no groups at all.
    if (info.rklh == 0 || info.rklh == 1) {
        tekst = trim_blanks(klassenlijst(info.rdis)).replace(u' ', info.rklh == 0 ? u'-' : u'/');
    } else if (info.rklh == 2) {
        tekst = trim_blanks(info.rklhs);
        if (tekst.isEmpty())
            tekst = QString(klassen_alle).replace(u' ', u'-');
    }
    // A class is kept only when rkla contains it between asterisks: with rkla "*L*M*", the group
    // "L/M/Z" becomes "L/M".
    vul_indeling(normaliseer_streepjes(tekst), indeling, hoogste, [&](const QString& groep) {
        QStringList aanwezig;
        for (const QString& klasse : delen(groep, u'/'))
            if (info.rkla.contains(u'*' + klasse + u'*'))
                aanwezig << klasse;
        return aanwezig.join(u'/');
    });
}

void bepaal_categorie_indeling(const tROOSTERINFO& info, Groepenlijst& indeling, int16_t& hoogste)
{
    QString tekst;
    // When rpkl is 0..10 a fixed pattern is used; when it is 11 the header's own text is used. Any
    // other value starts from an empty text, which the loop below fills with every letter as a
    // separate group.
    if (info.rpkl >= 0 && info.rpkl <= 10)
        tekst = QString::fromUtf16(categoriepatronen[info.rpkl]);
    else if (info.rpkl == 11)
        tekst = trim_blanks(info.rpklh);
    tekst = normaliseer_streepjes(tekst);
    // A letter the pattern does not name forms a group of its own.
    for (const char16_t* l = categorieletters; *l; ++l)
        if (!tekst.contains(QChar(*l)))
            tekst += u'-' + QChar(*l);
    // Letters that rcat does not list between asterisks are removed; a group left empty is dropped
    // by vul_indeling.
    vul_indeling(tekst, indeling, hoogste, [&](QString groep) {
        for (const char16_t* l = categorieletters; *l; ++l)
            if (!info.rcat.contains(QStringLiteral("*") + QChar(*l) + u'*'))
                groep.remove(QChar(*l));
        return groep;
    });
}

int16_t combineer_indelingen(const tROOSTERINFO& info, const Groepenlijst& klassen, const Groepenlijst& categorieen,
                             Groepenlijst& groepen)
{
    int16_t k = -1;
    // When rhcapu is 1, the header's groups, separated by "*", are used as they stand, up to
    // MAX_GROEPEN + 1 of them, and no crossing takes place.
    if (info.rhcapu == 1) {
        for (const QString& groep : info.rhcap.split(u'*', Qt::SkipEmptyParts)) {
            if (k == MAX_GROEPEN)
                break;
            groepen[++k] = groep;
        }
        return k;
    }
    // Class group 0 is taken even when it is empty. Example: classes {"L/M", "Z"} crossed with
    // categories {"AB"} give "L/A-L/B-M/A-M/B" and "Z/A-Z/B".
    for (int i = 0; i <= MAX_GROEPEN; ++i) {
        if (klassen[i].isEmpty() && i != 0)
            continue;
        for (int j = 0; j <= MAX_GROEPEN; ++j) {
            if (categorieen[j].isEmpty())
                continue;
            // At this point k == MAX_GROEPEN means every slot is already filled, so crossing
            // stops.
            if (k == MAX_GROEPEN)
                return k;
            QString groep;
            for (const QString& klasse : delen(klassen[i], u'/'))
                for (const QChar letter : categorieen[j])
                    groep += u'-' + klasse + u'/' + letter;
            groepen[++k] = groep.mid(1);
        }
    }
    return k;
}

QString rubrieken_omschrijving(const QString& groep, int16_t ringtype)
{
    QStringList omschrijvingen;
    QStringList paren;
    // When the group contains " en ", the part after it, without a leading or trailing comma, is
    // read as TAB-separated pairs. Otherwise the group is a comma list of rubric numbers: each
    // class's own description is taken once, compared case-insensitively, or, when it has none,
    // its class/category pair.
    if (singlesignin == 1) {
        const qsizetype en = groep.indexOf(EN);
        if (en >= 0) {
            QString categorie = groep.mid(en + EN.size());
            if (categorie.startsWith(u','))
                categorie.remove(0, 1);
            if (categorie.endsWith(u','))
                categorie.chop(1);
            paren = delen(categorie, u'\t');
        } else {
            for (const QString& item : groep.split(u',')) {
                const int16_t nummer = conv::text_to_int16(item);
                // Numbers outside 1..MAX_RUBRIEKEN are skipped.
                if (nummer < 1 || nummer > codeRubrieken::MAX_RUBRIEKEN)
                    continue;
                const tRUBRIEK& rubriek = codeRubrieken::rubrieken[nummer];
                if (!rubriek.aoms.isEmpty()) {
                    if (!omschrijvingen.contains(rubriek.aoms, Qt::CaseInsensitive))
                        omschrijvingen << rubriek.aoms;
                } else if (!rubriek.klasse.isEmpty() || !rubriek.cat.isEmpty()) {
                    paren << rubriek.klasse + u'/' + categorie_van_rubriek(rubriek, true);
                }
            }
        }
    } else if (is_rijdrooster(ringtype)) {
        // Class/category groups join their pairs with "-": every pair gets its span code.
        paren = groep.split(QRegularExpression(QStringLiteral("[\t-]")));
    } else {
        paren = delen(groep, u'\t');
    }
    if (is_rijdrooster(ringtype))
        for (QString& paar : paren)
            paar = pair_met_spancode(paar);

    // Descriptions come first, then pairs, each joined by " en "; empty parts are left out and mid
    // drops the leading " en ". For example, pairs "L/A" and "M/B" give "L/A en M/B".
    QString titel;
    for (const QString& deel : {omschrijvingen.join(EN), paren.join(EN)})
        if (!deel.isEmpty())
            titel += EN + deel;
    return titel.mid(EN.size());
}

QString bepaal_groepen(const tROOSTERINFO& info)
{
    int16_t hoogste = -1;
    if (singlesignin == 1) {
        // rubriek_titels fills groepen with comma lists of rubric numbers; each list is rewritten
        // as TAB-joined class/category pairs, with age bands applied for every discipline.
        codeRubrieken::rubriek_titels(info, groepen, hoogste);
        for (int g = 0; g <= hoogste; ++g) {
            QStringList paren;
            for (const QString& item : groepen[g].split(u',')) {
                const int16_t nummer = conv::text_to_int16(item);
                if (nummer < 1 || nummer > codeRubrieken::MAX_RUBRIEKEN)
                    continue;
                const tRUBRIEK& rubriek = codeRubrieken::rubrieken[nummer];
                paren << rubriek.klasse + u'/' + categorie_van_rubriek(rubriek, false);
            }
            groepen[g] = paren.join(u'\t');
        }
    } else {
        int16_t klassen_hoogste = -1;
        int16_t categorieen_hoogste = -1;
        bepaal_klassen_indeling(info, klassen_indeling, klassen_hoogste);
        bepaal_categorie_indeling(info, categorie_indeling, categorieen_hoogste);
        hoogste = combineer_indelingen(info, klassen_indeling, categorie_indeling, groepen);
        for (int g = 0; g <= hoogste; ++g)
            groepen[g].replace(u'-', u'\t');
    }

    // Pairs are merged per class first and then per category text, so "L/A", "L/B", "M/A", "M/B"
    // become "L/A·B" and "M/A·B" and then "L·M/A·B". Running the two merges the other way round
    // gives a different result.
    for (int g = 0; g <= hoogste; ++g) {
        voeg_categorieen_samen(groepen[g], info.rcom);
        voeg_klassen_samen(groepen[g]);
    }
    // A group equal to an earlier one is cleared, and cleared groups are left out of the
    // description.
    for (int g = 0; g <= hoogste; ++g)
        for (int eerder = 0; eerder < g; ++eerder)
            if (groepen[g] == groepen[eerder])
                groepen[g].clear();

    // Groups "L·M/A·B" and "Z/C" give "(L·M/A·B) en (Z/C)"; a TAB inside a group is shown as ", ".
    QString omschrijving;
    for (int g = 0; g <= hoogste; ++g)
        if (!groepen[g].isEmpty())
            omschrijving += EN + u'(' + QString(groepen[g]).replace(u'\t', QStringLiteral(", ")) + u')';
    return omschrijving.mid(EN.size());
}

// Each class's categories are reordered: single letters A to Z first, then the age bands in table
// order. Any other category is dropped. On rider schedules, letters are shown as their span code.
// Example: "L/B", "L/A", "M/A" become "L/A·B" and "M/A".
QString voeg_categorieen_samen(QString& groep, int16_t ringtype)
{
    const bool rijden = is_rijdrooster(ringtype);
    QStringList uit;
    for (const Paargroep& klasse : groepeer_paren(delen(groep, u'\t'), Paarzijde::klasse)) {
        QStringList categorieen;
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
            if (klasse.anderen.contains(QString(QChar(letter))))
                categorieen << (rijden ? spancode_lang(QString(QChar(letter))) : QString(QChar(letter)));
        for (const char16_t* band : leeftijdsbanden)
            if (klasse.anderen.contains(QString::fromUtf16(band)))
                categorieen << QString::fromUtf16(band);
        uit << klasse.gedeeld + u'/' + categorieen.join(middenpunt);
    }
    groep = uit.join(u'\t');
    return groep;
}

// Classes sharing the same category text are joined in the order they first appear: "L/A·B",
// "M/A·B", "Z/C" become "L·M/A·B" and "Z/C".
QString voeg_klassen_samen(QString& groep)
{
    QStringList uit;
    for (const Paargroep& categorie : groepeer_paren(delen(groep, u'\t'), Paarzijde::categorie))
        uit << categorie.anderen.join(middenpunt) + u'/' + categorie.gedeeld;
    groep = uit.join(u'\t');
    return groep;
}

} // namespace codeHippodar
