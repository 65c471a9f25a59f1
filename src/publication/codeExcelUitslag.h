#pragma once
// The result of the open schedule, or its start list, as a spreadsheet: one sheet "Uitslag" with the
// logos, title, schedule text, officials, the ranked groups or the start-order tables, the
// secretariat's notes, the legend and the footer; written as "uitslag<number>.xlsx" in the documents
// folder and opened in the desktop's program for it.
#include "model/tROOSTERINFO.h"

#include <QString>

class QWidget;

namespace codeExcelUitslag {

// The menu item "Naar &Excel" and quick button 20: the judges' check, the output options, the sheet,
// the file. Cancelling a question writes nothing.
void uitslag_naar_XLS_rooster(QWidget* eigenaar);

// The file the sheet is written to: the documents folder, "uitslag", the schedule number in three
// digits, ".xlsx".
QString uitslag_bestandsnaam(int16_t roosternummer);

// The judges', scribes' and steward's lines below xls_rijnummer, in column 1.
void xls_jurylijn(const tROOSTERINFO& info);
void xls_schrijverlijn(const tROOSTERINFO& info);
void xls_toezichthouderlijn(const tROOSTERINFO& info);

} // namespace codeExcelUitslag
