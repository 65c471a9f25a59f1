#pragma once
// The help viewer's main window without widgets: the command queue and its interpreter, the
// buttons, the address box and the layout arithmetic in twips. The window (viewer/ui/frmQuillora)
// copies the geometry and texts out after every event it forwards, and carries out what is asked
// of the page through the Webbrowser it hands in.
#include "viewer/Webbrowser.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class frmLocalSearchModel;

class frmQuilloraModel {
public:
    // Position, size and visibility of a control, in twips.
    struct Besturingselement {
        int32_t Left = 0;
        int32_t Top = 0;
        int32_t Width = 0;
        int32_t Height = 0;
        bool Visible = true;
    };
    // The arrow pictures of the back and forward buttons.
    enum class Pijl { imgArrowLeft, imgArrowLeftDisabled, imgArrowRight, imgArrowRightDisabled };

    explicit frmQuilloraModel(Webbrowser& browser);
    ~frmQuilloraModel();

    Webbrowser& browser() const { return browser_; }

    // Controls, at their design places; index 6 (print) stands left of 5 (search).
    std::array<Besturingselement, 7> knop;
    std::array<Pijl, 2> knop_Picture{Pijl::imgArrowLeft, Pijl::imgArrowRight};
    Besturingselement Text1{4320, 105, 3495, 285, true};
    QString Text1_Text;
    Besturingselement WebBrowser1{0, 480, 7815, 3855, true};
    QStringList List1;
    QString DDElabel = QStringLiteral("DDElabel");
    bool Timer1_Enabled = false;
    QString home_pagina;

    // The window: outer position and size, the frame (outer minus inner size) that the window
    // reports, the caption, whether it is shown and whether it is still loaded.
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 9975;
    int32_t Height = 6645;
    int32_t rand_breedte = 0;
    int32_t rand_hoogte = 0;
    QString Caption;
    bool Visible = false;
    bool geladen = true;
    // Set by "toon"; the window raises itself and clears it.
    bool naar_voren_gevraagd = false;
    int32_t ScaleWidth() const { return Width - rand_breedte; }
    int32_t ScaleHeight() const { return Height - rand_hoogte; }
    // Makes the inner size that; the outer size follows from the frame.
    void zet_binnenmaat(int32_t breedte, int32_t hoogte);

    // The screen in twips, as the window measures it.
    int32_t Screen_Width = 19200;
    int32_t Screen_Height = 14400;

    // The search window, made by the first click of the search button; nullptr before.
    frmLocalSearchModel* frmLocalSearch() const { return zoekvenster_.get(); }

    void Form_Load();
    void Form_LinkExecute(const QString& opdrachten);
    void Timer1_Timer();
    void Form_Resize();
    void knop_Click(int Index);
    void Text1_KeyPress(int& KeyAscii);
    void WebBrowser1_CommandStateChange(int Command, bool Enable);
    void WebBrowser1_NavigateComplete2();
    void Form_Unload();

private:
    void voer_uit(const QString& regel);
    void zet_zoekknop(const QString& sleutel, const QString& waarde);
    void zet_breedte(const QString& waarde);
    void zet_hoogte(const QString& waarde);
    void plaats_adresvak();

    Webbrowser& browser_;
    std::unique_ptr<frmLocalSearchModel> zoekvenster_;
};
