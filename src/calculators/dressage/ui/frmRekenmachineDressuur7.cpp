/*
 * Runs the second dressage calculator window over frmRekenmachineDressuur7Model. Each judge has a
 * technical-penalty box, technical and quality subtotals, a penalty percentage and a read-only
 * final percentage, with a summary grid (eindgrid) under the scores. There is no control line, so
 * slot 0 of each box array is null and every loop and clamp starts at 1. Typed text is copied into
 * the model's arrays through member pointers. venstertoets sends key presses and releases to the
 * model's per-box handlers, and toon_eigen writes the results back.
 */
#include "calculators/dressage/ui/frmRekenmachineDressuur7.h"

#include "platform/VbColor.h"
#include "platform/ui/IngekorteTekst.h"
#include "platform/ui/Tabvolgorde.h"
#include "platform/ui/TwipsPlaatsing.h"

using namespace rekenmachinevenster;

namespace {

constexpr int gewichten_boven = 1560;
constexpr int scores_boven = 1920;
constexpr int vakbreedte = 900;

// The order equals the order of the four boxes in venstertoets's vakken array, so the position
// std::find returns is used directly as a Soort.
enum Soort { techstraf, techsub, artsub, aftrekperc };

} // namespace

frmRekenmachineDressuur7::frmRekenmachineDressuur7(QWidget* eigenaar)
    : Rekenmachinevenster(QStringLiteral("frmRekenmachineDressuur7"), eigenaar)
{
    bouw_controls();
    plaats_controls();
    toon();
}

