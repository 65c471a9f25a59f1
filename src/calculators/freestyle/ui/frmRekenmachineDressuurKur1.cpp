/*
 * The freestyle calculator window, for both the first and the second calculator: it builds the
 * widgets that mirror the model's per-judge boxes, places them in twips and copies the model's
 * state into them. The constructor builds, places and shows, in that order. Each judge box copies
 * its typed text into the matching model array. Key events in the judge boxes are routed to the
 * model's handlers through venstertoets. Which calculator it is (model.uitvoering) decides
 * captions, columns, tab order and which boxes are hidden; both calculators create every box.
 */
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur1.h"

#include "platform/VbColor.h"
#include "platform/ui/IngekorteTekst.h"
#include "platform/ui/Tabvolgorde.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <map>

namespace {

// Width in twips of a judge column and of the means' labels; the T.O. checkbox column alone is
// narrower (480).
constexpr int vakbreedte = 720;
constexpr int textaaa_boven = 8040; // below the window's inner area: a focus stop never seen

using Model = frmRekenmachineDressuurKur1Model;
using Vak = Model::Vak;
using namespace rekenmachinevenster;

// Sets both Base, which edit fields paint with, and Window, which labels paint with, only when
// either differs, so repeated calls from toon_eigen leave an unchanged palette alone;
// autoFillBackground makes a QLabel actually paint the Window colour.
void zet_achtergrond(QWidget* w, int32_t kleur)
{
    QPalette palet = w->palette();
    const QColor qkleur = vbcolor::to_qcolor(kleur);
    if (palet.color(QPalette::Base) != qkleur || palet.color(QPalette::Window) != qkleur) {
        palet.setColor(QPalette::Base, qkleur);
        palet.setColor(QPalette::Window, qkleur);
        w->setPalette(palet);
        w->setAutoFillBackground(true);
    }
}

} // namespace

// Without a calculator given, the window is the first calculator.
frmRekenmachineDressuurKur1::frmRekenmachineDressuurKur1(QWidget* eigenaar)
    : frmRekenmachineDressuurKur1(Model::Uitvoering::Kur1, eigenaar)
{
}

// The object name follows the calculator. plaats_controls reads gewichten_boven_ and
// scores_boven_, set in bouw_controls, and places widgets created there, so the two must run in
// this order before toon.
frmRekenmachineDressuurKur1::frmRekenmachineDressuurKur1(Model::Uitvoering uitvoering, QWidget* eigenaar)
    : Rekenmachinevenster(uitvoering == Model::Uitvoering::Kur1 ? QStringLiteral("frmRekenmachineDressuurKur1")
                                                                 : QStringLiteral("frmRekenmachineDressuurKur2"),
                          eigenaar, uitvoering)
{
    bouw_controls();
    plaats_controls();
    toon();
}

// Maps a box kind to the window's widget array. txtStraf leaves the switch and is returned after
// it, so every enumerator yields an array.
frmRekenmachineDressuurKur1::Vakken& frmRekenmachineDressuurKur1::vakken(Vak vak)
{
    switch (vak) {
    case Vak::txtTechStraf: return txtTechStraf;
    case Vak::txtTechSubtotaal: return txtTechSubtotaal;
    case Vak::txtArtStraf: return txtArtStraf;
    case Vak::txtArtSubtotaal: return txtArtSubtotaal;
    case Vak::txtAftrek: return txtAftrek;
    case Vak::txtStraf: break;
    }
    return txtStraf;
}

