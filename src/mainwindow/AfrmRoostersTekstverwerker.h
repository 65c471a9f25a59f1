#pragma once
// The start list of the open schedule as a rich-text document, opened in the word processor.
#include "platform/TextFile.h"

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
class RTFbestand;

namespace AfrmRoostersTekstverwerker {

// What "Startlijst > Naar Tekstverwerker" and its quick button run, with the main window as the
// owner of the options dialog.
void startlijst_naar_tekstverwerker(QWidget* venster);

// "startlijst" with the last three digits of the schedule number and ".rtf": 7 gives
// "startlijst007.rtf", 1234 "startlijst234.rtf".
QString startlijst_bestandsnaam(int16_t roosternummer);

// How many score columns a rich-text start list with scores carries for a result method; 0 outside
// 0..23.
int startlijst_puntenkolommen(int16_t rcom);

// Tests replace how the finished document is saved, to make the save fail.
using Documentschrijver = std::function<textfile::Result(const RTFbestand&, const QString& pad)>;
void zet_documentschrijver_voor_test(Documentschrijver schrijver);

} // namespace AfrmRoostersTekstverwerker
