/*
 * Builds the main schedule window in code: its labels, the schedule grid, publication switches,
 * quick buttons and menus, all placed in twips. The constructor creates the controls, wires the
 * grid and buttons to handlers, registers the window's commands with the menu model, and installs
 * a key filter. Form_Load then builds the menu bar from the menu table, reads paths and settings,
 * and shows the window. Most work is handed on to AfrmRoostersModel and its menubalk, and to
 * modules that share codeHippodar's grid and roosterinfo. Callbacks set here are cleared in the
 * destructor, so the model never calls into a window that has gone.
 */
#include "mainwindow/ui/AfrmRoosters.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarDebugtrace.h"
#include "core/codeHippodarInigegevens.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarProgrammatitel.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeKleuren.h"
#include "core/ui/frmInstellingen.h"
#include "files/codeRoosterbestandBestandOpenenOpdracht.h"
#include "files/codeRoosterbestandBestandOpslaanOpdracht.h"
#include "mainwindow/AfrmRoostersAanwijzer.h"
#include "mainwindow/AfrmRoostersCombinatienummer.h"
#include "mainwindow/AfrmRoostersHC.h"
#include "mainwindow/AfrmRoostersRekenmachine.h"
#include "mainwindow/AfrmRoostersTekstverwerker.h"
#include "mainwindow/AfrmRoostersTimerImportExport.h"
#include "mainwindow/AfrmRoostersZoeken.h"
#include "mainwindow/ui/AfrmRoostersKnopbeelden.h"
#include "mainwindow/ui/frmHandleidingen.h"
#include "mainwindow/ui/frmInfo.h"
#include "mainwindow/ui/frmIntro.h"
#include "calculators/jumping/ui/frmRubrieken.h"
#include "model/codeHippodarKolomkoppen.h"
#include "platform/VbKeys.h"
#include "publication/ui/codeOpmaakVensters.h"
#include "model/codeHippodarGridselectie.h"
#include "model/codeHippodarKolomschakelaars.h"
#include "model/codeHippodarRoosterinforegel.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "output/codeRTFUitslag.h"
#include "output/codeStartlijstafdruk.h"
#include "output/codeUitslagScherm.h"
#include "output/codeUitslagafdruk.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/VbColor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "platform/ui/codeScrollMouse.h"
#include "platform/ui/codeScrollMouseDtetection.h"
#include "publication/codeExcelUitslag.h"
#include "publication/codeHTMLUitslag.h"
#include "publication/codeMonitor.h"
#include "publication/codeWebPublicatie.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

using namespace codeHippodar;

namespace {

// The parent owns the new control in Qt's way; the text is set only when the type has setText
// (QFrame does not) and the text is not empty.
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
    // The file code can reach the window from here on; the destructor registers null again.
    codeRoosterbestand::registreer_roosterscherm(this);
    // Controls are placed in twips on the central area, below the menu bar.
    auto* werkvlak = new QWidget(this);
    werkvlak->setObjectName(QStringLiteral("werkvlak"));
    // With tracking on, mouse moves arrive without a button held, so mouseMoveEvent can clear the
    // status bar.
    werkvlak->setMouseTracking(true);
    setCentralWidget(werkvlak);
    setMouseTracking(true);

    frameRoosterinstellingen = maak<QFrame>(werkvlak, QStringLiteral("frameRoosterinstellingen"));
    frameRoosterinstellingen->setFrameShape(QFrame::StyledPanel);
    picContainer = maak<QFrame>(werkvlak, QStringLiteral("picContainer"));
    Picture1 = maak<QFrame>(werkvlak, QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::NoFrame);
    // Index 0 stays empty, so Line[1] to Line[4] match the names Line1 to Line4 and the design
    // entries o.Line[1..4].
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
    // The counts and the built-in jump-off sit in the box kept against the right edge.
    for (const auto& [naam, tekst] : vaste_labels)
        maak<QLabel>(naam == u"lblDeelnemersKop" || naam == u"lblBarrageKop" ? picContainer : werkvlak, naam, tekst);
    lblRoosterRingType = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterRingType"), QStringLiteral("Ring:"));
    lblRoosterRingNaam = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterRingNaam"));
    lblRoosterDagTijd = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterDagTijd"));
    lblRoosterRubriekOmschrijvingen = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterRubriekOmschrijvingen"));
    lblRoosterPrijzenklassen = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterPrijzenklassen"));
    lblRoosterOmschrijving = maak<QLabel>(werkvlak, QStringLiteral("lblRoosterOmschrijving"));
    lblAantalCombinaties = maak<QLabel>(picContainer, QStringLiteral("lblAantalCombinaties"));
    lblAantalBarrage = maak<QLabel>(picContainer, QStringLiteral("lblAantalBarrage"));
    lblCombinatie = maak<QLabel>(werkvlak, QStringLiteral("lblCombinatie"));

