/*
 * Keeps one started program for a whole benchmark run and gives the benchmarks ways to drive it.
 * main installs a quieter message handler, prepares the environment, and builds the QApplication,
 * a RecordingShell and the EchtProgramma before it runs Google Benchmark. programma and venster
 * are usable only between those steps. open keeps track of which schedule is open and whether a
 * benchmark changed it, so a repeated open can be skipped, and it removes the working copy the
 * earlier open of a file left. beantwoord fills a queue that volgende_antwoord hands to
 * BenchUi::bij_modaal one dialog at a time.
 */
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "platform/ui/FlexGridView.h"
#include "support/RecordingShell.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace echtrooster {

namespace {

// Points to the program that main built; programma and venster dereference it.
EchtProgramma* gestart = nullptr;
RecordingShell* shell = nullptr;
// The path of the schedule the last successful open loaded; it is empty after a failed open.
QString geopend;
bool door_benchmark_gewijzigd = false;
// The working copy each schedule's last open left, by file name.
std::map<QString, QString> werkkopieen;
// The answers still to be given, front first.
std::vector<Antwoord> wachtrij;

QTemporaryDir& variantenmap()
{
    static QTemporaryDir map;
    return map;
}

void volgende_antwoord()
{
    // With no answer left, the next modal dialog runs no action, and show_modal rejects it.
    if (wachtrij.empty()) {
        programma().ui.bij_modaal = nullptr;
        return;
    }
    programma().ui.bij_modaal = [](QDialog& dialoog) {
        // The answer is moved out before the erase, so it stays callable while the queue shifts.
        const Antwoord antwoord = std::move(wachtrij.front());
        wachtrij.erase(wachtrij.begin());
        // The next answer waits before OK: a window may follow as soon as this one closes.
        volgende_antwoord();
        if (antwoord)
            antwoord(dialoog);
        auto* ok = dialoog.findChild<QPushButton*>(QStringLiteral("btnOK"));
        // An answer may close the dialog itself; OK is clicked only while the dialog is still
        // visible.
        if (ok && dialoog.isVisible())
            ok->click();
    };
}

// An entry row has 1 or more in the inr column; empty or non-numeric text gives 0 through toInt,
// so pause rows and the caption do not count.
bool heeft_inschrijving(int rij) { return codeHippodar::grdRooster().TextMatrix(rij, codeHippodar::kolommen.inr).toInt() >= 1; }

QtMessageHandler standaard_meldingen = nullptr;

// The offscreen platform says for every window raised that it cannot raise windows.
void stil(QtMsgType type, const QMessageLogContext& context, const QString& tekst)
{
    // Every other message goes to the handler that was installed before, if there was one.
    if (!tekst.startsWith(QStringLiteral("This plugin does not support")) && standaard_meldingen)
        standaard_meldingen(type, context, tekst);
}

} // namespace

EchtProgramma& programma() { return *gestart; }

AfrmRoosters& venster() { return gestart->venster(); }

bool open(benchmark::State& state, const QString& rooster, Openen wanneer)
{
    // zo_nodig skips the open only when the same path is open and no benchmark has called
    // rooster_gewijzigd since.
    if (wanneer == Openen::zo_nodig && rooster == geopend && !door_benchmark_gewijzigd)
        return true;
    // The open would read the working copy an earlier open left beside the file: a changed
    // schedule is saved first (as the open would do), then that copy goes.
    if (codeHippodar::gewijzigd)
        venster().MenuBarRoosters_Click(QStringLiteral("mnuFileSave"));
    const QString naam = QFileInfo(rooster).fileName();
    if (const auto kopie = werkkopieen.find(naam); kopie != werkkopieen.end())
        QFile::remove(kopie->second);
    const bool gelukt = programma().open(rooster);
    // The message boxes that the open raised are dropped, so a benchmark sees only its own.
    programma().ui.meldingen.clear();
    // The working copy path this open produced is remembered per file name, so the next open of
    // the same file removes it first.
    werkkopieen[naam] = codeHippodar::werkkopie_pad;
    geopend = gelukt ? rooster : QString();
    door_benchmark_gewijzigd = false;
    if (!gelukt)
        state.SkipWithError(qPrintable(QStringLiteral("the schedule did not open: ") + rooster));
    return gelukt;
}

bool open(benchmark::State& state, const char* naam, Openen wanneer)
{
    return open(state, roosterbestand(naam), wanneer);
}

void rooster_gewijzigd() { door_benchmark_gewijzigd = true; }

int inschrijvingen()
{
    const FlexGrid& grid = codeHippodar::grdRooster();
    int aantal = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (heeft_inschrijving(r))
            ++aantal;
    return aantal;
}

void tel_inschrijvingen(benchmark::State& state) { state.counters["inschrijvingen"] = inschrijvingen(); }

void klik_in_cel(int rij, int kolom, Qt::MouseButton knop)
{
    FlexGridView& view = *venster().grdRooster;
    const FlexGrid& grid = codeHippodar::grdRooster();
    // The cell is scrolled into view first, so visualRect returns a rectangle inside the viewport.
    view.ensure_visible(rij, kolom);
    // The fixed columns are shown by a second table over the left edge of the view.
    QTableView* tabel = &view;
    if (kolom < grid.FixedCols())
        if (auto* vast = view.findChild<QTableView*>())
            tabel = vast;
    // Model rows start below the fixed rows: with one fixed row, grid row 5 is model row 4.
    const QRect cel = tabel->visualRect(tabel->model()->index(rij - grid.FixedRows(), kolom));
    QTest::mouseClick(tabel->viewport(), knop, Qt::NoModifier, cel.center());
    tot_rust();
}

