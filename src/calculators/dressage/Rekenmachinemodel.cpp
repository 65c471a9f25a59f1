/*
 * Holds the state and steps shared by the dressage calculator windows: judge labels, the weights
 * and scores grids, the note, and the entry-key handling. Loading runs lees_juryleden, then
 * begin_rasters, zet_kolom per column, rasters_tonen and begin_invoer; herstel_detail then fills
 * the sized scores grid from the stored detail string. Storing starts with begin_opslag, lets the
 * checks totaal_akkoord and ingevuld_akkoord ask the user, and writes every judge and the note
 * with bewaar_detail. Row j of grdScores is judge j, and row 0 is the header.
 */
#include "calculators/dressage/Rekenmachinemodel.h"

#include "calculators/dressage/Rekenmachinekader.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeNotatiesSecretariaat.h"
#include "core/codeStringbewerkingen.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/VbKeys.h"

#include <algorithm>

using codeHippodar::huidige_proef;
using codeHippodar::roosterinfo;

Rekenmachinemodel::Rekenmachinemodel(int16_t helpcontext, Invoerregels regels)
    : regels_(std::move(regels)), helpcontext_(helpcontext)
{
}

// ---------------------------------------------------------------- load

void Rekenmachinemodel::lees_juryleden()
{
    // The schedule's judge count is clamped to 0..MAX_JURY, and labels of judges beyond it are set
    // empty.
    aantal_juryleden = std::clamp<int>(roosterinfo.rajl, 0, MAX_JURY);
    for (int j = 1; j <= MAX_JURY; ++j)
        lblJury[size_t(j)] = j <= aantal_juryleden ? rekenmachinekader::jurylabel(j) : QString();
}

void Rekenmachinemodel::vul_lblProefID()
{
    lblProefID = QStringLiteral("proef: ") + huidige_proef.proefid + QStringLiteral("  (max ") +
                 QString::number(huidige_proef.max_punten) + QStringLiteral(" ptn)");
}

void Rekenmachinemodel::begin_rasters(int n, Stap stap, std::initializer_list<FlexGrid*> extra)
{
    kolom_gesloten.assign(size_t(n), false);
    kolomstap.assign(size_t(n), stap);
    // Redraw is switched off here and back on only by rasters_tonen, so the two calls bracket the
    // column set-up.
    const auto zet = [n](FlexGrid& raster) {
        raster.setRedraw(false);
        raster.setFixedRows(0);
        raster.setFixedCols(0);
        raster.setCols(n);
    };
    zet(grdGewichten);
    zet(grdScores);
    for (FlexGrid* raster : extra)
        zet(*raster);
    grdGewichten.setRows(1);
    // One row per judge plus row 0 for the header.
    grdScores.setRows(aantal_juryleden + 1);
}

void Rekenmachinemodel::zet_kolom(int c, int breedte, std::initializer_list<FlexGrid*> extra)
{
    const auto zet = [c, breedte](FlexGrid& raster) {
        raster.setColWidth(c, breedte);
        raster.setColAlignment(c, flex::flexAlignCenterCenter);
        raster.setFixedAlignment(c, flex::flexAlignCenterCenter);
    };
    zet(grdGewichten);
    zet(grdScores);
    for (FlexGrid* raster : extra)
        zet(*raster);
}

void Rekenmachinemodel::begin_invoer()
{
    // Row 0 becomes fixed only after the set-up, which keeps the header out of entry; entry starts
    // at judge 1, column 0.
    grdScores.setFixedRows(1);
    grdScores.set_current_cell(1, 0);
    grdScores.clear_error();
}

void Rekenmachinemodel::rasters_tonen(std::initializer_list<FlexGrid*> extra)
{
    grdGewichten.setRedraw(true);
    grdScores.setRedraw(true);
    for (FlexGrid* raster : extra)
        raster->setRedraw(true);
}

