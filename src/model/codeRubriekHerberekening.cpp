#include "model/codeRubriekHerberekening.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeStringbewerkingen.h"
#include "model/DnrGroepen.h"
#include "model/codeHippodarRubrieknummer.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/codeSoortTabel.h"
#include "model/tLOG.h"

#include <array>
#include <functional>
#include <vector>

namespace codeRubriekHerberekening {
namespace {

using codeHippodar::haal_veld;
using codeHippodar::TAB;
using codeHippodar::zet_veld;
using codeStringbewerkingen::trim_blanks;
using namespace Qt::Literals::StringLiterals;

bool is_parcoursdiscipline(const tRUBRIEK& rubriek)
{
    return rubriek.discode == u"S" || rubriek.discode == u"MV";
}

// The fields of a round that the recalculation reads, each followed by the round digit.
enum class Veld { eindtijd, sprftn, tijdftn, ftntot, eindtot, punten, jongtot, aantal };
constexpr QLatin1StringView veldcodes[] = {"r_eindtijd"_L1, "r_sprftn"_L1, "r_tijdftn"_L1, "r_ftntot"_L1,
                                           "r_eindtot"_L1,  "r_punten"_L1, "r_jongtot"_L1};

// An entry's score string read once, when first asked, for the fields above: the value of the first
// item of each key, as haal_veld finds it, without searching the whole string per field. Changes to
// a string that zet_veld keeps as it is otherwise are held back and written in one pass when the
// text is asked for (a preview never asks); reads see them as a fresh read of the written string
// would. Other changes go through zet_veld at once and the string is read afresh.
class Scoresregel {
public:
    explicit Scoresregel(const QString& tekst)
        : tekst_(tekst)
    {
    }

    const QString& tekst()
    {
        schrijf_uit();
        return tekst_;
    }

    QString veld(Veld veld, int16_t omloop) const
    {
        if (!gelezen_)
            lees();
        if (const QString& nieuw = nieuw_[int(veld)][omloop]; !nieuw.isNull())
            return nieuw;
        return waarden_[int(veld)][omloop].toString();
    }

    void zet(Veld veld, int16_t omloop, const QString& waarde)
    {
        if (!gelezen_)
            lees();
        const QString sleutel = veldcodes[int(veld)] + QString::number(omloop);
        if (blijft_ && codeHippodar::item_blijft(sleutel, waarde, TAB)) {
            uitgesteld_.emplace_back(sleutel, waarde);
            nieuw_[int(veld)][omloop] = waarde;
            return;
        }
        schrijf_uit();
        zet_veld(sleutel, tekst_, waarde, TAB);
        gelezen_ = false;
    }

private:
    void schrijf_uit()
    {
        if (uitgesteld_.empty())
            return;
        codeHippodar::zet_velden(uitgesteld_, tekst_, TAB);
        uitgesteld_.clear();
        gelezen_ = false;
    }

    // Each item's key runs to its first colon.
    void lees() const
    {
        gelezen_ = true;
        for (auto& rondes : waarden_)
            rondes.fill(QStringView());
        for (auto& rondes : nieuw_)
            rondes.fill(QString());
        blijft_ = codeHippodar::record_blijft(tekst_, TAB);
        // The string holds a few hundred short items, most of them per-obstacle fields: one tight
        // pass finds the TABs, and only items whose key can be one of the codes are looked at.
        const char16_t* const start = reinterpret_cast<const char16_t*>(tekst_.constData());
        const char16_t* const einde = start + tekst_.size();
        for (const char16_t* begin = start;;) {
            const char16_t* tab = begin;
            while (tab != einde && *tab != u'\t')
                ++tab;
            const QStringView item(begin, tab);
            if (kan_veldcode_zijn(item)) {
                const qsizetype dubbelepunt = item.indexOf(u':');
                if (dubbelepunt >= 0)
                    onthoud(item.first(dubbelepunt), item.sliced(dubbelepunt + 1));
            }
            if (tab == einde)
                break;
            begin = tab + 1;
        }
    }

