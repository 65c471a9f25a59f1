/*
 * Builds the window over the model, places every control in twips and routes keys to the model.
 * The constructor must create the controls before placing them, because plaats_controls
 * dereferences every pointer that bouw_controls fills. The judge count in model.aantal_juryleden
 * drives the height of the scores grid, the width of eindgrid and which judge rows stay visible.
 * Each per-judge widget array is indexed by judge number from 1 to MAX_JURY, and slot 0 stays
 * null. Penalty text typed into a txtAftrek box is copied back to the model field, and toon_eigen
 * later pushes the model's strings back into every label and box.
 */
#include "calculators/dressage/ui/frmRekenmachineDressuurVrijeProef.h"

#include "platform/VbColor.h"
#include "platform/ui/IngekorteTekst.h"
#include "platform/ui/Tabvolgorde.h"
#include "platform/ui/TwipsPlaatsing.h"

using namespace rekenmachinevenster;

namespace {

// Vertical positions and widths are in twips. The scores grid starts 360 twips below the weights
// grid.
constexpr int gewichten_boven = 1800;
constexpr int scores_boven = 2160;
// Width of each judge-panel column. The columns repeat every vakbreedte + 60 = 900 twips.
constexpr int vakbreedte = 840;
constexpr int grid_breedte = 9015; // design width of the mark grids: 30 columns

// Paints a label's background in a VB colour. Without setAutoFillBackground the palette's Window
// colour would not be drawn behind the label.
void kleur(QLabel* label, int32_t kleur)
{
    label->setAutoFillBackground(true);
    QPalette palet = label->palette();
    palet.setColor(QPalette::Window, vbcolor::to_qcolor(kleur));
    label->setPalette(palet);
}

} // namespace

frmRekenmachineDressuurVrijeProef::frmRekenmachineDressuurVrijeProef(QWidget* eigenaar)
    : Rekenmachinevenster(QStringLiteral("frmRekenmachineDressuurVrijeProef"), eigenaar)
{
    bouw_controls();
    plaats_controls();
    toon();
}

