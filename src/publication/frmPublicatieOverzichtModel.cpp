/*
 * Builds the grid of monitor files. It has one header row and one row for each schedule number and
 * monitor folder that holds a start-list file or a result file. The full paths sit in two
 * zero-width columns, so `toon_bolletjes` and `grdRoosters_Click` read whether a file exists from
 * the disk each time, not from stored flags. A click on a dotted S or U cell deletes that file and
 * redraws the row's dots.
 */
#include "publication/frmPublicatieOverzichtModel.h"

#include "core/codeHippodar.h"
#include "publication/codeMonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace {

// White as a colour value, written as the back colour of every S and U cell.
constexpr int32_t wit = 0xFFFFFF;

// Draws an antialiased 12 by 12 green circle on a transparent background, once, when the model is
// built.
QImage groene_stip()
{
    QImage beeld(12, 12, QImage::Format_ARGB32);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 100, 0));
    p.setBrush(QColor(0, 190, 0));
    p.drawEllipse(1, 1, 10, 10);
    return beeld;
}

// Two folder names for one folder list once: the file system decides, else the names in lower case.
QString als_sleutel(const QString& map)
{
    // `canonicalFilePath` is empty when the path does not exist; then the names are compared in
    // lower case.
    const QString canoniek = QFileInfo(map).canonicalFilePath();
    return canoniek.isEmpty() ? map.toLower() : canoniek;
}

} // namespace

frmPublicatieOverzichtModel::frmPublicatieOverzichtModel()
    : imgGroen(groene_stip())
{
}

void frmPublicatieOverzichtModel::Form_Load()
{
    using namespace codeHippodar;
    FlexGrid& g = grdRoosters;
    // Redraw stays off while rows are added and is turned back on at the end.
    g.setRedraw(false);
    g.setFontName(grid_fontnaam);
    g.setBackColor(grid_achtergrondkleurwaarde);
    g.setRows(1);
    g.setCols(6);
    g.setFixedRows(1);
    g.setFixedCols(0);
    const char16_t* koppen[] = {u"nr", u"omschrijving", u"S", u"U", u"startlijstbestand", u"uitslagbestand"};
    for (int c = 0; c < 6; ++c)
        g.setTextMatrix(0, c, QString::fromUtf16(koppen[c]));
    g.setColWidth(0, 480);
    g.setColWidth(2, 330);
    g.setColWidth(3, 330);
    // Zero width hides the two path columns, which hold the file paths.
    g.setColWidth(4, 0);
    g.setColWidth(5, 0);
    // The description column takes the width that is left. With the default 6000: 6000 - 345 - 480
    // - 330 - 330 = 3515 twips, never below 0.
    g.setColWidth(1, std::max(0, grdRoosters_Width - 345 - 480 - 330 - 330));

    const QString dressuur = codeMonitor::monitor_pad(QStringLiteral("D"));
    const QString springen = codeMonitor::monitor_pad(QStringLiteral("S"));
    std::vector<QString> mappen;
    if (!dressuur.isEmpty())
        mappen.push_back(dressuur);
    // The jumping folder is added only when it is a different folder, so a folder set for both
    // kinds is not listed twice.
    if (!springen.isEmpty() && (dressuur.isEmpty() || als_sleutel(springen) != als_sleutel(dressuur)))
        mappen.push_back(springen);
    // Number is the outer loop, so rows come in number order, with dressage before jumping for the
    // same number.
    for (int nummer = 1; nummer <= 400; ++nummer) {
        for (const QString& map : mappen) {
            const QString start = codeMonitor::startlijstbestand(map, nummer);
            const QString uitslag = codeMonitor::uitslagbestand(map, nummer);
            const bool s = QFileInfo(start).isFile();
            const bool u = QFileInfo(uitslag).isFile();
            if (!s && !u)
                continue;
            const int rij = g.Rows();
            g.setRows(rij + 1);
            g.setTextMatrix(rij, 0, QString::number(nummer));
            // The title is read from the start-list file when there is one, and from the result
            // file otherwise.
            g.setTextMatrix(rij, 1, codeMonitor::titel_van_monitorbestand(s ? start : uitslag));
            g.setTextMatrix(rij, 2, s ? QStringLiteral(".") : QString());
            g.setTextMatrix(rij, 3, u ? QStringLiteral(".") : QString());
            g.setTextMatrix(rij, 4, start);
            g.setTextMatrix(rij, 5, uitslag);
        }
    }
    // The dots are set after all rows exist, one row at a time.
    for (int rij = g.FixedRows(); rij < g.Rows(); ++rij)
        toon_bolletjes(rij);
    g.setRedraw(true);
}

void frmPublicatieOverzichtModel::toon_bolletjes(int rij)
{
    FlexGrid& g = grdRoosters;
    // Header rows and rows outside the grid are ignored.
    if (rij < g.FixedRows() || rij >= g.Rows())
        return;
    for (int kolom : {2, 3}) {
        flex::CellFormat opmaak = g.cell_format(rij, kolom);
        opmaak.back_color = wit;
        // Existence is checked now, from the path two columns to the right.
        const bool bestaat = QFileInfo(g.TextMatrix(rij, kolom + 2)).isFile();
        g.set_cell_format(rij, kolom, opmaak);
        g.set_cell_picture(rij, kolom, bestaat ? imgGroen : QImage());
        g.setTextMatrix(rij, kolom, bestaat ? QStringLiteral(".") : QString());
    }
}

void frmPublicatieOverzichtModel::grdRoosters_Click()
{
    FlexGrid& g = grdRoosters;
    g.setRedraw(false);
    const int rij = g.Row();
    const int kolom = g.Col();
    // Only a cell showing "." deletes its file. `toon_bolletjes` then checks the disk again, so a
    // file that could not be removed gets its dot back.
    if ((kolom == 2 || kolom == 3) && g.TextMatrix(rij, kolom) == u".") {
        g.setTextMatrix(rij, kolom, QString());
        QFile::remove(g.TextMatrix(rij, kolom + 2));
    }
    toon_bolletjes(rij);
    // Restores the current column after the row was redrawn.
    g.setCol(kolom);
    g.setRedraw(true);
}
