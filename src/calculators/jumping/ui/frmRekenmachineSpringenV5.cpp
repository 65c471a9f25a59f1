/*
 * Builds the jumping calculator window from a tSPRINGVARIANT and keeps it a view of
 * frmRekenmachineSpringenV5Model. The constructor creates every frame and control, registers each
 * text box in vakken against its model Tekstvak, filters the events of all children, then runs
 * Form_Load and vernieuw. Every user event is forwarded to a model handler and followed by
 * na_gebeurtenis, which accepts the dialog once the model is closed and otherwise calls vernieuw
 * to copy captions, texts, lock states, visibility, placement, size and focus back from the model.
 * The arrangement itself lives in the model and is applied per object name.
 */
#include "calculators/jumping/ui/frmRekenmachineSpringenV5.h"

#include "calculators/jumping/frmMinimarathonStraffenModel.h"
#include "calculators/jumping/ui/frmMinimarathonStraffen.h"
#include "core/codeNotatiesSecretariaat.h"
#include "core/ui/frmNotitie.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/VbKeys.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Looks up a control's rectangle by object name; a name missing from the table gives a null QRect
// and leaves the control where it is, and so does a stored rectangle of zero width and height. The
// rectangle is returned either way.
QRect plaats_uit(const QHash<QString, QRect>& plaatsing, const QString& naam, QWidget& control)
{
    const QRect r = plaatsing.value(naam);
    if (!r.isNull())
        twips::plaats(control, r.left(), r.top(), r.width(), r.height());
    return r;
}

// Hands the note to the note window through the shared notitie_secretariaat and reads it back from
// there only when the window was accepted; any other result gives nullopt.
std::optional<QString> notitievenster(QWidget* eigenaar, const QString& notitie)
{
    codeNotatiesSecretariaat::notitie_secretariaat = notitie;
    frmNotitie venster(eigenaar);
    if (Ui::instance().show_modal(venster) != QDialog::Accepted)
        return std::nullopt;
    return codeNotatiesSecretariaat::notitie_secretariaat;
}

} // namespace

// The default constructor is the newer calculator: variant_v5 with the class's own object name.
frmRekenmachineSpringenV5::frmRekenmachineSpringenV5(QWidget* eigenaar)
    : frmRekenmachineSpringenV5(eigenaar, variant_v5(), QStringLiteral("frmRekenmachineSpringenV5"))
{
}

// model is built from the variant before the body runs, so every build function below can already
// consult model.variant().
frmRekenmachineSpringenV5::frmRekenmachineSpringenV5(QWidget* eigenaar, const tSPRINGVARIANT& variant,
                                                     const QString& naam)
    : QDialog(eigenaar), model(variant)
{
    setObjectName(naam);
    model.eigenaar = this;

    frameToelichting = new QGroupBox(QStringLiteral("Toelichting"), this);
    frameToelichting->setObjectName(QStringLiteral("frameToelichting"));
    twips::plaats(*frameToelichting, 120, 120, 11655, 675);
    lblToelichting = label(frameToelichting,
                           QStringLiteral("Voer tijden in als seconden (bv. 73.85) of als minuten en seconden (bv. "
                                          "1:13.85)"),
                           120, 300, 11400, QStringLiteral("lblToelichting"));
    lblCombinatie = label(this, {}, 120, 960, 10695, QStringLiteral("lblCombinatie"));
    lblDierGegegevens = label(this, {}, 120, 1200, 10695, QStringLiteral("lblDierGegegevens"));
    lblKlasseCategorie = label(this, {}, 10920, 960, 855, QStringLiteral("lblKlasseCategorie"));

    // Every control must exist before the two loops below, which find them with findChildren at
    // this moment only.
    bouw_stijlframe();
    bouw_jongepaardenframes();
    bouw_overige_frames();

    for (QPushButton* knop : findChildren<QPushButton*>()) {
        // Enter belongs to the boxes and the grid, never to a default button.
        knop->setAutoDefault(false);
        knop->setDefault(false);
    }
    // The window sees F1 and Alt with an arrow before its controls.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    // The grid's mouse releases arrive at its viewport, not at the grid itself, so the viewport
    // needs the filter too; eventFilter recognises it by identity.
    gridHindernissen->viewport()->installEventFilter(this);

    // Form_Load fills the model before vernieuw first copies it into the widgets; until then the
    // boxes are empty, the frames are unplaced and the window has no model-given size.
    model.Form_Load();
    vernieuw();
}

