/*
 * Keeps a small INI-style lock file beside the working copy, under the section "lock".
 * schrijf_lockfile writes the computer, the user and a load or save time through write_strings.
 * lockfile_in_gebruik reads those keys back with HaalINIstring and builds the question shown
 * before the file is opened from whichever keys hold text. verwijder_lockfile deletes the file.
 */
#include "files/codeLockfile.h"

#include "core/codeHippodarHaalINIstring.h"
#include "core/codeHippodarKlok.h"
#include "core/codeSystemFSO.h"
#include "files/codeSystem.h"
#include "platform/PrivateProfile.h"

#include <QFile>

namespace codeLockfile {

namespace {
const QString sectie = QStringLiteral("lock");
const QString crlf = QStringLiteral("\r\n");

// The lock has the working copy's name plus ".lock", so "a.rsts" gives "a.rsts.lock".
QString lockpad(const QString& werkkopie) { return werkkopie + QStringLiteral(".lock"); }
} // namespace

void schrijf_lockfile(const QString& werkkopie, const QString& modus)
{
    if (werkkopie.isEmpty())
        return;
    std::vector<std::pair<QString, QString>> waarden = {
        {QStringLiteral("computername"), codeSystem::computernaam()},
        {QStringLiteral("username"), codeSystem::gebruikersnaam()},
    };
    const QString tijd = codeHippodar::nu().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    // Any other mode writes only the computer and the user, with no time.
    if (modus == QStringLiteral("load"))
        waarden.emplace_back(QStringLiteral("computerdate_load"), tijd);
    else if (modus == QStringLiteral("save"))
        waarden.emplace_back(QStringLiteral("computerdate_save"), tijd);
    // A folder where the lock cannot be written simply has no lock: nothing is reported.
    (void)privateprofile::write_strings(lockpad(werkkopie), sectie, waarden);
}

void verwijder_lockfile(const QString& werkkopie)
{
    if (!werkkopie.isEmpty())
        QFile::remove(lockpad(werkkopie));
}

bool lockfile_in_gebruik(const QString& werkkopie, QString& vraag, const QString& programmatitel)
{
    vraag.clear();
    if (werkkopie.isEmpty())
        return false;
    const QString pad = lockpad(werkkopie);
    if (!codeSystemFSO::fso_bestand_bestaat(pad))
        return false;

    // A key that is missing or empty reads as an empty text, and its part of the question is left
    // out.
    const auto waarde = [&pad](const char* sleutel) {
        return codeHippodar::HaalINIstring(sectie, QString::fromLatin1(sleutel), QString(), pad);
    };
    const QString geladen = waarde("computerdate_load");
    const QString computer = waarde("computername");
    const QString gebruiker = waarde("username");
    const QString opgeslagen = waarde("computerdate_save");

    // The first line grows by each value that is known; with none known it stops after the program
    // title.
    vraag = QStringLiteral("Dit bestand is al in gebruik in een ander ") + programmatitel;
    if (!geladen.isEmpty())
        vraag += QStringLiteral(" sinds ") + geladen;
    if (!computer.isEmpty())
        vraag += QStringLiteral(" op computer '") + computer + u'\'';
    if (!gebruiker.isEmpty())
        vraag += QStringLiteral(" door gebruiker '") + gebruiker + QStringLiteral("'.");
    vraag += crlf;
    // The save line appears only once a save time has been recorded, so a lock written only at
    // load has none.
    if (!opgeslagen.isEmpty())
        vraag += crlf + QStringLiteral("Laatste keer opgeslagen op  ") + opgeslagen + crlf;
    vraag += crlf + QStringLiteral("Open dit bestand alleen als u zeker weet dat het niet meer in gebruik is.") + crlf
             + crlf + QStringLiteral("Bestand openen?");
    return true;
}

} // namespace codeLockfile
