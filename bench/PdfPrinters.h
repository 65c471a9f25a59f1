/*
 * Reports one printer named PDF, and each of its devices draws or counts into the PDF printer made
 * for the current path. Choosing a printer always succeeds, and no status is ever reported.
 */
#pragma once
// One PDF file as the only printer, for the benchmarks of the printed lists.
#include "platform/Printers.h"
#include "platform/QtPrintDevice.h"

class PdfPrinters : public Printers {
public:
    explicit PdfPrinters(const QString& pad)
        : doel(QtPrintDevice::pdf_printer(pad))
    {
    }
    QStringList geinstalleerde_printers() override { return {QStringLiteral("PDF")}; }
    QString huidige_printer() override { return QStringLiteral("PDF"); }
    bool maak_huidig(const QString&) override { return true; }
    void zet_pdf_bestand(const QString& pad) override { doel = QtPrintDevice::pdf_printer(pad); }
    std::optional<QString> haal_printerstatus(const QString&) override { return std::nullopt; }
    std::unique_ptr<PrintDevice> apparaat(bool tellen, int16_t) override
    {
        // tellen selects Count mode and otherwise Draw; each device shares the same QPrinter until
        // zet_pdf_bestand replaces it.
        return std::make_unique<QtPrintDevice>(doel, tellen ? QtPrintDevice::Mode::Count : QtPrintDevice::Mode::Draw);
    }

private:
    std::shared_ptr<QPrinter> doel;
};
