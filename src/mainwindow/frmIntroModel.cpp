/*
 * Drives the splash window. Form_Load starts it transparent, and the fade timer raises the opacity
 * in steps of 5 to opaque. The close timer ends the splash after 3 seconds whether or not the fade
 * has finished. Every change of opacity reaches the window through the transparantie_gewijzigd
 * callback, and closing goes through sluiten.
 */
#include "mainwindow/frmIntroModel.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarProgrammatitel.h"

#include <algorithm>

void frmIntroModel::zet_transparantie(int waarde)
{
    // Out-of-range values are clamped, so 300 becomes 255 and -1 becomes 0.
    transparantie = int16_t(std::clamp(waarde, 0, 255));
    // Without a callback, the value is still stored.
    if (transparantie_gewijzigd)
        transparantie_gewijzigd(transparantie);
}

void frmIntroModel::Form_Load()
{
    // Starts fully transparent before the fade begins.
    zet_transparantie(0);
    Label2 = QStringLiteral("versie %1.%2.%3").arg(VELDORINE_VERSION_MAJOR).arg(VELDORINE_VERSION_MINOR).arg(VELDORINE_VERSION_PATCH);
    // Each developer line is prefixed with a newline, and the first newline is cut off below, so
    // the lines join without a leading blank.
    QString tekst;
    if (codeHippodar::developer_modus)
        tekst += QStringLiteral("\nDeveloper mode");
    lblDeveloper_Visible = !tekst.isEmpty();
    lblDeveloper = lblDeveloper_Visible ? tekst.mid(1) : QString();
    Timer1_Enabled = true;
    // -1 so that the first tick gives 4: the steps run 4, 9, …, 254, then 255, which makes 52
    // ticks.
    opaciteit = -1;
    Timer2_Enabled = true;
}

void frmIntroModel::Timer1_Timer()
{
    // Both timers stop, so a fade still under way ends here.
    Timer1_Enabled = false;
    Timer2_Enabled = false;
    gesloten = true;
    if (sluiten)
        sluiten();
}

void frmIntroModel::Timer2_Timer()
{
    // std::min caps the last step: 254 + 5 becomes 255, which also meets the stop test below.
    opaciteit = int16_t(std::min(opaciteit + 5, 255));
    zet_transparantie(opaciteit);
    if (opaciteit == 255)
        Timer2_Enabled = false;
}
