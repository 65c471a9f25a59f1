/*
 * Runs the first dressage calculator window, which shows a scores grid, a panel of deduction and
 * total boxes for each judge, end totals and an optional control line, all drawn from
 * frmRekenmachineDressuurModel. The constructor builds the widgets, lays them out in twips, fills
 * them through toon() and then lays out the control line. Typed text goes to the model through
 * textChanged handlers. Key presses in the boxes are routed by venstertoets into the model's
 * KeyPress and KeyUp handlers, and toon_eigen copies the model's texts, colours and open states
 * back into the widgets. Index 0 of each box array belongs to the control line, and indices 1 to
 * MAX_JURY belong to the judges.
 */
#include "calculators/dressage/ui/frmRekenmachineDressuur.h"

#include "platform/ui/IngekorteTekst.h"
#include "platform/ui/Tabvolgorde.h"
#include "platform/ui/TwipsPlaatsing.h"

using namespace rekenmachinevenster;

namespace {

// Width of one judge-panel box and height of one judge row, in the twips that twips::plaats takes;
// each shown column takes vakbreedte plus a 120 gap, so 1020 twips.
constexpr int vakbreedte = 900;
constexpr int vakhoogte = 230;

} // namespace

// The order matters: plaats_controleregel reads txtEindtotaal2's geometry and the window width,
// and plaats_controls sets both, so it has to run last.
frmRekenmachineDressuur::frmRekenmachineDressuur(QWidget* eigenaar)
    : Rekenmachinevenster(QStringLiteral("frmRekenmachineDressuur"), eigenaar)
{
    bouw_controls();
    plaats_controls();
    toon();
    plaats_controleregel();
}

