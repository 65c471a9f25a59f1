/*
 * Builds the whole rich-text result document in memory and then saves it. `uitslag_naar_RTF`
 * checks the judge points and the output options, forces a set of column settings, and writes the
 * document head, the logos, the header and the people. It then lets codeUitslag::uitslag_doorlopen
 * drive a `Tabellen`, which writes each block's caption, rows and separators through
 * `naarRTFbestand_uitslagrij`. As in the start list, that function builds a cell list with
 * `uitslagcellen`, turns each cell into a marked caption (`kopcel`) or value (`inhoud`, `score`),
 * and hands the text to `rtf_tabelrij_schrijven`. Entries with a secretariat note are collected
 * during the walk and listed after the tables. If the save fails, the settings and the result
 * format are put back.
 */
#include "output/codeRTFUitslag.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarBestandsfout.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarTekstverwerker.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"
#include "core/tOPMAAK.h"
#include "model/codeCelteksten.h"
#include "model/codeHippodarGelijkeDecimalen.h"
#include "model/codeHippodarGroepsindelingen.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeHippodarProcentscore.h"
#include "model/codeHippodarProefparcours.h"
#include "model/codeHippodarResultaathulpen.h"
#include "model/codePuntenkolommen.h"
#include "model/codeRoosterregels.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Htmltekst.h"
#include "output/Landen.h"
#include "output/Uitvoeropties.h"
#include "output/codeAfdrukkolommen.h"
#include "output/codeRTF.h"
#include "output/codeRTFHtml.h"
#include "output/codeRTFLijst.h"
#include "output/codeRTFPagina.h"
#include "output/codeRTFVlag.h"
#include "output/codeUitslag.h"
#include "platform/Ui.h"
#include "ranking/codeBepaalRangordeUitslagteksten.h"
#include "ranking/codeBerekenDressuur.h"
#include "ranking/codeRangPerJury.h"
#include "ranking/codeScoresSpringen.h"

#include <algorithm>
#include <vector>

namespace codeRTF {

using namespace codeHippodar;
using codeAfdrukkolommen::Kolom;
using codeAfdrukkolommen::veld;
using codeStringbewerkingen::lokaal_decimaalteken;
using codeStringbewerkingen::trim_blanks;

namespace {

// Passed to the judge-points check as the name of the calling routine.
const QString aanroeper = QStringLiteral("Public Sub uitslag_naar_RTF");

// When set, it replaces bestand.opslaan for saving.
Uitslagschrijver uitslagschrijver;

int juryleden()
{
    return std::clamp<int>(roosterinfo.rajl, 0, 5);
}

// The cells of a result row after its first one, in table order; the row definition gives them the
// same order. Judge cells follow the first score column.
std::vector<Lijstcel> uitslagcellen(bool jurycellen)
{
    const auto& v = publicatie_instellingen;
    // The back-number cell is included, matching the row definition, which adds its width when
    // juryscores is true.
    std::vector<Lijstcel> cellen = deelnemercellen(true);
    const auto neem = [&](bool aan, Kolom soort, int k = 0) {
        if (aan)
            cellen.push_back({soort, k});
    };
    for (size_t k = 1; k <= 6; ++k) {
        neem(v.puntenkolomvlag[k], Kolom::Score, int(k));
        // Judge cells 1 to juryleden() come right after score column 1, and only when that column
        // is shown. k holds the judge number.
        if (k == 1 && v.puntenkolomvlag[1] && jurycellen)
            for (int j = 1; j <= juryleden(); ++j)
                neem(true, Kolom::Jury, j);
        // After k 2 come totals 1 and 2, after k 4 totals 3 and 4, and after k 6 totals 5 and 6.
        if (k % 2 == 0) {
            neem(v.totaalkolomvlag[k - 1], Kolom::Totaal, int(k - 1));
            neem(v.totaalkolomvlag[k], Kolom::Totaal, int(k));
        }
    }
    neem(v.prijzengeldkolomvlag, Kolom::Prijs);
    return cellen;
}

bool jurycellen_van(int16_t methode)
{
    // The discipline comes from the block's method, not from the schedule's rdis.
    return is_dressuurdiscipline(discipline_van_ringtype(methode)) && toon_juryscores(roosterinfo);
}

QString kopcel(const Lijstcel& c, int16_t methode, int16_t mex, const QString& ruiter, const QString& paard)
{
    switch (c.soort) {
    case Kolom::Ruiter: return RTF_LINKS + ruiter;
    case Kolom::Paard: return RTF_LINKS + paard;
    case Kolom::Hnr:
    case Kolom::Rug:
    case Kolom::Inr:
    case Kolom::Leeftijd:
    case Kolom::Spoor:
    case Kolom::Proef: return RTF_RECHTS + codeAfdrukkolommen::vaste_kop(c.soort).tekst;
    case Kolom::Geslacht:
    case Kolom::Klasse:
    case Kolom::Categorie:
    case Kolom::Lcat:
    case Kolom::Hoogte:
    case Kolom::RubriekID:
    case Kolom::Factuur: return RTF_MIDDEN + codeAfdrukkolommen::vaste_kop(c.soort).tekst;
    // The flag caption is an empty left-aligned cell.
    case Kolom::Vlag: return RTF_LINKS;
    case Kolom::Score: return RTF_RECHTS + scorekolomkop(roosterinfo, methode, mex, int16_t(c.k));
    // A judge's caption is that judge's position from rjp.
    case Kolom::Jury: return RTF_RECHTS + roosterinfo.rjp[size_t(c.k)];
    case Kolom::Totaal: return RTF_RECHTS + totaalkolomkop(roosterinfo, methode, mex, int16_t(c.k));
    case Kolom::Prijs: return RTF_RECHTS + vertaal(QStringLiteral("Prijs"));
    default: return RTF_LINKS + codeAfdrukkolommen::vaste_kop(c.soort).tekst;
    }
}

struct Invoer {
    const FlexGrid& grid;
    int rij = 0;
    int32_t inr = 0;
    QString record;
    int16_t methode = 0;
    bool hc = false;
    QString prijs;
    int16_t max_decimalen = 0;
    bool juryrangen = false;

