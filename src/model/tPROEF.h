#pragma once
// Dressage test definitions: the test list files ("proeven*.lst" and the private list), the choice
// of the list for a competition date, the tests a schedule file carries, the test id of a row and
// the parse of one definition into tPROEF.
#include "model/tROOSTERINFO.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct tPROEF {
    QString proefindex; // position in the active lists, "-1" when not found
    QString proefid;
    QString naam;
    QString deel2;
    QString kenmerk;
    QString soort; // test type: chooses the calculator
    QString deel4;
    QString deel5;
    QString omschrijving;
    QString deel7;
    QString deel8;
    QString deel9;
    int16_t aantal_groep1 = 0;
    bool groep1_halven = false;
    bool groep1_tienden = false;
    bool groep1_procent = false;
    bool groep1_absoluut = false;
    int16_t aantal_groep2 = 0;
    bool groep2_halven = false;
    bool groep2_tienden = false;
    bool groep2_procent = false;
    bool groep2_absoluut = false;
    QString groep1_totaal;
    QString groep2_totaal;
    QString straf_soort;
    bool straf_procent = false;
    bool straf_absoluut = false;
    QString extra_onderdeel1;
    QString extra_onderdeel2;
    std::array<QString, 51> gewicht;        // movement rows 1..50
    std::array<QString, 51> onderdeeltekst; // movement rows 1..50
    int16_t som_gewichten = 0;
    int16_t max_punten = 0;

    bool operator==(const tPROEF&) const = default;
};

namespace codeHippodar {

// Test ids and definitions of the list files, main list then private list, in reading order.
extern QStringList proefcodes;
extern QStringList proefdefinities;
// The tests the open schedule file carries ("proef:" lines), used instead when proeven_uit_rooster.
extern QStringList rooster_proefcodes;
extern QStringList rooster_proefdefinities;
extern bool proeven_uit_rooster;
// File name of the chosen list, shown in the calculators' captions.
extern QString proevenlijst_naam;
// Full path of the list last read successfully.
extern QString geladen_proevenlijst;
// The test of the entry being scored or output.
extern tPROEF huidige_proef;

void reset_proeven();

// Chooses the list for the date and (re)loads it with the private list behind it; returns the
// chosen file name. Without force a list already loaded is not read again.
QString laad_proevenlijst(bool forceer, const QString& datum);
// Appends the file's tests to the lists at positions teller + 1 on; teller ends at the last one.
bool lees_proevenlijst(const QString& pad, int32_t& teller);
// The file name of the test list in folder for the date; nothing is read.
QString kies_proevenlijstbestand(const QString& map, const QString& datum);
// Position of the test id in the active lists (the last match), -1 when absent or empty.
int32_t zoek_proefindex(const QString& proefid);
// The test at that position parsed into a record; -1 gives the defaults of a test not found.
tPROEF funPROEFVELDEN(int32_t positie);
// The test of an entry of the schedule whose header is given.
tPROEF get_tPROEF(int16_t inr, const tROOSTERINFO& info);
// The test id of an entry of the open schedule.
QString proefid_van_regel(int16_t inr);
// Test id from a per-class table of "class-L" / "class-H" keys separated by Chr(7).
QString proefid_volgens_klasse(const QString& tabel, const QString& discipline, const QString& klasse,
                               const QString& categorie);
QString proefid_volgens_roosterklasse(const QString& discipline, const QString& klasse, const QString& categorie);
QString alleen_cijfers(const QString& tekst);

} // namespace codeHippodar
