#pragma once
// The ring-side program's main window. Its state and work live in AfrmRoostersModel; the window
// builds the controls, copies the model's texts into them and forwards its events.
#include "files/codeRoosterbestandRoosterscherm.h"
#include "mainwindow/AfrmRoostersIndeling.h"
#include "mainwindow/AfrmRoostersInvoer.h"
#include "mainwindow/AfrmRoostersModel.h"

#include <QMainWindow>
#include <QIcon>
#include <QTimer>

#include <map>
#include <vector>

class FlexGridView;
class QCheckBox;
class QFrame;
class QLabel;
class QAction;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

class AfrmRoosters : public QMainWindow, public codeRoosterbestand::Roosterscherm {
    Q_OBJECT
public:
    explicit AfrmRoosters(QWidget* parent = nullptr);
    ~AfrmRoosters() override;

    void Form_Load();
    // Closing the window; setting `cancel` keeps it open.
    void Form_Unload(bool& cancel);

    // What opening and saving a schedule asks of the window.
    QString programmatitel() override;
    void zet_caption(const QString& caption) override;
    void grid_focus() override;
    void rooster_leegmaken(const QString& aanroeper) override;
    void vulrooster(const QString& aanroeper, FlexGrid& grid, const QString& regel, bool vlag) override;
    void vullabels() override;
    void maak_roosterinfo_regel(const QString& aanroeper, int16_t roosternummer) override;
    void kleur_myFormGridSelectie(FlexGrid& grid, bool wissen) override;
    std::optional<QString> CmDialog1_ShowOpen(const QString& beginmap, const QString& filter) override;

    AfrmRoostersModel model;

    // The menu bar built from the menu table; its items looked up by key. mnuRegelPopup is the
    // grid's row menu.
    QMenuBar* MenuBarRoosters = nullptr;
    QMenu* mnuRegelPopup = nullptr;
    std::map<QString, QIcon> ImageList1;
    std::map<QString, QAction*> menuitems;
    QAction* MenuBarRoosters_Item(const QString& sleutel) const;
    FlexGridView* grdRooster = nullptr;
    QLabel *lblRoosterRingType = nullptr, *lblRoosterRingNaam = nullptr, *lblRoosterDagTijd = nullptr,
           *lblRoosterRubriekOmschrijvingen = nullptr, *lblRoosterPrijzenklassen = nullptr,
           *lblRoosterOmschrijving = nullptr;
    QLabel *lblAantalCombinaties = nullptr, *lblAantalBarrage = nullptr, *lblCombinatie = nullptr;
    // Round choice above the grid's round columns, index 1..3 (element 0 unused).
    std::vector<QRadioButton*> optActieveOmloop;
    std::vector<QLabel*> lblActieveOmloop;
    QCheckBox* chkBarrageIngebouwd = nullptr;
    std::vector<QCheckBox*> chkMonitor;          // 0 start list, 1 result
    std::vector<QPushButton*> btnMonitorbestand; // 0..3
    // The monitor buttons' pictures: placing and deleting, for the enabled and the disabled state.
    QIcon imgMonitorPublicatieEnabled, imgMonitorPublicatieDisabled, imgMonitorVerwijderenEnabled,
        imgMonitorVerwijderenDisabled;
    QPushButton* btnOverzichtPublicaties = nullptr;
    std::vector<QCheckBox*> chkWeb;              // element 1
    QCheckBox* chkRangEnScoresVerbergen = nullptr;
    std::vector<QPushButton*> snelknop; // by index 0..23; nullptr where no button exists
    QPushButton *btnZoek = nullptr, *btnRekenmachine = nullptr, *btnCNR = nullptr, *btnHC = nullptr;
    QFrame *frameRoosterinstellingen = nullptr, *picContainer = nullptr, *Picture1 = nullptr;
    // Horizontal separators across the window, index 1..4 (element 0 unused).
    std::vector<QFrame*> Line;
    // The measuring surface of the rich-text table rows: its font gives the widths of texts.
    QLabel* picVoorbeeld = nullptr;
    // The publication file list and the upload queue are state of the publication module.
    QListWidget* lstSorteerStartlijst = nullptr;
    QLabel *lblRingmeesterMutatie = nullptr, *lblFTP = nullptr, *QuilloraDDElabel = nullptr, *statusbalk = nullptr;
    QTimer TimerImportExport;
    QTimer TimerPosition;

    // Check mark of a menu item found by its key; a missing item is left alone.
    void MenuBarRoosters_Checked(const QString& sleutel, bool aangevinkt);
    void MenuBarRoosters_Click(const QString& sleutel);
    void AfrmRoosters_timers_enabled(bool aan);
    void chkBarrageIngebouwd_Click();
    void chkWeb_Click(int index);
    void chkRangEnScoresVerbergen_Click();
    void chkMonitor_Click(int index);
    void snelknop_Click(int index);
    // The tick of the import/export timer; its work comes with the automatic import and save.
    void TimerImportExport_Timer();
    void TimerPosition_Timer();
    AfrmRoostersIndeling::TimerPosition positie;
    // The design places of the controls the layout moves.
    AfrmRoostersIndeling::Controls ontwerp;

    // The calculator of the current cell (F5, F2, btnRekenmachine, a double-click).
    void regel_toon_calculator();
    void grdRooster_DblClick();
    void grdRooster_SelChange();
    // Typing in the score cells; the grid's keys go to `invoer`.
    AfrmRoostersInvoer invoer;
    void grdRooster_RowColChange();
    void grdRooster_MouseDown(int Button, int Shift, double x, double y);
    void grdRooster_MouseMove(int Button, int Shift, double x, double y);
    void grdRooster_MouseUp(int Button, int Shift, double x, double y);
    void lblActieveOmloop_Click(int index);
    void zoek_combinatie();
    void btnCNR_Click();
    void btnHC_Click();
    void toon_instellingen();
    // Copies the model's label texts into the labels.
    void toon_labels();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Previews the key releases of every control: F5 and F2 open the calculator.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void maak_menubalk();
    void registreer_commandos();
    void menuitem_bijwerken(const QString& sleutel);
    // Enables the place and delete buttons of monitor file `index` (0 start list, 1 result), with
    // their picture for that state.
    void monitorknoppen_tonen(int index, bool aan);
    void zet_ontwerp();
    void plaats_controls();
    // A quick button that leaves the keyboard with the grid.
    void zet_werkbalkknop(QPushButton* knop);
};
