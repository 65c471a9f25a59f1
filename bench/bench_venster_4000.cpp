// The whole main window on a real-sized schedule: the program starts as it does for the secretary
// (offscreen), opens a generated schedule file through Ctrl+O and is driven by Qt Test keys. Every
// action is timed in wall time until the program is idle again and set against its budget; the
// processor time of the program's thread stands beside it, which on a busy machine tells the
// program's own work apart from waiting for a core.
//
//   bench_venster_4000 [schedule.rst ...]    (default: big_4000.rst and big_dressage_4000.rst)
//   HERHALINGEN=n                            (repetitions of each action, default 5)
//   ZONDER_MONITOR=1                         (the monitor files stay off)
#include "EchtProgramma.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/AfrmRoostersTimerImportExport.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "platform/ui/FlexGridView.h"
#include "publication/codeMonitor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using namespace codeHippodar;

double cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Wall and processor time from one moment on.
struct Klok {
    QElapsedTimer wand;
    double cpu = 0;
    void start()
    {
        cpu = cpu_ms();
        wand.start();
    }
    double wand_ms() const { return double(wand.nsecsElapsed()) / 1e6; }
    double cpu_sinds() const { return cpu_ms() - cpu; }
};

struct Meting {
    QString actie;
    double budget = 0;
    std::vector<double> wand, cpu;
};

std::vector<Meting> metingen;

void meet(const QString& actie, double budget, const Klok& klok)
{
    auto plek = std::find_if(metingen.begin(), metingen.end(), [&](const Meting& m) { return m.actie == actie; });
    if (plek == metingen.end()) {
        metingen.push_back({actie, budget, {}, {}});
        plek = metingen.end() - 1;
    }
    plek->wand.push_back(klok.wand_ms());
    plek->cpu.push_back(klok.cpu_sinds());
}

// One action timed until the program is idle again.
void tijd(const QString& actie, double budget, const std::function<void()>& doen)
{
    Klok klok;
    klok.start();
    doen();
    tot_rust();
    meet(actie, budget, klok);
}

void druk(QWidget* widget, Qt::Key toets, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, toets, modifiers);
}

void toon_meldingen(BenchUi& ui, const char* wanneer)
{
    for (const QString& m : ui.meldingen)
        std::printf("    message %s: %s\n", wanneer, qPrintable(QString(m.left(160)).replace(u'\n', u' ').replace(u'\r', u' ')));
    ui.meldingen.clear();
}

// The first row from the middle of the schedule on whose first score cell is empty: a typed digit
// lands in a cell as the secretary's would.
int rij_om_te_typen(const FlexGrid& grid)
{
    for (int r = grid.Rows() / 2; r < grid.Rows(); ++r) {
        const QString inr = grid.TextMatrix(r, kolommen.inr);
        if (!inr.isEmpty() && inr != u"P" && grid.TextMatrix(r, kolommen.a[1]).isEmpty())
            return r;
    }
    return grid.Rows() / 2;
}

// The first row from the middle on with a result: a calculator opens on its marks.
int rij_met_uitslag(const FlexGrid& grid)
{
    for (int r = grid.Rows() / 2; r >= 1; --r) {
        const QString a1 = grid.TextMatrix(r, kolommen.a[1]);
        if (!a1.isEmpty() && a1.front().isDigit())
            return r;
    }
    return 1;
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

// Changes the rider's name of `aantal` entries spread over the schedule file and gives it a later
// file time, as the main program does when it exports again.
void wijzig_deelnemers(const QString& pad, int aantal)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return;
    QByteArray inhoud = bestand.readAll();
    bestand.close();
    qsizetype van = 0;
    for (int gewijzigd = 0; gewijzigd < aantal;) {
        van = inhoud.indexOf("\r\ndnr:", van);
        const qsizetype naam = van < 0 ? -1 : inhoud.indexOf("\tna:", van);
        if (naam < 0)
            break;
        inhoud.insert(naam + 4, "X");
        ++gewijzigd;
        van = naam;
        for (int overslaan = 0; overslaan < 40 && van >= 0; ++overslaan)
            van = inhoud.indexOf("\r\ndnr:", van + 1);
        if (van < 0)
            van = 0;
    }
    QFile uit(pad);
    if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    uit.write(inhoud);
    static int keer = 0; // each export a minute later than the one before
    uit.setFileTime(QDateTime::currentDateTime().addSecs(60 * ++keer), QFileDevice::FileModificationTime);
}

