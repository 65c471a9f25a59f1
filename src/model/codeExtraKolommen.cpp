#include "model/codeExtraKolommen.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarJeugdcategorie.h"
#include "model/codeHippodarRijmarkeringen.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>

namespace codeExtraKolommen {
namespace {

using codeHippodar::kolommen;

FlexGrid& rooster()
{
    return codeHippodar::grdRooster();
}

QString cel(int rij, int kolom)
{
    return codeStringbewerkingen::trim_blanks(rooster().TextMatrix(rij, kolom));
}

bool leeg_of_status(const QString& tekst)
{
    return tekst.isEmpty() || codeHippodar::is_statuscode(tekst);
}

int16_t inr_van_rij(int rij)
{
    return conv::text_to_int16(cel(rij, kolommen.inr));
}

// What the steps need of a grid row with an entry number, read once per call.
struct Regel {
    int rij;
    int16_t inr;   // 1 or more
    QString rubi;  // the entry's class as its record holds it
    int16_t manier;
    int16_t mex;
};

// The given row, or every data row for a row number below 1; rows without an entry number are
// left out.
std::vector<Regel> regels(int16_t rij)
{
    const tROOSTERINFO& info = codeHippodar::roosterinfo;
    std::vector<Regel> gevonden;
    const int eerste = rij >= 1 ? rij : 1;
    const int laatste = rij >= 1 ? std::min<int>(rij, rooster().Rows() - 1) : rooster().Rows() - 1;
    for (int r = eerste; r <= laatste; ++r) {
        const int16_t inr = inr_van_rij(r);
        if (inr < 1)
            continue;
        QString rubi;
        if (inr <= codeHippodar::MAX_INSCHRIJVINGEN)
            rubi = codeHippodar::haal_veld(QStringLiteral("rubi"), codeHippodar::regelrecords[inr], codeHippodar::TAB);
        const int16_t rubriek = conv::text_to_int16(rubi);
        gevonden.push_back({r, inr, rubi, codeRoosterregels::manier_van_rubriek(info.rcom, rubriek),
                            codeRoosterregels::mex_van_rubriek(info.rmex, rubriek)});
    }
    return gevonden;
}

// The sum of the A cells the code names ("13" is A1 + A3), or "" when one of them is empty or a
// status.
QString som_van_cellen(int rij, const char* code)
{
    double som = 0;
    for (const char* c = code; *c; ++c) {
        const QString waarde = cel(rij, kolommen.a[*c - '0']);
        if (leeg_of_status(waarde))
            return {};
        som += conv::leading_number(waarde);
    }
    return conv::number_text(som);
}

// Read from the program state directly: the score-string module belongs to the ranking layer,
// above this one.
QString scoresregel(int16_t inr)
{
    return inr >= 0 && inr <= codeHippodar::MAX_INSCHRIJVINGEN ? codeHippodar::scoresregels[inr] : QString();
}

// The manner-of-riding mark of a round as the grid shows it: with ".0" when it is whole.
QString wijze_van_rijden(int rij, int a_kolom, int16_t inr, const QString& sleutel)
{
    const QString a = cel(rij, a_kolom);
    if (leeg_of_status(a))
        return {};
    QString cijfer = codeHippodar::haal_veld(sleutel, scoresregel(inr), codeHippodar::TAB);
    if (!cijfer.isEmpty() && !cijfer.contains(u'.'))
        cijfer += QStringLiteral(".0");
    return cijfer;
}

// The class number of a record's "rubi" when it is a whole number text.
std::optional<int16_t> rubrieknummer(const QString& rubi)
{
    int16_t rubriek = 0;
    if (!conv::is_number(rubi) || !conv::to_int16(conv::leading_number(rubi), rubriek))
        return std::nullopt;
    return rubriek;
}

// Method 19 ranks the entries of linked classes per round (round 1 style jumping, round 2 table A)
// and adds the two places. The helpers below serve that ranking.

double waarde(const QString& tekst)
{
    QString t = tekst;
    return conv::leading_number(t.replace(u',', u'.'));
}

QString rechts(const QString& nullen, const QString& tekst)
{
    return (nullen + tekst).right(nullen.size());
}

QString r6(double getal)
{
    return rechts(QStringLiteral("000000"), conv::number_text(getal));
}

QString r10(double getal)
{
    return rechts(QStringLiteral("0000000000"), conv::number_text(getal));
}

// What the ranking needs of each grid row, read once per call.
struct Rij {
    int rij;
    int16_t inr;
    std::optional<QString> jeugdcategorie; // read when a title asks for it
};

class GecombineerdeRangschikking {
public:
    explicit GecombineerdeRangschikking(const std::vector<Regel>& alle_regels)
    {
        for (const Regel& regel : alle_regels) {
            rijen_van_inr_[regel.inr].push_back(regel.rij);
            if (regel.manier != 19 || codeHippodar::is_hc(codeHippodar::roosterinfo, regel.inr))
                continue;
            // The class number must be a whole number text; "12a" or "" belongs to no class.
            const std::optional<int16_t> rubriek = rubrieknummer(regel.rubi);
            if (!rubriek)
                continue;
            rijen_van_rubriek_[QString::number(*rubriek)].push_back(deelnemers_.size());
            deelnemers_.push_back({regel.rij, regel.inr, std::nullopt});
        }
    }

