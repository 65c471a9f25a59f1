/*
 * Builds the change-log dialog around its frmLOGModel: the constructor lays out the label, grid
 * and buttons in twips, forwards the grid and button signals to the model's handlers, then runs
 * Form_Load and copies the model's label text and Cancel visibility into the widgets. After OK or
 * Cancel, na_gebeurtenis closes the dialog only once the model has marked itself closed. Every way
 * of closing passes through done, which unloads the model a single time.
 */
#include "calculators/jumping/ui/frmLOG.h"

#include "core/codeHippodar.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "platform/ui/codeScrollMouse.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int binnenbreedte = 10635, binnenhoogte = 6360;
constexpr int gridbreedte = 10395;
constexpr int knopbreedte = 1215, knophoogte = 375;

} // namespace

frmLOG::frmLOG(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmLOG"));
    model.eigenaar = this;
    setWindowTitle(model.Caption);
    setFixedSize(twips::to_pixels(binnenbreedte), twips::to_pixels(binnenhoogte));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    twips::plaats(*Label1, 120, 120, gridbreedte, 255);
    MSFlexGrid1 = new FlexGridView(model.MSFlexGrid1, this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Buttons sit 120 twips above the bottom edge, and the grid fills the gap from its top at 480
    // down to 120 above them: 6360 - 120 - 375 = 5865 for the buttons, so the grid is 5865 - 120 -
    // 480 = 5265 high.
    const int knoptop = binnenhoogte - 120 - knophoogte;
    twips::plaats(*MSFlexGrid1, 120, 480, gridbreedte, knoptop - 120 - 480);

    auto knop = [this](const QString& tekst, const QString& naam) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(naam);
        b->setAutoDefault(false);
        return b;
    };
    btnExport = knop(QStringLiteral("&Exporteren"), QStringLiteral("btnExport"));
    btnPrint = knop(QStringLiteral("Af&drukken"), QStringLiteral("btnPrint"));
    btnOK = knop(QStringLiteral("&OK"), QStringLiteral("btnOK"));
    btnCancel = knop(QStringLiteral("&Annuleren"), QStringLiteral("btnCancel"));
    twips::plaats(*btnExport, 120, knoptop, knopbreedte, knophoogte);
    twips::plaats(*btnPrint, 120 + knopbreedte + 120, knoptop, knopbreedte, knophoogte);

    connect(MSFlexGrid1, &FlexGridView::MouseDown, this, [this] { model.MSFlexGrid1_MouseDown(); });
    connect(MSFlexGrid1, &FlexGridView::SelChange, this, [this] { model.MSFlexGrid1_SelChange(); });
    connect(MSFlexGrid1, &FlexGridView::MouseMove, this,
            [this](int Button, int, double, double) { model.MSFlexGrid1_MouseMove(Button); });
    connect(btnExport, &QPushButton::clicked, this, [this] { model.btnExport_Click(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { model.btnPrint_Click(); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        model.btnOK_Click();
        na_gebeurtenis();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        model.btnCancel_Click();
        na_gebeurtenis();
    });

    codeScrollMouse::scrollmuis_aan(*this);
    // Runs after the grid exists and before Label1 and btnCancel_Visible are read back, since
    // those are only taken from the model once it has loaded.
    model.Form_Load(gridbreedte);
    Label1->setText(model.Label1);
    btnCancel->setVisible(model.btnCancel_Visible);
    // Right-aligned along the bottom edge, 120 apart and 120 from the right edge.
    const int rechts = binnenbreedte - 120 - knopbreedte;
    // With Cancel shown, OK moves one button width plus 120 to its left: Cancel at 10635 - 120 -
    // 1215 = 9300, OK at 9300 - 120 - 1215 = 7965.
    if (model.btnCancel_Visible) {
        twips::plaats(*btnCancel, rechts, knoptop, knopbreedte, knophoogte);
        twips::plaats(*btnOK, rechts - 120 - knopbreedte, knoptop, knopbreedte, knophoogte);
    } else {
        twips::plaats(*btnOK, rechts, knoptop, knopbreedte, knophoogte);
    }
}

void frmLOG::na_gebeurtenis()
{
    // A click the model did not treat as closing leaves the dialog open.
    if (!model.gesloten)
        return;
    // The shared cancel flag, not the button pressed, decides the dialog result.
    if (!codeHippodar::geannuleerd)
        accept();
    else
        reject();
}

void frmLOG::done(int resultaat)
{
    // The guard keeps Form_Unload and the scroll-wheel teardown to a single run even if done is
    // reached more than once.
    if (!ontladen) {
        ontladen = true;
        codeScrollMouse::scrollmuis_uit(*this);
        model.Form_Unload();
    }
    QDialog::done(resultaat);
}

void frmLOG::registreer_als_venster()
{
    // Each confirmation request builds a fresh dialog on the stack and shows it modally; it is
    // destroyed when the request returns.
    frmLOGModel::registreer_log_venster([](QWidget* eigenaar) {
        frmLOG venster(eigenaar);
        Ui::instance().show_modal(venster);
    });
}
