#pragma once
// The caption row and the result rows of the spreadsheet result: the columns of a published result
// with the sheet's own rider number, paid mark, flag picture, two-decimal height and dressage score
// block, written into xls_werkblad below xls_rijnummer.
#include <QString>
#include <cstdint>

namespace codeExcelUitslagrij {

// Writes grid row `rij` of the schedule (0: the caption row, which also sets the columns' widths,
// alignment and formats) as one sheet line, two with double lines. xls_rijnummer ends on the last
// line written.
void naarXLSbestand_uitslagrij(const QString& rang, int16_t manier, int16_t mex, int32_t rij, bool hc,
                               const QString& prijs);

// The line's text: a TAB and the trimmed text, or a TAB alone when `leeg` is set.
void xls_veld_toevoegen(QString& regel, const QString& tekst, bool leeg);

// The two lines of a call as the sheet takes them, TAB-separated, each starting with a TAB; the
// second is empty without double lines.
struct Rijteksten {
    QString regel1;
    QString regel2;
};
Rijteksten xls_rijteksten(const QString& rang, int16_t manier, int16_t mex, int32_t rij, bool hc, const QString& prijs);

// A column's width by its caption; the standard width for any caption the table does not name.
double kolombreedte(const QString& kop);
// 7 x the width in twips of "000,0" in the layout font at 11 points (96 dpi, 15 twips a pixel) / 567.
double standaardbreedte();

// Forgets the columns and widths kept between calls (a new run, another layout).
void reset_uitslagrij();

} // namespace codeExcelUitslagrij
