#pragma once
// The state and work of the small dialog that asks for the text of a search for a combination;
// the window frmZoekDeel shows it. The result goes through codeHippodar::zoekterm and
// codeHippodar::geannuleerd.
#include "platform/Ui.h"

#include <QString>

class frmZoekDeelModel {
public:
    // The text box's text.
    QString Text1;
    Afloop afloop = Afloop::open;

    void Form_Load();
    // Enter in the text box acts as OK.
    void Text1_KeyPress(int& KeyAscii);
    void btnOK_Click();
    void btnCancel_Click();
};
