/*
 * Serves printer choice and status through Printers::instance(), which returns an installed
 * implementation or else SysteemPrinters. SysteemPrinters keeps one system QPrinter and one PDF
 * QPrinter for the program's run. maak_huidig switches between them by name, and apparaat wraps
 * whichever is current in a QtPrintDevice after setting its orientation. Status comes from CUPS
 * when the program is built with it, and printerstatus_tekst turns it into short English texts.
 * kies_pdf_bestand ties the save dialog to the PDF printer.
 */
#include "platform/Printers.h"

#include "platform/QtPrintDevice.h"
#include "platform/Ui.h"

#include <QPrinterInfo>

#ifdef VELDORINE_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace {

class SysteemPrinters : public Printers {
public:
    QStringList geinstalleerde_printers() override { return QPrinterInfo::availablePrinterNames(); }

    // The PDF printer reports the fixed pdf_bestand() name rather than its file path.
    QString huidige_printer() override { return pdf_huidig() ? pdf_bestand() : doel()->printerName(); }

    bool maak_huidig(const QString& naam) override
    {
        // The PDF name is accepted without looking among the system's printers, since it is never
        // listed there.
        if (naam == pdf_bestand()) {
            pdf_gekozen = true;
            return true;
        }
        // An unknown name leaves both the system printer and the PDF choice as they were.
        if (!QPrinterInfo::availablePrinterNames().contains(naam))
            return false;
        doel()->setPrinterName(naam);
        pdf_gekozen = false;
        return true;
    }

    // Each call makes a fresh PDF printer object, so the next document goes to the new path.
    void zet_pdf_bestand(const QString& pad) override { pdf = QtPrintDevice::pdf_printer(pad); }

    std::optional<QString> haal_printerstatus(const QString& naam) override
    {
#ifdef VELDORINE_HAVE_CUPS
        const QByteArray bestemming = naam.toUtf8();
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, bestemming.constData(), nullptr);
        // When the lookup fails, an unreachable CUPS service means there is no status at all; any
        // other failure means this one printer is missing.
        if (!dest) {
            if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
                return std::nullopt;
            return QStringLiteral("Not connected");
        }
        const char* staat = cupsGetOption("printer-state", dest->num_options, dest->options);
        const char* redenen = cupsGetOption("printer-state-reasons", dest->num_options, dest->options);
        // The option strings point into dest, so they are copied into QStrings before
        // cupsFreeDests releases it.
        const QString s = QString::fromLatin1(staat ? staat : "");
        const QString staatnaam = s == u"3" ? QStringLiteral("idle")
                                : s == u"4" ? QStringLiteral("processing")
                                : s == u"5" ? QStringLiteral("stopped")
                                            : QString();
        const QStringList lijst = QString::fromUtf8(redenen ? redenen : "").split(u',', Qt::SkipEmptyParts);
        cupsFreeDests(1, dest);
        return printerstatus_tekst(staatnaam, lijst);
#else
        // Without the spooler's library the dialog lists the names alone.
        Q_UNUSED(naam);
        return std::nullopt;
#endif
    }

    std::unique_ptr<PrintDevice> apparaat(bool tellen, int16_t orientatie) override
    {
        // Both passes of a run measure on the same printer object, so they lay out alike.
        std::shared_ptr<QPrinter> op = doel();
        if (pdf_huidig()) {
            // With the PDF printer chosen but no file set yet, one with an empty file name is
            // made.
            if (!pdf)
                pdf = QtPrintDevice::pdf_printer(QString());
            op = pdf;
        }
        op->setPageOrientation(orientatie == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        return std::make_unique<QtPrintDevice>(op, tellen ? QtPrintDevice::Mode::Count : QtPrintDevice::Mode::Draw);
    }

private:
    // Without any printer of the system's the PDF file is the one there is.
    bool pdf_huidig() { return pdf_gekozen || doel()->printerName().isEmpty(); }

    // One printer object for the program's run, so the choice lasts until the next one.
    std::shared_ptr<QPrinter> doel()
    {
        // Created on first use, so no printer is set up until something asks.
        if (!printer)
            printer = QtPrintDevice::default_printer();
        return printer;
    }
    std::shared_ptr<QPrinter> printer;
    std::shared_ptr<QPrinter> pdf;
    bool pdf_gekozen = false;
};

Printers* geinstalleerd = nullptr;

} // namespace

void Printers::install(Printers* printers) { geinstalleerd = printers; }

Printers& Printers::instance()
{
    // An installed implementation wins; the system one is built only when it is first needed.
    if (geinstalleerd)
        return *geinstalleerd;
    static SysteemPrinters systeem;
    return systeem;
}

bool kies_pdf_bestand(QWidget* eigenaar, const QString& voorstel)
{
    const std::optional<QString> pad = Ui::instance().save_file(
        eigenaar, QStringLiteral("Afdrukken naar PDF-bestand"), voorstel, QStringLiteral("PDF-bestanden [pdf]|*.pdf"));
    // A cancelled dialog changes neither the PDF file nor the current printer.
    if (!pad)
        return false;
    Printers& printers = Printers::instance();
    // The file is set before the PDF printer is made current, so its next document goes there.
    printers.zet_pdf_bestand(*pad);
    printers.maak_huidig(Printers::pdf_bestand());
    return true;
}

QString printerstatus_tekst(const QString& staat, const QStringList& redenen)
{
    QStringList echte;
    // "none" and empty entries are not reasons, so a list holding only "none" counts as no reason.
    for (const QString& r : redenen)
        if (!r.isEmpty() && r != u"none")
            echte << r;
    if (echte.isEmpty()) {
        if (staat == u"idle")
            return QStringLiteral("Ready");
        if (staat == u"processing")
            return QStringLiteral("Printing");
        if (staat == u"stopped")
            return QStringLiteral("Paused");
        // Any other state with no reason reads as not connected.
        return QStringLiteral("Not connected");
    }
    // Several reasons at once are not told apart and all give the same text.
    if (echte.size() > 1)
        return QStringLiteral("Not connected");
    QString reden = echte.front();
    // Only the first matching suffix is removed: "media-jam-error" becomes "media-jam", which the
    // table turns into "Paper jam".
    for (const char* einde : {"-report", "-warning", "-error"})
        if (reden.endsWith(QLatin1String(einde))) {
            reden.chop(int(qstrlen(einde)));
            break;
        }
    static const std::pair<const char*, const char*> tabel[] = {
        {"paused", "Paused"},           {"media-jam", "Paper jam"},
        {"media-empty", "Paper out"},   {"media-needed", "Paper out"},
        {"toner-low", "Toner low"},     {"marker-supply-low", "Toner low"},
        {"toner-empty", "No toner"},    {"marker-supply-empty", "No toner"},
        {"door-open", "Door open"},     {"cover-open", "Door open"},
        {"offline", "Offline"},         {"output-area-full", "Output bin full"},
    };
    for (const auto& [sleutel, tekst] : tabel)
        if (reden == QLatin1String(sleutel))
            return QString::fromLatin1(tekst);
    // Reasons the table does not hold also give "Not connected".
    return QStringLiteral("Not connected");
}
