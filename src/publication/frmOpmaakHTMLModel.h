#pragma once
// The HTML options dialog: stylesheet, logo, template, naming of the page files, the two refresh
// rates and the introduction text of web result pages, edited as formatted text. It edits
// `publicatie_instellingen` on OK only; `geannuleerd` stays set otherwise.
#include "platform/HtmlEditor.h"
#include "publication/codeHTMLwysiwyg.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>

class QWidget;

class frmOpmaakHTMLModel {
public:
    static constexpr int16_t HelpContextID = 134;

    QString Caption = QStringLiteral("Opmaak");
    QString lblToelichting;
    QString txtCSS;
    QString txtLogo;
    QString txtSjabloon;
    QString txtVasteNaam;
    QString txtBulkRefresh;
    QString txtLiveRefresh;
    QColor txtCSS_BackColor;
    QColor txtLogo_BackColor;
    QColor txtSjabloon_BackColor;
    int16_t optNaamgeving = 0; // the option selected, -1 for none
    std::array<QString, 3> optNaamgeving_Caption;
    bool fraNaamgeving_Visible = false;
    bool fraRefresh_Visible = true;

    // The editor: shown only when it became ready on opening.
    HtmlEditor wbrTekst;
    bool wbrTekst_Visible = false;
    bool editor_gereed = false;
    HtmlEditor* wbrActief = nullptr;
    HtmlEditor* wbrDocument = nullptr;
    std::array<codeHTMLwysiwyg::Werkbalkknop, 19> btnOpmaakHTML;
    bool containerOpmaakHTML_Visible = false;

    void Form_Load();
    void btnCSS_Click(QWidget* eigenaar);
    void btnLogo_Click(QWidget* eigenaar);
    void btnSjabloon_Click(QWidget* eigenaar);
    void txtCSS_Validate();
    void txtLogo_Validate();
    void txtSjabloon_Validate();
    void txtBulkRefresh_KeyPress(int16_t& KeyAscii);
    void txtLiveRefresh_KeyPress(int16_t& KeyAscii);
    void txtVasteNaam_KeyPress(int16_t& KeyAscii);
    void btnOK_Click();
    void btnCancel_Click();
    void Form_QueryUnload();
    void btnHelp_Click();
    void Form_KeyDown(int16_t KeyCode, int16_t Shift);

    void btnOpmaakHTML_Click(int index);
    void wbrTekst_CommandStateChange();
    // True when the toolbar is to be placed above the editor and shown.
    bool wbrTekst_GotFocus();
    void wbrDocument_onKeyDown();
    void wbrDocument_onKeyUp(codeHTMLwysiwyg::Formulier& formulier);
    bool wbrDocument_onContextMenu() const;

private:
    void help_tonen();
};
