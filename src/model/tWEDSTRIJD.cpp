/*
 * Holds the competition data, a general record plus competitions 1..MAX_WEDSTRIJDEN, and answers
 * date questions from it. When singlesignin is 1 the schedule is rubric-based: a date comes from
 * the rubric of the entry or schedule, and a competition is found by its number. Otherwise
 * competition 1 alone stands for the event. Several helpers fill a missing from- or to-date from
 * the other date in the stored record itself, so asking for a date can change wedstrijden. Today's
 * date is the last fallback.
 */
#include "model/tWEDSTRIJD.h"

#include "core/Conversions.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeRubrieken.h"

#include "platform/Ui.h"

#include <QDate>

namespace codeHippodar {

using codeStringbewerkingen::trim_blanks;

tWEDSTRIJDINFO wedstrijdinfo;
// One slot more than MAX_WEDSTRIJDEN, so the competitions use indexes 1..MAX_WEDSTRIJDEN.
std::array<tWEDSTRIJD, MAX_WEDSTRIJDEN + 1> wedstrijden;

namespace {

bool is_rubriekgebaseerd() { return singlesignin == 1; }

bool is_wedstrijdindex(int k) { return k >= 1 && k <= MAX_WEDSTRIJDEN; }

QString vandaag() { return nu().date().toString(QStringLiteral("dd-MM-yyyy")); }

// Sortable comparison of two day-month-year texts.
bool eerder_dan(const QString& datum, const QString& referentie)
{
    return datum_naar_jjjjmmdd(datum) < datum_naar_jjjjmmdd(referentie);
}

// A competition with only one of its dates lasts that one day; the completed dates are kept.
void vul_wedstrijddatums_aan(tWEDSTRIJD& wedstrijd)
{
    // Example: a record with only datumtot D gets datumvan D, and the other way round. Two blank
    // dates stay blank.
    if (trim_blanks(wedstrijd.datumvan).isEmpty())
        wedstrijd.datumvan = trim_blanks(wedstrijd.datumtot);
    if (trim_blanks(wedstrijd.datumtot).isEmpty())
        wedstrijd.datumtot = trim_blanks(wedstrijd.datumvan);
}

// The date of a one-day competition, else "".
QString eendaagse_datum(tWEDSTRIJD& wedstrijd)
{
    vul_wedstrijddatums_aan(wedstrijd);
    const QString van = trim_blanks(wedstrijd.datumvan);
    // Two blank dates also compare equal, and then the result is "".
    return van == trim_blanks(wedstrijd.datumtot) ? van : QString();
}

struct Wedstrijdligging {
    bool voor = false;
    bool na = false;
    bool beslist = false;
};

// Whether a competition lies wholly before or from the reference date; a competition without
// dates decides nothing.
void vergelijk_wedstrijd(tWEDSTRIJD& wedstrijd, const QString& referentie, Wedstrijdligging& ligging)
{
    vul_wedstrijddatums_aan(wedstrijd);
    if (trim_blanks(wedstrijd.datumvan).isEmpty() || trim_blanks(wedstrijd.datumtot).isEmpty())
        return;
    // The flags only ever become true, so they build up over repeated calls. voor means the
    // competition ended before the reference date; na means it starts on or after it. A
    // competition that spans the reference date sets neither flag but still sets beslist, which
    // voor_of_na_wedstrijd turns into "onbepaald".
    if (eerder_dan(wedstrijd.datumtot, referentie))
        ligging.voor = true;
    if (!eerder_dan(wedstrijd.datumvan, referentie))
        ligging.na = true;
    if (!(ligging.voor && ligging.na))
        ligging.beslist = true;
}

int16_t rubrieknummer_van_inschrijving(int16_t inr)
{
    // An entry out of range, or an unreadable "rubi" field, gives 0, which is not a rubric number.
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN)
        return 0;
    return conv::text_to_int16(haal_veld(QStringLiteral("rubi"), regelrecords[inr], TAB), 0);
}

bool is_rubrieknummer(int nummer) { return nummer >= 1 && nummer <= codeRubrieken::MAX_RUBRIEKEN; }

} // namespace

