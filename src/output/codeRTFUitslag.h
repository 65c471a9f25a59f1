#pragma once
// The result of the open schedule as a rich-text document, opened in the word processor: per
// ranking group (or in start order per result method) a table of result rows.
#include "output/RTFbestand.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace codeRTF {

// The caption row (grid row 0) or one entry's row of a result table, on one or two lines. `rang`
// fills the first cell; `vet` makes the entry bold (prize winners); `max_decimalen` is the decimals
// of the judges' totals; `juryrangen` shows each judge's rank with it (only after the group was
// ranked per judge).
void naarRTFbestand_uitslagrij(RTFbestand& bestand, const FlexGrid& grid, const QString& lijstsoort, int16_t methode,
                               int16_t mex, const QString& rang, int16_t rij, bool hc, const QString& prijs, bool vet,
                               int16_t max_decimalen, bool juryrangen);

// One empty row with as many cells as a result row of the present settings; `juryscores` allows the
// per-judge cells of a dressage schedule.
void rtf_extra_rij(RTFbestand& bestand, const QString& lijstsoort, bool juryscores);

// "uitslag" with the last three digits of the schedule number and ".rtf": 7 gives "uitslag007.rtf",
// 1234 "uitslag234.rtf".
QString uitslag_bestandsnaam(int16_t roosternummer);

// What "Uitslag > Naar Tekstverwerker" and its quick button run, with the main window as the owner
// of the options dialog.
void uitslag_naar_RTF(QWidget* eigenaar);

// Tests replace how the finished document is saved, to make the save fail.
using Uitslagschrijver = std::function<textfile::Result(const RTFbestand&, const QString& pad)>;
void zet_uitslagschrijver_voor_test(Uitslagschrijver schrijver);

} // namespace codeRTF