    void rangschik(const QString& titel)
    {
        const qsizetype en = titel.indexOf(QStringLiteral(" en "));
        const QString klassen = en < 0 ? titel : titel.left(en);
        const QString categorie = en < 0 ? QString() : titel.mid(en + 4);

        const std::vector<Rij*> gekozen = kies(klassen, categorie);
        if (gekozen.empty())
            return;

        std::vector<QString> lijst;
        for (Rij* d : gekozen) {
            const QString a1 = cel(d->rij, kolommen.a[1]);
            if (leeg_of_status(a1)) {
                rooster().setTextMatrix(d->rij, kolommen.b[2], QString());
                continue;
            }
            lijst.push_back(r6(10 * waarde(a1)) + u'-' + r6(1000 - 10 * waarde(cel(d->rij, kolommen.a[2]))) + u'-'
                            + r6(1000 - 10 * waarde(cel(d->rij, kolommen.b[1]))) + u'\t' + QString::number(d->inr));
        }
        schrijf_plaatsen(lijst, kolommen.b[2]);

        lijst.clear();
        for (Rij* d : gekozen) {
            const QString a3 = cel(d->rij, kolommen.a[3]);
            if (leeg_of_status(a3)) {
                rooster().setTextMatrix(d->rij, kolommen.b[3], QString());
                rooster().setTextMatrix(d->rij, kolommen.b[4], QString());
                continue;
            }
            lijst.push_back(r6(10 * waarde(a3)) + u'-' + r10(1000 * waarde(cel(d->rij, kolommen.a[4]))) + u'\t'
                            + QString::number(d->inr));
        }
        schrijf_plaatsen(lijst, kolommen.b[3]);

        for (Rij* d : gekozen) {
            const double b2 = waarde(cel(d->rij, kolommen.b[2]));
            const double b3 = waarde(cel(d->rij, kolommen.b[3]));
            rooster().setTextMatrix(d->rij, kolommen.b[4], b2 > 0 && b3 > 0 ? conv::number_text(b2 + b3) : QString());
        }
    }

private:
    // The rows of the title in grid order: their class is one of the title's ",n," and, when the
    // title names categories, their youth category one of those.
    std::vector<Rij*> kies(const QString& klassen, const QString& categorie)
    {
        std::vector<std::size_t> gevonden;
        const QStringList delen = klassen.split(u',');
        // Only a part with a comma on both sides is a class of the list.
        for (qsizetype i = 1; i + 1 < delen.size(); ++i) {
            const auto it = rijen_van_rubriek_.constFind(delen[i]);
            if (it != rijen_van_rubriek_.cend())
                gevonden.insert(gevonden.end(), it->begin(), it->end());
        }
        std::sort(gevonden.begin(), gevonden.end());
        gevonden.erase(std::unique(gevonden.begin(), gevonden.end()), gevonden.end());

        std::vector<Rij*> gekozen;
        for (std::size_t i : gevonden) {
            Rij& d = deelnemers_[i];
            if (!categorie.isEmpty()) {
                if (!jeugdcategorieen_)
                    jeugdcategorieen_ = codeHippodar::jeugdcategorieen_gevraagd();
                if (!d.jeugdcategorie)
                    d.jeugdcategorie = codeHippodar::bepaal_jeugdcategorie(d.inr, *jeugdcategorieen_);
                if (!categorie.contains(u',' + *d.jeugdcategorie + u','))
                    continue;
            }
            gekozen.push_back(&d);
        }
        return gekozen;
    }

    // Ascending keys; equal keys share the place of the first of them (1, 2, 2, 4).
    void schrijf_plaatsen(std::vector<QString>& lijst, int kolom)
    {
        std::sort(lijst.begin(), lijst.end());
        int aantal = 0;
        QString vorige_sleutel;
        QString plaats;
        for (const QString& item : lijst) {
            const qsizetype tab = item.indexOf(u'\t');
            const QString sleutel = item.left(tab);
            const int16_t inr = conv::text_to_int16(item.mid(tab + 1));
            if (inr < 1)
                continue;
            ++aantal;
            if (sleutel != vorige_sleutel) {
                plaats = QString::number(aantal);
                vorige_sleutel = sleutel;
            }
            for (int r : rijen_van_inr_.value(inr))
                rooster().setTextMatrix(r, kolom, plaats);
        }
    }

