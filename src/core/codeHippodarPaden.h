#pragma once
// The folder table: where the program's own files lie, where it writes its documents, lists and
// temporary files, and the user's two folder overrides. Every folder it fills ends in "/".
#include <QString>
#include <QStringList>
#include <array>

class QWidget;

namespace codeHippodar {

using tPADEN = std::array<QString, 25>;

// The fields of `paden`.
enum Padveld : int {
    PAD_PROGRAMMABESTANDEN = 0, // the system's program folder
    PAD_PROGRAMMA = 1,          // the folder of the running program
    PAD_SUPPORT = 2,            // 1 + "SUPPORT/"
    PAD_BIN = 3,                // 2 + "BIN/": help viewer, uploader
    PAD_QRVFILES = 4,           // 2 + "QRVFILES/": dressage test lists shipped with the program
    PAD_FLAGS = 5,              // 2 + "FLAGS/"
    PAD_HANDLEIDINGEN = 6,      // 2 + "HANDLEIDINGEN/"
    PAD_HELP = 7,               // 2 + "HELP/"
    PAD_HTML_PROGRAMMA = 8,     // 2 + "HTML/"
    PAD_STYLESHEETS = 9,        // 8 + "STYLESHEETS/"
    PAD_SJABLONEN = 10,         // 8 + "SJABLONEN/"
    PAD_PROTOCOLLEN = 11,       // 2 + "PROTOCOLLEN/": holds "PRIVE/proevenprive.lst"
    PAD_DOCUMENTENBASIS = 12,   // from the registry setting
    PAD_DOCUMENTEN = 13,        // 12 + "DOCUMENTEN/": rich-text output
    PAD_GEDEELD = 14,           // 12 + "GEDEELD/": shared with the monitor program
    PAD_HTML = 15,              // 12 + "HTML/": web pages
    PAD_ZIPFILES = 16,          // 12 + "ZIPFILES/"
    PAD_SUPPORT_DOCUMENTEN = 17, // 12 + "SUPPORT/"
    PAD_QRVFILES_GEBRUIKER = 18, // 17 + "QRVFILES/": the user's dressage test lists
    PAD_LIJSTEN = 19,           // 17 + "LIJSTEN/": settings files
    PAD_TMP = 20,               // 17 + "TMP/": trace file, picture conversions
    PAD_GEBRUIKER_DOCUMENTEN = 21, // the settings dialog's documents folder, as typed; empty for none
    PAD_GEBRUIKER_HTML = 22,    // the settings dialog's web-page folder, as typed; empty for none
    PAD_WERKMAP = 24,           // work folder in the temporary folder
};

extern tPADEN paden;
// The folder of the last schedule file.
extern QString bestandspad;

// Fills `paden` and `bestandspad` and creates the working folders (one level each; a folder that
// cannot be made is passed over). `venster` is the main window.
void bepaal_paden(QWidget* venster);

// The special folder of that Windows name ("USER_DOCUMENTS", "COMMON_DOCUMENTS", "PROGRAM_FILES",
// ...; any letter case; an unknown name gives the desktop), without a closing "/"; empty when
// the platform has none.
QString haal_speciale_map(QWidget* venster, const QString& naam);

// The folder for rich-text documents (the user's folder, else the default), closed with "/" and
// created when missing; a folder that still does not exist is reported and returned all the same.
QString haal_documentenmap();
// The path proposed for a PDF of an output of the open schedule: the documents folder, the output's
// name and the schedule's number in three digits ("uitslag007.pdf").
QString pdf_voorstel(const QString& uitvoer);
// The same for web pages.
QString haal_htmlmap();
// The same, with the message added to `meldingen` instead of shown: automatic runs show no boxes.
QString haal_htmlmap(QStringList& meldingen);

// The folder-browsing dialog; the chosen folder, or an empty text on Cancel.
QString kies_map(const QString& prompt);

// The folder with "/" appended unless it ends in one (an empty text gives "/").
QString sluit_map_af(const QString& map);

void reset_paden();

} // namespace codeHippodar
