#pragma once
// The dialog in which the secretary changes the combination number of the selected entry. The
// caller puts the present number into codeHippodar::nieuw_combinatienummer, shows the dialog with
// Ui::show_modal and, only when codeHippodar::geannuleerd is false afterwards, takes the new number
// from nieuw_combinatienummer.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmWijzigCombinatienummer : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs Form_Load.
    explicit frmWijzigCombinatienummer(QWidget* parent = nullptr);

    void Form_Load();
    void txtCombinatieNummer_KeyPress(int& KeyAscii);
    void btnOK_Click();
    void btnCancel_Click();

    QLabel* lblCombinatienummer = nullptr;
    QLineEdit* txtCombinatieNummer = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
