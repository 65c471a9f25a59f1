/*
 * Fills a grid from the shared change log record wijzigingenlog and answers the log window's
 * buttons and mouse events. Form_Load takes the captions, widths and alignments from the log,
 * splits the log text into rows and TAB fields, and presets codeHippodar::geannuleerd to true, so
 * only btnOK_Click clears it. Both buttons just set gesloten, and Form_Unload empties the log.
 * Printing and export walk the grid as filled, cell by cell. toon_log_venster hands off to the
 * registered opener, and without one counts the change as declined.
 */
#include "calculators/jumping/frmLOGModel.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "model/codeHippodarGridselectie.h"
#include "model/tLOG.h"
#include "platform/Printer.h"
#include "platform/Printers.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"

#include <QDebug>

using codeWijzigingenlog::wijzigingenlog;

namespace {

// Null until registreer_log_venster is called; toon_log_venster treats null as a declined change.
frmLOGModel::LogVenster log_venster = nullptr;

// Redraw off while the grid fills, back as found.
class ZonderHertekenen {
public:
    // The redraw state is remembered before it is switched off, so the destructor restores it on
    // every way out of the scope, an exception included.
    explicit ZonderHertekenen(FlexGrid& grid) : grid_(grid), was_(grid.Redraw()) { grid_.setRedraw(false); }
    ~ZonderHertekenen() { grid_.setRedraw(was_); }
    ZonderHertekenen(const ZonderHertekenen&) = delete;
    ZonderHertekenen& operator=(const ZonderHertekenen&) = delete;

private:
    FlexGrid& grid_;
    bool was_;
};

} // namespace

void frmLOGModel::registreer_log_venster(LogVenster opener) { log_venster = opener; }

void frmLOGModel::toon_log_venster(QWidget* eigenaar)
{
    if (log_venster) {
        log_venster(eigenaar);
        return;
    }
    // Nothing to confirm with: the change counts as declined and the log is emptied as on closing.
    qCritical() << "No log window registered; the change is not confirmed";
    codeHippodar::geannuleerd = true;
    codeWijzigingenlog::log_wissen();
}

// The comparison is exact and case-sensitive: "Rechts", an empty text and "links" all give left
// alignment.
int frmLOGModel::uitlijning(const QString& tekst)
{
    if (tekst == u"rechts")
        return flex::flexAlignRightCenter;
    if (tekst == u"center")
        return flex::flexAlignCenterCenter;
    return flex::flexAlignLeftCenter;
}