void frmRekenmachineDressuur7::bouw_controls()
{
    naamlabel = bouw_kopregel(QStringLiteral("naamlabel"));
    sevFrame1 = kader(this, QStringLiteral("sevFrame1"), QStringLiteral("Toelichting"));
    lblToelichting = label(sevFrame1, QStringLiteral("lblToelichting"), {});
    // Wrapping lets the hint fill the 780-twip-high label inside the 1020-high frame.
    lblToelichting->setWordWrap(true);
    bouw_rasterkoppen(gewichten_boven, scores_boven);

    eindgrid = bouw_rasters(model.eindgrid, QStringLiteral("eindgrid"));
    eindgrid->setFocusPolicy(Qt::NoFocus);
    smalle_kolommen({grdGewichten, grdScores, eindgrid});

    lblTechStraf = label(this, QStringLiteral("lblTechStraf"), QStringLiteral("Tech. pen%"));
    lblTech = label(this, QStringLiteral("lblTech"), QStringLiteral("Tech. tot"));
    lblArt = label(this, QStringLiteral("lblArt"), QStringLiteral("Qual.  tot"));
    lblPen = label(this, QStringLiteral("lblPen"), QStringLiteral(" Pen  %"));
    lblFinal = label(this, QStringLiteral("lblFinal"), QStringLiteral("   Final    %"));
    lblTechTotaal = label(this, QStringLiteral("lblTechTotaal"), {});
    lblArtTotaal = label(this, QStringLiteral("lblArtTotaal"), {});
    lblStrafTotaal = label(this, QStringLiteral("lblStrafTotaal"), {});
    lblEindPercentage = label(this, QStringLiteral("lblEindPercentage"), {});
    // Without autofill, the label does not paint the palette's Window colour behind its text.
    lblEindPercentage->setAutoFillBackground(true);
    QPalette palet = lblEindPercentage->palette();
    palet.setColor(QPalette::Window, vbcolor::to_qcolor(Model::LICHTBLAUW));
    lblEindPercentage->setPalette(palet);
    lblTotal = label(this, QStringLiteral("lblTotal"), QStringLiteral("Final%"));
    for (QLabel* l : {lblTechTotaal, lblArtTotaal, lblStrafTotaal, lblEindPercentage})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (int i = 1; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        txtTechStraf[s] = vak(this, QStringLiteral("txtTechStraf_%1").arg(i), this);
        txtTechSubtotaal[s] = vak(this, QStringLiteral("txtTechSubtotaal_%1").arg(i), this);
        txtArtSubtotaal[s] = vak(this, QStringLiteral("txtArtSubtotaal_%1").arg(i), this);
        txtAftrekPerc[s] = vak(this, QStringLiteral("txtAftrekPerc_%1").arg(i), this);
        txtPercentage[s] = vak(this, QStringLiteral("txtPercentage_%1").arg(i), this);
        // Final percentages can be clicked but not typed into, and they are left out of the tab
        // chain.
        txtPercentage[s]->setReadOnly(true);
        txtPercentage[s]->setFocusPolicy(Qt::ClickFocus);
        bouw_plaatshouder(i);
        lblJury[s] = label(this, QStringLiteral("lblJury_%1").arg(i), QStringLiteral("jury %1").arg(i));
    }
    // There is no control-line row, so slot 0 is left null; focusdoel clamps to 1 so it never
    // returns a slot-0 box.
    txtTechStraf[0] = txtTechSubtotaal[0] = txtArtSubtotaal[0] = txtAftrekPerc[0] = txtPercentage[0] = nullptr;

    Frame2 = bouw_notitie(QStringLiteral("Frame2"));
    bouw_chkFocus();
    bouw_chkHonderdtallen({});
    bouw_verplaatsknoppen(QStringLiteral("Verplaats scores een  rij omhoog"), QStringLiteral("Verplaats scores een rij omlaag"));
    bouw_knoprij(QStringLiteral("Help"));

    // Typed values go to the model as they change, as the boxes' Change events do.
    const auto volg = [this](Vakken& vakken, Model::Vakken Model::*doel) {
        for (int i = 1; i <= Model::MAX_JURY; ++i)
            connect(vakken[size_t(i)], &QLineEdit::textChanged, this, [this, i, doel](const QString& t) {
                if (!bijwerken())
                    (model.*doel)[size_t(i)] = t;
            });
    };
    volg(txtTechStraf, &Model::txtTechStraf);
    volg(txtTechSubtotaal, &Model::txtTechSubtotaal);
    volg(txtArtSubtotaal, &Model::txtArtSubtotaal);
    volg(txtAftrekPerc, &Model::txtAftrekPerc);

    // Tab order: the marks, each judge's four boxes, then OK.
    std::vector<QWidget*> volgorde{grdScores};
    for (int i = 1; i <= Model::MAX_JURY; ++i)
        volgorde.insert(volgorde.end(), {txtTechStraf[size_t(i)], txtTechSubtotaal[size_t(i)], txtArtSubtotaal[size_t(i)],
                                         txtAftrekPerc[size_t(i)]});
    volgorde.push_back(btnOK);
    tabvolgorde::zet(*this, volgorde);
}

