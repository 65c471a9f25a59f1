/*
 * Builds the HTML options dialog at fixed twips positions and keeps `frmOpmaakHTMLModel` and the
 * widgets in step. The model is loaded in the constructor and copied into the widgets by
 * `naar_venster`. Each handler copies the text it needs into the model, calls the model, and
 * copies the result back; the file boxes are then recoloured from the model's colours. The editor
 * view works on the model's `HtmlEditor`, whose command state sets the 19 toolbar buttons.
 * `tabvolgorde` fixes the tab order, and its positions are the indices that `controls`,
 * `actieve_tabindex` and `geef_focus` use.
 */
#include "publication/ui/frmOpmaakHTML.h"

#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "platform/VbKeys.h"
#include "platform/ui/HtmlEditorView.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Creates the control as a child of `ouder`, names it, and places it in twips.
template <typename T>
T* maak(QWidget* ouder, const char* naam, double links, double boven, double breedte, double hoogte)
{
    auto* control = new T(ouder);
    control->setObjectName(QString::fromLatin1(naam));
    twips::plaats(*control, links, boven, breedte, hoogte);
    return control;
}

// A label wraps only when it is taller than one line of 285 twips.
QLabel* label(QWidget* ouder, const QString& tekst, double links, double boven, double breedte, double hoogte = 285)
{
    auto* l = new QLabel(tekst, ouder);
    twips::plaats(*l, links, boven, breedte, hoogte);
    l->setWordWrap(hoogte > 285);
    return l;
}

// Every frame has left edge 120 and width 9360.
QGroupBox* kader(QWidget* ouder, const char* naam, const QString& titel, double boven, double hoogte)
{
    auto* k = maak<QGroupBox>(ouder, naam, 120, boven, 9360, hoogte);
    k->setTitle(titel);
    return k;
}

// Sets the Base colour, which is the background of an input box.
void kleur(QWidget* control, const QColor& achtergrond)
{
    QPalette palet = control->palette();
    palet.setColor(QPalette::Base, achtergrond);
    control->setPalette(palet);
}

// What the toolbar buttons show in place of their pictures.
constexpr const char* knopteksten[19] = {"\u21B6", "\u21B7", "B", "U", "I", "x\u00B2", "x\u2082", "@", "\u2022", "1.",
                                          "A", "ab", "\u2190", "\u2194", "\u2192", "\u2261", "\u00AB", "\u00BB", "S"};

// The side of each toolbar button, in twips.
constexpr double knopmaat = 360;

} // namespace

