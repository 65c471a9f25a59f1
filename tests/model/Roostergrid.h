#pragma once
// A clean schedule model with the schedule grid set up as the main window sets it up: the column
// map, default widths, 33 columns, six fixed columns and one row per given entry number text.
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "platform/FlexGrid.h"
#include "support/SchoneToestand.h"

#include <QStringList>

inline FlexGrid& schoon_roostergrid(const QStringList& inrs = {})
{
    SchoneToestand::reset();
    codeHippodar::init_kolomnummers();
    codeHippodar::init_kolombreedtes();
    FlexGrid& grid = codeHippodar::grdRooster();
    grid.setCols(codeHippodar::kolommen.laatste + 1);
    grid.setRows(1 + int(inrs.size()));
    grid.setFixedRows(1);
    grid.setFixedCols(codeHippodar::kolommen.ruiter + 1);
    for (int kolom = 0; kolom <= codeHippodar::kolommen.laatste; ++kolom)
        grid.setColWidth(kolom, codeHippodar::kolombreedtes[size_t(kolom)]);
    for (int i = 0; i < inrs.size(); ++i)
        grid.setTextMatrix(i + 1, codeHippodar::kolommen.inr, inrs[i]);
    return grid;
}
