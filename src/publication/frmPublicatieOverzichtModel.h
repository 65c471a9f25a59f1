#pragma once
// The overview "Overzicht monitorbestanden": for schedules 1 to 400 which monitor files exist in the
// dressage and the jumping monitor folder; a click on a green dot deletes that file at once.
#include "platform/FlexGrid.h"

#include <QImage>
#include <cstdint>

class frmPublicatieOverzichtModel {
public:
    frmPublicatieOverzichtModel();

    FlexGrid grdRoosters;
    QImage imgGroen; // the dot of a cell whose file exists
    // Grid width in twips, for the description column.
    int grdRoosters_Width = 6000;

    void Form_Load();
    // Clicks on the grid's current cell.
    void grdRoosters_Click();
    // Sets the S and U cells of the row from the files that exist now.
    void toon_bolletjes(int rij);
};
