#pragma once
// The modal window in which the secretary picks the elimination reason of the record
// `uitsluiting`; its state and work are frmUitgeslotenModel's. Building it runs Form_Load.
#include "ranking/frmUitgeslotenModel.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class frmUitgesloten : public QDialog {
    Q_OBJECT
public:
    explicit frmUitgesloten(QWidget* eigenaar = nullptr);

    frmUitgeslotenModel model;

    QListWidget* List1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // Makes this window the one the elimination question opens.
    static void registreer_als_venster();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();
    void List1_DblClick();
    // The list's selection into the model, and the window closed when the model says so.
    void keuze_naar_model();
    void volg_afloop();
};
