/*
 * Builds the output options dialog from frmTekstverwerker1Model and keeps the two in step: every
 * control writes its change into the model, calls the model's handler where there is one, and then
 * vernieuw copies the whole model back into the widgets. Check boxes are made from the model's
 * named lists and kept in vakken, whose first six entries are taken as the top row and the rest as
 * the scrolled panel. Form_Load runs after all widgets exist, and vernieuw follows it so the first
 * display shows the loaded state. registreer_als_venster hands the output code a factory for the
 * modal dialog.
 */
#include "output/ui/frmTekstverwerker1.h"

#include "output/Uitvoeropties.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "platform/ui/codeScrollMouse.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <map>

namespace {

constexpr int PANELBREEDTE = 4575;
// Height in twips of every check box, option and label row of the dialog.
constexpr int VAKHOOGTE = 255;

QPushButton* maak_knop(QWidget* ouder, const QString& naam, const QString& bijschrift)
{
    auto* knop = new QPushButton(bijschrift, ouder);
    knop->setObjectName(naam);
    // No button becomes default by taking focus, so Enter always goes to btnOK, the one default
    // button set below.
    knop->setAutoDefault(false);
    return knop;
}

QLabel* maak_label(QWidget* ouder, const QString& tekst, int links, int boven, int breedte)
{
    auto* label = new QLabel(tekst, ouder);
    twips::plaats(*label, links, boven, breedte, VAKHOOGTE);
    return label;
}

} // namespace