void frmRekenmachineDressuurVrijeProef::bouw_controls()
{
    naamlabel = bouw_kopregel(QStringLiteral("naamlabel"));
    fraToelichting = kader(this, QStringLiteral("fraToelichting"), QStringLiteral("Toelichting"));
    // Only slots 1 and 2 of the three-slot array are used: a one-line heading and a wrapped body.
    for (int k = 1; k <= 2; ++k)
        lblToelichting[size_t(k)] = label(fraToelichting, QStringLiteral("lblToelichting_%1").arg(k), {});
    bouw_rasterkoppen(gewichten_boven, scores_boven);

    // The grid is built with scroll bars as needed, then its horizontal bar is forced off, so only
    // a vertical bar can appear.
    eindgrid = bouw_rasters(model.eindgrid, QStringLiteral("eindgrid"), Qt::ScrollBarAsNeeded);
    // Neither grid takes focus, which leaves grdScores as the only grid in the tab order built
    // below.
    grdGewichten->setFocusPolicy(Qt::NoFocus);
    eindgrid->setFocusPolicy(Qt::NoFocus);
    smalle_kolommen({grdGewichten, grdScores, eindgrid});
    eindgrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The five headings match the five panel columns by index in plaats_controls: Paard over the
    // technical subtotal, Ruiter over the artistic one, Score% over the percentage subtotal,
    // Straf% over txtAftrek and Eind% over the final percentage.
    const QStringList koppen{QStringLiteral("Paard"), QStringLiteral("Ruiter"), QStringLiteral("Score%"),
                             QStringLiteral("Straf%"), QStringLiteral("Eind%")};
    for (int k = 0; k < koppen.size(); ++k)
        label(this, QStringLiteral("lblKop_%1").arg(k), koppen[k]);
    for (int i = 1; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        lblJury[s] = label(this, QStringLiteral("lblJury_%1").arg(i), QStringLiteral("jury %1").arg(i));
        lblTechSubtotaal[s] = label(this, QStringLiteral("lblTechSubtotaal_%1").arg(i), {});
        lblArtSubtotaal[s] = label(this, QStringLiteral("lblArtSubtotaal_%1").arg(i), {});
        lblPercSubtotaal[s] = label(this, QStringLiteral("lblPercSubtotaal_%1").arg(i), {});
        lblPercentage[s] = label(this, QStringLiteral("lblPercentage_%1").arg(i), {});
        for (QLabel* l : {lblTechSubtotaal[s], lblArtSubtotaal[s], lblPercSubtotaal[s], lblPercentage[s]})
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtAftrek[s] = vak(this, QStringLiteral("txtAftrek_%1").arg(i), this);
        bouw_plaatshouder(i);
    }
    lblTechGewicht = label(this, QStringLiteral("lblTechGewicht"), {});
    lblArtGewicht = label(this, QStringLiteral("lblArtGewicht"), {});
    lblPaardTotaal = label(this, QStringLiteral("lblPaardTotaal"), {});
    kleur(lblPaardTotaal, Model::LICHTGROEN);
    lblRuiterTotaal = label(this, QStringLiteral("lblRuiterTotaal"), {});
    lblEindPercentage = label(this, QStringLiteral("lblEindPercentage"), {});
    for (QLabel* l : {lblPaardTotaal, lblRuiterTotaal, lblEindPercentage})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int k = 0; k < 2; ++k)
        label(this, QStringLiteral("lblPercentageKop_%1").arg(k), QStringLiteral("Percentage"));
    label(this, QStringLiteral("lblBackspace"), QStringLiteral("Backspace = wissen"));
    label(this, QStringLiteral("lblTien"), QStringLiteral("Shift-0 = 10"));

    fraNotitie = bouw_notitie(QStringLiteral("fraNotitie"));
    bouw_chkHonderdtallen(QStringLiteral("Scores invoeren als 00 05 10 15 etc."));
    bouw_knoprij(QStringLiteral("?"));

    // Each box writes only its own model slot, because i is captured by value. The text reaches
    // the model only while bijwerken() returns false.
    for (int i = 1; i <= Model::MAX_JURY; ++i)
        connect(txtAftrek[size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (!bijwerken())
                model.txtAftrek[size_t(i)] = t;
        });

    // The tab order runs from the scores grid through each judge's penalty box, in judge order, to
    // OK.
    std::vector<QWidget*> volgorde{grdScores};
    for (int i = 1; i <= Model::MAX_JURY; ++i)
        volgorde.push_back(txtAftrek[size_t(i)]);
    volgorde.push_back(btnOK);
    tabvolgorde::zet(*this, volgorde);
}

