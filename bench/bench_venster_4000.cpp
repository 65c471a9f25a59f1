// The whole main window on a real-sized schedule: the program starts as it does for the secretary
// (offscreen), opens a generated schedule file through Ctrl+O and is driven by Qt Test keys. Every
// action is timed in wall time until the program is idle again and set against its budget.
//
//   bench_venster_4000 [schedule.rst ...]    (default: big_4000.rst and big_dressage_4000.rst beside
//                                              the program, written by bench/gen_schedule.py)
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/MainWindowServices.h"
#include "files/codeRingmeester.h"
#include "mainwindow/AfrmRoostersTimerImportExport.h"
#include "mainwindow/codeRoosterbestandVervolgkoppeling.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "mainwindow/ui/AfrmRoostersServices.h"
#include "mainwindow/ui/Vensterregistratie.h"
#include "platform/Keyring.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/QtUi.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using namespace codeHippodar;

// The Qt dialogs of the program, but nothing waits for a person: the file dialog answers with the
// schedule, message boxes are counted and take their first button, and a modal window runs the
// action the benchmark queued (or closes at once).
class BenchUi : public QtUi {
public:
    QString schedule;
    std::function<void(QDialog&)> on_modal;
    QStringList messages;

    int msgbox(const QString& prompt, int buttons, const QString&) override
    {
        messages << prompt;
        const int basis = buttons & 7;
        return basis == vb::vbYesNo || basis == vb::vbYesNoCancel ? vb::vbYes : basis == vb::vbRetryCancel ? vb::vbRetry : vb::vbOK;
    }
    std::optional<QString> open_file(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return schedule;
    }
    int show_modal(QDialog& dialog) override
    {
        dialog.show();
        QApplication::processEvents();
        if (auto actie = std::exchange(on_modal, nullptr))
            actie(dialog);
        if (dialog.isVisible())
            dialog.reject();
        // As the desktop does when a modal window closes: its owner is active again.
        if (QWidget* eigenaar = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr)
            eigenaar->activateWindow();
        QApplication::processEvents();
        return dialog.result();
    }
    void doevents() override { QApplication::processEvents(); }
};

double ms(const QElapsedTimer& klok) { return double(klok.nsecsElapsed()) / 1e6; }

// The processor time of this thread: on a busy machine it tells the program's own work apart from
// waiting for a core.
double cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void tot_rust()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

struct Meting {
    QString actie;
    double budget;
    std::vector<double> tijden;
    std::vector<double> cpu;
};

std::vector<Meting> metingen;

void meet(const QString& actie, double budget, double tijd, double cpu)
{
    auto plek = std::find_if(metingen.begin(), metingen.end(), [&](const Meting& m) { return m.actie == actie; });
    if (plek == metingen.end()) {
        metingen.push_back({actie, budget, {}, {}});
        plek = metingen.end() - 1;
    }
    plek->tijden.push_back(tijd);
    plek->cpu.push_back(cpu);
}

// One action timed until the program is idle again.
void tijd(const QString& actie, double budget, const std::function<void()>& doen)
{
    QElapsedTimer klok;
    const double cpu = cpu_ms();
    klok.start();
    doen();
    tot_rust();
    meet(actie, budget, ms(klok), cpu_ms() - cpu);
}

void druk(QWidget* widget, Qt::Key toets, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, toets, modifiers);
}

// The first row whose first score cell is empty and whose class takes a number there, from the
// middle of the schedule on: a typed digit lands in a cell as the secretary's would.
int rij_om_te_typen(const FlexGrid& grid)
{
    for (int r = grid.Rows() / 2; r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, kolommen.inr).isEmpty() && grid.TextMatrix(r, kolommen.inr) != u"P" &&
            grid.TextMatrix(r, kolommen.a[1]).isEmpty())
            return r;
    return grid.Rows() / 2;
}

// Changes the rider's name of `aantal` entries in a copy of the schedule file and gives it a later
// file time, as the main program does when it exports again.
void wijzig_deelnemers(const QString& pad, int aantal)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return;
    QByteArray inhoud = bestand.readAll();
    bestand.close();
    int gewijzigd = 0;
    qsizetype van = 0;
    while (gewijzigd < aantal) {
        van = inhoud.indexOf("\r\ndnr:", van);
        if (van < 0)
            break;
        const qsizetype naam = inhoud.indexOf("\tna:", van);
        if (naam < 0)
            break;
        inhoud.insert(naam + 4, "X");
        ++gewijzigd;
        van = naam + 4;
        for (int overslaan = 0; overslaan < 40 && van >= 0; ++overslaan) // spread the changes over the file
            van = inhoud.indexOf("\r\ndnr:", van + 1);
        if (van < 0)
            van = 0;
    }
    QFile uit(pad);
    if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    uit.write(inhoud);
    uit.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime);
    uit.close();
}

