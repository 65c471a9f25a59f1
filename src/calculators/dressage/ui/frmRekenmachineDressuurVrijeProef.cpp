#include "calculators/dressage/ui/frmRekenmachineDressuurVrijeProef.h"

#include "calculators/dressage/Rekenmachinekader.h"
#include "calculators/dressage/ui/Rekenmachinevenster.h"
#include "model/codeHippodarJuryScorestring.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/VbColor.h"
#include "platform/VbKeys.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace rekenmachinevenster;

namespace {

constexpr int grid_links = 1800;
constexpr int gewichten_boven = 1800;
constexpr int scores_boven = 2160;
constexpr int rijhoogte = 240;
constexpr int vakbreedte = 840;
constexpr int grid_breedte = 9015; // design width of the mark grids: 30 columns

void kleur(QLabel* label, int32_t kleur)
{
    label->setAutoFillBackground(true);
    QPalette palet = label->palette();
    palet.setColor(QPalette::Window, vbcolor::to_qcolor(kleur));
    label->setPalette(palet);
}

} // namespace

frmRekenmachineDressuurVrijeProef::frmRekenmachineDressuurVrijeProef(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmRekenmachineDressuurVrijeProef"));
    codeHippodar::kleur_rekenmachine(this);
    model.Form_Load();
    bouw_controls();
    plaats_controls();
    toon();
}

frmRekenmachineDressuurVrijeProef::~frmRekenmachineDressuurVrijeProef() = default;

void frmRekenmachineDressuurVrijeProef::bouw_controls()
{
    naamlabel = label(this, QStringLiteral("naamlabel"), {});
    lblProefID = label(this, QStringLiteral("lblProefID"), {});
    lblProefID->setAlignment(Qt::AlignRight);
    fraToelichting = new QGroupBox(QStringLiteral("Toelichting"), this);
    fraToelichting->setObjectName(QStringLiteral("fraToelichting"));
    for (int k = 1; k <= 2; ++k)
        lblToelichting[size_t(k)] = label(fraToelichting, QStringLiteral("lblToelichting_%1").arg(k), {});
    label(this, QStringLiteral("lblGewichten"), QStringLiteral("Gewichten"))->move(twips::to_pixels(120), twips::to_pixels(gewichten_boven));
    label(this, QStringLiteral("lblOnderdelen"), QStringLiteral("Onderdelen"))->move(twips::to_pixels(120), twips::to_pixels(scores_boven));

    grdGewichten = new FlexGridView(model.grdGewichten, this);
    grdGewichten->setObjectName(QStringLiteral("grdGewichten"));
    grdGewichten->setMouseTracking(true);
    grdGewichten->viewport()->setMouseTracking(true);
    grdGewichten->viewport()->installEventFilter(this);
    grdGewichten->setFocusPolicy(Qt::NoFocus);
    grdScores = new FlexGridView(model.grdScores, this);
    grdScores->setObjectName(QStringLiteral("grdScores"));
    eindgrid = new FlexGridView(model.eindgrid, this);
    eindgrid->setObjectName(QStringLiteral("eindgrid"));
    eindgrid->setFocusPolicy(Qt::NoFocus);
    for (FlexGridView* raster : {grdGewichten, grdScores, eindgrid}) {
        raster->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        raster->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        raster->installEventFilter(this);
    }
    smalle_kolommen({grdGewichten, grdScores, eindgrid});
    eindgrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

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
        Textaaa[s] = plaatshouder(this, i, this);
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

    fraNotitie = new QGroupBox(QStringLiteral("Notitie secretariaat"), this);
    fraNotitie->setObjectName(QStringLiteral("fraNotitie"));
    txtAlgemeneNotitie = new QPlainTextEdit(fraNotitie);
    txtAlgemeneNotitie->setObjectName(QStringLiteral("txtAlgemeneNotitie"));
    txtAlgemeneNotitie->setTabChangesFocus(true);
    chkHonderdtallen = new QCheckBox(QStringLiteral("Scores invoeren als 00 05 10 15 etc."), this);
    chkHonderdtallen->setObjectName(QStringLiteral("chkHonderdtallen"));
    btnNotitie = knop(this, QStringLiteral("btnNotitie"), QStringLiteral("Notitie secretariaat"), this);
    btnHelp = knop(this, QStringLiteral("btnHelp"), QStringLiteral("?"), this);
    btnOK = knop(this, QStringLiteral("btnOK"), QStringLiteral("&OK"), this);
    btnCancel = knop(this, QStringLiteral("btnCancel"), QStringLiteral("&Annuleren"), this);

    for (int i = 1; i <= Model::MAX_JURY; ++i)
        connect(txtAftrek[size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (!bijwerken_)
                model.txtAftrek[size_t(i)] = t;
        });
    connect(txtAlgemeneNotitie, &QPlainTextEdit::textChanged, this, [this] {
        if (!bijwerken_)
            model.txtAlgemeneNotitie = txtAlgemeneNotitie->toPlainText();
    });
    connect(grdScores, &FlexGridView::KeyDown, this, [this](int& KeyCode, int Shift) {
        model.grdScores_KeyDown(KeyCode, Shift);
        na_gebeurtenis();
    });
    connect(grdScores, &FlexGridView::KeyPress, this, [this](int& KeyAscii) {
        model.grdScores_KeyPress(KeyAscii);
        na_gebeurtenis();
    });
    connect(chkHonderdtallen, &QCheckBox::clicked, this, [this](bool aan) {
        model.chkHonderdtallen_Click(aan ? 1 : 0);
        na_gebeurtenis();
    });
    connect(btnNotitie, &QPushButton::clicked, this, &frmRekenmachineDressuurVrijeProef::btnNotitie_Click);
    connect(btnHelp, &QPushButton::clicked, this, [this] { model.btnHelp_Click(); });
    connect(btnOK, &QPushButton::clicked, this, &frmRekenmachineDressuurVrijeProef::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmRekenmachineDressuurVrijeProef::btnCancel_Click);

    QWidget* vorige = grdScores;
    for (int i = 1; i <= Model::MAX_JURY; ++i) {
        QWidget::setTabOrder(vorige, txtAftrek[size_t(i)]);
        vorige = txtAftrek[size_t(i)];
    }
    QWidget::setTabOrder(vorige, btnOK);
}