void frmRekenmachineDressuurVrijeProef::plaats_controls()
{
    setWindowTitle(model.Caption);
    const int jury = model.aantal_juryleden;
    const int rechts = grid_links + grid_breedte;
    twips::plaats(*grdGewichten, grid_links, gewichten_boven, grid_breedte, rijhoogte + 15);
    // One header row plus one row per judge, and 15 twips of border. With 3 judges the grid is 4 *
    // rijhoogte + 15 high.
    const int scores_hoogte = rijhoogte * (jury + 1) + 15;
    twips::plaats(*grdScores, grid_links, scores_boven, grid_breedte, scores_hoogte);
    const int y0 = scores_boven + scores_hoogte + 240;
    // 630 twips per judge plus a fixed 2805. For 3 judges that is 1890 + 2805 = 4695 twips, and
    // the grid is right-aligned to the scores grid's right edge.
    const int eindbreedte = 630 * jury + 2805;
    const int eind_hoogte = 7 * rijhoogte + 15;
    twips::plaats(*eindgrid, rechts - eindbreedte, y0, eindbreedte, eind_hoogte);

    // The judge panel: points, score %, penalty box and final %, one line per judge.
    int x = rechts + 120;
    // Lays out the five panel columns left to right, with the header on the scores grid's top line
    // and each judge's widget on that judge's row. After the loop x is rechts + 120 + 5 * 900.
    for (int k = 0; k < 5; ++k) {
        if (QLabel* kop = findChild<QLabel*>(QStringLiteral("lblKop_%1").arg(k)))
            twips::plaats(*kop, x, scores_boven - 15, vakbreedte, 225);
        for (int j = 1; j <= Model::MAX_JURY; ++j) {
            const size_t s = size_t(j);
            QWidget* w = std::array<QWidget*, 5>{lblTechSubtotaal[s], lblArtSubtotaal[s], lblPercSubtotaal[s], txtAftrek[s],
                                                 lblPercentage[s]}[size_t(k)];
            twips::plaats(*w, x, scores_boven + rijhoogte * j, vakbreedte, rijhoogte);
            // Rows beyond the current judge count are still placed, but they are hidden.
            w->setVisible(j <= jury);
        }
        x += vakbreedte + 60;
    }
    // The inner width ends 60 twips past the last panel column, so it equals rechts + 4680. The
    // heading, explanation frame and button row are sized from it.
    const int binnenbreedte = x + 60;
    for (int j = 1; j <= Model::MAX_JURY; ++j) {
        const int y = scores_boven + rijhoogte * j;
        twips::plaats(*lblJury[size_t(j)], 120, y + 15, grid_links - 240, 210);
        lblJury[size_t(j)]->setVisible(j <= jury);
        // Each Textaaa widget sits in a 60-twip strip between the grid's right edge and the panel,
        // which starts at rechts + 120.
        twips::plaats(*Textaaa[size_t(j)], rechts + 15, y, 60, rijhoogte);
    }
    const int panel = rechts + 120;
    twips::plaats(*lblTechGewicht, panel, gewichten_boven, vakbreedte, 225);
    twips::plaats(*lblArtGewicht, panel + vakbreedte + 60, gewichten_boven, vakbreedte, 225);
    for (int k = 0; k < 2; ++k)
        if (QLabel* l = findChild<QLabel*>(QStringLiteral("lblPercentageKop_%1").arg(k)))
            twips::plaats(*l, panel + k * (vakbreedte + 60), y0 - 205, vakbreedte + 60, 195);
    twips::plaats(*lblPaardTotaal, panel, y0, vakbreedte, 225);
    twips::plaats(*lblRuiterTotaal, panel + vakbreedte + 60, y0, vakbreedte, 225);
    // The final percentage sits under the fifth panel column, four steps of 900 from the panel's
    // left edge, in line with the judges' final percentages.
    twips::plaats(*lblEindPercentage, panel + 4 * (vakbreedte + 60), y0, vakbreedte, 225);

    // The name line takes what is left after the 3600-twip test-ID label and its margins, but
    // never less than 600 twips.
    twips::plaats(*naamlabel, 120, 120, std::max(binnenbreedte - 3960, 600), 255);
    twips::plaats(*lblProefID, binnenbreedte - 120 - 3600, 120, 3600, 255);
    twips::plaats(*fraToelichting, 120, 420, binnenbreedte - 240, 1260);
    // These coordinates are inside fraToelichting, because the labels were created with the frame
    // as parent.
    twips::plaats(*lblToelichting[1], 120, 240, binnenbreedte - 480, 225);
    twips::plaats(*lblToelichting[2], 120, 540, binnenbreedte - 480, 600);
    lblToelichting[2]->setWordWrap(true);

    // The notes column fills the space left of eindgrid, less a 240-twip gap, with a floor of 2400
    // twips.
    const int links_breedte = std::max(rechts - eindbreedte - 240, 2400);
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("lblBackspace")))
        twips::plaats(*l, 120, y0 - 240, 1800, 225);
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("lblTien")))
        twips::plaats(*l, 2040, y0 - 240, 1500, 225);
    twips::plaats(*fraNotitie, 120, y0, links_breedte, 960);
    twips::plaats(*txtAlgemeneNotitie, 90, 240, links_breedte - 180, 630);
    twips::plaats(*chkHonderdtallen, 120, y0 + 1020, links_breedte, 255);

    // The button row goes 360 twips below whichever ends lower: eindgrid, or the notes block. The
    // notes block is the 960-twip frame plus the 255-twip checkbox at offset 1020, which gives
    // 1275.
    const int y1 = std::max(y0 + eind_hoogte, y0 + 1275) + 360;
    plaats_knoprij_en_maat(binnenbreedte, y1);
    plaats_onder_eigenaar();
}

