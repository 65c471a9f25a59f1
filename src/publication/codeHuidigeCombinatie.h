#pragma once
// The live page: the combination in the ring (LIVE) and the next one (NEW), as marked in the Live
// column of the schedule grid, with rider, horse, club and round scores, in the monitor folder of
// the open schedule's discipline. A browser beside the ring reloads it every 2 seconds.
#include <QString>
#include <cstdint>

namespace codeHuidigeCombinatie {

// Who asks for the page: a timer tick never raises the judges' question; it writes on and puts
// the time and " Niet alle jurypunten ingevuld" on the FTP label in dark red instead.
enum class Aanroep { Gebruiker, Timer };

// "empty" writes the empty page, any other text the current page. Nothing happens while the main
// window is minimized, while the View menu's Live flag is off, or while the judges' question is
// open.
void publiceer_huidige_combinatie(const QString& opdracht, Aanroep aanroep = Aanroep::Gebruiker);
// Writes the stylesheet when it is not there yet; an existing one, edited or not, stays.
void schrijf_huidige_combinatie_css(const QString& pad);
// Writes the page of these entry numbers (0: none), or the empty page for "empty". The current
// page first runs the judges' check; the empty page never asks.
void huidige_combinatie_naar_HTM(const QString& pad, int32_t live, int32_t nieuw, const QString& opdracht,
                                 Aanroep aanroep = Aanroep::Gebruiker);

void reset_huidige_combinatie();

} // namespace codeHuidigeCombinatie
