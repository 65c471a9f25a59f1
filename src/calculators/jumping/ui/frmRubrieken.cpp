/*
 * Builds the class list window: an explanation frame, a list that allows several selections, and
 * two buttons, all placed in twips. After the model's Form_Load, the window copies in its
 * explanation, its edit button caption and its lines. Before the edit button's click reaches the
 * model, the selection in the list is copied into the model's lines by position.
 */
#include "calculators/jumping/ui/frmRubrieken.h"

#include "calculators/jumping/ui/frmLOG.h"
#include "calculators/jumping/ui/frmRubriekVraagToegestaneTijd.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Width of the frame and the list; the window adds 120 on each side, 10575 twips in all.
constexpr int breedte = 10335;

} // namespace

frmRubrieken::frmRubrieken(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmRubrieken"));
    model.eigenaar = this;
    setWindowTitle(model.Caption);

    auto* frame = new QGroupBox(QStringLiteral("Toelichting"), this);
    frame->setObjectName(QStringLiteral("frameToelichting"));
    twips::plaats(*frame, 120, 120, breedte, 675);
    lblToelichting = new QLabel(frame);
    lblToelichting->setObjectName(QStringLiteral("lblToelichting"));
    twips::plaats(*lblToelichting, 120, 300, breedte - 240, 255);

    lstRubrieken = new QListWidget(this);
    lstRubrieken->setObjectName(QStringLiteral("lstRubrieken"));
    // Extended selection lets Ctrl and Shift pick several classes for one allowed-time edit.
    lstRubrieken->setSelectionMode(QAbstractItemView::ExtendedSelection);
    twips::plaats(*lstRubrieken, 120, 915, breedte, 4500);

    btnBewerkenToegestaneTijd = new QPushButton(this);
    btnBewerkenToegestaneTijd->setObjectName(QStringLiteral("btnBewerkenToegestaneTijd"));
    btnBewerkenToegestaneTijd->setToolTip(
        QStringLiteral("Toegestanetijd en aantalstrafpunten/aantalseconden invoeren voor 1 of meer rubrieken"));
    twips::plaats(*btnBewerkenToegestaneTijd, 120, 5535, 6135, 375);
    btnCancel = new QPushButton(QStringLiteral("&Afsluiten"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    twips::plaats(*btnCancel, 120 + breedte - 1215, 5535, 1215, 375);
    for (QPushButton* knop : {btnBewerkenToegestaneTijd, btnCancel})
        knop->setAutoDefault(false);
    setFixedSize(twips::to_pixels(breedte + 240), twips::to_pixels(5535 + 375 + 120));

    connect(btnBewerkenToegestaneTijd, &QPushButton::clicked, this, [this] {
        // List item i is model line i because vul_lijst adds them in the same order; both counts
        // bound the loop so neither side is indexed past its end.
        for (int i = 0; i < lstRubrieken->count() && i < int(model.lstRubrieken.size()); ++i)
            model.lstRubrieken[size_t(i)].Selected = lstRubrieken->item(i)->isSelected();
        model.btnBewerkenToegestaneTijd_Click();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        model.btnCancel_Click();
        reject();
    });

    // The model is loaded before its texts and lines are copied into the controls.
    model.Form_Load();
    lblToelichting->setText(model.lblToelichting);
    btnBewerkenToegestaneTijd->setText(model.btnBewerkenToegestaneTijd);
    vul_lijst();
}

void frmRubrieken::vul_lijst()
{
    lstRubrieken->clear();
    for (const frmRubriekenModel::Regel& regel : model.lstRubrieken) {
        auto* item = new QListWidgetItem(regel.tekst, lstRubrieken);
        // Each item keeps its line's ItemData under Qt::UserRole.
        item->setData(Qt::UserRole, regel.ItemData);
    }
}

void frmRubrieken::toon(QWidget* eigenaar)
{
    frmRubrieken venster(eigenaar);
    Ui::instance().show_modal(venster);
}

void frmRubrieken::registreer_vensters()
{
    frmRubriekVraagToegestaneTijd::registreer_als_venster();
    frmLOG::registreer_als_venster();
}