void frmRekenmachineDressuurVrijeProef::toon_eigen()
{
    for (int i = 1; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        zet_tekst(txtAftrek[s], model.txtAftrek[s]);
        // Judge names and the heading go through zet_ingekorte_tekst; every other label gets the
        // model string as it is.
        zet_ingekorte_tekst(*lblJury[s], model.lblJury[s]);
        lblTechSubtotaal[s]->setText(model.lblTechSubtotaal[s]);
        lblArtSubtotaal[s]->setText(model.lblArtSubtotaal[s]);
        lblPercSubtotaal[s]->setText(model.lblPercSubtotaal[s]);
        lblPercentage[s]->setText(model.lblPercentage[s]);
    }
    lblTechGewicht->setText(model.lblTechGewicht);
    lblArtGewicht->setText(model.lblArtGewicht);
    lblPaardTotaal->setText(model.lblPaardTotaal);
    lblRuiterTotaal->setText(model.lblRuiterTotaal);
    lblEindPercentage->setText(model.lblEindPercentage);
    zet_ingekorte_tekst(*naamlabel, model.naamlabel);
    lblToelichting[1]->setText(model.lblToelichting[1]);
    lblToelichting[2]->setText(model.lblToelichting[2]);
}

QWidget* frmRekenmachineDressuurVrijeProef::focusdoel(const Model::Focus& doel)
{
    // The index is clamped into 1..MAX_JURY, so a focus target without a judge, such as index 0
    // for btnOK, still reads a valid array slot. An unlisted Doel falls through to nullptr.
    const size_t i = size_t(std::clamp(doel.index, 1, Model::MAX_JURY));
    switch (doel.doel) {
    case Model::Doel::grdScores: return grdScores;
    case Model::Doel::Textaaa: return Textaaa[i];
    case Model::Doel::txtAftrek: return txtAftrek[i];
    case Model::Doel::btnOK: return btnOK;
    }
    return nullptr;
}

bool frmRekenmachineDressuurVrijeProef::venstertoets(QObject* object, const QKeyEvent& toets)
{
    for (int i = 1; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        // A key release is acted on only for a txtAftrek box and only when it is not auto-repeat.
        // It triggers the model's KeyUp handler and a redisplay. Releases are never consumed, so
        // the function returns false for them.
        if (toets.type() == QEvent::KeyRelease) {
            if (object == txtAftrek[s] && !toets.isAutoRepeat()) {
                model.txtAftrek_KeyUp(i);
                toon();
            }
            continue;
        }
        const int ascii = vbkeys::key_ascii(toets);
        // A key press on a Textaaa widget always goes to the model and is consumed, even when it
        // has no ASCII code.
        if (object == Textaaa[s]) {
            model.Textaaa_KeyPress(i, ascii);
            na_gebeurtenis();
            return true;
        }
        // Only keys with an ASCII code reach vaktoets for the penalty boxes. Other keys fall
        // through to return false.
        if (object == txtAftrek[s] && ascii != 0)
            return vaktoets(txtAftrek[s], ascii, [&](int& k) { model.txtAftrek_KeyPress(i, k); });
    }
    return false;
}