void frmRekenmachineDressuur::bouw_controls()
{
    lblNaam = bouw_kopregel(QStringLiteral("lblNaam"));
    fraToelichting = kader(this, {}, QStringLiteral("Toelichting"));
    lblToelichting = label(fraToelichting, QStringLiteral("lblToelichting"), {});
    // With scores_boven_ at 1560, the headers go at 1230 and 1575, just above the weights grid
    // (placed at 1200) and just below the top of the scores grid.
    bouw_rasterkoppen(scores_boven_ - 330, scores_boven_ + 15);
    label(this, QStringLiteral("lblBackspace"), QStringLiteral("Backspace = wissen"));

    grdControle = bouw_rasters(model.grdControle, QStringLiteral("grdControle"));

    // The loop runs to MAX_JURY inclusive, so slot 0 is built too; that slot is the control-line
    // row, and it gets no judge label, which is why toon_eigen tests lblJury for null.
    for (int i = 0; i <= Model::MAX_JURY; ++i) {
        txtAftrek[size_t(i)] = vak(this, QStringLiteral("txtAftrek_%1").arg(i), this);
        txtSubtotaal[size_t(i)] = vak(this, QStringLiteral("txtSubtotaal_%1").arg(i), this);
        txtAftrekPerc[size_t(i)] = vak(this, QStringLiteral("txtAftrekPerc_%1").arg(i), this);
        txtTotaal[size_t(i)] = vak(this, QStringLiteral("txtTotaal_%1").arg(i), this);
        txtPercentage[size_t(i)] = vak(this, QStringLiteral("txtPercentage_%1").arg(i), this);
        bouw_plaatshouder(i);
        if (i > 0)
            lblJury[size_t(i)] = label(this, QStringLiteral("lblJury_%1").arg(i), QStringLiteral("jury %1").arg(i));
    }
    // The order of these headings matches the kolommen array in plaats_controls; headings 1 and 2
    // are hidden there unless the test has a percentage deduction.
    const QStringList paneel{QStringLiteral("Straf abs"), QStringLiteral("Sub totaal"), QStringLiteral("Straf %"),
                             QStringLiteral("Totaal abs."), QStringLiteral("Totaal  %")};
    for (int k = 0; k < 5; ++k)
        lblPaneel[size_t(k)] = label(this, QStringLiteral("lblPaneel_%1").arg(k), paneel[k]);

    txtEindtotaal1 = vak(this, QStringLiteral("txtEindtotaal1"), this);
    txtEindtotaal2 = vak(this, QStringLiteral("txtEindtotaal2"), this);
    // End totals take focus only by click, so tabbing does not stop on them.
    for (QLineEdit* v : {txtEindtotaal1, txtEindtotaal2}) {
        v->setReadOnly(true);
        v->setFocusPolicy(Qt::ClickFocus);
    }
    lblEindtotaal1 = label(this, QStringLiteral("lblEindtotaal1"), {});
    lblEindtotaal2 = label(this, QStringLiteral("lblEindtotaal2"), {});
    lblEindGemiddelde = label(this, QStringLiteral("lblEindGemiddelde"), {});
    lblEindPercentage = label(this, QStringLiteral("lblEindPercentage"), {});

    fraNotitie = bouw_notitie({});

    bouw_chkFocus();
    bouw_chkHonderdtallen({});
    chkControle = new QCheckBox(QStringLiteral("Controleregel tonen"), this);
    chkControle->setObjectName(QStringLiteral("chkControle"));

    btnControle = knop(this, QStringLiteral("btnControle"), QStringLiteral("Wis"), this);
    lblControle = label(this, QStringLiteral("lblControle"), QStringLiteral("Controleregel"));
    bouw_verplaatsknoppen(QStringLiteral("Verplaats scores een rij omhoog"), QStringLiteral("Verplaats scores een rij omlaag"));
    bouw_knoprij(QStringLiteral("Help"));

    // Values typed go to the model as they change, as the boxes' Change events do.
    for (int i = 0; i <= Model::MAX_JURY; ++i) {
        // Nothing is written to the model while bijwerken() is true. txtSubtotaal and
        // txtPercentage get no handler, because toon_eigen always passes false as their open flag.
        connect(txtAftrek[size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (!bijwerken())
                model.txtAftrek[size_t(i)] = t;
        });
        connect(txtAftrekPerc[size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (!bijwerken())
                model.txtAftrekPerc[size_t(i)] = t;
        });
        // A total goes through zet_txtTotaal instead of a plain store, and then the whole window
        // is shown again, since the model's derived values may have changed.
        connect(txtTotaal[size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (bijwerken())
                return;
            model.zet_txtTotaal(i, t);
            toon();
        });
    }

    connect(grdScores, &FlexGridView::RowColChange, this, [this] {
        model.toon_toelichting();
        toon();
    });
    // KeyCode is passed by reference, so the model's handler can alter the key code it receives.
    connect(grdControle, &FlexGridView::KeyDown, this, [this](int& KeyCode, int Shift) {
        model.grdControle_KeyDown(KeyCode, Shift);
        na_gebeurtenis();
    });
    connect(grdControle, &FlexGridView::KeyPress, this, [this](int& KeyAscii) {
        model.grdControle_KeyPress(KeyAscii);
        na_gebeurtenis();
    });
    // Toggling can show or hide the control line, so the layout below the end totals is redone
    // before the generic after-event step.
    connect(chkControle, &QCheckBox::clicked, this, [this](bool aan) {
        model.chkControle_Click(aan ? 1 : 0);
        plaats_controleregel();
        na_gebeurtenis();
    });
    connect(btnControle, &QPushButton::clicked, this, [this] {
        model.btnControle_Click();
        na_gebeurtenis();
    });

    // Tab order of the entry: the marks, each judge's boxes, then the control line and OK.
    std::vector<QWidget*> volgorde{grdScores};
    // This starts at 1, so the control-line boxes in slot 0 are left out of the tab chain; only
    // btnControle and grdControle of that row are in it.
    for (int i = 1; i <= Model::MAX_JURY; ++i)
        volgorde.insert(volgorde.end(), {txtAftrek[size_t(i)], txtSubtotaal[size_t(i)], txtAftrekPerc[size_t(i)],
                                         txtTotaal[size_t(i)], txtPercentage[size_t(i)]});
    volgorde.insert(volgorde.end(), {btnControle, grdControle, btnOK});
    tabvolgorde::zet(*this, volgorde);
}

