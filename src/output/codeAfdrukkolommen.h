#pragma once
// The columns of the printed start list and result, and what the two rows print alike in them.
#include "platform/FlexGrid.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace codeAfdrukkolommen {

// In table order; each row prints the columns its own table has.
enum class Kolom {
    Start, Rang, Hnr, Rug, Inr, Comb, Ruiter, Paard, Geslacht, Leeftijd, Vader, Klasse, Categorie, Lcat, Hoogte,
    RubriekID, Factuur, Spoor, Proef, Vereniging, Kring, Verplaats, Woonplaats, Landcode, Landnaam, Vlag,
    Punten, Eindscore, Jury, Score, Totaal, Prijs
};

struct Celdef {
    Kolom soort;
    int k = 0;         // judge, score or total column number
    QString voorbeeld; // fixed width from this sample, or
    int aandeel = 0;   // weight units of the width the fixed columns leave
    int32_t breedte = 0;
};

// A row's columns in table order, as its flags switch them on.
class Kolomindeling {
public:
    void vast(bool aan, Kolom soort, const QString& voorbeeld, int k = 0);
    void vast(bool aan, Kolom soort, const char* voorbeeld, int k = 0)
    {
        vast(aan, soort, QString::fromLatin1(voorbeeld), k);
    }
    void deel(bool aan, Kolom soort, int aandeel);
    // Fixed columns get their sample's width in the printer's current font, the weighted ones share
    // what the page leaves between the margins (nothing when the fixed ones fill it).
    std::vector<Celdef> verdeeld();

private:
    std::vector<Celdef> cellen;
};

struct Celtekst {
    QString tekst;
    const char* uitlijning = "L";
    bool blanco_baar = true; // emptied in the row of a blank start card
};

// The caption of a column captioned by a fixed term (the head number to the country name); empty
// for any other column.
Celtekst vaste_kop(Kolom kolom);

// The entry's text in a column both rows fill alike from the grid row and the entry's record;
// empty for any other column.
Celtekst gedeelde_tekst(Kolom kolom, const FlexGrid& grid, int rij, int32_t inr, const QString& record);

// Ends the current line in this font size, bold off.
void regel_einde(double grootte);

// Before a row's texts: the caption row's background when the layout asks for one and every cell's
// frame when it asks for table lines, in the printer's current font size. The position stays at the
// row's start, printer_cel_x at the left margin.
void print_achtergrond_en_kaders(const std::vector<Celdef>& cellen, bool koprij);

// The second line of a row, from the current line on: the texts under the rider and the horse, past
// the number columns, which stay empty.
void print_tweede_regel(const std::vector<Celdef>& cellen, const QString& ruiter, const QString& paard);

// The value of a key of the entry's record.
QString veld(const char* sleutel, const QString& record);

} // namespace codeAfdrukkolommen