    // The view shows the grid model shared through codeHippodar::grdRooster(); the handlers below
    // read and change that same grid.
    grdRooster = new FlexGridView(codeHippodar::grdRooster(), werkvlak);
    grdRooster->setObjectName(QStringLiteral("grdRooster"));
    connect(grdRooster, &FlexGridView::DblClick, this, &AfrmRoosters::grdRooster_DblClick);
    connect(grdRooster, &FlexGridView::SelChange, this, &AfrmRoosters::grdRooster_SelChange);
    connect(grdRooster, &FlexGridView::RowColChange, this, &AfrmRoosters::grdRooster_RowColChange);
    // The key code goes by reference, so the input handler can clear it and swallow the key.
    connect(grdRooster, &FlexGridView::KeyDown, this, [this](int& KeyCode, int Shift) { invoer.grdRooster_KeyDown(KeyCode, Shift); });
    connect(grdRooster, &FlexGridView::KeyPress, this, [this](int& KeyAscii) { invoer.grdRooster_KeyPress(KeyAscii); });
    connect(grdRooster, &FlexGridView::MouseDown, this, &AfrmRoosters::grdRooster_MouseDown);
    connect(grdRooster, &FlexGridView::MouseMove, this, &AfrmRoosters::grdRooster_MouseMove);
    connect(grdRooster, &FlexGridView::MouseUp, this, &AfrmRoosters::grdRooster_MouseUp);
    // The input handler calls back into the window for selection work and for the calculator.
    invoer.eigenaar = this;
    invoer.selectiewerk = [this] { grdRooster_SelChange(); };
    invoer.toon_calculator = [this] { regel_toon_calculator(); };

    // Index 0 unused; regel_toon_calculator reads the rounds 1..3 from these buttons.
    optActieveOmloop.assign(4, nullptr);
    lblActieveOmloop.assign(4, nullptr);
    for (int r = 1; r <= 3; ++r) {
        optActieveOmloop[size_t(r)] = maak<QRadioButton>(werkvlak, QStringLiteral("optActieveOmloop_%1").arg(r),
                                                         QStringLiteral("%1e omloop").arg(r));
        optActieveOmloop[size_t(r)]->hide();
        lblActieveOmloop[size_t(r)] = maak<QLabel>(werkvlak, QStringLiteral("lblActieveOmloop_%1").arg(r));
        lblActieveOmloop[size_t(r)]->hide();
    }

