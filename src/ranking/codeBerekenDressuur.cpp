/*
 * Works on the schedule grid of the current schedule. The completeness check counts, per entry,
 * the judges with a filled score in the calculator detail, lists the entries marked by some but
 * not all, and asks the secretary whether to go on. The recalculation walks the grid rows: an
 * entry with stored detail is recomputed by the calculator of its test, and any other has its four
 * score cells rewritten by converteer_notatie. The notation names that converteer_notatie compares
 * come from notatienaam.
 */
#include "ranking/codeBerekenDressuur.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarDressuurRekenmachine.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/Ui.h"

namespace codeBerekenDressuur {

namespace {

// The judges whose points the entry's calculator detail holds.
int juryleden_met_punten(const QString& detail, int aantal_juryleden)
{
    int aantal = 0;
    // Each TAB-separated item is read for a key and a value; it counts when its key names a judge
    // in 1..aantal_juryleden, reads exactly "s" from its third character on and has a non-empty
    // value, so "2_s" with a value counts for judge 2.
    for (const QString& item : detail.split(codeHippodar::TAB)) {
        const QString sleutel = codeHippodar::sleutel_van_regel(item);
        if (sleutel.isEmpty() || sleutel == u"not")
            continue;
        const double jurylid = conv::leading_number(sleutel.section(u'_', 0, 0).trimmed());
        if (sleutel.mid(2) == u"s" && jurylid >= 1 && jurylid <= aantal_juryleden
            && !codeHippodar::waarde_van_regel(item).isEmpty())
            ++aantal;
    }
    return aantal;
}

} // namespace

QString jurypunten_onvolledig()
{
    using namespace codeHippodar;
    if (roosterinfo.rdis == u"S" || roosterinfo.rdis == u"MV")
        return {};
    const FlexGrid& rooster = grdRooster();
    QString lijst;
    for (int i = 1; i < rooster.Rows(); ++i) {
        const double inr = conv::leading_number(rooster.TextMatrix(i, kolommen.inr));
        // Row 0 is skipped, and so is any entry number outside 1..MAX_INSCHRIJVINGEN, which also
        // keeps the regelrecords index below in range.
        if (inr < 1 || inr > MAX_INSCHRIJVINGEN)
            continue;
        const auto nummer = static_cast<int16_t>(inr);
        const int aantal = juryleden_met_punten(haal_scores_dressuur(nummer, roosternummer), roosterinfo.rajl);
        // Only partly marked entries are listed: with rajl 3, an entry with points from 2 judges
        // is listed, while one with 0 or 3 is not.
        if (aantal >= 1 && aantal < roosterinfo.rajl) {
            const QString& record = regelrecords[static_cast<size_t>(nummer)];
            // Each line is the record's "na" field, " met " and its "pa" field.
            lijst += QStringLiteral("\r\n") + haal_veld(QStringLiteral("na"), record, TAB) + QStringLiteral(" met ")
                     + haal_veld(QStringLiteral("pa"), record, TAB);
        }
    }
    return lijst;
}

bool controleer_jurypunten_compleet(const QString& /*aanroeper*/)
{
    using namespace codeHippodar;
    const QString lijst = jurypunten_onvolledig();
    if (lijst.isEmpty())
        return true;
    const QString vraag = QStringLiteral("Voor rooster ") + QString::number(roosternummer) + QStringLiteral(": ")
                          + roosterinfo.roms + QStringLiteral("\r\n\r\n")
                          + QStringLiteral("Zijn bij de volgende deelnemer(s) in de rekenmachine niet voor alle juryleden de punten ingevuld.")
                          + QStringLiteral("\r\n") + lijst + QStringLiteral("\r\n\r\nDoorgaan?");
    // Any answer but OK returns false.
    return Ui::instance().msgbox(vraag, vb::vbOKCancel | vb::vbExclamation) == vb::vbOK;
}

QString notatienaam(int16_t notatie)
{
    switch (notatie) {
    case 0: return QStringLiteral("absoluut");
    case 1: return QStringLiteral("gemiddeld");
    case 2: return QStringLiteral("procenten");
    default: return {};
    }
}

QString converteer_notatie(int rij, int k, const QString& van, const QString& naar, int maximum, int juryleden)
{
    using namespace codeHippodar;
    // A k outside the range of kolommen.a gives an empty text.
    if (k < 1 || k >= int(kolommen.a.size()))
        return {};
    const QString waarde = codeStringbewerkingen::trim_blanks(grdRooster().TextMatrix(rij, kolommen.a[size_t(k)]));
    const QString paar = van + u'-' + naar;
    // One judge's score reads the same as a sum and as an average.
    if (waarde.isEmpty() || van == naar || (k == 4 && (paar == u"absoluut-gemiddeld" || paar == u"gemiddeld-absoluut")))
        return waarde;
    // m is the value that maps to 100 percent and n the number of judges a sum is divided by; k 4
    // holds one judge's score, so n drops to 1.
    double m = maximum, n = juryleden;
    if (k == 2 || k == 3)
        m = 10; // a tie-break value is one movement's mark
    if (k == 4)
        n = 1;

    QString patroon;
    bool trimmen = false;
    // Absolute values get one decimal with trailing zeros trimmed; averages get two decimals,
    // except k 4; percentages get three decimals for the final score and two otherwise.
    if (naar == u"absoluut") {
        patroon = QStringLiteral("0.0");
        trimmen = true;
    } else if (naar == u"gemiddeld") {
        patroon = k == 4 ? QStringLiteral("0.0") : QStringLiteral("0.00");
        trimmen = k == 4;
    } else if (naar == u"procenten") {
        patroon = k == 1 ? QStringLiteral("0.000") : QStringLiteral("0.00");
    }

    // Example for k 1 with maximum 350 and 2 judges, converting "490" from absoluut to procenten:
    // (490 / 2) * (100 / 350) = 70, written as "70.000".
    double x = conv::leading_number(QString(waarde).replace(u',', u'.'));
    if (paar == u"absoluut-gemiddeld")
        x = x / n;
    else if (paar == u"gemiddeld-absoluut")
        x = x * n;
    else if (paar == u"gemiddeld-procenten")
        x = (100 / m) * x;
    else if (paar == u"procenten-gemiddeld")
        x = (m / 100) * x;
    else if (paar == u"absoluut-procenten")
        x = (x / n) * (100 / m);
    else if (paar == u"procenten-absoluut")
        x = x * n * (m / 100);

    QString tekst = conv::format_pattern(x, patroon).replace(u',', u'.');
    if (trimmen && tekst.contains(u'.')) {
        // 245.0 becomes 245, 245.5 stays.
        qsizetype lengte = -1;
        // The loop repeats until nothing more is chopped, and chops only while a dot remains, so
        // "240.0" becomes "240." and then "240", and the zero of 240 is kept.
        while (tekst.size() != lengte) {
            lengte = tekst.size();
            if (tekst.contains(u'.')) {
                if (tekst.endsWith(u'0'))
                    tekst.chop(1);
                if (tekst.endsWith(u'.'))
                    tekst.chop(1);
            }
        }
    }
    return tekst;
}

void herbereken_dressuur(bool converteren, int16_t vorige_notatie, int16_t nieuwe_notatie)
{
    using namespace codeHippodar;
    // The run happens inside an open, which has the timer off already: put it back as found.
    const TimersUit timers;
    FlexGrid& rooster = grdRooster();
    // The grid does not redraw until the function returns, while every row may be rewritten.
    const RedrawOff redraw(rooster);
    const QString van = converteren ? notatienaam(vorige_notatie) : QString();
    const QString naar = converteren ? notatienaam(nieuwe_notatie) : QString();
    for (int i = 1; i < rooster.Rows(); ++i) {
        huidige_rij = int16_t(i);
        huidige_inr = conv::text_to_int16(rooster.TextMatrix(i, kolommen.inr));
        if (huidige_inr < 1 || is_statuscode(rooster.TextMatrix(i, kolommen.a[1])))
            continue;
        huidige_proef = get_tPROEF(huidige_inr, roosterinfo);
        // An entry with stored marks is recomputed whatever converteren says.
        if (!haal_scores_dressuur(huidige_inr, roosternummer).isEmpty()) {
            // A test type without a calculator leaves the row as it is.
            if (const auto rekenmachine = maak_dressuur_rekenmachine(huidige_proef.soort)) {
                rekenmachine->Form_Load();
                (void)rekenmachine->opslag(false); // asks nothing, so it cannot be refused
            }
        } else if (converteren && huidige_proef.max_punten > 0 && roosterinfo.rajl > 0) {
            // Conversion needs a positive maximum and judge count because both divide in
            // converteer_notatie; cells 1 to 4 are each read and rewritten in place.
            for (int k = 1; k <= 4; ++k)
                rooster.setTextMatrix(i, kolommen.a[size_t(k)],
                                      converteer_notatie(i, k, van, naar, huidige_proef.max_punten, roosterinfo.rajl));
        }
    }
}

} // namespace codeBerekenDressuur