void frmRekenmachineDressuur7::plaats_controls()
{
    setWindowTitle(model.Caption);
    const int jury = model.aantal_juryleden;
    const int breedte = model.grid_breedte();
    const int rechts = grid_links + breedte;
    twips::plaats(*grdGewichten, grid_links, gewichten_boven, breedte, rijhoogte + 15);
    const int scores_hoogte = rijhoogte * (jury + 1) + 15;
    twips::plaats(*grdScores, grid_links, scores_boven, breedte, scores_hoogte);
    const int scores_onder = scores_boven + scores_hoogte;

    // The summary grid's width grows by 720 twips per judge; for example, 3 judges give 5025. It
    // is aligned to the scores grid's right edge.
    const int eindbreedte = 720 * jury + 2865;
    const int eind_boven = scores_onder + 240;
    const int eind_hoogte = 9 * rijhoogte + 15;
    twips::plaats(*eindgrid, rechts - eindbreedte, eind_boven, eindbreedte, eind_hoogte);

    for (int j = 1; j <= Model::MAX_JURY; ++j) {
        // Judge j lines up with row j of the scores grid, rijhoogte below the row above it.
        const int y = scores_boven + rijhoogte * j;
        twips::plaats(*lblJury[size_t(j)], 120, y + 15, grid_links - 240, 210);
        lblJury[size_t(j)]->setVisible(j <= jury);
        twips::plaats(*Textaaa[size_t(j)], rechts + 15, y, 60, rijhoogte);
    }

    int x = rechts + 120;
    const std::array<Vakken*, 5> kolommen{&txtTechStraf, &txtTechSubtotaal, &txtArtSubtotaal, &txtAftrekPerc, &txtPercentage};
    const std::array<QLabel*, 5> koppen{lblTechStraf, lblTech, lblArt, lblPen, lblFinal};
    // The first column has no total under it. The others show theirs 240 below the grid, while
    // lblTotal sits 15 below the grid over the last column.
    const std::array<QLabel*, 5> onder{nullptr, lblTechTotaal, lblArtTotaal, lblStrafTotaal, lblEindPercentage};
    for (size_t k = 0; k < kolommen.size(); ++k) {
        twips::plaats(*koppen[k], x, scores_boven - 15, vakbreedte + 120, 225);
        for (int j = 1; j <= Model::MAX_JURY; ++j) {
            QLineEdit* v = (*kolommen[k])[size_t(j)];
            twips::plaats(*v, x, scores_boven + rijhoogte * j, vakbreedte, rijhoogte);
            v->setVisible(j <= jury);
        }
        if (onder[k])
            twips::plaats(*onder[k], x, scores_onder + 240, vakbreedte, 225);
        if (k + 1 == kolommen.size())
            twips::plaats(*lblTotal, x, scores_onder + 15, vakbreedte, 225);
        x += vakbreedte + 120;
    }
    // Each of the five columns advances 1020, so the inner width is rechts + 120 + 5100.
    const int binnenbreedte = x;

    twips::plaats(*naamlabel, 120, 120, std::max(binnenbreedte - 3960, 600), 255);
    twips::plaats(*lblProefID, binnenbreedte - 120 - 3600, 120, 3600, 255);
    twips::plaats(*sevFrame1, 120, 420, binnenbreedte - 240, 1020);
    twips::plaats(*lblToelichting, 120, 210, binnenbreedte - 480, 780);

    twips::plaats(*btnVerplaatsregels[0], 120, scores_onder + 60, 360, 300);
    twips::plaats(*btnVerplaatsregels[1], 540, scores_onder + 60, 360, 300);
    // The note and the check boxes stand left of the summary table; where a short test and many
    // judges leave no room for the check boxes' captions there, below it.
    const int ruimte = rechts - eindbreedte - 240;
    // For example, rechts 9000 and 5 judges give an eindbreedte of 6465, leaving 2295 twips, which
    // is under 3240; the block then goes below the summary grid at a fixed width of 4500.
    const bool ernaast = ruimte >= 3240;
    const int links_breedte = ernaast ? ruimte : 4500;
    const int links_boven = ernaast ? eind_boven + 360 : eind_boven + eind_hoogte + 120;
    twips::plaats(*Frame2, 120, links_boven, links_breedte, 960);
    twips::plaats(*txtAlgemeneNotitie, 90, 240, links_breedte - 180, 630);
    twips::plaats(*chkFocus, 120, links_boven + 1020, links_breedte, 255);
    twips::plaats(*chkHonderdtallen, 120, links_boven + 1320, links_breedte, 255);

    // 1575 is the bottom of chkHonderdtallen (1320 + 255) inside the left block; the button row
    // goes 360 below whichever of the two blocks ends lower.
    const int knoppen_boven = std::max(eind_boven + eind_hoogte, links_boven + 1575) + 360;
    plaats_knoprij_en_maat(binnenbreedte, knoppen_boven);
    plaats_onder_eigenaar();
}

