#pragma once
// The installed printers: their names, which one is current, its status from the spooler, and
// devices over the current one for the two passes of a print run. Tests install their own.
#include "platform/Printer.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

class Printers {
public:
    virtual ~Printers() = default;

    // The printer that writes its pages to a PDF file, there beside the installed ones as on a
    // desktop that always has one. It is not among geinstalleerde_printers; every implementation
    // makes it current by this name, and it is the current printer while no other one exists.
    static QString pdf_bestand() { return QStringLiteral("PDF-bestand"); }

    virtual QStringList geinstalleerde_printers() = 0;
    virtual QString huidige_printer() = 0;
    // False when no installed printer has the name; the current one then stays.
    virtual bool maak_huidig(const QString& naam) = 0;
    // The file the PDF printer writes its next document to.
    virtual void zet_pdf_bestand(const QString& pad) = 0;
    // The status text of a printer; nothing when no spooler answers at all (names alone then).
    virtual std::optional<QString> haal_printerstatus(const QString& naam) = 0;
    // A device over the current printer in the orientation (1 portrait, 2 landscape): counting
    // (measures alike, draws nothing) or drawing.
    virtual std::unique_ptr<PrintDevice> apparaat(bool tellen, int16_t orientatie) = 0;

    // The installed implementation (not owned; nullptr goes back to the system's printers).
    static void install(Printers* printers);
    static Printers& instance();
};

// Asks in the save dialog for the file a print on the PDF printer writes, proposing `voorstel` (a
// full path), and makes the PDF printer current, writing there. False when it was cancelled.
bool kies_pdf_bestand(QWidget* eigenaar, const QString& voorstel);

// The status text of a spooler state ("idle", "processing", "stopped") and its reasons.
QString printerstatus_tekst(const QString& staat, const QStringList& redenen);
