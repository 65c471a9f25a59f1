#pragma once
// The change of the combination number ("co") of the grid's current entry (btnCNR of the main
// window) through the dialog frmWijzigCombinatienummer.
#include <functional>

class QWidget;

namespace AfrmRoostersCombinatienummer {

// Shows frmWijzigCombinatienummer modally over the owner. The window library registers it at start.
using Venster = std::function<void(QWidget* eigenaar)>;
void registreer_venster(Venster venster);

void btnCNR_Click(QWidget* eigenaar);

} // namespace AfrmRoostersCombinatienummer
