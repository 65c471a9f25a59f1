/*
 * Builds the note dialog at fixed twips positions and moves the note text between its plain-text
 * box and the frmNotitieModel member. Form_Load, which runs at the end of the constructor,
 * converts the model's line breaks to LF before showing the text. OK copies the box's text back
 * before the model's OK and accept; Cancel skips that copy.
 */
#include "core/ui/frmNotitie.h"

#include "platform/Twips.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

frmNotitie::frmNotitie(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmNotitie"));
    setWindowTitle(QStringLiteral("Notitie secretariaat"));
    setFixedSize(twips::to_pixels(6360), twips::to_pixels(4200));

    Frame1 = new QGroupBox(QStringLiteral("Notitie secretariaat"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    twips::plaats(*Frame1, 120, 60, 6120, 3360);

    txtAlgemeneNotitie = new QPlainTextEdit(Frame1);
    txtAlgemeneNotitie->setObjectName(QStringLiteral("txtAlgemeneNotitie"));
    twips::plaats(*txtAlgemeneNotitie, 120, 300, 5880, 2940);
    // Tab moves on to the buttons; the note itself keeps no TAB.
    txtAlgemeneNotitie->setTabChangesFocus(true);

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    twips::plaats(*btnOK, 3720, 3600, 1215, 375);
    // Neither button becomes the dialog's default button when it takes the focus.
    btnOK->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });

    btnCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    twips::plaats(*btnCancel, 5040, 3600, 1215, 375);
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    Form_Load();
}

void frmNotitie::Form_Load()
{
    model.Form_Load();
    // The box breaks lines with LF alone.
    QString tekst = model.txtAlgemeneNotitie;
    // A lone CR also becomes LF: "a\r\nb\rc" turns into "a\nb\nc".
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    txtAlgemeneNotitie->setPlainText(tekst);
}

void frmNotitie::btnOK_Click()
{
    // The text goes back with LF line breaks only; CRLF is not restored.
    model.txtAlgemeneNotitie = txtAlgemeneNotitie->toPlainText();
    model.btnOK_Click();
    accept();
}

void frmNotitie::btnCancel_Click()
{
    model.btnCancel_Click();
    reject();
}