frmTekstverwerker1::frmTekstverwerker1(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmTekstverwerker1"));
    setWindowTitle(model.Caption);
    // The layout is absolute in twips and does not reflow, so the dialog keeps this fixed size of
    // 9495 by 8055 twips.
    setFixedSize(twips::to_pixels(9495), twips::to_pixels(8055));
    // The twips of the layout are made for a small dialog font.
    QFont lettertype = font();
    lettertype.setPointSizeF(8);
    setFont(lettertype);

    Frame1 = new QGroupBox(QStringLiteral("Toelichting"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    twips::plaats(*Frame1, 120, 120, 9255, 615);
    lblToelichting = new QLabel(Frame1);
    lblToelichting->setObjectName(QStringLiteral("lblToelichting"));
    lblToelichting->setWordWrap(true);
    lblToelichting->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines of the dialog's font, descenders included.
    twips::plaats(*lblToelichting, 120, 210, 9015, 390);

    // The top row from 240 to 9375 twips: each box as wide as its caption needs in the dialog's font,
    // the room left over shared out between them, so that no caption is cut off.
    std::vector<QCheckBox*> bovenste_rij;
    // Sum of the caption widths in pixels, used to work out the room left over for the gaps.
    int nodig = 0;
    for (const frmTekstverwerker1Model::Benoemd& benoemd : model.bovenste_rij()) {
        QCheckBox* vak = maak_vinkvak(this, benoemd);
        vak->setText(benoemd.vak->Caption);
        nodig += vak->sizeHint().width();
        bovenste_rij.push_back(vak);
    }
    const int rijbreedte = twips::to_pixels(9375) - twips::to_pixels(240);
    // The spare width is shared over the gaps between boxes: six boxes needing 500 px in a 600 px
    // row get 100 / 5 = 20 px between each. Boxes wider than the row get no gap and run past its
    // end, and a single box gets none.
    const double tussenruimte =
        bovenste_rij.size() > 1 ? std::max(0, rijbreedte - nodig) / double(bovenste_rij.size() - 1) : 0;
    double x = twips::to_pixels(240);
    for (QCheckBox* vak : bovenste_rij) {
        const int breedte = vak->sizeHint().width();
        // x stays a double so fractional gaps do not build up rounding error along the row; each
        // box is rounded to the nearest pixel.
        vak->setGeometry(int(x + 0.5), twips::to_pixels(840), breedte, twips::to_pixels(VAKHOOGTE));
        x += breedte + tussenruimte;
    }

    sevFrame1 = new QGroupBox(QStringLiteral("Aantal regels per deelnemer"), this);
    sevFrame1->setObjectName(QStringLiteral("sevFrame1"));
    twips::plaats(*sevFrame1, 120, 1200, 5055, 615);
    // Number of lines per entry; clicks on this group go through the model's optAantalRegels_Click
    // instead of setting the values directly (see maak_keuzes).
    maak_keuzes<2>(optAantalRegels, model.optAantalRegels, sevFrame1, QStringLiteral("optAantalRegels"),
                   {QStringLiteral("1 regel "), QStringLiteral("2 regels")}, {{{240, 300}, {2400, 300}}}, 1800);

    frameVelden = new QGroupBox(QStringLiteral("Velden"), this);
    frameVelden->setObjectName(QStringLiteral("frameVelden"));
    twips::plaats(*frameVelden, 120, 1920, 5055, 5535);
    picHoofdcontainer = new QWidget(frameVelden);
    picHoofdcontainer->setObjectName(QStringLiteral("picHoofdcontainer"));
    // picHoofdcontainer is the fixed viewport; picContainer, its child, is moved up and down
    // inside it and is clipped by it.
    twips::plaats(*picHoofdcontainer, 120, 300, 4815, model.picHoofdcontainer_Height);
    picContainer = new QWidget(picHoofdcontainer);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    for (const frmTekstverwerker1Model::Benoemd& benoemd : model.panelvakken())
        maak_vinkvak(picContainer, benoemd);
    // panel takes vakken from its seventh entry on, so the top row must have added exactly six
    // boxes first, or vernieuw's row layout would lay out top-row boxes as panel boxes.
    panel.assign(vakken.begin() + 6, vakken.end());
    VScroll1 = new QScrollBar(Qt::Vertical, picHoofdcontainer);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // The bar covers the viewport's strip from 4560 twips, the same edge vernieuw uses as the
    // right limit of the panel boxes.
    twips::plaats(*VScroll1, 4560, 0, 255, 5055);
    // Kept above picContainer, so the moving panel is never drawn over the bar.
    VScroll1->raise();
    // Also while the thumb is dragged: tracking is on.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int waarde) {
        // Set while vernieuw calls setRange and setValue, whose valueChanged would otherwise feed
        // the model's own value back into it.
        if (vernieuwen_bezig)
            return;
        model.VScroll1.Value = waarde;
        // The model turns the bar's value into picContainer_Top; only the container is moved here,
        // without a full vernieuw.
        model.VScroll1_Change();
        twips::plaats(*picContainer, 0, model.picContainer_Top, PANELBREEDTE, model.picContainer_Height);
    });

    auto kader = [this](const QString& naam, const QString& bijschrift) {
        auto* k = new QGroupBox(bijschrift, this);
        k->setObjectName(naam);
        return k;
    };
    const std::array<QString, 2> vermelden{QStringLiteral("Wel vermelden"), QStringLiteral("Niet vermelden")};
    frameCombinatiesMetAsterisk = kader(QStringLiteral("frameCombinatiesMetAsterisk"), QStringLiteral("Combinaties met asterisk"));
    maak_keuzes<2>(optAsterisk, model.optAsterisk, frameCombinatiesMetAsterisk, QStringLiteral("optAsterisk"),
                   vermelden, {{{240, 300}, {1920, 300}}}, 1560);
    frameCombinatiesMetHC = kader(QStringLiteral("frameCombinatiesMetHC"), QStringLiteral("Combinaties/Spannen die HC rijden"));
    maak_keuzes<2>(optHC, model.optHC, frameCombinatiesMetHC, QStringLiteral("optHC"), vermelden,
                   {{{240, 300}, {1920, 300}}}, 1560);
    frameAantalCombinaties = kader(QStringLiteral("frameAantalCombinaties"),
                                   QStringLiteral("Combinaties die getoond moeten worden"));
    // The positions go by option index, not by screen order: index 4 sits above 3 and index 6
    // above 5, so the indices the model reads stay as they are while the options are shown in
    // another order.
    maak_keuzes<7>(optUitslagCombinaties, model.optUitslagCombinaties, frameAantalCombinaties,
                   QStringLiteral("optUitslagCombinaties"),
                   {QStringLiteral("Alle combinaties"), QStringLiteral("Alleen de prijswinnaars"),
                    QStringLiteral("Maximaal 3 prijswinnaars"), QStringLiteral("Alleen de \"rijdt selectie\" combinaties"),
                    QStringLiteral("Alleen de eerste prijswinnaar"), QStringLiteral("Alle combinaties in startvolgorde"),
                    QStringLiteral("Alleen de * combinaties")},
                   {{{240, 300}, {240, 540}, {240, 780}, {240, 1260}, {240, 1020}, {240, 1920}, {240, 1500}}}, 3255);

    framePrinterinstelling = kader(QStringLiteral("framePrinterinstelling"), QStringLiteral("Printerinstelling"));
    maak_label(framePrinterinstelling, QStringLiteral("papierstand:"), 240, 300, 1200);
    maak_keuzes<2>(optPrinterStand, model.optPrinterStand, framePrinterinstelling, QStringLiteral("optPrinterStand"),
                   {QStringLiteral("staand"), QStringLiteral("liggend")}, {{{1440, 300}, {2520, 300}}}, 1020);
    // The label keeps just its caption's room, so the button beside the copies has room for its own.
    maak_label(framePrinterinstelling, QStringLiteral("aantal afdrukken"), 240, 690, 1320);
    Text1 = new QLineEdit(framePrinterinstelling);
    Text1->setObjectName(QStringLiteral("Text1"));
    twips::plaats(*Text1, 1560, 660, 420, 300);
    // textEdited fires only when the user types, so vernieuw's own setText does not write back
    // into the model.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& tekst) { model.Text1 = tekst; });
    btnPrinterinstelling = maak_knop(framePrinterinstelling, QStringLiteral("btnPrinterinstelling"),
                                     QStringLiteral("Printerinstelling"));
    twips::plaats(*btnPrinterinstelling, 2040, 630, 1455, 345);
    connect(btnPrinterinstelling, &QPushButton::clicked, this, [this] {
        // The printer settings may change the model, so vernieuw shows the result afterwards.
        model.btnPrinterinstelling_Click(this);
        vernieuw();
    });

    framePapierstand = kader(QStringLiteral("framePapierstand"), QStringLiteral("Papierstand"));
    maak_label(framePapierstand, QStringLiteral("papierstand:"), 240, 300, 1200);
    maak_keuzes<2>(optPapierStand, model.optPapierStand, framePapierstand, QStringLiteral("optPapierStand"),
                   {QStringLiteral("staand"), QStringLiteral("liggend")}, {{{1440, 300}, {2520, 300}}}, 1020);

    // The long caption wraps inside the button.
    btnSavePublicatieInstellingen = maak_knop(this, QStringLiteral("btnSavePublicatieInstellingen"), QString());
    twips::plaats(*btnSavePublicatieInstellingen, 6360, 6960, 3015, 495);
    auto* bijschrift = new QLabel(btnSavePublicatieInstellingen);
    bijschrift->setObjectName(QStringLiteral("btnSavePublicatieInstellingen_Caption"));
    bijschrift->setWordWrap(true);
    bijschrift->setAlignment(Qt::AlignCenter);
    // Clicks pass through the label to the button underneath.
    bijschrift->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QVBoxLayout(btnSavePublicatieInstellingen))->addWidget(bijschrift);
    btnSavePublicatieInstellingen->layout()->setContentsMargins(4, 1, 4, 1);
    connect(btnSavePublicatieInstellingen, &QPushButton::clicked, this,
            [this] { (void)model.btnSavePublicatieInstellingen_Click(); });

    btnOpmaak = maak_knop(this, QStringLiteral("btnOpmaak"), model.btnOpmaak.Caption);
    btnOpmaakAlgemeen = maak_knop(this, QStringLiteral("btnOpmaakAlgemeen"), QStringLiteral("Algemeen"));
    btnOK = maak_knop(this, QStringLiteral("btnOK"), QStringLiteral("&OK"));
    btnCancel = maak_knop(this, QStringLiteral("btnCancel"), QStringLiteral("&Annuleren"));
    // Enter in a check box or an option confirms the choices.
    btnOK->setDefault(true);
    twips::plaats(*btnOpmaak, 2640, 7560, 1215, 375);
    twips::plaats(*btnOpmaakAlgemeen, 3960, 7560, 1215, 375);
    twips::plaats(*btnOK, 6840, 7560, 1215, 375);
    twips::plaats(*btnCancel, 8160, 7560, 1215, 375);
    connect(btnOpmaak, &QPushButton::clicked, this, [this] { model.btnOpmaak_Click(this); });
    connect(btnOpmaakAlgemeen, &QPushButton::clicked, this, [this] { model.btnOpmaakAlgemeen_Click(this); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        model.btnOK_Click();
        // The model's OK handler runs before the dialog closes, so it reads the choices as they
        // stand.
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        model.btnCancel_Click();
        reject();
    });

    codeScrollMouse::scrollmuis_aan(*this);
    // The model is filled only now that every widget exists; vernieuw then shows it, replacing
    // whatever the constructor displayed before.
    model.Form_Load();
    vernieuw();
}

