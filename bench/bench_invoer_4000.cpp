// Typing in the schedule grid with the view attached: a typed digit and an arrow key in a score
// column of a generated jumping schedule of 4,000 entries, by result method (2 table A, 19 linked
// classes with a combined ranking).
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "mainwindow/AfrmRoostersInvoer.h"
#include "mainwindow/AfrmRoostersModel.h"
#include "model/codeExtraKolommen.h"
#include "model/codeHippodarGridselectie.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/ui/FlexGridView.h"
#include "ranking/codeBarrage.h"

#include "support/RecordingMainWindowServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <benchmark/benchmark.h>

namespace {

constexpr int AANTAL_INSCHRIJVINGEN = 4000;
constexpr int AANTAL_RUBRIEKEN = 20;

using namespace codeHippodar;

// The window's services without a window: the jump-off determination runs for real, the others
// only record their calls.
struct GeenVenster : RecordingMainWindowServices {
    void toon_aantal_combinaties() override { codeBarrage::toon_aantal_combinaties(); }
    // ZONDER_BARRAGE=1 leaves the jump-off determination out, to see the typing alone.
    void bepaal_barrage(const QString&, bool tonen) override
    {
        if (qEnvironmentVariableIsEmpty("ZONDER_BARRAGE"))
            codeBarrage::bepaal_barrage(tonen);
    }
};

void bouw_rooster(int16_t methode)
{
    reset_programmatoestand();
    reset_roosterinfo();
    reset_roostergrids();
    reset_wedstrijdgegevens();
    codeRubrieken::reset_rubrieken();
    init_kolomnummers();
    init_kolombreedtes();
    AfrmRoostersModel::grdRooster_inrichten();
    roosternummer = 7;
    roosterinfo.rdis = QStringLiteral("S");
    roosterinfo.rcom = methode;
    roosterinfo.rbarr = 2;
    // Linked classes two by two, for the combined ranking of method 19.
    for (int k = 1; k <= AANTAL_RUBRIEKEN; k += 2)
        roosterinfo.rrubi += QStringLiteral(",%1,%2,/").arg(k).arg(k + 1);

    FlexGrid& grid = grdRooster();
    grid.setRows(AANTAL_INSCHRIJVINGEN + 1);
    for (int inr = 1; inr <= AANTAL_INSCHRIJVINGEN; ++inr) {
        const int rubriek = 1 + inr % AANTAL_RUBRIEKEN;
        regelrecords[inr] = QStringLiteral("na:Ruiter %1\tca:A\trubi:%2\tr_wvr1:7.5").arg(inr).arg(rubriek);
        grid.setTextMatrix(inr, kolommen.inr, QString::number(inr));
        grid.setTextMatrix(inr, kolommen.ruiter, QStringLiteral("Ruiter %1").arg(inr));
        grid.setTextMatrix(inr, kolommen.a[1], inr % 53 == 0 ? QStringLiteral("Uit") : QString::number(4 * (inr % 3)));
        grid.setTextMatrix(inr, kolommen.a[2], QStringLiteral("%1.%2").arg(60 + inr % 15).arg(inr % 100));
    }
    codeExtraKolommen::bepaal_extra_kolommen(-1);
}

// The view of the main window with its selection-change work, and the typing handlers.
struct Venster {
    GeenVenster diensten;
    std::unique_ptr<FlexGridView> venster;
    AfrmRoostersInvoer invoer;

    explicit Venster(int16_t methode)
    {
        register_main_window_services(&diensten);
        // The schedule first: it starts the grids afresh.
        bouw_rooster(methode);
        venster = std::make_unique<FlexGridView>(grdRooster());
        FlexGridView& view = *venster;
        const auto selectiewerk = [] {
            zet_roosterkoppen(grdRooster(), roosterinfo, false);
            if (!kleuren_bezig)
                kleur_myFormGridSelectie(grdRooster(), false, QString());
        };
        invoer.selectiewerk = selectiewerk;
        QObject::connect(&view, &FlexGridView::SelChange, &view, selectiewerk);
        QObject::connect(&view, &FlexGridView::KeyDown, &view,
                         [this](int& KeyCode, int Shift) { invoer.grdRooster_KeyDown(KeyCode, Shift); });
        QObject::connect(&view, &FlexGridView::KeyPress, &view, [this](int& KeyAscii) { invoer.grdRooster_KeyPress(KeyAscii); });
        view.resize(1200, 700);
        view.show();
        grdRooster().set_current_cell(2000, kolommen.a[2]);
        QApplication::processEvents();
    }
    ~Venster()
    {
        venster.reset();
        register_main_window_services(nullptr);
    }
};

void toets(QWidget& widget, Qt::Key toets, const QString& tekst = {})
{
    QKeyEvent indrukken(QEvent::KeyPress, toets, Qt::NoModifier, tekst);
    QApplication::sendEvent(&widget, &indrukken);
}

// A digit and the Backspace that takes it away again: two keys per iteration.
void BM_CijferGetypt(benchmark::State& state)
{
    Venster venster(int16_t(state.range(0)));
    for (auto _ : state) {
        toets(*venster.venster, Qt::Key_4, QStringLiteral("4"));
        toets(*venster.venster, Qt::Key_Backspace, QStringLiteral("\b"));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// Down and up again: two keys per iteration.
void BM_PijlToets(benchmark::State& state)
{
    Venster venster(int16_t(state.range(0)));
    for (auto _ : state) {
        toets(*venster.venster, Qt::Key_Down);
        toets(*venster.venster, Qt::Key_Up);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

} // namespace

BENCHMARK(BM_CijferGetypt)->Arg(2)->Arg(19)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PijlToets)->Arg(2)->Arg(19)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
