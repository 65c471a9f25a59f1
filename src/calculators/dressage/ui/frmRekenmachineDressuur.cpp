#include "calculators/dressage/ui/frmRekenmachineDressuur.h"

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

namespace {

constexpr int vakbreedte = 900;
constexpr int vakhoogte = 230;
constexpr int rijhoogte = 240;

using Model = frmRekenmachineDressuurModel;
using rekenmachinevenster::zet_kleur;
using rekenmachinevenster::zet_tekst;

} // namespace

frmRekenmachineDressuur::frmRekenmachineDressuur(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmRekenmachineDressuur"));
    codeHippodar::kleur_rekenmachine(nullptr);
    model.Form_Load();
    bouw_controls();
    plaats_controls();
    toon();
    plaats_controleregel();
}

frmRekenmachineDressuur::~frmRekenmachineDressuur() = default;

void frmRekenmachineDressuur::bouw_controls()
{
    const auto label = [this](const QString& naam, const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(naam);
        return l;
    };
    const auto vak = [this](const QString& naam) {
        auto* v = new QLineEdit(this);
        v->setObjectName(naam);
        v->setAlignment(Qt::AlignRight);
        v->installEventFilter(this);
        return v;
    };
    const auto knop = [this](const QString& naam, const QString& tekst) {
        auto* k = new QPushButton(tekst, this);
        k->setObjectName(naam);
        k->setAutoDefault(false);
        k->installEventFilter(this);
        return k;
    };

    lblNaam = label(QStringLiteral("lblNaam"), {});
    lblProefID = label(QStringLiteral("lblProefID"), {});
    lblProefID->setAlignment(Qt::AlignRight);
    fraToelichting = new QGroupBox(QStringLiteral("Toelichting"), this);
    lblToelichting = new QLabel(fraToelichting);
    lblToelichting->setObjectName(QStringLiteral("lblToelichting"));
    label(QStringLiteral("lblGewichten"), QStringLiteral("Gewichten"))->move(twips::to_pixels(120), twips::to_pixels(scores_boven_ - 330));
    label(QStringLiteral("lblOnderdelen"), QStringLiteral("Onderdelen"))->move(twips::to_pixels(120), twips::to_pixels(scores_boven_ + 15));
    label(QStringLiteral("lblBackspace"), QStringLiteral("Backspace = wissen"));

    grdGewichten = new FlexGridView(model.grdGewichten, this);
    grdGewichten->setObjectName(QStringLiteral("grdGewichten"));
    grdGewichten->setMouseTracking(true);
    grdGewichten->viewport()->setMouseTracking(true);
    grdGewichten->viewport()->installEventFilter(this);
    grdScores = new FlexGridView(model.grdScores, this);
    grdScores->setObjectName(QStringLiteral("grdScores"));
    grdControle = new FlexGridView(model.grdControle, this);
    grdControle->setObjectName(QStringLiteral("grdControle"));
    for (FlexGridView* raster : {grdGewichten, grdScores, grdControle}) {
        raster->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        raster->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        raster->installEventFilter(this);
    }

    for (int i = 0; i <= Model::MAX_JURY; ++i) {
        txtAftrek[size_t(i)] = vak(QStringLiteral("txtAftrek_%1").arg(i));
        txtSubtotaal[size_t(i)] = vak(QStringLiteral("txtSubtotaal_%1").arg(i));
        txtAftrekPerc[size_t(i)] = vak(QStringLiteral("txtAftrekPerc_%1").arg(i));
        txtTotaal[size_t(i)] = vak(QStringLiteral("txtTotaal_%1").arg(i));
        txtPercentage[size_t(i)] = vak(QStringLiteral("txtPercentage_%1").arg(i));
        Textaaa[size_t(i)] = rekenmachinevenster::plaatshouder(this, i, this);
        lblJury[size_t(i)] = i == 0 ? nullptr : label(QStringLiteral("lblJury_%1").arg(i), QStringLiteral("jury %1").arg(i));
    }
    const QStringList paneel{QStringLiteral("Straf abs"), QStringLiteral("Sub totaal"), QStringLiteral("Straf %"),
                             QStringLiteral("Totaal abs."), QStringLiteral("Totaal  %")};
    for (int k = 0; k < 5; ++k)
        lblPaneel[size_t(k)] = label(QStringLiteral("lblPaneel_%1").arg(k), paneel[k]);

    txtEindtotaal1 = vak(QStringLiteral("txtEindtotaal1"));
    txtEindtotaal2 = vak(QStringLiteral("txtEindtotaal2"));
    for (QLineEdit* v : {txtEindtotaal1, txtEindtotaal2}) {
        v->setReadOnly(true);
        v->setFocusPolicy(Qt::ClickFocus);
    }
    lblEindtotaal1 = label(QStringLiteral("lblEindtotaal1"), {});
    lblEindtotaal2 = label(QStringLiteral("lblEindtotaal2"), {});
    lblEindGemiddelde = label(QStringLiteral("lblEindGemiddelde"), {});
    lblEindPercentage = label(QStringLiteral("lblEindPercentage"), {});

    fraNotitie = new QGroupBox(QStringLiteral("Notitie secretariaat"), this);
    txtAlgemeneNotitie = new QPlainTextEdit(fraNotitie);
    txtAlgemeneNotitie->setObjectName(QStringLiteral("txtAlgemeneNotitie"));
    txtAlgemeneNotitie->setTabChangesFocus(true);

    chkFocus = new QCheckBox(QStringLiteral("Alleen totalen invoeren"), this);
    chkFocus->setObjectName(QStringLiteral("chkFocus"));
    chkHonderdtallen = new QCheckBox(this);
    chkHonderdtallen->setObjectName(QStringLiteral("chkHonderdtallen"));
    chkControle = new QCheckBox(QStringLiteral("Controleregel tonen"), this);
    chkControle->setObjectName(QStringLiteral("chkControle"));

    btnControle = knop(QStringLiteral("btnControle"), QStringLiteral("Wis"));
    lblControle = label(QStringLiteral("lblControle"), QStringLiteral("Controleregel"));
    btnVerplaatsregels[0] = knop(QStringLiteral("btnVerplaatsregels_0"), QStringLiteral("\u2191"));
    btnVerplaatsregels[0]->setToolTip(QStringLiteral("Verplaats scores een rij omhoog"));
    btnVerplaatsregels[1] = knop(QStringLiteral("btnVerplaatsregels_1"), QStringLiteral("\u2193"));
    btnVerplaatsregels[1]->setToolTip(QStringLiteral("Verplaats scores een rij omlaag"));
    btnNotitie = knop(QStringLiteral("btnNotitie"), QStringLiteral("Notitie secretariaat"));
    btnHelp = knop(QStringLiteral("btnHelp"), QStringLiteral("Help"));
    btnOK = knop(QStringLiteral("btnOK"), QStringLiteral("&OK"));
    btnCancel = knop(QStringLiteral("btnCancel"), QStringLiteral("&Annuleren"));

    // Values typed go to the model as they change, as the boxes' Change events do.
    for (int i = 0; i <= Model::MAX_JURY; ++i) {
        connect(txtAftrek[size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (!bijwerken_)
                model.txtAftrek[size_t(i)] = t;
        });
        connect(txtAftrekPerc[size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (!bijwerken_)
                model.txtAftrekPerc[size_t(i)] = t;
        });
        connect(txtTotaal[size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (bijwerken_)
                return;
            model.zet_txtTotaal(i, t);
            toon();
        });
    }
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
    connect(grdScores, &FlexGridView::RowColChange, this, [this] {
        model.toon_toelichting();
        toon();
    });
    connect(grdControle, &FlexGridView::KeyDown, this, [this](int& KeyCode, int Shift) {
        model.grdControle_KeyDown(KeyCode, Shift);
        na_gebeurtenis();
    });
    connect(grdControle, &FlexGridView::KeyPress, this, [this](int& KeyAscii) {
        model.grdControle_KeyPress(KeyAscii);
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
    connect(chkControle, &QCheckBox::clicked, this, [this](bool aan) {
        model.chkControle_Click(aan ? 1 : 0);
        plaats_controleregel();
        na_gebeurtenis();
    });
    connect(btnControle, &QPushButton::clicked, this, [this] {
        model.btnControle_Click();
        na_gebeurtenis();
    });
    for (int k = 0; k < 2; ++k)
        connect(btnVerplaatsregels[size_t(k)], &QPushButton::clicked, this, [this, k] {
            model.btnVerplaatsregels_Click(k);
            na_gebeurtenis();
        });
    connect(btnNotitie, &QPushButton::clicked, this, &frmRekenmachineDressuur::btnNotitie_Click);
    connect(btnHelp, &QPushButton::clicked, this, [this] { model.btnHelp_Click(); });
    connect(btnOK, &QPushButton::clicked, this, &frmRekenmachineDressuur::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmRekenmachineDressuur::btnCancel_Click);

    // Tab order of the entry: the marks, each judge's boxes, then the control line and OK.
    QWidget* vorige = grdScores;
    for (int i = 1; i <= Model::MAX_JURY; ++i)
        for (QWidget* w : std::initializer_list<QWidget*>{txtAftrek[size_t(i)], txtSubtotaal[size_t(i)], txtAftrekPerc[size_t(i)],
                                                          txtTotaal[size_t(i)], txtPercentage[size_t(i)]}) {
            QWidget::setTabOrder(vorige, w);
            vorige = w;
        }
    for (QWidget* w : std::initializer_list<QWidget*>{btnControle, grdControle, btnOK}) {
        QWidget::setTabOrder(vorige, w);
        vorige = w;
    }
}

void frmRekenmachineDressuur::plaats_controls()
{
    setWindowTitle(model.Caption);
    const int jury = model.aantal_juryleden;
    const int breedte = model.grid_breedte();
    const int links = grid_links_;
    twips::plaats(*grdGewichten, links, scores_boven_ - 360, breedte, rijhoogte + 15);
    const int scores_hoogte = rijhoogte * (jury + 1) + 15;
    twips::plaats(*grdScores, links, scores_boven_, breedte, scores_hoogte);

    int y = scores_boven_ + 225;
    for (int j = 1; j <= Model::MAX_JURY; ++j, y += vakhoogte) {
        twips::plaats(*lblJury[size_t(j)], 120, y + 45, links - 240, 195);
        lblJury[size_t(j)]->setVisible(j <= jury);
        twips::plaats(*Textaaa[size_t(j)], links + breedte + 15, y, 60, vakhoogte);
    }

    // The judge panel: a column per box kind, those of the percentage deduction only when the test has one.
    int x = links + breedte + 120;
    const std::array<Vakken*, 5> kolommen{&txtAftrek, &txtSubtotaal, &txtAftrekPerc, &txtTotaal, &txtPercentage};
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

    twips::plaats(*lblNaam, 120, 120, 1, 255);
    twips::plaats(*lblProefID, binnenbreedte - 120 - 3600, 120, 3600, 255);
    lblNaam->setFixedWidth(twips::to_pixels(std::max(binnenbreedte - 120 - 3600 - 240 - 120, 600)));
    twips::plaats(*fraToelichting, 120, 420, binnenbreedte - 240, 600);
    twips::plaats(*lblToelichting, 120, 210, binnenbreedte - 240 - 240, 360);

    const int onder = scores_boven_ + std::max(scores_hoogte, 225 + jury * vakhoogte);
    twips::plaats(*btnVerplaatsregels[0], 120, scores_boven_ + 225 + jury * vakhoogte + 60, 360, 300);
    twips::plaats(*btnVerplaatsregels[1], 540, scores_boven_ + 225 + jury * vakhoogte + 60, 360, 300);
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("lblBackspace")))
        twips::plaats(*l, 960, scores_boven_ + 225 + jury * vakhoogte + 105, 1800, 225);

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

    resize(twips::to_pixels(binnenbreedte), height());
    if (parentWidget())
        move(pos().x(), parentWidget()->y() + twips::to_pixels(rekenmachinekader::onder_hoofdvenster));
}

