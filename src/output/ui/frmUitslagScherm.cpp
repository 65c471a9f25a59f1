/*
 * Shows the screen result's list in a modal window whose places are kept in twips. The model holds
 * each control's place and the window's geometry, and this class converts them to pixels and back.
 * Construction names and places the controls, then loads the window. Each resize asks the model
 * for new places, and the first close hands the final geometry back to the model once.
 * registreer_als_venster gives the screen result a function that builds the window over a model
 * and shows it modally.
 */
#include "output/ui/frmUitslagScherm.h"

#include "output/codeUitslagScherm.h"
#include "output/frmUitslagSchermModel.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/IngekorteTekst.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "platform/ui/codeScrollMouse.h"

#include <QLabel>
#include <QPushButton>

namespace {

void plaats(QWidget& control, const frmUitslagSchermModel::Plaats& p)
{
    twips::plaats(control, p.links, p.boven, p.breedte, p.hoogte);
}

} // namespace

frmUitslagScherm::frmUitslagScherm(frmUitslagSchermModel& model_, QWidget* eigenaar)
    : QDialog(eigenaar)
    , model(model_)
    , lblRubriek(new QLabel(this))
    , grdSchermUitslag(new FlexGridView(model_.grdSchermUitslag, this))
    , btnCancel(new QPushButton(model_.btnCancel_Caption, this))
{
    setObjectName(QStringLiteral("frmUitslagScherm"));
    lblRubriek->setObjectName(QStringLiteral("lblRubriek"));
    grdSchermUitslag->setObjectName(QStringLiteral("grdSchermUitslag"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setWindowTitle(model.Caption);
    plaats(*lblRubriek, model.lblRubriek_Plaats);
    // The label is placed before its text is set, since the text is shortened to the label's
    // width.
    toon_rubriek();
    plaats(*grdSchermUitslag, model.grdSchermUitslag_Plaats);
    plaats(*btnCancel, model.btnCancel_Plaats);
    connect(btnCancel, &QPushButton::clicked, this, &frmUitslagScherm::btnCancel_Click);
    Form_Load();
}

void frmUitslagScherm::Form_Load()
{
    // The model chooses the window's place from the screen size, both in twips; only its answer is
    // turned into pixels.
    const Schermpositie::tSCHERMPOSITIE p = model.Form_Load(twips::screen_width(), twips::screen_height());
    setGeometry(twips::to_pixels(p.links), twips::to_pixels(p.boven), twips::to_pixels(p.breedte),
                twips::to_pixels(p.hoogte));
    // Turned on here and turned off in Form_Unload, so each showing pairs the two calls.
    codeScrollMouse::scrollmuis_aan(*this);
}

void frmUitslagScherm::Form_Resize()
{
    // The model recomputes all three places from the new size in twips. The controls are then
    // moved to them, and the label's text is shortened again for its new width.
    model.Form_Resize(twips::from_pixels(width()), twips::from_pixels(height()));
    plaats(*lblRubriek, model.lblRubriek_Plaats);
    plaats(*grdSchermUitslag, model.grdSchermUitslag_Plaats);
    plaats(*btnCancel, model.btnCancel_Plaats);
    toon_rubriek();
}

void frmUitslagScherm::toon_rubriek()
{
    // The classes of a whole schedule make a line longer than any window.
    zet_ingekorte_tekst(*lblRubriek, model.lblRubriek);
}

void frmUitslagScherm::Form_Unload()
{
    // The flag makes the unload run only once, so the scroll mouse is turned off and the geometry
    // stored just on the first close.
    if (ontladen)
        return;
    ontladen = true;
    codeScrollMouse::scrollmuis_uit(*this);
    // The geometry is read here, before the base done hides the window, and kept by the model in
    // twips for the next showing.
    const QRect g = geometry();
    model.Form_Unload(twips::from_pixels(g.x()), twips::from_pixels(g.y()), twips::from_pixels(g.width()),
                      twips::from_pixels(g.height()));
}

void frmUitslagScherm::btnCancel_Click() { reject(); }

void frmUitslagScherm::done(int resultaat)
{
    // The button, Escape and the close box all end here.
    Form_Unload();
    QDialog::done(resultaat);
}

void frmUitslagScherm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The base class handles the event first; then the controls follow the model's places for the
    // new size.
    Form_Resize();
}

void frmUitslagScherm::registreer_als_venster()
{
    codeUitslagScherm::registreer_uitslagscherm_venster([](frmUitslagSchermModel& model, QWidget* eigenaar) {
        // The window lives on this function's stack, so each showing builds a fresh window over
        // the given model and destroys it when the lambda returns.
        frmUitslagScherm venster(model, eigenaar);
        Ui::instance().show_modal(venster);
    });
}
