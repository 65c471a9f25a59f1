#pragma once
// Google Benchmark programs on the schedules the secretary loads: the ring-side program started
// once per benchmark program (EchtProgramma: the main window offscreen with its services), the
// generated schedule files opened through its window, its dialogs answered as she answers them.
// A benchmark program ends with VELDORINE_BENCHMARK_MAIN() instead of BENCHMARK_MAIN().
#include "EchtProgramma.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <functional>
#include <utility>
#include <vector>

class QDialog;

namespace echtrooster {

// The generated schedules beside the benchmark programs (4,000 entries in 300 classes each).
inline constexpr const char* springen = "big_4000.rst";
inline constexpr const char* dressuur = "big_dressage_4000.rst";

EchtProgramma& programma();
AfrmRoosters& venster();

enum class Openen {
    zo_nodig, // not when the schedule is open already and no benchmark changed it since
    opnieuw,  // always: the state the open leaves, for a benchmark that changes the schedule
};

// Opens a schedule file (a generated name beside the programs, or a path) through Ctrl+O. A
// schedule is always read from its file, never from the working copy an earlier open of it left.
// When it does not open, the benchmark is skipped with an error and false comes back.
bool open(benchmark::State& state, const QString& rooster, Openen wanneer = Openen::zo_nodig);
bool open(benchmark::State& state, const char* naam, Openen wanneer = Openen::zo_nodig);

// Tells that a benchmark changed the open schedule: the next open reads the file again.
void rooster_gewijzigd();

// The rows of the schedule grid that hold an entry (pause rows and the caption row not).
int inschrijvingen();
// The counter "inschrijvingen": shows that the benchmark ran on the whole file.
void tel_inschrijvingen(benchmark::State& state);

// A click of the mouse button on a cell of the schedule grid, scrolled into view first, until the
// program is idle.
void klik_in_cel(int rij, int kolom, Qt::MouseButton knop = Qt::LeftButton);
// Marks the entry in the ring (the first from the middle of the schedule on without a score) with
// a left click in the Live column and the next entry with a right click, unless they are marked;
// the column must show. False when the marks did not take.
bool markeer_live_en_nieuw();

// Answers the next modal windows in turn: each action runs on its window, then the window's OK
// button ("btnOK") is clicked unless the action closed it. Queued answers that no window took are
// dropped by the next call. A window without an answer closes as by Escape.
using Antwoord = std::function<void(QDialog&)>;
void beantwoord(std::vector<Antwoord> antwoorden);
// Ticks the named check boxes (or chooses the named option buttons) of a window that the window
// shows and enables.
void vink_aan(QDialog& dialoog, const QStringList& namen);

// The flags of the countries in the generated schedules (NED, BEL, GER) as an installation carries
// them in SUPPORT/FLAGS: a picture and its rich-text form each. This build ships no flags, so they
// are made in a folder of their own and the program's flag folder is set to it.
void maak_vlaggen();

// The answer that ticks the named boxes of the output options window before its OK.
Antwoord vink(const QStringList& namen);

// A copy of a generated schedule under a name of its own, as the main program would have written
// it with other settings: every `van` in the file becomes `naar`. Empty when it cannot be made.
QString variant(const char* naam, const QString& nieuwe_naam, const std::vector<std::pair<QByteArray, QByteArray>>& vervangingen);

// The files the program handed to another program (a word processor, a spreadsheet, a browser)
// since the last call. The benchmark programs record them and start nothing.
int geopende_bestanden();
// The same files by their paths, in the order they were handed over.
QStringList geopende_paden();

// Starts the program, then runs the benchmarks the command line selects.
int main(int argc, char** argv);

} // namespace echtrooster

#define VELDORINE_BENCHMARK_MAIN()                                                                                   \
    int main(int argc, char** argv) { return echtrooster::main(argc, argv); }
