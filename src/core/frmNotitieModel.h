#pragma once
// The state and work of the window in which the secretary edits the note of a combination.
#include <QString>

class frmNotitieModel {
public:
    QString txtAlgemeneNotitie;

    // The box gets the note being edited.
    void Form_Load();
    // The note becomes the box's text as typed; the window then closes.
    void btnOK_Click();
    // The window closes; the note stays as it was.
    void btnCancel_Click() {}
};