frmOpmaakHTML::frmOpmaakHTML(QWidget* eigenaar)
    : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmOpmaakHTML"));
    setFixedSize(twips::to_pixels(9600), twips::to_pixels(9120));

    fraToelichting = kader(this, "fraToelichting", QStringLiteral("Toelichting"), 60, 1020);
    lblToelichting = label(fraToelichting, QString(), 180, 240, 9000, 720);
    lblToelichting->setObjectName(QStringLiteral("lblToelichting"));

    fraStylesheet = kader(this, "fraStylesheet", QStringLiteral("Stylesheet en logo"), 1140, 1560);
    label(fraStylesheet, QStringLiteral("Stylesheet"), 180, 300, 1300);
    txtCSS = maak<QLineEdit>(fraStylesheet, "txtCSS", 1500, 270, 7200, 315);
    btnCSS = maak<QPushButton>(fraStylesheet, "btnCSS", 8760, 270, 420, 315);
    label(fraStylesheet,
          QStringLiteral("Standaard wordt er in de Header van het HTML-bestand verwezen naar de styleheet \"hippodar.css\"."),
          1500, 630, 7680, 480);
    label(fraStylesheet, QStringLiteral("Logo"), 180, 1170, 1300);
    txtLogo = maak<QLineEdit>(fraStylesheet, "txtLogo", 1500, 1140, 7200, 315);
    btnLogo = maak<QPushButton>(fraStylesheet, "btnLogo", 8760, 1140, 420, 315);

    fraSjabloon = kader(this, "fraSjabloon", QStringLiteral("HTML-sjabloon"), 2760, 1440);
    label(fraSjabloon,
          QStringLiteral("In plaats van een verwijzing naar een stylesheet kan er ook een HTML-sjabloon gebruikt worden. "
                         "Dit is een HTML bestand dat als basis gebruikt wordt en waarin de code  <!--##tabel##--> "
                         "vervangen wordt door een tabel met gegevens."),
          180, 270, 9000, 660)
        ->setTextFormat(Qt::PlainText);
    label(fraSjabloon, QStringLiteral("HTML-Sjabloon"), 180, 1020, 1300);
    txtSjabloon = maak<QLineEdit>(fraSjabloon, "txtSjabloon", 1500, 990, 7200, 315);
    btnSjabloon = maak<QPushButton>(fraSjabloon, "btnSjabloon", 8760, 990, 420, 315);
    for (QPushButton* knop : {btnCSS, btnLogo, btnSjabloon})
        knop->setText(QStringLiteral("..."));

    fraTekst = kader(this, "fraTekst", QStringLiteral("Inleidende tekst"), 4260, 2760);
    picBack = maak<QFrame>(fraTekst, "picBack", 180, 690, 9000, 1920);
    picBack->setFrameShape(QFrame::Box);
    wbrTekst = new HtmlEditorView(model.wbrTekst, fraTekst);
    wbrTekst->setObjectName(QStringLiteral("wbrTekst"));
    wbrTekst->setFrameShape(QFrame::NoFrame);
    // The editor sits 15 twips inside the border of `picBack`, so that border stays visible around
    // it.
    twips::plaats(*wbrTekst, 180 + 15, 690 + 15, 9000 - 30, 1920 - 30);
    // The width is 19 buttons plus a border: 19 * 360 + 30 = 6870 twips by 390 twips.
    containerOpmaakHTML = maak<QFrame>(this, "containerOpmaakHTML", 0, 0, 19 * knopmaat + 30, knopmaat + 30);
    for (int i = 0; i < 19; ++i) {
        const auto& opdracht = codeHTMLwysiwyg::werkbalk[size_t(i)];
        // All buttons share one object name; the index captured in the click handler tells them
        // apart.
        QPushButton* knop = maak<QPushButton>(containerOpmaakHTML, "btnOpmaakHTML", 15 + i * knopmaat, 15, knopmaat, knopmaat);
        knop->setText(QString::fromUtf8(knopteksten[i]));
        knop->setToolTip(QString::fromUtf8(opdracht.tooltip));
        // The editor keeps its caret and selection while a button is clicked.
        knop->setFocusPolicy(Qt::NoFocus);
        QFont font = knop->font();
        font.setBold(i == 2);
        font.setUnderline(i == 3);
        font.setItalic(i == 4);
        font.setStrikeOut(i == 18);
        knop->setFont(font);
        connect(knop, &QPushButton::clicked, this, [this, i] { model.btnOpmaakHTML_Click(i); });
        btnOpmaakHTML[size_t(i)] = knop;
    }
    // The toolbar stays hidden until `plaats_werkbalk` places it.
    containerOpmaakHTML->hide();

    fraNaamgeving = kader(this, "fraNaamgeving", QStringLiteral("Naamgeving van de bestanden"), 7080, 1380);
    for (int i = 0; i < 3; ++i)
        optNaamgeving[size_t(i)] = maak<QRadioButton>(fraNaamgeving, "optNaamgeving", 180, 270 + i * 330, i == 2 ? 1500 : 7000, 285);
    txtVasteNaam = maak<QLineEdit>(fraNaamgeving, "txtVasteNaam", 1740, 900, 3000, 315);
    label(fraNaamgeving, QStringLiteral(".html"), 4800, 930, 800);

    // Has the same place and size as `fraNaamgeving`; the model's visibility flags decide what is
    // shown.
    fraRefresh = kader(this, "fraRefresh", QString(), 7080, 1380);
    label(fraRefresh, QStringLiteral("Bij handmatige upload"), 180, 330, 3000);
    txtBulkRefresh = maak<QLineEdit>(fraRefresh, "txtBulkRefresh", 3240, 300, 720, 315);
    label(fraRefresh, QStringLiteral("seconden"), 4020, 330, 1200);
    label(fraRefresh, QStringLiteral("Bij automatische (live) upload"), 180, 750, 3000);
    txtLiveRefresh = maak<QLineEdit>(fraRefresh, "txtLiveRefresh", 3240, 720, 720, 315);
    label(fraRefresh, QStringLiteral("seconden"), 4020, 750, 1200);

    btnOK = maak<QPushButton>(this, "btnOK", 5820, 8580, 1215, 375);
    btnOK->setText(QStringLiteral("&OK"));
    btnCancel = maak<QPushButton>(this, "btnCancel", 7140, 8580, 1215, 375);
    btnCancel->setText(QStringLiteral("&Annuleren"));
    btnHelp = maak<QPushButton>(this, "btnHelp", 8460, 8580, 1020, 375);
    btnHelp->setText(QStringLiteral("?"));
    btnOK->setDefault(true);

    // A widget's position in this list is its tab index in `controls`, `actieve_tabindex` and
    // `geef_focus`.
    tabvolgorde = {txtCSS, btnCSS, txtLogo, btnLogo, txtSjabloon, btnSjabloon, wbrTekst, optNaamgeving[0],
                   optNaamgeving[1], optNaamgeving[2], txtVasteNaam, txtBulkRefresh, txtLiveRefresh, btnOK,
                   btnCancel, btnHelp};
    for (size_t i = 1; i < tabvolgorde.size(); ++i)
        setTabOrder(tabvolgorde[i - 1], tabvolgorde[i]);

    connect(btnOK, &QPushButton::clicked, this, &frmOpmaakHTML::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        model.btnCancel_Click();
        reject();
    });
    connect(btnHelp, &QPushButton::clicked, this, [this] { model.btnHelp_Click(); });
    // On a click: the typed text goes to the model, the handler runs with the dialog as owner, its
    // text comes back, and the boxes are recoloured. The box also gets the event filter, so
    // leaving it recolours it.
    const auto bestandsknop = [this](QPushButton* knop, QLineEdit* vak, void (frmOpmaakHTMLModel::*handler)(QWidget*),
                                     QString frmOpmaakHTMLModel::*tekst) {
        connect(knop, &QPushButton::clicked, this, [this, vak, handler, tekst] {
            model.*tekst = vak->text();
            (model.*handler)(this);
            vak->setText(model.*tekst);
            kleur_vakken();
        });
        vak->installEventFilter(this);
    };
    bestandsknop(btnCSS, txtCSS, &frmOpmaakHTMLModel::btnCSS_Click, &frmOpmaakHTMLModel::txtCSS);
    bestandsknop(btnLogo, txtLogo, &frmOpmaakHTMLModel::btnLogo_Click, &frmOpmaakHTMLModel::txtLogo);
    bestandsknop(btnSjabloon, txtSjabloon, &frmOpmaakHTMLModel::btnSjabloon_Click, &frmOpmaakHTMLModel::txtSjabloon);
    filter(txtBulkRefresh, &frmOpmaakHTMLModel::txtBulkRefresh_KeyPress, &frmOpmaakHTMLModel::txtBulkRefresh);
    filter(txtLiveRefresh, &frmOpmaakHTMLModel::txtLiveRefresh_KeyPress, &frmOpmaakHTMLModel::txtLiveRefresh);
    filter(txtVasteNaam, &frmOpmaakHTMLModel::txtVasteNaam_KeyPress, &frmOpmaakHTMLModel::txtVasteNaam);

    wbrTekst->onGotFocus = [this] {
        // The toolbar is placed only when the model returns true.
        if (model.wbrTekst_GotFocus())
            plaats_werkbalk();
    };
    wbrTekst->onKeyDown = [this] { model.wbrDocument_onKeyDown(); };
    // The model gets the dialog itself as the `Formulier`, so it can reach `controls` and the
    // focus methods.
    wbrTekst->onKeyUp = [this] { model.wbrDocument_onKeyUp(*this); };
    wbrTekst->onContextMenu = [this] { return model.wbrDocument_onContextMenu(); };
    // The model updates the button state first, then the buttons are redrawn from it.
    connect(&model.wbrTekst, &HtmlEditor::CommandStateChange, this, [this] {
        model.wbrTekst_CommandStateChange();
        toon_knoppen();
    });

    model.Form_Load();
    naar_venster();
}