// Sets every position in twips from the judge count and the grid width the model reports, and
// finally makes the window as wide as the judge panel's right edge.
void frmRekenmachineDressuur::plaats_controls()
{
    setWindowTitle(model.Caption);
    const int jury = model.aantal_juryleden;
    const int breedte = model.grid_breedte();
    const int links = grid_links;
    twips::plaats(*grdGewichten, links, scores_boven_ - 360, breedte, rijhoogte + 15);
    const int scores_hoogte = rijhoogte * (jury + 1) + 15;
    twips::plaats(*grdScores, links, scores_boven_, breedte, scores_hoogte);

    // Judge rows start 225 below the scores grid's top and are vakhoogte (230) apart; for example,
    // judge 2's boxes sit at scores_boven_ + 455.
    int y = scores_boven_ + 225;
    for (int j = 1; j <= Model::MAX_JURY; ++j, y += vakhoogte) {
        twips::plaats(*lblJury[size_t(j)], 120, y + 45, links - 240, 195);
        lblJury[size_t(j)]->setVisible(j <= jury);
        twips::plaats(*Textaaa[size_t(j)], links + breedte + 15, y, 60, vakhoogte);
    }

    // The judge panel: a column per box kind, those of the percentage deduction only when the test has one.
    int x = links + breedte + 120;
    const std::array<Vakken*, 5> kolommen{&txtAftrek, &txtSubtotaal, &txtAftrekPerc, &txtTotaal, &txtPercentage};
    // A hidden column is still placed, but x only advances for shown columns. Without percentage
    // deduction, three columns show and x ends at links + breedte + 120 + 3 × 1020.
    for (int k = 0; k < 5; ++k) {
        const bool getoond = model.procentaftrek || (k != 1 && k != 2);
        twips::plaats(*lblPaneel[size_t(k)], x, scores_boven_ - 240, vakbreedte, 225);
        lblPaneel[size_t(k)]->setVisible(getoond);
        y = scores_boven_ + 225;
        for (int j = 1; j <= Model::MAX_JURY; ++j, y += vakhoogte) {
            QLineEdit* v = (*kolommen[size_t(k)])[size_t(j)];
            twips::plaats(*v, x, y, vakbreedte, vakhoogte);
            v->setVisible(getoond && j <= jury);
        }
        if (getoond)
            x += vakbreedte + 120;
    }
    const int binnenbreedte = x;

    // The name label is first placed 1 twip wide and then fixed to the room left of lblProefID,
    // with a floor of 600. For example, binnenbreedte 9000 gives 9000 − 4080 = 4920 twips.
    twips::plaats(*lblNaam, 120, 120, 1, 255);
    twips::plaats(*lblProefID, binnenbreedte - 120 - 3600, 120, 3600, 255);
    lblNaam->setFixedWidth(twips::to_pixels(std::max(binnenbreedte - 120 - 3600 - 240 - 120, 600)));
    // The hint's two lines, and the weights below the frame.
    twips::plaats(*fraToelichting, 120, 420, binnenbreedte - 240, 720);
    // These coordinates are relative to fraToelichting, its parent.
    twips::plaats(*lblToelichting, 120, 210, binnenbreedte - 240 - 240, 450);

    // onder is the lower edge of whichever is taller: the scores grid, or the stack of judge rows.
    const int onder = scores_boven_ + std::max(scores_hoogte, 225 + jury * vakhoogte);
    // The move buttons follow the judge rows, not the grid, so they sit 60 twips under the last
    // judge's boxes.
    twips::plaats(*btnVerplaatsregels[0], 120, scores_boven_ + 225 + jury * vakhoogte + 60, 360, 300);
    twips::plaats(*btnVerplaatsregels[1], 540, scores_boven_ + 225 + jury * vakhoogte + 60, 360, 300);
    // The Backspace label was not kept in a member, so it is found again by its object name.
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("lblBackspace")))
        twips::plaats(*l, 960, scores_boven_ + 225 + jury * vakhoogte + 105, 1800, 225);

    // The end block starts 480 twips below onder. The two totals sit right-aligned and 315 apart,
    // with their captions 1500 twips to their left, and the average and percentage captions 3000
    // twips to their left.
    const int eind_boven = onder + 480;
    twips::plaats(*txtEindtotaal1, binnenbreedte - 120 - vakbreedte, eind_boven, vakbreedte, 285);
    twips::plaats(*lblEindtotaal1, binnenbreedte - 240 - vakbreedte - 1500, eind_boven + 45, 1500, 225);
    lblEindtotaal1->setAlignment(Qt::AlignRight);
    twips::plaats(*txtEindtotaal2, binnenbreedte - 120 - vakbreedte, eind_boven + 315, vakbreedte, 285);
    twips::plaats(*lblEindtotaal2, binnenbreedte - 240 - vakbreedte - 1500, eind_boven + 350, 1500, 225);
    lblEindtotaal2->setAlignment(Qt::AlignRight);
    twips::plaats(*chkControle, binnenbreedte - 120 - 2400, eind_boven + 315 + 285 + 120, 2400, 255);
    twips::plaats(*lblEindGemiddelde, binnenbreedte - 240 - vakbreedte - 3000, eind_boven + 45, 1400, 225);
    twips::plaats(*lblEindPercentage, binnenbreedte - 240 - vakbreedte - 3000, eind_boven + 350, 1400, 225);

    twips::plaats(*fraNotitie, 120, eind_boven, 4200, 960);
    twips::plaats(*txtAlgemeneNotitie, 90, 240, 4020, 630);
    twips::plaats(*chkFocus, 4440, eind_boven, 3000, 255);
    twips::plaats(*chkHonderdtallen, 4440, eind_boven + 300, 3600, 255);

    // Only the width is set here; the height is kept as it is.
    resize(twips::to_pixels(binnenbreedte), height());
    plaats_onder_eigenaar();
}

