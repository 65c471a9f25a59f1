/*
 * Builds the fixed-size window that lists the published monitor files in a FlexGridView bound to
 * frmPublicatieOverzichtModel's grid, with an explanation frame and a close button below it.
 * Clicks on the grid are forwarded to the model, which does all the work. registreer_als_venster
 * hands codeMonitor a factory that opens the window modally, so the window can be shown without
 * its header being included there.
 */
#include "publication/ui/frmPublicatieOverzicht.h"

#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "publication/codeMonitor.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// The grid width in twips also fixes the dialog width, the frame width and the label widths.
constexpr int grid_breedte = 6600;

QLabel* label(QWidget* ouder, const QString& naam, const QString& tekst, int links, int boven, int breedte, int hoogte)
{
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    l->setWordWrap(true);
    twips::plaats(*l, links, boven, breedte, hoogte);
    return l;
}

} // namespace

frmPublicatieOverzicht::frmPublicatieOverzicht(QWidget* eigenaar)
    : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmPublicatieOverzicht"));
    setWindowTitle(QStringLiteral("Overzicht monitorbestanden"));
    // A margin of 120 twips on each side of the grid gives the extra 240.
    setFixedSize(twips::to_pixels(grid_breedte + 240), twips::to_pixels(8040));

    // The model gets the grid width in twips before the view is created and before Form_Load fills
    // the grid.
    model.grdRoosters_Width = grid_breedte;
    grdRoosters = new FlexGridView(model.grdRoosters, this);
    grdRoosters->setObjectName(QStringLiteral("grdRoosters"));
    twips::plaats(*grdRoosters, 120, 120, grid_breedte, 4800);

    auto* frame = new QGroupBox(QStringLiteral("Toelichting"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    twips::plaats(*frame, 120, 5040, grid_breedte, 2280);
    label(frame, QStringLiteral("Label1"),
          QStringLiteral("Dit overzicht laat zien van welke roosters er een S(tartlijst) of U(itslag) is gepuliceerd."),
          120, 300, grid_breedte - 240, 480);
    label(frame, QStringLiteral("Label2"),
          QStringLiteral("Klik op een bolletje om de betreffende startlijst of uitslag te verwijderen ."), 120, 840,
          grid_breedte - 240, 480);
    label(frame, QStringLiteral("Label3"),
          QStringLiteral("Een startljst of uitslag kan via dit overzicht niet weer geplaatst worden."), 120, 1380,
          grid_breedte - 240, 480);
    imgGroen = new QLabel(frame);
    imgGroen->setObjectName(QStringLiteral("imgGroen"));
    imgGroen->setPixmap(QPixmap::fromImage(model.imgGroen));
    twips::plaats(*imgGroen, 120, 1920, 240, 240);
    label(frame, QStringLiteral("Label4"), QStringLiteral("Startlijst of uitslag is gepubliceerd"), 480, 1900,
          grid_breedte - 600, 285);

    btnCancel = new QPushButton(QStringLiteral("&Afsluiten"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // The right edge of the button is at grid_breedte + 120, the same as the grid's right edge.
    twips::plaats(*btnCancel, grid_breedte + 120 - 1335, 7440, 1335, 375);

    connect(grdRoosters, &FlexGridView::Click, this, &frmPublicatieOverzicht::grdRoosters_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPublicatieOverzicht::btnCancel_Click);
    model.Form_Load();
}

void frmPublicatieOverzicht::registreer_als_venster()
{
    // The window is a local on the stack, shown modally, and destroyed when the factory returns,
    // so each call builds a fresh window and model.
    codeMonitor::registreer_overzichtvenster([](QWidget* eigenaar) {
        frmPublicatieOverzicht venster(eigenaar);
        Ui::instance().show_modal(venster);
    });
}

void frmPublicatieOverzicht::grdRoosters_Click()
{
    model.grdRoosters_Click();
}

void frmPublicatieOverzicht::btnCancel_Click()
{
    reject();
}
