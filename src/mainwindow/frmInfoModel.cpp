/*
 * Fills the version window with the program title and its version.
 */
#include "mainwindow/frmInfoModel.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarProgrammatitel.h"

void frmInfoModel::Form_Load()
{
    Label1 = codeHippodar::programmatitel();
    Label2 = QStringLiteral("Versie: ") + codeHippodar::versie;
}

// Only sets the flag; the window closes when it reads it.
void frmInfoModel::btnOK_Click() { gesloten = true; }
