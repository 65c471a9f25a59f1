#pragma once
// Typing results straight into the score cells of the schedule grid: the grid's key-down and
// key-press handling, edited in place in grdRooster. The window holds one and forwards the grid's
// KeyDown and KeyPress to it.
#include <QString>
#include <cstdint>
#include <functional>

class FlexGrid;
class QWidget;

class AfrmRoostersInvoer {
public:
    // The Shift argument of the grid's most recent key-down (1 Shift, 2 Ctrl, 4 Alt).
    int16_t laatste_shift = 0;
    // Owner of the elimination dialog.
    QWidget* eigenaar = nullptr;
    // The grid's selection-change work (header captions and selection colouring).
    std::function<void()> selectiewerk;
    // The window's calculator of the current cell.
    std::function<void()> toon_calculator;

    void grdRooster_KeyDown(int& KeyCode, int Shift);
    void grdRooster_KeyPress(int& KeyAscii);

    // The tables of the keys, by result method; columns are grid column numbers.
    // The status text of a typed letter (upper case) in the output language; "U" in Dutch gives "U"
    // (its text comes from the elimination dialog); empty for any other letter.
    static QString statustekst(const QString& uitvoertaal, QChar letter);
    // The column a status letter typed in `kolom` goes to.
    static int16_t statuskolom(int16_t methode, int16_t kolom);
    // Whether a character typed in `kolom` is dropped for lying right of the method's last column.
    static bool voorbij_kolomgrens(int16_t methode, int16_t kolom);
    // Where Enter moves the current cell; the cell itself when it does not move.
    struct Cel {
        int rij;
        int kolom;
        bool operator==(const Cel&) const = default;
    };
    static Cel enter_doel(int16_t methode, Cel huidig, int laatste_rij);

private:
    // Offers to clear the calculator details of the row's entry for the round.
    static void vraag_wissen_rekenmachine(int32_t inr, int16_t omloop);
};