QLabel* frmRekenmachineSpringenV5::label(QWidget* ouder, const QString& tekst, int links, int boven, int breedte,
                                         const QString& naam)
{
    auto* l = new QLabel(tekst, ouder);
    // An empty name leaves the label unnamed, so no arrangement entry or ActiveControl can reach
    // it.
    if (!naam.isEmpty())
        l->setObjectName(naam);
    // Every label is 255 twips high; boxes made by vak are 315.
    twips::plaats(*l, links, boven, breedte, 255);
    return l;
}

QLineEdit* frmRekenmachineSpringenV5::vak(QWidget* ouder, Tekstvak& tekstvak, int links, int boven, int breedte,
                                          bool invoer)
{
    auto* box = new QLineEdit(ouder);
    // The box takes its model field's name, which is how ActiveControl and the arrangement table
    // find it.
    box->setObjectName(model.naam_van(tekstvak));
    twips::plaats(*box, links, boven, breedte, 315);
    // vakken maps each box back to its Tekstvak; eventFilter and vernieuw only treat boxes found
    // in it.
    vakken.insert(box, &tekstvak);
    // A display-only box is read-only and never takes focus; vernieuw recognises it by that
    // NoFocus policy and leaves its lock state and colour alone.
    if (!invoer) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    // textEdited fires only for user edits, not for the setText calls in vernieuw, so copying the
    // model back does not loop into tekst_getypt.
    connect(box, &QLineEdit::textEdited, this, [this, box](const QString& tekst) {
        model.tekst_getypt(*vakken.value(box), tekst);
        na_gebeurtenis();
    });
    return box;
}

