/*
 * Builds the dialog that edits the logo and page margins used for start lists and results, and
 * keeps it in step with frmOpmaakStartUitModel, which does the loading, validating and saving. The
 * constructor places each widget by twips, connects the buttons, then runs the model's Form_Load
 * and copies its fields into the widgets with naar_venster. The edited texts flow back into the
 * model only through naar_model before the model's OK handler runs. The logo box is the exception:
 * the browse button and leaving the box both push its text to the model at once and recolour it
 * from the model's background colour.
 */
#include "publication/ui/frmOpmaakStartUit.h"

#include "platform/Twips.h"
#include "platform/VbKeys.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Creates a child widget of type T, names it so it can be found by object name, and places it with
// twips coordinates converted by twips::plaats.
template <typename T>
T* maak(QWidget* ouder, const char* naam, double links, double boven, double breedte, double hoogte)
{
    auto* control = new T(ouder);
    control->setObjectName(QString::fromLatin1(naam));
    twips::plaats(*control, links, boven, breedte, hoogte);
    return control;
}

// Labels always get a fixed height of 285 twips, so only the left, top and width vary per call.
QLabel* label(QWidget* ouder, const QString& tekst, double links, double boven, double breedte)
{
    auto* l = new QLabel(tekst, ouder);
    twips::plaats(*l, links, boven, breedte, 285);
    return l;
}

} // namespace

// The widgets must all exist before the connections are made and before naar_venster, which writes
// into every one of them. Form_Load therefore runs last, just before its values are copied in.
frmOpmaakStartUit::frmOpmaakStartUit(QWidget* eigenaar)
    : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmOpmaakStartUit"));
    setFixedSize(twips::to_pixels(9300), twips::to_pixels(4650));

    sevFrame5 = maak<QGroupBox>(this, "sevFrame5", 120, 120, 9060, 1935);
    sevFrame5->setTitle(QStringLiteral("Algemeen logo voor direct afdrukken, Excel en tekstverwerker (afbeelding)"));
    label(sevFrame5, QStringLiteral("Afbeelding"), 180, 420, 1200);
    txtLogo = maak<QLineEdit>(sevFrame5, "txtLogo", 1440, 390, 6900, 315);
    btnLogo = maak<QPushButton>(sevFrame5, "btnLogo", 8400, 390, 420, 315);
    btnLogo->setText(QStringLiteral("..."));
    label(sevFrame5, QStringLiteral("Hoogte "), 180, 840, 1200);
    txtLogoHoogte = maak<QLineEdit>(sevFrame5, "txtLogoHoogte", 1440, 810, 720, 315);
    label(sevFrame5, QStringLiteral("mm   (indien niets ingevuld wordt het logo paginabreed afgedrukt) "), 2220, 840, 6700);
    label(sevFrame5, QStringLiteral("Positie van het logo"), 180, 1320, 1800);
    // Each of the three buttons sits 1500 twips right of the previous one. For example, i = 2
    // gives a left edge of 2040 + 3000 = 5040.
    const char* posities[] = {"links", "gecentreerd", "rechts"};
    for (int i = 0; i < 3; ++i) {
        optLogoPositie[size_t(i)] = maak<QRadioButton>(sevFrame5, "optLogoPositie", 2040 + i * 1500, 1290, 1440, 315);
        optLogoPositie[size_t(i)]->setText(QString::fromLatin1(posities[i]));
    }

    sevFrame1 = maak<QGroupBox>(this, "sevFrame1", 120, 2160, 9060, 1695);
    sevFrame1->setTitle(QStringLiteral("Marges voor direct afdrukken en tekstverwerker"));
    struct Marge {
        QLineEdit** vak;
        const char* naam;
        const char* tekst;
        double links, boven;
    };
    // The four margin boxes share one layout. The caption is at `links`, the box at links + 960
    // and "mm" at links + 1740, all 30 twips lower than the box top except the box itself. For
    // "Links" at 3180 this gives a box at 4140 and "mm" at 4920.
    const Marge marges[] = {
        {&txtBovenMarge, "txtBovenMarge", "Boven", 180, 420},
        {&txtOnderMarge, "txtOnderMarge", "Onder", 180, 900},
        {&txtLinkerMarge, "txtLinkerMarge", "Links", 3180, 420},
        {&txtRechterMarge, "txtRechterMarge", "Rechts", 3180, 900},
    };
    for (const Marge& m : marges) {
        label(sevFrame1, QString::fromLatin1(m.tekst), m.links, m.boven + 30, 900);
        *m.vak = maak<QLineEdit>(sevFrame1, m.naam, m.links + 960, m.boven, 720, 315);
        label(sevFrame1, QStringLiteral("mm"), m.links + 1740, m.boven + 30, 400);
    }

    btnOK = maak<QPushButton>(this, "btnOK", 5460, 4020, 1215, 375);
    btnOK->setText(QStringLiteral("&OK"));
    btnCancel = maak<QPushButton>(this, "btnCancel", 6780, 4020, 1215, 375);
    btnCancel->setText(QStringLiteral("&Annuleren"));
    btnHelp = maak<QPushButton>(this, "btnHelp", 8100, 4020, 1080, 375);
    btnHelp->setText(QStringLiteral("?"));
    // Makes Enter in any box press OK, which goes through btnOK_Click and so through naar_model.
    btnOK->setDefault(true);

    connect(btnOK, &QPushButton::clicked, this, &frmOpmaakStartUit::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Help needs no widget state, so it goes straight to the model without syncing the boxes
    // first.
    connect(btnHelp, &QPushButton::clicked, this, [this] { model.btnHelp_Click(); });
    connect(btnLogo, &QPushButton::clicked, this, &frmOpmaakStartUit::btnLogo_Click);
    // The filter lets eventFilter see the logo box losing focus.
    txtLogo->installEventFilter(this);

    model.Form_Load();
    naar_venster();
}