void frmRekenmachineDressuurKur1::bouw_controls()
{
    const bool kur2 = model.uitvoering == Model::Uitvoering::Kur2;
    // The second calculator's explanation takes a line more, and its column heads three lines.
    gewichten_boven_ = kur2 ? 1770 : 1260;
    // The marks grid starts one 300-twip row below the weights grid.
    scores_boven_ = gewichten_boven_ + 300;
    const int gewichten_boven = gewichten_boven_, scores_boven = scores_boven_;
    naamlabel = bouw_kopregel(QStringLiteral("naamlabel"));
    naamlabel->setTextFormat(Qt::PlainText);
    lblProefID->setTextFormat(Qt::PlainText);
    fraToelichting = kader(this, {}, QStringLiteral("Toelichting"));
    lblToelichting = label(fraToelichting, QStringLiteral("lblToelichting"), {});
    bouw_rasterkoppen(gewichten_boven + 15, scores_boven + 15);
    lblTechGewicht = label(this, QStringLiteral("lblTechGewicht"), {});
    lblArtGewicht = label(this, QStringLiteral("lblArtGewicht"), {});

    // The result table never takes the focus, so tabbing and key handling stay with the marks grid
    // and the judge boxes.
    eindgrid = bouw_rasters(model.eindgrid, QStringLiteral("eindgrid"));
    eindgrid->setFocusPolicy(Qt::NoFocus);
    QFont klein = font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    for (FlexGridView* raster : {grdGewichten, grdScores, eindgrid})
        raster->setFont(klein);

    lblTechStraf = label(this, QStringLiteral("lblTechStraf"), {});
    // In the second calculator these heads start empty and get their captions from the model in
    // toon_eigen; the first calculator keeps these fixed captions.
    lblTechSubtotaal = label(this, QStringLiteral("lblTechSubtotaal"), kur2 ? QString() : QStringLiteral("Tech."));
    lblArtStraf = label(this, QStringLiteral("lblArtStraf"), {});
    lblArtSubtotaal = label(this, QStringLiteral("lblArtSubtotaal"), kur2 ? QString() : QStringLiteral("Art."));
    lblStraf = label(this, QStringLiteral("lblStraf"), QStringLiteral("Straf%"));
    lblTotaal = label(this, QStringLiteral("lblTotaal"), kur2 ? QString() : QStringLiteral("Totaal%"));
    auto* lblTO = label(this, QStringLiteral("lblTO"), QStringLiteral("T.O."));
    lblTO->setToolTip(QStringLiteral("Tijdsoverschrijding (artistic penalty 0.5%)"));
    lblTO->setVisible(!kur2);

    // Widgets are built for every slot up to MAX_JURY, whatever the jury size; plaats_controls
    // hides rows above aantal_juryleden. Slot 0 stays unused.
    for (int j = 1; j <= Model::MAX_JURY; ++j) {
        const size_t s = size_t(j);
        lblJury[s] = label(this, QStringLiteral("lblJury_%1").arg(j), {});
        lblPercentage[s] = label(this, QStringLiteral("lblPercentage_%1").arg(j), {});
        lblPercentage[s]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bouw_plaatshouder(j);
        // All six box kinds are built for each judge in both calculators; plaats_controls hides
        // the kinds the other calculator uses.
        for (const auto& [soort, naam] : {std::pair{Vak::txtTechStraf, "txtTechStraf_%1"}, std::pair{Vak::txtTechSubtotaal, "txtTechSubtotaal_%1"},
                                          std::pair{Vak::txtArtStraf, "txtArtStraf_%1"}, std::pair{Vak::txtArtSubtotaal, "txtArtSubtotaal_%1"},
                                          std::pair{Vak::txtAftrek, "txtAftrek_%1"}, std::pair{Vak::txtStraf, "txtStraf_%1"}}) {
            QLineEdit* v = vak(this, QString::fromLatin1(naam).arg(j), this);
            vakken(soort)[s] = v;
            // Init-capture: clang 14 cannot capture a structured binding.
            connect(v, &QLineEdit::textChanged, this, [this, soort = soort, s](const QString& t) {
                // A change seen while bijwerken() is true is not copied back. Otherwise the text
                // goes straight into the model's array with no recalculation here; the arithmetic
                // runs from the model's key handlers.
                if (bijwerken())
                    return;
                switch (soort) {
                case Vak::txtTechStraf: model.txtTechStraf[s] = t; break;
                case Vak::txtTechSubtotaal: model.txtTechSubtotaal[s] = t; break;
                case Vak::txtArtStraf: model.txtArtStraf[s] = t; break;
                case Vak::txtArtSubtotaal: model.txtArtSubtotaal[s] = t; break;
                case Vak::txtAftrek: model.txtAftrek[s] = t; break;
                case Vak::txtStraf: model.txtStraf[s] = t; break;
                }
            });
        }
        chkTijdsoverschrijding[s] = new QCheckBox(this);
        chkTijdsoverschrijding[s]->setObjectName(QStringLiteral("chkTijdsoverschrijding_%1").arg(j));
        // clicked fires on a user click only, not on setChecked in toon_eigen, so the model gets 1
        // or 0 just for real clicks.
        connect(chkTijdsoverschrijding[s], &QCheckBox::clicked, this, [this, j](bool aan) {
            model.chkTijdsoverschrijding_Click(j, aan ? 1 : 0);
            na_gebeurtenis();
        });
    }
    lblTechPercentage = label(this, QStringLiteral("lblTechPercentage"), {});
    lblArtPercentage = label(this, QStringLiteral("lblArtPercentage"), {});
    lblEindPercentage = label(this, QStringLiteral("lblEindPercentage"), {});
    // The art and final means stand on light cyan; the tech mean keeps the default background.
    for (QLabel* l : {lblArtPercentage, lblEindPercentage})
        zet_achtergrond(l, Model::LICHTCYAAN);
    for (QLabel* l : {lblTechPercentage, lblArtPercentage, lblEindPercentage})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(this, QStringLiteral("lblTotaalPerc"), QStringLiteral("Totaal%"));
    label(this, QStringLiteral("lblArtPerc"), QStringLiteral("Art.%"));
    // The tech mean and its head appear only in the second calculator.
    label(this, QStringLiteral("lblTechPerc"), QStringLiteral("Tech.%"))->setVisible(kur2);
    lblTechPercentage->setVisible(kur2);
    label(this, QStringLiteral("lblBackspace"), QStringLiteral("Backspace = wissen"));
    label(this, QStringLiteral("lblShift0"), QStringLiteral("Shift-0 = 10"));

    fraNotitie = bouw_notitie({});
    bouw_chkFocus();
    bouw_chkHonderdtallen(QStringLiteral("Scores invoeren als 00 05 10 15 etc."));
    bouw_verplaatsknoppen(kur2 ? QStringLiteral("Verplaats scores een rij omhoog") : QStringLiteral("Verplaats rij omhoog"),
                          kur2 ? QStringLiteral("Verplaats scores een rij omlaag") : QStringLiteral("Verplaats rij omlaag"));
    bouw_knoprij(QStringLiteral("Help"));

    // Tab order: the marks, each judge's boxes, then OK.
    std::vector<QWidget*> volgorde{grdScores};
    // First calculator per judge: tech, art, T.O., deduction. Second: the Textaaa stop, then tech
    // penalty, tech subtotal, art penalty, art subtotal and total penalty. Hidden or closed boxes
    // stay in the list.
    for (int j = 1; j <= Model::MAX_JURY; ++j) {
        const size_t s = size_t(j);
        if (kur2)
            volgorde.insert(volgorde.end(), {Textaaa[s], txtTechStraf[s], txtTechSubtotaal[s], txtArtStraf[s], txtArtSubtotaal[s], txtStraf[s]});
        else
            volgorde.insert(volgorde.end(), {txtTechSubtotaal[s], txtArtSubtotaal[s], chkTijdsoverschrijding[s], txtAftrek[s]});
    }
    volgorde.push_back(btnOK);
    tabvolgorde::zet(*this, volgorde);
}

