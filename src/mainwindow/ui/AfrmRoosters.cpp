#include "mainwindow/ui/AfrmRoosters.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarInigegevens.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarProgrammatitel.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeKleuren.h"
#include "core/ui/frmInstellingen.h"
#include "files/codeRoosterbestandBestandOpenenOpdracht.h"
#include "files/codeRoosterbestandBestandOpslaanOpdracht.h"
#include "mainwindow/AfrmRoostersTekstverwerker.h"
#include "mainwindow/AfrmRoostersWachtend.h"
#include "model/codeHippodarGridselectie.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/codeHippodarRoosterinforegel.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "output/codeStartlijstafdruk.h"
#include "output/codeUitslagScherm.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "publication/codeMonitor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>

using namespace codeHippodar;

namespace {

template <typename Control> Control* maak(QWidget* ouder, const QString& naam, const QString& tekst = {})
{
    auto* control = new Control(ouder);
    control->setObjectName(naam);
    if constexpr (requires { control->setText(tekst); })
        if (!tekst.isEmpty())
            control->setText(tekst);
    return control;
}

} // namespace

AfrmRoosters::AfrmRoosters(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("AfrmRoosters"));
    codeRoosterbestand::registreer_roosterscherm(this);
    // Controls are placed in twips on the central area, below the menu bar.
    auto* werkvlak = new QWidget(this);
    werkvlak->setObjectName(QStringLiteral("werkvlak"));
    werkvlak->setMouseTracking(true);
    setCentralWidget(werkvlak);
    setMouseTracking(true);

    frameRoosterinstellingen = maak<QFrame>(werkvlak, QStringLiteral("frameRoosterinstellingen"));
    picContainer = maak<QFrame>(werkvlak, QStringLiteral("picContainer"));
    Line.assign(5, nullptr);
    for (int i = 1; i <= 4; ++i) {
        Line[size_t(i)] = maak<QFrame>(werkvlak, QStringLiteral("Line%1").arg(i));
        Line[size_t(i)]->setFrameShape(QFrame::HLine);
        Line[size_t(i)]->setFrameShadow(QFrame::Sunken);
    }
    picVoorbeeld = maak<QLabel>(werkvlak, QStringLiteral("picVoorbeeld"));
    picVoorbeeld->hide();
    const QString vaste_labels[][2] = {{QStringLiteral("lblRingKop"), QStringLiteral("Ring:")},
                                       {QStringLiteral("lblDatumKop"), QStringLiteral("Datum en tijd:")},
                                       {QStringLiteral("lblRubriekKop"), QStringLiteral("Rubriek:")},
                                       {QStringLiteral("lblPrijzenklassenKop"), QStringLiteral("Prijzenklassen:")},
                                       {QStringLiteral("lblOmschrijvingKop"), QStringLiteral("Roosteromschrijving")},
                                       {QStringLiteral("lblDeelnemersKop"), QStringLiteral("Deelnemers")},
                                       {QStringLiteral("lblBarrageKop"), QStringLiteral("Barrage")}};
    for (const auto& [naam, tekst] : vaste_labels)
        maak<QLabel>(werkvlak, naam, tekst);
    lblRoosterRingType = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterRingType"), QStringLiteral("Ring:"));
    lblRoosterRingNaam = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterRingNaam"));
    lblRoosterDagTijd = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterDagTijd"));
    lblRoosterRubriekOmschrijvingen = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterRubriekOmschrijvingen"));
    lblRoosterPrijzenklassen = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterPrijzenklassen"));
    lblRoosterOmschrijving = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterOmschrijving"));
    lblAantalCombinaties = maak<QLabel>(werkvlak, QStringLiteral("lblAantalCombinaties"));
    lblAantalBarrage = maak<QLabel>(werkvlak, QStringLiteral("lblAantalBarrage"));
    lblCombinatie = maak<QLabel>(werkvlak, QStringLiteral("lblCombinatie"));

    grdRooster = new FlexGridView(codeHippodar::grdRooster(), werkvlak);
    grdRooster->setObjectName(QStringLiteral("grdRooster"));

    optActieveOmloop.assign(4, nullptr);
    lblActieveOmloop.assign(4, nullptr);
    for (int r = 1; r <= 3; ++r) {
        optActieveOmloop[size_t(r)] = maak<QRadioButton>(werkvlak, QStringLiteral("optActieveOmloop_%1").arg(r),
                                                         QStringLiteral("%1e omloop").arg(r));
        optActieveOmloop[size_t(r)]->hide();
        lblActieveOmloop[size_t(r)] = maak<QLabel>(werkvlak, QStringLiteral("lblActieveOmloop_%1").arg(r));
        lblActieveOmloop[size_t(r)]->hide();
    }

    chkBarrageIngebouwd = maak<QCheckBox>(werkvlak, QStringLiteral("chkBarrageIngebouwd"), QStringLiteral("Ingeb."));
    chkBarrageIngebouwd->setToolTip(QStringLiteral("Ingebouwde barrage"));
    connect(chkBarrageIngebouwd, &QCheckBox::clicked, this, &AfrmRoosters::chkBarrageIngebouwd_Click);
    chkMonitor = {maak<QCheckBox>(werkvlak, QStringLiteral("chkMonitor_0"), QStringLiteral("Startlijst naar monitor")),
                  maak<QCheckBox>(werkvlak, QStringLiteral("chkMonitor_1"), QStringLiteral("Uitslag naar monitor"))};
    const char16_t* monitortips[] = {u"startlijst plaatsen", u"startlijst verwijderen", u"uitslag plaatsen",
                                     u"uitslag verwijderen"};
    for (int i = 0; i <= 3; ++i) {
        auto* knop = maak<QPushButton>(werkvlak, QStringLiteral("btnMonitorbestand_%1").arg(i));
        knop->setToolTip(QString::fromUtf16(monitortips[i]));
        knop->setEnabled(false);
        connect(knop, &QPushButton::clicked, this, [i] { codeMonitor::btnMonitorbestand_Click(int16_t(i)); });
        btnMonitorbestand.push_back(knop);
    }
    for (int i = 0; i <= 1; ++i)
        connect(chkMonitor[size_t(i)], &QCheckBox::clicked, this, [this, i] { chkMonitor_Click(i); });
    btnOverzichtPublicaties = maak<QPushButton>(werkvlak, QStringLiteral("btnOverzichtPublicaties"), QStringLiteral("Overzicht"));
    connect(btnOverzichtPublicaties, &QPushButton::clicked, this, [this] { codeMonitor::btnOverzichtPublicaties_Click(this); });
    chkWeb = {nullptr, maak<QCheckBox>(werkvlak, QStringLiteral("chkWeb_1"),
                                       QStringLiteral("Uitslag opslaan als HTML en uploaden naar eigen website / FTP-server"))};
    connect(chkWeb[1], &QCheckBox::clicked, this, [this] { chkWeb_Click(1); });
    chkRangEnScoresVerbergen = maak<QCheckBox>(werkvlak, QStringLiteral("chkRangEnScoresVerbergen"),
                                               QStringLiteral("Bij prijswinnaars de rang en scores verbergen"));
    connect(chkRangEnScoresVerbergen, &QCheckBox::clicked, this, &AfrmRoosters::chkRangEnScoresVerbergen_Click);

    // The quick buttons by their index; indexes without a button stay empty.
    const std::pair<int, const char16_t*> snelknoppen[] = {
        {0, u"Rooster | Importeren"},          {1, u"Rooster | Exporteren"},
        {2, u"Startlijst | Afdrukken"},        {3, u"Startlijst | Naar Tekstverwerker"},
        {4, u"Uitslag | Afdrukken"},           {5, u"Uitslag | Naar Tekstverwerker"},
        {6, u"Uitslag | Naar Scherm"},         {7, u"Uitslag | Opslaan als HTML"},
        {8, u"Uitslag | Uploaden"},            {20, u"Uitslag | Naar Excel"},
        {23, u"Bestand | Instellingen"},
    };
    snelknop.assign(24, nullptr);
    for (const auto& [index, tooltip] : snelknoppen) {
        auto* knop = maak<QPushButton>(werkvlak, QStringLiteral("snelknop_%1").arg(index));
        knop->setToolTip(QString::fromUtf16(tooltip));
        connect(knop, &QPushButton::clicked, this, [this, i = index] { snelknop_Click(i); });
        snelknop[size_t(index)] = knop;
    }
    const std::pair<QPushButton**, const char*> knoppen[] = {
        {&btnZoek, "Zoek combinatie (Ctrl-F)"},
        {&btnRekenmachine, "Bereken scores (F5)"},
        {&btnCNR, "Wijzig combinatienummer"},
        {&btnHC, "Rij(en) Hors Hippodar instellen"},
    };
    const char* knopnamen[] = {"btnZoek", "btnRekenmachine", "btnCNR", "btnHC"};
    for (int i = 0; i < 4; ++i) {
        *knoppen[i].first = maak<QPushButton>(werkvlak, QString::fromLatin1(knopnamen[i]));
        (*knoppen[i].first)->setToolTip(QString::fromLatin1(knoppen[i].second));
    }
    connect(btnZoek, &QPushButton::clicked, this, [] { AfrmRoostersWachtend::zoek_combinatie(); });
    // Ctrl+F searches wherever the focus is in the window; Ctrl+Shift+F is another key.
    auto* zoeken = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    zoeken->setObjectName(QStringLiteral("sneltoetsZoek"));
    zoeken->setContext(Qt::WindowShortcut);
    connect(zoeken, &QShortcut::activated, this, [] { AfrmRoostersWachtend::zoek_combinatie(); });

    lstFTPfilesIntern = maak<QListWidget>(werkvlak, QStringLiteral("lstFTPfilesIntern"));
    lstFTPfilesExtern = maak<QListWidget>(werkvlak, QStringLiteral("lstFTPfilesExtern"));
    lstSorteerStartlijst = maak<QListWidget>(werkvlak, QStringLiteral("lstSorteerStartlijst"));
    for (QListWidget* lijst : {lstFTPfilesIntern, lstFTPfilesExtern, lstSorteerStartlijst})
        lijst->hide();
    lblRingmeesterMutatie = maak<QLabel>(werkvlak, QStringLiteral("lblRingmeesterMutatie"), QStringLiteral("Ringmeester mutatie"));
    lblFTP = maak<QLabel>(werkvlak, QStringLiteral("lblFTP"));
    QuilloraDDElabel = maak<QLabel>(werkvlak, QStringLiteral("QuilloraDDElabel"));
    QuilloraDDElabel->hide();
    statusbalk = maak<QLabel>(this, QStringLiteral("statusbalk"));
    statusBar()->addWidget(statusbalk, 1);

    // Both timers run from the moment the window exists.
    TimerImportExport.setObjectName(QStringLiteral("TimerImportExport"));
    TimerImportExport.setInterval(5000);
    TimerPosition.setObjectName(QStringLiteral("TimerPosition"));
    TimerPosition.setInterval(100);
    connect(&TimerImportExport, &QTimer::timeout, this, &AfrmRoosters::TimerImportExport_Timer);
    connect(&TimerPosition, &QTimer::timeout, this, &AfrmRoosters::TimerPosition_Timer);
    TimerImportExport.start();
    TimerPosition.start();

    model.labels_gewijzigd = [this] { toon_labels(); };
    resize(1200, 760);
}

