#pragma once
// The modal window in which the secretary picks the elimination reason of the record `uitsluiting`.
// Building it runs Form_Load; OK stores the chosen number in the record, Cancel leaves the record
// as it was. The outcome is carried by the record alone.
#include <QDialog>

class QListWidget;
class QPushButton;

class frmUitgesloten : public QDialog {
    Q_OBJECT
public:
    explicit frmUitgesloten(QWidget* eigenaar = nullptr);

    QListWidget* List1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();
    void List1_DblClick();
    void List1_KeyPress(int& KeyAscii);

    // Makes this window the one the elimination question opens.
    static void registreer_als_venster();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