QCheckBox* frmTekstverwerker1::maak_vinkvak(QWidget* ouder, const frmTekstverwerker1Model::Benoemd& benoemd)
{
    auto* vak = new QCheckBox(ouder);
    vak->setObjectName(benoemd.naam);
    // Each box is kept with its model record for vernieuw, and by its control name for lookup.
    vakken.emplace_back(benoemd.vak, vak);
    vakken_op_naam.insert(benoemd.naam, vak);
    Vinkvak* gegevens = benoemd.vak;
    // The lambda holds a pointer into the model, so the model's Vinkvak fields must stay where
    // they are for as long as the dialog lives.
    connect(vak, &QCheckBox::clicked, this, [this, gegevens](bool aan) {
        // Qt's checked state becomes the model's 0 or 1; only chkToonJuryScores also runs a model
        // handler, before vernieuw copies the whole model back into the widgets.
        gegevens->Value = aan ? 1 : 0;
        if (gegevens == &model.chkToonJuryScores)
            model.chkToonJuryScores_Click();
        vernieuw();
    });
    return vak;
}

template <size_t N>
void frmTekstverwerker1::maak_keuzes(std::array<QRadioButton*, N>& knoppen, std::array<bool, N>& waarden,
                                     QWidget* ouder, const QString& naam, const std::array<QString, N>& bijschriften,
                                     const std::array<std::pair<int, int>, N>& plaatsen, int breedte)
{
    for (size_t i = 0; i < N; ++i) {
        knoppen[i] = new QRadioButton(bijschriften[i], ouder);
        knoppen[i]->setObjectName(naam + QString::number(i));
        twips::plaats(*knoppen[i], plaatsen[i].first, plaatsen[i].second, breedte, VAKHOOGTE);
        // waarden and knoppen are captured by reference; both are members of this dialog or of its
        // model, so they outlive the connection.
        connect(knoppen[i], &QRadioButton::clicked, this, [this, &waarden, &knoppen, i] {
            // The number-of-lines group is recognised by its address and goes through the model's
            // handler; any other group marks option i and clears the rest, so clicking index 1 of
            // optAsterisk leaves {false, true}.
            if (static_cast<void*>(&knoppen) == static_cast<void*>(&optAantalRegels)) {
                model.optAantalRegels_Click(int16_t(i));
            } else {
                waarden.fill(false);
                waarden[i] = true;
            }
            vernieuw();
        });
    }
}

