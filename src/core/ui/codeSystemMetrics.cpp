/*
 * Converts Qt pixel sizes into twips for control and grid widths. grid_restbreedte starts from
 * binnenbreedte_control and subtracts the scroll bar and every column not excluded, leaving the
 * space for a filling column.
 */
#include "core/ui/codeSystemMetrics.h"

#include "platform/Twips.h"
#include "platform/ui/FlexGridView.h"

#include <QApplication>
#include <QFrame>
#include <QStyle>
#include <cmath>

namespace codeSystemMetrics {

int32_t schuifbalkbreedte_twips()
{
    // Example: a scroll bar extent of 16 pixels gives (16 + 1) * 15 = 255 twips.
    return (QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1) * 15;
}

int32_t binnenbreedte_control(const QWidget& control)
{
    // If twips_per_pixel is 15, a 100-pixel control gives 1500 + 15 = 1515, before its frame is
    // taken off.
    auto breedte = static_cast<int32_t>(std::lround(control.width() * twips::twips_per_pixel() + 15));
    if (const auto* kader = qobject_cast<const QFrame*>(&control); kader && kader->frameShape() != QFrame::NoFrame)
        breedte -= kader->frameShadow() == QFrame::Plain ? 30 : 90;
    return breedte;
}

int32_t grid_restbreedte(const FlexGridView& grid, int16_t kolom1, int16_t kolom2, int16_t kolom3,
                         bool met_schuifbalk)
{
    int32_t rest = binnenbreedte_control(grid);
    if (met_schuifbalk)
        rest -= schuifbalkbreedte_twips();
    // A view without grid data subtracts no columns.
    if (const FlexGrid* data = grid.grid()) {
        for (int kolom = 0; kolom < data->Cols(); ++kolom)
            if (kolom != kolom1 && kolom != kolom2 && kolom != kolom3)
                rest -= data->ColWidth(kolom);
    }
    if (met_schuifbalk && grid.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        rest -= 15;
    return rest;
}

} // namespace codeSystemMetrics
