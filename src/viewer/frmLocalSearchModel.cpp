/*
 * Runs the local full-text search of the help viewer against the folder of the page the browser
 * shows. zoektermen turns the query into phrases and words, and tel_treffers scores each page's
 * visible text or rejects it. btnZoek_Click fills the grid with title, file name and count, sorts
 * on the count and then replaces the counts with places. Clicking a row opens that file in the
 * same folder, double-clicking sorts on the clicked column, and closing the window only hides it.
 */
#include "viewer/frmLocalSearchModel.h"

#include "platform/FileLookup.h"
#include "platform/TextFile.h"
#include "platform/VbStrings.h"
#include "viewer/Webbrowser.h"
#include "viewer/codeQuillora.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// Caps the query at 100 phrases and words together.
constexpr qsizetype max_termen = 100;

// Occurrences from left to right, each search going on after the end of the last match.
qsizetype tel_zonder_overlap(const QString& tekst, const QString& term)
{
    qsizetype aantal = 0;
    for (qsizetype p = tekst.indexOf(term); p >= 0; p = tekst.indexOf(term, p + term.size()))
        ++aantal;
    return aantal;
}

// The folder of the page shown, when it is a local file.
QString map_van_pagina(const QString& adres)
{
    // Only local-file URLs give a folder, always ending in "/" so that a file name can be appended
    // directly; other addresses give an empty text and no files are searched.
    const QUrl url(adres);
    if (!url.isLocalFile())
        return {};
    QString map = QFileInfo(url.toLocalFile()).path();
    if (!map.endsWith(u'/'))
        map += u'/';
    return map;
}

} // namespace

// The query is lower-cased, quoted phrases are taken out first, and then the rest splits on
// blanks. `Paard "vrije stijl" -hek` gives "vrije stijl", "paard", "-hek". An unclosed quote ends
// the phrase search and its remainder splits into words, and an empty phrase "" is dropped.
QStringList zoektermen(const QString& zoektekst)
{
    QStringList termen;
    QString vraag = vb::trim(zoektekst).toLower();
    while (vraag.contains(u'"') && termen.size() < max_termen) {
        const qsizetype open = vraag.indexOf(u'"');
        const QString voor = vraag.left(open);
        const QString na = vraag.mid(open + 1);
        const qsizetype sluit = na.indexOf(u'"');
        QString zin;
        QString rest;
        if (sluit >= 0) {
            zin = na.left(sluit);
            rest = na.mid(sluit + 1);
        } else {
            rest = vb::trim(na);
        }
        vraag = voor + u' ' + rest;
        if (!zin.isEmpty())
            termen.append(zin);
        if (sluit < 0)
            break;
    }
    if (termen.size() < max_termen)
        for (const QString& woord : vraag.split(u' ', Qt::SkipEmptyParts)) {
            if (termen.size() >= max_termen)
                break;
            termen.append(woord);
        }
    return termen;
}

// Returns -1 when a "-" term occurs or a plain or "+" term is missing; otherwise returns the
// summed counts of the non-excluded terms, clamped to INT32_MAX. Terms ["paard","-hek"] on a text
// with "paard" three times and no "hek" give 3.
int32_t tel_treffers(const QString& tekst, const QStringList& termen)
{
    qint64 treffers = 0;
    for (const QString& term : termen) {
        const bool uitsluiten = term.startsWith(u'-');
        const QString woord = term.startsWith(u'-') || term.startsWith(u'+') ? term.mid(1) : term;
        // An empty text occurs in every text but an empty one, and is counted never.
        const qsizetype aantal = woord.isEmpty() ? 0 : tel_zonder_overlap(tekst, woord);
        const bool komt_voor = woord.isEmpty() ? !tekst.isEmpty() : aantal > 0;
        if (komt_voor == uitsluiten)
            return -1;
        if (!uitsluiten)
            treffers += aantal;
    }
    return int32_t(qMin<qint64>(treffers, INT32_MAX));
}

frmLocalSearchModel::frmLocalSearchModel(Webbrowser& browser)
    : browser_(browser)
{
}

