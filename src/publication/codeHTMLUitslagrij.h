#pragma once
// The caption row and the result rows of the web result table, written as lines of the page.
#include "publication/codeUitslagkolommen.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace codeHTMLUitslagrij {

struct Rijvlaggen {
    bool oneven = false;
    bool hc = false;
    bool prijswinnaar = false;
    bool verbergen = false;
    bool live = false;
    bool nieuw = false;
    int16_t decimalen = 0;
};

// Writes grid row `rij` of the schedule (0: the caption row) as one table line, two with double
// lines. `rang` and `prijs` come back as written into their cells. The columns are the model's for
// the method; a table passes the same columns to every row so they are found once. A flag picture
// that cannot be read inline adds its message to `meldingen`.
void naarHTMbestand_uitslagrij(QString& rang, int16_t manier, int16_t mex, int32_t rij, const Rijvlaggen& vlaggen,
                               QString& prijs, QStringList& regels, QStringList& meldingen);
void naarHTMbestand_uitslagrij(QString& rang, const codeUitslagkolommen::Kolomkeuze& keuze,
                               const std::vector<codeUitslagkolommen::Uitslagkolom>& kolommen, int32_t rij,
                               const Rijvlaggen& vlaggen, QString& prijs, QStringList& regels, QStringList& meldingen);

} // namespace codeHTMLUitslagrij
