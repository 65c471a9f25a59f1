/*
 * Turns key events into marks in a grid of judges by movements, with the grid never editing
 * itself. KeyDown handles the ten shortcut and Delete, and KeyPress handles typed characters
 * according to each column's step and the calculator's rules. Both move the cursor with
 * volgende_cel, which skips closed columns. tien_ingevoerd_ is reset and possibly set by every
 * KeyDown, then read by the KeyPress that follows, so KeyDown must come first for the same key.
 */
#include "calculators/dressage/Cijferinvoer.h"

#include "core/Conversions.h"
#include "core/codeStringbewerkingen.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"
#include "platform/VbKeys.h"

#include <algorithm>
#include <cmath>

using codeStringbewerkingen::filter_toets;
using codeStringbewerkingen::is_veelvoud_van_stap;

QString stap_tekst(Stap stap)
{
    switch (stap) {
    case Stap::halven: return QStringLiteral("halven");
    case Stap::tienden: return QStringLiteral("tienden");
    default: return QStringLiteral("helen");
    }
}

Cijferinvoer::Cijferinvoer(FlexGrid& grid, const std::vector<bool>& gesloten,
                           const std::vector<Stap>& stappen, const Invoerregels& regels)
    : grid_(grid), gesloten_(gesloten), stappen_(stappen), regels_(regels)
{
}

bool Cijferinvoer::open(int kolom) const
{
    // A column outside the vector counts as closed, so no key writes there.
    return kolom >= 0 && size_t(kolom) < gesloten_.size() && !gesloten_[size_t(kolom)];
}

Stap Cijferinvoer::stap(int kolom) const
{
    // A column without a step is treated as whole marks.
    return kolom >= 0 && size_t(kolom) < stappen_.size() ? stappen_[size_t(kolom)] : Stap::helen;
}

bool Cijferinvoer::volgende_cel()
{
    // Example: with 5 columns at column 2 and column 3 closed, the cursor goes to 3 and then 4,
    // and false is returned. Starting at column 4, it returns true without moving.
    for (;;) {
        const int kolom = grid_.Col();
        if (kolom >= grid_.Cols() - 1)
            return true;
        grid_.setCol(kolom + 1);
        if (open(kolom + 1))
            return false;
    }
}