    std::vector<Rij> deelnemers_;
    std::optional<bool> jeugdcategorieen_; // the header's "rulcat", read once per ranking
    QHash<QString, std::vector<std::size_t>> rijen_van_rubriek_;
    QHash<int16_t, std::vector<int>> rijen_van_inr_;
};

void omlopen_van(const std::vector<Regel>& te_doen)
{
    for (const Regel& regel : te_doen) {
        const char* code_b3 = nullptr;
        const char* code_b4 = nullptr;
        switch (regel.manier) {
        case 6: case 9: case 11: case 14:
            code_b3 = "13";
            code_b4 = regel.mex == 1 ? "2" : regel.mex == 2 ? "4" : regel.mex == 3 ? "24" : nullptr;
            break;
        case 10:
            if (regel.mex == 3) {
                code_b3 = "13";
                code_b4 = "4";
            }
            break;
        case 18: case 21: case 22:
            code_b3 = "24";
            break;
        default:
            break;
        }
        if (code_b3)
            rooster().setTextMatrix(regel.rij, kolommen.b[3], som_van_cellen(regel.rij, code_b3));
        if (code_b4)
            rooster().setTextMatrix(regel.rij, kolommen.b[4], som_van_cellen(regel.rij, code_b4));
    }
}

void rijstijl_van(const std::vector<Regel>& te_doen)
{
    for (const Regel& regel : te_doen) {
        if (regel.manier != 1 && regel.manier != 19)
            continue;
        rooster().setTextMatrix(regel.rij, kolommen.b[1],
                                wijze_van_rijden(regel.rij, kolommen.a[1], regel.inr, QStringLiteral("r_wvr1")));
        if (regel.manier == 1)
            rooster().setTextMatrix(regel.rij, kolommen.b[3],
                                    wijze_van_rijden(regel.rij, kolommen.a[3], regel.inr, QStringLiteral("r_wvr2")));
    }
}

// The classes of a title's list (",3,5," before an optional " en "): only a part with a comma on
// both sides is one.
QStringList titel_rubrieken(const QString& titel)
{
    const qsizetype en = titel.indexOf(QStringLiteral(" en "));
    QStringList delen = (en < 0 ? titel : titel.left(en)).split(u',');
    if (delen.size() < 3)
        return {};
    return delen.mid(1, delen.size() - 2);
}

// With `vanaf_rubriek`, only the titles that hold that class are ranked again, and every later
// title that shares a class with one ranked again: a row in two titles keeps the later one's places.
void gecombineerd_van(const std::vector<Regel>& alle_regels, std::optional<int16_t> vanaf_rubriek = std::nullopt)
{
    int16_t hoogste = -1;
    codeRubrieken::rubriek_titels(codeHippodar::roosterinfo, codeHippodar::groepen, hoogste);
    if (hoogste < 0)
        return;
    GecombineerdeRangschikking rangschikking(alle_regels);
    QSet<QString> geraakt;
    if (vanaf_rubriek)
        geraakt.insert(QString::number(*vanaf_rubriek));
    for (int16_t t = 0; t <= hoogste && t <= codeHippodar::MAX_GROEPEN; ++t) {
        const QString& titel = codeHippodar::groepen[t];
        if (vanaf_rubriek) {
            const QStringList rubrieken = titel_rubrieken(titel);
            if (std::none_of(rubrieken.begin(), rubrieken.end(), [&](const QString& r) { return geraakt.contains(r); }))
                continue;
            for (const QString& r : rubrieken)
                geraakt.insert(r);
        }
        rangschikking.rangschik(titel);
    }
}

} // namespace

void bepaal_extra_kolommen(int16_t rij)
{
    // The rows are read once for all three steps; nothing the steps write changes what is read.
    const std::vector<Regel> alle_regels = regels(-1);
    std::vector<Regel> gevraagd;
    if (rij >= 1) {
        for (const Regel& regel : alle_regels)
            if (regel.rij == rij)
                gevraagd.push_back(regel);
    }
    const std::vector<Regel>& te_doen = rij >= 1 ? gevraagd : alle_regels;
    omlopen_van(te_doen);
    rijstijl_van(te_doen);
    gecombineerd_van(alle_regels);
}

void bepaal_extra_kolommen_na_toets(int16_t rij)
{
    if (rij < 1)
        return;
    const std::vector<Regel> regel = regels(rij);
    omlopen_van(regel);
    rijstijl_van(regel);
    // Only rows of method 19 enter a combined ranking, and an HC row or one without a class number
    // enters none.
    if (regel.empty() || regel.front().manier != 19 || codeHippodar::is_hc(codeHippodar::roosterinfo, regel.front().inr))
        return;
    if (const std::optional<int16_t> rubriek = rubrieknummer(regel.front().rubi))
        gecombineerd_van(regels(-1), rubriek);
}

void extra_kolommen_omlopen(int16_t rij)
{
    omlopen_van(regels(rij));
}

void extra_kolommen_rijstijl(int16_t rij)
{
    rijstijl_van(regels(rij));
}

void extra_kolommen_gecombineerd()
{
    gecombineerd_van(regels(-1));
}

} // namespace codeExtraKolommen