// Lays out the control-line row 480 twips below the second end total, shows or hides it as the
// model says, and then places the button row under whatever is visible.
void frmRekenmachineDressuur::plaats_controleregel()
{
    // Widget geometry is in pixels, so it is converted back to twips before the layout offsets are
    // added.
    int y = twips::from_pixels(txtEindtotaal2->y() + txtEindtotaal2->height()) + 120 + 360;
    const bool zichtbaar = model.controleregel_zichtbaar();
    const int binnenbreedte = twips::from_pixels(width());
    if (zichtbaar) {
        twips::plaats(*btnControle, 120, y, 600, 300);
        twips::plaats(*lblControle, 780, y + 30, 1000, 225);
        twips::plaats(*grdControle, grid_links, y, model.grid_breedte(), rijhoogte + 15);
        twips::plaats(*Textaaa[0], grid_links + model.grid_breedte() + 15, y, 60, vakhoogte);
        // The slot-0 boxes keep their current x and only change row, to line up with grdControle.
        const std::array<QLineEdit*, 5> vakken{txtAftrek[0], txtSubtotaal[0], txtAftrekPerc[0], txtTotaal[0], txtPercentage[0]};
        for (size_t k = 0; k < vakken.size(); ++k)
            vakken[k]->move(vakken[k]->x(), twips::to_pixels(y));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{btnControle, lblControle, grdControle, Textaaa[0], txtAftrek[0],
                                                      txtTotaal[0], txtPercentage[0]})
        w->setVisible(zichtbaar);
    // The control line's subtotal and percentage-deduction boxes follow the same procentaftrek
    // rule as the judge columns.
    txtSubtotaal[0]->setVisible(zichtbaar && model.procentaftrek);
    txtAftrekPerc[0]->setVisible(zichtbaar && model.procentaftrek);
    // A visible control line takes 840 twips, so the button row moves down by that much; otherwise
    // it goes straight under the end totals.
    if (zichtbaar)
        y += 840;

    plaats_knoprij_en_maat(binnenbreedte, y);
}

// Copies the model state into the widgets. In totals mode (totalen_invoeren), only the total boxes
// are open; the deduction boxes, the grids, grdControle and btnControle are shut.
void frmRekenmachineDressuur::toon_eigen()
{
    const bool totalen = model.totalen_invoeren();
    for (int i = 0; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        zet_tekst(txtAftrek[s], model.txtAftrek[s]);
        zet_tekst(txtSubtotaal[s], model.txtSubtotaal[s]);
        zet_tekst(txtAftrekPerc[s], model.txtAftrekPerc[s]);
        zet_tekst(txtTotaal[s], model.txtTotaal[s]);
        zet_tekst(txtPercentage[s], model.txtPercentage[s]);
        if (lblJury[s])
            zet_ingekorte_tekst(*lblJury[s], model.lblJury[s]);
        // A box of the control line that disagrees shows light red.
        const auto modus = [](QLineEdit* vak, bool open, bool rood) {
            zet_open(vak, open, rood ? std::optional<int32_t>(Model::LICHTROOD) : std::nullopt);
        };
        const bool controle = i == 0;
        const auto& rood = model.controlevak_rood;
        modus(txtAftrek[s], !totalen, controle && rood.aftrek);
        modus(txtSubtotaal[s], false, controle && rood.subtotaal);
        modus(txtAftrekPerc[s], !totalen, controle && rood.aftrekperc);
        modus(txtTotaal[s], totalen, controle && rood.totaal);
        modus(txtPercentage[s], false, controle && rood.percentage);
    }
    zet_rasters_open(!totalen);
    grdControle->setEnabled(!totalen);
    btnControle->setEnabled(!totalen);

    zet_tekst(txtEindtotaal1, model.txtEindtotaal1);
    zet_tekst(txtEindtotaal2, model.txtEindtotaal2);
    lblEindtotaal1->setText(model.lblEindtotaal1);
    lblEindtotaal2->setText(model.lblEindtotaal2);
    lblEindGemiddelde->setText(model.lblEindGemiddelde);
    lblEindPercentage->setText(model.lblEindPercentage);
    zet_ingekorte_tekst(*lblNaam, model.lblNaam);
    lblToelichting->setText(model.lblToelichting);
    chkHonderdtallen->setVisible(model.chkHonderdtallen_Visible);
    chkControle->setChecked(model.chkControle == 1);
}

