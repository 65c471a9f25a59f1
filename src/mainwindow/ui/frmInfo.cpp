/*
 * Builds the fixed-size version dialog with a bold first label and a plain second one, whose texts
 * `model.Form_Load` supplies. OK runs the model's handler and then accepts. `toon` shows one
 * dialog modally over the owner.
 */
#include "mainwindow/ui/frmInfo.h"

#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QLabel>
#include <QPushButton>

frmInfo::frmInfo(QWidget* eigenaar)
    : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Versie"));
    setFixedSize(twips::to_pixels(4800), twips::to_pixels(2040));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont vet = Label1->font();
    vet.setBold(true);
    Label1->setFont(vet);
    twips::plaats(*Label1, 240, 240, 4320, 300);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    twips::plaats(*Label2, 240, 660, 4320, 300);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    twips::plaats(*btnOK, 3345, 1380, 1215, 375);
    connect(btnOK, &QPushButton::clicked, this, &frmInfo::btnOK_Click);

    // The labels get their texts only after the model has loaded them.
    model.Form_Load();
    Label1->setText(model.Label1);
    Label2->setText(model.Label2);
}

void frmInfo::btnOK_Click()
{
    // The model's handler runs while the dialog is still open, before `accept` closes it.
    model.btnOK_Click();
    accept();
}

void frmInfo::toon(QWidget* eigenaar)
{
    frmInfo venster(eigenaar);
    Ui::instance().show_modal(venster);
}