    chkBarrageIngebouwd = maak<QCheckBox>(picContainer, QStringLiteral("chkBarrageIngebouwd"), QStringLiteral("Ingeb."));
    chkBarrageIngebouwd->setToolTip(QStringLiteral("Ingebouwde barrage"));
    connect(chkBarrageIngebouwd, &QCheckBox::clicked, this, &AfrmRoosters::chkBarrageIngebouwd_Click);
    // Index 0 is the start list and 1 the result; monitorknoppen_tonen pairs them with buttons 0/1
    // and 2/3, which matches the order of the tips below.
    chkMonitor = {maak<QCheckBox>(werkvlak, QStringLiteral("chkMonitor_0"), QStringLiteral("Startlijst naar monitor")),
                  maak<QCheckBox>(werkvlak, QStringLiteral("chkMonitor_1"), QStringLiteral("Uitslag naar monitor"))};
    const char16_t* monitortips[] = {u"startlijst plaatsen", u"startlijst verwijderen", u"uitslag plaatsen",
                                     u"uitslag verwijderen"};
    for (int i = 0; i <= 3; ++i) {
        auto* knop = maak<QPushButton>(werkvlak, QStringLiteral("btnMonitorbestand_%1").arg(i));
        knop->setToolTip(QString::fromUtf16(monitortips[i]));
        knop->setEnabled(false);
        // Each button passes its own index 0..3 (place or remove, start list or result) to the
        // monitor module.
        connect(knop, &QPushButton::clicked, this, [i] { codeMonitor::btnMonitorbestand_Click(int16_t(i)); });
        btnMonitorbestand.push_back(knop);
    }
    imgMonitorPublicatieEnabled = AfrmRoostersKnopbeelden::afbeelding(QStringLiteral("monitorplaatsen"));
    // The disabled pictures are derived from the enabled ones, so each pair always matches.
    imgMonitorPublicatieDisabled = AfrmRoostersKnopbeelden::uitgeschakeld(imgMonitorPublicatieEnabled);
    imgMonitorVerwijderenEnabled = AfrmRoostersKnopbeelden::afbeelding(QStringLiteral("monitorverwijderen"));
    imgMonitorVerwijderenDisabled = AfrmRoostersKnopbeelden::uitgeschakeld(imgMonitorVerwijderenEnabled);
    for (int i = 0; i <= 1; ++i) {
        connect(chkMonitor[size_t(i)], &QCheckBox::clicked, this, [this, i] { chkMonitor_Click(i); });
        // All four monitor buttons start disabled and grey until a monitor switch turns them on.
        monitorknoppen_tonen(i, false);
    }
    btnOverzichtPublicaties = maak<QPushButton>(werkvlak, QStringLiteral("btnOverzichtPublicaties"), QStringLiteral("Overzicht"));
    connect(btnOverzichtPublicaties, &QPushButton::clicked, this, [this] { codeMonitor::btnOverzichtPublicaties_Click(this); });
    // Index 0 is left empty so that the index matches codeHippodar::chkWeb; chkWeb_Click refuses
    // index 0.
    chkWeb = {nullptr, maak<QCheckBox>(werkvlak, QStringLiteral("chkWeb_1"), QStringLiteral("Uitslag uploaden naar eigen website"))};
    chkWeb[1]->setToolTip(QStringLiteral("Uitslag opslaan als HTML en uploaden naar eigen website / FTP-server"));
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
        // The index is copied into the lambda, so each button reports its own number.
        connect(knop, &QPushButton::clicked, this, [this, i = index] { snelknop_Click(i); });
        snelknop[size_t(index)] = knop;
    }
    const std::pair<QPushButton**, const char*> knoppen[] = {
        {&btnZoek, "Zoek combinatie (Ctrl-F)"},
        {&btnRekenmachine, "Bereken scores (F5)"},
        {&btnCNR, "Wijzig combinatienummer"},
        {&btnHC, "Rij(en) Hors Hippodar instellen"},
    };
    // Parallel to knoppen: the same order gives each button its object name.
    const char* knopnamen[] = {"btnZoek", "btnRekenmachine", "btnCNR", "btnHC"};
    for (int i = 0; i < 4; ++i) {
        *knoppen[i].first = maak<QPushButton>(werkvlak, QString::fromLatin1(knopnamen[i]));
        (*knoppen[i].first)->setToolTip(QString::fromLatin1(knoppen[i].second));
    }
    connect(btnZoek, &QPushButton::clicked, this, &AfrmRoosters::zoek_combinatie);
    connect(btnCNR, &QPushButton::clicked, this, &AfrmRoosters::btnCNR_Click);
    connect(btnRekenmachine, &QPushButton::clicked, this, &AfrmRoosters::regel_toon_calculator);
    connect(btnHC, &QPushButton::clicked, this, &AfrmRoosters::btnHC_Click);
    // The quick buttons are a tool bar: a click leaves the keyboard with the grid, and after a
    // button's work, reached with Tab and Space too, the secretary types in the grid again.
    for (QPushButton* knop : snelknop)
        if (knop)
            zet_werkbalkknop(knop);
    for (QPushButton* knop : {btnZoek, btnRekenmachine, btnCNR, btnHC})
        zet_werkbalkknop(knop);
    // Ctrl+F searches wherever the focus is in the window; Ctrl+Shift+F is another key.
    auto* zoeken = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    zoeken->setObjectName(QStringLiteral("sneltoetsZoek"));
    zoeken->setContext(Qt::WindowShortcut);
    connect(zoeken, &QShortcut::activated, this, &AfrmRoosters::zoek_combinatie);

    lstSorteerStartlijst = maak<QListWidget>(werkvlak, QStringLiteral("lstSorteerStartlijst"));
    lstSorteerStartlijst->hide();
    lblRingmeesterMutatie = maak<QLabel>(werkvlak, QStringLiteral("lblRingmeesterMutatie"), QStringLiteral("Ringmeester mutatie"));
    lblFTP = maak<QLabel>(werkvlak, QStringLiteral("lblFTP"));
    QuilloraDDElabel = maak<QLabel>(werkvlak, QStringLiteral("QuilloraDDElabel"));
    QuilloraDDElabel->hide();
    statusbalk = maak<QLabel>(werkvlak, QStringLiteral("statusbalk"));
    statusbalk->setFrameShape(QFrame::Panel);
    statusbalk->setFrameShadow(QFrame::Sunken);

    // Both timers run from the moment the window exists.
    TimerImportExport.setObjectName(QStringLiteral("TimerImportExport"));
    // The import/export check runs every 5 seconds; AfrmRoosters_timers_enabled stops and restarts
    // only this timer.
    TimerImportExport.setInterval(5000);
    TimerPosition.setObjectName(QStringLiteral("TimerPosition"));
    // The position timer ticks every 100 ms and is never stopped by this window.
    TimerPosition.setInterval(100);
    connect(&TimerImportExport, &QTimer::timeout, this, &AfrmRoosters::TimerImportExport_Timer);
    connect(&TimerPosition, &QTimer::timeout, this, &AfrmRoosters::TimerPosition_Timer);
    TimerImportExport.start();
    TimerPosition.start();

    // The model calls back whenever its label texts change; the destructor clears this first.
    model.labels_gewijzigd = [this] { toon_labels(); };
    // Lets the import/export timer colour the description label; a repaint shows the colour at
    // once, even while the timer is still busy.
    AfrmRoostersTimerImportExport::registreer_lblRoosterOmschrijving_BackColor([this](int32_t kleur) {
        lblRoosterOmschrijving->setAutoFillBackground(true);
        QPalette palet = lblRoosterOmschrijving->palette();
        palet.setColor(QPalette::Window, vbcolor::to_qcolor(kleur));
        lblRoosterOmschrijving->setPalette(palet);
        lblRoosterOmschrijving->repaint();
    });
    // Until Form_Load builds the menu bar, no action is found for a key, so only the quick buttons
    // follow these changes.
    model.menubalk.item_gewijzigd = [this](const QString& sleutel) { menuitem_bijwerken(sleutel); };
    registreer_commandos();
    // The quick buttons start out with the enabled state the menu model gives their index.
    for (int index = 0; index < int(snelknop.size()); ++index)
        if (snelknop[size_t(index)])
            snelknop[size_t(index)]->setEnabled(model.menubalk.snelknop_Enabled(index));

    // The window sees the key releases of all its controls first.
    installEventFilter(this);
    // Only controls that exist at this point are filtered; those made later, such as the menus of
    // maak_menubalk, are not.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);

    // The design must be filled before the first resize, because resizeEvent lays the controls out
    // from ontwerp.
    zet_ontwerp();
    resize(1200, 760);
}

AfrmRoosters::~AfrmRoosters()
{
    model.labels_gewijzigd = nullptr;
    AfrmRoostersTimerImportExport::registreer_lblRoosterOmschrijving_BackColor(nullptr);
    model.menubalk.item_gewijzigd = nullptr;
    codeRoosterbestand::registreer_roosterscherm(nullptr);
}

