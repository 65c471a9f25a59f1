/*
 * Declares the general layout dialog. It holds its model by value and keeps plain pointers to its
 * child widgets, which the constructor creates with this dialog as their parent.
 */
#pragma once
// The general layout dialog; its state and work are in frmOpmaakAlgemeenModel.
#include "publication/frmOpmaakAlgemeenModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmOpmaakAlgemeen : public QDialog {
    Q_OBJECT
public:
    explicit frmOpmaakAlgemeen(QWidget* eigenaar = nullptr);

    frmOpmaakAlgemeenModel model;

    QCheckBox* chkInlineImage;
    QLabel* lblInlineImage;
    QCheckBox* chkTabellijnen;
    QCheckBox* chkAlleenBodycontent;
    QCheckBox* chkDatumTijd;
    QCheckBox* chkGrijzeKopregel;
    QPushButton* btnKleur1;
    QCheckBox* chkRtfTabellijnen;
    QCheckBox* chkEersteRegelBold;
    QComboBox* cmbFontName;
    QLabel* vblabel;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

    void btnOK_Click();

protected:
    // Takes mouse releases on `lblInlineImage`; every other event goes on to `QDialog`.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void naar_venster();
    void naar_model();
    void toon_kleur();
    void toon_voorbeeld();
};
