/*
 * Builds the dialog's caption, text box and two buttons in twips and hands every user action to
 * the model. Loading copies the model's number into the box, and OK copies the box text back into
 * the model before calling it. After either button the dialog closes or stays open as the model's
 * afloop says. Each character typed in the box first goes through the model's key handler, which
 * may swallow or replace it.
 */
#include "model/ui/frmWijzigCombinatienummer.h"

#include "platform/Twips.h"
#include "platform/VbKeys.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QKeyEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmWijzigCombinatienummer::frmWijzigCombinatienummer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWijzigCombinatienummer"));
    setWindowTitle(QStringLiteral("Wijzg het combinatienummer"));
    setFixedSize(twips::to_pixels(4320), twips::to_pixels(1560));

    lblCombinatienummer = new QLabel(QStringLiteral("Combinatienummer"), this);
    lblCombinatienummer->setObjectName(QStringLiteral("lblCombinatienummer"));
    // The caption takes the width its font needs, at least its design width, and the text box
    // starts right of it and keeps its right edge.
    const int labelbreedte =
        std::max(1560, twips::from_pixels(lblCombinatienummer->fontMetrics().horizontalAdvance(lblCombinatienummer->text()) + 4));
    twips::plaats(*lblCombinatienummer, 120, 180, labelbreedte, 285);

    txtCombinatieNummer = new QLineEdit(this);
    txtCombinatieNummer->setObjectName(QStringLiteral("txtCombinatieNummer"));
    // The box starts 60 twips right of the caption but never left of 1800 twips. Its width of 4080
    // minus that start keeps its right edge at 4080 whatever the caption needs. Example: a
    // 1560-twip caption gives 120 + 1560 + 60 = 1740, so the box starts at 1800 and is 2280 wide.
    const int tekstvak_links = std::max(1800, 120 + labelbreedte + 60);
    twips::plaats(*txtCombinatieNummer, tekstvak_links, 120, 4080 - tekstvak_links, 345);
    txtCombinatieNummer->installEventFilter(this);

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    twips::plaats(*btnOK, 1560, 840, 1215, 375);
    connect(btnOK, &QPushButton::clicked, this, &frmWijzigCombinatienummer::btnOK_Click);

    btnCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    twips::plaats(*btnCancel, 2880, 840, 1215, 375);
    connect(btnCancel, &QPushButton::clicked, this, &frmWijzigCombinatienummer::btnCancel_Click);

    // This runs last in the constructor, so the text box already exists when Form_Load writes to
    // it.
    Form_Load();
}

void frmWijzigCombinatienummer::Form_Load()
{
    model.Form_Load();
    txtCombinatieNummer->setText(model.txtCombinatieNummer);
}

void frmWijzigCombinatienummer::btnOK_Click()
{
    // The box text must reach the model first, so that the model's OK handler works on what is
    // typed now and not on the number that was loaded.
    model.txtCombinatieNummer = txtCombinatieNummer->text();
    model.btnOK_Click();
    volg_afloop();
}

void frmWijzigCombinatienummer::btnCancel_Click()
{
    model.btnCancel_Click();
    volg_afloop();
}

void frmWijzigCombinatienummer::volg_afloop()
{
    // Any other afloop value leaves the dialog open.
    if (model.afloop == Afloop::ok)
        accept();
    else if (model.afloop == Afloop::annuleren)
        reject();
}

bool frmWijzigCombinatienummer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtCombinatieNummer && event->type() == QEvent::KeyPress) {
        // A result of 0 means the press carries no character, and the filter lets it pass
        // untouched.
        const int getypt = vbkeys::key_ascii(*static_cast<QKeyEvent*>(event));
        if (getypt != 0) {
            int KeyAscii = getypt;
            model.txtCombinatieNummer_KeyPress(KeyAscii);
            // The model answers by changing KeyAscii: 0 swallows the key, and any other value is
            // inserted in its place. Either way the original press is consumed. When the code
            // comes back unchanged, the box handles the key itself.
            if (KeyAscii != getypt) {
                if (KeyAscii != 0)
                    txtCombinatieNummer->insert(QString(QChar(KeyAscii)));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
