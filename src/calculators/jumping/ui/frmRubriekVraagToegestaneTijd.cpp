/*
 * Builds the allowed-time dialog as a twips-placed grid of four text boxes per round for rounds 1
 * to 3, and leaves every decision to its model. Each key, typed text and button click goes to the
 * model first. na_gebeurtenis then either closes the dialog, rejected when
 * codeHippodar::geannuleerd is set and accepted otherwise, or calls vernieuw to copy the model's
 * texts, enabled state and requested focus back. The vernieuwen_bezig flag keeps the texts that
 * vernieuw writes from reaching the model as typing.
 */
#include "calculators/jumping/ui/frmRubriekVraagToegestaneTijd.h"

#include "calculators/jumping/frmRubriekenModel.h"
#include "core/codeHippodar.h"
#include "core/ui/codeStringbewerkingenActiefVeld.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Veld = frmRubriekVraagToegestaneTijdModel::Veld;

namespace {

// Frame coordinates in twips: the first column of boxes starts at 3720 and each next one 1215 +
// 120 further on, so round 2 starts at 5055 and round 3 at 6390.
constexpr int kolom1 = 3720, kolombreedte = 1215, tussen = 120;
constexpr int rij1 = 600, rijhoogte = 435;

// Every label is 255 twips high, left-aligned and vertically centred unless the caller passes
// another alignment.
QLabel* label(QWidget* ouder, const QString& tekst, int links, int boven, int breedte,
              Qt::Alignment uitlijning = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(tekst, ouder);
    l->setAlignment(uitlijning);
    twips::plaats(*l, links, boven, breedte, 255);
    return l;
}

} // namespace

frmRubriekVraagToegestaneTijd::frmRubriekVraagToegestaneTijd(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmRubriekVraagToegestaneTijd"));
    model.eigenaar = this;
    setWindowTitle(model.Caption);

    // The width covers the last column plus one gap at the right: 3720 + 3 * 1335 = 7725 twips.
    const int framebreedte = kolom1 + 3 * (kolombreedte + tussen);
    // Four rows of boxes plus 300 for the example line: 600 + 4 * 435 + 300 = 2640 twips.
    const int framehoogte = rij1 + 4 * rijhoogte + 300;
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    twips::plaats(*frame, 120, 120, framebreedte, framehoogte);

    const QString koppen[] = {QStringLiteral("1e omloop"), QStringLiteral("2e omloop"), QStringLiteral("3e omloop")};
    for (int k = 1; k <= 3; ++k)
        label(frame, koppen[k - 1], kolom1 + (k - 1) * (kolombreedte + tussen), 240, kolombreedte, Qt::AlignCenter);
    const QString namen[] = {QStringLiteral("Lengte (in meters)"), QStringLiteral("Tempo (in meters per minuut)"),
                             QStringLiteral("Toegestane tijd (sec.)"),
                             QStringLiteral("Aantal strafpunten/aantal seconden")};
    for (int v = 0; v < 4; ++v)
        label(frame, namen[v], 120, rij1 + v * rijhoogte + 30, kolom1 - 240);
    // The example sits at 600 + 4 * 435 - 60 = 2280, just below the fourth row's box, which ends
    // at 1905 + 315 = 2220.
    label(frame, QStringLiteral("bv.  1/1 of 1/4 of 0.5/1 of 0.005/0.01"), 120, rij1 + 4 * rijhoogte - 60,
          kolom1 - 240);

    for (int k = 1; k <= 3; ++k) {
        const int links = kolom1 + (k - 1) * (kolombreedte + tussen);
        // The round number is the array index, so each box array holds round k at element k.
        const size_t i = size_t(k);
        txtLengte[i] = vak(frame, Veld::Lengte, k, links, rij1);
        txtTempo[i] = vak(frame, Veld::Tempo, k, links, rij1 + rijhoogte);
        txtToegestaneTijd[i] = vak(frame, Veld::ToegestaneTijd, k, links, rij1 + 2 * rijhoogte);
        txtStrafpuntenPerSeconde[i] = vak(frame, Veld::StrafpuntenPerSeconde, k, links, rij1 + 3 * rijhoogte);
    }

    // The buttons sit 120 twips below the frame, with Cancel flush with the frame's right edge and
    // OK one gap to its left.
    const int knoptop = 120 + framehoogte + 120;
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    const int rechts = 120 + framebreedte;
    twips::plaats(*btnCancel, rechts - 1215, knoptop, 1215, 375);
    twips::plaats(*btnOK, rechts - 1215 - 120 - 1215, knoptop, 1215, 375);
    // With auto-default off and no default button, Enter in a box clicks no button by itself.
    for (QPushButton* knop : {btnOK, btnCancel})
        knop->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        model.btnOK_Click();
        na_gebeurtenis();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        model.btnCancel_Click();
        na_gebeurtenis();
    });
    setFixedSize(twips::to_pixels(rechts + 120), twips::to_pixels(knoptop + 375 + 120));

    // Form_Load fills the model, and may already mark it closed, before the first copy into the
    // boxes.
    model.Form_Load();
    vernieuw();
}

