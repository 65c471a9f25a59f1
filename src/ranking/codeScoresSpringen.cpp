/*
 * Reads, clears and tests the per-round part of an entry's score string held in
 * codeHippodar::scoresregels, and turns one round of it into a tSCORESSPRINGEN record. Each key is
 * built from a fixed stem plus the round number, and obstacle keys also carry the obstacle number,
 * so the key tables below serve both clearing and reading. Every change works on a copy fetched
 * with haal_scoresregel and only takes effect once zet_scoresregel writes it back. Reading fills
 * the style criteria and their column flags, the plain round fields and the obstacle arrays, then
 * derives the weighted style marks and, when none is stored, the style total.
 */
#include "ranking/codeScoresSpringen.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarTekstrecords.h"

namespace codeScoresSpringen {
namespace {

using codeHippodar::haal_veld;
using codeHippodar::TAB;
using codeHippodar::zet_veld;

// Both ends are inclusive, so MAX_INSCHRIJVINGEN itself is a valid entry number.
bool geldig_inr(int32_t inr) { return inr >= 0 && inr <= codeHippodar::MAX_INSCHRIJVINGEN; }

// Keys that earlier versions of the string wrote; nothing writes them any more, but they leave
// with their round.
const char16_t* const oude_sleutels[] = {u"sp0", u"stb1", u"stw1", u"sth1", u"stx1", u"stb2", u"stw2",
                                         u"sth2", u"stx2", u"stb0", u"stw0", u"sth0", u"stx0", u"st0",
                                         u"st",  u"tf",   u"ft",   u"sp",   u"bt",   u"ss",   u"et",
                                         u"pr",  u"w",    u"uit",  u"vrij", u"ng"};

// The current keys of one round, without their round digit; wis_scores_springen clears each of
// them with the round appended, e.g. "r_eindtot" for round 2 becomes "r_eindtot2".
const char16_t* const ronde_sleutels[] = {
    u"r_wvr",     u"r_hez",     u"r_alg",     u"r_stijltot", u"r_wvr1tt",    u"r_wvr2tt",  u"r_wvr3tt",
    u"r_wvr4tt",  u"r_wvr5tt",  u"r_hez1tt",  u"r_hez2tt",   u"r_hez3tt",    u"r_hez4tt",  u"r_alg1tt",
    u"r_alg2tt",  u"r_tiptop",  u"r_jaa",     u"r_jkw",      u"r_jge",       u"r_jwv",     u"r_jongtot",
    u"r_sprftn",  u"r_tijdftn", u"r_ftntot",  u"r_eindtot",  u"r_tijd",      u"r_straftijd", u"r_eindtijd",
    u"r_punten",  u"r_code",    u"r_codetekst"};

// Obstacle key stems; the full key is stem, round, "_" and obstacle, e.g. round 2 obstacle 7 gives
// "r_hins_2_7".
const char16_t* const hindernis_sleutels[] = {u"r_hinp_", u"r_hins_", u"r_hint_", u"r_hino_"};

// Obstacles are numbered 1..16, which is why the record's obstacle arrays hold 17 elements and
// element 0 is never filled.
constexpr int AANTAL_HINDERNISSEN = 16;

using Veld = QString tSCORESSPRINGEN::*;

// The eleven style criteria, each with its key and its three column flags.
struct Criterium {
    const char16_t* sleutel;
    Veld cijfers;
    Veld vlag[3];
};
// Reading keeps each criterion's text as it stands and sets a column flag to "X" when the text
// holds that column's digit; for the text "13", the flags _1 and _3 get "X" and _2 stays empty.
const Criterium criteria[] = {
    {u"r_wvr1tt", &tSCORESSPRINGEN::wvr1tt, {&tSCORESSPRINGEN::wvr1tt_1, &tSCORESSPRINGEN::wvr1tt_2, &tSCORESSPRINGEN::wvr1tt_3}},
    {u"r_wvr2tt", &tSCORESSPRINGEN::wvr2tt, {&tSCORESSPRINGEN::wvr2tt_1, &tSCORESSPRINGEN::wvr2tt_2, &tSCORESSPRINGEN::wvr2tt_3}},
    {u"r_wvr3tt", &tSCORESSPRINGEN::wvr3tt, {&tSCORESSPRINGEN::wvr3tt_1, &tSCORESSPRINGEN::wvr3tt_2, &tSCORESSPRINGEN::wvr3tt_3}},
    {u"r_wvr4tt", &tSCORESSPRINGEN::wvr4tt, {&tSCORESSPRINGEN::wvr4tt_1, &tSCORESSPRINGEN::wvr4tt_2, &tSCORESSPRINGEN::wvr4tt_3}},
    {u"r_wvr5tt", &tSCORESSPRINGEN::wvr5tt, {&tSCORESSPRINGEN::wvr5tt_1, &tSCORESSPRINGEN::wvr5tt_2, &tSCORESSPRINGEN::wvr5tt_3}},
    {u"r_hez1tt", &tSCORESSPRINGEN::hez1tt, {&tSCORESSPRINGEN::hez1tt_1, &tSCORESSPRINGEN::hez1tt_2, &tSCORESSPRINGEN::hez1tt_3}},
    {u"r_hez2tt", &tSCORESSPRINGEN::hez2tt, {&tSCORESSPRINGEN::hez2tt_1, &tSCORESSPRINGEN::hez2tt_2, &tSCORESSPRINGEN::hez2tt_3}},
    {u"r_hez3tt", &tSCORESSPRINGEN::hez3tt, {&tSCORESSPRINGEN::hez3tt_1, &tSCORESSPRINGEN::hez3tt_2, &tSCORESSPRINGEN::hez3tt_3}},
    {u"r_hez4tt", &tSCORESSPRINGEN::hez4tt, {&tSCORESSPRINGEN::hez4tt_1, &tSCORESSPRINGEN::hez4tt_2, &tSCORESSPRINGEN::hez4tt_3}},
    {u"r_alg1tt", &tSCORESSPRINGEN::alg1tt, {&tSCORESSPRINGEN::alg1tt_1, &tSCORESSPRINGEN::alg1tt_2, &tSCORESSPRINGEN::alg1tt_3}},
    {u"r_alg2tt", &tSCORESSPRINGEN::alg2tt, {&tSCORESSPRINGEN::alg2tt_1, &tSCORESSPRINGEN::alg2tt_2, &tSCORESSPRINGEN::alg2tt_3}},
};

// Plain round keys read after the criteria; `getal` marks the values read as numbers, whose
// decimal comma becomes a point.
struct RondeVeld {
    const char16_t* sleutel;
    Veld veld;
    bool getal;
};
// Only r_tiptop is read as it stands; every other value has its commas turned into points.
const RondeVeld ronde_velden[] = {
    {u"r_tiptop", &tSCORESSPRINGEN::tiptop, false},   {u"r_punten", &tSCORESSPRINGEN::punten, true},
    {u"r_sprftn", &tSCORESSPRINGEN::sprftn, true},    {u"r_tijdftn", &tSCORESSPRINGEN::tijdftn, true},
    {u"r_ftntot", &tSCORESSPRINGEN::ftntot, true},    {u"r_eindtot", &tSCORESSPRINGEN::eindtot, true},
    {u"r_tijd", &tSCORESSPRINGEN::tijd, true},        {u"r_straftijd", &tSCORESSPRINGEN::straftijd, true},
    {u"r_eindtijd", &tSCORESSPRINGEN::eindtijd, true}, {u"r_jaa", &tSCORESSPRINGEN::jaa, true},
    {u"r_jkw", &tSCORESSPRINGEN::jkw, true},          {u"r_jge", &tSCORESSPRINGEN::jge, true},
    {u"r_jwv", &tSCORESSPRINGEN::jwv, true},          {u"r_jongtot", &tSCORESSPRINGEN::jongtot, true},
};

// The parameter is taken by value, so the caller's text is left as it was; every comma is
// replaced, e.g. "7,5" gives "7.5".
QString punt(QString tekst) { return tekst.replace(u',', u'.'); }

// The weighted style mark: weight × the mark's leading number, in its shortest form; empty when
// the mark is absent.
QString gewogen(const QString& cijfer, int gewicht)
{
    // An absent mark yields an absent weighted mark, and that keeps haal_scores_springen from
    // computing a style total.
    if (cijfer.isEmpty())
        return {};
    return conv::number_text(gewicht * conv::leading_number(cijfer));
}

} // namespace

// An out-of-range entry number is ignored without any signal to the caller.
void zet_scoresregel(int32_t inr, const QString& scoresregel)
{
    if (geldig_inr(inr))
        codeHippodar::scoresregels[inr] = scoresregel;
}

QString haal_scoresregel(int32_t inr)
{
    return geldig_inr(inr) ? codeHippodar::scoresregels[inr] : QString();
}

// The whole string is fetched once, every key of the round is set to an empty text in this local
// copy, and the copy is written back once at the end. Keys of other rounds are not touched because
// each key carries this round's number.
void wis_scores_springen(int32_t inr, int16_t ronde)
{
    if (!geldig_inr(inr))
        return;
    // The round is appended as plain digits, with no separator, to each stem.
    const QString r = QString::number(ronde);
    QString regel = haal_scoresregel(inr);
    for (const char16_t* sleutel : oude_sleutels)
        zet_veld(QString::fromUtf16(sleutel) + r, regel, QString(), TAB);
    for (const char16_t* sleutel : ronde_sleutels)
        zet_veld(QString::fromUtf16(sleutel) + r, regel, QString(), TAB);
    // All 16 obstacles × 4 stems are cleared, whether or not the string holds them.
    for (int hindernis = 1; hindernis <= AANTAL_HINDERNISSEN; ++hindernis)
        for (const char16_t* sleutel : hindernis_sleutels)
            zet_veld(QString::fromUtf16(sleutel) + r + u'_' + QString::number(hindernis), regel, QString(), TAB);
    // Without this write-back, none of the clearing above would reach the stored string.
    zet_scoresregel(inr, regel);
}

bool heeft_scores_springen(int32_t inr, int16_t ronde)
{
    const QString regel = haal_scoresregel(inr);
    // No stored string, or an out-of-range entry, means no detail.
    if (regel.isEmpty())
        return false;
    const QString r = QString::number(ronde);
    // The markers mix legacy stems ("sp0", "w", "st", "ss", "sp", "bt") with current ones, so
    // strings of either form are recognised; the first hit returns at once.
    for (const char16_t* teken : {u"sp0", u"wvr", u"jaa", u"r_tijd", u"w", u"st", u"ss", u"sp", u"bt"})
        if (regel.contains(QString::fromUtf16(teken) + r, Qt::CaseSensitive))
            return true;
    return false;
}

tSCORESSPRINGEN haal_scores_springen(int32_t inr, int16_t ronde)
{
    // Default-constructed, so every field is empty; an entry without a string gets back a record
    // in which everything is absent.
    tSCORESSPRINGEN info;
    const QString regel = haal_scoresregel(inr);
    if (regel.isEmpty())
        return info;
    const QString r = QString::number(ronde);
    // Reads one plain round key by appending the round number to the stem.
    auto lees = [&](const char16_t* sleutel) { return haal_veld(QString::fromUtf16(sleutel) + r, regel, TAB); };

    info.wvr = punt(lees(u"r_wvr"));
    info.hez = punt(lees(u"r_hez"));
    info.alg = punt(lees(u"r_alg"));
    for (const Criterium& c : criteria) {
        const QString cijfers = lees(c.sleutel);
        info.*c.cijfers = cijfers;
        // Column index 0..2 maps to the digit '1'..'3'.
        for (int kolom = 0; kolom < 3; ++kolom)
            if (cijfers.contains(QChar(u'1' + kolom)))
                info.*c.vlag[kolom] = QStringLiteral("X");
    }
    for (const RondeVeld& v : ronde_velden)
        info.*v.veld = v.getal ? punt(lees(v.sleutel)) : lees(v.sleutel);
    // Obstacle values are stored as read, without the comma-to-point conversion.
    for (int hindernis = 1; hindernis <= AANTAL_HINDERNISSEN; ++hindernis) {
        const QString achter = r + u'_' + QString::number(hindernis);
        info.hinp[hindernis] = haal_veld(QStringLiteral("r_hinp_") + achter, regel, TAB);
        info.hins[hindernis] = haal_veld(QStringLiteral("r_hins_") + achter, regel, TAB);
        info.hint[hindernis] = haal_veld(QStringLiteral("r_hint_") + achter, regel, TAB);
        info.hino[hindernis] = haal_veld(QStringLiteral("r_hino_") + achter, regel, TAB);
    }

    // The weights are 5, 4 and 1 for wvr, hez and alg; they are applied to the values already
    // converted with punt.
    info.wvr_x5 = gewogen(info.wvr, 5);
    info.hez_x4 = gewogen(info.hez, 4);
    info.alg_x1 = gewogen(info.alg, 1);
    // A stored style total is returned as it stands.
    info.stijltot = lees(u"r_stijltot");
    // The total is only derived when no total is stored and all three weighted marks are present;
    // it is the sum of their leading numbers, written in the same number form as the weighted
    // marks.
    if (info.stijltot.isEmpty() && !info.wvr_x5.isEmpty() && !info.hez_x4.isEmpty() && !info.alg_x1.isEmpty())
        info.stijltot = conv::number_text(conv::leading_number(info.wvr_x5) + conv::leading_number(info.hez_x4) +
                                          conv::leading_number(info.alg_x1));
    return info;
}

} // namespace codeScoresSpringen
