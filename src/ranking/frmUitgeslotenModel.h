#pragma once
// The state and work of the window in which the secretary picks the elimination reason of the
// record codeUitgesloten::uitsluiting; the window frmUitgesloten shows it. OK stores the chosen
// number in the record, Cancel leaves the record as it was: the outcome is carried by the record
// alone.
#include "platform/Ui.h"
#include "ranking/codeUitgesloten.h"

#include <QString>
#include <vector>

class frmUitgeslotenModel {
public:
    QString Caption;
    // The list's entries in their order, each with its reason number as item data, and the
    // selected entry (-1 for none).
    std::vector<codeUitgesloten::UitsluitingKeuze> List1;
    int List1_ListIndex = -1;
    Afloop afloop = Afloop::open;

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();
    void List1_DblClick();
    void List1_KeyPress(int& KeyAscii);
};
