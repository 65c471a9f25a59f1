/*
 * Model of the printer choice dialog. Form_Load fills gridPrinters with a hidden column 0, the
 * names and their status, sorts the list by name, selects the current printer's row and sets
 * geannuleerd. btnOK_Click reads the selected row and either asks for the PDF file name or makes
 * that printer current, then sets `sluiten`. `uitvoer` must be set before OK, because it seeds the
 * proposed PDF name.
 */
#include "output/frmChoosePrinterModel.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "platform/Printers.h"
#include "platform/Ui.h"
#include "platform/VbColor.h"

frmChoosePrinterModel::frmChoosePrinterModel(int32_t gridbreedte)
    : breedte(gridbreedte)
{
}

void frmChoosePrinterModel::Form_Load()
{
    Printers& printers = Printers::instance();
    standaard_printer = printers.huidige_printer();

    FlexGrid& g = gridPrinters;
    g.setBackColor(codeHippodar::grid_achtergrondkleurwaarde);
    g.setFontName(codeHippodar::grid_fontnaam);
    // FixedRows is set while a second row exists; shrinking back to 1 row leaves only the header,
    // after which AddItem appends the printers.
    g.setRows(2);
    g.setCols(3);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setTextMatrix(0, 0, QString());
    g.setTextMatrix(0, 1, QStringLiteral("Printer"));
    g.setTextMatrix(0, 2, QStringLiteral("Status"));
    g.setRows(1);
    // Column 0 has zero width and stays hidden. Status takes the rest of the width, never below 0;
    // the default of 6900 gives 2400.
    g.setColWidth(0, 0);
    g.setColWidth(1, 4500);
    g.setColWidth(2, std::max(0, breedte - 4500));

    const QStringList namen = printers.geinstalleerde_printers();
    // Without a spooler the names are listed alone, under an empty Status header.
    const bool met_status = namen.isEmpty() || printers.haal_printerstatus(namen.front()).has_value();
    // One status probe on the first printer decides for the whole list. An empty list keeps the
    // Status header.
    if (!met_status)
        g.setTextMatrix(0, 2, QString());
    // The PDF file asks no spooler: it is always ready.
    for (const QString& naam : namen + QStringList{Printers::pdf_bestand()}) {
        QString merk;
        if (naam == standaard_printer)
            merk += QStringLiteral(", Standaard");
        if (met_status && naam != Printers::pdf_bestand()) {
            // A printer with no status is shown as "Not connected"; "Ready" shows no text.
            const QString status = printers.haal_printerstatus(naam).value_or(QStringLiteral("Not connected"));
            if (status != u"Ready")
                merk += QStringLiteral(", ") + status;
        }
        // Each note starts with ", ", and mid(2) strips the first separator. Example: ",
        // Standaard" becomes "Standaard".
        g.AddItem(QStringLiteral("\t") + naam + u'\t' + merk.mid(2));
    }

    g.setCol(1);
    g.setSort(flex::flexSortStringAscending);
    // The search runs after the sort because sorting moves rows. The current printer's row is
    // selected across all columns.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 1) == standaard_printer) {
            g.setRow(r);
            g.setCol(0);
            g.setColSel(2);
        }
    // Set so that closing the window in any way other than a successful OK counts as a cancel.
    codeHippodar::geannuleerd = true;
}

void frmChoosePrinterModel::btnOK_Click()
{
    const int rij = gridPrinters.Row();
    // Nothing happens when no valid row is selected, or when the selected name is empty.
    if (rij < 1 || rij >= gridPrinters.Rows())
        return;
    gekozen_printer = gridPrinters.TextMatrix(rij, 1);
    if (gekozen_printer.isEmpty())
        return;
    if (gekozen_printer == Printers::pdf_bestand()) {
        // Cancelling the file's name cancels the print.
        if (kies_pdf_bestand(nullptr, codeHippodar::pdf_voorstel(uitvoer)))
            codeHippodar::geannuleerd = false;
        // With the PDF file the window always closes; geannuleerd is cleared only when a file name
        // was given.
        sluiten = true;
        return;
    }
    // A printer that went away since the list was made is said so; the dialog stays.
    if (!Printers::instance().maak_huidig(gekozen_printer)) {
        Ui::instance().msgbox(QStringLiteral("De printer '") + gekozen_printer + QStringLiteral("' is niet gevonden."),
                              vb::vbOKOnly | vb::vbExclamation);
        return;
    }
    codeHippodar::geannuleerd = false;
    sluiten = true;
}

void frmChoosePrinterModel::btnCancel_Click()
{
    sluiten = true;
}
