#pragma once
// The state and work of the dialog in which the secretary changes the combination number of the
// selected entry; the window frmWijzigCombinatienummer shows it. The caller puts the present number
// into codeHippodar::nieuw_combinatienummer, shows the dialog and, only when
// codeHippodar::geannuleerd is false afterwards, takes the new number from nieuw_combinatienummer.
#include "platform/Ui.h"

#include <QString>

class frmWijzigCombinatienummerModel {
public:
    // The text box's text.
    QString txtCombinatieNummer;
    Afloop afloop = Afloop::open;

    void Form_Load();
    void txtCombinatieNummer_KeyPress(int& KeyAscii);
    void btnOK_Click();
    void btnCancel_Click();
};