void Rekenmachinemodel::bouw_eindgrid(FlexGrid& eindgrid, int rijen, int kolom0, int jurybreedte)
{
    eindgrid.setRedraw(false);
    eindgrid.setFixedRows(0);
    eindgrid.setFixedCols(0);
    eindgrid.setRows(rijen);
    // Column 0 holds the labels, columns 1 to aantal_juryleden the judges, and the last column the
    // mean "gem.".
    eindgrid.setCols(aantal_juryleden + 2);
    eindgridkader(eindgrid, kolom0, jurybreedte);
    for (int c = 0; c < eindgrid.Cols(); ++c)
        eindgrid.setColAlignment(c, c == 0 ? flex::flexAlignLeftCenter : flex::flexAlignCenterCenter);
}

void Rekenmachinemodel::eindgridkader(FlexGrid& eindgrid, int kolom0, int jurybreedte)
{
    const int laatste = aantal_juryleden + 1;
    eindgrid.setColWidth(0, kolom0);
    for (int j = 1; j <= aantal_juryleden; ++j) {
        eindgrid.setColWidth(j, jurybreedte);
        eindgrid.setTextMatrix(0, j, roosterinfo.rjp[size_t(j)]);
    }
    eindgrid.setColWidth(laatste, 750);
    eindgrid.setTextMatrix(0, laatste, QStringLiteral("gem."));
    // The header row, the label and mean columns, and rows from 6 on are light yellow. The
    // bottom-right cell is set last, so it ends up light blue.
    for (int r = 0; r < eindgrid.Rows(); ++r)
        for (int c = 0; c <= laatste; ++c)
            if (c == 0 || c == laatste || r == 0 || r >= 6)
                eindgrid.set_cell_format(r, c, {LICHTGEEL, 0, false});
    eindgrid.set_cell_format(eindgrid.Rows() - 1, laatste, {LICHTBLAUW, 0, true});
}

void Rekenmachinemodel::herstel_detail()
{
    using namespace codeHippodar;
    // An entry number outside the stored range reads nothing, which leaves the grid and note as
    // they were.
    if (!rekenmachinekader::geldig_inr(huidige_inr))
        return;
    const dressuurdetail::Detail detail = dressuurdetail::lees(omgezet_detail(haal_scores_dressuur(huidige_inr, roosternummer)));
    if (detail.heeft_notitie)
        txtAlgemeneNotitie = detail.notitie;
    // The judge and column counts come from the grid itself, so it must already be sized. Items
    // for other judges or columns are skipped, and a stored note replaces the note box only when
    // present.
    dressuurdetail::herstel(
        detail, grdScores.Rows() - 1, grdScores.Cols(),
        [this](int j, int kolom, const QString& waarde) { grdScores.setTextMatrix(j, kolom, waarde); },
        [this](int j, const QString& naam, const QString& waarde) { return herstel_item(j, naam, waarde); });
}

std::vector<QString> Rekenmachinemodel::cijfers(const FlexGrid& raster, int rij)
{
    std::vector<QString> rij_cijfers;
    rij_cijfers.reserve(size_t(std::max(raster.Cols(), 0)));
    for (int c = 0; c < raster.Cols(); ++c)
        rij_cijfers.push_back(raster.TextMatrix(rij, c));
    return rij_cijfers;
}

// ---------------------------------------------------------------- store

void Rekenmachinemodel::begin_opslag()
{
    codeHippodar::geannuleerd = false;
    codeHippodar::gewijzigd = true;
    codeHippodar::rekenmachine_honderdtallen = int16_t(chkHonderdtallen);
}

bool Rekenmachinemodel::totaal_akkoord(const QString& eind, const QString& vorig) const
{
    // No question is asked when there was no earlier total, or when both totals read as the same
    // number.
    return vorig.trimmed().isEmpty() || getal(eind) == getal(vorig) ||
           rekenmachinekader::doorgaan(QStringLiteral("Het totaal wijkt af van het eerdere totaal."));
}

