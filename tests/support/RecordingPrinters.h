#pragma once
// Installed printers for tests: a fixed list with statuses, a current one, and devices that record
// what is drawn (tests/support/RecordingPrintDevice.h) or, while the PDF printer is current, that
// write its file. Constructing one installs it; destroying it uninstalls it.
#include "platform/Printers.h"
#include "platform/QtPrintDevice.h"
#include "support/RecordingPrintDevice.h"

#include <QMap>
#include <algorithm>
#include <vector>

class RecordingPrinters : public Printers {
public:
    RecordingPrinters() { Printers::install(this); }
    ~RecordingPrinters() override { Printers::install(nullptr); }
    RecordingPrinters(const RecordingPrinters&) = delete;
    RecordingPrinters& operator=(const RecordingPrinters&) = delete;

    QStringList namen;
    QMap<QString, QString> statussen; // absent: "Ready"
    bool met_spooler = true;
    QString huidig;
    double breedte = 11000, hoogte = 15000; // printable area of the recording devices
    double papierrand = 0;                   // twips of paper around it on every side
    bool laat_falen = false;                 // the drawing device fails

    // What each device was asked for, and what the drawing devices drew.
    std::vector<std::pair<bool, int16_t>> gevraagd; // counting?, orientation
    std::vector<PrintOperation> getekend;

    void maak_pdf_huidig(const QString& pad)
    {
        zet_pdf_bestand(pad);
        huidig = pdf_bestand();
    }

    // The page texts of the footers drawn ("1/2"), in order.
    QStringList paginavoeten() const
    {
        QStringList t;
        for (const auto& o : getekend)
            if (o.kind == PrintOperation::Kind::Text && o.text.contains(QStringLiteral("pagina")))
                t << o.text.section(QStringLiteral("pagina "), 1);
        return t;
    }
    int aantal(PrintOperation::Kind soort) const
    {
        return int(std::count_if(getekend.begin(), getekend.end(), [&](const PrintOperation& o) { return o.kind == soort; }));
    }

    QStringList geinstalleerde_printers() override { return namen; }
    QString huidige_printer() override { return huidig; }
    bool maak_huidig(const QString& naam) override
    {
        if (!namen.contains(naam) && naam != pdf_bestand())
            return false;
        huidig = naam;
        return true;
    }
    void zet_pdf_bestand(const QString& pad) override
    {
        pdf = pad;
        pdf_printer.reset();
    }
    std::optional<QString> haal_printerstatus(const QString& naam) override
    {
        if (!met_spooler)
            return std::nullopt;
        return statussen.value(naam, QStringLiteral("Ready"));
    }
    std::unique_ptr<PrintDevice> apparaat(bool tellen, int16_t orientatie) override
    {
        gevraagd.emplace_back(tellen, orientatie);
        if (huidig == pdf_bestand()) {
            if (!pdf_printer) {
                pdf_printer = QtPrintDevice::pdf_printer(pdf);
                pdf_printer->setResolution(300);
            }
            pdf_printer->setPageOrientation(orientatie == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
            return std::make_unique<QtPrintDevice>(pdf_printer, tellen ? QtPrintDevice::Mode::Count
                                                                      : QtPrintDevice::Mode::Draw);
        }
        if (tellen) {
            tel_log.clear();
            return std::make_unique<Rand>(tel_log, breedte, hoogte, papierrand, false);
        }
        return std::make_unique<Rand>(getekend, breedte, hoogte, papierrand, laat_falen);
    }

private:
    class Rand : public RecordingPrintDevice {
    public:
        Rand(std::vector<PrintOperation>& log, double w, double h, double rand, bool falen)
            : RecordingPrintDevice(log, w, h), rand_(rand)
        {
            fail = falen;
        }
        double paper_width() const override { return printable_width() + 2 * rand_; }
        double paper_height() const override { return printable_height() + 2 * rand_; }

    private:
        double rand_;
    };

    QString pdf;
    std::shared_ptr<QPrinter> pdf_printer;
    std::vector<PrintOperation> tel_log;
};
