#include "ranking/codeRangPerJury.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarSorteertabel.h"
#include "model/codeHippodarDressuurRekenmachine.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"
#include "ranking/codeBepaalRangordeSorteerkolom.h"

#include <memory>

namespace codeRangPerJury {

// ---------------------------------------------------------------- the table

QString Juryrangtabel::TextMatrix(int rij, int kolom) const
{
    return geldig(rij, kolom) ? rij_op(rij).tekst[size_t(kolom)] : QString();
}

void Juryrangtabel::setTextMatrix(int rij, int kolom, const QString& tekst)
{
    if (!geldig(rij, kolom))
        return;
    Rij& r = rij_op(rij);
    r.tekst[size_t(kolom)] = tekst;
    r.getal[size_t(kolom)] = codeHippodar::sorteerwaarde(tekst);
    if (kolom == 0)
        index_geldig_ = false;
}

void Juryrangtabel::leegmaken()
{
    rijen_.clear();
    volgorde_.clear();
    index_.clear();
    index_geldig_ = false;
}

void Juryrangtabel::voeg_toe(Rij&& rij)
{
    volgorde_.push_back(int(rijen_.size()));
    rijen_.push_back(std::move(rij));
    index_geldig_ = false;
}

void Juryrangtabel::AddItem(const QString& regel)
{
    Rij r;
    const QStringList cellen = regel.split(u'\t');
    for (int k = 0; k < KOLOMMEN && k < cellen.size(); ++k) {
        r.tekst[size_t(k)] = cellen[k];
        r.getal[size_t(k)] = codeHippodar::sorteerwaarde(cellen[k]);
    }
    voeg_toe(std::move(r));
}

void Juryrangtabel::voeg_toe(const QString& kolom0, const Waarden& waarden)
{
    Rij r;
    r.tekst[0] = kolom0;
    r.getal[0] = codeHippodar::sorteerwaarde(kolom0);
    std::copy(waarden.tekst.begin(), waarden.tekst.end(), r.tekst.begin() + EERSTE_WAARDE);
    std::copy(waarden.getal.begin(), waarden.getal.end(), r.getal.begin() + EERSTE_WAARDE);
    voeg_toe(std::move(r));
}

void Juryrangtabel::herschik(const std::vector<int>& volgorde)
{
    std::vector<int> nieuw;
    nieuw.reserve(volgorde_.size());
    for (const int positie : volgorde)
        nieuw.push_back(volgorde_[size_t(positie)]);
    volgorde_ = std::move(nieuw);
    index_geldig_ = false;
}

int Juryrangtabel::zoek_rij(const QString& kolom0) const
{
    if (!index_geldig_) {
        index_.clear();
        index_.reserve(Rows());
        for (int rij = 0; rij < Rows(); ++rij)
            index_.insert(rij_op(rij).tekst[0], rij); // the last match wins
        index_geldig_ = true;
    }
    return index_.value(kolom0, -1);
}

namespace {

Juryrangtabel& tabel()
{
    static Juryrangtabel t;
    return t;
}

// The schedule grid's redraw switch, scroll position and current cell, put back as they were.
class Roosterstand {
public:
    explicit Roosterstand(FlexGrid& rooster)
        : rooster_(rooster), redraw_(rooster), top_(rooster.TopRow()), links_(rooster.LeftCol()), rij_(rooster.Row()),
          kolom_(rooster.Col())
    {
    }
    ~Roosterstand()
    {
        // Only what moved is set back: setting the current cell also ends a selection.
        if (rooster_.TopRow() != top_)
            rooster_.setTopRow(top_);
        if (rooster_.LeftCol() != links_)
            rooster_.setLeftCol(links_);
        if (rooster_.Row() != rij_ || rooster_.Col() != kolom_)
            rooster_.set_current_cell(rij_, kolom_);
    }
    Roosterstand(const Roosterstand&) = delete;
    Roosterstand& operator=(const Roosterstand&) = delete;

private:
    FlexGrid& rooster_;
    const RedrawOff redraw_;
    int top_, links_, rij_, kolom_;
};

enum class Rekenmachinesoort { standaard, kur, proef2022, vrij, geen };

Rekenmachinesoort rekenmachinesoort(const QString& soort)
{
    const QString s = soort.toUpper();
    if (s == u"D" || s == u"D4" || s == u"A" || s == u"M" || s == u"M4")
        return Rekenmachinesoort::standaard;
    if (s == u"K" || s == u"MK" || s == u"K2" || s == u"MK2")
        return Rekenmachinesoort::kur;
    if (s == u"7")
        return Rekenmachinesoort::proef2022;
    if (s == u"V")
        return Rekenmachinesoort::vrij;
    return Rekenmachinesoort::geen;
}

using Waarden = Juryrangtabel::Waarden;

// Judge j's values 1 to 4 by the calculator of the entry's test, for columns 4j+2 to 4j+5: as the
// calculator shows them, with "." as decimal sign.
Waarden bereken_waarden(const QString& detail, const tPROEF& proef, DressuurJurywaardenFunctie jurywaarden,
                        const DressuurRekenomgeving& omgeving)
{
    Waarden w;
    const Rekenmachinesoort soort = rekenmachinesoort(proef.soort);
    if (soort == Rekenmachinesoort::geen || !jurywaarden)
        return w;
    const DressuurJurytabel tabel = jurywaarden(detail, proef, omgeving);
    for (int j = 1; j <= omgeving.juryleden; ++j) {
        const DressuurJurywaarden& jury = tabel[size_t(j)];
        QString* cel = &w.tekst[size_t(4 * (j - 1))];
        cel[0] = jury.percentage;
        switch (soort) {
        case Rekenmachinesoort::standaard:
            cel[1] = jury.beslismoment[0];
            cel[2] = jury.beslismoment[1];
            break;
        case Rekenmachinesoort::kur: cel[1] = jury.art_subtotaal; break;
        case Rekenmachinesoort::vrij:
            cel[1] = jury.tech_subtotaal;
            cel[2] = jury.beslismoment[0];
            cel[3] = jury.beslismoment[1];
            break;
        default: break;
        }
    }
    for (size_t k = 0; k < w.tekst.size(); ++k) {
        w.tekst[k].replace(u',', u'.');
        w.getal[k] = codeHippodar::sorteerwaarde(w.tekst[k]);
    }
    return w;
}

// The values of every entry as earlier builds computed them, with what they were computed from: its
// detail string, its test, the calculator and the calculators' settings. A build computes again
// only where one of them changed: a save after a store recomputes one entry, not thousands. A
// detail string is known by its text, which is held here: while held, its characters can neither
// change nor be freed, so the same data and size are the same string.
class Waardengeheugen {
public:
    Waarden waarden(int16_t inr, const QString& detail, const tPROEF& proef, DressuurJurywaardenFunctie jurywaarden,
                    const DressuurRekenomgeving& omgeving)
    {
        if (inr < 0 || inr > codeHippodar::MAX_INSCHRIJVINGEN)
            return bereken_waarden(detail, proef, jurywaarden, omgeving);
        if (const Onthouden* o = gevonden(inr);
            o && o->jurywaarden == jurywaarden && o->omgeving == omgeving && o->detail.constData() == detail.constData() &&
            o->detail.size() == detail.size() && *o->proef == proef)
            return o->waarden;
        const tPROEF* bewaard = proef_van(proef);
        if (per_inschrijving_.empty())
            per_inschrijving_.resize(size_t(codeHippodar::MAX_INSCHRIJVINGEN) + 1);
        Onthouden& o = per_inschrijving_[size_t(inr)];
        o = {detail, bewaard, jurywaarden, omgeving, bereken_waarden(detail, proef, jurywaarden, omgeving)};
        return o.waarden;
    }
    void vergeet()
    {
        per_inschrijving_.clear();
        proeven_.clear();
    }

private:
    struct Onthouden {
        QString detail;
        const tPROEF* proef = nullptr; // in proeven_
        DressuurJurywaardenFunctie jurywaarden = nullptr;
        DressuurRekenomgeving omgeving;
        Waarden waarden;
    };
    const Onthouden* gevonden(int16_t inr) const
    {
        const size_t i = size_t(inr);
        return i < per_inschrijving_.size() && per_inschrijving_[i].proef ? &per_inschrijving_[i] : nullptr;
    }
    // The entries share a few tests: each kept once. A full list starts afresh.
    const tPROEF* proef_van(const tPROEF& proef)
    {
        for (const auto& p : proeven_)
            if (*p == proef)
                return p.get();
        if (proeven_.size() >= 256)
            vergeet();
        return proeven_.emplace_back(std::make_unique<tPROEF>(proef)).get();
    }