    QString cel(int16_t kolom) const { return grid.TextMatrix(rij, kolom); }
    // The judge's rank when the output shows it; "" when not.
    QString juryrang(int j) const
    {
        if (!juryrangen || !publicatie_instellingen.toonjuryrangordeskolomvlag)
            return {};
        return codeRangPerJury::haal_RangPerJury(int16_t(inr), int16_t(j));
    }
};

QString score(const Lijstcel& c, const Invoer& in)
{
    QString s = in.cel(kolommen.a[size_t(c.k)]);
    // For an HC entry with a non-empty score that is not a not-started code, column 1 shows "HC"
    // and the other columns are left empty. For example, "68.5" becomes "HC" in column 1 and "" in
    // column 2.
    if (in.hc && !s.isEmpty() && !is_niet_gestart(s))
        s = c.k == 1 ? QStringLiteral("HC") : QString();
    // For methods 1 and 14, a whole number in score column 2, 4 or 6 gets ".0": "7" becomes "7.0".
    // The text then goes through score_naar_procent and the local decimal sign.
    if ((c.k == 2 || c.k == 4 || c.k == 6) && (in.methode == 1 || in.methode == 14) && !s.isEmpty() &&
        !s.contains(u'.'))
        s += QStringLiteral(".0");
    score_naar_procent(s, in.methode, int16_t(in.inr), int16_t(c.k));
    return lokaal_decimaalteken(s);
}

QString inhoud(const Lijstcel& c, const Invoer& in, const QString& ruiter, const QString& paard)
{
    const auto gedeeld = [&] {
        return codeAfdrukkolommen::gedeelde_tekst(c.soort, in.grid, in.rij, in.inr, in.record).tekst;
    };
    switch (c.soort) {
    case Kolom::Hnr:
    case Kolom::Inr:
    case Kolom::Leeftijd:
    case Kolom::Spoor: return RTF_RECHTS + gedeeld();
    case Kolom::Rug: return RTF_RECHTS + veld("rugnr", in.record);
    // Without a marker: it keeps the alignment of the cell before it.
    case Kolom::Comb: return gedeeld();
    case Kolom::Ruiter: return RTF_LINKS + ruiter;
    case Kolom::Paard: return RTF_LINKS + paard;
    case Kolom::Geslacht: return RTF_MIDDEN + trim_blanks(veld("di_gs", in.record));
    case Kolom::Vader: return RTF_LINKS + trim_blanks(veld("va", in.record));
    case Kolom::Klasse:
    case Kolom::Categorie:
    case Kolom::Lcat:
    case Kolom::Hoogte:
    case Kolom::Factuur: return RTF_MIDDEN + gedeeld();
    case Kolom::RubriekID: return RTF_MIDDEN + veld("rub", in.record);
    case Kolom::Proef:
        if (is_dressuurdiscipline(discipline_van_ringtype(in.methode)))
            return RTF_RECHTS + proefid_van_regel(int16_t(in.inr));
        return RTF_RECHTS + codeRoosterregels::proefid_rubriek_of_rooster(int16_t(in.inr));
    case Kolom::Vereniging: return RTF_LINKS + in.cel(kolommen.vereniging);
    case Kolom::Vlag: return RTF_LINKS + RTF_VLAG;
    case Kolom::Score: return RTF_RECHTS + score(c, in);
    case Kolom::Jury: {
        // HC entries get an empty judge cell.
        if (in.hc)
            return RTF_RECHTS;
        QString tekst = codeUitslag::juryscore_tekst(int16_t(in.inr), int16_t(c.k), in.max_decimalen);
        // The rank in parentheses follows the judge score only in single-line rows; two-line rows
        // put it on the second line instead.
        const QString rang = publicatie_instellingen.algemeen_dubbeleregels ? QString() : in.juryrang(c.k);
        if (!rang.isEmpty())
            tekst += QStringLiteral(" (") + rang + u')';
        return RTF_RECHTS + tekst;
    }
    case Kolom::Totaal:
        return RTF_RECHTS + (in.hc ? QString() : lokaal_decimaalteken(in.cel(kolommen.b[size_t(c.k)])));
    case Kolom::Prijs: return RTF_RECHTS + in.prijs;
    default: return RTF_LINKS + gedeeld();
    }
}

void kopregels(RTFbestand& bestand, const FlexGrid& grid, const QString& lijstsoort, int16_t methode, int16_t mex,
               const QString& rang)
{
    const auto& v = publicatie_instellingen;
    const QString vet = QStringLiteral("\\b");
    const std::vector<Lijstcel> cellen = uitslagcellen(jurycellen_van(methode));
    const QString paard = v.algemeen_dubbeleregels ? codeCelteksten::celtekst_paard_stamboek_kop(false)
                                                   : grid.TextMatrix(0, kolommen.paard);
    const QString ruiter = vertaal(QStringLiteral("Ruiter"));
    // The first cell is the rank caption passed in by the caller.
    QString rij = RTF_RECHTS + rang;
    for (const Lijstcel& c : cellen)
        rtf_celtekst(rij, kopcel(c, methode, mex, ruiter, paard), false);
    rtf_tabelrij_schrijven(bestand, rij, lijstsoort, true, true, 1, {}, vet);
    if (!v.algemeen_dubbeleregels)
        return;
    const QString ruiter2 = RTF_KLEIN + codeCelteksten::celtekst_eigenaar_fokker_kop(false) + RTF_GROOT;
    const QString paard2 = RTF_KLEIN + codeCelteksten::celtekst_dier_kop(false) + RTF_GROOT;
    rtf_tabelrij_schrijven(bestand, tweede_regel(cellen, ruiter2, paard2, false, [](int) { return QString(); }), lijstsoort,
                           true, true, 2, {}, v.algemeen_eersteregelbold ? QString() : vet);
}

// The entry's secretariat note: the "not" item of its dressage detail or of its score string.
QString notitie(int16_t inr)
{
    // Dressage reads the entry's detail for the open schedule number; other disciplines read its
    // score line. The note is that text's "not" field.
    const QString detail = is_dressuurdiscipline(roosterinfo.rdis) ? haal_scores_dressuur(inr, roosternummer)
                                                          : codeScoresSpringen::haal_scoresregel(inr);
    return haal_veld(QStringLiteral("not"), detail, TAB);
}

QString kopblok()
{
    const auto& info = roosterinfo;
    // rkopuitslag is used unless its HTML is empty or it is blank after trimming, in which case
    // roms is used. Paragraph tags are removed before the header is built.
    QString kop = Htmltekst::html_is_leeg(info.rkopuitslag) ? QString() : info.rkopuitslag;
    if (trim_blanks(kop).isEmpty())
        kop = info.roms;
    return lijstkop(codeStringbewerkingen::verwijder_alinea_tags(kop));
}

// The tables of the result, group by group or in start order, collecting the written entries
// that have a note.
class Tabellen : public codeUitslag::Uitslaguitvoer {
public:
    explicit Tabellen(RTFbestand& b)
        : bestand(b)
    {
    }

