#pragma once
// The splash window's state: its texts, the fade-in over the opacity and the close timer.
#include <QString>
#include <cstdint>
#include <functional>

class frmIntroModel {
public:
    QString Label1 = QStringLiteral("Hippodar 3.5");
    QString Label3 = QStringLiteral("Hippodar | Veldorineprogramma");
    QString Label2;
    QString lblDeveloper;
    bool lblDeveloper_Visible = false;
    bool Timer1_Enabled = false;
    bool Timer2_Enabled = false;
    static constexpr int Timer1_Interval = 3000;
    static constexpr int Timer2_Interval = 10;

    // The opacity between fade ticks, and the value last given to the window (0..255).
    int16_t opaciteit = -1;
    int16_t transparantie = 255;
    bool gesloten = false;

    // The window applies an opacity and closes itself; the model tells it when.
    std::function<void(int16_t)> transparantie_gewijzigd;
    std::function<void()> sluiten;

    void Form_Load();
    // Close timer: the splash goes whether or not the fade is done.
    void Timer1_Timer();
    // Fade timer: 5 steps of opacity a tick up to opaque.
    void Timer2_Timer();

    // Kept within 0..255, stored and handed to the window.
    void zet_transparantie(int opaciteit);
};
