#include "mainwindow/ui/AfrmRoosters.h"

#include "core/Inigegevens.h"
#include "core/Paden.h"
#include "core/Roostergrids.h"
#include "core/Vertaal.h"
#include "core/codeHippodar.h"
#include "core/codeKleuren.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/ui/FlexGridView.h"

#include "platform/Twips.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>

using namespace codeHippodar;

AfrmRoosters::AfrmRoosters(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("AfrmRoosters"));
    // Controls are placed in twips on the central area, below the menu bar.
    auto* werkvlak = new QWidget(this);
    werkvlak->setObjectName(QStringLiteral("werkvlak"));
    setCentralWidget(werkvlak);
    grdRooster = new FlexGridView(codeHippodar::grdRooster(), werkvlak);
    grdRooster->setObjectName(QStringLiteral("grdRooster"));
    optActieveOmloop.assign(4, nullptr);
    lblActieveOmloop.assign(4, nullptr);
    for (int r = 1; r <= 3; ++r) {
        auto* knop = new QRadioButton(QStringLiteral("%1e omloop").arg(r), werkvlak);
        knop->setObjectName(QStringLiteral("optActieveOmloop_%1").arg(r));
        knop->hide();
        optActieveOmloop[size_t(r)] = knop;
        auto* label = new QLabel(werkvlak);
        label->setObjectName(QStringLiteral("lblActieveOmloop_%1").arg(r));
        label->hide();
        lblActieveOmloop[size_t(r)] = label;
    }
    resize(1200, 700);
}

void AfrmRoosters::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The grid fills the central area until the window's full layout places it.
    const QWidget* werkvlak = centralWidget();
    const double per_pixel = twips::twips_per_pixel();
    twips::plaats(*grdRooster, 0, 0, werkvlak->width() * per_pixel, werkvlak->height() * per_pixel);
}

void AfrmRoosters::MenuBarRoosters_Checked(const QString& sleutel, bool aangevinkt)
{
    if (auto* item = menuBar()->findChild<QAction*>(sleutel)) {
        item->setCheckable(true);
        item->setChecked(aangevinkt);
    }
}

QString AfrmRoosters::programmatitel() { return QStringLiteral("Hippodar 3.5 Veldorineprogramma"); }

// The grid's columns, header captions, alignments and widths before any schedule is shown.
void AfrmRoosters::grdRooster_inrichten()
{
    FlexGrid& grid = codeHippodar::grdRooster();
    const auto& k = kolommen;
    grid.setRedraw(false);
    grid.setCols(k.laatste + 1);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(k.ruiter + 1);

    // Captions that name an entry's data pass through the output vocabulary; the others stand as they are.
    struct Kop {
        int16_t kolom;
        const char16_t* tekst;
        bool vertalen;
    };
    const Kop kopteksten[] = {
        {k.nr, u"nr.", false},          {k.live, u"Live", false},         {k.inr, u"Inr", false},
        {k.hnr, u"Hnr", true},          {k.cnr, u"Cnr", true},            {k.ruiter, u"Ruiter", true},
        {k.pklasse, u"P-Kl.", true},    {k.land, u"Land", true},          {k.hc, u"HC", false},
        {k.paard, u"Paard/Pony", true}, {k.vader, u"Vader", true},        {k.vereniging, u"Vereniging", true},
        {k.kring, u"Kring", true},      {k.klasse, u"Kl.", true},         {k.categorie, u"Cat.", true},
        {k.lcat, u"L-Cat.", true},      {k.hoogte, u"Hoogte", true},      {k.proef, u"Proef", true},
        {k.hinspr, u"hin/spr", true},   {k.restbedrag, u"Versch.", true}, {k.kolom20, u"", false},
        {k.a[1], u"ptn", false},        {k.a[2], u"xq1", false},          {k.a[3], u"xq2", false},
        {k.a[4], u"xq3", false},        {k.a[5], u"", false},             {k.a[6], u"", false},
    };
    for (const Kop& kop : kopteksten) {
        const QString tekst = QString::fromUtf16(kop.tekst);
        grid.setTextMatrix(0, kop.kolom, kop.vertalen ? vertaal(tekst) : tekst);
    }
    for (int i = 1; i <= 6; ++i)
        grid.setTextMatrix(0, k.b[i], QString());

    std::vector<int16_t> rechts = {k.nr, k.inr, k.hnr, k.restbedrag};
    for (int i = 1; i <= 6; ++i) {
        rechts.push_back(k.a[i]);
        rechts.push_back(k.b[i]);
    }
    const std::pair<std::vector<int16_t>, int> uitlijningen[] = {
        {rechts, flex::flexAlignRightCenter},
        {{k.live, k.pklasse, k.hc, k.klasse, k.categorie, k.lcat, k.hoogte, k.proef, k.hinspr, k.kolom20},
         flex::flexAlignCenterCenter},
        {{k.cnr, k.ruiter, k.land, k.paard, k.vader, k.vereniging, k.kring}, flex::flexAlignLeftCenter},
    };
    for (const auto& [kolommen_, uitlijning] : uitlijningen)
        for (int16_t kolom : kolommen_) {
            grid.setColAlignment(kolom, uitlijning);
            grid.setFixedAlignment(kolom, uitlijning);
        }

    // Default widths; an extra column without a caption stays hidden.
    for (int kolom = 0; kolom <= k.laatste; ++kolom)
        grid.setColWidth(kolom, kolombreedtes[kolom]);
    for (int i = 1; i <= 6; ++i)
        if (grid.TextMatrix(0, k.b[i]).isEmpty())
            grid.setColWidth(k.b[i], 0);
    grid.setRedraw(true);
}

void AfrmRoosters::Form_Load()
{
    grdRooster_inrichten();

    // Folders first: the test list and the settings file are found through them.
    bepaal_paden(this);

    // A schedule that carries its own tests needs no list; at start no date is known yet.
    if (!proeven_uit_rooster)
        proevenlijst_naam = laad_proevenlijst(true, roosterinfo.rdatum);

    codeKleuren::vul_kleurentabel();

    // Settings, after the start routine has set its defaults.
    haal_inigegevens(inigegevens_pad());

    setWindowTitle(programmatitel() + QStringLiteral(" - [naamloos]"));
}

void AfrmRoosters::Form_Unload(bool& cancel)
{
    cancel = false;

    // Settings back to the file they were read from.
    schrijf_inigegevens(inigegevens_pad());
}

void AfrmRoosters::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}