QString AfrmRoosters::programmatitel() { return codeHippodar::programmatitel(); }

void AfrmRoosters::zet_caption(const QString& caption) { setWindowTitle(caption); }

void AfrmRoosters::grid_focus() { grdRooster->setFocus(); }

// Tab focus only: a mouse click leaves the keyboard focus in the grid, and the second slot puts it
// back there once the button's work is done.
void AfrmRoosters::zet_werkbalkknop(QPushButton* knop)
{
    knop->setFocusPolicy(Qt::TabFocus);
    connect(knop, &QPushButton::clicked, this, [this] {
        // Skipped while the window is hidden, where focusing the grid would serve no purpose.
        if (isVisible())
            grid_focus();
    });
}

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

namespace {

// Maps a table key code to a Qt key: codes 112..123 are F1..F12, so 116 with the Ctrl flag gives
// Ctrl+F5; code 0 gives an empty sequence and no shortcut.
QKeySequence sneltoets(const MenuBarRoostersTabel::MenuItem& item)
{
    using namespace MenuBarRoostersTabel;
    if (item.toetscode == 0)
        return {};
    int toets = 0;
    if (item.toetscode >= 112 && item.toetscode <= 123)
        toets = Qt::Key_F1 + (item.toetscode - 112);
    else
        toets = item.toetscode; // letters and digits share their codes with Qt
    if (item.toetsvlaggen & vbCtrlMask)
        toets |= Qt::CTRL;
    if (item.toetsvlaggen & vbShiftMask)
        toets |= Qt::SHIFT;
    if (item.toetsvlaggen & vbAltMask)
        toets |= Qt::ALT;
    return QKeySequence(toets);
}

} // namespace

void AfrmRoosters::registreer_commandos()
{
    // The commands that need the window; the others are the menu model's own. An item whose key has
    // no command here or there stays disabled until its command is built.
    const std::pair<const char16_t*, MenuBarRoostersModel::Commando> commandos[] = {
        {u"mnuBestandInstellingen", [this] { toon_instellingen(); }},
        {u"mnuOpmaak7", [this] { codeOpmaak::toon_opmaak_algemeen(this); }},
        {u"mnuOpmaak0", [this] { codeOpmaak::toon_opmaak_startlijst(this); }},
        {u"mnuOpmaak3", [this] { codeOpmaak::toon_opmaak_uitslag(this); }},
        {u"mnuOpmaak4", [this] { codeOpmaak::opmaak_html_uitslag(this); }},
        {u"mnuRubrieken", [this] { if (singlesignin == 1) frmRubrieken::toon(this); }},
        {u"mnuStartlijst0", [this] { codeStartlijstafdruk::startlijst_naar_printer(this); }},
        {u"mnuStartlijst1", [this] { AfrmRoostersTekstverwerker::startlijst_naar_tekstverwerker(this); }},
        {u"mnuUitslag0", [this] { codeUitslagafdruk::uitslag_naar_printer(this); }},
        {u"mnuUitslag1", [this] { codeRTF::uitslag_naar_RTF(this); }},
        {u"mnuUitslag2", [this] { codeExcelUitslag::uitslag_naar_XLS_rooster(this); }},
        {u"mnuUitslag3", [] { codeUitslagScherm::uitslag_naar_scherm(true); }},
        {u"snelknop7", [this] { codeHTMLUitslag::uitslag_naar_HTM(this, false, true, 0, 0); }},
        {u"snelknop8", [this] { codeHTMLUitslag::uitslag_naar_HTM(this, true, true, 0, 0); }},
        {u"mnuHelp1", [this] { frmHandleidingen::toon(this); }},
        {u"mnuHelp2", [this] { frmInfo::toon(this); }},
    };
    // The key is given in UTF-16 so that it compares with the menu table's keys.
    for (const auto& [sleutel, commando] : commandos)
        model.menubalk.zet_commando(QString::fromUtf16(sleutel), commando);
}

