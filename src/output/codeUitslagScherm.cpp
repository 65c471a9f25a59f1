/*
 * Builds the on-screen result in the result window's 23-column grid, using the column indexes that
 * kolomindex_scherm puts in schermkolommen. kolomindex_scherm must run before the other functions,
 * because they all read those indexes. uitslag_naar_scherm drives the build. It checks the judges'
 * points when the result is to be shown, then prepares the grid with redrawing off. Next it adds
 * every ranked group: a heading, column headings and the entries copied from the schedule grid and
 * the sort table, with scores converted by score_naar_procent. Finally it hides the columns that
 * are empty in every row and opens the window through the registered opener.
 */
#include "output/codeUitslagScherm.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarVertaal.h"
#include "model/codeHippodarGelijkeDecimalen.h"
#include "model/codeHippodarGroepsindelingen.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeHippodarProcentscore.h"
#include "model/codeHippodarProefparcours.h"
#include "model/codeRoosterregels.h"
#include "model/tROOSTERINFO.h"
#include "output/codeUitslag.h"
#include "output/frmUitslagSchermModel.h"
#include "platform/Ui.h"
#include "ranking/codeBepaalRangorde.h"
#include "ranking/codeBerekenDressuur.h"

#include <vector>

namespace codeUitslagScherm {

// Shared with the other code that reads these column indexes.
tSCHERMKOLOMMEN schermkolommen;

namespace {

// Stays null until registered; without it, the result is built but no window opens.
UitslagSchermVenster venster_opener = nullptr;

// These counts and widths assume the layout that kolomindex_scherm sets, columns 0 to 22.
constexpr int aantal_kolommen = 23;
constexpr int smalle_kolom = 840;

// The schedule-grid column each of the result grid's columns 1..9 copies.
std::array<int16_t, 10> roosterkolommen()
{
    const codeHippodar::tKOLOMMEN& k = codeHippodar::kolommen;
    return {0, k.nr, k.inr, k.hnr, k.ruiter, k.paard, k.vereniging, k.klasse, k.categorie, k.proef};
}

void grid_voorbereiden(FlexGrid& grid)
{
    // Redrawing stays off until uitslag_naar_scherm has filled every group. The grid ends with no
    // rows and no fixed rows, and five fixed columns.
    grid.setRedraw(false);
    grid.setCols(aantal_kolommen);
    grid.setFixedCols(5);
    grid.setRows(2);
    grid.setFixedRows(0);
    grid.setRows(0);

    const tSCHERMKOLOMMEN& s = schermkolommen;
    const FlexGrid& rooster = codeHippodar::grdRooster();
    const auto bron = roosterkolommen();
    grid.setColWidth(s.rang, 480);
    grid.setColAlignment(s.rang, flex::flexAlignRightCenter);
    for (int kol = 1; kol <= 9; ++kol) {
        grid.setColWidth(kol, rooster.ColWidth(bron[size_t(kol)]));
        // Columns 1 to 3 are right-aligned, 4 to 6 left-aligned and 7 to 9 centred.
        const int uitlijning = kol <= 3   ? flex::flexAlignRightCenter
                               : kol <= 6 ? flex::flexAlignLeftCenter
                                          : flex::flexAlignCenterCenter;
        grid.setColAlignment(kol, uitlijning);
    }
    for (int k = 1; k <= 6; ++k) {
        for (int16_t kol : {s.a[size_t(k)], s.b[size_t(k)]}) {
            grid.setColWidth(kol, smalle_kolom);
            grid.setColAlignment(kol, flex::flexAlignRightCenter);
        }
    }
    // This width holds only until lege_kolommen_verbergen, which resets column 22 to 0 or 840 as
    // well.
    grid.setColWidth(s.laatste, 720);
}

// Columns from a(1) to the last: 0 wide when empty in every row, else 840.
void lege_kolommen_verbergen(FlexGrid& grid)
{
    // The scan starts at a[1] (column 10), so columns 0 to 9 keep the widths set in
    // grid_voorbereiden.
    for (int kol = schermkolommen.a[1]; kol < grid.Cols(); ++kol) {
        bool leeg = true;
        for (int r = 0; r < grid.Rows() && leeg; ++r)
            leeg = grid.TextMatrix(r, kol).isEmpty();
        grid.setColWidth(kol, leeg ? 0 : smalle_kolom);
    }
}

// One group: heading, column headings and the ranked entries from the sort table.
void groep_toevoegen(FlexGrid& grid, int16_t g, int16_t laatste_groep, int16_t standaard_methode, int16_t standaard_mex)
{
    using namespace codeHippodar;
    int16_t gestart = 0, niet_gestart = 0, aantal_prijzen = 0;
    // HC entries are never ranked here; false is passed for them.
    if (!codeBepaalRangorde::bepaalvolgorde(groepen[size_t(g)], gestart, niet_gestart, aantal_prijzen, 0, false, 1)) {
        // Another run is filling the table: it holds nothing of this group, which says so in its place.
        const QString groep = laatste_groep >= 1
                                  ? rubrieken_omschrijving(groepen[size_t(g)], standaard_methode).trimmed()
                                  : QStringLiteral("Deze groep");
        const int rij = grid.Rows();
        grid.setRows(rij + 2);
        grid.setTextMatrix(rij + 1, schermkolommen.ruiter,
                           groep + QStringLiteral(" ontbreekt: er werd op dat moment al een andere rangorde bepaald. "
                                                  "Toon de uitslag opnieuw."));
        return;
    }

    const Sorteertabel& tabel = grdBepaalVolgorde();
    if (tabel.Rows() == 0)
        return;
    const FlexGrid& rooster = grdRooster();
    const tSCHERMKOLOMMEN& s = schermkolommen;

    const auto inr_van = [&](int roosterrij) {
        int16_t inr = 0;
        conv::to_int16(conv::int_floor(conv::leading_number(rooster.TextMatrix(roosterrij, kolommen.inr))), inr);
        return inr;
    };
    const int16_t eerste_inr = inr_van(int(tabel.getal(0, 0)));
    const int16_t methode = codeRoosterregels::manier_van_regel(standaard_methode, eerste_inr);
    const int16_t mex = codeRoosterregels::mex_van_regel(standaard_mex, eerste_inr);

    QString kop;
    // Only a schedule with more than one group gets a heading for each group.
    if (laatste_groep >= 1)
        kop = rubrieken_omschrijving(groepen[size_t(g)], methode) + proef_parcours_tekst();

    // All rows of the group in one go: empty, heading, column headings, entries.
    const int eerste = grid.Rows();
    // Example: a grid of 10 rows and 5 ranked entries grows to 18 rows. Row 10 stays empty, row 11
    // holds the heading, row 12 the column headings, and rows 13 to 17 the entries.
    grid.setRows(eerste + 3 + tabel.Rows());
    grid.setTextMatrix(eerste + 1, s.ruiter, kop.trimmed());
    const int koprij = eerste + 2;
    kopregels_scherm(int16_t(koprij), methode, mex);

    const auto bron = roosterkolommen();
    bool vet = true;
    flex::CellFormat vetgedrukt;
    vetgedrukt.bold = true;
    int rij = koprij;
    for (int i = 0; i < tabel.Rows(); ++i) {
        ++rij;
        const int roosterrij = int(tabel.getal(i, 0));
        const int16_t inr = inr_van(roosterrij);
        const QString rang = tabel.TextMatrix(i, 1);
        // As in the printed results, bold ends at the first entry outside the prize places and
        // never returns within the group.
        if (!codeUitslag::is_prijswinnaar(rang, aantal_prijzen))
            vet = false;
        grid.setTextMatrix(rij, s.rang, rang);
        for (int kol = 1; kol <= 9; ++kol)
            grid.setTextMatrix(rij, kol, rooster.TextMatrix(roosterrij, bron[size_t(kol)]));
        for (int16_t k = 1; k <= 6; ++k) {
            QString score = rooster.TextMatrix(roosterrij, kolommen.a[size_t(k)]);
            // The score columns are converted to percentages by method, entry and column. The
            // total columns are copied as they stand.
            grid.setTextMatrix(rij, s.a[size_t(k)], score_naar_procent(score, methode, inr, k));
            grid.setTextMatrix(rij, s.b[size_t(k)], rooster.TextMatrix(roosterrij, kolommen.b[size_t(k)]));
        }
        grid.setTextMatrix(rij, s.laatste, tabel.TextMatrix(i, 2));
        // New rows are regular; only the bold ones need their cells set.
        if (vet) {
            for (int kol = 0; kol < aantal_kolommen; ++kol)
                grid.set_cell_format(rij, kol, vetgedrukt);
        }
    }
    // Condenses the score and total columns 10 to 21, from the column-heading row to the last
    // entry, so the headings move together with their values.
    gridblok_indikken(grid, int16_t(koprij), int16_t(rij), s.a[1], s.b[6]);
}

} // namespace

// A single model, created on first use and kept for the whole run.
frmUitslagSchermModel& frmUitslagScherm()
{
    static frmUitslagSchermModel model;
    return model;
}

void registreer_uitslagscherm_venster(UitslagSchermVenster opener)
{
    venster_opener = opener;
}

void kolomindex_scherm()
{
    tSCHERMKOLOMMEN& s = schermkolommen;
    s.rang = 0;
    s.nr = 1;
    s.inr = 2;
    s.hnr = 3;
    s.ruiter = 4;
    s.paard = 5;
    s.vereniging = 6;
    s.klasse = 7;
    s.categorie = 8;
    s.proef = 9;
    // Each round: its two score columns, then its two totals.
    for (int16_t r = 1; r <= 3; ++r) {
        const int16_t basis = int16_t(10 + 4 * (r - 1));
        s.a[size_t(2 * r - 1)] = basis;
        s.a[size_t(2 * r)] = int16_t(basis + 1);
        s.b[size_t(2 * r - 1)] = int16_t(basis + 2);
        s.b[size_t(2 * r)] = int16_t(basis + 3);
    }
    s.laatste = 22;
}

void kopregels_scherm(int16_t rij, int16_t methode, int16_t mex)
{
    using namespace codeHippodar;
    // The headings are always written to the window's own grid, whatever grid the caller is
    // filling.
    FlexGrid& grid = frmUitslagScherm().grdSchermUitslag;
    const tSCHERMKOLOMMEN& s = schermkolommen;
    const FlexGrid& rooster = grdRooster();
    grid.setTextMatrix(rij, s.rang, vertaal(QStringLiteral("Rang")));
    grid.setTextMatrix(rij, s.nr, QStringLiteral("startnr/tijd"));
    const auto bron = roosterkolommen();
    // Column 1 gets its own label. Columns 2 to 9 take their captions from row 0 of the schedule
    // grid.
    for (int kol = 2; kol <= 9; ++kol)
        grid.setTextMatrix(rij, kol, rooster.TextMatrix(0, bron[size_t(kol)]));
    for (int16_t k = 1; k <= 6; ++k) {
        grid.setTextMatrix(rij, s.a[size_t(k)], scorekolomkop(roosterinfo, methode, mex, k));
        grid.setTextMatrix(rij, s.b[size_t(k)], totaalkolomkop(roosterinfo, methode, mex, k));
    }
    grid.setTextMatrix(rij, s.laatste, QStringLiteral("Prijs"));
}

void gridblok_indikken(FlexGrid& grid, int16_t rij_van, int16_t rij_tot, int16_t kol_van, int16_t kol_tot)
{
    grid.clear_error();
    const int rijen = rij_tot - rij_van + 1;
    const int breedte = kol_tot - kol_van + 1;
    if (rijen > 0 && breedte > 0) {
        // The block is read once, condensed here and only changed cells are written back.
        std::vector<QString> blok(size_t(rijen) * size_t(breedte));
        const auto cel = [&](int r, int k) -> QString& { return blok[size_t(r) * size_t(breedte) + size_t(k)]; };
        for (int r = 0; r < rijen; ++r)
            for (int k = 0; k < breedte; ++k)
                cel(r, k) = grid.TextMatrix(rij_van + r, kol_van + k);
        const std::vector<QString> origineel = blok;

        // Each pass either advances past a column that has text in some row, or shifts everything
        // right of an empty column one place left, and then tests that column again. The last
        // column is never tested. At most 13 passes run, so a block whose columns are all empty
        // stops after 13 shifts.
        const int laatste = breedte - 1;
        int kol = 0;
        for (int doorgang = 0; kol != laatste && doorgang < 13; ++doorgang) {
            bool leeg = true;
            for (int r = 0; r < rijen && leeg; ++r)
                leeg = cel(r, kol).isEmpty();
            if (!leeg) {
                ++kol;
                continue;
            }
            for (int r = 0; r < rijen; ++r) {
                for (int k = kol; k < laatste; ++k)
                    cel(r, k) = std::move(cel(r, k + 1));
                cel(r, laatste) = QString();
            }
        }
        // Only cells whose text changed are written back to the grid.
        for (int r = 0; r < rijen; ++r)
            for (int k = 0; k < breedte; ++k)
                if (cel(r, k) != origineel[size_t(r) * size_t(breedte) + size_t(k)])
                    grid.setTextMatrix(rij_van + r, kol_van + k, cel(r, k));
    }
    // A grid error from this block is shown once and then cleared.
    if (grid.error_number() != 0) {
        Ui::instance().msgbox(QStringLiteral("Private Sub gridblok_indikken\r\n") + grid.error_description(), vb::vbOKOnly);
        grid.clear_error();
    }
}

void uitslag_naar_scherm(bool tonen)
{
    using namespace codeHippodar;
    frmUitslagSchermModel& venster = frmUitslagScherm();
    FlexGrid& grid = venster.grdSchermUitslag;
    // With tonen false, the jury check and the window are skipped, and only the grid is built.
    grid.clear_error();
    kolomindex_scherm();
    // Incomplete jury points end the call before the grid is touched.
    if (tonen && !codeBerekenDressuur::controleer_jurypunten_compleet(QStringLiteral("Sub uitslag_naar_scherm")))
        return;

    // Runs before any group is added, so the copied scores already reflect it.
    gelijke_decimalen_rooster();
    const int16_t standaard_methode = roosterinfo.rcom;
    const int16_t standaard_mex = roosterinfo.rmex;

    MainWindowServices& diensten = main_window_services();
    venster.Caption = QStringLiteral("Uitslag rooster ") + QString::number(roosternummer);
    venster.lblRubriek = diensten.lblRoosterRubriekOmschrijvingen_Caption();

    grid_voorbereiden(grid);
    {
        // Held across the groups: the entries' classes and tests are looked up once for all of them.
        const codeBepaalRangorde::Rangordebeurt beurt;
        const int16_t laatste_groep = codeUitslag::bepaal_uitslaggroepen();
        for (int16_t g = 0; g <= laatste_groep; ++g)
            groep_toevoegen(grid, g, laatste_groep, standaard_methode, standaard_mex);
    }
    // Runs after every group is in, because a column is hidden only when it is empty in all rows.
    lege_kolommen_verbergen(grid);
    grid.setRedraw(true);
    grid.clear_error();

    if (tonen) {
        if (venster_opener)
            venster_opener(venster, diensten.hoofdvenster_eigenaar());
        // Focus returns to the schedule grid whether or not an opener is registered.
        diensten.grdRooster_SetFocus();
    }
}

} // namespace codeUitslagScherm