Invoeruitkomst Cijferinvoer::KeyDown(int KeyCode, int Shift, bool numlock_aan)
{
    Invoeruitkomst uitkomst;
    // Reset on every key down, so the flag covers only the KeyPress of this same key.
    tien_ingevoerd_ = false;
    const int rij = grid_.Row();
    const int kolom = grid_.Col();
    const bool tien = (KeyCode == vbkeys::vbKeyInsert && numlock_aan) || (KeyCode == 48 && Shift == vbkeys::vbShiftMask);
    // Fixed header rows never take a mark.
    if (open(kolom) && tien && rij >= grid_.FixedRows()) {
        tien_ingevoerd_ = true;
        grid_.setTextMatrix(rij, kolom, QStringLiteral("10"));
        uitkomst.naar_plaatshouder = volgende_cel();
    }
    if (KeyCode == vbkeys::vbKeyDelete && Shift == 0) {
        const int r1 = std::min(grid_.Row(), grid_.RowSel()), r2 = std::max(grid_.Row(), grid_.RowSel());
        const int c1 = std::min(grid_.Col(), grid_.ColSel()), c2 = std::max(grid_.Col(), grid_.ColSel());
        // Row and RowSel may come in either order, and the block is clipped to the non-fixed rows.
        for (int r = std::max(r1, grid_.FixedRows()); r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                if (!grid_.TextMatrix(r, c).isEmpty()) {
                    grid_.setTextMatrix(r, c, {});
                    uitkomst.geleegd = true;
                }
    }
    return uitkomst;
}

Invoeruitkomst Cijferinvoer::KeyPress(int& KeyAscii, bool honderdtallen)
{
    Invoeruitkomst uitkomst;
    const int rij = grid_.Row();
    const int kolom = grid_.Col();
    const int toets_code = KeyAscii;
    // Cleared first, so the grid never receives the character on any path.
    KeyAscii = 0;
    if (rij < grid_.FixedRows())
        return uitkomst;
    const QString tekst = grid_.TextMatrix(rij, kolom).trimmed();
    const Stap s = stap(kolom);
    // One key per whole mark, unless the rules ask for whole marks to be typed like the finer
    // steps.
    const bool per_toets = s == Stap::helen && !regels_.helen_getypt;
    const auto zet = [&](const QString& nieuw) { grid_.setTextMatrix(rij, kolom, nieuw); };

    if (toets_code == vbkeys::vbKeyBack) {
        if (!tekst.isEmpty()) {
            // In per-key mode the cell holds one whole mark, so Backspace empties it; otherwise it
            // drops the last character.
            zet(per_toets ? QString() : tekst.left(tekst.size() - 1));
            uitkomst.geleegd = true;
        } else if (kolom > 0) {
            grid_.setCol(kolom - 1);
            // One key is one whole mark, so going back takes the mark before with it.
            if (per_toets && !grid_.TextMatrix(rij, kolom - 1).isEmpty()) {
                grid_.setTextMatrix(rij, kolom - 1, {});
                uitkomst.geleegd = true;
            }
        }
        return uitkomst;
    }
    if (toets_code == vbkeys::vbKeyReturn) {
        // Per-key and two-digit entry move on by themselves once a mark is complete; only typed
        // decimals need Enter to move on.
        if (!per_toets && !honderdtallen)
            uitkomst.naar_plaatshouder = volgende_cel();
        return uitkomst;
    }
    if (!open(kolom))
        return uitkomst;

    QString toets = QString(QChar(toets_code));
    if (per_toets) {
        if (!regels_.helen_toetsen.isEmpty()) {
            if (!regels_.helen_toetsen.contains(toets))
                return uitkomst;
        } else {
            int16_t code = int16_t(toets_code);
            // filter_toets may set code to 0, which rejects the key.
            filter_toets(QStringLiteral("cijfers"), code, tekst);
            if (code == 0)
                return uitkomst;
            toets = QString(QChar(code));
        }
        zet(toets);
        uitkomst.naar_plaatshouder = volgende_cel();
        return uitkomst;
    }

    const QString stapwaarde = s == Stap::halven    ? QStringLiteral("0.5")
                               : s == Stap::tienden ? QStringLiteral("0.1")
                                                    : QStringLiteral("1.0");
    if (!honderdtallen) {
        if (toets == u",")
            toets = QStringLiteral(".");
        if (toets == u"." && tekst.contains(u'.'))
            return uitkomst;
        if (!QStringLiteral("0123456789.").contains(toets))
            return uitkomst;
        const double waarde = conv::leading_number(tekst + toets);
        const bool veelvoud = is_veelvoud_van_stap(waarde, stapwaarde);
        // With halves and "7", "." gives "7." (7, a multiple) and is kept; then "3" gives 7.3 and
        // beeps. A value over 10, or a fourth character, is dropped silently.
        if (waarde <= 10 && tekst.size() < 3 && veelvoud)
            zet(tekst + toets);
        else if (waarde <= 10 && tekst.size() < 3)
            Ui::instance().beep();
        return uitkomst;
    }

    QString nieuw = tekst;
    if (QStringLiteral("0123456789").contains(toets)) {
        const double waarde = conv::leading_number(tekst + toets);
        if (waarde <= 100 && tekst.size() < 3) {
            // Two digits per mark: halves need a multiple of 5 ("75" for 7.5), whole marks a
            // multiple of 10, and tenths any value. This is checked only on the second digit.
            const double veelvoud = s == Stap::halven ? 5.0 : s == Stap::helen ? 10.0 : 1.0;
            if (tekst.size() + 1 >= 2 && std::fmod(waarde, veelvoud) != 0)
                Ui::instance().beep();
            else
                nieuw = tekst + toets;
        }
    }
    // Two digits complete a mark: "75" becomes 7.5 and the cursor moves on. Right after the ten
    // shortcut the text is stored as it stands.
    if (nieuw.size() == 2 && !nieuw.contains(u'.')) {
        if (!tien_ingevoerd_)
            nieuw = conv::number_text(conv::leading_number(nieuw) / 10);
        zet(nieuw);
        uitkomst.naar_plaatshouder = volgende_cel();
    } else if (nieuw != tekst) {
        zet(nieuw);
    }
    return uitkomst;
}