    void blok_begin(const codeUitslag::Uitslagblok& blok) override
    {
        QString rang;
        // In start order the rank caption is the grid's translated number caption and there is no
        // block heading. Otherwise the heading is the group description with the test or course
        // text (when the block has a group), then the started and to-go count.
        if (startvolgorde) {
            rang = vertaal(grdRooster().TextMatrix(0, kolommen.nr));
        } else {
            QString kop;
            if (blok.laatste_groep >= 1)
                kop = rubrieken_omschrijving(blok.groepsleutel, blok.methode) + proef_parcours_tekst();
            kop = trim_blanks(kop + codeBepaalRangorde::tekst_aantal_gestart(blok.aantal_gestart, blok.aantal_te_gaan,
                                                                              blok.methode));
            bestand.schrijf(QStringLiteral("\\plain\\f0\\b\\fs20 ") + rtf_escape(kop) + QStringLiteral("\\par"));
            rtf_par(bestand, 1);
            rang = vertaal(QStringLiteral("Rang"));
        }
        // Row 0 makes `naarRTFbestand_uitslagrij` write the caption lines.
        naarRTFbestand_uitslagrij(bestand, grdRooster(), lijstsoort, blok.methode, blok.mex, rang, 0, false, {}, true,
                                  blok.max_decimalen, false);
    }

