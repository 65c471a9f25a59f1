/*
 * Builds the dialog that asks for search text: two explanation lines, a line edit, and OK and
 * Annuleren buttons. OK and Enter in the edit first copy the typed text into `model.Text1`;
 * Annuleren does not. Each then calls its model handler, after which `volg_afloop` reads
 * `model.afloop` to accept, reject or leave the dialog open. `Form_Load` runs at construction and
 * shows the model's text selected and focused. `registreer_als_venster` gives the search a
 * function that shows a modal instance.
 */
#include "mainwindow/ui/frmZoekDeel.h"

#include "mainwindow/AfrmRoostersZoeken.h"
#include "platform/Twips.h"
#include "platform/VbKeys.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmZoekDeel::frmZoekDeel(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmZoekDeel"));
    setWindowTitle(QStringLiteral("Zoek deelnemer"));
    setFixedSize(twips::to_pixels(7680), twips::to_pixels(2460));

    Frame1 = new QGroupBox(QStringLiteral("Toelichting"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    twips::plaats(*Frame1, 120, 60, 7440, 900);
    // The two lines stack 270 twips apart: Label1 at 300 and Label2 at 570.
    const char16_t* regels[] = {u"Vul een naam, paard of vereniging in.",
                                u"Ook delen van namen kunnen worden ingevoerd, gescheiden door spaties."};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromUtf16(regels[i]), Frame1);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        twips::plaats(*label, 120, 300 + i * 270, 7200, 255);
    }

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    twips::plaats(*Text1, 120, 1080, 7440, 345);
    // The filter lets the dialog see Enter before the line edit handles it.
    Text1->installEventFilter(this);

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    twips::plaats(*btnOK, 5040, 1620, 1215, 375);
    connect(btnOK, &QPushButton::clicked, this, &frmZoekDeel::btnOK_Click);

    btnCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    twips::plaats(*btnCancel, 6345, 1620, 1215, 375);
    connect(btnCancel, &QPushButton::clicked, this, &frmZoekDeel::btnCancel_Click);

    Form_Load();
}

void frmZoekDeel::registreer_als_venster()
{
    AfrmRoostersZoeken::registreer_zoekvenster([](QWidget* eigenaar) {
        frmZoekDeel venster(eigenaar);
        Ui::instance().show_modal(venster);
    });
}

void frmZoekDeel::Form_Load()
{
    model.Form_Load();
    Text1->setText(model.Text1);
    // Selecting the old text lets the first key typed replace it.
    Text1->selectAll();
    Text1->setFocus();
}

void frmZoekDeel::btnOK_Click()
{
    // The model must see the current input before its handler decides.
    model.Text1 = Text1->text();
    model.btnOK_Click();
    volg_afloop();
}

void frmZoekDeel::btnCancel_Click()
{
    model.btnCancel_Click();
    volg_afloop();
}

void frmZoekDeel::volg_afloop()
{
    // Any other outcome leaves the dialog open.
    if (model.afloop == Afloop::ok)
        accept();
    else if (model.afloop == Afloop::annuleren)
        reject();
}

bool frmZoekDeel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        // The key is read as its ASCII code; 13 is the carriage return of Enter.
        int KeyAscii = vbkeys::key_ascii(*static_cast<QKeyEvent*>(event));
        if (KeyAscii == 13) {
            model.Text1 = Text1->text();
            model.Text1_KeyPress(KeyAscii);
            volg_afloop();
            // Returning true consumes Enter, so neither the line edit nor the dialog's own key
            // handling acts on it too.
            return true;
        }
    }
    // Every other key and event goes on as usual.
    return QDialog::eventFilter(watched, event);
}
