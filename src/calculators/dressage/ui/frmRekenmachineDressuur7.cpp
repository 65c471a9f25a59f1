#include "calculators/dressage/ui/frmRekenmachineDressuur7.h"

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
constexpr int gewichten_boven = 1560;
constexpr int scores_boven = 1920;
constexpr int rijhoogte = 240;
constexpr int vakbreedte = 900;

enum Soort { techstraf, techsub, artsub, aftrekperc };

} // namespace

frmRekenmachineDressuur7::frmRekenmachineDressuur7(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmRekenmachineDressuur7"));
    codeHippodar::kleur_rekenmachine(this);
    model.Form_Load();
    bouw_controls();
    plaats_controls();
    toon();
}

frmRekenmachineDressuur7::~frmRekenmachineDressuur7() = default;

void frmRekenmachineDressuur7::bouw_controls()
{
    naamlabel = label(this, QStringLiteral("naamlabel"), {});
    lblProefID = label(this, QStringLiteral("lblProefID"), {});
    lblProefID->setAlignment(Qt::AlignRight);
    sevFrame1 = new QGroupBox(QStringLiteral("Toelichting"), this);
    sevFrame1->setObjectName(QStringLiteral("sevFrame1"));
    lblToelichting = label(sevFrame1, QStringLiteral("lblToelichting"), {});
    lblToelichting->setWordWrap(true);
    label(this, QStringLiteral("lblGewichten"), QStringLiteral("Gewichten"))->move(twips::to_pixels(120), twips::to_pixels(gewichten_boven));
    label(this, QStringLiteral("lblOnderdelen"), QStringLiteral("Onderdelen"))->move(twips::to_pixels(120), twips::to_pixels(scores_boven));

    grdGewichten = new FlexGridView(model.grdGewichten, this);
    grdGewichten->setObjectName(QStringLiteral("grdGewichten"));
    grdGewichten->setMouseTracking(true);
    grdGewichten->viewport()->setMouseTracking(true);
    grdGewichten->viewport()->installEventFilter(this);
    grdScores = new FlexGridView(model.grdScores, this);
    grdScores->setObjectName(QStringLiteral("grdScores"));
    eindgrid = new FlexGridView(model.eindgrid, this);
    eindgrid->setObjectName(QStringLiteral("eindgrid"));
    eindgrid->setFocusPolicy(Qt::NoFocus);
    for (FlexGridView* raster : {grdGewichten, grdScores, eindgrid}) {
        raster->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        raster->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        raster->installEventFilter(this);
    }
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
        txtPercentage[s]->setReadOnly(true);
        txtPercentage[s]->setFocusPolicy(Qt::ClickFocus);
        Textaaa[s] = plaatshouder(this, i, this);
        lblJury[s] = label(this, QStringLiteral("lblJury_%1").arg(i), QStringLiteral("jury %1").arg(i));
    }
    txtTechStraf[0] = txtTechSubtotaal[0] = txtArtSubtotaal[0] = txtAftrekPerc[0] = txtPercentage[0] = nullptr;

    Frame2 = new QGroupBox(QStringLiteral("Notitie secretariaat"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    txtAlgemeneNotitie = new QPlainTextEdit(Frame2);
    txtAlgemeneNotitie->setObjectName(QStringLiteral("txtAlgemeneNotitie"));
    txtAlgemeneNotitie->setTabChangesFocus(true);
    chkFocus = new QCheckBox(QStringLiteral("Alleen totalen invoeren"), this);
    chkFocus->setObjectName(QStringLiteral("chkFocus"));
    chkHonderdtallen = new QCheckBox(this);
    chkHonderdtallen->setObjectName(QStringLiteral("chkHonderdtallen"));

    btnVerplaatsregels[0] = knop(this, QStringLiteral("btnVerplaatsregels_0"), QStringLiteral("\u2191"), this);
    btnVerplaatsregels[0]->setToolTip(QStringLiteral("Verplaats scores een  rij omhoog"));
    btnVerplaatsregels[1] = knop(this, QStringLiteral("btnVerplaatsregels_1"), QStringLiteral("\u2193"), this);
    btnVerplaatsregels[1]->setToolTip(QStringLiteral("Verplaats scores een rij omlaag"));
    btnNotitie = knop(this, QStringLiteral("btnNotitie"), QStringLiteral("Notitie secretariaat"), this);
    btnHelp = knop(this, QStringLiteral("btnHelp"), QStringLiteral("Help"), this);
    btnOK = knop(this, QStringLiteral("btnOK"), QStringLiteral("&OK"), this);
    btnCancel = knop(this, QStringLiteral("btnCancel"), QStringLiteral("&Annuleren"), this);

    // Typed values go to the model as they change, as the boxes' Change events do.
    const auto volg = [this](Vakken& vakken, Model::Vakken Model::*doel) {
        for (int i = 1; i <= Model::MAX_JURY; ++i)
            connect(vakken[size_t(i)], &QLineEdit::textChanged, this, [this, i, doel](const QString& t) {
                if (!bijwerken_)
                    (model.*doel)[size_t(i)] = t;
            });
    };
    volg(txtTechStraf, &Model::txtTechStraf);
    volg(txtTechSubtotaal, &Model::txtTechSubtotaal);
    volg(txtArtSubtotaal, &Model::txtArtSubtotaal);
    volg(txtAftrekPerc, &Model::txtAftrekPerc);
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
    connect(chkFocus, &QCheckBox::clicked, this, [this](bool aan) {
        model.chkFocus_Click(aan ? 1 : 0);
        na_gebeurtenis();
    });
    connect(chkHonderdtallen, &QCheckBox::clicked, this, [this](bool aan) {
        model.chkHonderdtallen_Click(aan ? 1 : 0);
        na_gebeurtenis();
    });
    for (int k = 0; k < 2; ++k)
        connect(btnVerplaatsregels[size_t(k)], &QPushButton::clicked, this, [this, k] {
            model.btnVerplaatsregels_Click(k);
            na_gebeurtenis();
        });
    connect(btnNotitie, &QPushButton::clicked, this, &frmRekenmachineDressuur7::btnNotitie_Click);
    connect(btnHelp, &QPushButton::clicked, this, [this] { model.btnHelp_Click(); });
    connect(btnOK, &QPushButton::clicked, this, &frmRekenmachineDressuur7::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmRekenmachineDressuur7::btnCancel_Click);

    // Tab order: the marks, each judge's four boxes, then OK.
    QWidget* vorige = grdScores;
    for (int i = 1; i <= Model::MAX_JURY; ++i)
        for (QWidget* w : std::initializer_list<QWidget*>{txtTechStraf[size_t(i)], txtTechSubtotaal[size_t(i)],
                                                          txtArtSubtotaal[size_t(i)], txtAftrekPerc[size_t(i)]}) {
            QWidget::setTabOrder(vorige, w);
            vorige = w;
        }
    QWidget::setTabOrder(vorige, btnOK);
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

    const int eindbreedte = 720 * jury + 2865;
    const int eind_boven = scores_onder + 240;
    const int eind_hoogte = 9 * rijhoogte + 15;
    twips::plaats(*eindgrid, rechts - eindbreedte, eind_boven, eindbreedte, eind_hoogte);

    for (int j = 1; j <= Model::MAX_JURY; ++j) {
        const int y = scores_boven + rijhoogte * j;
        twips::plaats(*lblJury[size_t(j)], 120, y + 15, grid_links - 240, 210);
        lblJury[size_t(j)]->setVisible(j <= jury);
        twips::plaats(*Textaaa[size_t(j)], rechts + 15, y, 60, rijhoogte);
    }

    int x = rechts + 120;
    const std::array<Vakken*, 5> kolommen{&txtTechStraf, &txtTechSubtotaal, &txtArtSubtotaal, &txtAftrekPerc, &txtPercentage};
    const std::array<QLabel*, 5> koppen{lblTechStraf, lblTech, lblArt, lblPen, lblFinal};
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
    const int binnenbreedte = x;

    twips::plaats(*naamlabel, 120, 120, std::max(binnenbreedte - 3960, 600), 255);
    twips::plaats(*lblProefID, binnenbreedte - 120 - 3600, 120, 3600, 255);
    twips::plaats(*sevFrame1, 120, 420, binnenbreedte - 240, 1020);
    twips::plaats(*lblToelichting, 120, 210, binnenbreedte - 480, 780);

    const int links_breedte = std::max(rechts - eindbreedte - 240, 2400);
    twips::plaats(*btnVerplaatsregels[0], 120, scores_onder + 60, 360, 300);
    twips::plaats(*btnVerplaatsregels[1], 540, scores_onder + 60, 360, 300);
    twips::plaats(*Frame2, 120, eind_boven + 360, links_breedte, 960);
    twips::plaats(*txtAlgemeneNotitie, 90, 240, links_breedte - 180, 630);
    twips::plaats(*chkFocus, 120, eind_boven + 1380, links_breedte, 255);
    twips::plaats(*chkHonderdtallen, 120, eind_boven + 1680, links_breedte, 255);

    const int knoppen_boven = std::max(eind_boven + eind_hoogte, eind_boven + 1935) + 360;
    const int knophoogte = plaats_knoprij(btnCancel, btnOK, btnNotitie, btnHelp, binnenbreedte, knoppen_boven);
    resize(twips::to_pixels(binnenbreedte), twips::to_pixels(knoppen_boven + knophoogte + 120));
    if (parentWidget())
        move(pos().x(), parentWidget()->y() + twips::to_pixels(rekenmachinekader::onder_hoofdvenster));
}

// Copies the model into the widgets; the widgets' own change handlers stay quiet meanwhile.
void frmRekenmachineDressuur7::toon()
{
    bijwerken_ = true;
    const bool totalen = model.totalen_invoeren();
    const auto modus = [](QLineEdit* v, bool open) {
        v->setReadOnly(!open);
        v->setFocusPolicy(open ? Qt::StrongFocus : Qt::ClickFocus);
        zet_kleur(v, open ? vbcolor::vbWindowBackground : vbcolor::vb3DLight);
    };
    for (int i = 1; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        zet_tekst(txtTechStraf[s], model.txtTechStraf[s]);
        zet_tekst(txtTechSubtotaal[s], model.txtTechSubtotaal[s]);
        zet_tekst(txtArtSubtotaal[s], model.txtArtSubtotaal[s]);
        zet_tekst(txtAftrekPerc[s], model.txtAftrekPerc[s]);
        zet_tekst(txtPercentage[s], model.txtPercentage[s]);
        lblJury[s]->setText(model.lblJury[s]);
        modus(txtTechStraf[s], !totalen);
        modus(txtTechSubtotaal[s], totalen);
        modus(txtArtSubtotaal[s], totalen);
    }
    for (FlexGridView* raster : {grdScores, grdGewichten}) {
        raster->setEnabled(!totalen);
        raster->setFocusPolicy(totalen ? Qt::NoFocus : Qt::StrongFocus);
    }
    lblTechTotaal->setText(model.lblTechTotaal);
    lblArtTotaal->setText(model.lblArtTotaal);
    lblStrafTotaal->setText(model.lblStrafTotaal);
    lblEindPercentage->setText(model.lblEindPercentage);
    naamlabel->setText(model.naamlabel);
    lblProefID->setText(model.lblProefID);
    lblToelichting->setText(model.lblToelichting);
    grdGewichten->setToolTip(model.grdGewichten_ToolTipText);
    QString notitie = model.txtAlgemeneNotitie;
    notitie.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (txtAlgemeneNotitie->toPlainText() != notitie)
        txtAlgemeneNotitie->setPlainText(notitie);
    chkFocus->setChecked(model.chkFocus == 1);
    chkHonderdtallen->setChecked(model.chkHonderdtallen == 1);
    chkHonderdtallen->setText(model.chkHonderdtallen_Caption);
    bijwerken_ = false;
}

void frmRekenmachineDressuur7::na_gebeurtenis()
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
    case Model::Doel::txtAftrekPerc: w = txtAftrekPerc[i]; break;
    case Model::Doel::btnOK: w = btnOK; break;
    case Model::Doel::volgende: focusNextChild(); return;
    }
    // A control that cannot take the focus is skipped.
    if (w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

bool frmRekenmachineDressuur7::boxtoets(QLineEdit* vak, int index, int soort, int ascii)
{
    int k = ascii;
    switch (soort) {
    case techstraf: model.txtTechStraf_KeyPress(index, k); break;
    case techsub: model.txtTechSubtotaal_KeyPress(index, k); break;
    case artsub: model.txtArtSubtotaal_KeyPress(index, k); break;
    default: model.txtAftrekPerc_KeyPress(index, k); break;
    }
    if (k == ascii && k != 0 && !model.focus)
        return false;
    if (k != 0 && !vak->isReadOnly())
        vak->insert(QString(QChar(k)));
    na_gebeurtenis();
    return true;
}

bool frmRekenmachineDressuur7::eventFilter(QObject* object, QEvent* event)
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
        const std::array<QLineEdit*, 4> vakken{txtTechStraf[s], txtTechSubtotaal[s], txtArtSubtotaal[s], txtAftrekPerc[s]};
        const auto gevonden = std::find(vakken.begin(), vakken.end(), object);
        if (event->type() == QEvent::KeyRelease) {
            if (gevonden == vakken.end() || toets->isAutoRepeat())
                continue;
            switch (int(gevonden - vakken.begin())) {
            case techstraf: model.txtTechStraf_KeyUp(i); break;
            case aftrekperc: model.txtAftrekPerc_KeyUp(i); break;
            default: model.txtSubtotaal_KeyUp(i); break;
            }
            toon();
            return false;
        }
        const int ascii = vbkeys::key_ascii(*toets);
        if (object == Textaaa[s]) {
            model.Textaaa_KeyPress(i, ascii);
            na_gebeurtenis();
            return true;
        }
        if (gevonden != vakken.end() && ascii != 0)
            return boxtoets(*gevonden, i, int(gevonden - vakken.begin()), ascii);
    }
    if (enter_op_knop(object, *toets))
        return true;
    return QDialog::eventFilter(object, event);
}

void frmRekenmachineDressuur7::btnOK_Click()
{
    if (model.opslag(true))
        accept();
}

void frmRekenmachineDressuur7::btnCancel_Click()
{
    reject();
}

void frmRekenmachineDressuur7::btnNotitie_Click()
{
    bewerk_notitie(*this, [this] { model.btnNotitie_Click_voor(); }, [this] { model.btnNotitie_Click_na(); });
    toon();
}

void frmRekenmachineDressuur7::open_voor_huidige_inschrijving(QWidget* eigenaar)
{
    frmRekenmachineDressuur7 venster(eigenaar);
    Ui::instance().show_modal(venster);
}

void frmRekenmachineDressuur7::registreer()
{
    Model::registreer();
}