void frmRekenmachineDressuur::plaats_controleregel()
{
    int y = twips::from_pixels(txtEindtotaal2->y() + txtEindtotaal2->height()) + 120 + 360;
    const bool zichtbaar = model.controleregel_zichtbaar();
    const int binnenbreedte = twips::from_pixels(width());
    if (zichtbaar) {
        twips::plaats(*btnControle, 120, y, 600, 300);
        twips::plaats(*lblControle, 780, y + 30, 1000, 225);
        twips::plaats(*grdControle, grid_links_, y, model.grid_breedte(), rijhoogte + 15);
        twips::plaats(*Textaaa[0], grid_links_ + model.grid_breedte() + 15, y, 60, vakhoogte);
        const std::array<QLineEdit*, 5> vakken{txtAftrek[0], txtSubtotaal[0], txtAftrekPerc[0], txtTotaal[0], txtPercentage[0]};
        for (size_t k = 0; k < vakken.size(); ++k)
            vakken[k]->move(vakken[k]->x(), twips::to_pixels(y));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{btnControle, lblControle, grdControle, Textaaa[0], txtAftrek[0],
                                                      txtTotaal[0], txtPercentage[0]})
        w->setVisible(zichtbaar);
    txtSubtotaal[0]->setVisible(zichtbaar && model.procentaftrek);
    txtAftrekPerc[0]->setVisible(zichtbaar && model.procentaftrek);
    if (zichtbaar)
        y += 840;

    const int hoogte = rekenmachinevenster::plaats_knoprij(btnCancel, btnOK, btnNotitie, btnHelp, binnenbreedte, y);
    resize(width(), twips::to_pixels(y + hoogte + 120));
}

