/*
 * Qt dialog for frmBeste25ProcentModel. The constructor lays out four labels, an edit box and two
 * buttons at fixed twips positions, and then Form_Load fills the count and the last label from the
 * model. OK copies the edited count into the model and closes only when the model reports
 * gesloten; Cancel always closes. registreer_als_venster gives AfrmRoostersStartvolgorde an opener
 * that shows the dialog modally over the frontmost window.
 */
#include "mainwindow/ui/frmBeste25Procent.h"

#include "mainwindow/AfrmRoostersStartvolgorde.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "platform/ui/WindowFocus.h"

#include <QApplication>
#include <algorithm>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmBeste25Procent::frmBeste25Procent(QWidget* eigenaar)
    : QDialog(eigenaar)
    , txtAantal(new QLineEdit(this))
    , btnOK(new QPushButton(QStringLiteral("&OK"), this))
    , btnCancel(new QPushButton(QStringLiteral("&Annuleren"), this))
{
    setObjectName(QStringLiteral("frmBeste25Procent"));
    setWindowTitle(QStringLiteral("Beste 25  procent"));
    // The controls' twips were measured for an 8-point dialog font.
    QFont lettertype = font();
    lettertype.setPointSize(8);
    setFont(lettertype);
    // The fixed size is given in twips and converted like every control placement.
    setFixedSize(twips::to_pixels(6015), twips::to_pixels(1935));
    // Label3 is read from the model before the model's Form_Load; the constructor's final
    // Form_Load sets it again.
    const QString teksten[4] = {QStringLiteral("De beste"), QStringLiteral("combinaties worden aan het begin van het rooster gezet."),
                                QStringLiteral("Wijzig eventueel het aantal combinaties."), model.Label3};
    // Each row is left, top, width, height in twips, in the same order as teksten.
    const int plaatsen[4][4] = {{120, 525, 855, 255}, {1680, 525, 4215, 255}, {120, 120, 5775, 255}, {120, 960, 5775, 255}};
    for (size_t i = 0; i < Label.size(); ++i) {
        Label[i] = new QLabel(teksten[i], this);
        // Object names run from Label0 to Label3.
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        twips::plaats(*Label[i], plaatsen[i][0], plaatsen[i][1], plaatsen[i][2], plaatsen[i][3]);
    }
    txtAantal->setObjectName(QStringLiteral("txtAantal"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    twips::plaats(*txtAantal, 960, 480, 495, 285);
    twips::plaats(*btnOK, 3360, 1440, 1215, 375);
    twips::plaats(*btnCancel, 4680, 1440, 1215, 375);
    // Enter presses OK.
    btnOK->setDefault(true);

    connect(btnOK, &QPushButton::clicked, this, &frmBeste25Procent::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmBeste25Procent::btnCancel_Click);
    Form_Load();
}

void frmBeste25Procent::Form_Load()
{
    model.Form_Load();
    Label[3]->setText(model.Label3);
    txtAantal->setText(model.txtAantal);
}

void frmBeste25Procent::btnOK_Click()
{
    // The edit box is read only here, and the model then judges the value.
    model.txtAantal = txtAantal->text();
    model.btnOK_Click();
    // When the model does not set gesloten, the dialog stays open for a new value.
    if (model.gesloten)
        accept();
}

void frmBeste25Procent::btnCancel_Click()
{
    model.btnCancel_Click();
    reject();
}

void frmBeste25Procent::registreer_als_venster()
{
    AfrmRoostersStartvolgorde::registreer_beste25_venster([] {
        // The dialog is destroyed when the modal call returns.
        frmBeste25Procent venster(WindowFocus::voorste_venster());
        Ui::instance().show_modal(venster);
    });
}
