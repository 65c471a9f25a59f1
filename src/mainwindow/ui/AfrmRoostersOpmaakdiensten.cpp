#include "mainwindow/ui/AfrmRoostersOpmaakdiensten.h"

// The layout dialogs and the web publication editor are not part of this build yet; each call
// below is the one place where its dialog will be shown. Until then the buttons open nothing.

void AfrmRoostersOpmaakdiensten::toon_opmaak_algemeen(QWidget*)
{
}

void AfrmRoostersOpmaakdiensten::toon_opmaak_startlijst(QWidget*)
{
}

void AfrmRoostersOpmaakdiensten::toon_opmaak_uitslag(QWidget*)
{
}

void AfrmRoostersOpmaakdiensten::toon_opmaak_html(QWidget*)
{
}