    std::vector<Onthouden> per_inschrijving_; // by entry number
    std::vector<std::unique_ptr<tPROEF>> proeven_;
};

Waardengeheugen& waardengeheugen()
{
    static Waardengeheugen geheugen;
    return geheugen;
}

bool dressuurmethode(int16_t methode)
{
    return methode == 0 || methode == 7 || methode == 12 || methode == 13 || methode == 15;
}

} // namespace

Juryrangtabel& grdRangPerJury() { return tabel(); }

void reset_RangPerJury()
{
    tabel().leegmaken();
    waardengeheugen().vergeet();
}

void bepaal_RangPerJury(const QString& /*aanroeper*/)
{
    using namespace codeHippodar;
    // Runs inside outputs and the save an open calls, which may have the timer off already.
    const TimersUit timers;
    FlexGrid& rooster = grdRooster();
    const Roosterstand stand(rooster);
    Juryrangtabel& t = tabel();
    t.leegmaken();
    if (!dressuurmethode(roosterinfo.rcom))
        return;

    const Sorteertabel& volgorde = grdBepaalVolgorde();
    const DressuurRekenomgeving omgeving = dressuur_rekenomgeving();
    bool lezen = true;
    for (int r = 0; r < volgorde.Rows(); ++r) {
        // Only the first of the unranked rows at the end is marked.
        if (volgorde.TextMatrix(r, 1) == u"x")
            lezen = false;
        huidige_rij = conv::text_to_int16(volgorde.TextMatrix(r, 0));
        huidige_inr = conv::text_to_int16(rooster.TextMatrix(huidige_rij, kolommen.inr));
        Waarden waarden;
        if (lezen) {
            huidige_proef = get_tPROEF(huidige_inr, roosterinfo);
            waarden = waardengeheugen().waarden(huidige_inr, haal_scores_dressuur(huidige_inr, roosternummer), huidige_proef,
                                                dressuur_jurywaarden(huidige_proef.soort), omgeving);
        }
        t.voeg_toe(QString::number(huidige_inr), waarden);
    }
    for (int16_t j = 1; j <= 5; ++j) {
        for (int kolom = 4 * j + 5; kolom >= 4 * j + 2; --kolom)
            sorteer_RangPerJury(int16_t(kolom));
        nummer_RangPerJury(j, int16_t(4 * j + 2), int16_t(4 * j + 5));
    }
}

QString haal_RangPerJury(int16_t inr, int16_t jurylid)
{
    const Juryrangtabel& t = tabel();
    return t.TextMatrix(t.zoek_rij(QString::number(inr)), jurylid);
}

void sorteer_RangPerJury(int16_t kolom)
{
    Juryrangtabel& t = tabel();
    if (t.Rows() < 2 || kolom < 0 || kolom >= Juryrangtabel::KOLOMMEN)
        return;
    t.herschik(codeBepaalRangorde::kolomvolgorde(
        t.Rows(), [&](int rij) { return t.leeg(rij, kolom); }, [&](int rij) { return t.getal(rij, kolom); }, true));
}

void nummer_RangPerJury(int16_t jurylid, int16_t eerste, int16_t laatste)
{
    Juryrangtabel& t = tabel();
    if (t.Rows() == 0)
        return;
    // Equal by the numbers the sort reads, so "70.40" and "70.400" share a rank; an empty cell
    // equals only an empty cell.
    auto gelijk = [&](int rij1, int rij2, int kolom) {
        const bool leeg1 = t.leeg(rij1, kolom), leeg2 = t.leeg(rij2, kolom);
        return leeg1 == leeg2 && (leeg1 || t.getal(rij1, kolom) == t.getal(rij2, kolom));
    };
    QString rang = QStringLiteral("1");
    t.setTextMatrix(0, jurylid, t.leeg(0, eerste) ? QStringLiteral("x") : rang);
    for (int i = 1; i < t.Rows(); ++i) {
        for (int kolom = eerste; kolom <= laatste; ++kolom) {
            if (!gelijk(i, i - 1, kolom)) {
                rang = QString::number(i + 1);
                break;
            }
        }
        t.setTextMatrix(i, jurylid, t.leeg(i, eerste) ? QStringLiteral("x") : rang);
    }
}

} // namespace codeRangPerJury