// The view works on the model's document, which goes before the widgets do.
frmOpmaakHTML::~frmOpmaakHTML()
{
    // Disconnected first, so the model's editor cannot reach this dialog while it is being torn
    // down.
    disconnect(&model.wbrTekst, nullptr, this, nullptr);
    delete wbrTekst;
}

void frmOpmaakHTML::filter(QLineEdit* vak, void (frmOpmaakHTMLModel::*handler)(int16_t&),
                           QString frmOpmaakHTMLModel::*tekst)
{
    // The model gets the box's current text. Whatever key the handler leaves in `toets` is written
    // back to the event.
    KeyEvents::of(*vak).KeyPress = [this, vak, handler, tekst](int& KeyAscii) {
        model.*tekst = vak->text();
        int16_t toets = int16_t(KeyAscii);
        (model.*handler)(toets);
        KeyAscii = toets;
    };
}

void frmOpmaakHTML::naar_venster()
{
    setWindowTitle(model.Caption);
    lblToelichting->setText(model.lblToelichting);
    txtCSS->setText(model.txtCSS);
    txtLogo->setText(model.txtLogo);
    txtSjabloon->setText(model.txtSjabloon);
    txtVasteNaam->setText(model.txtVasteNaam);
    txtBulkRefresh->setText(model.txtBulkRefresh);
    txtLiveRefresh->setText(model.txtLiveRefresh);
    for (size_t i = 0; i < optNaamgeving.size(); ++i) {
        optNaamgeving[i]->setText(model.optNaamgeving_Caption[i]);
        // An option is checked only when its index equals `optNaamgeving`, so -1 checks none.
        optNaamgeving[i]->setChecked(model.optNaamgeving == int16_t(i));
    }
    fraNaamgeving->setVisible(model.fraNaamgeving_Visible);
    fraRefresh->setVisible(model.fraRefresh_Visible);
    wbrTekst->setVisible(model.wbrTekst_Visible);
    kleur_vakken();
    toon_knoppen();
}