void reset_wedstrijdgegevens()
{
    wedstrijdinfo = tWEDSTRIJDINFO{};
    wedstrijden.fill(tWEDSTRIJD{});
}

void wis_wedstrijdgegevens()
{
    auto& w = wedstrijdinfo;
    for (QString* veld : {&w.wedstrijdverenigingnaam, &w.wedstrijdverenigingnummer, &w.wedstrijdverenigingurl,
                          &w.wedstrijdpostcode, &w.wedstrijdplaats, &w.wedstrijdland, &w.afzendernaam,
                          &w.afzendertelefoon, &w.afzenderemail, &w.wedstrijdtekst})
        veld->clear();
    w.springenopleeftijdscategorie = false;
    w.springenopleeftijdscategorienew = false;
    w.wedstrijdtekstbovenstartlijsten = true;
    w.wedstrijdtekstbovenuitslagen = true;
    // Competition 0 is left as it is here; reset_wedstrijdgegevens clears the whole array.
    for (int k = 1; k <= MAX_WEDSTRIJDEN; ++k)
        wedstrijden[k] = tWEDSTRIJD{};
}

bool wedstrijd_gevuld(int16_t k)
{
    if (k < 0 || k > MAX_WEDSTRIJDEN)
        return false;
    const tWEDSTRIJD& w = wedstrijden[k];
    for (const QString* veld : {&w.nummer, &w.nummersub, &w.titel, &w.omschrijving, &w.datumvan, &w.datumtot})
        if (!trim_blanks(*veld).isEmpty())
            return true;
    return false;
}

int16_t zoek_wedstrijdnummer(const QString& nummer, bool melden)
{
    // Without rubrics, competition 1 is the only competition there is to find.
    if (!is_rubriekgebaseerd())
        return 1;
    if (nummer.isEmpty())
        return 0;
    // Case and surrounding blanks are ignored. When numbers are duplicated, the last match wins.
    const QString gezocht = trim_blanks(nummer.toUpper());
    int16_t gevonden = 0;
    int16_t gevuld = 0;
    int16_t laatst_gevuld = 0;
    for (int16_t k = 1; k <= MAX_WEDSTRIJDEN; ++k) {
        if (trim_blanks(wedstrijden[k].nummer.toUpper()) == gezocht)
            gevonden = k;
        if (wedstrijd_gevuld(k)) {
            ++gevuld;
            laatst_gevuld = k;
        }
    }
    if (gevonden > 0)
        return gevonden;
    if (melden)
        Ui::instance().msgbox(QStringLiteral("Het wedstrijdnummer ") + nummer +
                              QStringLiteral(" is niet aangetroffen in de wedstrijdgegevens."));
    // A number that is not found still resolves to the single filled competition when exactly one
    // exists; otherwise the result is 0.
    return gevuld == 1 ? laatst_gevuld : 0;
}

QString datum_of_wedstrijddatum(const QString& datum)
{
    const QString getrimd = trim_blanks(datum);
    // Only a blank date in a schedule that is not rubric-based falls back to competition 1's
    // one-day date. As a side effect, this fills that competition's missing date.
    if (getrimd.isEmpty() && !is_rubriekgebaseerd())
        return eendaagse_datum(wedstrijden[1]);
    return getrimd;
}

