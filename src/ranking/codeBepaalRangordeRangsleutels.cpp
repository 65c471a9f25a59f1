/*
 * Builds the six text keys by which one entry is ranked for a result method, and the order in
 * which the sort table's columns are sorted. rangsleutels wraps one entry's scores and settings in
 * a Sleutelbouwer. Its sleutels() picks, for each method, penalties, times, marks and jury totals
 * from the entry's cells. Each status is replaced by a code from met_code that sorts behind every
 * result. sorteervolgorde gives the matching column sorts, and geen_resultaat in the ranking pass
 * recognises the codes written here.
 */
#include "ranking/codeBepaalRangordeRangsleutels.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarJurytotaal.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/codeHippodarProcentscore.h"
#include "model/tROOSTERINFO.h"
#include "ranking/codeScoresSpringen.h"

namespace codeBepaalRangorde {
namespace {

using codeHippodar::TAB;

// oplopend and aflopend serve keys sorted ascending and descending. dressuur gives codes -1 to -4,
// which fall below any score of zero or more.
enum class Codes { oplopend, aflopend, dressuur };

// The code that takes a status's place in a key, so that it sorts after every result in the key's
// direction; any other text as it stands.
QString met_code(const QString& cel, Codes codes)
{
    if (!codeHippodar::is_statuscode(cel))
        return cel;
    // is_uitgesloten gives 0, is_vrijwillig 1, is_gediskwalificeerd 2, and any other status 3. A
    // disqualification therefore becomes 10002 ascending, -10002 descending, or -3 in dressage.
    int nummer = 3;
    if (codeHippodar::is_uitgesloten(cel))
        nummer = 0;
    else if (codeHippodar::is_vrijwillig(cel))
        nummer = 1;
    else if (codeHippodar::is_gediskwalificeerd(cel))
        nummer = 2;
    switch (codes) {
    case Codes::oplopend:
        return QString::number(10000 + nummer);
    case Codes::aflopend:
        return QString::number(-10000 - nummer);
    case Codes::dressuur:
        return QString::number(-1 - nummer);
    }
    return cel;
}

QString som(const QString& x, const QString& y)
{
    return conv::number_text(conv::leading_number(x) + conv::leading_number(y));
}

// Both empty: empty; otherwise an empty one counts as `vervanging`.
QString som_met_vervanging(const QString& x, const QString& y, const QString& vervanging)
{
    if (x.isEmpty() && y.isEmpty())
        return {};
    return som(x.isEmpty() ? vervanging : x, y.isEmpty() ? vervanging : y);
}

// By the tie-break setting: nothing, the first, the second or both added.
QString volgens_mex(int16_t mex, const QString& x, const QString& y)
{
    switch (mex) {
    case 1:
        return x;
    case 2:
        return y;
    case 3:
        return som(x, y);
    default:
        return {};
    }
}

class Sleutelbouwer {
public:
    // inr16_ clamps entry numbers above MAX_INSCHRIJVINGEN to MAX_INSCHRIJVINGEN + 1 for the time
    // lookups. The builder keeps references to its arguments, so it lives only within
    // rangsleutels.
    Sleutelbouwer(const Rijscores& rij, const Sleutelinstellingen& inst)
        : rij_(rij), inst_(inst), inr16_(static_cast<int16_t>(rij.inr > codeHippodar::MAX_INSCHRIJVINGEN ? codeHippodar::MAX_INSCHRIJVINGEN + 1 : rij.inr))
    {
    }

    const QString& cel(int k) const { return rij_.a[static_cast<size_t>(k)]; }
    QString A(int k) const { return met_code(cel(k), Codes::oplopend); }
    QString D(int k) const { return met_code(cel(k), Codes::aflopend); }
    QString d(int k) const { return met_code(cel(k), Codes::dressuur); }

    // The time of cell k in round r: in seconds, or as a percentage of the class's allowed time.
    QString T(int k, int16_t r) const
    {
        return codeHippodar::punten_naar_procent(codeHippodar::tijd_naar_seconden(cel(k)), inr16_, r);
    }
    // With zonder_tijd set, every time key wrapped in z is left empty, so the time plays no part.
    QString z(const QString& sleutel) const { return inst_.zonder_tijd != 0 ? QString() : sleutel; }

    // Penalties of two rounds added: a missing round counts 10004, a status round its code.
    QString strafsom(int i, int j) const
    {
        if (cel(i).isEmpty() && cel(j).isEmpty())
            return {};
        // Example: round 1 with 4 penalties and round 2 not ridden gives 4 + 10004 = 10008; an
        // eliminated round adds its code 10000.
        const QString pi = cel(i).isEmpty() ? QStringLiteral("10004") : A(i);
        const QString pj = cel(j).isEmpty() ? QStringLiteral("10004") : A(j);
        return som(pi, pj);
    }

