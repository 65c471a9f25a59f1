/*
 * Sets up the ring-side program offscreen for benchmarks and lets BenchUi answer its dialogs.
 * voorbereiden has to run before the QApplication exists, so that HOME and the XDG variables
 * already point the settings and documents into a temporary home. The constructor then installs
 * the UI, wires the services and runs the start routine. open copies a schedule into the private
 * folder and presses Ctrl+O, and during that open open_file returns the copy. show_modal runs the
 * action queued in bij_modaal once, then closes whatever dialog is still open.
 */
#include "EchtProgramma.h"

#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "files/codeRingmeester.h"
#include "mainwindow/codeRoosterbestandVervolgkoppeling.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/AfrmRoostersServices.h"
#include "mainwindow/ui/Vensterregistratie.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstdio>
#include <utility>

namespace {

// One temporary folder for the whole process, made on first use and removed at exit; HOME and
// every XDG variable set in voorbereiden point to it.
QTemporaryDir& thuismap()
{
    static QTemporaryDir map;
    return map;
}

} // namespace

int BenchUi::msgbox(const QString& prompt, int buttons, const QString&)
{
    meldingen << prompt;
    // Only the low three bits choose the button set, as in VB MsgBox, so icon and default-button
    // flags are ignored. Yes/No boxes answer Yes, Retry/Cancel answers Retry, and every other set
    // answers OK.
    const int basis = buttons & 7;
    if (basis == vb::vbYesNo || basis == vb::vbYesNoCancel)
        return vb::vbYes;
    return basis == vb::vbRetryCancel ? vb::vbRetry : vb::vbOK;
}

std::optional<QString> BenchUi::open_file(QWidget*, const QString&, const QString&, const QString&, const QString&)
{
    return bestand;
}

std::optional<QString> BenchUi::save_file(QWidget*, const QString&, const QString&, const QString&)
{
    return bestand;
}

int BenchUi::show_modal(QDialog& dialog)
{
    dialog.show();
    QApplication::processEvents();
    // exchange clears the action before it runs, so a dialog the action itself opens finds no
    // action unless one was queued again meanwhile.
    if (auto actie = std::exchange(bij_modaal, nullptr))
        actie(dialog);
    // A dialog the action left open is rejected, so this call never waits for a person and returns
    // Rejected.
    if (dialog.isVisible())
        dialog.reject();
    // As the desktop does when a modal window closes: its owner is active again.
    if (QWidget* eigenaar = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr)
        eigenaar->activateWindow();
    QApplication::processEvents();
    return dialog.result();
}

void BenchUi::doevents() { QApplication::processEvents(); }

void EchtProgramma::voorbereiden()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray thuis = thuismap().path().toLocal8Bit();
    for (const char* naam : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(naam, thuis);
    QDir(thuismap().path()).mkpath(QStringLiteral("Documents"));
}

EchtProgramma::EchtProgramma() : diensten_(std::make_unique<AfrmRoostersServices>())
{
    twips::zet_ontwerpfont();
    QApplication::setApplicationName(QStringLiteral("Veldorine"));
    // The UI is installed before the start routine, so every dialog that routine raises already
    // goes to BenchUi.
    Ui::install(&ui);
    codeRingmeester::verbind();
    registreer_vensters();
    register_main_window_services(diensten_.get());
    codeRoosterbestand::verbind_vervolgaanroepen();
    codeHippodar::Main(QStringList(), VELDORINE_VERSION_MAJOR, VELDORINE_VERSION_MINOR, VELDORINE_VERSION_PATCH);
    tot_rust();
    AfrmRoosters& hoofdvenster = venster();
    hoofdvenster.TimerImportExport.stop();
    hoofdvenster.TimerPosition.stop();
    hoofdvenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&hoofdvenster))
        std::printf("the main window did not become active: its shortcuts will not answer\n");
    hoofdvenster.grdRooster->setFocus();
}

EchtProgramma::~EchtProgramma()
{
    // The main window is closed only when the services hold one.
    if (diensten_->hoofdvenster())
        diensten_->hoofdvenster()->close();
    register_main_window_services(nullptr);
    Ui::install(nullptr);
}

AfrmRoosters& EchtProgramma::venster() const { return *diensten_->hoofdvenster(); }

bool EchtProgramma::open(const QString& rooster, Werkkopie werkkopie)
{
    // The copy lives in map_ under the source's file name and replaces any earlier copy. With
    // Werkkopie::geen the working copy beside it (the same name plus 's') is removed too, so the
    // open reads only the file.
    const QString kopie = map_.filePath(QFileInfo(rooster).fileName());
    QFile::remove(kopie);
    if (werkkopie == Werkkopie::geen)
        QFile::remove(kopie + u's');
    if (!QFile::copy(rooster, kopie))
        return false;
    ui.bestand = kopie;
    QTest::keyClick(venster().grdRooster, Qt::Key_O, Qt::ControlModifier);
    tot_rust();
    venster().TimerImportExport.stop();
    // More than one row means the open loaded more than the first grid row.
    return codeHippodar::grdRooster().Rows() > 1;
}

QString roosterbestand(const char* naam)
{
    return QDir(QApplication::applicationDirPath()).filePath(QString::fromLatin1(naam));
}

void tot_rust()
{
    // Three passes also let events run that the handlers of the previous pass posted.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}
