#pragma once
// The start routine and the program state that every window and module shares.
#include "core/tPublicatieInstellingen.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace codeHippodar {

constexpr int MAX_INSCHRIJVINGEN = 4000;
constexpr int MAX_GROEPEN = 100;

// Column numbers of the schedule grid.
struct tKOLOMMEN {
    int16_t nr = 0, live = 0, inr = 0, hnr = 0, cnr = 0, ruiter = 0, pklasse = 0, land = 0, hc = 0,
            paard = 0, vader = 0, vereniging = 0, kring = 0, klasse = 0, categorie = 0, lcat = 0,
            hoogte = 0, proef = 0, hinspr = 0, restbedrag = 0, kolom20 = 0;
    std::array<int16_t, 7> a{}; // score columns, two per round (index 1..6)
    std::array<int16_t, 7> b{}; // extra columns, two per round (index 1..6)
    int16_t laatste = 0;
};

using PerInschrijving = std::array<QString, MAX_INSCHRIJVINGEN + 1>;
using Groepenlijst = std::array<QString, MAX_GROEPEN + 1>;

// Command-line flags and version.
extern bool testboodschappen_aan;
extern bool developer_modus;
extern bool developer_modus_publicatie;
extern QString versie;
extern QString versiefamilie;

// Organisation and rules switches.
extern QString organisatie;
extern bool versieper01042022;
extern int16_t singlesignin;

// Grid column map and default widths (twips), index 0..33.
extern tKOLOMMEN kolommen;
extern std::array<int16_t, 34> kolombreedtes;

// The open schedule.
extern PerInschrijving regelrecords;
extern PerInschrijving juryscoresregels;
extern PerInschrijving scoresregels;
extern PerInschrijving restbedragen;
extern QString roosterinfo_regel;
extern int16_t roosternummer;
extern QString roosterbestand_pad;
extern QString roosterbestand_tijd;
extern QString werkkopie_pad;
extern QString ringmeester_rid;           // header field rid of the open schedule
extern QString ringmeester_exportbestand; // the open schedule's ring-master export
extern std::array<QString, 3> vrijveld_omschrijving;
extern QString parcoursverkennen;
extern QString parcoursverkennentijd;
extern QString lic_naam; // the organising club's name for the web pages
extern QString cbn;      // carried from schedule file to working copy unchanged
extern bool markeercombinatienummerlozen;
extern int16_t hoofdstelnummerbepaling;
extern int16_t veldorineeditcnr, veldorineedithc, veldorineeditrubriek;
extern int16_t ringmeesterexports, ringmeestereditvolgorde, ringmeestereditnietgestart;
extern int16_t rooster_toon_live, rooster_toon_inr, rooster_toon_cnr, rooster_toon_pklasse,
    rooster_toon_land, rooster_toon_vader, rooster_toon_vereniging, rooster_toon_kring,
    rooster_toon_categorie, rooster_toon_restbedrag;

// Group lists of the ranking and the outputs.
extern Groepenlijst klassen_indeling;
extern Groepenlijst categorie_indeling;
extern Groepenlijst groepen;

// Working context and flags.
extern int16_t huidige_rij;
extern int16_t huidige_inr;
extern int16_t actieve_omloop;
extern bool geannuleerd;
extern bool gewijzigd;
extern bool timer_bezig;
extern bool rangorde_verbergen;
// The state of the main window's check box "Bij prijswinnaars de rang en scores verbergen" (1 checked).
extern int16_t chkRangEnScoresVerbergen;
// The state of the main window's web check boxes; element 1 also shows the Live column (1 checked).
extern std::array<int16_t, 2> chkWeb;
extern bool afdrukken_bezig;
extern QString nieuw_combinatienummer;
extern QString hc_keuze;
extern QString zoekterm;

// Settings.
extern QString tekstverwerker;
extern QString monitor_pad_dressuur;
extern QString monitor_pad_springen;
extern int16_t roosterfixedcols;
extern QString valuta;
extern QString lettergrootte_titel, lettergrootte_tekst, lettergrootte_klein, lettergrootte_kleinst;
extern int16_t rekenmachine_focus, rekenmachine_honderdtallen, rekenmachine_controle;
// The secretariat note a calculator hands to the note window and takes back.
extern int32_t grid_achtergrondkleurwaarde, grid_selectiekleurwaarde;
extern QString grid_achtergrondkleurnaam, grid_selectiekleurnaam, grid_fontnaam;

// Output settings.
extern tPublicatieInstellingen publicatie_instellingen;

// Puts every value above, and the state of the other modules of the core, back to its start value
// (the tests' fixture base calls it).
void reset_programmatoestand();

void init_kolomnummers();
void init_kolombreedtes();

// The start routine: flags from the command line, version, organisation defaults, class lists,
// trace facility, column map and widths, result-window geometry, output defaults, then the main
// window is shown without waiting. `versienummers` holds major, minor and revision.
void Main(const QStringList& opdrachtregel, int versie_major, int versie_minor, int versie_revisie);

} // namespace codeHippodar