void frmLOGModel::Form_Load(int breedte)
{
    Label1 = wijzigingenlog.titel;
    // Column count: the highest k from 4 down to 1 with a non-empty caption; caption 0 is not
    // looked at. With no captions n stays 1, so there are always at least columns 0 and 1.
    // Example: captions in 0, 1 and 3 give n = 3 and four columns, column 2 under an empty
    // caption.
    int n = 1;
    for (int k = 4; k >= 1; --k)
        if (!wijzigingenlog.koppen[size_t(k)].isEmpty()) {
            n = k;
            break;
        }
    FlexGrid& grid = MSFlexGrid1;
    const ZonderHertekenen zonder(grid);
    // Back to the single header row before the body rows are sized below.
    grid.setRows(1);
    grid.setCols(n + 1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    for (int k = 0; k <= n; ++k) {
        const size_t i = size_t(k);
        // Default widths: 1440 for column 0, the grid width less 1440 and 345 for column 1, and 0
        // for the others, so they show nothing unless the log gives a width. Example: breedte 9000
        // gives column 1 a width of 7215.
        int kolombreedte = k == 0 ? 1440 : k == 1 ? breedte - 1440 - 345 : 0;
        if (!wijzigingenlog.breedtes[i].isEmpty()) {
            int32_t waarde = 0;
            // A width from the log wins only when the number at its start converts to a 32-bit
            // integer; otherwise the default stays.
            if (conv::to_int32(conv::leading_number(wijzigingenlog.breedtes[i]), waarde))
                kolombreedte = waarde;
        }
        // Negative widths, from the log or from a breedte under 1785 (1440 + 345), become 0.
        grid.setColWidth(k, std::max(0, kolombreedte));
        grid.setColAlignment(k, uitlijning(wijzigingenlog.uitlijningen[i]));
        // The header row is aligned like the column under it.
        grid.setFixedAlignment(k, uitlijning(wijzigingenlog.uitlijningen[i]));
        grid.setTextMatrix(0, k, wijzigingenlog.koppen[i]);
    }
    // Every piece becomes a row, the empty one before the first line break included.
    const QStringList regels = wijzigingenlog.tekst.split(QStringLiteral("\r\n"));
    // One header row plus one row per piece: a text ending in CR LF gives a last empty row, and an
    // empty log text still gives one empty body row.
    grid.setRows(1 + int(regels.size()));
    for (int r = 0; r < int(regels.size()); ++r) {
        const QStringList velden = regels[r].split(u'\t');
        // Fields beyond the last column are dropped; missing fields leave their cells empty.
        for (int k = 0; k <= n && k < int(velden.size()); ++k)
            grid.setTextMatrix(1 + r, k, velden[k]);
    }
    btnCancel_Visible = wijzigingenlog.annuleren;
    // Preset to declined, so closing the window any way other than OK leaves the change declined.
    codeHippodar::geannuleerd = true;
}

void frmLOGModel::btnOK_Click()
{
    // The only place that clears the flag Form_Load set.
    codeHippodar::geannuleerd = false;
    gesloten = true;
}

void frmLOGModel::btnCancel_Click() { gesloten = true; }

void frmLOGModel::Form_Unload() { codeWijzigingenlog::log_wissen(); }

// Each press colours the selection; SelChange and MouseMove skip it while
// codeHippodar::kleuren_bezig is set.
void frmLOGModel::MSFlexGrid1_MouseDown() { codeHippodar::kleur_myFormGridSelectie(MSFlexGrid1, false); }

void frmLOGModel::MSFlexGrid1_SelChange()
{
    if (!codeHippodar::kleuren_bezig)
        codeHippodar::kleur_myFormGridSelectie(MSFlexGrid1, false);
}

void frmLOGModel::MSFlexGrid1_MouseMove(int Button)
{
    // Only with bit 1 of Button set; selectie_opnieuw_kleuren is not called while kleuren_bezig is
    // set, and colouring follows only when it returns true.
    if ((Button & 1) && !codeHippodar::kleuren_bezig && codeHippodar::selectie_opnieuw_kleuren(MSFlexGrid1))
        codeHippodar::kleur_myFormGridSelectie(MSFlexGrid1, false);
}

void frmLOGModel::btnPrint_Click()
{
    // On the current printer; the PDF file asks its name first, and Cancel prints nothing.
    Printers& printers = Printers::instance();
    // With the PDF file as current printer, a declined file choice returns before the printer is
    // touched.
    if (printers.huidige_printer() == Printers::pdf_bestand() &&
        !kies_pdf_bestand(eigenaar, codeHippodar::pdf_voorstel(QStringLiteral("log"))))
        return;
    Printer& p = printer();
    p.set_device(printers.apparaat(false, p.Orientation));
    p.FontName = QStringLiteral("Arial");
    p.FontSize = 10;
    p.FontBold = p.FontItalic = p.FontUnderline = false;
    const FlexGrid& grid = MSFlexGrid1;
    // Margins of 567 at the top and left; a new page starts once y passes ScaleHeight less 1134.
    // Example: ScaleHeight 16000 starts a new page once y exceeds 14866.
    double y = 567;
    // Row 0, the header, prints like any other row.
    for (int r = 0; r < grid.Rows(); ++r) {
        if (y > p.ScaleHeight() - 1134) {
            p.NewPage();
            y = 567;
        }
        double x = 567;
        for (int k = 0; k < grid.Cols(); ++k) {
            const QString tekst = grid.TextMatrix(r, k);
            const double breedte = grid.ColWidth(k);
            const int a = grid.ColAlignment(k);
            // Right alignment ends the text at the column's right edge and centre splits the slack
            // evenly; a text wider than its column starts left of x.
            double links = x;
            if (a == flex::flexAlignRightCenter)
                links = x + breedte - p.TextWidth(tekst);
            else if (a == flex::flexAlignCenterCenter)
                links = x + (breedte - p.TextWidth(tekst)) / 2;
            p.CurrentX = links;
            p.CurrentY = y;
            p.Print(tekst, false);
            x += breedte;
        }
        // Every row advances by the same font text height.
        y += p.TextHeight();
    }
    // Print errors pass silently.
    p.EndDoc();
}

void frmLOGModel::btnExport_Click()
{
    const std::optional<QString> pad =
        Ui::instance().save_file(eigenaar, QStringLiteral("Logbestand | Opslaan als"), QString(),
                                 QStringLiteral("ASCII-bestanden [txt]|*.txt|Alle bestanden|*.*"));
    // Cancelling the save dialog writes nothing.
    if (!pad)
        return;
    const FlexGrid& grid = MSFlexGrid1;
    QStringList regels;
    regels.reserve(grid.Rows());
    // Every row, header included, becomes one line with its cells joined by TAB.
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList cellen;
        for (int k = 0; k < grid.Cols(); ++k)
            cellen << grid.TextMatrix(r, k);
        regels << cellen.join(u'\t');
    }
    // Only a failed save shows a message; success is silent.
    if (!textfile::save_lines(*pad, regels).ok())
        Ui::instance().msgbox(QStringLiteral("Het bestand kan niet worden opgeslagen."), vb::vbOKOnly);
}
