#pragma once
// The version window's state: the program title and its version.
#include <QString>

class frmInfoModel {
public:
    QString Label1;
    QString Label2;
    bool gesloten = false;

    void Form_Load();
    void btnOK_Click();
};
