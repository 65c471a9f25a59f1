#pragma once
// The general layout dialog: web-page options, the publication date line, the tables of printouts,
// documents and workbooks, and the font. It edits `publicatie_instellingen` on OK only.
#include <QString>
#include <QStringList>
#include <cstdint>

class frmOpmaakAlgemeenModel {
public:
    static constexpr int16_t HelpContextID = 136;

    // Check boxes: 1 ticked, 0 not.
    int16_t chkInlineImage = 0;
    int16_t chkTabellijnen = 0;
    int16_t chkAlleenBodycontent = 0;
    int16_t chkDatumTijd = 0;
    int16_t chkGrijzeKopregel = 0;
    int16_t chkRtfTabellijnen = 0;
    int16_t chkEersteRegelBold = 0;
    int32_t btnKleur1_BackColor = 0;
    QStringList cmbFontName;      // the fonts offered
    int cmbFontName_ListIndex = -1; // the one selected, -1 for none
    QString vblabel_FontName;
    double vblabel_FontSize = 0;

    void Form_Load();
    void btnOK_Click();
    void btnHelp_Click();
    void btnKleur1_Click();
    void cmbFontName_Click();
    void lblInlineImage_Click();

    // Selects the font of that name when the list holds it (letter case ignored).
    bool kies_font(const QString& naam);
};