    // Every code above starts with "r_" and one of these letters, in any letter case.
    static bool kan_veldcode_zijn(QStringView item)
    {
        if (item.size() < 3 || (item[0] != u'r' && item[0] != u'R') || item[1] != u'_')
            return false;
        switch (item[2].unicode() | 0x20) { // ASCII lower case; anything else fails the full test later
        case u'e': case u's': case u't': case u'f': case u'p': case u'j':
            return true;
        default:
            return false;
        }
    }

    void onthoud(QStringView sleutel, QStringView waarde) const
    {
        if (sleutel.size() < 2 || sleutel.back() < u'1' || sleutel.back() > u'3')
            return;
        const int omloop = sleutel.back().unicode() - u'0';
        const QStringView code = sleutel.chopped(1);
        for (int v = 0; v < int(Veld::aantal); ++v) {
            if (code.size() == veldcodes[v].size() && code.compare(veldcodes[v], Qt::CaseInsensitive) == 0) {
                QStringView& plaats = waarden_[v][omloop];
                if (plaats.isNull())
                    plaats = waarde.isNull() ? QStringView(u"") : waarde;
                return;
            }
        }
    }

    QString tekst_;
    mutable bool gelezen_ = false;
    mutable bool blijft_ = false; // zet_veld keeps the string as it is apart from the items it sets
    mutable std::array<std::array<QStringView, 4>, int(Veld::aantal)> waarden_; // null: absent
    // The values held back, by field and round (null: none), and in the order they were set.
    mutable std::array<std::array<QString, 4>, int(Veld::aantal)> nieuw_;
    std::vector<std::pair<QString, QString>> uitgesteld_;
};

// One run over the header line's entries: the line is taken apart once and written back once.
class Herberekening {
public:
    explicit Herberekening(bool toepassen)
        : toepassen_(toepassen)
        , roosternummer_(QString::number(codeHippodar::roosternummer))
        , standaardmanier_(conv::text_to_int16(haal_veld(QStringLiteral("rcom"), codeHippodar::roosterinfo_regel, TAB)))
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
            const int16_t inr = conv::text_to_int16(waarde);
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

    // The chosen classes in their order, each over its entries in header line order.
    void voor_rubrieken(const std::vector<int16_t>& rubrieken)
    {
        std::vector<std::vector<int16_t>> per_rubriek(codeRubrieken::MAX_RUBRIEKEN + 1);
        const QString lijst = groepen_.inschrijvingen().join(u',');
        if (lijst.isEmpty())
            return;
        for (const QString& waarde : lijst.split(u',')) {
            const int16_t inr = conv::text_to_int16(waarde);
            if (inr < 1 || inr > codeHippodar::MAX_INSCHRIJVINGEN)
                continue;
            // The class test of rubric_recalculate: the leading number of "rubi" equals the class.
            const double rubriek =
                conv::leading_number(haal_veld(QStringLiteral("rubi"), codeHippodar::regelrecords[inr], TAB));
            if (rubriek >= 1 && rubriek <= codeRubrieken::MAX_RUBRIEKEN && rubriek == int(rubriek))
                per_rubriek[size_t(rubriek)].push_back(inr);
        }
        const auto alle_omlopen = [](int16_t, int16_t) { return true; };
        for (const int16_t rubriek : rubrieken) {
            if (rubriek < 1 || rubriek > codeRubrieken::MAX_RUBRIEKEN
                || !is_parcoursdiscipline(codeRubrieken::rubrieken[rubriek]))
                continue;
            for (const int16_t inr : per_rubriek[size_t(rubriek)])
                herbereken_inschrijving(inr, rubriek, alle_omlopen);
        }
        if (regel_gewijzigd_)
            codeHippodar::roosterinfo_regel = groepen_.regel();
    }

private:
    void herbereken_inschrijving(int16_t inr, int16_t rubriek,
                                 const std::function<bool(int16_t, int16_t)>& omloop_gevraagd)
    {
        const int16_t manier = codeRoosterregels::manier_van_rubriek(standaardmanier_, rubriek);
        // The score strings are read and stored in the program state directly: their module belongs
        // to the ranking layer, above this one.
        Scoresregel scores(codeHippodar::scoresregels[inr]);
        bool gewijzigd = false;
        for (int16_t omloop = 1; omloop <= 3; ++omloop) {
            if (omloop_gevraagd(rubriek, omloop) && herbereken_omloop(inr, codeRubrieken::rubrieken[rubriek], manier, omloop, scores))
                gewijzigd = true;
        }
        if (gewijzigd && toepassen_)
            codeHippodar::scoresregels[inr] = scores.tekst();
    }