void frmOpmaakHTML::naar_model()
{
    model.txtCSS = txtCSS->text();
    model.txtLogo = txtLogo->text();
    model.txtSjabloon = txtSjabloon->text();
    model.txtVasteNaam = txtVasteNaam->text();
    model.txtBulkRefresh = txtBulkRefresh->text();
    model.txtLiveRefresh = txtLiveRefresh->text();
    // Stays -1 when no option is checked.
    model.optNaamgeving = -1;
    for (size_t i = 0; i < optNaamgeving.size(); ++i)
        if (optNaamgeving[i]->isChecked())
            model.optNaamgeving = int16_t(i);
}

void frmOpmaakHTML::kleur_vakken()
{
    // The stylesheet box is recoloured only when its colour is valid; the other two boxes are
    // always recoloured.
    if (model.txtCSS_BackColor.isValid())
        kleur(txtCSS, model.txtCSS_BackColor);
    kleur(txtLogo, model.txtLogo_BackColor);
    kleur(txtSjabloon, model.txtSjabloon_BackColor);
}

void frmOpmaakHTML::toon_knoppen()
{
    for (size_t i = 0; i < btnOpmaakHTML.size(); ++i) {
        btnOpmaakHTML[i]->setEnabled(model.btnOpmaakHTML[i].Enabled);
        btnOpmaakHTML[i]->setStyleSheet(
            QStringLiteral("background-color: %1").arg(vbcolor::to_qcolor(model.btnOpmaakHTML[i].BackColor).name()));
    }
}

void frmOpmaakHTML::plaats_werkbalk()
{
    // The toolbar is moved into the editor's frame, so both share coordinates. It is placed just
    // above the editor, 15 twips out from its edge.
    containerOpmaakHTML->setParent(wbrTekst->parentWidget());
    const int rand = twips::to_pixels(15);
    containerOpmaakHTML->move(wbrTekst->x() - rand, wbrTekst->y() - containerOpmaakHTML->height() - rand);
    containerOpmaakHTML->show();
    containerOpmaakHTML->raise();
}

void frmOpmaakHTML::btnOK_Click()
{
    naar_model();
    model.btnOK_Click();
    // Shows whatever text the model's OK left for the stylesheet.
    txtCSS->setText(model.txtCSS);
    accept();
}

void frmOpmaakHTML::done(int resultaat)
{
    // `accept` and `reject` both pass through `done`, so `Form_QueryUnload` runs on both of those
    // ways out.
    model.Form_QueryUnload();
    QDialog::done(resultaat);
}

void frmOpmaakHTML::keyPressEvent(QKeyEvent* event)
{
    const int KeyCode = vbkeys::key_code(*event);
    // Only F1 goes to the model; every other key keeps the normal dialog handling.
    if (KeyCode == vbkeys::vbKeyF1) {
        model.Form_KeyDown(int16_t(KeyCode), int16_t(vbkeys::shift_state(event->modifiers())));
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmOpmaakHTML::eventFilter(QObject* object, QEvent* event)
{
    // Leaving a file box recolours it, as its validation did.
    if (event->type() == QEvent::FocusOut) {
        if (object == txtCSS) {
            model.txtCSS = txtCSS->text();
            model.txtCSS_Validate();
        } else if (object == txtLogo) {
            model.txtLogo = txtLogo->text();
            model.txtLogo_Validate();
        } else if (object == txtSjabloon) {
            model.txtSjabloon = txtSjabloon->text();
            model.txtSjabloon_Validate();
        }
        // The boxes are recoloured on every focus loss that reaches this filter.
        kleur_vakken();
    }
    return QDialog::eventFilter(object, event);
}

std::vector<codeHTMLwysiwyg::Formulier::Control> frmOpmaakHTML::controls() const
{
    std::vector<Control> lijst;
    for (size_t i = 0; i < tabvolgorde.size(); ++i)
        lijst.push_back({int16_t(i), tabvolgorde[i]->isVisibleTo(this)});
    return lijst;
}

int16_t frmOpmaakHTML::actieve_tabindex() const
{
    for (size_t i = 0; i < tabvolgorde.size(); ++i)
        if (tabvolgorde[i] == focusWidget())
            return int16_t(i);
    // -1 when the focus is in none of the listed widgets.
    return -1;
}

void frmOpmaakHTML::geef_focus(size_t control)
{
    // An index past the list is ignored.
    if (control < tabvolgorde.size())
        tabvolgorde[control]->setFocus(Qt::TabFocusReason);
}
