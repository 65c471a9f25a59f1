#include "model/codeRubriekHerberekening.h"

#include "core/Conversions.h"
#include "core/Tekstrecords.h"
#include "core/codeHippodar.h"
#include "model/DnrGroepen.h"
#include "model/Rubrieknummer.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/codeSoortTabel.h"
#include "model/tLOG.h"

#include <QSet>
#include <functional>

namespace codeRubriekHerberekening {
namespace {

using codeHippodar::haal_veld;
using codeHippodar::TAB;
using codeHippodar::zet_veld;

int16_t als_int16(const QString& tekst)
{
    int16_t waarde = 0;
    conv::to_int16(conv::leading_number(tekst), waarde);
    return waarde;
}

QString veld(const char* sleutel, int16_t omloop, const QString& scores)
{
    return haal_veld(QLatin1String(sleutel) + QString::number(omloop), scores, TAB);
}

void zet(const char* sleutel, int16_t omloop, QString& scores, const QString& waarde)
{
    zet_veld(QLatin1String(sleutel) + QString::number(omloop), scores, waarde, TAB);
}

bool is_parcoursdiscipline(const tRUBRIEK& rubriek)
{
    return rubriek.discode == u"S" || rubriek.discode == u"MV";
}

// One run over the header line's entries: the line is taken apart once and written back once.
class Herberekening {
public:
    explicit Herberekening(bool toepassen)
        : toepassen_(toepassen)
        , roosternummer_(QString::number(codeHippodar::roosternummer))
        , standaardmanier_(als_int16(haal_veld(QStringLiteral("rcom"), codeHippodar::roosterinfo_regel, TAB)))
        , groepen_(codeHippodar::roosterinfo_regel)
    {
    }

    // Runs over the entries in header line order; omloop_gevraagd tells for an entry's class and a
    // round whether that round is recalculated.
    void voor_elke_inschrijving(const std::function<bool(int16_t inr, int16_t& rubriek)>& kies,
                                const std::function<bool(int16_t rubriek, int16_t omloop)>& omloop_gevraagd)
    {
        const QString lijst = groepen_.inschrijvingen().join(u',');
        if (lijst.isEmpty())
            return;
        for (const QString& waarde : lijst.split(u',')) {
            const int16_t inr = als_int16(waarde);
            if (inr < 1 || inr > codeHippodar::MAX_INSCHRIJVINGEN)
                continue;
            int16_t rubriek = 0;
            if (!kies(inr, rubriek))
                continue;
            herbereken_inschrijving(inr, rubriek, omloop_gevraagd);
        }
        if (regel_gewijzigd_)
            codeHippodar::roosterinfo_regel = groepen_.regel();
    }

private:
    void herbereken_inschrijving(int16_t inr, int16_t rubriek,
                                 const std::function<bool(int16_t, int16_t)>& omloop_gevraagd)
    {
        const int16_t manier = codeRoosterregels::manier_van_regel(standaardmanier_, inr);
        QString scores = codeHippodar::scoresregels[inr];
        bool gewijzigd = false;
        for (int16_t omloop = 1; omloop <= 3; ++omloop) {
            if (omloop_gevraagd(rubriek, omloop) && herbereken_omloop(inr, codeRubrieken::rubrieken[rubriek], manier, omloop, scores))
                gewijzigd = true;
        }
        if (gewijzigd && toepassen_)
            codeHippodar::scoresregels[inr] = scores;
    }