bool markeer_live_en_nieuw()
{
    using codeHippodar::kolommen;
    const FlexGrid& grid = codeHippodar::grdRooster();
    // The search starts at the middle row (row 2,000 in a 4,001-row grid) and moves down to the
    // first entry with an empty first score column.
    int live = grid.Rows() / 2;
    while (live < grid.Rows() && !(heeft_inschrijving(live) && grid.TextMatrix(live, kolommen.a[1]).isEmpty()))
        ++live;
    // The new entry is the next entry row below the live one; when there is no such row, the
    // function returns false.
    int nieuw = live + 1;
    while (nieuw < grid.Rows() && !heeft_inschrijving(nieuw))
        ++nieuw;
    if (nieuw >= grid.Rows())
        return false;
    // A cell is clicked only when its mark is missing; the result is then read back from the grid.
    if (grid.TextMatrix(live, kolommen.live) != u"live")
        klik_in_cel(live, kolommen.live, Qt::LeftButton);
    if (grid.TextMatrix(nieuw, kolommen.live) != u"new")
        klik_in_cel(nieuw, kolommen.live, Qt::RightButton);
    return grid.TextMatrix(live, kolommen.live) == u"live" && grid.TextMatrix(nieuw, kolommen.live) == u"new";
}

void beantwoord(std::vector<Antwoord> antwoorden)
{
    // Replacing the queue drops any answers an earlier call left unused.
    wachtrij = std::move(antwoorden);
    volgende_antwoord();
}

void vink_aan(QDialog& dialoog, const QStringList& namen)
{
    for (const QString& naam : namen) {
        auto* knop = dialoog.findChild<QAbstractButton*>(naam);
        // Hidden, disabled or already checked buttons are left alone, so a click never unticks a
        // box.
        if (knop && knop->isCheckable() && knop->isVisible() && knop->isEnabled() && !knop->isChecked())
            knop->click();
    }
}

void maak_vlaggen()
{
    // The folder lasts until the process exits, so the flags stay available to later benchmarks.
    static QTemporaryDir map;
    // A 24 x 16 bitmap as some 1,600 hexadecimal digits, in lines of 64 as word processors write them.
    QByteArray hex;
    for (int i = 0; i < 25; ++i)
        hex += QByteArray(64, 'a') + "\r\n";
    for (const char* code : {"NED", "BEL", "GER"}) {
        const QString pad = map.filePath(QString::fromLatin1(code) + QStringLiteral(".gif"));
        QImage vlag(24, 16, QImage::Format_RGB32);
        vlag.fill(Qt::red);
        vlag.save(pad, "PNG");
        QFile rtf(pad + QStringLiteral(".rtf"));
        if (rtf.open(QIODevice::WriteOnly))
            rtf.write("{\\rtf1{\\pict\\wmetafile8\\picw24\\pich16\r\n" + hex + "}}");
    }
    // The flag folder is stored with a trailing slash.
    codeHippodar::paden[codeHippodar::PAD_FLAGS] = map.path() + u'/';
}

Antwoord vink(const QStringList& namen)
{
    // namen is captured by value, so the answer keeps its own list after the caller's is gone.
    return [namen](QDialog& dialoog) { vink_aan(dialoog, namen); };
}

QString variant(const char* naam, const QString& nieuwe_naam, const std::vector<std::pair<QByteArray, QByteArray>>& vervangingen)
{
    QFile bron(roosterbestand(naam));
    if (!bron.open(QIODevice::ReadOnly))
        return {};
    QByteArray inhoud = bron.readAll();
    // The replacements run in order over the whole content, each one on the result of the one
    // before.
    for (const auto& [van, naar] : vervangingen)
        inhoud.replace(van, naar);
    const QString pad = variantenmap().filePath(nieuwe_naam);
    QFile doel(pad);
    // A failed open or a short write returns an empty path.
    if (!doel.open(QIODevice::WriteOnly | QIODevice::Truncate) || doel.write(inhoud) != inhoud.size())
        return {};
    return pad;
}

int geopende_bestanden()
{
    const int aantal = int(shell->opened.size());
    shell->opened.clear();
    return aantal;
}

QStringList geopende_paden()
{
    QStringList paden(shell->opened.begin(), shell->opened.end());
    shell->opened.clear();
    return paden;
}

int main(int argc, char** argv)
{
    // The handler is installed before Qt logs anything; the previous handler is kept for the
    // messages that pass.
    standaard_meldingen = qInstallMessageHandler(stil);
    EchtProgramma::voorbereiden();
    QApplication app(argc, argv);
    RecordingShell opnemer;
    shell = &opnemer;
    // The program starts before benchmark::Initialize, so every benchmark finds it already
    // running.
    EchtProgramma echt;
    gestart = &echt;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Empties the queue and clears bij_modaal before the program is destroyed, so windows that
    // close at shutdown run no leftover answer.
    beantwoord({});
    // The pointers are cleared before the locals they point to go out of scope.
    gestart = nullptr;
    shell = nullptr;
    return 0;
}

} // namespace echtrooster
