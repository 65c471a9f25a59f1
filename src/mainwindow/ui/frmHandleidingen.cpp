/*
 * Builds the fixed-size manuals dialog: an explanation frame, a list filled from the model's
 * `File1` after `model.Form_Load`, and OK and Annuleren buttons. OK and a double-click both copy
 * the selected row into `model.File1_ListIndex` first, then ask the model, and accept only when
 * its handler returns true. Annuleren rejects at once. `toon` builds one dialog for the call and
 * shows it modally.
 */
#include "mainwindow/ui/frmHandleidingen.h"

#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

frmHandleidingen::frmHandleidingen(QWidget* eigenaar)
    : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmHandleidingen"));
    setWindowTitle(QStringLiteral("Handleidingen"));
    // Every size and position here is in twips, converted to pixels. The fixed size keeps the
    // absolute placements below valid.
    setFixedSize(twips::to_pixels(6120), twips::to_pixels(4800));

    sevFrame1 = new QGroupBox(QStringLiteral("Toelichting"), this);
    sevFrame1->setObjectName(QStringLiteral("sevFrame1"));
    twips::plaats(*sevFrame1, 120, 120, 5880, 1035);
    Label1 = new QLabel(QStringLiteral("Open een handlediing door er op te dubbelklikken of door hem te selecteren en "
                                       "daarna op OK te klikken."),
                        sevFrame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    twips::plaats(*Label1, 120, 300, 5640, 600);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    twips::plaats(*File1, 120, 1260, 5880, 2820);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    twips::plaats(*btnOK, 3480, 4200, 1215, 375);
    btnCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    twips::plaats(*btnCancel, 4785, 4200, 1215, 375);
    // Being the default button, OK answers Enter.
    btnOK->setDefault(true);

    connect(btnOK, &QPushButton::clicked, this, &frmHandleidingen::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(File1, &QListWidget::itemDoubleClicked, this, &frmHandleidingen::File1_DblClick);

    // The list is filled only after `Form_Load`, so it gets the entries the model loaded.
    model.Form_Load();
    File1->addItems(model.File1);
}

namespace {
// Gives the row of the first selected item, or -1 when nothing is selected, so the model sees "no
// choice" as -1.
int gekozen_rij(const QListWidget& lijst)
{
    const QList<QListWidgetItem*> gekozen = lijst.selectedItems();
    return gekozen.isEmpty() ? -1 : lijst.row(gekozen.first());
}
} // namespace

void frmHandleidingen::btnOK_Click()
{
    model.File1_ListIndex = gekozen_rij(*File1);
    // When the model answers false, the dialog stays open for another choice.
    if (model.btnOK_Click())
        accept();
}

void frmHandleidingen::File1_DblClick()
{
    model.File1_ListIndex = gekozen_rij(*File1);
    if (model.File1_DblClick())
        accept();
}

void frmHandleidingen::toon(QWidget* eigenaar)
{
    // The dialog lives only for this call and is destroyed once `show_modal` returns.
    frmHandleidingen venster(eigenaar);
    Ui::instance().show_modal(venster);
}