// Builds the menu bar and the row popup from the menu table and gives the buttons their pictures.
// Each item's parent must come before the item in the table, since menus.at throws
// std::out_of_range for a parent not yet made.
void AfrmRoosters::maak_menubalk()
{
    using namespace MenuBarRoostersTabel;
    MenuBarRoosters = menuBar();
    MenuBarRoosters->setObjectName(QStringLiteral("MenuBarRoosters"));
    for (const char16_t* sleutel : imagelist_sleutels()) {
        const QString naam = QString::fromUtf16(sleutel);
        ImageList1[naam] = AfrmRoostersKnopbeelden::afbeelding(naam);
    }

    // The quick buttons and the HC button show the picture of their menu item.
    const std::pair<QPushButton*, const char16_t*> knopbeelden[] = {
        {snelknop[0], u"bestandopenen"},        {snelknop[1], u"bestandopslaan"},
        {snelknop[2], u"startlijstafdrukken"},  {snelknop[3], u"startlijsttekstverwerker"},
        {snelknop[4], u"uitslagafdrukken"},     {snelknop[5], u"uitslagtekstverwerker"},
        {snelknop[6], u"uitslagscherm"},        {snelknop[20], u"uitslagexcel"},
        {snelknop[23], u"instellingen"},        {btnHC, u"HC"},
    };
    // These buttons share their picture with a menu item, so both come from ImageList1 under the
    // same name.
    for (const auto& [knop, beeld] : knopbeelden)
        knop->setIcon(ImageList1[QString::fromUtf16(beeld)]);
    // The buttons without a menu item have pictures of their own.
    const std::pair<QPushButton*, const char16_t*> eigen_beelden[] = {
        {snelknop[7], u"uitslaghtml"}, {snelknop[8], u"uitslaguploaden"}, {btnZoek, u"zoeken"},
        {btnRekenmachine, u"rekenmachine"}, {btnCNR, u"combinatienummer"},
    };
    for (const auto& [knop, beeld] : eigen_beelden)
        knop->setIcon(AfrmRoostersKnopbeelden::afbeelding(QString::fromUtf16(beeld)));

    mnuRegelPopup = new QMenu(this);
    mnuRegelPopup->setObjectName(QString::fromUtf16(popupmenu));
    // The popup is registered under its table name, so table items whose menu is popupmenu land in
    // it.
    std::map<QString, QMenu*> menus{{QString::fromUtf16(popupmenu), mnuRegelPopup}};
    for (const MenuItem& item : menu_items()) {
        const QString sleutel = QString::fromUtf16(item.sleutel);
        const QString ouder = QString::fromUtf16(item.menu);
        QAction* actie = nullptr;
        if (ouder.isEmpty()) {
            if (heeft_items(sleutel)) {
                QMenu* menu = MenuBarRoosters->addMenu(QString::fromUtf16(item.caption));
                menu->setObjectName(sleutel + QStringLiteral("Menu"));
                menus[sleutel] = menu;
                actie = menu->menuAction();
            } else {
                // A title without items is a command itself ("Rubrieken").
                actie = MenuBarRoosters->addAction(QString::fromUtf16(item.caption));
            }
        } else if (is_scheiding(item)) {
            // A separator is added and named but is never stored or connected; the continue below
            // skips it.
            actie = menus.at(ouder)->addSeparator();
        } else {
            actie = menus.at(ouder)->addAction(QString::fromUtf16(item.caption));
        }
        actie->setObjectName(sleutel);
        if (const QString icoon = QString::fromUtf16(item.icoon); !icoon.isEmpty())
            actie->setIcon(ImageList1[icoon]);
        if (const QKeySequence toetsen = sneltoets(item); !toetsen.isEmpty()) {
            // The action is also added to the window, so its key works while its menu is closed,
            // popup items included.
            actie->setShortcut(toetsen);
            // Wherever the focus is in the window, the grid included.
            actie->setShortcutContext(Qt::WindowShortcut);
            addAction(actie);
        }
        if (sleutel.startsWith(u"mnuBeeldToon"))
            actie->setCheckable(true);
        // Menu titles with items, separators and keyless entries get no handler and no entry in
        // menuitems.
        if (sleutel.isEmpty() || is_scheiding(item) || (ouder.isEmpty() && heeft_items(sleutel)))
            continue;
        if (sleutel == u"mnuFileClose")
            // The close box's steps, by the menu or Alt+F4.
            connect(actie, &QAction::triggered, this, &QWidget::close);
        else
            connect(actie, &QAction::triggered, this, [this, sleutel] { MenuBarRoosters_Click(sleutel); });
        menuitems[sleutel] = actie;
        // Each item takes its enabled and checked state from the model as soon as it is made.
        menuitem_bijwerken(sleutel);
    }
}

QAction* AfrmRoosters::MenuBarRoosters_Item(const QString& sleutel) const
{
    const auto it = menuitems.find(sleutel);
    return it == menuitems.end() ? nullptr : it->second;
}

void AfrmRoosters::menuitem_bijwerken(const QString& sleutel)
{
    // An unknown key returns no action, and then only the quick buttons are looked at.
    if (QAction* item = MenuBarRoosters_Item(sleutel)) {
        item->setEnabled(model.menubalk.Enabled(sleutel));
        if (item->isCheckable())
            item->setChecked(model.menubalk.Checked(sleutel));
    }
    // A quick button follows the menu item that shares its key, so the two are enabled together.
    for (int index = 0; index < int(snelknop.size()); ++index)
        if (snelknop[size_t(index)] && MenuBarRoostersModel::snelknop_sleutel(index) == sleutel)
            snelknop[size_t(index)]->setEnabled(model.menubalk.snelknop_Enabled(index));
}

void AfrmRoosters::MenuBarRoosters_Click(const QString& sleutel) { model.menubalk.MenuBarRoosters_Click(sleutel); }

void AfrmRoosters::toon_instellingen()
{
    toon_frmInstellingen(this);
    // OK or Cancel, the grid takes the colours and font the settings hold now: the schedule's own
    // background colour when it carries one; the selection is repainted in the selection colour.
    FlexGrid& grid = codeHippodar::grdRooster();
    // The selection colour is wiped before the colours change and painted again afterwards with
    // the new settings.
    codeHippodar::kleur_myFormGridSelectie(grid, true);
    const auto& info = codeHippodar::roosterinfo;
    // A non-empty rbgcs means the schedule carries its own colour, rbgcv; otherwise the settings'
    // colour applies.
    grid.setBackColor(!info.rbgcs.isEmpty() ? info.rbgcv : codeHippodar::grid_achtergrondkleurwaarde);
    grid.setFontName(codeHippodar::grid_fontnaam);
    codeHippodar::kleur_myFormGridSelectie(grid, false);
}

