#pragma once
// The elimination record through which the main window and the jumping calculators ask for an
// elimination reason, and the question itself.
#include "model/codeUitgeslotenRedenen.h"

#include <QString>
#include <cstdint>
#include <vector>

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

// One line of the reason list: its text and its number.
struct UitsluitingKeuze {
    QString tekst;
    int16_t nummer = 0;
};

// The reasons of the record's discipline, sorted alphabetically by text with letter case ignored,
// as the window's list shows them.
std::vector<UitsluitingKeuze> vul_lijst_uitsluitingen();

// Shows frmUitgesloten modally over the given window. The window library registers it at start, so
// that this layer asks without knowing the window.
using UitgeslotenVenster = void (*)(QWidget* eigenaar);
void registreer_uitgesloten_venster(UitgeslotenVenster opener);

// Completes the record and, when it has a discipline, asks for the reason in frmUitgesloten shown
// modally over the given window.
void vraag_uitsluiting(QWidget* venster);

// Puts the record back to its start values (tests call it in their fixtures).
void reset_uitsluiting();

} // namespace codeUitgesloten