QLineEdit* frmRubriekVraagToegestaneTijd::vak(QWidget* ouder, Veld veld, int omloop, int links, int boven)
{
    auto* box = new QLineEdit(ouder);
    // The model's name for the field and round lets vernieuw find this box again from
    // model.ActiveControl.
    box->setObjectName(frmRubriekVraagToegestaneTijdModel::naam_van(veld, omloop));
    twips::plaats(*box, links, boven, kolombreedte, 315);
    KeyEvents::of(*box).KeyPress = [this, veld, omloop](int& KeyAscii) {
        // The window sees every key first: Ctrl+A selects the focused box's text.
        codeStringbewerkingen::selecteer_tekst_actief_veld(this, int16_t(KeyAscii));
        model.KeyPress(veld, omloop, KeyAscii);
    };
    connect(box, &QLineEdit::textChanged, this, [this, veld, omloop](const QString& tekst) {
        // Texts written by vernieuw are not typing and must not go back to the model.
        if (vernieuwen_bezig)
            return;
        model.tekst_getypt(veld, omloop, tekst);
        na_gebeurtenis();
    });
    return box;
}

void frmRubriekVraagToegestaneTijd::na_gebeurtenis()
{
    if (model.gesloten) {
        if (codeHippodar::geannuleerd)
            reject();
        else
            accept();
        return;
    }
    vernieuw();
}

void frmRubriekVraagToegestaneTijd::vernieuw()
{
    vernieuwen_bezig = true;
    for (int k = 1; k <= 3; ++k) {
        const size_t i = size_t(k);
        const std::pair<QLineEdit*, Veld> vakken[] = {{txtLengte[i], Veld::Lengte},
                                                     {txtTempo[i], Veld::Tempo},
                                                     {txtToegestaneTijd[i], Veld::ToegestaneTijd},
                                                     {txtStrafpuntenPerSeconde[i], Veld::StrafpuntenPerSeconde}};
        for (const auto& [box, veld] : vakken) {
            const QString& tekst = model.vak(veld, k);
            // Setting only changed texts leaves the cursor and selection of the box being typed in
            // where they are.
            if (box->text() != tekst)
                box->setText(tekst);
            box->setEnabled(model.Enabled);
        }
    }
    btnOK->setEnabled(model.Enabled);
    // ActiveControl is a one-time request: it is cleared after use so later refreshes do not pull
    // the focus back, and a name with no matching child is dropped.
    if (!model.ActiveControl.isEmpty()) {
        if (auto* doel = findChild<QWidget*>(model.ActiveControl))
            doel->setFocus(Qt::OtherFocusReason);
        model.ActiveControl.clear();
    }
    vernieuwen_bezig = false;
}

void frmRubriekVraagToegestaneTijd::registreer_als_venster()
{
    frmRubriekenModel::registreer_toegestane_tijd_venster([](QWidget* eigenaar) {
        // The window lives on the stack for the duration of the modal run.
        frmRubriekVraagToegestaneTijd venster(eigenaar);
        // A choice without classes closes at once, cancelled.
        if (venster.model.gesloten)
            return;
        Ui::instance().show_modal(venster);
    });
}