void AfrmRoosters::MenuBarRoosters_Checked(const QString& sleutel, bool aangevinkt)
{
    model.menubalk.setChecked(sleutel, aangevinkt);
}

void AfrmRoosters::zet_ontwerp()
{
    // The window's design, in twips. Controls the layout does not move stay where they are put here.
    const auto plaats = [](QWidget* w, double x, double y, double b, double h) { twips::plaats(*w, x, y, b, h); };
    const auto kop = [this](const char* naam) { return findChild<QLabel*>(QString::fromLatin1(naam)); };
    plaats(kop("lblOmschrijvingKop"), 180, 90, 2100, 255);
    plaats(lblRoosterOmschrijving, 2340, 90, 7800, 255);
    plaats(kop("lblRingKop"), 180, 360, 600, 255);
    plaats(lblRoosterRingType, 840, 360, 1300, 255);
    plaats(kop("lblDatumKop"), 180, 630, 1400, 255);
    plaats(kop("lblRubriekKop"), 180, 900, 1400, 255);
    plaats(kop("lblPrijzenklassenKop"), 180, 1170, 1400, 255);
    plaats(kop("lblDeelnemersKop"), 60, 60, 1300, 255);
    plaats(lblAantalCombinaties, 1400, 60, 1400, 255);
    plaats(kop("lblBarrageKop"), 60, 360, 1300, 255);
    plaats(lblAantalBarrage, 1400, 360, 1400, 255);
    plaats(chkBarrageIngebouwd, 60, 660, 1400, 255);

    // The strip of quick buttons, with the publication switches to their right.
    double x = 120;
    // With 11 quick buttons at 390 apart from 120, the strip reaches 4410; the four tool buttons
    // bring it to 5970.
    for (QPushButton* knop : snelknop) {
        if (!knop)
            continue;
        plaats(knop, x, 1605, 360, 360);
        x += 390;
    }
    for (QPushButton* knop : {btnZoek, btnRekenmachine, btnCNR, btnHC}) {
        plaats(knop, x, 1605, 360, 360);
        x += 390;
    }
    // Worked through: monitor switches at 6090, their buttons at 8670, 9060, 9450 and 9840, and
    // the web switch at 10290.
    x += 120;
    plaats(chkMonitor[0], x, 1575, 2520, 255);
    plaats(chkMonitor[1], x, 1875, 2520, 255);
    x += 2580;
    for (int i = 0; i < int(btnMonitorbestand.size()); ++i)
        plaats(btnMonitorbestand[size_t(i)], x + i * 390, 1560, 360, 300);
    plaats(btnOverzichtPublicaties, x, 1890, 1530, 300);
    x += 1620;
    plaats(chkWeb[1], x, 1575, 4200, 255);
    plaats(chkRangEnScoresVerbergen, x, 1875, 4800, 255);
    plaats(lblFTP, 240, 2310, 6000, 255);

    using AfrmRoostersIndeling::Plaats;
    // These rectangles are not placed here; plaats_controls hands them to
    // AfrmRoostersIndeling::indeling, which fits them to the window's current size.
    AfrmRoostersIndeling::Controls& o = ontwerp;
    o.Line[1] = {0, 0, 13800, 30};
    o.Line[2] = {0, 1515, 13800, 30};
    o.Line[3] = {0, 2265, 13800, 30};
    o.Line[4] = {0, 2610, 13800, 30};
    o.lblRingmeesterMutatie = {11280, 2310, 2400, 255};
    o.grdRooster = {120, 2940, 13560, 4000};
    o.frameRoosterinstellingen = {60, 30, 13620, 1440};
    o.picContainer = {10710, 90, 3000, 1320};
    o.lblRoosterRingNaam = {2220, 360, 8370, 255};
    o.lblRoosterDagTijd = {1620, 630, 8970, 255};
    o.lblRoosterRubriekOmschrijvingen = {1620, 900, 8970, 255};
    o.lblRoosterPrijzenklassen = {1620, 1170, 8970, 255};
    o.Picture1 = {0, 1545, 13800, 720};
    o.lblCombinatie = {240, 2685, 8000, 255};
    // Both frames are siblings of the controls drawn on them, so they are sent to the back to keep
    // those controls visible.
    frameRoosterinstellingen->lower();
    Picture1->lower();
}

void AfrmRoosters::plaats_controls()
{
    // The central area's pixels become twips first, so the layout works in the same units as the
    // design.
    const double per_pixel = twips::twips_per_pixel();
    const auto c = AfrmRoostersIndeling::indeling(centralWidget()->width() * per_pixel,
                                                  centralWidget()->height() * per_pixel, ontwerp);
    const auto plaats = [](QWidget* w, const AfrmRoostersIndeling::Plaats& p) {
        twips::plaats(*w, p.links, p.boven, p.breedte, p.hoogte);
    };
    for (int i = 1; i <= 4; ++i)
        plaats(Line[size_t(i)], c.Line[i]);
    plaats(lblRingmeesterMutatie, c.lblRingmeesterMutatie);
    plaats(grdRooster, c.grdRooster);
    plaats(statusbalk, c.statusbalk);
    plaats(frameRoosterinstellingen, c.frameRoosterinstellingen);
    plaats(picContainer, c.picContainer);
    plaats(lblRoosterRubriekOmschrijvingen, c.lblRoosterRubriekOmschrijvingen);
    plaats(lblRoosterDagTijd, c.lblRoosterDagTijd);
    plaats(lblRoosterRingNaam, c.lblRoosterRingNaam);
    plaats(lblRoosterPrijzenklassen, c.lblRoosterPrijzenklassen);
    plaats(Picture1, c.Picture1);
    plaats(lblCombinatie, c.lblCombinatie);
}