void frmRekenmachineDressuurKur1::plaats_controls()
{
    const bool kur2 = model.uitvoering == Model::Uitvoering::Kur2;
    const int gewichten_boven = gewichten_boven_, scores_boven = scores_boven_;
    setWindowTitle(model.Caption);
    const int jury = model.aantal_juryleden;
    const int breedte = model.grid_breedte();
    const int rechts = grid_links + breedte;
    twips::plaats(*grdGewichten, grid_links, gewichten_boven, breedte, rijhoogte + 15);
    // One head row plus one row per judge, plus 15 for the border.
    const int scores_hoogte = rijhoogte * (jury + 1) + 15;
    twips::plaats(*grdScores, grid_links, scores_boven, breedte, scores_hoogte);
    // Top of the result table, 240 twips below the marks grid.
    const int b = scores_boven + scores_hoogte + 240;

    // The judge columns right of the grid, each a label on top and a box per judge.
    struct Kolom {
        QWidget* kop;
        std::array<QWidget*, Model::MAX_JURY + 1> vakken;
        bool zichtbaar;
    };
    // Converts the QLineEdit, QLabel and QCheckBox arrays to QWidget pointers so one Kolom type
    // holds any of them.
    const auto als_widgets = [](const auto& array) {
        std::array<QWidget*, Model::MAX_JURY + 1> w{};
        for (size_t i = 0; i < array.size(); ++i)
            w[i] = array[i];
        return w;
    };
    std::vector<Kolom> kolommen;
    if (kur2) {
        // The three penalty columns show only when the model's pic*_Visible flags say so; a hidden
        // column takes no width, because x only advances for visible ones.
        kolommen = {{lblTechStraf, als_widgets(txtTechStraf), model.picTechStraf_Visible},
                    {lblTechSubtotaal, als_widgets(txtTechSubtotaal), true},
                    {lblArtStraf, als_widgets(txtArtStraf), model.picArtStraf_Visible},
                    {lblArtSubtotaal, als_widgets(txtArtSubtotaal), true},
                    {lblStraf, als_widgets(txtStraf), model.picStraf_Visible},
                    {lblTotaal, als_widgets(lblPercentage), true}};
        findChild<QLabel*>(QStringLiteral("lblTO"))->hide();
    } else {
        kolommen = {{lblTechSubtotaal, als_widgets(txtTechSubtotaal), true},
                    {lblArtSubtotaal, als_widgets(txtArtSubtotaal), true},
                    {findChild<QLabel*>(QStringLiteral("lblTO")), als_widgets(chkTijdsoverschrijding), true},
                    {lblStraf, als_widgets(txtAftrek), true},
                    {lblTotaal, als_widgets(lblPercentage), true}};
    }
    // Boxes that belong to the other calculator stay hidden.
    for (int j = 1; j <= Model::MAX_JURY; ++j) {
        const size_t s = size_t(j);
        for (QWidget* w : kur2 ? std::vector<QWidget*>{txtAftrek[s], chkTijdsoverschrijding[s]}
                               : std::vector<QWidget*>{txtTechStraf[s], txtArtStraf[s], txtStraf[s]})
            w->hide();
        // Each Textaaa stop is a 15-twip box at textaaa_boven.
        twips::plaats(*Textaaa[s], 0, textaaa_boven, 15, 15);
        // Row 0 of the grid is the head, so judge j's name sits at row j, level with that judge's
        // boxes.
        twips::plaats(*lblJury[s], 120, scores_boven + rijhoogte * j + 15, grid_links - 240, 225);
        lblJury[s]->setVisible(j <= jury);
    }
    if (!kur2)
        for (QWidget* w : {static_cast<QWidget*>(lblTechStraf), static_cast<QWidget*>(lblArtStraf)})
            w->hide();
    // The second calculator's three-line heads (690 high) start 720 above the grid; the first
    // calculator's one-line heads start 240 above.
    const int kopboven = kur2 ? scores_boven - 720 : scores_boven - 240;
    int x = rechts + 15;
    std::map<QWidget*, int> kolom_x;
    for (const Kolom& k : kolommen) {
        kolom_x[k.kop] = x;
        // Worked example, first calculator: from x = rechts + 15, tech at x, art at x + 720, T.O.
        // at x + 1440, deduction at x + 1920, total at x + 2400, leaving x at x + 3120 for the
        // weight labels.
        const int w = k.kop == findChild<QLabel*>(QStringLiteral("lblTO")) ? 480 : vakbreedte;
        twips::plaats(*k.kop, x, kopboven, w, kur2 ? 690 : 225);
        k.kop->setVisible(k.zichtbaar);
        for (int j = 1; j <= Model::MAX_JURY; ++j) {
            QWidget* v = k.vakken[size_t(j)];
            twips::plaats(*v, x, scores_boven + rijhoogte * j, w - 15, rijhoogte - 15);
            v->setVisible(k.zichtbaar && j <= jury);
        }
        if (k.zichtbaar)
            x += w;
    }
    twips::plaats(*lblTechGewicht, x + 60, gewichten_boven + 15, 600, 225);
    twips::plaats(*lblArtGewicht, x + 660, gewichten_boven + 15, 600, 225);
    lblTechGewicht->setVisible(!kur2);
    lblArtGewicht->setVisible(!kur2);
    // The inner width is at least 4920. The first calculator adds 1380 past the columns so the two
    // 600-wide weight labels at x + 60 and x + 660 fit.
    const int binnenbreedte = std::max(x + (kur2 ? 120 : 1380), 4800 + 120);

    twips::plaats(*naamlabel, 120, 120, binnenbreedte - 240 - 3600, 255);
    twips::plaats(*lblProefID, binnenbreedte - 120 - 3600, 120, 3600, 255);
    // First calculator: with gewichten_boven 1260 the frame is 750 high, from 420 to 1170, ending
    // 90 above the weights grid.
    const int toelichting_hoogte = kur2 ? 900 : gewichten_boven - 510;
    twips::plaats(*fraToelichting, 120, 420, binnenbreedte - 240, toelichting_hoogte);
    twips::plaats(*lblToelichting, 120, 210, binnenbreedte - 240 - 240, toelichting_hoogte - 270);

    // The result table's right edge lines up with the grid's; the means stand to its right.
    const int eind_links = std::max(rechts - model.eindgrid_breedte(), 120);
    // The options and the note stand left of the result table, or under it where it leaves no room.
    const bool ernaast = eind_links >= 4800;
    // Under the table means 9 rows plus border below b, with a 120 gap.
    const int opties_boven = ernaast ? b + 720 : b + 9 * rijhoogte + 15 + 120;
    const int eind_hoogte = 9 * rijhoogte + 15;
    twips::plaats(*eindgrid, eind_links, b, model.eindgrid_breedte(), eind_hoogte);
    // The means: beside the result table in the first calculator, under their columns in the second.
    const int gem_x = eind_links + model.eindgrid_breedte() + 120;
    const auto plaats_gem = [&](const QString& naam, QLabel* waarde, int links, int boven) {
        QWidget* kop = findChild<QLabel*>(naam);
        twips::plaats(*kop, links, boven - 225, vakbreedte - 15, 225);
        twips::plaats(*waarde, links, boven, vakbreedte - 15, 225);
    };
    if (kur2) {
        // The second calculator's means stand 300 below the marks grid, each under its own column,
        // with a head 225 above.
        const int boven = scores_boven + scores_hoogte + 540 - 240;
        plaats_gem(QStringLiteral("lblTechPerc"), lblTechPercentage, kolom_x[lblTechSubtotaal], boven);
        plaats_gem(QStringLiteral("lblArtPerc"), lblArtPercentage, kolom_x[lblArtSubtotaal], boven);
        plaats_gem(QStringLiteral("lblTotaalPerc"), lblEindPercentage, kolom_x[lblTotaal], boven);
    } else {
        plaats_gem(QStringLiteral("lblTotaalPerc"), lblEindPercentage, gem_x, b);
        plaats_gem(QStringLiteral("lblArtPerc"), lblArtPercentage, gem_x + vakbreedte, b);
    }

    QLabel* lblBackspace = findChild<QLabel*>(QStringLiteral("lblBackspace"));
    QLabel* lblShift0 = findChild<QLabel*>(QStringLiteral("lblShift0"));
    int opties = opties_boven;
    if (ernaast) {
        // Beside the table, the move buttons and the two hints go just under the judge rows. Under
        // the table they share one line with the options, which then move down 420.
        const int onder_rijen = scores_boven + rijhoogte * (jury + 1) + 60;
        twips::plaats(*btnVerplaatsregels[0], 120, onder_rijen, 360, 300);
        twips::plaats(*btnVerplaatsregels[1], 540, onder_rijen, 360, 300);
        twips::plaats(*lblBackspace, 120, onder_rijen + 360, 1800, 225);
        twips::plaats(*lblShift0, 120, onder_rijen + 600, 1800, 225);
    } else {
        twips::plaats(*btnVerplaatsregels[0], 120, opties, 360, 300);
        twips::plaats(*btnVerplaatsregels[1], 540, opties, 360, 300);
        twips::plaats(*lblBackspace, 1020, opties + 45, 1800, 225);
        twips::plaats(*lblShift0, 2880, opties + 45, 1800, 225);
        opties += 420;
    }
    twips::plaats(*chkFocus, 120, opties, 4500, 255);
    twips::plaats(*chkHonderdtallen, 120, opties + 300, 4500, 255);
    twips::plaats(*fraNotitie, 120, opties + 600, 4500, 840);
    twips::plaats(*txtAlgemeneNotitie, 90, 240, 4320, 510);

    // The buttons go below whichever ends lower: the result table plus 360, or the note plus 120.
    const int knoppen_boven = std::max(b + eind_hoogte + 360, opties + 600 + 840 + 120);
    plaats_knoprij_en_maat(binnenbreedte, knoppen_boven);
    plaats_onder_eigenaar();
}