void frmTekstverwerker1::vernieuw()
{
    // Tells the scroll bar's valueChanged handler to ignore the changes made while the widgets are
    // being set.
    vernieuwen_bezig = true;
    setWindowTitle(model.Caption);
    // CRLF pairs in the model's text become single line breaks for the label.
    lblToelichting->setText(QString(model.lblToelichting).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    for (const auto& [gegevens, vak] : vakken) {
        vak->setText(gegevens->Caption);
        vak->setChecked(gegevens->Value == 1);
        vak->setEnabled(gegevens->Enabled);
        vak->setVisible(gegevens->Visible);
    }
    // A panel box reaches to the next box on its row, or to the scroll bar.
    std::map<int, std::vector<int>> rijen;
    for (const auto& [gegevens, vak] : panel)
        if (gegevens->Visible)
            rijen[gegevens->Top].push_back(gegevens->Left);
    for (const auto& [gegevens, vak] : panel) {
        int rechts = 4560;
        for (int links : rijen[gegevens->Top])
            if (links > gegevens->Left && links < rechts)
                rechts = links;
        // For example, a box at Left 240 with a visible neighbour at 2400 gets 2160 twips; a last
        // box at 4500 would get 60, but the floor of 240 applies.
        twips::plaats(*vak, gegevens->Left, gegevens->Top, std::max(rechts - gegevens->Left, 240), VAKHOOGTE);
    }
    // The container goes to the model's Top, which VScroll1_Change or the model's layout has set.
    twips::plaats(*picContainer, 0, model.picContainer_Top, PANELBREEDTE, model.picContainer_Height);
    VScroll1->setRange(model.VScroll1.Min, model.VScroll1.Max);
    VScroll1->setSingleStep(model.VScroll1.SmallChange);
    VScroll1->setPageStep(model.VScroll1.LargeChange);
    // The value is set after the range, so that Qt does not clamp it to the old range.
    VScroll1->setValue(model.VScroll1.Value);
    VScroll1->setEnabled(model.VScroll1.Enabled);

    const std::pair<QGroupBox*, const Kader*> kaders[] = {
        {frameCombinatiesMetAsterisk, &model.frameCombinatiesMetAsterisk},
        {frameCombinatiesMetHC, &model.frameCombinatiesMetHC},
        {frameAantalCombinaties, &model.frameAantalCombinaties},
        {framePrinterinstelling, &model.framePrinterinstelling},
        {framePapierstand, &model.framePapierstand},
    };
    for (const auto& [kader, gegevens] : kaders) {
        // The frames are placed from the model on every refresh, because the model can move or
        // hide them.
        twips::plaats(*kader, gegevens->Left, gegevens->Top, gegevens->Width, gegevens->Height);
        kader->setVisible(gegevens->Visible);
    }

    auto zet_keuzes = [](auto& knoppen, const auto& waarden) {
        // Unticking every option must not be undone by the group's exclusivity.
        for (size_t i = 0; i < knoppen.size(); ++i) {
            knoppen[i]->setAutoExclusive(false);
            knoppen[i]->setChecked(waarden[i]);
        }
        // Exclusivity comes back once every option is set, so the user's clicks keep one option
        // per group.
        for (QRadioButton* knop : knoppen)
            knop->setAutoExclusive(true);
    };
    zet_keuzes(optAantalRegels, model.optAantalRegels);
    zet_keuzes(optAsterisk, model.optAsterisk);
    zet_keuzes(optHC, model.optHC);
    zet_keuzes(optUitslagCombinaties, model.optUitslagCombinaties);
    zet_keuzes(optPrinterStand, model.optPrinterStand);
    zet_keuzes(optPapierStand, model.optPapierStand);

    // Set only when the text differs, because setText would move the cursor while the user is
    // typing.
    if (Text1->text() != model.Text1)
        Text1->setText(model.Text1);
    // The caption goes into the wrapped label inside the button, the only QLabel made as its
    // child.
    btnSavePublicatieInstellingen->findChild<QLabel*>()->setText(model.btnSavePublicatieInstellingen.Caption);
    btnSavePublicatieInstellingen->setEnabled(model.btnSavePublicatieInstellingen.Enabled);
    btnOpmaak->setText(model.btnOpmaak.Caption);
    vernieuwen_bezig = false;
}

void frmTekstverwerker1::registreer_als_venster()
{
    // The output options code opens this dialog through this factory; each call builds a fresh
    // dialog, whose constructor loads the model, and shows it modally.
    Uitvoeropties::registreer_uitvoeropties_venster([](QWidget* eigenaar) {
        frmTekstverwerker1 venster(eigenaar);
        Ui::instance().show_modal(venster);
    });
}