    // A later round: empty when not ridden, the code of a status, else its time.
    QString rondewaarde(int strafcel, int tijdcel, int16_t ronde) const
    {
        if (cel(strafcel).isEmpty())
            return {};
        if (codeHippodar::is_statuscode(cel(strafcel)))
            return A(strafcel);
        return T(tijdcel, ronde);
    }

    QString tijdwaarde_mex() const
    {
        const QString t1 = T(2, 1), t2 = T(4, 2);
        if (t1.isEmpty() && t2.isEmpty())
            return {};
        const QString tienduizend = QStringLiteral("10000");
        // A missing time counts 10000 before mex picks or adds them: with mex 3, when only round 1
        // is timed and T gives 62 for it, the key is 10062.
        return volgens_mex(inst_.mex, t1.isEmpty() ? tienduizend : t1, t2.isEmpty() ? tienduizend : t2);
    }

    QString stijlwaarde_mex(const QString& p1, const QString& p2) const
    {
        if (p1.isEmpty() && p2.isEmpty())
            return {};
        const QString min_een = QStringLiteral("-1");
        return volgens_mex(inst_.mex, p1.isEmpty() ? min_een : p1, p2.isEmpty() ? min_een : p2);
    }

    // Method 18: the penalties of both rounds when they reach a status or a missing round, else
    // the two times added.
    QString tijdtotaal() const
    {
        QString p1 = codeHippodar::is_statuscode(cel(1)) ? A(1) : T(1, 1);
        QString p2 = codeHippodar::is_statuscode(cel(3)) ? A(3) : T(3, 2);
        // Once one round has a penalty value, the other counts 10000 when missing. A sum of 10000
        // or more then stands as the key, so status and missing rounds rank on it rather than on
        // time.
        if (!p1.isEmpty() || !p2.isEmpty()) {
            if (p1.isEmpty())
                p1 = QStringLiteral("10000");
            if (p2.isEmpty())
                p2 = QStringLiteral("10000");
        }
        const QString s = som(p1, p2);
        if (conv::leading_number(s) >= 10000)
            return s;
        // Otherwise the key is the two times added, with a missing one counting 10000.
        return som_met_vervanging(T(2, 1), T(4, 2), QStringLiteral("10000"));
    }

    QString scoresregel_veld(const QString& sleutel) const
    {
        return codeHippodar::haal_veld(sleutel, codeScoresSpringen::haal_scoresregel(rij_.inr), TAB);
    }
    // A mark of the round's record, its decimal comma read as a point.
    QString rondecijfer(const char16_t* sleutel, int16_t ronde) const
    {
        return scoresregel_veld(QString::fromUtf16(sleutel) + QString::number(ronde)).replace(u',', u'.');
    }

