#pragma once
// The spreadsheet output drives no spreadsheet program: a run fills a workbook held in memory (cell
// values, bold, fill, number formats, borders, row heights, column widths and alignment, pictures
// with their scale), writes it as an .xlsx file when it is made visible and opens that file with
// the program the desktop associates with it.
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace codeExcel {

// Border weights of an edge; 0 draws none.
enum Randgewicht : int8_t { geen_rand = 0, rand_dun = 1, rand_middel = 2, rand_dik = 3 };
enum Randzijde : size_t { rand_links = 0, rand_boven = 1, rand_rechts = 2, rand_onder = 3 };

struct Cel {
    QString tekst;            // the value; a number cell holds its digits
    bool getal = false;       // written as a number, else as text
    std::optional<bool> vet;  // unset: as its row
    int32_t achtergrond = -1; // fill colour (&H00BBGGRR); -1 none
    QString getalnotatie;     // number format; empty: the column's
    std::array<int8_t, 4> randen{}; // by Randzijde
    bool leeg() const { return tekst.isEmpty(); }
};

struct Kolom {
    double breedte = -1; // in characters; below 0 the default
    bool gecentreerd = false;
    QString getalnotatie;
};

struct Afbeelding {
    int32_t rij = 1;
    int32_t kolom = 1;
    QString bestand;
    double schaal = 1; // width and height alike, as the picture keeps its ratio
};

class Werkblad {
public:
    static constexpr double standaard_rijhoogte = 15;

    QString Name;
    // row -> column -> cell; rows and columns count from 1.
    std::map<int32_t, std::map<int32_t, Cel>> cellen;
    std::map<int32_t, double> rijhoogtes;
    std::map<int32_t, bool> rijvet;
    std::map<int32_t, Kolom> kolommen;
    std::vector<Afbeelding> afbeeldingen;
    QString fontnaam; // every cell's font once the run gives it; empty: the program's default

    Cel& Cells(int32_t rij, int32_t kolom) { return cellen[rij][kolom]; }
    // Nullptr for a cell that was never touched.
    const Cel* cel(int32_t rij, int32_t kolom) const;
    QString Value(int32_t rij, int32_t kolom) const;

    // Sets a cell's value as typed into the sheet: a leading apostrophe keeps the rest as text; a
    // plain decimal number ("-", digits, at most one ".") becomes a number unless it has a leading
    // zero ("007") or its cell or column is formatted "@"; anything else is text.
    void zet_waarde(int32_t rij, int32_t kolom, const QString& tekst);
    // The font of the whole row: its cells as they are now, and those it gets later.
    void Rows_Font_Bold(int32_t rij, bool vet);
    bool is_vet(int32_t rij, int32_t kolom) const;
    double RowHeight(int32_t rij) const;
};

// A plain decimal number as the sheet takes it: "-", digits and at most one ".", at least one digit,
// and no leading zero before another digit.
bool is_getaltekst(const QString& tekst);

struct Werkmap {
    std::deque<Werkblad> Sheets;
    QString bestand; // where the workbook is written when it is made visible
    Werkblad& Add()
    {
        Sheets.emplace_back();
        return Sheets.back();
    }
};

struct Applicatie {
    std::deque<Werkmap> Workbooks;
    bool Visible = false;
};

extern std::optional<Applicatie> xls_applicatie;
extern Werkmap* xls_werkmap;
extern Werkblad* xls_werkblad;
// The sheet row the writers stand on (the result sheet owns it).
extern int32_t xls_rijnummer;
// The workbooks the last run handed to the user, as the spreadsheet program keeps them open.
extern std::deque<Werkmap> overgedragen_werkmappen;

// Begins a run: an empty application holding no workbook. Always true.
bool excel_starten();
// Writes xls_werkmap to its file and opens it with the desktop's program; a file that cannot be
// written is reported and nothing is opened. True when the file was written.
bool excel_zichtbaar();
// Ends the run: the sheet, the workbook and the application, in that order; the workbooks are
// handed over.
void excel_vrijgeven();

// Writes the note (HTML with line marks) as plain lines into consecutive rows of the column from
// xls_rijnummer on, then moves xls_rijnummer below the last filled cell of that column (looking at
// most 1000 rows down). A note that shows nothing writes nothing and leaves the row as it is.
void html_naar_cel(int32_t& kolom, const QString& html);

// The flag picture in that cell, scaled to 0.9 of its row's height; a file that does not read as a
// picture places none.
void xls_vlag_invoegen(Werkblad& blad, int32_t rij, int32_t kolom, const QString& vlagbestand);
// The row of the cell address ("A3") gets the picture's height (hoogte_mm when not empty, rounded to
// whole millimetres; 409 points at most) and the picture is placed there at that height.
void xls_afbeelding_invoegen(Werkblad& blad, const QString& celadres, const QString& bestand, const QString& hoogte_mm);
// Borders on the edges named by the letters L, T, R and B (any case, any order) of one cell;
// "thin", "medium" or "thick" (any case), any other weight draws the thin line.
void xls_cel_randen(Werkblad& blad, int32_t rij, int32_t kolom, const QString& gewicht, const QString& randen);

void reset_excel();

} // namespace codeExcel
