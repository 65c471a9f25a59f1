#include "mainwindow/frmZoekDeelModel.h"

#include "core/codeHippodar.h"
#include "core/codeStringbewerkingen.h"

void frmZoekDeelModel::Form_Load()
{
    Text1 = codeHippodar::zoekterm;
    // Only OK clears the flag; closing the window any other way counts as Cancel.
    codeHippodar::geannuleerd = true;
    afloop = Afloop::open;
}

void frmZoekDeelModel::Text1_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13) {
        KeyAscii = 0;
        btnOK_Click();
    }
}

void frmZoekDeelModel::btnOK_Click()
{
    codeHippodar::geannuleerd = false;
    codeHippodar::zoekterm = codeStringbewerkingen::trim_blanks(Text1).toUpper();
    afloop = Afloop::ok;
}

void frmZoekDeelModel::btnCancel_Click() { afloop = Afloop::annuleren; }
