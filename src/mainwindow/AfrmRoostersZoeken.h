#pragma once
// The search for a combination by parts of the rider's, horse's or club's name in the schedule
// grid (btnZoek and Ctrl+F of the main window).
#include <QString>
#include <functional>

class FlexGrid;
class QWidget;

namespace AfrmRoostersZoeken {

// Shows frmZoekDeel modally over the owner. The window library registers it at start.
using Zoekvenster = std::function<void(QWidget* eigenaar)>;
void registreer_zoekvenster(Zoekvenster venster);

// The first grid row from 1 on whose rider, horse and club hold every blank-separated word of the
// term (any letter case); -1 when none does.
int zoek_rij(const FlexGrid& grid, const QString& zoekterm);

// Asks for the term and makes the first matching row current in the first score column; true when
// a row matched. The focus goes to the grid in every case.
bool zoek_combinatie(QWidget* eigenaar);

} // namespace AfrmRoostersZoeken