bool Rekenmachinemodel::onvolledig(int j, int van, int tot) const
{
    bool gevuld = false, ontbreekt = false;
    // A judge is incomplete when some cell in the range is filled while an empty cell has a
    // positive weight. Example: 20 marks typed and an empty column weighted 2 counts as
    // incomplete; a wholly empty row does not.
    for (int c = std::max(van, 0); c <= tot && c < grdScores.Cols(); ++c) {
        if (!grdScores.TextMatrix(j, c).isEmpty())
            gevuld = true;
        else if (getal(grdGewichten.TextMatrix(0, c)) > 0)
            ontbreekt = true;
    }
    return gevuld && ontbreekt;
}

bool Rekenmachinemodel::ingevuld_akkoord(int j) const
{
    return !onvolledig(j, 0, grdScores.Cols() - 1) ||
           rekenmachinekader::doorgaan(QStringLiteral("Bij ") + lblJury[size_t(j)] +
                                       QStringLiteral(" zijn 1 of meer punten niet ingevuld."));
}

void Rekenmachinemodel::bewaar_detail() const
{
    dressuurdetail::Schrijver items;
    for (int j = 1; j <= aantal_juryleden; ++j)
        bewaar_jurylid(items, j);
    // The note is written after every judge's items, since Schrijver expects it as the last item.
    items.notitie(txtAlgemeneNotitie);
    codeHippodar::zet_scores_dressuur(codeHippodar::huidige_inr, codeHippodar::roosternummer, items.tekst());
}

double Rekenmachinemodel::getal(const QString& tekst) const
{
    return rekenmachinekader::getal(tekst);
}

// ---------------------------------------------------------------- entry

void Rekenmachinemodel::naar_volgende_jurylid(int j)
{
    grdScores.set_current_cell(j + 1, 0);
    focus_op_scores(j + 1);
}

bool Rekenmachinemodel::vaktoets(int& KeyAscii, const QString& tekst)
{
    // Enter is not filtered: returning true leaves it to the caller. Any other key goes through
    // the "cijfers-1punt" filter, which may change or clear it.
    if (KeyAscii == vbkeys::vbKeyReturn)
        return true;
    int16_t code = int16_t(KeyAscii);
    codeStringbewerkingen::filter_toets(QStringLiteral("cijfers-1punt"), code, tekst);
    KeyAscii = code;
    return false;
}

std::optional<int> Rekenmachinemodel::verplaatsing(int index) const
{
    const int r = grdScores.Row();
    const int laatste = grdScores.Rows() - 1;
    // Index 0 moves the current judge up and any other index moves it down. Row 1 cannot pass the
    // header and the last row cannot go lower, so both give nullopt. Otherwise the result is the
    // target row for verplaats_scores.
    if (index == 0)
        return r >= 2 && r <= laatste ? std::optional(r - 1) : std::nullopt;
    return r >= 1 && r < laatste ? std::optional(r + 1) : std::nullopt;
}

void Rekenmachinemodel::verplaats_scores(int van, int naar)
{
    // The moved row becomes current, so the selection follows it.
    grdScores.setRowPosition(van, naar);
    grdScores.setRow(naar);
}

void Rekenmachinemodel::chkHonderdtallen_Click(int waarde)
{
    chkHonderdtallen = waarde;
    toon_toelichting();
    focus_op_scores(grdScores.Row());
}

void Rekenmachinemodel::btnHelp_Click()
{
    main_window_services().toon_help(helpcontext_, -1);
}

void Rekenmachinemodel::btnNotitie_Click_voor()
{
    // The note is handed over through codeNotatiesSecretariaat::notitie_secretariaat.
    // btnNotitie_Click_na copies back whatever that variable holds when it runs.
    codeNotatiesSecretariaat::notitie_secretariaat = txtAlgemeneNotitie;
}

void Rekenmachinemodel::btnNotitie_Click_na()
{
    txtAlgemeneNotitie = codeNotatiesSecretariaat::notitie_secretariaat;
}