    std::array<QString, 6> sleutels() const;

private:
    const Rijscores& rij_;
    const Sleutelinstellingen& inst_;
    int16_t inr16_;
};

std::array<QString, 6> Sleutelbouwer::sleutels() const
{
    const int16_t mex = inst_.mex;
    switch (inst_.methode) {
    case 0: case 7: case 12: case 13: case 15: {
        // A test of kind "V" keeps cells 2 to 4 as tie keys. With rxqd 1, cells 2 and 3 are kept
        // for any test. Otherwise, for methods other than 7 with rhjd 1, the fourth key is the
        // total from haal_puntentotaal_jury.
        const bool vrij = rij_.proefsoort.toUpper() == u"V";
        const bool xqd = codeHippodar::roosterinfo.rxqd == 1;
        QString k7;
        if (vrij)
            k7 = cel(4);
        else if (inst_.methode != 7 && codeHippodar::roosterinfo.rhjd == 1)
            k7 = codeHippodar::haal_puntentotaal_jury(rij_.inr, 1);
        return {d(1), vrij || xqd ? cel(2) : QString(), vrij || xqd ? cel(3) : QString(), k7, {}, {}};
    }
    case 1: case 16:
        return {A(1), cel(2), rondecijfer(u"r_wvr", 1), A(3), cel(4), rondecijfer(u"r_wvr", 2)};
    case 14:
        return {strafsom(1, 3),
                stijlwaarde_mex(cel(2), cel(4)),
                stijlwaarde_mex(scoresregel_veld(QStringLiteral("r_wvr1")), scoresregel_veld(QStringLiteral("r_wvr2"))),
                A(5),
                cel(6),
                scoresregel_veld(QStringLiteral("r_wvr3"))};
    case 19:
        // Method 19 ranks on the b values; cell 2 joins as third key only when b[3] is filled.
        return {rij_.b[2], rij_.b[4], rij_.b[3].isEmpty() ? QString() : cel(2), {}, {}, {}};
    case 2: case 8:
        return {A(1), z(T(2, 1)), A(3), T(4, 2), {}, {}};
    case 20: {
        const QString r2 = rondewaarde(3, 4, 2);
        return {A(1), z(T(2, 1)), r2, r2, {}, {}};
    }
    case 5: {
        const QString r2 = rondewaarde(3, 4, 2);
        // With mex 0, round 1's time is not a key.
        return {A(1), mex == 0 ? QString() : z(T(2, 1)), r2, r2, {}, {}};
    }
    case 3: case 23:
        return {D(1), z(T(2, 1)), D(3), T(4, 2), {}, {}};
    case 4: {
        // Method 4 puts one value in both of the first two keys: empty when round 1 was not
        // ridden, a status's code, else the round-1 time.
        const QString k = cel(1).isEmpty() ? QString() : codeHippodar::is_statuscode(cel(1)) ? A(1) : T(2, 1);
        return {k, k, {}, {}, {}, {}};
    }
    case 10:
        // mex 0 keeps only both rounds' penalties, and 1 adds the round-2 time. 2 adds both times.
        // 3 takes the penalty sum of both rounds as third key, with the round-2 time.
        return {A(1),
                mex == 0 || mex == 1 || mex == 3 ? QString() : z(T(2, 1)),
                mex == 3 ? strafsom(1, 3) : A(3),
                mex == 0 ? QString() : T(4, 2),
                {},
                {}};
    case 6: case 9:
        return {strafsom(1, 3), tijdwaarde_mex(), A(5), T(6, 3), {}, {}};
    case 11:
        return {strafsom(1, 3), tijdwaarde_mex(), A(5), cel(6), rondecijfer(u"r_wvr", 3), {}};
    case 18: {
        const QString totaal = tijdtotaal();
        const QString r3 = rondewaarde(5, 6, 3);
        return {totaal, totaal, r3, r3, {}, {}};
    }
    case 21: case 22: {
        QString p1 = rondewaarde(1, 2, 1);
        const QString p2 = rondewaarde(3, 4, 2);
        // The phase sum exists only when both rounds were ridden. p1 becomes 10004 after it is
        // taken, so an unridden first round leaves the sum empty yet still ranks behind on the
        // first keys.
        const QString fasesom = !p1.isEmpty() && !p2.isEmpty() ? som(p1, p2) : QString();
        if (p1.isEmpty())
            p1 = QStringLiteral("10004");
        if (inst_.methode == 22)
            return {p1, p1, fasesom, fasesom, {}, {}};
        const QString r3 = rondewaarde(5, 6, 3);
        return {p1, p1, fasesom, fasesom, r3, r3};
    }
    case 17: {
        const QString artikel = inst_.jurypart.toUpper();
        // Only articles S8-SP and S8-SP-TD add the r_jaa mark of round 1, and only S8-SP-TD adds
        // the round-1 time.
        const bool sp = artikel == u"S8-SP" || artikel == u"S8-SP-TD";
        return {D(1),
                sp ? rondecijfer(u"r_jaa", 1) : QString(),
                artikel == u"S8-SP-TD" ? T(2, 1) : QString(),
                A(3),
                T(4, 2),
                {}};
    }
    default:
        return {};
    }
}

} // namespace

bool is_dressuurmethode(int16_t methode)
{
    return methode == 0 || methode == 7 || methode == 12 || methode == 13 || methode == 15;
}

std::array<QString, 6> rangsleutels(const Rijscores& rij, const Sleutelinstellingen& instellingen)
{
    return Sleutelbouwer(rij, instellingen).sleutels();
}

std::vector<Kolomsortering> sorteervolgorde(int16_t methode, const QString& jurypart)
{
    // af sorts a column descending and op ascending. The sorts run least significant first, so in
    // method 2's list column 6 decides first, then 7, 4 and 5.
    constexpr bool af = true, op = false;
    switch (methode) {
    case 0: case 7: case 12: case 13: case 15:
        return {{7, af}, {6, af}, {5, af}, {4, af}};
    case 1: case 14: case 16:
        return {{6, af}, {5, af}, {4, op}, {9, af}, {8, af}, {7, op}};
    case 19:
        return {{4, op}, {6, af}, {5, op}};
    case 2: case 4: case 5: case 6: case 8: case 9: case 10: case 18: case 20: case 22:
        return {{5, op}, {4, op}, {7, op}, {6, op}};
    case 3: case 23:
        return {{5, op}, {4, af}, {7, op}, {6, af}};
    case 11:
        return {{5, op}, {4, op}, {8, af}, {7, af}, {6, op}};
    case 21:
        return {{5, op}, {4, op}, {7, op}, {6, op}, {8, op}, {9, op}};
    case 17: {
        const QString artikel = jurypart.toUpper();
        if (artikel == u"S8-SP")
            return {{5, af}, {4, af}, {8, op}, {7, op}};
        if (artikel == u"S8-SP-TD")
            return {{6, op}, {5, af}, {4, af}, {8, op}, {7, op}};
        // Any other article code sorts only on columns 4, 8 and 7.
        return {{4, af}, {8, op}, {7, op}};
    }
    default:
        return {};
    }
}

} // namespace codeBepaalRangorde