// Keys in a score cell: a digit, Backspace, the arrows, and a digit with Enter.
void typ(QWidget* grid_view, FlexGrid& grid, int rij, int herhalingen, const QString& wanneer)
{
    for (int i = 0; i < herhalingen; ++i) {
        grid.set_current_cell(rij, kolommen.a[1]);
        tot_rust();
        tijd(QStringLiteral("digit in a score cell") + wanneer, 16, [&] { druk(grid_view, Qt::Key_4); });
        if (i == 0 && grid.TextMatrix(rij, kolommen.a[1]) != u"4")
            std::printf("  the digit did not land in the cell: '%s'\n", qPrintable(grid.TextMatrix(rij, kolommen.a[1])));
        tijd(QStringLiteral("Backspace in a score cell") + wanneer, 16, [&] { druk(grid_view, Qt::Key_Backspace); });
        tijd(QStringLiteral("arrow Down") + wanneer, 16, [&] { druk(grid_view, Qt::Key_Down); });
        tijd(QStringLiteral("arrow Up") + wanneer, 16, [&] { druk(grid_view, Qt::Key_Up); });
        tijd(QStringLiteral("digit in a score cell") + wanneer, 16, [&] { druk(grid_view, Qt::Key_4); });
        tijd(QStringLiteral("Enter after a digit") + wanneer, 16, [&] { druk(grid_view, Qt::Key_Return); });
    }
    grid.setTextMatrix(rij, kolommen.a[1], QString());
}

void meet_rooster(BenchUi& ui, AfrmRoostersServices& diensten, const QString& bron, int herhalingen)
{
    QTemporaryDir map;
    const QString schedule = map.filePath(QFileInfo(bron).fileName());
    QFile::copy(bron, schedule);
    ui.schedule = schedule;
    AfrmRoosters& venster = *diensten.hoofdvenster();
    // The benchmark ticks the timers itself.
    venster.TimerImportExport.stop();
    venster.TimerPosition.stop();
    QWidget* grid_view = venster.grdRooster;
    venster.activateWindow();
    if (!QTest::qWaitForWindowActive(&venster))
        std::printf("  the main window did not become active: its shortcuts will not answer\n");
    grid_view->setFocus();

    tijd(QStringLiteral("open (Ctrl+O) until idle"), 300, [&] { druk(grid_view, Qt::Key_O, Qt::ControlModifier); });
    venster.TimerImportExport.stop();
    FlexGrid& grid = grdRooster();
    std::printf("  opened %s: %d rows, %lld messages\n", qPrintable(QFileInfo(bron).fileName()), grid.Rows(),
                static_cast<long long>(ui.messages.size()));
    for (const QString& m : ui.messages)
        std::printf("    message: %s\n", qPrintable(m.left(160).replace(u'\n', u' ').replace(u'\r', u' ')));
    ui.messages.clear();

    const int rij = rij_om_te_typen(grid);
    typ(grid_view, grid, rij, herhalingen, QString());

    // F5 on a scored row: the time until the calculator shows, then its OK until the grid shows the
    // stored result.
    for (int i = 0; i < herhalingen; ++i) {
        grid.set_current_cell(rij, kolommen.a[1]);
        tot_rust();
        QElapsedTimer klok;
        double cpu = 0;
        bool getoond = false;
        ui.on_modal = [&](QDialog& dialog) {
            std::printf("    modal %s on row %d\n", dialog.metaObject()->className(), grid.Row());
            meet(QStringLiteral("F5 to a shown calculator"), 100, ms(klok), cpu_ms() - cpu);
            getoond = true;
            auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
            klok.restart();
            cpu = cpu_ms();
            if (ok)
                ok->click();
        };
        cpu = cpu_ms();
        klok.start();
        druk(grid_view, Qt::Key_F5);
        tot_rust();
        std::printf("    after F5: active %d focus %s\n", venster.isActiveWindow(), QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "-");
        if (getoond)
            meet(QStringLiteral("calculator OK until grid updated"), 100, ms(klok), cpu_ms() - cpu);
        ui.on_modal = nullptr;
    }
    for (const QString& m : ui.messages)
        std::printf("    message: %s\n", qPrintable(m.left(160).replace(u'\n', u' ').replace(u'\r', u' ')));
    ui.messages.clear();

    for (int i = 0; i < herhalingen; ++i) {
        gewijzigd = true;
        tijd(QStringLiteral("Ctrl+S"), 50, [&] { druk(grid_view, Qt::Key_S, Qt::ControlModifier); });
    }
    // A save rewrites the header line: the keys after it meet the line as the program wrote it.
    typ(grid_view, grid, rij, herhalingen, QStringLiteral(" (after a save)"));

    using namespace AfrmRoostersTimerImportExport;
    for (int i = 0; i < herhalingen; ++i) {
        // Phase 1 with the schedule file unchanged: a tick with nothing to do.
        fase = 0;
        aftellen_import = 0;
        tijd(QStringLiteral("idle timer tick"), 5, [&] { venster.TimerImportExport_Timer(); });
    }
    for (int i = 0; i < herhalingen; ++i) {
        gewijzigd = true;
        fase = 2;
        aftellen_export = 0;
        tijd(QStringLiteral("timer tick that saves"), 50, [&] { venster.TimerImportExport_Timer(); });
    }
    {
        wijzig_deelnemers(schedule, 50);
        aftellen_import = 30;
        fase = 1; // the next tick (phase 2) sees the new file time once
        venster.TimerImportExport_Timer();
        fase = 0;
        aftellen_import = 0;
        tijd(QStringLiteral("re-import of 50 changed entries (tick)"), 200, [&] { venster.TimerImportExport_Timer(); });
        std::printf("  re-import: %lld messages\n", static_cast<long long>(ui.messages.size()));
        ui.messages.clear();
    }
    gewijzigd = false;
}

