/*
 * Builds the two HC dialogs from shared helpers that place radio options, OK and Cancel buttons
 * and the heading label at twips positions. On load each dialog copies its model's optHC flags
 * into the radio buttons, and on OK it copies them back by the same index. frmHC closes on OK
 * without a check, while frmHC2 closes only when its model sets gesloten; Cancel always closes
 * both. registreer_als_vensters hands one modal opener per class to AfrmRoostersHC.
 */
#include "mainwindow/ui/frmHC.h"

#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "platform/ui/WindowFocus.h"

#include <QApplication>
#include <algorithm>
#include <QFont>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One radio option: its text and its left, top, width and height in twips.
struct Plaats {
    const char* tekst;
    int links, boven, breedte, hoogte;
};

// The options in one exclusive group that can also have none checked.
std::vector<QRadioButton*> maak_opties(QDialog& venster, const std::vector<Plaats>& plaatsen)
{
    // The group is owned by the dialog and makes the buttons mutually exclusive.
    auto* groep = new QButtonGroup(&venster);
    std::vector<QRadioButton*> opties;
    for (size_t i = 0; i < plaatsen.size(); ++i) {
        auto* optie = new QRadioButton(QString::fromUtf8(plaatsen[i].tekst), &venster);
        // Object names optHC0, optHC1 and so on follow the vector's index.
        optie->setObjectName(QStringLiteral("optHC%1").arg(i));
        twips::plaats(*optie, plaatsen[i].links, plaatsen[i].boven, plaatsen[i].breedte, plaatsen[i].hoogte);
        // A wider system font must not cut a text off.
        optie->resize(std::max(optie->width(), optie->sizeHint().width()), optie->height());
        groep->addButton(optie);
        opties.push_back(optie);
    }
    return opties;
}

// Both buttons get the same 1215 × 375 twips size and share one top, and OK is the default button.
void maak_knoppen(QDialog& venster, QPushButton*& ok, QPushButton*& annuleren, int links_ok, int links_annuleren, int boven)
{
    ok = new QPushButton(QStringLiteral("&OK"), &venster);
    annuleren = new QPushButton(QStringLiteral("&Annuleren"), &venster);
    ok->setObjectName(QStringLiteral("btnOK"));
    annuleren->setObjectName(QStringLiteral("btnCancel"));
    twips::plaats(*ok, links_ok, boven, 1215, 375);
    twips::plaats(*annuleren, links_annuleren, boven, 1215, 375);
    ok->setDefault(true);
}

// Also sets the whole dialog's font to 8 points, so both constructors call it before the options,
// whose sizeHint depends on that font.
QLabel* maak_label(QDialog& venster, int links, int breedte)
{
    // The controls' twips were measured for an 8-point dialog font.
    QFont lettertype = venster.font();
    lettertype.setPointSize(8);
    venster.setFont(lettertype);
    auto* label = new QLabel(QStringLiteral("Hors Hippodar"), &venster);
    label->setObjectName(QStringLiteral("Label2"));
    twips::plaats(*label, links, 240, breedte, 255);
    return label;
}

// Opener for either dialog: it is built over the frontmost window and destroyed when the modal
// call returns.
template <typename Venster> void toon()
{
    Venster venster(WindowFocus::voorste_venster());
    Ui::instance().show_modal(venster);
}

} // namespace

frmHC::frmHC(QWidget* eigenaar)
    : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmHC"));
    setWindowTitle(QStringLiteral("Hors Hippodar"));
    setFixedSize(twips::to_pixels(3495), twips::to_pixels(1815));
    Label2 = maak_label(*this, 120, 1335);
    // Index 0 is Volgens aanmelding, 1 is Wel HC and 2 is Niet HC, from top to bottom.
    optHC = maak_opties(*this, {{"Volgens aanmelding", 1440, 240, 1815, 255},
                                {"Wel HC", 1440, 480, 1455, 255},
                                {"Niet HC", 1440, 720, 1455, 255}});
    maak_knoppen(*this, btnOK, btnCancel, 840, 2160, 1320);
    connect(btnOK, &QPushButton::clicked, this, &frmHC::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmHC::btnCancel_Click);
    Form_Load();
}

void frmHC::Form_Load()
{
    model.Form_Load();
    for (size_t i = 0; i < optHC.size(); ++i)
        optHC[i]->setChecked(model.optHC[i]);
}

void frmHC::btnOK_Click()
{
    // The model gets every option's state, checked or not, before btnOK_Click.
    for (size_t i = 0; i < optHC.size(); ++i)
        model.optHC[i] = optHC[i]->isChecked();
    model.btnOK_Click();
    // Unlike frmHC2, OK here always closes.
    accept();
}

void frmHC::btnCancel_Click()
{
    model.btnCancel_Click();
    reject();
}

void frmHC::registreer_als_vensters() { AfrmRoostersHC::registreer_hc_vensters(toon<frmHC>, toon<frmHC2>); }

frmHC2::frmHC2(QWidget* eigenaar)
    : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmHC2"));
    setWindowTitle(QStringLiteral("Hors Hippodar"));
    setFixedSize(twips::to_pixels(2775), twips::to_pixels(1575));
    Label2 = maak_label(*this, 240, 1215);
    // Here index 0, Niet HC, sits below index 1, Wel HC, on screen; the model's optHC follows the
    // index, not the screen order.
    optHC = maak_opties(*this, {{"Niet HC", 1560, 480, 1455, 255}, {"Wel HC", 1560, 240, 1455, 255}});
    maak_knoppen(*this, btnOK, btnCancel, 120, 1440, 1080);
    connect(btnOK, &QPushButton::clicked, this, &frmHC2::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmHC2::btnCancel_Click);
    Form_Load();
}

void frmHC2::Form_Load()
{
    model.Form_Load();
    for (size_t i = 0; i < optHC.size(); ++i)
        optHC[i]->setChecked(model.optHC[i]);
}

void frmHC2::btnOK_Click()
{
    for (size_t i = 0; i < optHC.size(); ++i)
        model.optHC[i] = optHC[i]->isChecked();
    model.btnOK_Click();
    // Stays open unless the model sets gesloten.
    if (model.gesloten)
        accept();
}

void frmHC2::btnCancel_Click()
{
    model.btnCancel_Click();
    reject();
}