void AfrmRoosters::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Runs after the base class has resized, so the central area's new size is used.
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
    // Needs the buttons and btnHC made in the constructor, since it gives them their pictures.
    maak_menubalk();
    model.lblCombinatie.clear();
    model.lblAantalCombinaties = model.lblAantalBarrage = QStringLiteral("0");
    toon_labels();
    // The paths are found first, because the test list and the settings file are located through
    // them.
    AfrmRoostersModel::grdRooster_inrichten();

    // Folders first: the test list and the settings file are found through them.
    bepaal_paden(this);
    // A schedule that carries its own tests needs no list; at start no date is known yet.
    if (!proeven_uit_rooster)
        proevenlijst_naam = laad_proevenlijst(true, roosterinfo.rdatum);
    codeKleuren::vul_kleurentabel();
    frmIntro::toon();
    // Settings, after the start routine has set its defaults.
    haal_inigegevens(inigegevens_pad());
    codeScrollMouseDtetection::detecteer_scrollmuis(codeHippodar::debugschakelaars[4]);
    codeScrollMouse::scrollmuis_aan(*this);
    lettergrootte_tekst = QStringLiteral("10");
    lettergrootte_klein = QStringLiteral("9");
    // Starts from an empty schedule before the window is shown.
    rooster_leegmaken(QStringLiteral("Private Sub Form_Load"));
    show();
    repaint();
    AfrmRoosters_timers_enabled(true);
    // Cleared after the steps above, so the empty start counts as unchanged whatever they set.
    gewijzigd = false;
    setWindowTitle(programmatitel() + QStringLiteral(" - [naamloos]"));
}

void AfrmRoosters::Form_Unload(bool& cancel)
{
    // The model may refuse, and then nothing else is undone and the window stays open.
    model.Form_Unload(cancel);
    if (cancel)
        return;
    codeScrollMouse::scrollmuis_uit(*this);
    // Every other window of the program goes with the main window.
    for (QWidget* venster : QApplication::topLevelWidgets())
        if (venster != this && venster->isWindow() && venster->isVisible())
            venster->close();
}

void AfrmRoosters::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    // Runs on every close, by the close box, by Alt+F4 or by mnuFileClose.
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void AfrmRoosters::AfrmRoosters_timers_enabled(bool aan)
{
    // Only the import/export timer is switched; the position timer keeps running.
    if (aan)
        TimerImportExport.start();
    else
        TimerImportExport.stop();
}

void AfrmRoosters::chkBarrageIngebouwd_Click()
{
    // Mirrored into the model as 1 or 0 before the model's handler reads it.
    model.chkBarrageIngebouwd = chkBarrageIngebouwd->isChecked() ? 1 : 0;
    model.chkBarrageIngebouwd_Click();
}

void AfrmRoosters::chkWeb_Click(int index)
{
    // Guards against index 0, whose place in chkWeb is empty, and against any index past the end.
    if (index < 1 || size_t(index) >= chkWeb.size())
        return;
    codeHippodar::chkWeb[size_t(index)] = chkWeb[size_t(index)]->isChecked() ? 1 : 0;
    // Turning web publishing on or off shows or hides the live column.
    if (index == 1)
        toon_kolom_live();
}

void AfrmRoosters::chkRangEnScoresVerbergen_Click()
{
    codeHippodar::chkRangEnScoresVerbergen = chkRangEnScoresVerbergen->isChecked() ? 1 : 0;
    // A result already published is published again, so hiding or showing ranks takes effect on
    // monitor and web at once.
    if (codeMonitor::chkMonitor[1] == 1)
        codeMonitor::publiceer_monitor_uitslag(false);
    if (codeHippodar::chkWeb[1] == 1)
        codeWebPublicatie::publiceer_web_uitslag(this);
}

void AfrmRoosters::chkMonitor_Click(int index)
{
    codeMonitor::chkMonitor_Click(int16_t(index), chkMonitor[size_t(index)]->isChecked() ? 1 : 0);
    // The monitor module decides whether the pair of buttons goes on after the switch.
    monitorknoppen_tonen(index, codeMonitor::monitor_knoppen_aan(int16_t(index)));
}

void AfrmRoosters::monitorknoppen_tonen(int index, bool aan)
{
    // Switch 0 drives buttons 0 and 1, switch 1 drives buttons 2 and 3.
    QPushButton* plaatsen = btnMonitorbestand[size_t(2 * index)];
    QPushButton* verwijderen = btnMonitorbestand[size_t(2 * index + 1)];
    plaatsen->setEnabled(aan);
    verwijderen->setEnabled(aan);
    plaatsen->setIcon(aan ? imgMonitorPublicatieEnabled : imgMonitorPublicatieDisabled);
    verwijderen->setIcon(aan ? imgMonitorVerwijderenEnabled : imgMonitorVerwijderenDisabled);
}

void AfrmRoosters::snelknop_Click(int index) { model.menubalk.snelknop_Click(index); }

void AfrmRoosters::TimerImportExport_Timer() { AfrmRoostersTimerImportExport::TimerImportExport_Timer(); }
void AfrmRoosters::TimerPosition_Timer() { positie.TimerPosition_Timer(codeHippodar::grdRooster()); }

