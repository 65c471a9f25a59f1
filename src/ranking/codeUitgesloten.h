#pragma once
// The elimination record through which the main window and the jumping calculators ask for an
// elimination reason, and the question itself.
#include "model/Uitsluitingsredenen.h"

#include <QString>
#include <cstdint>

class QListWidget;
class QWidget;

struct tUITSLUITING {
    QString discipline; // "D", "AD", "S", "MD", "MV" (any case); "" when there is no reason list
    int16_t nummer = 0; // reason 1..19, 0 for none
    QString celtekst;   // "Uit" and the number, or plain "Uit"
    QString reden;      // the reason text, or "Uitgesloten"
    QString code;       // the reason's short code, or ""
    QString datum;      // shown in the window's caption, "dd-mm-yyyy"
};

namespace codeUitgesloten {

// In/out: the caller fills discipline, celtekst and datum, asks, and reads celtekst and reden back.
extern tUITSLUITING uitsluiting;

// Fills the list with the reasons of the record's discipline, each carrying its number as item
// data, sorted alphabetically by text, and selects the entry of the record's number.
void vul_lijst_uitsluitingen(QListWidget& lijst);

// Completes the record and, when it has a discipline, asks for the reason in frmUitgesloten shown
// modally over the given window.
void vraag_uitsluiting(QWidget* venster);

// Puts the record back to its start values (tests call it in their fixtures).
void reset_uitsluiting();

} // namespace codeUitgesloten
