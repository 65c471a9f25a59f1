/*
 * Builds the modal printer choice around its model: the grid view shows model.gridPrinters, and OK
 * and a double click in the grid both confirm while Cancel rejects. The model is loaded before the
 * selection colours are set. registreer_als_venster hands the print code a factory that opens one
 * such dialog per request, with the output kind filled in.
 */
#include "output/ui/frmChoosePrinter.h"

#include "core/codeHippodar.h"
#include "core/codeKleuren.h"
#include "output/codeStartlijstafdruk.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/VbColor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QPushButton>

namespace {
constexpr int GRIDBREEDTE = 6900;
}

frmChoosePrinter::frmChoosePrinter(QWidget* eigenaar)
    : QDialog(eigenaar)
    , model(GRIDBREEDTE)
    , gridPrinters(new FlexGridView(model.gridPrinters, this))
    , btnOK(new QPushButton(QStringLiteral("&OK"), this))
    , btnCancel(new QPushButton(QStringLiteral("&Annuleren"), this))
{
    setObjectName(QStringLiteral("frmChoosePrinter"));
    setWindowTitle(QStringLiteral("Kies Printer"));
    gridPrinters->setObjectName(QStringLiteral("gridPrinters"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    twips::plaats(*gridPrinters, 120, 120, GRIDBREEDTE, 3000);
    // OK sits one button width plus a 120-twip gap left of Cancel, and both end at the grid's
    // right edge, GRIDBREEDTE + 120, so OK runs from 4470 to 5685 and Cancel from 5805 to 7020.
    twips::plaats(*btnOK, GRIDBREEDTE + 120 - 2 * 1215 - 120, 3240, 1215, 375);
    twips::plaats(*btnCancel, GRIDBREEDTE + 120 - 1215, 3240, 1215, 375);
    setFixedSize(twips::to_pixels(GRIDBREEDTE + 240), twips::to_pixels(3735));

    connect(btnOK, &QPushButton::clicked, this, &frmChoosePrinter::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmChoosePrinter::btnCancel_Click);
    connect(gridPrinters, &FlexGridView::DblClick, this, &frmChoosePrinter::btnOK_Click);

    model.Form_Load();

    // The selection takes the program's grid colours.
    const int32_t selectie = codeHippodar::grid_selectiekleurwaarde;
    // The system highlight gets its paired text colour; any other selection colour gets the
    // contrast colour codeKleuren computes for it.
    const int32_t tekst = selectie == vbcolor::vbHighlight ? vbcolor::vbHighlightText : codeKleuren::contrastkleur(selectie);
    QPalette palet = gridPrinters->palette();
    palet.setColor(QPalette::Highlight, vbcolor::to_qcolor(selectie));
    palet.setColor(QPalette::HighlightedText, vbcolor::to_qcolor(tekst));
    gridPrinters->setPalette(palet);
}

void frmChoosePrinter::btnOK_Click()
{
    model.btnOK_Click();
    // The model decides whether the dialog may close; when it does not, the dialog stays open for
    // another choice.
    if (!model.sluiten)
        return;
    // The PDF file's name cancelled: the print stops as by Cancel.
    if (codeHippodar::geannuleerd)
        reject();
    else
        accept();
}

void frmChoosePrinter::btnCancel_Click()
{
    model.btnCancel_Click();
    reject();
}

void frmChoosePrinter::registreer_als_venster()
{
    codeStartlijstafdruk::registreer_printerkeuze_venster([](QWidget* eigenaar, const QString& uitvoer) {
        frmChoosePrinter venster(eigenaar);
        venster.model.uitvoer = uitvoer;
        Ui::instance().show_modal(venster);
    });
}
