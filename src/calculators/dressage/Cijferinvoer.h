#pragma once
// Fast mark entry in a grid of judges by movements, shared by the dressage calculators and their
// control lines: a step per column (whole, half or tenth marks), one key per whole mark, typed
// decimals with Enter or two digits per mark, the ten shortcut, Backspace and Delete, and the
// cursor moving on over closed cells. The grid itself never edits: every key comes here.
#include <QString>
#include <vector>

class FlexGrid;

enum class Stap { helen, halven, tienden };

// "helen", "halven" or "tienden".
QString stap_tekst(Stap stap);

// What differs between calculators.
struct Invoerregels {
    QString helen_toetsen; // the keys of a whole mark; empty for every digit
    // Whole marks typed as the finer steps are (a "." and a digit that beeps, Enter to move on,
    // two digits a multiple of ten) instead of one key per mark.
    bool helen_getypt = false;
};

struct Invoeruitkomst {
    bool geleegd = false;           // a cell was emptied (the judge's row is recomputed forced)
    bool naar_plaatshouder = false; // past the row's last column: the focus goes on to its placeholder
};

class Cijferinvoer {
public:
    // The grid, whether each column is closed, and the step of each column; all outlive this.
    Cijferinvoer(FlexGrid& grid, const std::vector<bool>& gesloten, const std::vector<Stap>& stappen,
                 const Invoerregels& regels);

    // Key down: the ten shortcut (Insert while NumLock is on, or the 0 key with Shift alone) and
    // Delete on the selected block.
    Invoeruitkomst KeyDown(int KeyCode, int Shift, bool numlock_aan);
    // A typed character; KeyAscii always ends as 0.
    Invoeruitkomst KeyPress(int& KeyAscii, bool honderdtallen);
    // To the next open cell of the row; true when the row's last column was passed.
    bool volgende_cel();

    bool open(int kolom) const;
    Stap stap(int kolom) const;

private:
    FlexGrid& grid_;
    const std::vector<bool>& gesloten_;
    const std::vector<Stap>& stappen_;
    const Invoerregels& regels_;
    bool tien_ingevoerd_ = false;
};
