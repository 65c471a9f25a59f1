#pragma once
// The modal window in which the secretary picks the elimination reason of the record `uitsluiting`.
#include <QDialog>
#include <cstdint>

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
    void List1_KeyPress(int16_t& KeyAscii);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
