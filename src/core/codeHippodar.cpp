/*
 * Defines the program state shared by every window and module, puts it back to start values for
 * tests, derives the schedule grid's column numbers and default widths, and runs start-up. Main
 * reads the flags and version from the command line, fills the class lists and the trace facility,
 * numbers the columns and only then sizes them, places the result window, and sets the output
 * defaults before the main window is shown. Column numbers and widths are plain globals that these
 * routines fill, so their order of calls matters.
 */
#include "core/codeHippodar.h"

#include "core/MainWindowServices.h"
#include "core/codeHippodarDebugtrace.h"
#include "core/codeHippodarKlassenlijsten.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeKleuren.h"
#include "core/codeNotatiesSecretariaat.h"
#include "core/tFTPINSTELLINGEN.h"
#include "core/tOPMAAK.h"

namespace codeHippodar {

// Before any reset these hold the language's zero and empty values; reset_programmatoestand and
// Main give the start values.
bool testboodschappen_aan;
bool developer_modus;
bool developer_modus_publicatie;
QString versie;
QString versiefamilie;

QString organisatie;
bool versieper01042022;
int16_t singlesignin;

tKOLOMMEN kolommen;
std::array<int16_t, 34> kolombreedtes;

PerInschrijving regelrecords;
PerInschrijving juryscoresregels;
PerInschrijving scoresregels;
PerInschrijving restbedragen;
QString roosterinfo_regel;
int16_t roosternummer;
QString roosterbestand_pad;
QString roosterbestand_tijd;
QString werkkopie_pad;
QString ringmeester_rid;
QString ringmeester_exportbestand;
std::array<QString, 3> vrijveld_omschrijving;
QString parcoursverkennen;
QString parcoursverkennentijd;
QString lic_naam;
QString cbn;
bool markeercombinatienummerlozen;
int16_t hoofdstelnummerbepaling;
int16_t veldorineeditcnr, veldorineedithc, veldorineeditrubriek;
int16_t ringmeesterexports, ringmeestereditvolgorde, ringmeestereditnietgestart;
int16_t rooster_toon_live, rooster_toon_inr, rooster_toon_cnr, rooster_toon_pklasse, rooster_toon_land,
    rooster_toon_vader, rooster_toon_vereniging, rooster_toon_kring, rooster_toon_categorie,
    rooster_toon_restbedrag;

Groepenlijst klassen_indeling;
Groepenlijst categorie_indeling;
Groepenlijst groepen;

int16_t huidige_rij;
int16_t huidige_inr;
int16_t actieve_omloop;
bool geannuleerd;
bool gewijzigd;
bool timer_bezig;
bool rangorde_verbergen;
int16_t chkRangEnScoresVerbergen;
std::array<int16_t, 2> chkWeb;
bool afdrukken_bezig;
QString nieuw_combinatienummer;
QString hc_keuze;
QString zoekterm;

QString tekstverwerker;
QString monitor_pad_dressuur;
QString monitor_pad_springen;
int16_t roosterfixedcols;
QString valuta;
QString lettergrootte_titel, lettergrootte_tekst, lettergrootte_klein, lettergrootte_kleinst;
int16_t rekenmachine_focus, rekenmachine_honderdtallen, rekenmachine_controle;
int32_t grid_achtergrondkleurwaarde, grid_selectiekleurwaarde;
QString grid_achtergrondkleurnaam, grid_selectiekleurnaam, grid_fontnaam;

tPublicatieInstellingen publicatie_instellingen;

void reset_programmatoestand()
{
    testboodschappen_aan = developer_modus = developer_modus_publicatie = false;
    versie.clear();
    versiefamilie.clear();
    // Organisation and rules switch get the same values Main gives, so a reset state matches a
    // started one here.
    organisatie = QStringLiteral("VAVU");
    versieper01042022 = true;
    singlesignin = 0;
    // The column numbers all become zero; code that needs them calls init_kolomnummers after this
    // reset.
    kolommen = tKOLOMMEN{};
    kolombreedtes.fill(0);
    // All 4001 slots of each per-entry store, index 0 included, become empty.
    for (auto* store : {&regelrecords, &juryscoresregels, &scoresregels, &restbedragen})
        store->fill(QString());
    roosterinfo_regel.clear();
    roosternummer = 0;
    roosterbestand_pad.clear();
    roosterbestand_tijd.clear();
    werkkopie_pad.clear();
    ringmeester_rid.clear();
    ringmeester_exportbestand.clear();
    vrijveld_omschrijving.fill(QString());
    parcoursverkennen.clear();
    parcoursverkennentijd.clear();
    lic_naam.clear();
    cbn.clear();
    markeercombinatienummerlozen = false;
    hoofdstelnummerbepaling = 0;
    veldorineeditcnr = veldorineedithc = veldorineeditrubriek = 0;
    ringmeesterexports = ringmeestereditvolgorde = ringmeestereditnietgestart = 0;
    rooster_toon_live = rooster_toon_inr = rooster_toon_cnr = rooster_toon_pklasse = rooster_toon_land =
        rooster_toon_vader = rooster_toon_vereniging = rooster_toon_kring = rooster_toon_categorie =
            rooster_toon_restbedrag = 0;
    klassen_indeling.fill(QString());
    categorie_indeling.fill(QString());
    groepen.fill(QString());
    huidige_rij = huidige_inr = actieve_omloop = 0;
    chkRangEnScoresVerbergen = 0;
    chkWeb.fill(0);
    geannuleerd = gewijzigd = timer_bezig = rangorde_verbergen = afdrukken_bezig = false;
    nieuw_combinatienummer.clear();
    hc_keuze.clear();
    zoekterm.clear();
    tekstverwerker.clear();
    monitor_pad_dressuur.clear();
    monitor_pad_springen.clear();
    roosterfixedcols = 0;
    valuta.clear();
    lettergrootte_titel.clear();
    lettergrootte_tekst.clear();
    lettergrootte_klein.clear();
    lettergrootte_kleinst.clear();
    rekenmachine_focus = rekenmachine_honderdtallen = rekenmachine_controle = 0;
    publicatie_instellingen = tPublicatieInstellingen{};
    grid_achtergrondkleurwaarde = grid_selectiekleurwaarde = 0;
    grid_achtergrondkleurnaam.clear();
    grid_selectiekleurnaam.clear();
    grid_fontnaam.clear();
    // Each other core module then puts back its own state; the last call gives every main-window
    // grid a new grid.
    reset_klassenlijsten();
    reset_debugtrace();
    reset_paden();
    codeOpmaak::reset_opmaak();
    codeFTP::reset_ftp_instellingen();
    zet_klok_voor_test(std::nullopt);
    reset_uitvoertaal();
    codeKleuren::reset_kleuren();
    codeNotatiesSecretariaat::reset_notitie_secretariaat();
    reset_roostergrids();
}

void init_kolomnummers()
{
    auto& k = kolommen;
    int16_t n = 0;
    // The 21 fixed columns take 0 to 20 in this order, so nr is 0, ruiter is 5 and kolom20 is 20.
    for (int16_t* veld : {&k.nr, &k.live, &k.inr, &k.hnr, &k.cnr, &k.ruiter, &k.pklasse, &k.land, &k.hc,
                          &k.paard, &k.vader, &k.vereniging, &k.kring, &k.klasse, &k.categorie, &k.lcat,
                          &k.hoogte, &k.proef, &k.hinspr, &k.restbedrag, &k.kolom20})
        *veld = n++;
    // Each round owns two score columns followed by two extra columns.
    for (int ronde = 0; ronde < 3; ++ronde) {
        // Round 0 gets a[1]=21, a[2]=22, b[1]=23, b[2]=24; round 2 ends with b[6]=32, which is
        // laatste. Index 0 of a and b is never set.
        k.a[2 * ronde + 1] = static_cast<int16_t>(21 + 4 * ronde);
        k.a[2 * ronde + 2] = static_cast<int16_t>(22 + 4 * ronde);
        k.b[2 * ronde + 1] = static_cast<int16_t>(23 + 4 * ronde);
        k.b[2 * ronde + 2] = static_cast<int16_t>(24 + 4 * ronde);
    }
    k.laatste = 32;
}

void init_kolombreedtes()
{
    // Widths are stored by column number, so init_kolomnummers must run first: with every number
    // still zero each width lands on index 0, which ends at 660 from the score loop.
    const auto& k = kolommen;
    // The start number column holds "4000--14:57" (number and time) uncut in the grid's font.
    const std::pair<int16_t, int16_t> breedtes[] = {
        {k.nr, 1050},        {k.live, 480},      {k.inr, 540},       {k.hnr, 540},     {k.cnr, 1020},
        {k.ruiter, 2400},   {k.pklasse, 660},   {k.land, 510},      {k.hc, 480},      {k.paard, 1680},
        {k.vader, 1680},    {k.vereniging, 1680}, {k.kring, 1680},  {k.klasse, 660},  {k.categorie, 660},
        {k.lcat, 600},      {k.hoogte, 600},    {k.proef, 960},     {k.hinspr, 780},  {k.restbedrag, 780},
        {k.kolom20, 150},
    };
    auto zet = [](int16_t kolom, int16_t breedte) {
        // An index outside the array only skips this step.
        if (kolom >= 0 && kolom < static_cast<int16_t>(kolombreedtes.size()))
            kolombreedtes[kolom] = breedte;
    };
    for (const auto& [kolom, breedte] : breedtes)
        zet(kolom, breedte);
    // Columns 21 to 32 are all 660 wide; index 33 keeps whatever it held.
    for (int i = 1; i <= 6; ++i) {
        zet(k.a[i], 660);
        zet(k.b[i], 660);
    }
}

void Main(const QStringList& opdrachtregel, int versie_major, int versie_minor, int versie_revisie)
{
    // Stops the program at once when the main window has not registered its services.
    MainWindowServices& diensten = main_window_services();

    // The flags are plain substrings of the whole command line, case-sensitive.
    const QString regel = opdrachtregel.join(u' ');
    // Any occurrence counts, including one inside a longer argument such as a path containing
    // "/t"; the same holds for "/d".
    testboodschappen_aan = regel.contains(u"/t");
    // Major 5, minor 1, revision 12 gives "5.1.12".
    versie = QStringLiteral("%1.%2.%3").arg(versie_major).arg(versie_minor).arg(versie_revisie);
    versiefamilie = QStringLiteral("5");
    organisatie = QStringLiteral("VAVU");
    versieper01042022 = true;
    singlesignin = 0;
    developer_modus = regel.contains(u"/d");
    developer_modus_publicatie = developer_modus;

    vul_klassenlijsten();
    debug_initialiseren();

    // Numbers before widths, since the widths are indexed by column number.
    init_kolomnummers();
    init_kolombreedtes();

    diensten.scherm_positie_standaard();

    // The output defaults are set before toon_hoofdvenster, so they are in place when the main
    // window appears.
    auto& p = publicatie_instellingen;
    p.diervaderkolomvlag = true;
    p.verenigingkolomvlag = true;
    p.kringkolomvlag = false;
    p.verplaatskolomvlag = false;
    p.woonplaatskolomvlag = false;
    p.factuurvoldaankolomvlag = false;
    p.landvoluitkolomvlag = false;
    p.papierstand = QStringLiteral("portrait");

    diensten.toon_hoofdvenster();
}

} // namespace codeHippodar