void AfrmRoosters::regel_toon_calculator()
{
    // Place 0 stays false; the calculator gets the checked state of rounds 1..3.
    std::array<bool, 4> omlopen{};
    for (int r = 1; r <= 3; ++r)
        omlopen[size_t(r)] = optActieveOmloop[size_t(r)]->isChecked();
    AfrmRoostersRekenmachine::regel_toon_calculator(this, omlopen);
}

// F2, through eventFilter, takes the same way.
void AfrmRoosters::grdRooster_DblClick() { regel_toon_calculator(); }

void AfrmRoosters::grdRooster_SelChange()
{
    FlexGrid& grid = codeHippodar::grdRooster();
    zet_roosterkoppen(grid, roosterinfo, false);
    // kleuren_bezig keeps a recolouring that is already running from starting a second one.
    if (!kleuren_bezig)
        codeHippodar::kleur_myFormGridSelectie(grid, false, QString());
}

void AfrmRoosters::btnHC_Click() { AfrmRoostersHC::regels_hc_instellen(roosterinfo, roosterinfo.rid, roosterinfo.rcom); }

void AfrmRoosters::grdRooster_RowColChange()
{
    const FlexGrid& grid = codeHippodar::grdRooster();
    // Recomputed for the new row on each move of the cursor.
    model.lblCombinatie = AfrmRoostersAanwijzer::combinatie_info(grid, grid.Row());
    lblCombinatie->setText(model.lblCombinatie);
}

void AfrmRoosters::grdRooster_MouseDown(int, int, double, double)
{
    codeHippodar::kleur_myFormGridSelectie(codeHippodar::grdRooster(), false, QString());
}

void AfrmRoosters::grdRooster_MouseMove(int Button, int, double, double)
{
    FlexGrid& grid = codeHippodar::grdRooster();
    // The status bar shows the legend in the output language while the mouse is over the grid.
    statusbalk->setText(AfrmRoostersAanwijzer::legenda(uitvoertaal));
    // Set only when it changes, so that a shown tooltip does not flicker.
    const QString tip = AfrmRoostersAanwijzer::tooltip(grid, grdRooster->MouseRow(), grdRooster->MouseCol(), roosterinfo.rdis);
    if (tip != grdRooster->toolTip())
        grdRooster->setToolTip(tip);
    // Only while the left button is held (bit 1) and the selection needs it is the selection
    // recoloured.
    if ((Button & 1) && !kleuren_bezig && codeHippodar::selectie_opnieuw_kleuren(grid))
        codeHippodar::kleur_myFormGridSelectie(grid, false, QString());
}

void AfrmRoosters::grdRooster_MouseUp(int Button, int, double x, double y)
{
    // The handler decides whether the popup is due; the mouse position comes in twips and is
    // turned into pixels of the grid before it is mapped to the screen.
    if (AfrmRoostersAanwijzer::grdRooster_MouseUp(codeHippodar::grdRooster(), Button, grdRooster->MouseRow(),
                                                  grdRooster->MouseCol(), this))
        mnuRegelPopup->popup(grdRooster->mapToGlobal(QPoint(twips::to_pixels(int(x)), twips::to_pixels(int(y)))));
}

void AfrmRoosters::lblActieveOmloop_Click(int index)
{
    const QString tip = lblActieveOmloop[size_t(index)]->toolTip();
    // A label without a tooltip shows nothing.
    if (!tip.isEmpty())
        Ui::instance().msgbox(tip, vb::vbOKOnly, programmatitel());
}

void AfrmRoosters::zoek_combinatie()
{
    // The row is brought into view only when the search found one.
    if (AfrmRoostersZoeken::zoek_combinatie(this)) {
        // The search leaves scrolling to the grid: bring the found row into view.
        const FlexGrid& grid = codeHippodar::grdRooster();
        grdRooster->ensure_visible(grid.Row(), grid.Col());
    }
}

void AfrmRoosters::btnCNR_Click() { AfrmRoostersCombinatienummer::btnCNR_Click(this); }

bool AfrmRoosters::eventFilter(QObject* object, QEvent* event)
{
    // Clicks on the round labels are seen here because the labels existed when the filter was
    // installed; the event goes on to the label as well.
    if (event->type() == QEvent::MouseButtonRelease)
        for (int index = 1; index <= 3; ++index)
            if (object == lblActieveOmloop[size_t(index)])
                lblActieveOmloop_Click(index);
    if (event->type() == QEvent::KeyRelease) {
        const auto& toets = *static_cast<QKeyEvent*>(event);
        auto* control = qobject_cast<QWidget*>(object);
        // Only keys from controls of this window count, and only plain keys released without
        // auto-repeat, so holding F5 fires once.
        const bool hier = control && control->window() == this;
        if (hier && !toets.isAutoRepeat() && vbkeys::shift_state(toets.modifiers()) == 0) {
            if (toets.key() == Qt::Key_F5) {
                regel_toon_calculator();
                // Returning true consumes the release, so no control sees it as well.
                return true;
            }
            if (toets.key() == Qt::Key_F2) {
                grdRooster_DblClick();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(object, event);
}

void AfrmRoosters::mouseMoveEvent(QMouseEvent* event)
{
    // With mouse tracking, leaving the grid for the window's background clears the grid's legend.
    statusbalk->clear();
    QMainWindow::mouseMoveEvent(event);
}
