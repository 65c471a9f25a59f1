// The help viewer: started by hand with a page or none, or hidden by the ring-side program, which
// then drives it over the command link. The program lives while its window is loaded.
#include "platform/QtTranslations.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/QtUi.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "platform/ui/WindowFocus.h"
#include "viewer/codeQuillora.h"
#include "viewer/ui/frmQuillora.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QtTranslations qt_in_het_nederlands;
    const WindowFocus vensters_nemen_de_toetsen;
    const DialogKeys knoppen_nemen_escape_en_enter;
    twips::zet_ontwerpfont();
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QtUi ui;
    Ui::install(&ui);
    QStringList argumenten = QApplication::arguments();
    argumenten.removeFirst();
    frmQuillora venster;
    // The program ends with its window, at once: nothing still queued runs.
    QObject::connect(&venster, &frmQuillora::beeindigd, &app, [] { QApplication::exit(0); });
    codeQuillora::Main(argumenten.join(u' '), venster.model());
    venster.bedien_link();
    venster.werk_bij();
    const int code = QApplication::exec();
    Ui::install(nullptr);
    return code;
}