QWidget* frmRekenmachineDressuur::focusdoel(const Model::Focus& doel)
{
    // The index is clamped so a model index outside 0..MAX_JURY cannot reach past the arrays. For
    // example, −1 gives slot 0 and MAX_JURY + 2 gives MAX_JURY. A target without a case returns
    // nullptr.
    const size_t i = size_t(std::clamp(doel.index, 0, Model::MAX_JURY));
    switch (doel.doel) {
    case Model::Doel::grdScores: return grdScores;
    case Model::Doel::grdControle: return grdControle;
    case Model::Doel::Textaaa: return Textaaa[i];
    case Model::Doel::txtAftrek: return txtAftrek[i];
    case Model::Doel::txtAftrekPerc: return txtAftrekPerc[i];
    case Model::Doel::txtTotaal: return txtTotaal[i];
    case Model::Doel::btnControle: return btnControle;
    case Model::Doel::btnOK: return btnOK;
    }
    return nullptr;
}

// perc picks the model's percentage-deduction handler instead of the absolute one; the key code is
// handed over by reference through vaktoets.
bool frmRekenmachineDressuur::deductietoets(QLineEdit* vak, int index, bool perc, int ascii)
{
    return vaktoets(vak, ascii, [&](int& k) {
        if (perc)
            model.txtAftrekPerc_KeyPress(index, k);
        else
            model.txtAftrek_KeyPress(index, k);
    });
}

// Gives the model a snapshot of the total box: its text, the selection start (or the cursor
// position when nothing is selected) and the selection length. Any text the model rewrites is
// written back with the cursor at sel_start.
bool frmRekenmachineDressuur::totaaltoets(int index, int ascii)
{
    QLineEdit* vak = txtTotaal[size_t(index)];
    Model::Tekstvak tekstvak{vak->text(), vak->hasSelectedText() ? vak->selectionStart() : vak->cursorPosition(),
                             int(vak->selectedText().size())};
    const Model::Tekstvak voor = tekstvak;
    int k = ascii;
    model.txtTotaal_KeyPress(index, k, tekstvak);
    if (tekstvak.tekst != voor.tekst) {
        vak->setText(tekstvak.tekst);
        vak->setCursorPosition(tekstvak.sel_start);
    }
    // If the model left a nonzero key unchanged, false lets the box type it itself. A key set to
    // 0, or changed to another code, is consumed here and not typed.
    if (k == ascii && k != 0)
        return false;
    na_gebeurtenis();
    return true;
}

// The loop covers every slot, control line included. Key releases from auto-repeat are skipped.
// Releases run the model's KeyUp and still pass on (false). Presses with no character code (ascii
// 0) in the boxes are not handled.
bool frmRekenmachineDressuur::venstertoets(QObject* object, const QKeyEvent& toets)
{
    for (int i = 0; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        const bool aftrek = object == txtAftrek[s], perc = object == txtAftrekPerc[s];
        if (toets.type() == QEvent::KeyRelease) {
            if (toets.isAutoRepeat())
                continue;
            if (aftrek || perc) {
                // Both the absolute and the percentage deduction boxes report their release
                // through txtAftrek_KeyUp.
                model.txtAftrek_KeyUp(i);
                toon();
                return false;
            }
            if (object == txtTotaal[s]) {
                model.txtTotaal_KeyUp(i);
                toon();
                return false;
            }
            continue;
        }
        const int ascii = vbkeys::key_ascii(toets);
        // Any key press in a Textaaa box is consumed, and the key itself is not passed to the
        // model.
        if (object == Textaaa[s]) {
            model.Textaaa_KeyPress(i);
            na_gebeurtenis();
            return true;
        }
        if ((aftrek || perc) && ascii != 0)
            return deductietoets(static_cast<QLineEdit*>(object), i, perc, ascii);
        if (object == txtTotaal[s] && ascii != 0)
            return totaaltoets(i, ascii);
    }
    return false;
}