void frmRekenmachineDressuur7::toon_eigen()
{
    // In totals mode the subtotals are open and the technical penalty is shut. txtAftrekPerc and
    // txtPercentage are not passed to zet_open here.
    const bool totalen = model.totalen_invoeren();
    for (int i = 1; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        zet_tekst(txtTechStraf[s], model.txtTechStraf[s]);
        zet_tekst(txtTechSubtotaal[s], model.txtTechSubtotaal[s]);
        zet_tekst(txtArtSubtotaal[s], model.txtArtSubtotaal[s]);
        zet_tekst(txtAftrekPerc[s], model.txtAftrekPerc[s]);
        zet_tekst(txtPercentage[s], model.txtPercentage[s]);
        zet_ingekorte_tekst(*lblJury[s], model.lblJury[s]);
        zet_open(txtTechStraf[s], !totalen);
        zet_open(txtTechSubtotaal[s], totalen);
        zet_open(txtArtSubtotaal[s], totalen);
    }
    zet_rasters_open(!totalen);
    lblTechTotaal->setText(model.lblTechTotaal);
    lblArtTotaal->setText(model.lblArtTotaal);
    lblStrafTotaal->setText(model.lblStrafTotaal);
    lblEindPercentage->setText(model.lblEindPercentage);
    zet_ingekorte_tekst(*naamlabel, model.naamlabel);
    lblToelichting->setText(model.lblToelichting);
}

QWidget* frmRekenmachineDressuur7::focusdoel(const Model::Focus& doel)
{
    // The index is clamped to 1..MAX_JURY because slot 0 is null. volgende moves focus itself and
    // returns nullptr, as does any target without a case.
    const size_t i = size_t(std::clamp(doel.index, 1, Model::MAX_JURY));
    switch (doel.doel) {
    case Model::Doel::grdScores: return grdScores;
    case Model::Doel::Textaaa: return Textaaa[i];
    case Model::Doel::txtAftrekPerc: return txtAftrekPerc[i];
    case Model::Doel::btnOK: return btnOK;
    case Model::Doel::volgende: focusNextChild(); break;
    }
    return nullptr;
}

// soort is a Soort value; aftrekperc and any other value go to the percentage handler.
bool frmRekenmachineDressuur7::boxtoets(QLineEdit* vak, int index, int soort, int ascii)
{
    return vaktoets(vak, ascii, [&](int& k) {
        switch (soort) {
        case techstraf: model.txtTechStraf_KeyPress(index, k); break;
        case techsub: model.txtTechSubtotaal_KeyPress(index, k); break;
        case artsub: model.txtArtSubtotaal_KeyPress(index, k); break;
        default: model.txtAftrekPerc_KeyPress(index, k); break;
        }
    });
}

bool frmRekenmachineDressuur7::venstertoets(QObject* object, const QKeyEvent& toets)
{
    for (int i = 1; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        const std::array<QLineEdit*, 4> vakken{txtTechStraf[s], txtTechSubtotaal[s], txtArtSubtotaal[s], txtAftrekPerc[s]};
        const auto gevonden = std::find(vakken.begin(), vakken.end(), object);
        // The subtotal boxes (positions 1 and 2) share txtSubtotaal_KeyUp. The release still
        // passes on to the box.
        if (toets.type() == QEvent::KeyRelease) {
            if (gevonden == vakken.end() || toets.isAutoRepeat())
                continue;
            switch (int(gevonden - vakken.begin())) {
            case techstraf: model.txtTechStraf_KeyUp(i); break;
            case aftrekperc: model.txtAftrekPerc_KeyUp(i); break;
            default: model.txtSubtotaal_KeyUp(i); break;
            }
            toon();
            return false;
        }
        const int ascii = vbkeys::key_ascii(toets);
        // Unlike the first calculator, this model's Textaaa handler gets the key's character code.
        if (object == Textaaa[s]) {
            model.Textaaa_KeyPress(i, ascii);
            na_gebeurtenis();
            return true;
        }
        // Final-percentage boxes are not in vakken, so their keys are not handled here.
        if (gevonden != vakken.end() && ascii != 0)
            return boxtoets(*gevonden, i, int(gevonden - vakken.begin()), ascii);
    }
    return false;
}