AfrmRoosters::~AfrmRoosters()
{
    model.labels_gewijzigd = nullptr;
    codeRoosterbestand::registreer_roosterscherm(nullptr);
}

QString AfrmRoosters::programmatitel() { return codeHippodar::programmatitel(); }

void AfrmRoosters::zet_caption(const QString& caption) { setWindowTitle(caption); }

void AfrmRoosters::grid_focus() { grdRooster->setFocus(); }

void AfrmRoosters::rooster_leegmaken(const QString& aanroeper) { model.rooster_leegmaken(aanroeper); }

void AfrmRoosters::vulrooster(const QString& aanroeper, FlexGrid& grid, const QString& regel, bool vlag)
{
    model.vulrooster(aanroeper, grid, regel, vlag);
}

void AfrmRoosters::vullabels() { model.vullabels(); }

void AfrmRoosters::maak_roosterinfo_regel(const QString& aanroeper, int16_t roosternummer)
{
    codeHippodar::maak_roosterinfo_regel(aanroeper, roosternummer);
}

void AfrmRoosters::kleur_myFormGridSelectie(FlexGrid& grid, bool wissen)
{
    codeHippodar::kleur_myFormGridSelectie(grid, wissen);
}

std::optional<QString> AfrmRoosters::CmDialog1_ShowOpen(const QString& beginmap, const QString& filter)
{
    return Ui::instance().open_file(this, QString(), QString(), beginmap, filter);
}

