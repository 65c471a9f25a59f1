#pragma once
// Opening the layout dialogs: the start-list and result layout on its record, and the general one.
class QWidget;

namespace codeOpmaak {

// Edits `opmaak_startlijst` (`opmaak_uitslag`) in frmOpmaakStartUit shown modally over the owner:
// the record holds the edited values after OK and its old ones after Cancel.
void toon_opmaak_startlijst(QWidget* eigenaar);
void toon_opmaak_uitslag(QWidget* eigenaar);
// Shows frmOpmaakAlgemeen modally over the owner.
void toon_opmaak_algemeen(QWidget* eigenaar);
// Shows frmOpmaakHTML modally over the owner, for the output kind set now.
void toon_opmaak_html(QWidget* eigenaar);
// The layout menu's "Uitslag (HTML)": the web result's options.
void opmaak_html_uitslag(QWidget* eigenaar);

} // namespace codeOpmaak
