#pragma once
// The window in which the secretary edits the note of a combination. The caller puts the note into
// codeNotatiesSecretariaat::notitie_secretariaat, shows the window with Ui::show_modal and takes
// the note back; Cancel leaves it as it was.
#include "core/frmNotitieModel.h"

#include <QDialog>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class frmNotitie : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs Form_Load.
    explicit frmNotitie(QWidget* eigenaar = nullptr);

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();

    frmNotitieModel model;
    QGroupBox* Frame1 = nullptr;
    QPlainTextEdit* txtAlgemeneNotitie = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