void rapport(const QString& naam)
{
    std::printf("\n%s\n%-42s %10s %10s %10s %10s  %s\n", qPrintable(naam), "action", "median ms", "max ms", "cpu ms",
                "budget", "");
    for (Meting& m : metingen) {
        std::sort(m.tijden.begin(), m.tijden.end());
        std::sort(m.cpu.begin(), m.cpu.end());
        const double mediaan = m.tijden[m.tijden.size() / 2];
        std::printf("%-42s %10.1f %10.1f %10.1f %10.0f  %s\n", qPrintable(m.actie), mediaan, m.tijden.back(),
                    m.cpu[m.cpu.size() / 2], m.budget, mediaan <= m.budget ? "ok" : "OVER");
    }
    metingen.clear();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir thuis;
    for (const char* naam : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(naam, thuis.path().toLocal8Bit());
    QDir(thuis.path()).mkpath(QStringLiteral("Documents"));
    QApplication app(argc, argv);
    twips::zet_ontwerpfont();
    QApplication::setApplicationName(QStringLiteral("Veldorine"));
    BenchUi ui;
    Ui::install(&ui);
    codeRingmeester::verbind();
    registreer_vensters();
    AfrmRoostersServices diensten;
    register_main_window_services(&diensten);
    codeRoosterbestand::verbind_vervolgaanroepen();
    codeHippodar::Main(QStringList(), 3, 5, 0);
    tot_rust();

    QStringList roosters;
    for (int i = 1; i < argc; ++i)
        roosters << QString::fromLocal8Bit(argv[i]);
    if (roosters.isEmpty())
        for (const char* naam : {"big_4000.rst", "big_dressage_4000.rst"}) {
            const QString pad = QDir(QApplication::applicationDirPath()).filePath(QString::fromLatin1(naam));
            if (QFile::exists(pad))
                roosters << pad;
        }
    const int herhalingen = qEnvironmentVariableIntValue("HERHALINGEN") > 0 ? qEnvironmentVariableIntValue("HERHALINGEN") : 5;
    for (const QString& rooster : roosters) {
        meet_rooster(ui, diensten, rooster, herhalingen);
        rapport(QFileInfo(rooster).fileName());
    }
    if (diensten.hoofdvenster())
        diensten.hoofdvenster()->close();
    register_main_window_services(nullptr);
    Ui::install(nullptr);
    return 0;
}