void AfrmRoosters::maak_menubalk()
{
    // The file menu for now; the whole bar with its other menus follows.
    mnuBestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    mnuBestand->menuAction()->setObjectName(QStringLiteral("mnuBestand"));
    // Each item's shortcut works wherever the focus is in the window, the grid included.
    struct Item {
        const char16_t* caption;
        const char16_t* sleutel;
        QKeySequence toetsen;
    };
    const Item bestandsitems[] = {
        {u"&Importeren", u"mnuFileOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {u"&Exporteren", u"mnuFileSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {u"&Exporteren als...", u"mnuFileSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    };
    for (const Item& item : bestandsitems) {
        const QString sleutel = QString::fromUtf16(item.sleutel);
        QAction* actie = mnuBestand->addAction(QString::fromUtf16(item.caption));
        actie->setObjectName(sleutel);
        actie->setShortcut(item.toetsen);
        actie->setShortcutContext(Qt::WindowShortcut);
        connect(actie, &QAction::triggered, this, [this, sleutel] { MenuBarRoosters_Click(sleutel); });
    }
    auto* instellingen = mnuBestand->addAction(QStringLiteral("Instellingen"));
    instellingen->setObjectName(QStringLiteral("mnuBestandInstellingen"));
    auto* afsluiten = mnuBestand->addAction(QStringLiteral("&Afsluiten"));
    afsluiten->setObjectName(QStringLiteral("mnuFileClose"));
    afsluiten->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // Closing by the menu or Alt+F4 goes through the close box's steps.
    connect(afsluiten, &QAction::triggered, this, &QWidget::close);
    connect(instellingen, &QAction::triggered, this, [this] { MenuBarRoosters_Click(QStringLiteral("mnuBestandInstellingen")); });
}

void AfrmRoosters::MenuBarRoosters_Click(const QString& sleutel)
{
    if (sleutel == u"mnuFileOpen")
        codeRoosterbestand::BestandOpenenOpdracht();
    else if (sleutel == u"mnuFileSave" || sleutel == u"mnuFileSaveAs")
        // A failed save reports itself and leaves the data marked as changed; nothing more to do here.
        (void)codeRoosterbestand::BestandOpslaanOpdracht(sleutel == u"mnuFileSaveAs", QStringLiteral("save"));
    else if (sleutel == u"mnuBestandInstellingen")
        toon_instellingen();
    else if (sleutel == u"mnuStartlijst1")
        AfrmRoostersTekstverwerker::startlijst_naar_tekstverwerker(this);
}

void AfrmRoosters::toon_instellingen()
{
    toon_frmInstellingen(this);
    // OK or Cancel, the grid takes the colours and font the settings hold now: the schedule's own
    // background colour when it carries one.
    FlexGrid& grid = codeHippodar::grdRooster();
    const auto& info = codeHippodar::roosterinfo;
    grid.setBackColor(!info.rbgcs.isEmpty() ? info.rbgcv : codeHippodar::grid_achtergrondkleurwaarde);
    grid.setFontName(codeHippodar::grid_fontnaam);
}

void AfrmRoosters::MenuBarRoosters_Checked(const QString& sleutel, bool aangevinkt)
{
    if (auto* item = menuBar()->findChild<QAction*>(sleutel)) {
        item->setCheckable(true);
        item->setChecked(aangevinkt);
    }
}

void AfrmRoosters::plaats_controls()
{
    // A plain layout in twips until the window's layout rules place everything.
    const double per_pixel = twips::twips_per_pixel();
    const double breedte = centralWidget()->width() * per_pixel;
    const double hoogte = centralWidget()->height() * per_pixel;
    const auto plaats = [](QWidget* w, double x, double y, double b, double h) { twips::plaats(*w, x, y, b, h); };
    const auto kop = [this](const char* naam) { return centralWidget()->findChild<QLabel*>(QString::fromLatin1(naam)); };
    plaats(kop("lblOmschrijvingKop"), 120, 60, 1800, 255);
    plaats(lblRoosterOmschrijving, 1980, 60, 9000, 255);
    plaats(kop("lblRingKop"), 120, 360, 600, 255);
    plaats(lblRoosterRingType, 780, 360, 1400, 255);
    plaats(lblRoosterRingNaam, 2220, 360, 6000, 255);
    plaats(kop("lblDatumKop"), 120, 660, 1400, 255);
    plaats(lblRoosterDagTijd, 1560, 660, 6000, 255);
    plaats(kop("lblRubriekKop"), 120, 960, 1000, 255);
    plaats(lblRoosterRubriekOmschrijvingen, 1200, 960, 9000, 255);
    plaats(kop("lblPrijzenklassenKop"), 120, 1260, 1400, 255);
    plaats(lblRoosterPrijzenklassen, 1560, 1260, 9000, 255);
    plaats(kop("lblDeelnemersKop"), breedte - 2700, 60, 1200, 255);
    plaats(lblAantalCombinaties, breedte - 1440, 60, 1200, 255);
    plaats(kop("lblBarrageKop"), breedte - 2700, 360, 1200, 255);
    plaats(lblAantalBarrage, breedte - 1440, 360, 1200, 255);
    plaats(chkBarrageIngebouwd, breedte - 2700, 660, 1200, 255);
    plaats(chkMonitor[0], breedte - 9000, 660, 2600, 255);
    plaats(chkMonitor[1], breedte - 9000, 960, 2600, 255);
    plaats(chkWeb[1], breedte - 6300, 660, 3500, 255);
    plaats(chkRangEnScoresVerbergen, breedte - 6300, 960, 3500, 255);
    plaats(btnOverzichtPublicaties, breedte - 6300, 1260, 1200, 300);
    for (int i = 0; i < int(btnMonitorbestand.size()); ++i)
        plaats(btnMonitorbestand[size_t(i)], breedte - 9000 + i * 420, 1260, 360, 300);
    double x = 120;
    for (QPushButton* knop : snelknop) {
        if (!knop)
            continue;
        plaats(knop, x, 1620, 420, 420);
        x += 480;
    }
    for (QPushButton* knop : {btnZoek, btnRekenmachine, btnCNR, btnHC}) {
        plaats(knop, x, 1620, 420, 420);
        x += 480;
    }
    plaats(lblRingmeesterMutatie, x + 240, 1700, 2400, 255);
    plaats(lblFTP, x + 2760, 1700, 4000, 255);
    plaats(lblCombinatie, 120, 2160, 8000, 255);
    const double lijnen[] = {0, 15, 1560, 2100, 2700};
    for (int i = 1; i <= 4; ++i)
        plaats(Line[size_t(i)], 0, lijnen[i], breedte, 30);
    plaats(grdRooster, 0, 2760, breedte, std::max(600.0, hoogte - 2760));
}

void AfrmRoosters::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    plaats_controls();
}

void AfrmRoosters::toon_labels()
{
    lblRoosterOmschrijving->setText(model.lblRoosterOmschrijving);
    lblRoosterDagTijd->setText(model.lblRoosterDagTijd);
    lblRoosterRingType->setText(model.lblRoosterRingType);
    lblRoosterRingNaam->setText(model.lblRoosterRingNaam);
    lblRoosterRubriekOmschrijvingen->setText(model.lblRoosterRubriekOmschrijvingen);
    lblRoosterPrijzenklassen->setText(model.lblRoosterPrijzenklassen);
    lblCombinatie->setText(model.lblCombinatie);
    lblAantalCombinaties->setText(model.lblAantalCombinaties);
    lblAantalBarrage->setText(model.lblAantalBarrage);
}

void AfrmRoosters::Form_Load()
{
    maak_menubalk();
    model.lblCombinatie.clear();
    model.lblAantalCombinaties = model.lblAantalBarrage = QStringLiteral("0");
    toon_labels();
    AfrmRoostersModel::grdRooster_inrichten();

    // Folders first: the test list and the settings file are found through them.
    bepaal_paden(this);
    // A schedule that carries its own tests needs no list; at start no date is known yet.
    if (!proeven_uit_rooster)
        proevenlijst_naam = laad_proevenlijst(true, roosterinfo.rdatum);
    codeKleuren::vul_kleurentabel();
    AfrmRoostersWachtend::toon_splash();
    // Settings, after the start routine has set its defaults.
    haal_inigegevens(inigegevens_pad());
    AfrmRoostersWachtend::detecteer_scrollmuis();
    AfrmRoostersWachtend::scrollmuis_aan();
    lettergrootte_tekst = QStringLiteral("10");
    lettergrootte_klein = QStringLiteral("9");
    rooster_leegmaken(QStringLiteral("Private Sub Form_Load"));
    show();
    repaint();
    AfrmRoosters_timers_enabled(true);
    gewijzigd = false;
    setWindowTitle(programmatitel() + QStringLiteral(" - [naamloos]"));
}

void AfrmRoosters::Form_Unload(bool& cancel)
{
    model.Form_Unload(cancel);
    if (cancel)
        return;
    // Every other window of the program goes with the main window.
    for (QWidget* venster : QApplication::topLevelWidgets())
        if (venster != this && venster->isWindow() && venster->isVisible())
            venster->close();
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

void AfrmRoosters::AfrmRoosters_timers_enabled(bool aan)
{
    if (aan)
        TimerImportExport.start();
    else
        TimerImportExport.stop();
}

void AfrmRoosters::chkBarrageIngebouwd_Click()
{
    model.chkBarrageIngebouwd = chkBarrageIngebouwd->isChecked() ? 1 : 0;
    model.chkBarrageIngebouwd_Click();
}

void AfrmRoosters::chkWeb_Click(int index)
{
    if (index < 1 || size_t(index) >= chkWeb.size())
        return;
    codeHippodar::chkWeb[size_t(index)] = chkWeb[size_t(index)]->isChecked() ? 1 : 0;
    if (index == 1)
        toon_kolom_live();
}

void AfrmRoosters::chkRangEnScoresVerbergen_Click()
{
    codeHippodar::chkRangEnScoresVerbergen = chkRangEnScoresVerbergen->isChecked() ? 1 : 0;
    if (codeMonitor::chkMonitor[1] == 1)
        codeMonitor::publiceer_monitor_uitslag(false);
}

void AfrmRoosters::chkMonitor_Click(int index)
{
    codeMonitor::chkMonitor_Click(int16_t(index), chkMonitor[size_t(index)]->isChecked() ? 1 : 0);
    const bool aan = codeMonitor::monitor_knoppen_aan(int16_t(index));
    btnMonitorbestand[size_t(2 * index)]->setEnabled(aan);
    btnMonitorbestand[size_t(2 * index + 1)]->setEnabled(aan);
}

void AfrmRoosters::snelknop_Click(int index)
{
    switch (index) {
    case 0: MenuBarRoosters_Click(QStringLiteral("mnuFileOpen")); break;
    case 1: MenuBarRoosters_Click(QStringLiteral("mnuFileSave")); break;
    case 2: codeStartlijstafdruk::startlijst_naar_printer(this); break;
    case 3: AfrmRoostersTekstverwerker::startlijst_naar_tekstverwerker(this); break;
    case 6: codeUitslagScherm::uitslag_naar_scherm(true); break;
    case 23: toon_instellingen(); break;
    // The word-processor, printed-result, web and spreadsheet outputs come with their own work;
    // until then their buttons do nothing.
    default: break;
    }
}

void AfrmRoosters::TimerImportExport_Timer() {}
void AfrmRoosters::TimerPosition_Timer() {}

void AfrmRoosters::mouseMoveEvent(QMouseEvent* event)
{
    statusbalk->clear();
    QMainWindow::mouseMoveEvent(event);
}
