/*
 * Opens a file with the program the desktop associates with its type and, when that fails, shows a
 * message for a numbered failure code. open_met_standaardprogramma turns the two failures it can
 * detect into codes at or below 32 and success into a code above 32. toon_shellfout then maps such
 * a code to its text, building the no-program text from the path so the secretary learns where the
 * file was left.
 */
#include "mainwindow/Standaardprogramma.h"

#include "core/codeFiles.h"
#include "platform/Shell.h"
#include "platform/Ui.h"

#include <QFileInfo>
#include <map>

namespace Standaardprogramma {
namespace {

// The desktop reports only success or failure; these codes stand for the two failures it can tell.
constexpr int32_t BESTAND_NIET_GEVONDEN = 2;
constexpr int32_t GEEN_PROGRAMMA = 31;
// Stands for success: being above 32, open_met_standaardprogramma returns it to the caller
// unchanged.
constexpr int32_t GEOPEND = 42;

// The text after the last "." of the name part of the path.
QString bestandsextensie(const QString& pad)
{
    const QString naam = codeFiles::deel_pad(pad, u"/\\").naam;
    const qsizetype punt = naam.lastIndexOf(u'.');
    // Example: "map/rapport.v2.pdf" gives "pdf" after the last dot; a name without a dot gives an
    // empty text, and the message then shows ''.
    return punt < 0 ? QString() : naam.mid(punt + 1);
}

} // namespace

void toon_shellfout(int32_t code, const QString& pad)
{
    // Built once on first call; codes that are neither here nor 31 leave the message empty, and
    // then nothing is shown.
    static const std::map<int32_t, const char*> meldingen = {
        {0, "System was out of memory, executable file was corrupt, or relocations were invalid."},
        {2, "File was not found."},
        {3, "Path was not found."},
        {5, "Attempt was made to dynamically link to a task, or there was a sharing or network-protection error."},
        {6, "Library required separate data segments for each task."},
        {8, "There was insufficient memory to start the application."},
        {10, "Windows version was incorrect."},
        {11, "Executable file was invalid. Either it was not a Windows application or there was an error in the .EXE image."},
        {12, "Application was designed for a different operating system."},
        {13, "Application was designed for MS-DOS 4.0."},
        {14, "Type of executable file was unknown."},
        {15, "Attempt was made to load a real-mode application (developed for an earlier version of Windows)."},
        {16, "Attempt was made to load a second instance of an executable file containing multiple data segments that were not marked read-only."},
        {19, "Attempt was made to load a compressed executable file. The file must be decompressed before it can be loaded."},
        {20, "Dynamic-link library (DLL) file was invalid. One of the DLLs required to run this application was corrupt."},
        {21, "Application requires Microsoft Windows 32-bit extensions."},
    };
    QString melding;
    if (code == GEEN_PROGRAMMA) {
        // The file was made all the same: say where it is, so it can be opened by hand.
        const codeFiles::Paddelen delen = codeFiles::deel_pad(pad, u"/\\");
        // The message names both the extension and the file's folder, taken apart from the same
        // path.
        melding = QStringLiteral("Er is geen programma gekoppeld aan bestanden met de extensie '") + bestandsextensie(pad) +
                  QStringLiteral("'.\r\n\r\nHet bestand '") + delen.naam + QStringLiteral("' is bewaard in de map '") +
                  delen.map + QStringLiteral("'.");
    } else if (const auto gevonden = meldingen.find(code); gevonden != meldingen.end())
        melding = QString::fromLatin1(gevonden->second);
    // An unknown code is passed over silently rather than shown as an empty box.
    if (!melding.isEmpty())
        Ui::instance().msgbox(melding, vb::vbOKOnly);
}

int32_t open_met_standaardprogramma(const QString& pad)
{
    // Starts as success and is overwritten only by a failure, so an existing file that the shell
    // opens keeps 42.
    int32_t code = GEOPEND;
    // Checked first, so a missing file is reported as "not found" and is never handed to the
    // shell.
    if (!QFileInfo::exists(pad))
        code = BESTAND_NIET_GEVONDEN;
    else if (!Shell::instance().open_with_associated_program(pad))
        code = GEEN_PROGRAMMA;
    // Both failure codes lie at or below 32, so this branch catches exactly the two failures set
    // above; the message is shown before 0 goes back.
    if (code <= 32) {
        toon_shellfout(code, pad);
        return 0;
    }
    return code;
}

} // namespace Standaardprogramma