void frmRekenmachineDressuurVrijeProef::plaats_controls()
{
    setWindowTitle(model.Caption);
    const int jury = model.aantal_juryleden;
    const int rechts = grid_links + grid_breedte;
    twips::plaats(*grdGewichten, grid_links, gewichten_boven, grid_breedte, rijhoogte + 15);
    const int scores_hoogte = rijhoogte * (jury + 1) + 15;
    twips::plaats(*grdScores, grid_links, scores_boven, grid_breedte, scores_hoogte);
    const int y0 = scores_boven + scores_hoogte + 240;
    const int eindbreedte = 630 * jury + 2805;
    const int eind_hoogte = 7 * rijhoogte + 15;
    twips::plaats(*eindgrid, rechts - eindbreedte, y0, eindbreedte, eind_hoogte);

    // The judge panel: points, score %, penalty box and final %, one line per judge.
    int x = rechts + 120;
    for (int k = 0; k < 5; ++k) {
        if (QLabel* kop = findChild<QLabel*>(QStringLiteral("lblKop_%1").arg(k)))
            twips::plaats(*kop, x, scores_boven - 15, vakbreedte, 225);
        for (int j = 1; j <= Model::MAX_JURY; ++j) {
            const size_t s = size_t(j);
            QWidget* w = std::array<QWidget*, 5>{lblTechSubtotaal[s], lblArtSubtotaal[s], lblPercSubtotaal[s], txtAftrek[s],
                                                 lblPercentage[s]}[size_t(k)];
            twips::plaats(*w, x, scores_boven + rijhoogte * j, vakbreedte, rijhoogte);
            w->setVisible(j <= jury);
        }
        x += vakbreedte + 60;
    }
    const int binnenbreedte = x + 60;
    for (int j = 1; j <= Model::MAX_JURY; ++j) {
        const int y = scores_boven + rijhoogte * j;
        twips::plaats(*lblJury[size_t(j)], 120, y + 15, grid_links - 240, 210);
        lblJury[size_t(j)]->setVisible(j <= jury);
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
    twips::plaats(*lblEindPercentage, panel + 4 * (vakbreedte + 60), y0, vakbreedte, 225);

    twips::plaats(*naamlabel, 120, 120, std::max(binnenbreedte - 3960, 600), 255);
    twips::plaats(*lblProefID, binnenbreedte - 120 - 3600, 120, 3600, 255);
    twips::plaats(*fraToelichting, 120, 420, binnenbreedte - 240, 1260);
    twips::plaats(*lblToelichting[1], 120, 240, binnenbreedte - 480, 225);
    twips::plaats(*lblToelichting[2], 120, 540, binnenbreedte - 480, 600);
    lblToelichting[2]->setWordWrap(true);

    const int links_breedte = std::max(rechts - eindbreedte - 240, 2400);
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("lblBackspace")))
        twips::plaats(*l, 120, y0 - 240, 1800, 225);
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("lblTien")))
        twips::plaats(*l, 2040, y0 - 240, 1500, 225);
    twips::plaats(*fraNotitie, 120, y0, links_breedte, 960);
    twips::plaats(*txtAlgemeneNotitie, 90, 240, links_breedte - 180, 630);
    twips::plaats(*chkHonderdtallen, 120, y0 + 1020, links_breedte, 255);

    const int y1 = std::max(y0 + eind_hoogte, y0 + 1275) + 360;
    const int knophoogte = plaats_knoprij(btnCancel, btnOK, btnNotitie, btnHelp, binnenbreedte, y1);
    resize(twips::to_pixels(binnenbreedte), twips::to_pixels(y1 + knophoogte + 120));
    if (parentWidget())
        move(pos().x(), parentWidget()->y() + twips::to_pixels(rekenmachinekader::onder_hoofdvenster));
}

