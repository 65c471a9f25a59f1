#pragma once
// The column model of a published result: which columns a result row shows, in which order, with
// which weight, alignment, caption and cell texts. The web row walks it with HTML cells; the
// spreadsheet row walks the same table and states only where it departs.
#include <QString>
#include <cstdint>
#include <vector>

namespace codeUitslagkolommen {

enum class Kolomsoort {
    rang, hnr, rug, inr, combinatie, ruiter, paard, geslacht, leeftijd, vader, klasse, categorie, lcat,
    hoogte, rubriekid, factuur, spoorbreedte, proefnummer, vereniging, kring, verplaats, woonplaats,
    landafkorting, landvoluit, vlag,
    score,  // index k 1..6: the grid's a(k)
    jury,   // index j 1..rajl: the judge's total
    totaal, // index k 1..6: the grid's b(k)
    prijs,
    vrijveld // index 1..2
};

struct Uitslagkolom {
    Kolomsoort soort = Kolomsoort::rang;
    int16_t index = 0;
    int16_t gewicht = 1;
    QChar uitlijning = u'l'; // l, c or r
};

// The settings and schedule facts a row's columns depend on, read once per table.
struct Kolomkeuze {
    int16_t manier = 0;
    int16_t mex = 0;
    bool dubbel = false; // two lines per entry
};
Kolomkeuze huidige_kolomkeuze(int16_t manier, int16_t mex);

// The shown columns in output order, by the output settings, the schedule header and the method.
std::vector<Uitslagkolom> uitslagkolommen(const Kolomkeuze& keuze);
// Each column's width in whole percent: its weight times 100 / the sum of the weights, rounded down.
std::vector<int> kolombreedtes(const std::vector<Uitslagkolom>& kolommen);

// One entry's facts, gathered once per row; plain texts (the sink escapes and decorates them).
struct Uitslagregel {
    int32_t rij = 0;
    int16_t inr = 0;
    QString record; // regelrecords(inr); empty for a number outside 1..4000
    QString rang, prijs;
    bool hc = false;
    bool verbergen = false;
    int16_t decimalen = 0;
};
Uitslagregel lees_uitslagregel(int32_t rij);

// The caption of a column on the caption row (the first line); `rang` and `prijs` are the caller's.
QString kolomkop(const Uitslagkolom& kolom, const Kolomkeuze& keuze, const QString& rang);
// The caption of the second caption line (double lines): only rider and horse have one.
QString kolomkop2(const Uitslagkolom& kolom);

// The text of an entry's first-line cell, plain: without hidden marks for the rank and prize,
// which the caller sets; the score, total and judge cells with their HC, comma and hidden rules.
// A locale comma is applied when `lokaal` is set. The paid cell gives the remaining amount; the
// flag cell gives the country code.
QString celtekst(const Uitslagkolom& kolom, const Kolomkeuze& keuze, const Uitslagregel& regel, bool lokaal);
// The text of an entry's second-line cell (double lines).
QString celtekst2(const Uitslagkolom& kolom, const Uitslagregel& regel);

// The judge's total of an entry as every result shows it, with `decimalen` decimals.
QString jurytotaal(int16_t inr, int16_t jurylid, int16_t decimalen);
// The judge's rank of an entry, empty when the rank flag is off or no rank is known.
QString juryrang(int16_t inr, int16_t jurylid);

} // namespace codeUitslagkolommen
