/*
 * Builds the category, class and horse/pony texts shown in and above the schedule grid. In a
 * rubric-based schedule (singlesignin 1), the class and category lists come from the class records
 * named in the header's rrubi. sterlijst_van_rubrieken gathers them into a star list such as
 * "*M*L*". Otherwise the header's own rkla and rcat are used. The headings turn that list into
 * text with sterlijst_naar_tekst, while the horse/pony heading tests it for single-letter entries.
 * Per-row category texts read the entry's record and, for dressage, may swap in the age band of
 * its class.
 */
#include "model/codeHippodarRubriekkoppen.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarCategorieteksten.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/codeHippodarRubrieknummer.h"
#include "model/codeRubrieken.h"
#include "model/tCOMBINATIE.h"
#include "model/tROOSTERINFO.h"

#include <QStringList>

namespace codeHippodar {
namespace {

using Rubriekveld = QString tRUBRIEK::*;

// The class numbers are the parts between commas, blanks and slashes left out. The column captions
// ask this on every move of the current cell: the parts are read in place, into one buffer.
QString sterlijst_van_rubrieken(const QString& rubrieknummers, Rubriekveld veld)
{
    // The list starts with a star and each value is appended with a trailing star, so any value
    // can be found as "*value*". An input with no usable number gives just "*".
    QString uit = QStringLiteral("*");
    QString item, gezocht;
    for (const QStringView deel : QStringView(rubrieknummers).tokenize(u',')) {
        item.clear();
        for (const QChar c : deel)
            if (c != u' ' && c != u'/')
                item += c;
        const int16_t nummer = conv::text_to_int16(item);
        // Numbers outside 1..MAX_RUBRIEKEN are skipped rather than used to index the class table.
        if (nummer < 1 || nummer > codeRubrieken::MAX_RUBRIEKEN)
            continue;
        const QString& waarde = codeRubrieken::rubrieken[nummer].*veld;
        gezocht.clear();
        gezocht += u'*';
        gezocht += waarde;
        gezocht += u'*';
        // A value already present is not added again, so values keep the order in which they first
        // appear. For example, classes 3 (M), 5 (L) and 7 (M) in "3, 5,7" give "*M*L*".
        if (!uit.contains(gezocht))
            uit += waarde + u'*';
    }
    return uit;
}

bool bevat_een_van(const QString& sterlijst, const char16_t* letters)
{
    // A letter counts only as a whole entry "*X*", so an entry "AB" in the list does not match
    // "A".
    for (const QChar letter : QString::fromUtf16(letters))
        if (sterlijst.contains(QStringLiteral("*") + letter + u'*'))
            return true;
    return false;
}

} // namespace

QString categorie_tekst(int32_t inr, const QString& discipline)
{
    // Only the category of the combination record is needed: read that one field, as the grid fill
    // asks it for every row.
    const QString ca = inr >= 0 && inr <= MAX_INSCHRIJVINGEN
                           ? haal_veld(QStringLiteral("ca"), regelrecords[size_t(inr)], TAB)
                           : QString();
    if (discipline == u"D")
        return categorie_dressuur(ca, inr);
    if (discipline == u"MD" || discipline == u"MV")
        return spancode_kort(ca);
    return ca;
}

QString categorie_dressuur(const QString& categorie, int32_t inr)
{
    // Only a rubric-based schedule has class records to consult. The class must also be dressage
    // (any case) and its description an age group; otherwise the given category comes back
    // unchanged.
    if (singlesignin != 1)
        return categorie;
    const int16_t nummer = rubrieknummer_van_inschrijving(inr);
    if (nummer < 1 || nummer > codeRubrieken::MAX_RUBRIEKEN)
        return categorie;
    const tRUBRIEK& rubriek = codeRubrieken::rubrieken[nummer];
    if (rubriek.discode.toUpper() == u"D" && is_leeftijdsgroep(rubriek.oms))
        return leeftijdsgroep(rubriek.oms);
    return categorie;
}

QString klassen_van_rubrieken(const QString& rubrieknummers)
{
    return sterlijst_van_rubrieken(rubrieknummers, &tRUBRIEK::klasse);
}

QString categorieen_van_rubrieken(const QString& rubrieknummers)
{
    return sterlijst_van_rubrieken(rubrieknummers, &tRUBRIEK::cat);
}

QString klasse_kop(const tROOSTERINFO& info)
{
    // In a rubric-based schedule the classes come from the listed class records, otherwise from
    // the header's rkla.
    const QString klassen = sterlijst_naar_tekst(singlesignin == 1 ? klassen_van_rubrieken(info.rrubi) : info.rkla);
    return klassen.isEmpty() ? QString() : QStringLiteral("Klasse ") + klassen;
}

QString categorie_kop(const tROOSTERINFO& info)
{
    QString categorieen =
        sterlijst_naar_tekst(singlesignin == 1 ? categorieen_van_rubrieken(info.rrubi) : info.rcat);
    // Commas and blanks are dropped, so a list that reads "A, B" becomes "AB" before the span
    // codes are applied.
    categorieen.remove(u',').remove(u' ');
    if (categorieen.isEmpty())
        return {};
    return QStringLiteral("Categorie ") + spancodes_tekst(categorieen, info.rcom);
}

QString paard_pony_kop(const tROOSTERINFO& info)
{
    const QString categorieen = singlesignin == 1 ? categorieen_van_rubrieken(info.rrubi) : info.rcat.toUpper();
    bool pony = false;
    bool paard = false;
    // Which letters mean horse and which mean pony depends on the discipline. Any other discipline
    // finds neither.
    if (info.rdis == u"D" || info.rdis == u"AD" || info.rdis == u"S") {
        pony = bevat_een_van(categorieen, u"ABCDE");
        paard = bevat_een_van(categorieen, u"P");
    } else if (info.rdis == u"MD" || info.rdis == u"MV") {
        pony = bevat_een_van(categorieen, u"ACESUW");
        paard = bevat_een_van(categorieen, u"BDPTVX");
    }
    // Finding neither and finding both both yield "Paard/Pony", with horse always named first.
    if (!pony && !paard)
        return QStringLiteral("Paard/Pony");
    QStringList kop;
    if (paard)
        kop << QStringLiteral("Paard");
    if (pony)
        kop << QStringLiteral("Pony");
    return kop.join(u'/');
}

} // namespace codeHippodar