    // A separator is an empty row with the same cells, so the table edges stay aligned.
    void scheiding() override { rtf_extra_rij(bestand, lijstsoort, true); }

    void regel(const codeUitslag::Uitslagblok& blok, const codeUitslag::Uitslagregel& r) override
    {
        // No prize money is shown in start order.
        const QString prijs = startvolgorde ? QString() : codeBepaalRangorde::opmaak_bedrag(r.prijs);
        naarRTFbestand_uitslagrij(bestand, grdRooster(), lijstsoort, blok.methode, r.mex, r.rang, r.rij, r.hc, prijs,
                                  r.prijswinnaar, blok.max_decimalen, !startvolgorde);
        // The note is looked up for each written row, and its entry number is kept in writing
        // order.
        if (!notitie(r.inr).isEmpty())
            notities.push_back(r.inr);
    }

    void blok_einde(const codeUitslag::Uitslagblok&) override
    {
        // \pard and two empty paragraphs end the block's table.
        bestand.schrijf(QStringLiteral("\\pard"));
        rtf_par(bestand, 2);
    }

    bool rangen_per_jury() const override { return true; }

    std::vector<int16_t> notities;

private:
    RTFbestand& bestand;
    const QString lijstsoort = QStringLiteral("uitslag");
    // Fixed once, when the object is built, for the whole walk.
    const bool startvolgorde = codeUitslag::in_startvolgorde();
};

void notities_schrijven(RTFbestand& bestand, const std::vector<int16_t>& notities)
{
    // Nothing is written when no entry has a note or when the setting is off.
    if (notities.empty() || !publicatie_instellingen.notitiessecretariaatvlag)
        return;
    rtf_par(bestand, 1);
    bestand.schrijf(QStringLiteral("\\plain\\f0\\b\\fs20 Notities secretariaat\\par"));
    rtf_par(bestand, 1);
    for (const int16_t inr : notities) {
        // Entry numbers below 1 are skipped.
        if (inr < 1)
            continue;
        QString tekst = notitie(inr);
        // An HTML line break becomes BEL, the line end that rtf_tekstblok is given elsewhere.
        tekst.replace(QStringLiteral("<br>"), QString(QChar(BEL)));
        if (tekst.isEmpty())
            continue;
        // Numbers above MAX_INSCHRIJVINGEN get an empty record, so the combination line has only
        // its separators.
        const QString record = inr <= MAX_INSCHRIJVINGEN ? regelrecords[size_t(inr)] : QString();
        // Plain text before it joins the HTML note, so a name shows as typed.
        const QString combinatie = Htmltekst::html_codeer_tekst(QStringList{haal_veld(QStringLiteral("co"), record, TAB),
                                                                            haal_veld(QStringLiteral("na"), record, TAB),
                                                                            haal_veld(QStringLiteral("pa"), record, TAB)}
                                                                    .join(QStringLiteral(", ")));
        // The combination, rider and horse go on one line, with the note on the following line(s).
        rtf_tekstblok(bestand, combinatie + QChar(BEL) + tekst);
    }
    rtf_par(bestand, 1);
}

} // namespace

void naarRTFbestand_uitslagrij(RTFbestand& bestand, const FlexGrid& grid, const QString& lijstsoort, int16_t methode,
                               int16_t mex, const QString& rang, int16_t rij, bool hc, const QString& prijs, bool vet,
                               int16_t max_decimalen, bool juryrangen)
{
    if (rij == 0) {
        kopregels(bestand, grid, lijstsoort, methode, mex, rang);
        return;
    }
    const auto& v = publicatie_instellingen;
    const bool twee = v.algemeen_dubbeleregels;
    const std::vector<Lijstcel> cellen = uitslagcellen(jurycellen_van(methode));

    // The start list's rule applies: the record stays empty unless the entry number is within
    // 0..MAX_INSCHRIJVINGEN.
    Invoer in{grid, rij, 0, {}, methode, hc, prijs, max_decimalen, juryrangen};
    in.inr = conv::text_to_int32(in.cel(kolommen.inr));
    // An entry number outside the records leaves the record empty.
    if (in.inr >= 0 && in.inr <= MAX_INSCHRIJVINGEN)
        in.record = regelrecords[size_t(in.inr)];

    // HC entries get the "(HC) " prefix before the rider cell text.
    const QString ruiter = (hc ? QStringLiteral("(HC) ") : QString()) + in.cel(kolommen.ruiter);
    const QString paard = twee ? codeCelteksten::celtekst_paard_stamboek(in.record, false) : veld("pa", in.record);
    QString tekst = RTF_RECHTS + rang;
    QString vlag;
    for (const Lijstcel& c : cellen) {
        if (c.soort == Kolom::Vlag)
            vlag = rtf_vlag(Landen::land_afkorting(veld("ld", in.record)));
        rtf_celtekst(tekst, inhoud(c, in, ruiter, paard), false);
    }
    // The first line is bold when both two-line rows and first-line bold are set, or when the
    // caller passes `vet`.
    const QString vet1 = (twee && v.algemeen_eersteregelbold) || vet ? QStringLiteral("\\b") : QString();
    rtf_tabelrij_schrijven(bestand, tekst, lijstsoort, true, false, 1, vlag, vet1);
    if (!twee)
        return;
    const QString ruiter2 = RTF_KLEIN + codeCelteksten::celtekst_eigenaar_fokker(in.record, false) + RTF_GROOT;
    const QString paard2 = RTF_KLEIN + codeCelteksten::celtekst_dier(in.record, false) + RTF_GROOT;
    // A second-line judge cell shows the judge rank in parentheses, for example "3" becomes "(3)".
    // It is empty for HC entries or when ranks are not shown.
    const auto jury = [&](int j) {
        const QString r = hc ? QString() : in.juryrang(j);
        return RTF_RECHTS + (r.isEmpty() ? QString() : u'(' + r + u')');
    };
    rtf_tabelrij_schrijven(bestand, tweede_regel(cellen, ruiter2, paard2, false, jury), lijstsoort, true, false, 2, {},
                           vet ? QStringLiteral("\\b") : QString());
}

void rtf_extra_rij(RTFbestand& bestand, const QString& lijstsoort, bool juryscores)
{
    const bool jurycellen = juryscores && is_dressuurdiscipline(roosterinfo.rdis) && toon_juryscores(roosterinfo);
    // One Tab per cell after the first gives as many empty cells as a result row. The judge cells
    // here depend on the schedule's rdis.
    const QString rij(qsizetype(uitslagcellen(jurycellen).size()), u'\t');
    rtf_tabelrij_schrijven(bestand, rij, lijstsoort, true, false, 1, {}, {});
}

QString uitslag_bestandsnaam(int16_t nummer)
{
    // The number is padded to three digits: 7 gives "uitslag007.rtf", and 1234 keeps only "234".
    return QStringLiteral("uitslag") + (QStringLiteral("000") + QString::number(nummer)).right(3) +
           QStringLiteral(".rtf");
}

void zet_uitslagschrijver_voor_test(Uitslagschrijver schrijver)
{
    uitslagschrijver = std::move(schrijver);
}

void uitslag_naar_RTF(QWidget* eigenaar)
{
    // Stops before anything is written when the judge-points check or the output options dialog
    // returns false.
    if (!codeBerekenDressuur::controleer_jurypunten_compleet(aanroeper))
        return;
    if (!Uitvoeropties::toon_uitvoeropties(QStringLiteral("tekstverwerker_uitslag"), eigenaar))
        return;
    const Zandloper zandloper;
    const QString pad = haal_documentenmap() + uitslag_bestandsnaam(roosternummer);

    gelijke_decimalen_rooster();
    // Kept to be put back when the document cannot be saved.
    const auto instellingen = publicatie_instellingen;
    const tOPMAAK opmaak_bewaard = codeOpmaak::opmaak_uitslag;
    auto& v = publicatie_instellingen;
    // The first front column is forced off and the second on. The list kind follows the start
    // order, and rider and horse columns are always shown before the score flags are worked out
    // again.
    v.voorkolomvlag1 = false;
    v.voorkolomvlag2 = true;
    v.lijstsoort = codeUitslag::in_startvolgorde() ? QStringLiteral("startlijst") : QStringLiteral("uitslag");
    v.ruiternaamkolomvlag = true;
    v.diernaamkolomvlag = true;
    codePuntenkolommen::bepaal_puntenkolomvlaggen();
    tOPMAAK& opmaak = codeOpmaak::opmaak_uitslag;
    // The result format takes its paper orientation and font from the settings, so the document
    // head and the row definitions agree.
    opmaak.papierstand = v.papierstand;
    opmaak.fontnaam = v.algemeen_fontname;

    // The document is made whole in memory and saved in one go, so a failed save keeps the last one.
    RTFbestand bestand;
    // The flag cache is cleared for each new document.
    vergeet_rtf_vlaggen();
    const codeUitslag::Proevenbeurt proeven;
    rtf_documentkop(bestand, opmaak);
    rtf_paginakop(bestand, QStringLiteral("Uitslag"));
    rtf_paginavoet(bestand);
    rtf_logo(bestand, opmaak);
    rtf_titel(bestand, QStringLiteral("UITSLAG"));
    if (wedstrijdinfo.wedstrijdtekstbovenuitslagen)
        rtf_tekstblok(bestand, wedstrijdinfo.wedstrijdtekst);
    // After the general logo, the schedule's own logo is written through a copy of the format that
    // carries the schedule's logo fields.
    tOPMAAK eigen_logo = opmaak;
    eigen_logo.logo = roosterinfo.rlogo;
    eigen_logo.logohtml = roosterinfo.rlogohtml;
    eigen_logo.logohoogte = roosterinfo.rlogohoogte;
    eigen_logo.logopositie = roosterinfo.rlogopositie;
    rtf_logo(bestand, eigen_logo);
    rtf_tekstblok(bestand, kopblok());
    rtf_jury(roosterinfo, bestand);
    rtf_schrijvers(roosterinfo, bestand);
    rtf_toezichthouder(roosterinfo, bestand);
    rtf_proeven(bestand);

    Tabellen tabellen(bestand);
    codeUitslag::uitslag_doorlopen(tabellen);
    notities_schrijven(bestand, tabellen.notities);
    // The legend lists the exclusion reasons for rcom; it is written only when not empty.
    const QString legenda = codeRoosterregels::uitsluitingsredenen_tekst(roosterinfo.rcom);
    if (!legenda.isEmpty())
        rtf_tekstblok(bestand, legenda);
    rtf_tekstblok(bestand, roosterinfo.rvoetuitslag);
    // The result always gets the signature lines, while the start list writes them only for a jury
    // score sheet.
    rtf_ondertekening(bestand);
    rtf_afsluiten(bestand);

    // The test writer, when one is set, replaces saving to disk.
    const textfile::Result opgeslagen = uitslagschrijver ? uitslagschrijver(bestand, pad) : bestand.opslaan(pad);
    if (!opgeslagen.ok()) {
        publicatie_instellingen = instellingen;
        codeOpmaak::opmaak_uitslag = opmaak_bewaard;
        meld_fout_bestand_maken(opgeslagen.number, pad, QString());
        return;
    }
    start_tekstverwerker(pad);
}

} // namespace codeRTF
