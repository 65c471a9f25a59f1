#pragma once
// The manuals window: lists the PDF manuals of the program's manuals folder and opens the chosen
// one with the program associated with PDF files.
#include <QString>
#include <QStringList>

class frmHandleidingenModel {
public:
    QStringList File1;      // file names, sorted by name
    int File1_ListIndex = -1; // the selected entry, -1 for none

    void Form_Load();
    // Each returns whether the window closes.
    bool File1_DblClick() { return open_handleiding(); }
    bool btnOK_Click() { return open_handleiding(); }

private:
    // Starts opening the selected manual, whatever comes of it; false when none is selected.
    bool open_handleiding();
};
