// The ring-side program: the start routine shows the main window; the program lives while a window
// is open.
#include "core/codeHippodar.h"
#include "files/codeRingmeester.h"
#include "mainwindow/codeRoosterbestandVervolgkoppeling.h"
#include "mainwindow/ui/AfrmRoostersServices.h"
#include "mainwindow/ui/Vensterregistratie.h"
#include "platform/Keyring.h"
#include "platform/QtTranslations.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/QtUi.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "platform/ui/WindowFocus.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QtTranslations qt_in_het_nederlands;
    const WindowFocus vensters_nemen_de_toetsen;
    const DialogKeys knoppen_nemen_escape_en_enter;
    twips::zet_ontwerpfont();
    QApplication::setApplicationName(QStringLiteral("Veldorine"));
    QtUi ui;
    Ui::install(&ui);
    keyring::install_store(keyring::desktop_store());
    codeRingmeester::verbind();
    registreer_vensters();
    AfrmRoostersServices diensten;
    register_main_window_services(&diensten);
    codeRoosterbestand::verbind_vervolgaanroepen();
    QStringList argumenten = QApplication::arguments();
    argumenten.removeFirst(); // the flags are looked for in the arguments, not in the program path
    codeHippodar::Main(argumenten, VELDORINE_VERSION_MAJOR, VELDORINE_VERSION_MINOR, VELDORINE_VERSION_PATCH);
    const int code = QApplication::exec();
    register_main_window_services(nullptr);
    Ui::install(nullptr);
    return code;
}