// The grid is left as a header row plus one empty data row; the column widths depend on zoekmodus,
// and width 0 hides the title (localsearch3) or location (localsearch2) column.
void frmLocalSearchModel::Form_Load()
{
    FlexGrid& grid = MSFlexGrid1;
    grid.setFixedCols(0);
    grid.setCols(3);
    grid.setFixedRows(0);
    grid.AddItem(QStringLiteral("Titel\tLocatie\tRang"), 0);
    grid.setRows(1);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setColAlignment(0, flex::flexAlignLeftCenter);
    grid.setColAlignment(1, flex::flexAlignLeftCenter);
    grid.setColWidth(2, 600);
    const QString& modus = codeQuillora::zoekmodus;
    if (modus == u"localsearch1" || modus == u"search") {
        grid.setColWidth(0, 2400);
        grid.setColWidth(1, 1800);
    } else if (modus == u"localsearch2") {
        grid.setColWidth(0, 4200);
        grid.setColWidth(1, 0);
    } else if (modus == u"localsearch3") {
        grid.setColWidth(0, 0);
        grid.setColWidth(1, 4200);
    }
    Left = 600;
    Top = 600;
}

void frmLocalSearchModel::btnZoek_Click()
{
    const QStringList termen = zoektermen(txtZoek);
    zoekmap = map_van_pagina(browser_.LocationURL());
    // Without a local folder the search covers no files and the grid ends up with one blank data
    // row.
    const QStringList bestanden = zoekmap.isEmpty() ? QStringList() : filelookup::find_files(zoekmap, QStringLiteral("*.htm"));

    FlexGrid& grid = MSFlexGrid1;
    grid.setRedraw(false);
    // Fixed rows drop to 0 while the grid is cut back to the header, and come back only once a
    // data row exists again.
    grid.setFixedRows(0);
    grid.setRows(1);
    for (const QString& pad : bestanden) {
        QFile bestand(pad);
        if (!bestand.open(QIODevice::ReadOnly))
            continue;
        const QString html = textfile::from_windows1252(bestand.readAll());
        // The text is lower-cased like the terms, so matching ignores case; the title is taken
        // from the original HTML and keeps its case.
        const QString tekst =
            codeQuillora::verwijder_tags(codeQuillora::verwijder_styles(codeQuillora::verwijder_scripts(html.toLower())));
        const int32_t treffers = tel_treffers(tekst, termen);
        if (treffers < 0)
            continue;
        // Cell by cell: a title may hold a TAB.
        const int rij = grid.Rows();
        grid.setRows(rij + 1);
        grid.setTextMatrix(rij, 0, codeQuillora::haal_html_titel(html));
        grid.setTextMatrix(rij, 1, QFileInfo(pad).fileName());
        grid.setTextMatrix(rij, 2, QString::number(treffers));
    }
    // An empty result still gets one blank data row below the header.
    if (grid.Rows() == 1)
        grid.setRows(2);
    grid.setFixedRows(1);
    // Descending by count; of equal counts the row found first stays above.
    codeQuillora::sorteer_resultaten(grid, 2, QStringLiteral("aflopend"));
    // The counts give way to the places: equal counts get consecutive places.
    for (int rij = 1; rij < grid.Rows(); ++rij)
        grid.setTextMatrix(rij, 2, QString::number(rij));
    grid.setRedraw(true);
}

void frmLocalSearchModel::txtZoek_KeyPress(int& KeyAscii)
{
    if (KeyAscii != 13)
        return;
    KeyAscii = 0;
    btnZoek_Click();
}

void frmLocalSearchModel::MSFlexGrid1_Click()
{
    // Uses column 1 even when it is hidden, so the file name is still there; a blank row opens
    // nothing.
    const QString naam = MSFlexGrid1.TextMatrix(MSFlexGrid1.Row(), 1);
    if (!naam.isEmpty())
        browser_.Navigate2(zoekmap + naam);
}

void frmLocalSearchModel::MSFlexGrid1_DblClick()
{
    // After a search column 2 holds places, so double-clicking it orders by place.
    codeQuillora::sorteer_resultaten(MSFlexGrid1, MSFlexGrid1.Col(), QStringLiteral("oplopend"));
}

void frmLocalSearchModel::Form_QueryUnload(bool& Cancel)
{
    // Closing is refused and the window only hides, so its last results remain for the next time
    // it is shown.
    Cancel = true;
    Visible = false;
}
