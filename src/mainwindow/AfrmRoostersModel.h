#pragma once
// The main window's state and work without widgets: the labels above the grid, the grid's set-up,
// filling and clearing, the built-in jump-off switch and the steps of closing.
#include "mainwindow/MenuBarRoostersModel.h"

#include <QString>
#include <cstdint>
#include <functional>

class FlexGrid;

class AfrmRoostersModel {
public:
    QString lblRoosterOmschrijving;
    QString lblRoosterDagTijd;
    QString lblRoosterRingType = QStringLiteral("Ring/Jury:");
    QString lblRoosterRingNaam;
    QString lblRoosterRubriekOmschrijvingen;
    QString lblRoosterPrijzenklassen;
    QString lblCombinatie;
    QString lblAantalCombinaties = QStringLiteral("0");
    QString lblAantalBarrage = QStringLiteral("0");
    int16_t chkBarrageIngebouwd = 0;
    MenuBarRoostersModel menubalk;

    // Told after the operations below changed the labels, so that the window shows them.
    std::function<void()> labels_gewijzigd;

    // Columns, fixed rows and columns, start captions, alignments and widths of the schedule grid.
    static void grdRooster_inrichten();

    // Parses the header line into the header record and builds one row per entry group.
    void vulrooster(const QString& naam, FlexGrid& grid, const QString& regel, bool melding);
    void vullabels();
    void roosterweergave_leegmaken(const QString& naam, FlexGrid& grid);
    // The grid and the per-entry stores back to an empty schedule.
    void rooster_leegmaken(const QString& naam);

    void chkBarrageIngebouwd_Click();

    // The closing steps up to the settings file; `cancel` keeps the window open.
    void Form_Unload(bool& cancel);

private:
    void meld_labels();
};
