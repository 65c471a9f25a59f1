/*
 * Decides what a calculator request on the current schedule cell leads to, then carries it out.
 * kies_rekenmachine reads the current row and column, sets the shared huidige_rij, huidige_inr,
 * actieve_omloop and huidige_proef, and returns a Keuze naming the outcome: a focus message, a
 * calculator, the exclusion dialog or nothing. regel_toon_calculator pauses the window's timers
 * and acts on that Keuze through the openers registered per calculator. It then recomputes extra
 * columns and the barrage, imports, publishes and exports, and finally restores the timers and the
 * focus.
 */
#include "mainwindow/AfrmRoostersRekenmachine.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarProgrammatitel.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "mainwindow/AfrmRoostersTimerImportExport.h"
#include "model/codeExtraKolommen.h"
#include "model/codeRoosterregels.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"
#include "publication/codeHuidigeCombinatie.h"
#include "publication/codeMonitor.h"
#include "ranking/codeUitgesloten.h"

namespace AfrmRoostersRekenmachine {

using namespace codeHippodar;

namespace {

// One slot per calculator, indexed by its enum value; an empty slot means that choice opens
// nothing.
std::array<Opener, aantal_rekenmachines> openers;

bool is_dressuurmethode(int16_t methode)
{
    // These methods are scored in a[1] in every round, and their calculator is chosen by test
    // kind.
    return methode == 0 || methode == 7 || methode == 12 || methode == 13 || methode == 15;
}

// The score cell examined for a method and round; 0 when the table gives none.
int16_t scorekolom(int16_t methode, int16_t omloop)
{
    // For example, method 4 in round 2 gives 0, method 6 in round 3 gives a[5], and any method in
    // round 1 gives a[1].
    if (is_dressuurmethode(methode))
        return kolommen.a[1];
    switch (omloop) {
    case 1: return kolommen.a[1];
    case 2: return methode == 4 ? 0 : kolommen.a[3];
    case 3:
        switch (methode) {
        case 6: case 9: case 11: case 14: case 18: case 21: return kolommen.a[5];
        default: return 0;
        }
    default: return 0;
    }
}

QString proefid_melding(const tPROEF& proef)
{
    // The wording points to the class when singlesignin is 1, and otherwise to the schedule
    // settings.
    const bool rubrieken = singlesignin == 1;
    const QString p = rubrieken ? QStringLiteral("Bij de rubriek")
                                : QStringLiteral("Bij de roosterinstellingen (tabblad competitie)");
    const QString crlf = QStringLiteral("\r\n");
    const QString standaard = QStringLiteral("Er wordt nu uitgegaan van 30 onderdelen met gewicht 1.");
    // An empty id gets the short text; any other id gets the long text, which names the id and the
    // test list.
    if (proef.proefid.isEmpty())
        return p + QStringLiteral(" is geen proefID ingevuld.") + crlf + crlf + standaard;
    return p + QStringLiteral(" is een ongeldig proefID ingevuld.") + crlf + QStringLiteral("Het proefid '")
           + proef.proefid + QStringLiteral("' is niet aangetroffen in de proevenlijst '") + proevenlijst_naam
           + QStringLiteral("'.") + crlf + crlf
           + QStringLiteral("Het kan zijn dat er een verouderd proefID is gebruikt of dat er een typfout is gemaakt.") + crlf
           + (rubrieken ? QStringLiteral("Controleer of het proefID dat bij de rubriek is opgegeven wel klopt.")
                        : QStringLiteral("Controleer of het proefID dat bij de roosterinstellingen is opgegeven wel klopt."))
           + crlf + crlf + standaard;
}

void meld(const QString& tekst)
{
    Ui::instance().msgbox(tekst, vb::vbOKOnly, programmatitel());
}

} // namespace

QString venstername(Rekenmachine rekenmachine)
{
    switch (rekenmachine) {
    case Rekenmachine::Dressuur: return QStringLiteral("frmRekenmachineDressuur");
    case Rekenmachine::DressuurKur1: return QStringLiteral("frmRekenmachineDressuurKur1");
    case Rekenmachine::DressuurKur2: return QStringLiteral("frmRekenmachineDressuurKur2");
    case Rekenmachine::Dressuur7: return QStringLiteral("frmRekenmachineDressuur7");
    case Rekenmachine::DressuurVrijeProef: return QStringLiteral("frmRekenmachineDressuurVrijeProef");
    case Rekenmachine::SpringenV4: return QStringLiteral("frmRekenmachineSpringenV4");
    case Rekenmachine::SpringenV5: return QStringLiteral("frmRekenmachineSpringenV5");
    }
    return {};
}

int16_t omloop_van_kolom(int16_t kolom)
{
    // Round 1 is a[1], a[2], b[1] and b[2]; round 2 is a[3], a[4] and b[3]; round 3 is a[5] and
    // a[6]; any other column gives 0.
    const auto& a = kolommen.a;
    const auto& b = kolommen.b;
    if (kolom == a[1] || kolom == a[2] || kolom == b[1] || kolom == b[2])
        return 1;
    if (kolom == a[3] || kolom == a[4] || kolom == b[3])
        return 2;
    if (kolom == a[5] || kolom == a[6])
        return 3;
    return 0;
}

bool dressuurrekenmachine(const QString& proefsoort, Rekenmachine& rekenmachine)
{
    // Upper-casing makes "mk2" match "MK2"; for an unknown kind, rekenmachine is left unchanged
    // and false is returned.
    const QString soort = proefsoort.toUpper();
    if (soort == u"D" || soort == u"D4" || soort == u"A" || soort == u"M" || soort == u"M4")
        rekenmachine = Rekenmachine::Dressuur;
    else if (soort == u"K" || soort == u"MK")
        rekenmachine = Rekenmachine::DressuurKur1;
    else if (soort == u"K2" || soort == u"MK2")
        rekenmachine = Rekenmachine::DressuurKur2;
    else if (soort == u"7")
        rekenmachine = Rekenmachine::Dressuur7;
    else if (soort == u"V")
        rekenmachine = Rekenmachine::DressuurVrijeProef;
    else
        return false;
    return true;
}

Keuze kies_rekenmachine(const FlexGrid& grid, const std::array<bool, 4>& optActieveOmloop)
{
    Keuze keuze;
    const int rij = grid.Row();
    // A header row or a row past the end returns the default Keuze, with inschrijving false, so
    // nothing opens and no extra columns are recomputed.
    if (rij < grid.FixedRows() || rij >= grid.Rows())
        return keuze;
    huidige_rij = int16_t(rij);
    huidige_inr = conv::text_to_int16(grid.TextMatrix(rij, kolommen.inr));
    // Above the last entry there is no record to score.
    if (huidige_inr < 1 || huidige_inr > MAX_INSCHRIJVINGEN)
        return keuze;
    keuze.inschrijving = true;
    keuze.methode = codeRoosterregels::manier_van_regel(roosterinfo.rcom, huidige_inr);

    // A score column gives the round directly. Otherwise, with extended barrage functions, the
    // highest checked option 1..3 wins, because later checks overwrite earlier ones.
    actieve_omloop = omloop_van_kolom(int16_t(grid.Col()));
    if (actieve_omloop == 0 && wedstrijdinfo.useextendedbarragefunctions)
        for (int16_t r = 1; r <= 3; ++r)
            if (optActieveOmloop[size_t(r)])
                actieve_omloop = r;

    keuze.rij = rij;
    keuze.kolom = scorekolom(keuze.methode, actieve_omloop);
    // A table column that lies outside the grid counts as none, and the cell text stays empty.
    if (keuze.kolom > 0 && keuze.kolom < grid.Cols())
        keuze.celtekst = grid.TextMatrix(rij, keuze.kolom);
    else
        keuze.kolom = 0;

    // Text that is not a status code leads to a calculator; a status code can only lead to the
    // exclusion dialog.
    if (!is_statuscode(keuze.celtekst)) {
        if (!is_dressuurmethode(keuze.methode)) {
            // A non-dressage method outside any round cannot be scored, so only the focus message
            // is shown.
            if (actieve_omloop < 1) {
                keuze.gevolg = Keuze::Gevolg::focusmelding;
                return keuze;
            }
            keuze.gevolg = Keuze::Gevolg::rekenmachine;
            // Whether the competition date lies before a fixed reference date chooses between the
            // two jumping calculators.
            keuze.rekenmachine = voor_of_na_wedstrijd(roosterinfo.rdatum, QStringLiteral("01-04-2023"), huidige_inr) == u"voor"
                                     ? Rekenmachine::SpringenV4
                                     : Rekenmachine::SpringenV5;
            return keuze;
        }
        huidige_proef = get_tPROEF(huidige_inr, roosterinfo);
        // A missing id or an unreadable or negative index sets a warning shown before opening; the
        // calculator still opens when the test kind is known.
        if (huidige_proef.proefid.isEmpty() || conv::text_to_int32(huidige_proef.proefindex, -1) < 0)
            keuze.proefmelding = proefid_melding(huidige_proef);
        if (dressuurrekenmachine(huidige_proef.soort, keuze.rekenmachine))
            keuze.gevolg = Keuze::Gevolg::rekenmachine;
        return keuze;
    }
    if (is_uitgesloten(keuze.celtekst) && keuze.kolom > 0)
        keuze.gevolg = Keuze::Gevolg::uitsluiting;
    return keuze;
}

void registreer_rekenmachine(Rekenmachine rekenmachine, Opener opener)
{
    openers[size_t(rekenmachine)] = std::move(opener);
}

void reset_rekenmachines()
{
    for (Opener& opener : openers)
        opener = nullptr;
}

void regel_toon_calculator(QWidget* eigenaar, const std::array<bool, 4>& optActieveOmloop)
{
    MainWindowServices& diensten = main_window_services();
    // Timers stay paused for the whole action. If a timer is already busy, they are turned back on
    // and the call returns at once.
    diensten.AfrmRoosters_timers_enabled(false);
    if (timer_bezig) {
        diensten.AfrmRoosters_timers_enabled(true);
        return;
    }

    FlexGrid& grid = grdRooster();
    const Keuze keuze = kies_rekenmachine(grid, optActieveOmloop);
    switch (keuze.gevolg) {
    case Keuze::Gevolg::focusmelding:
        meld(focusmelding);
        break;
    case Keuze::Gevolg::rekenmachine:
        if (!keuze.proefmelding.isEmpty())
            meld(keuze.proefmelding);
        if (const Opener& opener = openers[size_t(keuze.rekenmachine)])
            opener(eigenaar);
        break;
    case Keuze::Gevolg::uitsluiting: {
        auto& uitsluiting = codeUitgesloten::uitsluiting;
        uitsluiting.discipline = discipline_van_ringtype(keuze.methode);
        uitsluiting.celtekst = keuze.celtekst;
        uitsluiting.datum = roosterinfo.rdatum;
        codeUitgesloten::vraag_uitsluiting(eigenaar);
        // A changed reason is data like any score: mark it, so that the save below keeps it.
        if (uitsluiting.celtekst != grid.TextMatrix(keuze.rij, keuze.kolom)) {
            grid.setTextMatrix(keuze.rij, keuze.kolom, uitsluiting.celtekst);
            gewijzigd = true;
        }
        break;
    }
    case Keuze::Gevolg::niets:
        break;
    }

    // For S and MV the extra columns and the barrage are recomputed after every outcome, even when
    // nothing opened.
    if (keuze.inschrijving) {
        const QString discipline = discipline_van_ringtype(keuze.methode);
        if (discipline == u"S" || discipline == u"MV") {
            codeExtraKolommen::bepaal_extra_kolommen(huidige_rij);
            diensten.bepaal_barrage(QString(), true);
        }
    }

    // Import, publication and export run after every outcome, and the timers come back on and the
    // focus returns to the grid at the end.
    AfrmRoostersTimerImportExport::auto_import();
    codeHuidigeCombinatie::publiceer_huidige_combinatie(QString());
    // A save publishes the monitor files itself, from the same data: they are ranked and written
    // once, not a second time a moment later.
    if (!AfrmRoostersTimerImportExport::export_slaat_op())
        codeMonitor::publiceer_monitorbestanden();
    AfrmRoostersTimerImportExport::auto_export();
    diensten.AfrmRoosters_timers_enabled(true);
    diensten.grdRooster_SetFocus();
}

} // namespace AfrmRoostersRekenmachine
