#pragma once
// The ring-side program's main window. Its state and work live in AfrmRoostersModel; the window
// builds the controls, copies the model's texts into them and forwards its events.
#include "files/codeRoosterbestandRoosterscherm.h"
#include "mainwindow/AfrmRoostersModel.h"

#include <QMainWindow>
#include <QTimer>

#include <vector>

class FlexGridView;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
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

    QMenu* mnuBestand = nullptr;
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
    QPushButton* btnOverzichtPublicaties = nullptr;
    std::vector<QCheckBox*> chkWeb;              // element 1
    QCheckBox* chkRangEnScoresVerbergen = nullptr;
    std::vector<QPushButton*> snelknop; // by index 0..23; nullptr where no button exists
    QPushButton *btnZoek = nullptr, *btnRekenmachine = nullptr, *btnCNR = nullptr, *btnHC = nullptr;
    QFrame *frameRoosterinstellingen = nullptr, *picContainer = nullptr;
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
    // The ticks of the import/export and position timers; their work comes with later parts.
    void TimerImportExport_Timer();
    void TimerPosition_Timer();
    // Copies the model's label texts into the labels.
    void toon_labels();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void maak_menubalk();
    void toon_instellingen();
    void plaats_controls();
};