// Copies the model into the widgets; the widgets' own change handlers stay quiet meanwhile.
void frmRekenmachineDressuur::toon()
{
    bijwerken_ = true;
    const bool totalen = model.totalen_invoeren();
    for (int i = 0; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        zet_tekst(txtAftrek[s], model.txtAftrek[s]);
        zet_tekst(txtSubtotaal[s], model.txtSubtotaal[s]);
        zet_tekst(txtAftrekPerc[s], model.txtAftrekPerc[s]);
        zet_tekst(txtTotaal[s], model.txtTotaal[s]);
        zet_tekst(txtPercentage[s], model.txtPercentage[s]);
        if (lblJury[s])
            lblJury[s]->setText(model.lblJury[s]);
        // Open boxes take typing and are tab stops; locked ones show the 3-D light colour.
        const auto modus = [&](QLineEdit* vak, bool open, bool rood) {
            vak->setReadOnly(!open);
            vak->setFocusPolicy(open ? Qt::StrongFocus : Qt::ClickFocus);
            zet_kleur(vak, rood ? Model::LICHTROOD : open ? vbcolor::vbWindowBackground : vbcolor::vb3DLight);
        };
        const bool controle = i == 0;
        const auto& rood = model.controlevak_rood;
        modus(txtAftrek[s], !totalen, controle && rood.aftrek);
        modus(txtSubtotaal[s], false, controle && rood.subtotaal);
        modus(txtAftrekPerc[s], !totalen, controle && rood.aftrekperc);
        modus(txtTotaal[s], totalen, controle && rood.totaal);
        modus(txtPercentage[s], false, controle && rood.percentage);
    }
    grdScores->setEnabled(!totalen);
    grdScores->setFocusPolicy(totalen ? Qt::NoFocus : Qt::StrongFocus);
    grdGewichten->setEnabled(!totalen);
    grdGewichten->setFocusPolicy(totalen ? Qt::NoFocus : Qt::StrongFocus);
    grdControle->setEnabled(!totalen);
    btnControle->setEnabled(!totalen);

    zet_tekst(txtEindtotaal1, model.txtEindtotaal1);
    zet_tekst(txtEindtotaal2, model.txtEindtotaal2);
    lblEindtotaal1->setText(model.lblEindtotaal1);
    lblEindtotaal2->setText(model.lblEindtotaal2);
    lblEindGemiddelde->setText(model.lblEindGemiddelde);
    lblEindPercentage->setText(model.lblEindPercentage);
    lblNaam->setText(model.lblNaam);
    lblProefID->setText(model.lblProefID);
    lblToelichting->setText(model.lblToelichting);
    grdGewichten->setToolTip(model.grdGewichten_ToolTipText);
    // The stored note may end in the detail string's terminator; the box never shows it.
    QString notitie = model.txtAlgemeneNotitie;
    notitie.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (txtAlgemeneNotitie->toPlainText() != notitie)
        txtAlgemeneNotitie->setPlainText(notitie);
    chkFocus->setChecked(model.chkFocus == 1);
    chkHonderdtallen->setChecked(model.chkHonderdtallen == 1);
    chkHonderdtallen->setText(model.chkHonderdtallen_Caption);
    chkHonderdtallen->setVisible(model.chkHonderdtallen_Visible);
    chkControle->setChecked(model.chkControle == 1);
    bijwerken_ = false;
}

