// The ring-side program: the start routine shows the main window; the program lives while a window
// is open.
#include "calculators/dressage/ui/frmRekenmachineDressuur.h"
#include "calculators/dressage/ui/frmRekenmachineDressuur7.h"
#include "calculators/dressage/ui/frmRekenmachineDressuurVrijeProef.h"
#include "calculators/freestyle/ui/frmRekenmachineDressuurKur1.h"
#include "calculators/jumping/ui/frmRekenmachineSpringenV5.h"
#include "calculators/jumping/ui/frmRubrieken.h"
#include "core/codeHippodar.h"
#include "files/codeRingmeester.h"
#include "mainwindow/Vervolgkoppeling.h"
#include "mainwindow/ui/AfrmRoostersOpmaakdiensten.h"
#include "mainwindow/ui/AfrmRoostersServices.h"
#include "mainwindow/ui/frmBeste25Procent.h"
#include "mainwindow/ui/frmHC.h"
#include "output/ui/frmChoosePrinter.h"
#include "output/ui/frmTekstverwerker1.h"
#include "output/ui/frmUitslagScherm.h"
#include "platform/Keyring.h"
#include "platform/ui/QtUi.h"
#include "publication/ui/frmPublicatieOverzicht.h"
#include "ranking/ui/frmUitgesloten.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veldorine"));
    QtUi ui;
    Ui::install(&ui);
    keyring::install_store(keyring::desktop_store());
    codeRingmeester::verbind();
    frmUitgesloten::registreer_als_venster();
    frmRekenmachineSpringenV5::registreer_vensters();
    frmRekenmachineDressuur::registreer();
    frmRekenmachineDressuur7::registreer();
    frmRekenmachineDressuurVrijeProef::registreer();
    frmRekenmachineDressuurKur1::registreer();
    frmTekstverwerker1::registreer_als_venster();
    frmUitslagScherm::registreer_als_venster();
    frmChoosePrinter::registreer_als_venster();
    AfrmRoostersOpmaakdiensten opmaakvensters;
    registreer_opmaakdiensten(&opmaakvensters);
    frmRubrieken::registreer_vensters();
    frmBeste25Procent::registreer_als_venster();
    frmHC::registreer_als_vensters();
    frmPublicatieOverzicht::registreer_als_venster();
    AfrmRoostersServices diensten;
    register_main_window_services(&diensten);
    codeRoosterbestand::verbind_vervolgaanroepen();
    QStringList argumenten = QApplication::arguments();
    argumenten.removeFirst(); // the flags are looked for in the arguments, not in the program path
    codeHippodar::Main(argumenten, VELDORINE_VERSION_MAJOR, VELDORINE_VERSION_MINOR, VELDORINE_VERSION_PATCH);
    const int code = QApplication::exec();
    register_main_window_services(nullptr);
    registreer_opmaakdiensten(nullptr);
    Ui::install(nullptr);
    return code;
}
