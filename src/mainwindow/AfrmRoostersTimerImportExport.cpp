#include "mainwindow/AfrmRoostersTimerImportExport.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarRoostergrids.h"
#include "files/codeImportLog.h"
#include "files/codeRingmeester.h"
#include "files/codeRoosterbestandBestandOpenenOpdracht.h"
#include "files/codeRoosterbestandBestandOpslaanOpdracht.h"
#include "files/codeRoosterbestandImporteerDeelnemers.h"
#include "files/codeRoosterbestandVervolgaanroepen.h"
#include "mainwindow/frmImportLogModel.h"
#include "model/codeHippodarGridselectie.h"
#include "model/codeRubrieken.h"
#include "platform/FlexGrid.h"
#include "platform/VbColor.h"
#include "publication/codeHuidigeCombinatie.h"
#include "publication/codeMonitor.h"
#include "publication/codeWebPublicatie.h"

namespace AfrmRoostersTimerImportExport {

using namespace codeHippodar;

int16_t fase = 0;
int16_t aftellen_import = 0;
int16_t aftellen_export = 0;
int16_t& aftellen_web = codeWebPublicatie::aftellen_web;

namespace {

constexpr int32_t lichtgroen = 0xBBFFBB;

std::function<void(int32_t)> label_kleur;

// The schedule file's time as the previous tick saw it: a file is imported only once its time
// holds still, so that one caught while it is written is not taken.
QString gezien_pad;
QString gezien_tijd;

// Set while a save of this timer shows its failure: the next due save waits for the OK.
bool opslaan_bezig = false;

QString bestandstijd(const QString& pad) { return bestandsdatum_tekst(pad, QStringLiteral("yyyymmddhhnnss")); }

void kleur_label(int32_t kleur)
{
    if (label_kleur)
        label_kleur(kleur);
}

// A countdown lowered by 5; one that would leave the 16-bit range stays where it is.
void aftellen(int16_t& teller) { conv::to_int16(double(teller) - 5, teller); }

} // namespace

void reset_timer_import_export()
{
    fase = 0;
    aftellen_import = aftellen_export = aftellen_web = 0;
    gezien_pad.clear();
    gezien_tijd.clear();
    opslaan_bezig = false;
}

void registreer_lblRoosterOmschrijving_BackColor(std::function<void(int32_t)> kleur) { label_kleur = std::move(kleur); }

void TimerImportExport_Timer()
{
    ++fase;
    if (fase < 0 || fase > 5)
        fase = 0;
    aftellen(aftellen_import);
    aftellen(aftellen_export);
    aftellen(codeMonitor::aftellen_monitor);
    aftellen(aftellen_web);
    if (fase == 1 && aftellen_import < 1)
        timer_bezig = true;

    (void)codeRingmeester::ringmeester_check_for_mutations();
    codeHuidigeCombinatie::publiceer_huidige_combinatie(QString(), codeHuidigeCombinatie::Aanroep::Timer);

    switch (fase) {
    case 1:
        if (aftellen_import < 1)
            auto_import();
        break;
    case 3:
        if (aftellen_export < 1)
            auto_export();
        break;
    case 5:
        if (aftellen_web < 1)
            codeRoosterbestand::vervolgaanroepen().publiceer_web_uitslag(QStringLiteral("Private Sub TimerImportExport_Timer"));
        break;
    default:
        codeMonitor::monitor_timerbeurt();
        break;
    }

    gezien_pad = roosterbestand_pad;
    gezien_tijd = roosterbestand_pad.isEmpty() ? QString() : bestandstijd(roosterbestand_pad);
    timer_bezig = false;
}

void auto_import()
{
    aftellen_import = 30;
    if (roosterbestand_pad.isEmpty())
        return;
    const QString tijd = bestandstijd(roosterbestand_pad);
    if (!(tijd > roosterbestand_tijd))
        return;
    if (roosterbestand_pad != gezien_pad || tijd != gezien_tijd)
        return; // still changing: a later turn takes it

    kleur_label(lichtgroen);
    codeImportLog::importlog_legen();
    FlexGrid& grid = grdRooster();
    const int kolom = grid.Col();
    const QString inr = grid.TextMatrix(grid.Row(), kolommen.inr);
    codeRubrieken::gewijzigde_rubrieken.clear();
    if (!codeRoosterbestand::importeer_deelnemers(roosterbestand_pad)) {
        kleur_label(vbcolor::vbButtonFace);
        return;
    }
    codeRoosterbestand::rooster_verversen();
    codeRoosterbestand::verwerk_gewijzigde_rubrieken(QStringLiteral("Sub auto_import"));

    kleur_myFormGridSelectie(grid, true);
    int rij = 1;
    for (int r = grid.Rows() - 1; r >= 1; --r)
        if (grid.TextMatrix(r, kolommen.inr) == inr) {
            rij = r;
            break;
        }
    grid.setRow(rij);
    grid.setCol(kolom);
    grid.clear_error();
    huidige_inr = conv::text_to_int16(grid.TextMatrix(grid.Row(), kolommen.inr), 0);
    kleur_myFormGridSelectie(grid, false);

    using namespace codeImportLog;
    if (!importlog_toegevoegd.isEmpty() || !importlog_gewijzigd.isEmpty() || !importlog_verwijderd.isEmpty())
        toon_frmImportLog();
    kleur_label(vbcolor::vbButtonFace);
}

bool export_slaat_op()
{
    return !werkkopie_pad.isEmpty() && gewijzigd && !opslaan_bezig;
}

void auto_export()
{
    aftellen_export = 30;
    if (!export_slaat_op())
        return;
    opslaan_bezig = true;
    // A failed save has shown its message and left the data marked as changed: the next due turn
    // tries again.
    (void)codeRoosterbestand::BestandOpslaanOpdracht(false, QStringLiteral("save"));
    opslaan_bezig = false;
}

} // namespace AfrmRoostersTimerImportExport