void frmRekenmachineDressuurVrijeProef::toon()
{
    bijwerken_ = true;
    for (int i = 1; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        zet_tekst(txtAftrek[s], model.txtAftrek[s]);
        lblJury[s]->setText(model.lblJury[s]);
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
    naamlabel->setText(model.naamlabel);
    lblProefID->setText(model.lblProefID);
    lblToelichting[1]->setText(model.lblToelichting[1]);
    lblToelichting[2]->setText(model.lblToelichting[2]);
    grdGewichten->setToolTip(model.grdGewichten_ToolTipText);
    QString notitie = model.txtAlgemeneNotitie;
    notitie.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (txtAlgemeneNotitie->toPlainText() != notitie)
        txtAlgemeneNotitie->setPlainText(notitie);
    chkHonderdtallen->setChecked(model.chkHonderdtallen == 1);
    bijwerken_ = false;
}

void frmRekenmachineDressuurVrijeProef::na_gebeurtenis()
{
    toon();
    if (!model.focus)
        return;
    const Model::Focus doel = *model.focus;
    model.focus.reset();
    const size_t i = size_t(std::clamp(doel.index, 1, Model::MAX_JURY));
    QWidget* w = nullptr;
    switch (doel.doel) {
    case Model::Doel::grdScores: w = grdScores; break;
    case Model::Doel::Textaaa: w = Textaaa[i]; break;
    case Model::Doel::txtAftrek: w = txtAftrek[i]; break;
    case Model::Doel::btnOK: w = btnOK; break;
    }
    if (w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

bool frmRekenmachineDressuurVrijeProef::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && object == grdGewichten->viewport()) {
        model.grdGewichten_MouseMove(grdGewichten->MouseCol());
        grdGewichten->setToolTip(model.grdGewichten_ToolTipText);
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(object, event);
    const auto* toets = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress && vbkeys::key_code(*toets) == vbkeys::vbKeyF1) {
        model.btnHelp_Click();
        return true;
    }
    for (int i = 1; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        if (event->type() == QEvent::KeyRelease) {
            if (object == txtAftrek[s] && !toets->isAutoRepeat()) {
                model.txtAftrek_KeyUp(i);
                toon();
            }
            continue;
        }
        const int ascii = vbkeys::key_ascii(*toets);
        if (object == Textaaa[s]) {
            model.Textaaa_KeyPress(i, ascii);
            na_gebeurtenis();
            return true;
        }
        if (object == txtAftrek[s] && ascii != 0) {
            int k = ascii;
            model.txtAftrek_KeyPress(i, k);
            if (k == ascii && !model.focus)
                return false;
            if (k != 0)
                txtAftrek[s]->insert(QString(QChar(k)));
            na_gebeurtenis();
            return true;
        }
    }
    if (enter_op_knop(object, *toets))
        return true;
    return QDialog::eventFilter(object, event);
}

void frmRekenmachineDressuurVrijeProef::btnOK_Click()
{
    if (model.opslag(true))
        accept();
}

void frmRekenmachineDressuurVrijeProef::btnCancel_Click()
{
    reject();
}

void frmRekenmachineDressuurVrijeProef::btnNotitie_Click()
{
    bewerk_notitie(*this, [this] { model.btnNotitie_Click_voor(); }, [this] { model.btnNotitie_Click_na(); });
    toon();
}

void frmRekenmachineDressuurVrijeProef::open_voor_huidige_inschrijving(QWidget* eigenaar)
{
    frmRekenmachineDressuurVrijeProef venster(eigenaar);
    Ui::instance().show_modal(venster);
}

void frmRekenmachineDressuurVrijeProef::registreer()
{
    Model::registreer();
}