void meet_rooster(EchtProgramma& programma, const QString& bron, int herhalingen)
{
    BenchUi& ui = programma.ui;
    AfrmRoosters& venster = programma.venster();
    QWidget* grid_view = venster.grdRooster;

    bool geopend = false;
    for (int i = 0; i < herhalingen; ++i)
        tijd(QStringLiteral("open (Ctrl+O) until idle"), 300, [&] { geopend = programma.open(bron); });
    FlexGrid& grid = grdRooster();
    std::printf("  opened %s: %d rows%s\n", qPrintable(QFileInfo(bron).fileName()), grid.Rows(),
                geopend ? "" : " (nothing opened)");
    toon_meldingen(ui, "at open");

    // The arena screens show start list and result: the secretary switches their monitor files on.
    // Every store and save writes them from then on, and the ticks of phases 0, 2 and 4 when their
    // countdown has run out.
    const bool monitor_aan = !qEnvironmentVariableIsSet("ZONDER_MONITOR");
    for (QCheckBox* monitor : venster.chkMonitor)
        if (monitor->isChecked() != monitor_aan)
            QTest::mouseClick(monitor, Qt::LeftButton);
    tot_rust();
    toon_meldingen(ui, "switching the monitor on");

    const int rij = rij_om_te_typen(grid);
    typ(grid_view, grid, rij, herhalingen, QString());

    // F5 on a row with a result: the time until the calculator shows, then its OK until the grid
    // shows the stored result.
    const int rekenrij = rij_met_uitslag(grid);
    for (int i = 0; i < herhalingen; ++i) {
        grid.set_current_cell(rekenrij, kolommen.a[1]);
        tot_rust();
        Klok klok;
        bool getoond = false;
        ui.bij_modaal = [&](QDialog& dialog) {
            meet(QStringLiteral("F5 to a shown calculator"), 100, klok);
            getoond = true;
            auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
            klok.start();
            if (ok)
                ok->click();
        };
        klok.start();
        druk(grid_view, Qt::Key_F5);
        tot_rust();
        if (getoond)
            meet(QStringLiteral("calculator OK until grid updated"), 100, klok);
        else if (i == 0)
            std::printf("  F5 showed no calculator on row %d\n", rekenrij);
        ui.bij_modaal = nullptr;
    }
    toon_meldingen(ui, "after the calculator");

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
    for (int i = 0; i < herhalingen; ++i) {
        fase = 3;
        codeMonitor::aftellen_monitor = 0;
        tijd(QStringLiteral("timer tick that writes the monitor files"), 0, [&] { venster.TimerImportExport_Timer(); });
    }
    for (int i = 0; i < herhalingen; ++i) {
        wijzig_deelnemers(roosterbestand_pad, 50);
        aftellen_import = 30;
        fase = 1; // this tick (phase 2) sees the new file time once, the next one imports
        venster.TimerImportExport_Timer();
        fase = 0;
        aftellen_import = 0;
        tijd(QStringLiteral("re-import of 50 changed entries (tick)"), 200, [&] { venster.TimerImportExport_Timer(); });
    }
    toon_meldingen(ui, "at the re-import");
    gewijzigd = false;

    // The next morning: the schedule opened again reads its working copy and merges the schedule
    // file into it.
    for (int i = 0; i < herhalingen; ++i)
        tijd(QStringLiteral("open again: working copy and merge (Ctrl+O)"), 300,
             [&] { programma.open(bron, EchtProgramma::Werkkopie::bewaren); });
    toon_meldingen(ui, "at the second open");
}

void rapport(const QString& naam)
{
    std::printf("\n%s\n%-44s %9s %9s %9s %9s %7s\n", qPrintable(naam), "action", "min ms", "median ms", "max ms",
                "cpu ms", "budget");
    for (Meting& m : metingen) {
        std::sort(m.wand.begin(), m.wand.end());
        std::sort(m.cpu.begin(), m.cpu.end());
        const double mediaan = m.wand[m.wand.size() / 2];
        const char* oordeel = m.budget <= 0 ? "" : mediaan <= m.budget ? "ok" : "OVER";
        std::printf("%-44s %9.1f %9.1f %9.1f %9.1f %7s  %s\n", qPrintable(m.actie), m.wand.front(), mediaan, m.wand.back(),
                    m.cpu[m.cpu.size() / 2], m.budget <= 0 ? "-" : qPrintable(QString::number(m.budget)), oordeel);
    }
    metingen.clear();
}

} // namespace

QtMessageHandler standaard_meldingen = nullptr;

// The offscreen platform says for every window raised that it cannot raise windows.
void stil(QtMsgType type, const QMessageLogContext& context, const QString& tekst)
{
    if (!tekst.startsWith(QStringLiteral("This plugin does not support")) && standaard_meldingen)
        standaard_meldingen(type, context, tekst);
}

int main(int argc, char** argv)
{
    standaard_meldingen = qInstallMessageHandler(stil);
    EchtProgramma::voorbereiden();
    QApplication app(argc, argv);
    EchtProgramma programma;

    QStringList roosters;
    for (int i = 1; i < argc; ++i)
        roosters << QString::fromLocal8Bit(argv[i]);
    if (roosters.isEmpty())
        for (const char* naam : {"big_4000.rst", "big_dressage_4000.rst"})
            if (QFile::exists(roosterbestand(naam)))
                roosters << roosterbestand(naam);
    const int herhalingen = std::max(1, qEnvironmentVariableIntValue("HERHALINGEN"));
    for (const QString& rooster : roosters) {
        meet_rooster(programma, rooster, qEnvironmentVariableIsSet("HERHALINGEN") ? herhalingen : 5);
        rapport(QFileInfo(rooster).fileName());
    }
    return 0;
}