    // True when the round's time faults changed.
    bool herbereken_omloop(int16_t inr, const tRUBRIEK& rubriek, int16_t manier, int16_t omloop, QString& scores)
    {
        const QString letter = codeSoortTabel::soort_tabel(manier, omloop);
        const bool eindtotaal_punten = letter == u"P";
        const bool eindtotaal_jong = letter == u"J";
        if (!eindtotaal_punten && !eindtotaal_jong && letter != u"S" && letter != u"A")
            return false; // table C or no jumping table

        const QString eindtijd = veld("r_eindtijd", omloop, scores);
        const QString sprftn = veld("r_sprftn", omloop, scores);
        const QString oud_tijdftn = veld("r_tijdftn", omloop, scores);
        const QString oud_ftntot = veld("r_ftntot", omloop, scores);
        const QString oud_eindtot = veld("r_eindtot", omloop, scores);
        const QString& toegestaan = rubriek.ttd[omloop];
        const QString& tarief = rubriek.sps[omloop];
        const qsizetype streep = tarief.indexOf(u'/');
        const QString punten = streep < 0 ? QString() : tarief.left(streep).trimmed();
        const QString seconden = streep < 0 ? QString() : tarief.mid(streep + 1).trimmed();
        if (eindtijd.isEmpty() || toegestaan.isEmpty() || punten.isEmpty() || seconden.isEmpty())
            return false;

        const double over = conv::leading_number(eindtijd) - conv::leading_number(toegestaan) - 0.0001;
        double tijdftn = 0;
        if (over > 0) {
            const double per = conv::leading_number(seconden);
            if (per == 0)
                return false; // a rate of so many points per 0 seconds gives no time faults to compute
            tijdftn = conv::int_floor(over / per + 1) * conv::leading_number(punten);
        }
        const QString nieuw_tijdftn = conv::number_text(tijdftn);
        if (nieuw_tijdftn == oud_tijdftn)
            return false;

        zet("r_tijdftn", omloop, scores, nieuw_tijdftn);
        const double ftntot = conv::leading_number(sprftn) + tijdftn;
        const QString nieuw_ftntot = conv::number_text(ftntot);
        zet("r_ftntot", omloop, scores, nieuw_ftntot);

        QString oud = oud_ftntot;
        QString nieuw = nieuw_ftntot;
        if (eindtotaal_punten || eindtotaal_jong) {
            const QString basis = veld(eindtotaal_punten ? "r_punten" : "r_jongtot", omloop, scores);
            nieuw = conv::number_text(conv::leading_number(basis) - ftntot);
            zet("r_eindtot", omloop, scores, nieuw);
            oud = oud_eindtot;
        }

        if (toepassen_) {
            groepen_.zet_waarde(inr, omloop, nieuw);
            regel_gewijzigd_ = true;
        }
        const QString& record = codeHippodar::regelrecords[inr];
        codeWijzigingenlog::log_regel_toevoegen(
            roosternummer_, haal_veld(QStringLiteral("na"), record, TAB) + QStringLiteral(" met ") + haal_veld(QStringLiteral("pa"), record, TAB),
            QString::number(omloop), oud, nieuw);
        return true;
    }

    bool toepassen_;
    QString roosternummer_;
    int16_t standaardmanier_;
    DnrGroepen groepen_;
    bool regel_gewijzigd_ = false;
};

} // namespace

void rubric_recalculate(int16_t rubriek, bool toepassen)
{
    if (codeHippodar::singlesignin != 1 || rubriek < 1 || rubriek > codeRubrieken::MAX_RUBRIEKEN)
        return;
    if (!is_parcoursdiscipline(codeRubrieken::rubrieken[rubriek]))
        return;
    Herberekening run(toepassen);
    run.voor_elke_inschrijving(
        [rubriek](int16_t inr, int16_t& van) {
            van = rubriek;
            return conv::leading_number(haal_veld(QStringLiteral("rubi"), codeHippodar::regelrecords[inr], TAB)) == rubriek;
        },
        [](int16_t, int16_t) { return true; });
}

void rubric_recalculate_all(const QString& gewijzigde_rubrieken, bool toepassen)
{
    if (codeHippodar::singlesignin != 1)
        return;
    // The items "class-round" of the list, looked up once each instead of searched in the text.
    const QStringList items = gewijzigde_rubrieken.split(u'\t');
    const QSet<QString> gevraagd(items.cbegin(), items.cend());
    Herberekening run(toepassen);
    run.voor_elke_inschrijving(
        [](int16_t inr, int16_t& rubriek) {
            rubriek = codeHippodar::rubrieknummer_van_inschrijving(inr);
            return rubriek >= 1 && rubriek <= codeRubrieken::MAX_RUBRIEKEN
                   && is_parcoursdiscipline(codeRubrieken::rubrieken[rubriek]);
        },
        [&gevraagd](int16_t rubriek, int16_t omloop) {
            return gevraagd.contains(QString::number(rubriek) + u'-' + QString::number(omloop));
        });
}

QString haal_dnr_lijst()
{
    return DnrGroepen(codeHippodar::roosterinfo_regel).inschrijvingen().join(u',');
}

void zet_dnr_waarde(int16_t inr, int16_t omloop, const QString& waarde)
{
    DnrGroepen groepen(codeHippodar::roosterinfo_regel);
    groepen.zet_waarde(inr, omloop, waarde);
    codeHippodar::roosterinfo_regel = groepen.regel();
}

} // namespace codeRubriekHerberekening
