/*
 * Builds the import log dialog from `frmImportLogModel`. Captions and label text come from the
 * model at construction, and the grid view is built on `model.MSFlexGrid1`. `Form_Load` then lets
 * the model compute sizes from the screen height before the grid, frame and button are placed.
 * Every way of closing passes through `done`, which runs `Form_Unload` once before Qt closes the
 * dialog. `registreer_als_venster` hands over a function that shows a fresh modal instance over
 * the main window.
 */
#include "mainwindow/ui/frmImportLog.h"

#include "core/MainWindowServices.h"
#include "core/ui/codeSystemMetrics.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "platform/ui/codeScrollMouse.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Unpacks a model placement, given in twips, into `twips::plaats`.
void plaats(QWidget& control, const frmImportLogModel::Plaats& p) { twips::plaats(control, p.links, p.boven, p.breedte, p.hoogte); }

} // namespace

frmImportLog::frmImportLog(QWidget* eigenaar)
    : QDialog(eigenaar, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , sevFrame1(new QGroupBox(model.sevFrame1_Caption, this))
    , Label1(new QLabel(model.Label1, sevFrame1))
    , MSFlexGrid1(new FlexGridView(model.MSFlexGrid1, this))
    , btnOK(new QPushButton(model.btnOK_Caption, this))
{
    setObjectName(QStringLiteral("frmImportLog"));
    sevFrame1->setObjectName(QStringLiteral("sevFrame1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    setWindowTitle(model.Caption);
    plaats(*Label1, model.Label1_Plaats);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(btnOK, &QPushButton::clicked, this, &frmImportLog::btnOK_Click);
    Form_Load();
}

void frmImportLog::Form_Load()
{
    codeScrollMouse::scrollmuis_aan(*this);
    // The model needs the screen height first; the scroll bar flag, placements and inner size read
    // below are its results.
    model.Form_Load(twips::screen_height());
    MSFlexGrid1->setVerticalScrollBarPolicy(model.MSFlexGrid1_Schuifbalk ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    plaats(*MSFlexGrid1, model.MSFlexGrid1_Plaats);
    plaats(*sevFrame1, model.sevFrame1_Plaats);
    // The remaining width is measured after the grid has been placed with its scroll bar policy,
    // so a shown bar is taken into account.
    model.Naam_restbreedte(codeSystemMetrics::grid_restbreedte(*MSFlexGrid1, 3, -1, -1, model.MSFlexGrid1_Schuifbalk));
    plaats(*btnOK, model.btnOK_Plaats);
    // The window size is fixed last, once the model has computed it.
    setFixedSize(twips::to_pixels(model.Binnenbreedte), twips::to_pixels(model.Binnenhoogte));
}

void frmImportLog::btnOK_Click() { accept(); }

void frmImportLog::Form_Unload()
{
    // `done` can be reached more than once, but scrolling by mouse is switched off only the first
    // time.
    if (ontladen)
        return;
    ontladen = true;
    codeScrollMouse::scrollmuis_uit(*this);
}

void frmImportLog::done(int resultaat)
{
    // OK, Escape and the close box all end here.
    Form_Unload();
    // The unload work runs before Qt hides the dialog and ends its modal loop.
    QDialog::done(resultaat);
}

void frmImportLog::registreer_als_venster()
{
    registreer_frmImportLog([] {
        // Each showing builds its own dialog, destroyed when `show_modal` returns.
        frmImportLog venster(main_window_services().hoofdvenster_eigenaar());
        Ui::instance().show_modal(venster);
    });
}
