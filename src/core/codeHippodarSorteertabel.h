#pragma once
// The sort table of the ranking: one row per ranked entry, ten text columns (0 the schedule-grid
// row, 1 the rank label, 2 the prize, 3 "1" for an entry out of competition, 4 to 9 the keys).
// Every cell's number is read once, when the cell is written, so that sorting thousands of rows
// key by key reads no text again.
#include <QString>
#include <array>
#include <vector>

namespace codeHippodar {

// The number a sort reads from a key: every "," as ".", then the leading number; 0 for a text
// that does not start with one.
double sorteerwaarde(const QString& tekst);

class Sorteertabel {
public:
    static constexpr int KOLOMMEN = 10;

    int Rows() const { return static_cast<int>(volgorde_.size()); }
    int Cols() const { return KOLOMMEN; }
    // No rows left.
    void leegmaken()
    {
        rijen_.clear();
        volgorde_.clear();
    }

    // A cell outside the table reads empty, and writing one changes nothing.
    QString TextMatrix(int rij, int kolom) const;
    void setTextMatrix(int rij, int kolom, const QString& tekst);
    // The cell's number as sorteerwaarde reads it (0 outside the table).
    double getal(int rij, int kolom) const { return geldig(rij, kolom) ? rij_op(rij).getal[static_cast<size_t>(kolom)] : 0.0; }
    bool leeg(int rij, int kolom) const { return !geldig(rij, kolom) || rij_op(rij).tekst[static_cast<size_t>(kolom)].isEmpty(); }

    // Appends a row of the TAB-separated cells of the line from column 0 on; cells beyond the last
    // column are dropped.
    void AddItem(const QString& regel);
    // Appends a row of these cells.
    void voeg_toe(std::array<QString, KOLOMMEN>&& cellen);
    // Moves a row to another position; the rows in between shift by one.
    void setRowPosition(int rij, int positie);
    // Puts the rows in a new order: position i receives the row that stood at volgorde[i]. The
    // order must name every row once.
    void herschik(const std::vector<int>& volgorde);

private:
    struct Rij {
        std::array<QString, KOLOMMEN> tekst;
        std::array<double, KOLOMMEN> getal{};
    };
    bool geldig(int rij, int kolom) const { return rij >= 0 && rij < Rows() && kolom >= 0 && kolom < KOLOMMEN; }
    const Rij& rij_op(int rij) const { return rijen_[static_cast<size_t>(volgorde_[static_cast<size_t>(rij)])]; }
    Rij& rij_op(int rij) { return rijen_[static_cast<size_t>(volgorde_[static_cast<size_t>(rij)])]; }

    // Rows stay where they were added; moving them changes only the order of their numbers.
    std::vector<Rij> rijen_;
    std::vector<int> volgorde_;
};

} // namespace codeHippodar
