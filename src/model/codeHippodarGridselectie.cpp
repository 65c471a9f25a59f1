/*
 * Paints the selected row range of a grid in the selection colour and unpaints rows that left it.
 * The painted range is kept in the grid's Tag as "from\tto", so each call repaints only the rows
 * that changed. The flag kleuren_bezig is true while this painting runs.
 */
#include "model/codeHippodarGridselectie.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeKleuren.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/FlexGrid.h"
#include "platform/VbColor.h"

#include <algorithm>

namespace codeHippodar {

// Set only for the duration of kleur_myFormGridSelectie.
bool kleuren_bezig = false;

namespace {

struct Bereik {
    int van = 0, tot = 0;
    bool bevat(int rij) const { return rij >= van && rij <= tot; }
};

// A tag without a tab gives {0, 0}, which the callers read as "nothing painted".
Bereik bereik_uit_tag(const QString& tag)
{
    const qsizetype tab = tag.indexOf(u'\t');
    if (tab < 0)
        return {};
    return {int(conv::leading_number(tag.left(tab).trimmed())), int(conv::leading_number(tag.mid(tab + 1).trimmed()))};
}

bool is_datarij(const FlexGrid& grid, int rij) { return rij >= grid.FixedRows() && rij < grid.Rows(); }

// Paints any row without making it the current one, so that the grid's cell-change events do not
// fire for every painted row.
void verf(FlexGrid& grid, int rij, int32_t kleur, int kolom1, int kolom2, const QString& modus)
{
    grid.setFillStyle(flex::flexFillRepeat);
    int32_t tekstkleur = vbcolor::vbWindowText;
    // Selected rows get highlight text on the system highlight colour, otherwise a colour
    // contrasting with the selection colour; unpainted rows get window text.
    if (modus == u"kleuren")
        tekstkleur = grid_selectiekleurwaarde == vbcolor::vbHighlight ? vbcolor::vbHighlightText
                                                                     : codeKleuren::contrastkleur(grid_selectiekleurwaarde);
    for (int kolom = kolom1; kolom <= kolom2; ++kolom) {
        flex::CellFormat cel = grid.cell_format(rij, kolom);
        cel.back_color = kleur;
        cel.fore_color = tekstkleur;
        grid.set_cell_format(rij, kolom, cel);
    }
}

} // namespace

// False only when the Tag holds the current range in either order, e.g. Row 5, RowSel 3 against
// "3\t5" or "5\t3".
bool selectie_opnieuw_kleuren(const FlexGrid& grid)
{
    const QString rij = QString::number(grid.Row());
    const QString einde = QString::number(grid.RowSel());
    const QString tag = grid.Tag();
    return tag != rij + u'\t' + einde && tag != einde + u'\t' + rij;
}

void kleur_rij(FlexGrid& grid, int32_t kleur, int kolom1, int kolom2, const QString& modus)
{
    verf(grid, grid.Row(), kleur, kolom1, kolom2, modus);
}

void kleur_myFormGridSelectie(FlexGrid& grid, bool alles_ontkleuren, const QString& /*tekst*/)
{
    kleuren_bezig = true;
    const int eerste = grid.FixedCols();
    int laatste = grid.Cols() - 1;
    int32_t achtergrond = grid_achtergrondkleurwaarde;
    // The schedule grid uses its own background when the schedule sets one, and is painted only up
    // to the column before kolom20.
    if (&grid == &grdRooster()) {
        if (!roosterinfo.rbgcs.isEmpty())
            achtergrond = roosterinfo.rbgcv;
        laatste = kolommen.kolom20 - 1;
    }
    const int rij = grid.Row(), rij_sel = grid.RowSel();
    const int top = grid.TopRow(), links = grid.LeftCol();
    grid.setRedraw(false);

    const Bereik nieuw{std::min(rij, rij_sel), std::max(rij, rij_sel)};
    const Bereik oud = bereik_uit_tag(grid.Tag());
    const auto heeft_kleur = [&grid](int r, int k, int32_t kleur) { return grid.cell_format(r, k).back_color == kleur; };
    // Rows whose first two columns already show the background are skipped, to save painting.
    const auto ontkleur = [&](int i) {
        if (heeft_kleur(i, eerste, achtergrond) && heeft_kleur(i, eerste + 1, achtergrond))
            return;
        verf(grid, i, achtergrond, eerste, laatste, QStringLiteral("ontkleuren"));
    };

    if (!alles_ontkleuren) {
        // Rows of the old range outside the new one are unpainted, and so is the current row.
        // Example: old 3..6, new 5..8, current 8 gives unpainting 3 and 4, then painting 7 and 8.
        if (oud.van != 0)
            for (int i = oud.van; i <= oud.tot; ++i)
                if ((!nieuw.bevat(i) || i == rij) && is_datarij(grid, i))
                    ontkleur(i);
        // Rows already showing the selection colour in their first column are not painted again;
        // the current row passes this filter only after being unpainted above.
        for (int i = nieuw.van; i <= nieuw.tot; ++i)
            if ((!oud.bevat(i) || i == rij) && is_datarij(grid, i) && !heeft_kleur(i, eerste, grid_selectiekleurwaarde))
                verf(grid, i, grid_selectiekleurwaarde, eerste, laatste, QStringLiteral("kleuren"));
        // Stores the new range lowest first for the next call.
        grid.setTag(QString::number(nieuw.van) + u'\t' + QString::number(nieuw.tot));
    } else {
        if (oud.van != 0)
            for (int i = oud.van; i <= oud.tot; ++i)
                if (is_datarij(grid, i))
                    ontkleur(i);
        grid.setTag(QString());
    }

    grid.setRedraw(true);
    // Painting can scroll the grid, so the first visible row and column are put back.
    if (grid.TopRow() != top)
        grid.setTopRow(top);
    if (grid.LeftCol() != links)
        grid.setLeftCol(links);
    // An error the grid recorded while painting is cleared and not reported.
    grid.clear_error();
    kleuren_bezig = false;
}

// Sets the fixed look of one row: clears kolom20's text, gives the live cell the grid background,
// and gives kolom20 and B1..B6 the button face. A1..A6 get it too for an entry number "0" or "P"
// when extended barrage functions are on.
void kleur_vaste_cellen(FlexGrid& grid, int rij)
{
    const auto& k = kolommen;
    const auto zet_achtergrond = [&grid, rij](int kolom, int32_t kleur) {
        flex::CellFormat cel = grid.cell_format(rij, kolom);
        cel.back_color = kleur;
        grid.set_cell_format(rij, kolom, cel);
    };
    grid.setTextMatrix(rij, k.kolom20, QString());
    zet_achtergrond(k.live, grid.BackColor());
    zet_achtergrond(k.kolom20, vbcolor::vbButtonFace);
    for (size_t i = 1; i <= 6; ++i)
        zet_achtergrond(k.b[i], vbcolor::vbButtonFace);
    const QString inr = grid.TextMatrix(rij, k.inr);
    if (wedstrijdinfo.useextendedbarragefunctions && (inr == u"0" || inr == u"P"))
        for (size_t i = 1; i <= 6; ++i)
            zet_achtergrond(k.a[i], vbcolor::vbButtonFace);
    grid.clear_error();
}

} // namespace codeHippodar
