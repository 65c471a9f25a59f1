/*
 * Computes, for a driving entry, the carriage's track width and the minimum passage width the
 * rules require on top of it. spoorbreedte reads "spb", "ca" and "mvk" from the entry's record.
 * speling_volgens_reglement picks a clearance table by comparing the reference date with fixed
 * "yyyymmdd" texts, and speling_uit walks that table by class and category. peildatum supplies the
 * date from the schedule or from competition 1, and may fill in that competition's empty start or
 * end date as it goes.
 */
#include "model/codeHippodarSpoorbreedte.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeStringbewerkingen.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

#include <optional>

namespace codeHippodar {
namespace {

using codeStringbewerkingen::trim_blanks;

// One line of a rules period: the classes it covers (blank-separated; nullptr for any other
// class), their clearance, and exceptions by category ("STV:30 U:25").
struct Klasseregel {
    // Blank-separated class names the line covers, or nullptr for a catch-all line that matches
    // any class. Lines are tried in order, so each table puts its catch-all last.
    const char16_t* klassen;
    int16_t speling;
    // Space-separated "letters:clearance" pairs, tried left to right.
    const char16_t* uitzonderingen;
};

const Klasseregel regels_2017[] = {
    {u"L", 30, u""}, {u"M", 25, u"STUV:30"}, {u"Z", 20, u"STUV:30"}, {u"ZZ", 20, u"STV:30 U:25"}, {nullptr, 30, u""}};
const Klasseregel regels_2018[] = {
    {u"BB L", 30, u"ABWX:25"}, {u"M", 25, u"STUV:30"}, {u"Z ZZ", 20, u"STV:30 U:25"}, {nullptr, 30, u""}};
const Klasseregel regels_2023[] = {{u"BB L", 30, u"ABWX:25"},
                                   {u"M", 25, u"STUV:30"},
                                   {u"Z", 20, u"ST:30 V:25"},
                                   {u"ZZ", 20, u"STV:30 U:25"},
                                   {nullptr, 30, u""}};
const Klasseregel regels_2024[] = {
    {u"BB L", 30, u"ABWX:25"}, {u"M", 25, u"TV:30"}, {u"Z ZZ", 20, u"TV:25"}, {nullptr, 30, u""}};

template <std::size_t N>
int16_t speling_uit(const Klasseregel (&regels)[N], const QString& klasse, const QString& categorie)
{
    for (const Klasseregel& regel : regels) {
        // The first line that names the class, or the catch-all, decides; later lines are not
        // consulted.
        if (regel.klassen && !QString::fromUtf16(regel.klassen).split(u' ').contains(klasse))
            continue;
        for (const QString& uitzondering : QString::fromUtf16(regel.uitzonderingen).split(u' ', Qt::SkipEmptyParts)) {
            const QString letters = uitzondering.section(u':', 0, 0);
            // Exceptions apply only to a one-letter category. Example: in the table whose Z line
            // reads "ST:30 V:25", class Z with category V skips "ST:30", matches "V:25" and
            // returns 25. Category U matches neither pair and gets the line's 20.
            if (categorie.size() == 1 && letters.contains(categorie))
                return static_cast<int16_t>(uitzondering.section(u':', 1).toInt());
        }
        return regel.speling;
    }
    return 30;
}

// The track width in centimetres; metres when "spb" has a decimal sign. Nothing when "spb", "ca"
// or "mvk" is missing.
std::optional<int16_t> spoorbreedte(int32_t inr)
{
    if (inr < 0 || inr > MAX_INSCHRIJVINGEN)
        return std::nullopt;
    const QString& record = regelrecords[inr];
    QString spb = trim_blanks(haal_veld(QStringLiteral("spb"), record, TAB));
    const QString ca = trim_blanks(haal_veld(QStringLiteral("ca"), record, TAB));
    const QString mvk = trim_blanks(haal_veld(QStringLiteral("mvk"), record, TAB));
    if (spb.isEmpty() || ca.isEmpty() || mvk.isEmpty())
        return std::nullopt;
    // A decimal comma is turned into a point, so "1,25" is read as 1.25 metres and stored as 125
    // cm. A value without a separator is taken as centimetres.
    spb.replace(u',', u'.');
    const double waarde = conv::leading_number(spb);
    int16_t breedte = 0;
    conv::to_int16(spb.contains(u'.') ? waarde * 100 : waarde, breedte);
    return breedte;
}

// The schedule's date; without one the last day of competition 1, whose dates are completed in
// place; else today.
QString peildatum()
{
    if (!roosterinfo.rdatum.isEmpty())
        return roosterinfo.rdatum;
    tWEDSTRIJD& wedstrijd = wedstrijden[1];
    // Filling datumvan first and datumtot second means that either date alone ends up in both
    // fields.
    if (trim_blanks(wedstrijd.datumvan).isEmpty())
        wedstrijd.datumvan = trim_blanks(wedstrijd.datumtot);
    if (trim_blanks(wedstrijd.datumtot).isEmpty())
        wedstrijd.datumtot = trim_blanks(wedstrijd.datumvan);
    const QString datum = trim_blanks(wedstrijd.datumtot);
    return datum.isEmpty() ? nu().toString(QStringLiteral("dd-MM-yyyy")) : datum;
}

} // namespace

int16_t speling_volgens_reglement(const QString& datum_jjjjmmdd, const QString& klasse, const QString& categorie)
{
    const QString k = klasse.toUpper();
    const QString c = categorie.toUpper();
    // The dates compare as text, which orders correctly because both sides are eight digits. The
    // newest table is tested first, so the latest rules in force apply.
    if (datum_jjjjmmdd >= u"20240401")
        return speling_uit(regels_2024, k, c);
    if (datum_jjjjmmdd >= u"20230401")
        return speling_uit(regels_2023, k, c);
    if (datum_jjjjmmdd >= u"20180401")
        return speling_uit(regels_2018, k, c);
    if (datum_jjjjmmdd >= u"20170401")
        return speling_uit(regels_2017, k, c);
    // Before the oldest table, one-letter categories S, T, U or V get 30, classes M, Z and ZZ get
    // 20, and anything else gets 25.
    if (c.size() == 1 && QStringLiteral("STUV").contains(c))
        return 30;
    return (k == u"M" || k == u"Z" || k == u"ZZ") ? 20 : 25;
}

QString minimale_doorgangsbreedte(int32_t inr)
{
    const std::optional<int16_t> breedte = spoorbreedte(inr);
    if (!breedte)
        return {};
    const QString& record = regelrecords[inr];
    // Class and category come from the same record as the track width. For example, 125 cm with a
    // clearance of 20 gives "145".
    const int16_t speling = speling_volgens_reglement(datum_naar_jjjjmmdd(peildatum()),
                                                      trim_blanks(haal_veld(QStringLiteral("mvk"), record, TAB)),
                                                      trim_blanks(haal_veld(QStringLiteral("ca"), record, TAB)));
    return QString::number(*breedte + speling);
}

QString spoorbreedte_tekst(int32_t inr)
{
    const std::optional<int16_t> breedte = spoorbreedte(inr);
    if (!breedte)
        return {};
    return minimale_doorgangsbreedte(inr) + u'/' + QString::number(*breedte);
}

} // namespace codeHippodar