QString bepaal_wedstrijddatum(const tROOSTERINFO& info)
{
    // Order: the header's own date; then either the first listed rubric with a date (rubric-based)
    // or competition 1's one-day date; then the last one-day competition of all.
    if (!info.rdatum.isEmpty())
        return info.rdatum;
    QString datum;
    if (!is_rubriekgebaseerd()) {
        datum = datum_of_wedstrijddatum(QString());
    } else {
        // ",/," is turned into ",", so both separators split the rubric list. Blank, unreadable or
        // out-of-range numbers are skipped.
        for (const QString& deel : QString(info.rrubi).replace(QStringLiteral(",/,"), QStringLiteral(",")).split(u',')) {
            if (trim_blanks(deel).isEmpty())
                continue;
            const int16_t nummer = conv::text_to_int16(deel, 0);
            if (!is_rubrieknummer(nummer))
                continue;
            datum = normaliseer_datum(trim_blanks(codeRubrieken::rubrieken[nummer].dtm));
            if (!datum.isEmpty())
                break;
        }
    }
    if (datum.isEmpty()) {
        // There is no break, so the last competition whose two dates are equal wins. Each
        // competition visited gets its missing date filled.
        for (int k = 1; k <= MAX_WEDSTRIJDEN; ++k) {
            tWEDSTRIJD& wedstrijd = wedstrijden[k];
            vul_wedstrijddatums_aan(wedstrijd);
            if (trim_blanks(wedstrijd.datumvan).isEmpty() && trim_blanks(wedstrijd.datumtot).isEmpty())
                continue;
            if (trim_blanks(wedstrijd.datumvan) == trim_blanks(wedstrijd.datumtot))
                datum = trim_blanks(wedstrijd.datumvan);
        }
    }
    return datum;
}

QString voor_of_na_wedstrijd(const QString& datum, const QString& referentiedatum, int16_t inr)
{
    Wedstrijdligging ligging;
    QString d = trim_blanks(datum);
    // In a rubric-based schedule, an entry without a date takes the date of its rubric.
    if (d.isEmpty() && is_rubriekgebaseerd()) {
        const int16_t nummer = rubrieknummer_van_inschrijving(inr);
        if (is_rubrieknummer(nummer))
            d = codeRubrieken::rubrieken[nummer].dtm;
    }

    // A known date decides on its own: earlier than the reference gives "voor", and the same day
    // or later gives "na".
    if (!d.isEmpty()) {
        if (eerder_dan(d, referentiedatum))
            ligging.voor = true;
        else
            ligging.na = true;
        ligging.beslist = true;
    } else if (is_rubriekgebaseerd()) {
        // The entry's rubric code picks one competition, with a message when it is not found.
        // Without a usable index, every competition is compared.
        const int16_t c = zoek_wedstrijdnummer(codeRubrieken::rubriek_code_rij(inr), true);
        if (is_wedstrijdindex(c)) {
            vergelijk_wedstrijd(wedstrijden[c], referentiedatum, ligging);
        } else {
            for (int k = 1; k <= MAX_WEDSTRIJDEN; ++k)
                vergelijk_wedstrijd(wedstrijden[k], referentiedatum, ligging);
        }
        if (ligging.voor != ligging.na)
            ligging.beslist = true;
    } else {
        vergelijk_wedstrijd(wedstrijden[1], referentiedatum, ligging);
    }

    // Undecided cases compare today's date with the reference date instead. When both flags are
    // set, "na" wins because it is tested first.
    if (!ligging.beslist) {
        if (eerder_dan(vandaag(), referentiedatum))
            ligging.voor = true;
        else
            ligging.na = true;
    }
    if (ligging.na)
        return QStringLiteral("na");
    if (ligging.voor)
        return QStringLiteral("voor");
    return QStringLiteral("onbepaald");
}

QString datum_of_standaard(const QString& datum)
{
    // Fallback chain: the trimmed date, then competition 1's from-date, then its to-date, then
    // today. The stored dates are used untrimmed.
    QString resultaat = trim_blanks(datum);
    if (resultaat.isEmpty())
        resultaat = wedstrijden[1].datumvan;
    if (resultaat.isEmpty())
        resultaat = wedstrijden[1].datumtot;
    if (resultaat.isEmpty())
        resultaat = vandaag();
    return resultaat;
}

QString jaartal_van_datum(const QString& datum)
{
    return tekst_naar_datum(datum_of_standaard(datum), false).toString(QStringLiteral("yyyy"));
}

void geen_actie() {}

} // namespace codeHippodar
