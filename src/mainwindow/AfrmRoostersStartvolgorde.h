#pragma once
// The start-order operations of the main window on the schedule grid: by head number, category,
// class, span width, reversal, by result, lowest faults first and best 25 percent first. Each asks
// first when `vragen` is set, moves whole rows in one pass, then refreshes start times and counts
// and marks the data changed.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace AfrmRoostersStartvolgorde {

// The main window's scratch list of rows in result order (placing label or empty, then the row's
// cells from column 1, TAB-separated).
extern QStringList lstSorteerStartlijst;

// Gives the schedule grid the focus; the window sets it (a refusal hands the focus back).
extern std::function<void()> grid_focus;

void rooster_startvolgorde_hoofdstelnummer(bool vragen);
void rooster_startvolgorde_categorie(bool vragen);
// "oplopend" (any case) ascending, anything else descending.
void rooster_startvolgorde_rubriek(const QString& richting, bool vragen);
// "oplopend" or "aflopend" exactly; another text sorts nothing.
void rooster_startvolgorde_totaalbreedte(const QString& richting, bool vragen);
// Rows van..tot in reverse; van -1 is row 1, tot -1 the last row.
void rooster_startvolgorde_omdraaien(bool vragen, int16_t van, int16_t tot);

void rooster_startvolgorde_volgensuitslag(bool vragen);

// Lowest faults in round 1 first; variant 1 current order, 2 ranking order, 3 reversed.
void rooster_startvolgorde_laagste_opdracht(int16_t variant, bool vragen);
bool vraag_startvolgorde_laagste(bool vragen);
void rooster_startvolgorde_laagste(bool vragen, int16_t& aantal);

// Best combinations first, their number confirmed in frmBeste25Procent; variants as above.
void rooster_startvolgorde_beste25procent(int16_t variant, bool vragen);
bool vraag_startvolgorde_beste25procent(bool vragen);
void rooster_startvolgorde_beste25procent_opdracht(bool vragen, int16_t& variant, int16_t& aantal);

// Shows frmBeste25Procent modally over the main window; the window library registers it at start.
using Beste25Venster = void (*)();
void registreer_beste25_venster(Beste25Venster opener);

} // namespace AfrmRoostersStartvolgorde