void frmRekenmachineDressuur::na_gebeurtenis()
{
    toon();
    neem_focus();
}

void frmRekenmachineDressuur::neem_focus()
{
    if (!model.focus)
        return;
    const Model::Focus doel = *model.focus;
    model.focus.reset();
    const size_t i = size_t(std::clamp(doel.index, 0, Model::MAX_JURY));
    QWidget* w = nullptr;
    switch (doel.doel) {
    case Model::Doel::grdScores: w = grdScores; break;
    case Model::Doel::grdControle: w = grdControle; break;
    case Model::Doel::Textaaa: w = Textaaa[i]; break;
    case Model::Doel::txtAftrek: w = txtAftrek[i]; break;
    case Model::Doel::txtAftrekPerc: w = txtAftrekPerc[i]; break;
    case Model::Doel::txtTotaal: w = txtTotaal[i]; break;
    case Model::Doel::btnControle: w = btnControle; break;
    case Model::Doel::btnOK: w = btnOK; break;
    }
    // A hidden or disabled control cannot take the focus; the move is then skipped.
    if (w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

bool frmRekenmachineDressuur::deductietoets(QLineEdit* vak, int index, bool perc, int ascii)
{
    int k = ascii;
    if (perc)
        model.txtAftrekPerc_KeyPress(index, k);
    else
        model.txtAftrek_KeyPress(index, k);
    if (k == ascii && k != 0)
        return false;
    if (k != 0 && !vak->isReadOnly())
        vak->insert(QString(QChar(k)));
    na_gebeurtenis();
    return true;
}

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
    if (k == ascii && k != 0)
        return false;
    na_gebeurtenis();
    return true;
}

bool frmRekenmachineDressuur::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && object == grdGewichten->viewport()) {
        model.grdGewichten_MouseMove(grdGewichten->MouseCol());
        grdGewichten->setToolTip(model.grdGewichten_ToolTipText);
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(object, event);
    const auto* toets = static_cast<QKeyEvent*>(event);
    const int code = vbkeys::key_code(*toets);
    if (event->type() == QEvent::KeyPress && code == vbkeys::vbKeyF1) {
        model.btnHelp_Click();
        return true;
    }
    for (int i = 0; i <= Model::MAX_JURY; ++i) {
        const size_t s = size_t(i);
        const bool aftrek = object == txtAftrek[s], perc = object == txtAftrekPerc[s];
        if (event->type() == QEvent::KeyRelease) {
            if (toets->isAutoRepeat())
                continue;
            if (aftrek || perc) {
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
        const int ascii = vbkeys::key_ascii(*toets);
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
    if (rekenmachinevenster::enter_op_knop(object, *toets))
        return true;
    return QDialog::eventFilter(object, event);
}

void frmRekenmachineDressuur::btnOK_Click()
{
    if (model.opslag(true))
        accept();
}

void frmRekenmachineDressuur::btnCancel_Click()
{
    reject();
}

void frmRekenmachineDressuur::btnNotitie_Click()
{
    rekenmachinevenster::bewerk_notitie(*this, [this] { model.btnNotitie_Click_voor(); },
                                        [this] { model.btnNotitie_Click_na(); });
    toon();
}

void frmRekenmachineDressuur::open_voor_huidige_inschrijving(QWidget* eigenaar)
{
    frmRekenmachineDressuur venster(eigenaar);
    Ui::instance().show_modal(venster);
}

void frmRekenmachineDressuur::registreer()
{
    frmRekenmachineDressuurModel::registreer();
}
