#pragma once
// The rank every judge gave each entry of a dressage group, built after the group's ranking run
// from each judge's values as the entry's calculator shows them, and asked per entry and judge by
// the outputs.
#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace codeRangPerJury {

// One row per entry: column 0 the entry number, 1 to 5 the rank for judge 1 to 5 (digits or "x"),
// 4j+2 to 4j+5 judge j's values 1 to 4. Every cell's number is read once, when it is written.
class Juryrangtabel {
public:
    static constexpr int KOLOMMEN = 26;
    static constexpr int EERSTE_WAARDE = 6; // judge 1's first value

    // Columns 6 to 25 of a row, each judge's four values, with the numbers they read as.
    struct Waarden {
        std::array<QString, KOLOMMEN - EERSTE_WAARDE> tekst;
        std::array<double, KOLOMMEN - EERSTE_WAARDE> getal{};
    };

    int Rows() const { return int(volgorde_.size()); }
    int Cols() const { return KOLOMMEN; }
    // A cell outside the table reads empty, and writing one changes nothing.
    QString TextMatrix(int rij, int kolom) const;
    void setTextMatrix(int rij, int kolom, const QString& tekst);
    double getal(int rij, int kolom) const { return geldig(rij, kolom) ? rij_op(rij).getal[size_t(kolom)] : 0.0; }
    bool leeg(int rij, int kolom) const { return !geldig(rij, kolom) || rij_op(rij).tekst[size_t(kolom)].isEmpty(); }

    void leegmaken();
    // Appends a row of the TAB-separated cells of the line from column 0 on; cells beyond the last
    // column are dropped.
    void AddItem(const QString& regel);
    // Appends a row of the entry number in column 0 and the judges' values.
    void voeg_toe(const QString& kolom0, const Waarden& waarden);
    // Position i receives the row that stood at volgorde[i]; the order names every row once.
    void herschik(const std::vector<int>& volgorde);
    // The row whose column 0 holds the text, the last one when several do; -1 when none does.
    int zoek_rij(const QString& kolom0) const;

private:
    struct Rij {
        std::array<QString, KOLOMMEN> tekst;
        std::array<double, KOLOMMEN> getal{};
    };
    bool geldig(int rij, int kolom) const { return rij >= 0 && rij < Rows() && kolom >= 0 && kolom < KOLOMMEN; }
    void voeg_toe(Rij&& rij);
    // Rows stay where they were added; a sort only reorders their positions, twenty times a build.
    const Rij& rij_op(int positie) const { return rijen_[size_t(volgorde_[size_t(positie)])]; }
    Rij& rij_op(int positie) { return rijen_[size_t(volgorde_[size_t(positie)])]; }

    std::vector<Rij> rijen_;
    std::vector<int> volgorde_; // position -> row
    // Built on the first lookup after a change.
    mutable QHash<QString, int> index_;
    mutable bool index_geldig_ = false;
};

// The table of the last build.
Juryrangtabel& grdRangPerJury();

// Builds the table for the rows of the sort table as the ranking run left them: for a dressage
// result method every judge's values of each ranked entry as the calculator of its test shows them
// (computed from the entry's detail string, or remembered from an earlier build while that string,
// the test and the calculators' settings stay as they were), then each judge's ranks. From the
// first row ranked "x" on, rows keep only their entry number. The import/export timer is off
// meanwhile and the schedule grid does not redraw. The caller's name is not used.
void bepaal_RangPerJury(const QString& aanroeper);
// The entry's rank for the judge (the text in the judge's column of the entry's row); "" when the
// entry is not in the table.
QString haal_RangPerJury(int16_t inr, int16_t jurylid);
// Sorts the rows on the column, descending, by the rule of the ranking's column sort.
void sorteer_RangPerJury(int16_t kolom);
// Writes the judge's ranks into column `jurylid` from the present order: equal values in columns
// eerste to laatste share a rank, the next different row gets its position; "x" where the column
// eerste is empty.
void nummer_RangPerJury(int16_t jurylid, int16_t eerste, int16_t laatste);

void reset_RangPerJury();

} // namespace codeRangPerJury