void frmRekenmachineDressuurKur1::toon_eigen()
{
    const bool kur2 = model.uitvoering == Model::Uitvoering::Kur2;
    const bool totalen = model.totalen_invoeren();
    // An open box is editable, reachable by Tab and white; a closed one is read-only, gets focus
    // only by click and is light grey.
    const auto modus = [](QLineEdit* vak, bool open) {
        vak->setReadOnly(!open);
        vak->setFocusPolicy(open ? Qt::StrongFocus : Qt::ClickFocus);
        zet_achtergrond(vak, open ? vbcolor::vbWindowBackground : vbcolor::vb3DLight);
    };
    // In totals mode (chkFocus == 1) the subtotal boxes open, the penalty boxes and the marks grid
    // close, and T.O. is disabled; otherwise the reverse. modus leaves the deduction and total
    // penalty boxes as they are.
    for (int j = 1; j <= Model::MAX_JURY; ++j) {
        const size_t s = size_t(j);
        zet_tekst(txtTechSubtotaal[s], model.txtTechSubtotaal[s]);
        zet_tekst(txtArtSubtotaal[s], model.txtArtSubtotaal[s]);
        zet_tekst(txtAftrek[s], model.txtAftrek[s]);
        zet_tekst(txtTechStraf[s], model.txtTechStraf[s]);
        zet_tekst(txtArtStraf[s], model.txtArtStraf[s]);
        zet_tekst(txtStraf[s], model.txtStraf[s]);
        lblPercentage[s]->setText(model.lblPercentage[s]);
        zet_ingekorte_tekst(*lblJury[s], model.lblJury[s]);
        chkTijdsoverschrijding[s]->setChecked(model.chkTijdsoverschrijding[s] == 1);
        chkTijdsoverschrijding[s]->setEnabled(!totalen);
        modus(txtTechSubtotaal[s], totalen);
        modus(txtArtSubtotaal[s], totalen);
        modus(txtTechStraf[s], !totalen);
        modus(txtArtStraf[s], !totalen);
    }
    zet_rasters_open(!totalen);
    model.grdScores.setBackColor(totalen ? vbcolor::vb3DLight : vbcolor::vbWindowBackground);

    lblTechGewicht->setText(model.lblTechGewicht);
    lblArtGewicht->setText(model.lblArtGewicht);
    lblTechPercentage->setText(model.lblTechPercentage);
    lblArtPercentage->setText(model.lblArtPercentage);
    lblEindPercentage->setText(model.lblEindPercentage);
    zet_ingekorte_tekst(*naamlabel, model.naamlabel);
    lblToelichting->setText(model.lblToelichting);
    if (kur2) {
        lblTechStraf->setText(model.lblTechStraf);
        lblTechSubtotaal->setText(model.lblTechSubtotaal);
        lblArtStraf->setText(model.lblArtStraf);
        lblArtSubtotaal->setText(model.lblArtSubtotaal);
        lblStraf->setText(model.lblStraf);
        lblTotaal->setText(model.lblTotaal);
    }
    // The grids draw from the model's data, so their viewports are repainted to show it.
    for (FlexGridView* raster : {grdScores, grdGewichten, eindgrid})
        raster->viewport()->update();
}