void frmRekenmachineSpringenV5::bouw_stijlframe()
{
    frameRijstijl = new QGroupBox(QStringLiteral("Punten Rijstijl"), this);
    frameRijstijl->setObjectName(QStringLiteral("frameRijstijl"));
    const QString namen[] = {{}, QStringLiteral("Wijze van rijden"), QStringLiteral("Houding en zit"),
                             QStringLiteral("Algemene indruk")};
    const QString gewichten[] = {{}, QStringLiteral("x 5"), QStringLiteral("x 4"), QStringLiteral("x 1")};
    const int rijen[] = {0, 5, 4, 2};
    const QString koppen[] = {QStringLiteral("Let op"), QStringLiteral("Top"), QStringLiteral("Let op")};
    // The older variant gets no criteria grids, no Tip/Top heads and no Tip/Top box: grdStijl
    // entries are not created here and txtTipTop is null.
    if (!model.variant().stijlcriteria) {
        // The three marks alone, in a frame the size of the points frame.
        for (size_t i = 1; i <= 3; ++i) {
            // Rows are 420 twips apart from 360, giving 360, 780 and 1200; each box sits 45 above
            // its label so the texts line up.
            const int y = 360 + 420 * (int(i) - 1);
            label(frameRijstijl, namen[i], 120, y, 1800, QStringLiteral("Label2(%1)").arg(i));
            txtStijl[i] = vak(frameRijstijl, model.txtStijl[i], 1920, y - 45, 615);
            // The weight labels are numbered 0..2, the marks and subtotals 1..3.
            label(frameRijstijl, gewichten[i], 2580, y, 375, QStringLiteral("Label5(%1)").arg(i - 1));
            lblStijlSubtotaal[i] = label(frameRijstijl, {}, 2985, y, 675, QStringLiteral("lblStijlSubtotaal(%1)").arg(i));
        }
        label(frameRijstijl, QStringLiteral("Totaal"), 120, 1725, 1800);
        txtStijlTotaal = vak(frameRijstijl, model.txtStijlTotaal, 1920, 1680, 615, false);
        txtTipTop = nullptr;
        return;
    }
    int y = 300;
    for (size_t i = 1; i <= 3; ++i) {
        label(frameRijstijl, namen[i], 120, y, 1800, QStringLiteral("Label2(%1)").arg(i));
        txtStijl[i] = vak(frameRijstijl, model.txtStijl[i], 1980, y - 45, 735);
        label(frameRijstijl, gewichten[i], 2790, y, 495, QStringLiteral("Label5(%1)").arg(i - 1));
        lblStijlSubtotaal[i] = label(frameRijstijl, {}, 3300, y, 855, QStringLiteral("lblStijlSubtotaal(%1)").arg(i));

        // Each criteria grid sits 480 below its row's label, one 240-twip row per criterion plus
        // 30 for the border: 5, 4 and 2 rows give heights 1230, 990 and 510.
        const int grid_links = 1200, grid_boven = y + 480;
        grdStijl[i] = new FlexGridView(model.grdStijl[i], frameRijstijl);
        grdStijl[i]->setObjectName(QStringLiteral("grdStijl(%1)").arg(i));
        twips::plaats(*grdStijl[i], grid_links, grid_boven, 7440 + 60, rijen[i] * 240 + 30);
        grdStijl[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grdStijl[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A cross is the only mark of a criterion; the current cell shows none.
        grdStijl[i]->setStyleSheet(QStringLiteral("QTableView { selection-background-color: transparent; "
                                                  "selection-color: black; }"));
        // i is captured by value, so each grid reports its own number 1..3 to grdStijl_Click.
        connect(grdStijl[i], &FlexGridView::Click, this, [this, i] {
            model.grdStijl_Click(int(i));
            na_gebeurtenis();
        });
        // The heads stand over the tick columns, the outer two shifted outwards a little.
        const int kolom2 = 1860 + 1920;
        for (int k = 0; k < 3; ++k) {
            // With kolom2 = 3780 and 615 / 2 = 307, k = 0 gives 1200 + 3780 + 0 + 150 - 307 - 90 =
            // 4733, k = 1 gives 5123 and k = 2 gives 5513: centred on 300-wide columns, the outer
            // two moved 90 outwards.
            const int links = grid_links + kolom2 + k * 300 + 150 - 615 / 2 + (k - 1) * 90;
            // The head labels are numbered 0..8 across the three grids, (i - 1) * 3 + k.
            label(frameRijstijl, koppen[k], links, grid_boven - 180 - 75, 615,
                  QStringLiteral("lblTipTop(%1)").arg((int(i) - 1) * 3 + k))
                ->setAlignment(Qt::AlignHCenter);
        }
        // The next row starts 120 below the grid: from y = 300, grid 1 spans 780..2010, so row 2's
        // label goes at 2130, row 3's at 3720, and the last grid ends at 4710, just above Totaal
        // at 4845.
        y = grid_boven + rijen[i] * 240 + 30 + 120;
    }
    label(frameRijstijl, QStringLiteral("Totaal"), 120, 4845, 1800);
    txtStijlTotaal = vak(frameRijstijl, model.txtStijlTotaal, 1980, 4800, 735, false);
    label(frameRijstijl, QStringLiteral("Tip/Top voor de ruiter"), 2880, 4845, 2220);
    txtTipTop = vak(frameRijstijl, model.txtTipTop, 5160, 4800, 3735);
}

void frmRekenmachineSpringenV5::bouw_jongepaardenframes()
{
    frameJongePaarden1 = new QGroupBox(QStringLiteral("Punten Jonge Paarden (art. 281)"), this);
    frameJongePaarden1->setObjectName(QStringLiteral("frameJongePaarden1"));
    const QString namen[] = {{}, QStringLiteral("Aanleg"), QStringLiteral("Kwaliteit"),
                             QStringLiteral("Gereden zijn paard"), QStringLiteral("Wijze van rijden")};
    for (size_t i = 1; i <= 4; ++i) {
        // The four marks stand 360 apart, at 360, 720, 1080 and 1440.
        const int y = 360 * int(i);
        label(frameJongePaarden1, namen[i], 120, y, 1800, QStringLiteral("lblJongePaarden(%1)").arg(i));
        txtJongePaarden[i] = vak(frameJongePaarden1, model.txtJongePaarden[i], 1980, y - 45, 735);
    }
    txtJongSubTotaal = vak(frameJongePaarden1, model.txtJongSubTotaal, 120, 1755, 735, false);
    label(frameJongePaarden1, QStringLiteral("x 2.5"), 900, 1800, 495);
    label(frameJongePaarden1, QStringLiteral("Totaal"), 1440, 1800, 540);
    txtJongTotaal = vak(frameJongePaarden1, model.txtJongTotaal, 1980, 1755, 735, false);

    frameJongePaarden2 = new QGroupBox(QStringLiteral("Punten Jonge Paarden (S8)"), this);
    frameJongePaarden2->setObjectName(QStringLiteral("frameJongePaarden2"));
    const QString namen2[] = {QStringLiteral("Springen"), QStringLiteral("Gaan tussen de hindernissen")};
    const QString gewichten2[] = {QStringLiteral("x 2"), QStringLiteral("x 1")};
    label(frameJongePaarden2, QStringLiteral("Totaal"), 3000, 120, 555);
    for (size_t i = 1; i <= 2; ++i) {
        const int y = 360 + 420 * (int(i) - 1);
        // The texts and label names run 0..1, while the boxes and subtotals keep indices 1..2.
        QLabel* naam = label(frameJongePaarden2, namen2[i - 1], 120, y, 1800, QStringLiteral("lblJongePaarden2(%1)").arg(i - 1));
        if (i == 2) {
            // "Gaan tussen de hindernissen" takes two lines beside its box.
            naam->setWordWrap(true);
            twips::plaats(*naam, 120, y - 105, 1800, 465);
        }
        txtJongePaarden2[i] = vak(frameJongePaarden2, model.txtJongePaarden2[i], 1980, y - 45, 600);
        label(frameJongePaarden2, gewichten2[i - 1], 2640, y, 330);
        lblJong2Subtotaal[i] = label(frameJongePaarden2, {}, 3000, y, 600, QStringLiteral("lblJong2Subtotaal(%1)").arg(i));
    }
    label(frameJongePaarden2, QStringLiteral("Totaal"), 120, 1245, 1800);
    txtJong2Totaal = vak(frameJongePaarden2, model.txtJong2Totaal, 1980, 1200, 600, false);
}

void frmRekenmachineSpringenV5::bouw_overige_frames()
{
    // The points frame has no caption here; vernieuw sets it and lblPunten from the model on every
    // refresh.
    framePunten = new QGroupBox(this);
    framePunten->setObjectName(QStringLiteral("framePunten"));
    lblPunten = label(framePunten, {}, 120, 405, 1800, QStringLiteral("lblPunten"));
    txtPunten = vak(framePunten, model.txtPunten, 1980, 360, 735);

    frameFouten = new QGroupBox(QStringLiteral("Strafpunten"), this);
    frameFouten->setObjectName(QStringLiteral("frameFouten"));
    label(frameFouten, QStringLiteral("Hindernisfouten"), 120, 405, 1320);
    txtSpringFouten = vak(frameFouten, model.txtSpringFouten, 1440, 360, 855);
    label(frameFouten, QStringLiteral("Tijdfouten"), 120, 825, 1200);
    txtTijdFouten = vak(frameFouten, model.txtTijdFouten, 1440, 780, 855);
    // The faults total label is named by the variant, so the arrangement table places it under
    // that name.
    lblFoutenTotaal = label(frameFouten, QStringLiteral("Totaal"), 120, 1845, 1200, model.variant().foutentotaal_label);
    txtFoutenTotaal = vak(frameFouten, model.txtFoutenTotaal, 1440, 1800, 855, false);

    // The older window's time frames are narrower; their boxes keep 120 from the right edge.
    const int tijdvak = model.variant().indeling_per_tabelsoort ? 1320 : 1080;
    frameTijden = new QGroupBox(QStringLiteral("Tijd"), this);
    frameTijden->setObjectName(QStringLiteral("frameTijden"));
    label(frameTijden, QStringLiteral("Basistijd"), 120, 405, 1200);
    txtBasisTijd = vak(frameTijden, model.txtBasisTijd, tijdvak, 360, 975);
    label(frameTijden, QStringLiteral("Straftijd"), 120, 765, 1200);
    txtStrafTijd = vak(frameTijden, model.txtStrafTijd, tijdvak, 720, 975);
    label(frameTijden, QStringLiteral("Eindtijd"), 120, 1125, 1200);
    txtEindTijd = vak(frameTijden, model.txtEindTijd, tijdvak, 1080, 975, false);

    frameEindTotaal = new QGroupBox(QStringLiteral("Eindtotaal"), this);
    frameEindTotaal->setObjectName(QStringLiteral("frameEindTotaal"));
    // The grand total box uses the same left offset as the time boxes, so they line up in both
    // layouts.
    txtEindTotaal = vak(frameEindTotaal, model.txtEindTotaal, tijdvak, 270, 975, false);

    // The panels stand over the frames' top edges, so they come after the frames.
    picToegestaneTijd = new QLabel(this);
    picToegestaneTijd->setObjectName(QStringLiteral("picToegestaneTijd"));
    picToegestaneTijd->setToolTip(QStringLiteral("Toegestane tijd"));
    picStrafpuntenPerSeconden = new QLabel(this);
    picStrafpuntenPerSeconden->setObjectName(QStringLiteral("picStrafpuntenPerSeconden"));
    picStrafpuntenPerSeconden->setToolTip(QStringLiteral("Strafpunten/aantal seconden"));
    // Both panels get a sunken frame and an opaque background, so the frame edges they overlap do
    // not show through.
    for (QLabel* paneel : {picToegestaneTijd, picStrafpuntenPerSeconden}) {
        paneel->setFrameShape(QFrame::Panel);
        paneel->setFrameShadow(QFrame::Sunken);
        paneel->setAlignment(Qt::AlignCenter);
        paneel->setAutoFillBackground(true);
    }

    sevFrameNavigatie = new QGroupBox(this);
    sevFrameNavigatie->setObjectName(QStringLiteral("sevFrameNavigatie"));
    const QString pijlen[] = {QStringLiteral("\u25B2"), QStringLiteral("\u25BC"), QStringLiteral("\u25C0"),
                              QStringLiteral("\u25B6")};
    const QString tips[] = {QStringLiteral("Vorige combinatie (Alt + ^)"), QStringLiteral("Volgende combinatie (Alt + v)"),
                            QStringLiteral("Vorige omloop (Alt + <)"), QStringLiteral("Volgende omloop (Alt + >)")};
    const bool smal = !model.variant().indeling_per_tabelsoort; // the older window's frame is 1815 wide
    // The narrow layout puts up and down at 540 and right at 960, the wide one at 840 and 1560;
    // left stays at 120 in both.
    const QPoint plaatsen[] = {{smal ? 540 : 840, 360}, {smal ? 540 : 840, 1200}, {120, 780}, {smal ? 960 : 1560, 780}};
    for (size_t i = 0; i < 4; ++i) {
        btnNavigate[i] = new QPushButton(pijlen[i], sevFrameNavigatie);
        btnNavigate[i]->setObjectName(QStringLiteral("btnNavigate(%1)").arg(i));
        btnNavigate[i]->setToolTip(tips[i]);
        twips::plaats(*btnNavigate[i], plaatsen[i].x(), plaatsen[i].y(), 735, 375);
        // The index passed on follows the arrays above: 0 up, 1 down, 2 left, 3 right.
        connect(btnNavigate[i], &QPushButton::clicked, this, [this, i] {
            model.btnNavigate_Click(int(i));
            na_gebeurtenis();
        });
    }

    frameHindernissen = new QGroupBox(this);
    frameHindernissen->setObjectName(QStringLiteral("frameHindernissen"));
    // The grid wraps the model's grid data; its key signals hand their codes by reference straight
    // to the model handlers.
    gridHindernissen = new FlexGridView(model.gridHindernissen, frameHindernissen);
    gridHindernissen->setObjectName(QStringLiteral("gridHindernissen"));
    gridHindernissen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridHindernissen->setStyleSheet(QStringLiteral("QTableView { selection-background-color: #BBFFBB; "
                                                   "selection-color: black; }"));
    connect(gridHindernissen, &FlexGridView::KeyDown, this, [this](int& KeyCode, int Shift) {
        model.gridHindernissen_KeyDown(KeyCode, Shift);
        na_gebeurtenis();
    });
    connect(gridHindernissen, &FlexGridView::KeyPress, this, [this](int& KeyAscii) {
        model.gridHindernissen_KeyPress(KeyAscii);
        na_gebeurtenis();
    });

    frameCodes = new QGroupBox(QStringLiteral("Codes"), this);
    // The frame is named by the variant, so the arrangement table finds it under that name.
    frameCodes->setObjectName(model.variant().codesframe);
    for (size_t i = 0; i < 5; ++i) {
        btnCode[i] = new QPushButton(frameCodes);
        btnCode[i]->setObjectName(QStringLiteral("btnCode(%1)").arg(i));
        // Code buttons stand 570 apart from 120, each 555 wide, leaving 15 between them.
        twips::plaats(*btnCode[i], 120 + int(i) * 570, 360, 555, 375);
        connect(btnCode[i], &QPushButton::clicked, this, [this, i] {
            model.btnCode_Click(int(i));
            na_gebeurtenis();
        });
    }
    // Above the bottom edge of the older window's lower frame.
    lblCode = label(frameCodes, {}, 120, 810, 2775, QStringLiteral("lblCode"));

    // The note is edited in the note window; its box lies below the window's inner area.
    Frame2 = new QGroupBox(QStringLiteral("Notitie secretariaat"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // vernieuw neither shows nor places Frame2; txtAlgemeneNotitie still mirrors the model's note
    // text.
    Frame2->hide();
    txtAlgemeneNotitie = new QPlainTextEdit(Frame2);
    txtAlgemeneNotitie->setObjectName(QStringLiteral("txtAlgemeneNotitie"));
    // setPlainText in vernieuw also raises textChanged, and the vernieuwen_bezig guard keeps that
    // copy from flowing back into the model.
    connect(txtAlgemeneNotitie, &QPlainTextEdit::textChanged, this, [this] {
        if (vernieuwen_bezig)
            return;
        model.tekst_getypt(model.txtAlgemeneNotitie, txtAlgemeneNotitie->toPlainText());
        na_gebeurtenis();
    });

    btnHelp = new QPushButton(QStringLiteral("?"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    // Help goes to the model without na_gebeurtenis, so no refresh or close follows it.
    connect(btnHelp, &QPushButton::clicked, this, [this] { model.btnHelp_Click(); });
    btnNotitie = new QPushButton(QStringLiteral("Notitie secretariaat"), this);
    btnNotitie->setObjectName(QStringLiteral("btnNotitie"));
    connect(btnNotitie, &QPushButton::clicked, this, [this] {
        // The note window itself is reached through the function registered in
        // registreer_vensters.
        model.btnNotitie_Click();
        na_gebeurtenis();
    });
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(btnOK, &QPushButton::clicked, this, [this] {
        model.btnOK_Click();
        na_gebeurtenis();
    });
    btnCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        model.btnCancel_Click();
        na_gebeurtenis();
    });
}

// Every forwarded event ends here: a closed model accepts the dialog, whichever button closed it,
// with no further refresh; otherwise the whole view is redrawn from the model.
void frmRekenmachineSpringenV5::na_gebeurtenis()
{
    if (model.gesloten) {
        accept();
        return;
    }
    vernieuw();
}

void frmRekenmachineSpringenV5::vernieuw()
{
    // The flag covers the whole refresh so that signals raised while copying are not taken for
    // user input.
    vernieuwen_bezig = true;
    const frmRekenmachineSpringenV5Model& m = model;
    setWindowTitle(m.Caption);
    lblCombinatie->setText(m.lblCombinatie);
    lblDierGegegevens->setText(m.lblDierGegegevens);
    lblKlasseCategorie->setText(m.lblKlasseCategorie);
    picToegestaneTijd->setText(m.lblToegestaneTijd);
    picStrafpuntenPerSeconden->setText(m.lblStrafpuntenPerSeconden);
    sevFrameNavigatie->setTitle(m.sevFrameNavigatie);
    frameHindernissen->setTitle(m.frameHindernissen);
    framePunten->setTitle(m.framePunten);
    lblPunten->setText(m.lblPunten);
    lblCode->setText(m.lblCode);
    for (size_t i = 1; i <= 3; ++i)
        lblStijlSubtotaal[i]->setText(m.lblStijlSubtotaal[i]);
    for (size_t i = 1; i <= 2; ++i)
        lblJong2Subtotaal[i]->setText(m.lblJong2Subtotaal[i]);
    for (size_t i = 0; i < 5; ++i) {
        btnCode[i]->setText(m.btnCode_caption[i]);
        btnCode[i]->setToolTip(m.btnCode_tooltip[i]);
    }

    for (auto it = vakken.cbegin(); it != vakken.cend(); ++it) {
        QLineEdit* box = it.key();
        // Text is only set when it differs, which keeps the cursor and selection of the box being
        // typed in.
        if (box->text() != it.value()->Text)
            box->setText(it.value()->Text);
        // Display-only boxes keep their fixed read-only state and look.
        if (box->focusPolicy() == Qt::NoFocus)
            continue;
        box->setReadOnly(it.value()->Locked);
        // Tab passes over a box that takes no keys; a click still reaches it.
        box->setFocusPolicy(it.value()->Locked ? Qt::ClickFocus : Qt::StrongFocus);
        QPalette kleuren = box->palette();
        // A locked box takes the window's button colour as its background, an open one the
        // window's base colour.
        kleuren.setColor(QPalette::Base, palette().color(it.value()->Locked ? QPalette::Button : QPalette::Base));
        box->setPalette(kleuren);
    }
    if (txtAlgemeneNotitie->toPlainText() != m.txtAlgemeneNotitie.Text)
        txtAlgemeneNotitie->setPlainText(m.txtAlgemeneNotitie.Text);

    // Only these nine controls have their visibility driven by the model; the rest keep whatever
    // visibility they have.
    const std::pair<QWidget*, bool> zichtbaar[] = {
        {frameRijstijl, m.frameRijstijl_Visible},         {frameJongePaarden1, m.frameJongePaarden1_Visible},
        {frameJongePaarden2, m.frameJongePaarden2_Visible}, {frameFouten, m.frameFouten_Visible},
        {framePunten, m.framePunten_Visible},             {frameEindTotaal, m.frameEindTotaal_Visible},
        {picToegestaneTijd, m.picToegestaneTijd_Visible}, {picStrafpuntenPerSeconden, m.picStrafpuntenPerSeconden_Visible},
        {btnHelp, m.btnHelp_Visible},
    };
    for (const auto& [control, aan] : zichtbaar)
        control->setVisible(aan);

    // Each listed control moves to its rectangle in the model's arrangement, looked up by its
    // current object name; a control without an entry stays where it is.
    for (QWidget* control : std::initializer_list<QWidget*>{
             frameToelichting, lblToelichting, lblCombinatie, lblDierGegegevens, lblKlasseCategorie, frameRijstijl, framePunten, frameJongePaarden1, frameJongePaarden2, frameFouten, frameTijden,
             frameEindTotaal, sevFrameNavigatie, picToegestaneTijd, picStrafpuntenPerSeconden, frameHindernissen,
             frameCodes, btnHelp, btnNotitie, btnOK, btnCancel, lblFoutenTotaal, txtFoutenTotaal, gridHindernissen})
        plaats_uit(m.plaatsing, control->objectName(), *control);
    // A rate such as "0.005/0.01" is wider than its panel: the panel grows to the right.
    for (QLabel* paneel : {picToegestaneTijd, picStrafpuntenPerSeconden}) {
        // The needed width is the text advance plus both frame sides plus 4 pixels; resize keeps
        // the left edge, and raise keeps the panel above the frames it overlaps after placement.
        const int nodig = paneel->fontMetrics().horizontalAdvance(paneel->text()) + 2 * paneel->frameWidth() + 4;
        if (paneel->width() < nodig)
            paneel->resize(nodig, paneel->height());
        paneel->raise();
    }
    // A zero width or height from the model keeps the current window size.
    if (m.Breedte > 0 && m.Hoogte > 0)
        setFixedSize(twips::to_pixels(m.Breedte), twips::to_pixels(m.Hoogte));

    // ActiveControl is a one-shot request: it is cleared once handled, and a name that matches no
    // child is dropped silently.
    if (!model.ActiveControl.isEmpty()) {
        if (auto* doel = findChild<QWidget*>(model.ActiveControl))
            doel->setFocus(Qt::OtherFocusReason);
        model.ActiveControl.clear();
    }
    vernieuwen_bezig = false;
}

bool frmRekenmachineSpringenV5::eventFilter(QObject* watched, QEvent* event)
{
    // A release over the grid goes to the model with button code 1 for left, 2 for right and 4 for
    // any other, plus the row and column under the mouse; the event still reaches the grid
    // afterwards.
    if (event->type() == QEvent::MouseButtonRelease && watched == gridHindernissen->viewport()) {
        const auto* muis = static_cast<QMouseEvent*>(event);
        const int knop = muis->button() == Qt::LeftButton ? 1 : muis->button() == Qt::RightButton ? 2 : 4;
        model.gridHindernissen_MouseUp(knop, gridHindernissen->MouseRow(), gridHindernissen->MouseCol());
        na_gebeurtenis();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* toets = static_cast<QKeyEvent*>(event);

    // Every key press of any child first goes to Form_KeyDown; a KeyCode the model sets to 0, or
    // F1 whatever the model does, ends the event here with a refresh.
    int KeyCode = vbkeys::key_code(*toets);
    const int Shift = vbkeys::shift_state(toets->modifiers());
    if (KeyCode != 0) {
        // F1 is noted before the call because the model may change KeyCode.
        const bool help = KeyCode == vbkeys::vbKeyF1;
        model.Form_KeyDown(KeyCode, Shift);
        if (KeyCode == 0 || help) {
            na_gebeurtenis();
            return true;
        }
    }

    // Only boxes registered in vakken get the character filter; keys of other controls go on as
    // usual.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || !vakken.contains(box))
        return QDialog::eventFilter(watched, event);
    // Tab moves between the controls; it is no character for a box's filter.
    if (toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab)
        return false;
    // Keys that yield no character, such as the arrows, are left to the box.
    const int getypt = vbkeys::key_ascii(*toets);
    if (getypt == 0)
        return false;
    int KeyAscii = getypt;
    // The model may change or clear the character: unchanged, the box inserts it itself; a
    // different nonzero one is inserted instead if the box is editable; zero drops it. Both
    // changed cases refresh the view.
    model.KeyPress(*vakken.value(box), KeyAscii);
    if (KeyAscii == getypt)
        return false;
    if (KeyAscii != 0 && !box->isReadOnly())
        box->insert(QString(QChar(KeyAscii)));
    na_gebeurtenis();
    return true;
}

void frmRekenmachineSpringenV5::toon(QWidget* eigenaar)
{
    frmRekenmachineSpringenV5 venster(eigenaar);
    toon_venster(venster, eigenaar);
}

void frmRekenmachineSpringenV5::toon_venster(frmRekenmachineSpringenV5& venster, QWidget* eigenaar)
{
    // Without an owner the window opens wherever the platform puts it.
    if (eigenaar) {
        // Its top edge 600 twips below the main window's.
        const QRect hoofd = eigenaar->frameGeometry();
        // Centred horizontally on the owner's frame: an owner 1000 pixels wide at x 0 and a window
        // 800 wide give x 100.
        venster.move(hoofd.left() + (hoofd.width() - venster.width()) / 2, hoofd.top() + twips::to_pixels(600));
    }
    Ui::instance().show_modal(venster);
}

void frmRekenmachineSpringenV5::registreer_vensters()
{
    // Each penalty request builds a fresh picker on the stack and shows it modally; notes go
    // through notitievenster above.
    codeMinimarathon::registreer_strafseconden_venster([](QWidget* eigenaar) {
        frmMinimarathonStraffen venster(eigenaar);
        Ui::instance().show_modal(venster);
    });
    frmRekenmachineSpringenV5Model::registreer_notitie_venster(notitievenster);
}