    // True when the round's time faults changed.
    bool herbereken_omloop(int16_t inr, const tRUBRIEK& rubriek, int16_t manier, int16_t omloop, Scoresregel& scores)
    {
        const QString letter = codeSoortTabel::soort_tabel(manier, omloop);
        const bool eindtotaal_punten = letter == u"P";
        const bool eindtotaal_jong = letter == u"J";
        if (!eindtotaal_punten && !eindtotaal_jong && letter != u"S" && letter != u"A")
            return false; // table C or no jumping table

        const QString& toegestaan = rubriek.ttd[omloop];
        const QString& tarief = rubriek.sps[omloop];
        const qsizetype streep = tarief.indexOf(u'/');
        const QString punten = streep < 0 ? QString() : trim_blanks(tarief.left(streep));
        const QString seconden = streep < 0 ? QString() : trim_blanks(tarief.mid(streep + 1));
        if (toegestaan.isEmpty() || punten.isEmpty() || seconden.isEmpty())
            return false;
        const QString eindtijd = scores.veld(Veld::eindtijd, omloop);
        if (eindtijd.isEmpty())
            return false;
        const QString sprftn = scores.veld(Veld::sprftn, omloop);
        const QString oud_tijdftn = scores.veld(Veld::tijdftn, omloop);
        const QString oud_ftntot = scores.veld(Veld::ftntot, omloop);
        const QString oud_eindtot = scores.veld(Veld::eindtot, omloop);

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

        scores.zet(Veld::tijdftn, omloop, nieuw_tijdftn);
        const double ftntot = conv::leading_number(sprftn) + tijdftn;
        const QString nieuw_ftntot = conv::number_text(ftntot);
        scores.zet(Veld::ftntot, omloop, nieuw_ftntot);

        QString oud = oud_ftntot;
        QString nieuw = nieuw_ftntot;
        if (eindtotaal_punten || eindtotaal_jong) {
            const QString basis = scores.veld(eindtotaal_punten ? Veld::punten : Veld::jongtot, omloop);
            nieuw = conv::number_text(conv::leading_number(basis) - ftntot);
            scores.zet(Veld::eindtot, omloop, nieuw);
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

void rubric_recalculate_lijst(const std::vector<int16_t>& rubrieken, bool toepassen)
{
    if (codeHippodar::singlesignin != 1 || rubrieken.empty())
        return;
    Herberekening run(toepassen);
    run.voor_rubrieken(rubrieken);
}

void rubric_recalculate_all(const QString& gewijzigde_rubrieken, bool toepassen)
{
    if (codeHippodar::singlesignin != 1)
        return;
    // The rounds the list names, looked up per entry instead of searched for in the text. An item
    // names round r of class k only when it reads exactly k, "-" and r.
    std::vector<bool> gevraagd((codeRubrieken::MAX_RUBRIEKEN + 1) * 4, false);
    for (const QString& item : gewijzigde_rubrieken.split(u'\t')) {
        const qsizetype streep = item.size() - 2;
        if (streep < 1 || item[streep] != u'-' || item.back() < u'1' || item.back() > u'3')
            continue;
        bool getal = false;
        const int rubriek = item.left(streep).toInt(&getal);
        if (getal && rubriek >= 1 && rubriek <= codeRubrieken::MAX_RUBRIEKEN && QString::number(rubriek) == item.left(streep))
            gevraagd[rubriek * 4 + (item.back().unicode() - u'0')] = true;
    }
    Herberekening run(toepassen);
    run.voor_elke_inschrijving(
        [](int16_t inr, int16_t& rubriek) {
            rubriek = codeHippodar::rubrieknummer_van_inschrijving(inr);
            return rubriek >= 1 && rubriek <= codeRubrieken::MAX_RUBRIEKEN
                   && is_parcoursdiscipline(codeRubrieken::rubrieken[rubriek]);
        },
        [&gevraagd](int16_t rubriek, int16_t omloop) { return gevraagd[rubriek * 4 + omloop]; });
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
