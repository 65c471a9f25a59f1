/*
 * Builds the general layout dialog at fixed twips positions and moves values between its widgets
 * and `frmOpmaakAlgemeenModel`. The constructor loads the model and copies it into the widgets,
 * and only then connects the font list, so filling the list never reaches the model as a choice.
 * OK copies the widgets into the model before the model's own OK runs. Cancel only rejects the
 * dialog. A click on the explanation label goes to the model, which sets the inline-image box.
 */
#include "publication/ui/frmOpmaakAlgemeen.h"

#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Creates the control as a child of `ouder`, names it, and places it in twips. Text is set on
// every kind but `QComboBox`, which has no `setText`.
template <typename T>
T* maak(QWidget* ouder, const char* naam, const QString& tekst, double links, double boven, double breedte,
        double hoogte)
{
    auto* control = new T(ouder);
    control->setObjectName(QString::fromLatin1(naam));
    if constexpr (!std::is_same_v<T, QComboBox>)
        control->setText(tekst);
    twips::plaats(*control, links, boven, breedte, hoogte);
    return control;
}

// Every frame has the same left edge (120) and width (8340); only its top and height differ.
QGroupBox* kader(QWidget* ouder, const QString& titel, double boven, double hoogte)
{
    auto* k = new QGroupBox(titel, ouder);
    twips::plaats(*k, 120, boven, 8340, hoogte);
    return k;
}

// Turns a box into the 1 or 0 that the model fields hold.
int16_t waarde(const QCheckBox* vak) { return vak->isChecked() ? 1 : 0; }

} // namespace

frmOpmaakAlgemeen::frmOpmaakAlgemeen(QWidget* eigenaar)
    : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmOpmaakAlgemeen"));
    setWindowTitle(QStringLiteral("Opmaak | Algemeen"));
    // 8580 by 6870 twips, and the user cannot resize it.
    setFixedSize(twips::to_pixels(8580), twips::to_pixels(6870));

    QGroupBox* html = kader(this, QStringLiteral("Opties voor HTML"), 120, 1935);
    chkInlineImage = maak<QCheckBox>(html, "chkInlineImage",
                                     QStringLiteral("Afbeeldingen en srtylesheet inline plaatsen (in de HTML-bestanden)"),
                                     180, 300, 8000, 285);
    lblInlineImage = maak<QLabel>(html, "lblInlineImage",
                                  QStringLiteral("Handig wanneer de pagina's op een website worden geplaatst die geen "
                                                 "losse afbeeldingen en stylesheets toelaat."),
                                  480, 600, 7700, 480);
    lblInlineImage->setWordWrap(true);
    chkTabellijnen = maak<QCheckBox>(html, "chkTabellijnen", QStringLiteral("Tabellijnen weergeven"), 180, 1110, 8000, 285);
    chkAlleenBodycontent = maak<QCheckBox>(
        html, "chkAlleenBodycontent",
        QStringLiteral("Alleen de body content opslaan (dus alleen de HTML tussen <body> en </body>)"), 180, 1470, 8000, 285);

    QGroupBox* alle = kader(this, QStringLiteral("Opties voor direct afdrukken, tekstverwerker, Excel en  HTML"), 2160, 675);
    chkDatumTijd = maak<QCheckBox>(alle, "chkDatumTijd", QStringLiteral("Datum en tijd van publicatie vermelden"), 180, 300,
                                   8000, 285);

    QGroupBox* papier = kader(this, QStringLiteral("Opties voor direct afdrukken, tekstverwerker en Excel"), 2940, 1815);
    chkGrijzeKopregel = maak<QCheckBox>(papier, "chkGrijzeKopregel",
                                        QStringLiteral("Tabelkop van startlijsten en uitslagen een kleur geven"), 180, 300,
                                        5400, 285);
    // Its pointer is not kept; the label only names the colour button.
    maak<QLabel>(papier, "lblKleur", QStringLiteral("Kleur"), 5760, 300, 600, 285);
    btnKleur1 = maak<QPushButton>(papier, "btnKleur1", QString(), 6420, 270, 600, 345);
    chkRtfTabellijnen = maak<QCheckBox>(papier, "chkRtfTabellijnen", QStringLiteral("Tabellijnen weergeven"), 180, 780,
                                        8000, 285);
    chkEersteRegelBold = maak<QCheckBox>(
        papier, "chkEersteRegelBold",
        QStringLiteral("Wanneer er 2 regels per combinatie gebruikt worden dan de 1e regel vet afdrukken"), 180, 1200, 8000,
        285);

    QGroupBox* lettertype = kader(this, QStringLiteral("Lettertype"), 4860, 1215);
    cmbFontName = maak<QComboBox>(lettertype, "cmbFontName", QString(), 180, 360, 4200, 315);
    // Only names from the list can be chosen.
    cmbFontName->setEditable(false);
    // Sample text, shown in the font chosen in the list.
    vblabel = maak<QLabel>(lettertype, "vblabel", QStringLiteral("AB"), 4620, 300, 3000, 720);

    btnOK = maak<QPushButton>(this, "btnOK", QStringLiteral("&OK"), 4740, 6300, 1215, 375);
    btnCancel = maak<QPushButton>(this, "btnCancel", QStringLiteral("&Annuleren"), 6060, 6300, 1215, 375);
    btnHelp = maak<QPushButton>(this, "btnHelp", QStringLiteral("?"), 7380, 6300, 1080, 375);
    btnOK->setDefault(true);

    connect(btnOK, &QPushButton::clicked, this, &frmOpmaakAlgemeen::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [this] { model.btnHelp_Click(); });
    // After the model handles the click, the button is repainted with the model's colour.
    connect(btnKleur1, &QPushButton::clicked, this, [this] {
        model.btnKleur1_Click();
        toon_kleur();
    });
    // Lets `eventFilter` see mouse releases on the explanation label.
    lblInlineImage->installEventFilter(this);

    model.Form_Load();
    // Fills the font list before the signal below is connected, so `setCurrentIndex` in
    // `naar_venster` does not call `cmbFontName_Click`.
    naar_venster();
    connect(cmbFontName, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The model gets the new index before its click handler runs, then the sample is redrawn.
        model.cmbFontName_ListIndex = index;
        model.cmbFontName_Click();
        toon_voorbeeld();
    });
}