void frmOpmaakStartUit::naar_venster()
{
    setWindowTitle(model.Caption);
    txtLogo->setText(model.txtLogo);
    txtLogoHoogte->setText(model.txtLogoHoogte);
    txtBovenMarge->setText(model.txtBovenMarge);
    txtOnderMarge->setText(model.txtOnderMarge);
    txtLinkerMarge->setText(model.txtLinkerMarge);
    txtRechterMarge->setText(model.txtRechterMarge);
    // The model's position value is used directly as an index into the three buttons, so it must
    // be 0, 1 or 2.
    optLogoPositie[size_t(model.optLogoPositie)]->setChecked(true);
    kleur_logo();
}

void frmOpmaakStartUit::naar_model()
{
    model.txtLogo = txtLogo->text();
    model.txtLogoHoogte = txtLogoHoogte->text();
    model.txtBovenMarge = txtBovenMarge->text();
    model.txtOnderMarge = txtOnderMarge->text();
    model.txtLinkerMarge = txtLinkerMarge->text();
    model.txtRechterMarge = txtRechterMarge->text();
    // The buttons share one group box and so are mutually exclusive. If none is checked, the model
    // keeps its previous position.
    for (int i = 0; i < 3; ++i)
        if (optLogoPositie[size_t(i)]->isChecked())
            model.optLogoPositie = int16_t(i);
}

void frmOpmaakStartUit::kleur_logo()
{
    // Only the Base role is changed, so the box keeps its other colours and only its editing
    // background follows the model.
    QPalette palet = txtLogo->palette();
    palet.setColor(QPalette::Base, model.txtLogo_BackColor);
    txtLogo->setPalette(palet);
}

void frmOpmaakStartUit::btnOK_Click()
{
    // The model must see the typed texts before it saves, so naar_model comes first. accept closes
    // the dialog only after the model's handler returns.
    naar_model();
    model.btnOK_Click();
    accept();
}

void frmOpmaakStartUit::btnLogo_Click()
{
    // Passes the typed path to the model so that the browse starts from it. The model may replace
    // it, so the result is written back and recoloured.
    model.txtLogo = txtLogo->text();
    model.btnLogo_Click(this);
    txtLogo->setText(model.txtLogo);
    kleur_logo();
}

void frmOpmaakStartUit::keyPressEvent(QKeyEvent* event)
{
    // Only F1 goes to the model. Every other key falls through to QDialog so that Escape and Enter
    // keep their default dialog behaviour.
    const int KeyCode = vbkeys::key_code(*event);
    if (KeyCode == vbkeys::vbKeyF1) {
        model.Form_KeyDown(int16_t(KeyCode), int16_t(vbkeys::shift_state(event->modifiers())));
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmOpmaakStartUit::eventFilter(QObject* object, QEvent* event)
{
    // Leaving the logo box recolours it, as its validation did.
    if (object == txtLogo && event->type() == QEvent::FocusOut) {
        // The box text is copied first because txtLogo_Validate works on the model's copy, not on
        // the widget.
        model.txtLogo = txtLogo->text();
        model.txtLogo_Validate();
        kleur_logo();
    }
    return QDialog::eventFilter(object, event);
}
