/*
 * Tests the size helpers that work in twips at 15 per pixel: the scroll bar width, the inner width
 * of a control by its border style, and the width left in a grid beside its other columns.
 */
#include "core/ui/codeSystemMetrics.h"

#include "platform/FlexGrid.h"
#include "platform/ui/FlexGridView.h"

#include <QApplication>
#include <QFrame>
#include <QStyle>
#include <gtest/gtest.h>

using namespace codeSystemMetrics;

namespace {

TEST(SystemMetrics, ScrollBarWidthAtFifteenTwipsAPixel)
{
    // One pixel is added to the style's scroll bar extent before converting to twips.
    EXPECT_EQ(schuifbalkbreedte_twips(),
              (QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1) * 15);
}

TEST(SystemMetrics, InnerWidthByBorder)
{
    QFrame kader;
    kader.resize(60, 20); // 900 twips
    kader.setFrameShape(QFrame::Box);
    kader.setFrameShadow(QFrame::Sunken);
    // 60 pixels are 900 twips; a sunken box takes 75 off, a plain box 15, and no frame or a plain
    // widget adds 15.
    EXPECT_EQ(binnenbreedte_control(kader), 825);
    kader.setFrameShadow(QFrame::Plain);
    EXPECT_EQ(binnenbreedte_control(kader), 885);
    kader.setFrameShape(QFrame::NoFrame);
    EXPECT_EQ(binnenbreedte_control(kader), 915);
    QWidget geen_kader;
    geen_kader.resize(60, 20);
    EXPECT_EQ(binnenbreedte_control(geen_kader), 915);
}

TEST(SystemMetrics, RestOfTheGridBesideItsOtherColumns)
{
    FlexGrid grid;
    grid.setCols(3);
    for (int kolom = 0; kolom < 3; ++kolom)
        grid.setColWidth(kolom, 1000 * (kolom + 1));
    FlexGridView view(grid);
    view.resize(400, 200);
    view.setFrameShadow(QFrame::Sunken);
    const int32_t binnen = binnenbreedte_control(view);
    // For the grid view the inner width follows the column widths (1000 + 2000 + 3000), not the
    // 400-pixel widget, plus 15 minus 90 for the sunken border.
    ASSERT_EQ(binnen, 6000 + 15 - 90);

    EXPECT_EQ(grid_restbreedte(view, 0, 1, 2, false), binnen);
    // With the last argument true the scroll bar width is subtracted, plus 15 more while the
    // horizontal scroll bar policy allows a bar.
    EXPECT_EQ(grid_restbreedte(view, 0, 1, 2, true), binnen - schuifbalkbreedte_twips() - 15);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid_restbreedte(view, 0, 1, 2, true), binnen - schuifbalkbreedte_twips());
    // -1 means no column; every column not named is subtracted, so the result can go below zero.
    EXPECT_EQ(grid_restbreedte(view, 2, -1, -1, false), binnen - 3000);
    EXPECT_EQ(grid_restbreedte(view, -1, -1, -1, false), binnen - 6000); // can go below zero
}

} // namespace