void frmOpmaakAlgemeen::naar_venster()
{
    chkInlineImage->setChecked(model.chkInlineImage == 1);
    chkTabellijnen->setChecked(model.chkTabellijnen == 1);
    chkAlleenBodycontent->setChecked(model.chkAlleenBodycontent == 1);
    chkDatumTijd->setChecked(model.chkDatumTijd == 1);
    chkGrijzeKopregel->setChecked(model.chkGrijzeKopregel == 1);
    chkRtfTabellijnen->setChecked(model.chkRtfTabellijnen == 1);
    chkEersteRegelBold->setChecked(model.chkEersteRegelBold == 1);
    cmbFontName->clear();
    cmbFontName->addItems(model.cmbFontName);
    // An index of -1 leaves no font selected.
    cmbFontName->setCurrentIndex(model.cmbFontName_ListIndex);
    toon_kleur();
    toon_voorbeeld();
}

void frmOpmaakAlgemeen::naar_model()
{
    model.chkInlineImage = waarde(chkInlineImage);
    model.chkTabellijnen = waarde(chkTabellijnen);
    model.chkAlleenBodycontent = waarde(chkAlleenBodycontent);
    model.chkDatumTijd = waarde(chkDatumTijd);
    model.chkGrijzeKopregel = waarde(chkGrijzeKopregel);
    model.chkRtfTabellijnen = waarde(chkRtfTabellijnen);
    model.chkEersteRegelBold = waarde(chkEersteRegelBold);
    model.cmbFontName_ListIndex = cmbFontName->currentIndex();
}

void frmOpmaakAlgemeen::toon_kleur()
{
    const QColor kleur = vbcolor::to_qcolor(model.btnKleur1_BackColor);
    // The colour is shown through a style sheet on the button.
    btnKleur1->setStyleSheet(QStringLiteral("background-color: %1").arg(kleur.name()));
}

void frmOpmaakAlgemeen::toon_voorbeeld()
{
    // An empty font name leaves the sample unchanged; a size of 0 or less keeps the font's default
    // size.
    if (model.vblabel_FontName.isEmpty())
        return;
    QFont font(model.vblabel_FontName);
    if (model.vblabel_FontSize > 0)
        font.setPointSizeF(model.vblabel_FontSize);
    vblabel->setFont(font);
}

void frmOpmaakAlgemeen::btnOK_Click()
{
    naar_model();
    model.btnOK_Click();
    accept();
}

bool frmOpmaakAlgemeen::eventFilter(QObject* object, QEvent* event)
{
    // The model first gets the box's current state, then runs its label handler, and the box shows
    // the result.
    if (object == lblInlineImage && event->type() == QEvent::MouseButtonRelease) {
        model.chkInlineImage = waarde(chkInlineImage);
        model.lblInlineImage_Click();
        chkInlineImage->setChecked(model.chkInlineImage == 1);
        // The release is consumed and goes no further.
        return true;
    }
    return QDialog::eventFilter(object, event);
}
