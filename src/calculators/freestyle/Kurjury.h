#pragma once
// One judge's arithmetic of "Rekenmachine 3" and "Rekenmachine 4", the calculators of the freestyle
// tests: the technical and artistic points, each a percentage of its own weight sum, less the
// penalties the calculator takes. The calculators compute every judge with it, and the outputs get
// the judges' values of a stored detail string from it, without a window.
#include "model/codeHippodarDressuurRekenmachine.h"

#include <QString>
#include <cstdint>
#include <vector>

struct tPROEF;

namespace kurjury {

// The first calculator (types "K", "MK"), or the second (types "K2", "MK2") with the penalty boxes
// the test asks for.
enum class Uitvoering { Kur1, Kur2 };

constexpr int MAX_KOLOMMEN = 50; // the test record holds 50 weights

// What a judge's arithmetic reads of the test.
struct Proef {
    Uitvoering uitvoering = Uitvoering::Kur1;
    std::vector<QString> gewichten;     // per movement column
    std::vector<double> gewichtwaarden; // per movement column
    std::vector<bool> procentkolom;     // weight "-%"
    int16_t laatste_techkolom = -1;
    int16_t techgewicht = 0, artgewicht = 0; // the weights of each part that are no penalty
    // The second calculator's penalties: "@" absolute, "%" percent of the part, and for the whole
    // "a" absolute or "p" percent; empty: none.
    QString strafsoort_tech, strafsoort_art, strafsoort_totaal;
};
Proef proef_van(const tPROEF& proef, Uitvoering uitvoering);
// A penalty column: weight "-%" or below 0.
bool is_strafkolom(const Proef& proef, int kolom);

// A judge's boxes.
struct Juryvakken {
    QString techsubtotaal, artsubtotaal, percentage;
    QString aftrek;               // first calculator
    int tijdsoverschrijding = 0;  // first calculator
    QString techstraf, artstraf, straf; // second calculator
};

// A stored item that is no mark: false for one the calculator does not keep.
bool herstel_item(Juryvakken& vakken, Uitvoering uitvoering, const QString& naam, const QString& waarde);
// The points from the marks; a judge whose row has had no mark keeps them unless cijfer_getypt.
void bereken_subtotalen(Juryvakken& vakken, const Proef& proef, const std::vector<QString>& cijfers, bool cijfer_getypt);
void bereken_percentage(Juryvakken& vakken, const Proef& proef);

// A sheet of the 2022 freestyle tests stored with the part penalties among the marks in the
// present layout; another detail string comes back as it is.
QString omgezet_detail(const QString& detail, const tPROEF& proef, Uitvoering uitvoering, int juryleden);
QString converteer_scores_2022(const QString& scores, int16_t techstraf_onderdeel, int16_t artstraf_onderdeel,
                               int aantal_onderdelen, int rajl);

// A number as these calculators read it, a decimal comma too; points with one decimal (0 empty),
// percentages with three.
double waarde(const QString& tekst);
QString f1(double v);
QString f3(double v);

DressuurJurytabel jurywaarden(const QString& detail, const tPROEF& proef, const DressuurRekenomgeving& omgeving,
                              Uitvoering uitvoering);

} // namespace kurjury
