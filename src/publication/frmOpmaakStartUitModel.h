#pragma once
// The layout dialog of start lists and results: margins, logo, its height and position. It edits
// the working copy `codeOpmaak::opmaak`; the caller copies that back into the record of its kind.
#include <QColor>
#include <QString>
#include <cstdint>

class QWidget;

class frmOpmaakStartUitModel {
public:
    static constexpr int16_t HelpContextID = 131;

    QString Caption;
    QString txtLogo;
    QString txtLogoHoogte;
    QString txtBovenMarge;
    QString txtOnderMarge;
    QString txtLinkerMarge;
    QString txtRechterMarge;
    int16_t optLogoPositie = 0; // the option selected: 0 links, 1 gecentreerd, 2 rechts
    QColor txtLogo_BackColor;

    void Form_Load();
    void btnOK_Click();
    void btnHelp_Click();
    // F1 asks for help; other keys do nothing here.
    void Form_KeyDown(int16_t KeyCode, int16_t Shift);
    void btnLogo_Click(QWidget* eigenaar);
    void txtLogo_Validate();
};