QWidget* frmRekenmachineDressuurKur1::focusdoel(const Model::Focus& doel)
{
    // The index is clamped to 1..MAX_JURY, so a target without a judge, such as grdScores whose
    // index is a row, cannot index outside the arrays.
    const size_t i = size_t(std::clamp(doel.index, 1, Model::MAX_JURY));
    switch (doel.doel) {
    case Model::Doel::grdScores: return grdScores;
    case Model::Doel::Textaaa: return Textaaa[i];
    case Model::Doel::txtTechStraf: return txtTechStraf[i];
    case Model::Doel::txtTechSubtotaal: return txtTechSubtotaal[i];
    case Model::Doel::txtArtStraf: return txtArtStraf[i];
    case Model::Doel::txtArtSubtotaal: return txtArtSubtotaal[i];
    case Model::Doel::txtAftrek: return txtAftrek[i];
    case Model::Doel::txtStraf: return txtStraf[i];
    case Model::Doel::btnOK: return btnOK;
    }
    return nullptr;
}

// Returns true when the key is consumed. A key press in a Textaaa stop goes to the model and is
// always consumed. In a judge box, a key release goes to vak_KeyUp and on to the box; a press
// becomes an ASCII code. Objects other than these boxes are passed on.
bool frmRekenmachineDressuurKur1::venstertoets(QObject* object, const QKeyEvent& toets)
{
    for (int j = 1; j <= Model::MAX_JURY; ++j) {
        const size_t s = size_t(j);
        if (object == Textaaa[s] && toets.type() == QEvent::KeyPress) {
            model.Textaaa_KeyPress(j, vbkeys::key_ascii(toets));
            na_gebeurtenis();
            return true;
        }
        for (const Vak soort : {Vak::txtTechStraf, Vak::txtTechSubtotaal, Vak::txtArtStraf, Vak::txtArtSubtotaal, Vak::txtAftrek, Vak::txtStraf}) {
            QLineEdit* vak = vakken(soort)[s];
            if (object != vak)
                continue;
            if (toets.type() == QEvent::KeyRelease) {
                // Auto-repeat releases are skipped, so vak_KeyUp runs once per physical release.
                if (!toets.isAutoRepeat()) {
                    model.vak_KeyUp(soort, j);
                    toon();
                }
                return false;
            }
            const int ascii = vbkeys::key_ascii(toets);
            // A key with no ASCII code (0) passes to the box untouched. Otherwise vaktoets decides
            // the return value, and the model's handler, called with the box's current text, may
            // change the code.
            return ascii != 0 && vaktoets(vak, ascii, [&](int& k) { model.vak_KeyPress(soort, j, k, vak->text()); });
        }
    }
    return false;
}
