/*
 * Turns a file error number into its fixed English description and shows a Dutch message box when
 * a file cannot be created. The message gives the number, the description and the file, then lists
 * common causes that name the file's folder. Any number not in the list gets the generic
 * application-defined text.
 */
#include "core/codeHippodarBestandsfout.h"

#include "core/codeHippodarBestandsnamen.h"
#include "platform/Ui.h"

#include <QStringList>

namespace codeHippodar {

// For example 53 gives "File not found"; 0, 62 or any other unlisted number falls to the default
// text.
QString foutbeschrijving(int16_t foutnummer)
{
    switch (foutnummer) {
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 54: return QStringLiteral("Bad file mode");
    case 55: return QStringLiteral("File already open");
    case 57: return QStringLiteral("Device I/O error");
    case 58: return QStringLiteral("File already exists");
    case 61: return QStringLiteral("Disk full");
    case 67: return QStringLiteral("Too many files");
    case 68: return QStringLiteral("Device unavailable");
    case 70: return QStringLiteral("Permission denied");
    case 71: return QStringLiteral("Disk not ready");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void meld_fout_bestand_maken(int16_t foutnummer, const QString& bestand, const QString& context)
{
    // The folder is only the part up to the last "/" or "\", so a bare file name gives an empty
    // folder and the causes then quote ''.
    const QString map = pad_van_bestand(bestand);
    QStringList regels;
    if (!context.isEmpty())
        regels << context;
    // For 53 and "C:\x\a.txt" this first line reads "Error 53: 'File not found' bij het maken van
    // het bestand 'C:\x\a.txt'"; the empty string after it becomes a blank line.
    regels << QStringLiteral("Error ") + QString::number(foutnummer) + QStringLiteral(": '") + foutbeschrijving(foutnummer)
                  + QStringLiteral("' bij het maken van het bestand '") + bestand + QStringLiteral("'")
           << QString()
           << QStringLiteral("Deze foutmelding kan optreden als:")
           << QStringLiteral("- het bestand al bestaat en nog geopend is door een ander programma (bv. Word of Excel) en dus niet nogmaals aangemaakt kan worden.")
           << QStringLiteral("- de map '") + map + QStringLiteral("' niet bestaat.")
           << QStringLiteral("- de toegang tot de map '") + map
                  + QStringLiteral("' wordt geblokkeerd door een virusscanner (zoals AVG in 'Silent mode').")
           << QStringLiteral("- er onder 'Bestand | Instellingen' op het tabblad 'Mappen' een map is ingesteld die niet bestaat.");
    // The lines are joined with CR LF, so each cause appears on its own line in the box.
    Ui::instance().msgbox(regels.join(QStringLiteral("\r\n")), vb::vbOKOnly);
}

} // namespace codeHippodar
