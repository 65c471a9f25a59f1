// Typing in the schedule grid of the main window: a typed digit and an arrow key in a score column
// of the generated jumping schedule of 4,000 entries, on a row of a class of the result method (2
// table A, 19 with a combined ranking), each key until the program is idle again. The digit goes
// into the first round the secretary types (a style round opens its calculator instead).
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "model/codeRoosterregels.h"
#include "model/codeSoortTabel.h"
#include "model/tROOSTERINFO.h"
#include "platform/ui/FlexGridView.h"

#include <QTest>

namespace {

using namespace codeHippodar;

// The first score column of the first round of the method that is typed, not calculated.
int16_t getypte_kolom(int16_t methode)
{
    for (int16_t omloop = 1; omloop <= 3; ++omloop)
        if (codeSoortTabel::soort_tabel(methode, omloop) != u"S")
            return kolommen.a[size_t(2 * omloop - 1)];
    return kolommen.a[1];
}

// The first row from the middle on of a class of the method, holding an entry without a score.
int rij_met_methode(int16_t methode, int16_t kolom)
{
    const FlexGrid& grid = grdRooster();
    for (int r = grid.Rows() / 2; r < grid.Rows(); ++r) {
        const int16_t inr = int16_t(grid.TextMatrix(r, kolommen.inr).toInt());
        if (inr >= 1 && grid.TextMatrix(r, kolom).isEmpty() && codeRoosterregels::manier_van_regel(roosterinfo.rcom, inr) == methode)
            return r;
    }
    return -1;
}

// The grid of the main window with its current cell in the typed score column of such a row.
FlexGridView* in_score_cel(benchmark::State& state)
{
    if (!echtrooster::open(state, echtrooster::springen))
        return nullptr;
    const int16_t methode = int16_t(state.range(0));
    const int16_t kolom = getypte_kolom(methode);
    const int rij = rij_met_methode(methode, kolom);
    if (rij < 0) {
        state.SkipWithError("no row of a class of that method");
        return nullptr;
    }
    grdRooster().set_current_cell(rij, kolom);
    tot_rust();
    state.counters["rij"] = rij;
    return echtrooster::venster().grdRooster;
}

void toets(FlexGridView* grid, Qt::Key toets)
{
    QTest::keyClick(grid, toets);
    tot_rust();
}

// A digit and the Backspace that takes it away again: two keys per iteration.
void BM_CijferGetypt(benchmark::State& state)
{
    FlexGridView* grid = in_score_cel(state);
    if (!grid)
        return;
    const FlexGrid& rooster = grdRooster();
    toets(grid, Qt::Key_4);
    const bool geland = rooster.TextMatrix(rooster.Row(), rooster.Col()) == u"4";
    toets(grid, Qt::Key_Backspace);
    if (!geland) {
        state.SkipWithError("the digit did not land in the score cell");
        return;
    }
    for (auto _ : state) {
        toets(grid, Qt::Key_4);
        toets(grid, Qt::Key_Backspace);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// Down and up again: two keys per iteration.
void BM_PijlToets(benchmark::State& state)
{
    FlexGridView* grid = in_score_cel(state);
    if (!grid)
        return;
    for (auto _ : state) {
        toets(grid, Qt::Key_Down);
        toets(grid, Qt::Key_Up);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

} // namespace

BENCHMARK(BM_CijferGetypt)->Arg(2)->Arg(19)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PijlToets)->Arg(2)->Arg(19)->Unit(benchmark::kMillisecond);

VELDORINE_BENCHMARK_MAIN();
