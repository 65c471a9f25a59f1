/*
 * Keeps two lists of publication files: an internal list of "path TAB subfolder" items that are
 * copied into a target folder, and an external list of upload orders, each built from such an item
 * plus a target folder. Items are matched without regard to letter case, and tabs and line breaks
 * are refused or stripped so the TAB-separated fields stay intact. ftp_upload_volgende takes the
 * first order of a given queue and hands it, with the FTP settings, to the Zendrik program as one
 * argument.
 */
#include "publication/codePublicatielijst.h"

#include "core/codeFiles.h"
#include "core/codeHippodarPaden.h"
#include "core/codeSystemFSO.h"
#include "core/tFTPINSTELLINGEN.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>

namespace codePublicatielijst {

QStringList lstFTPfilesIntern;
QStringList lstFTPfilesExtern;

namespace {

const QChar TAB = u'\t';

// A TAB or line break inside a field would shift the later fields when an item is split on TAB.
bool heeft_scheidingsteken(const QString& tekst)
{
    return tekst.contains(TAB) || tekst.contains(u'\r') || tekst.contains(u'\n');
}

QString zonder_scheidingstekens(QString tekst)
{
    return tekst.remove(TAB).remove(u'\r').remove(u'\n');
}

// Fields 1 and 2 (and 3) of an item, trimmed.
QString veld(const QStringList& velden, int index) { return index < velden.size() ? velden[index].trimmed() : QString(); }

// The whole source is read first, so a failed open or read returns false before the target is
// touched.
bool kopieer(const QString& bron, const QString& doel)
{
    QFile invoer(bron);
    if (!invoer.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inhoud = invoer.readAll();
    if (invoer.error() != QFileDevice::NoError)
        return false;
    return textfile::save_file(doel, [&](QFileDevice& uit) { return textfile::write_bytes(uit, inhoud); }).ok();
}

} // namespace

void reset_publicatielijst()
{
    lstFTPfilesIntern.clear();
    lstFTPfilesExtern.clear();
}

void publicatielijst_leegmaken() { lstFTPfilesIntern.clear(); }

// Adds nothing for a path or subfolder with separators, for a file that does not exist, or for a
// pair already listed; "C:/A.txt" with "web" is skipped beside "c:/a.txt" with "WEB".
void publicatielijst_toevoegen(const QString& pad, const QString& submap)
{
    if (heeft_scheidingsteken(pad) || heeft_scheidingsteken(submap) || !codeSystemFSO::fso_bestand_bestaat(pad))
        return;
    const QString pad_klein = pad.toLower(), submap_klein = submap.toLower();
    for (const QString& item : std::as_const(lstFTPfilesIntern)) {
        const QStringList velden = item.split(TAB);
        if (velden.value(0).toLower() == pad_klein && velden.value(1).toLower() == submap_klein)
            return;
    }
    lstFTPfilesIntern << pad + TAB + submap;
}

void publicatiebestanden_kopieren(const QString& doelmap)
{
    for (const QString& item : std::as_const(lstFTPfilesIntern)) {
        const QStringList velden = item.split(TAB);
        const QString bron = veld(velden, 0), submap = veld(velden, 1);
        const QString map = codeHippodar::sluit_map_af(doelmap + submap);
        const QString doel = map + codeFiles::bestandsnaam_uit_pad(bron);
        // Comparing cleaned, lowercased paths catches "d/./a.txt" against "D/a.txt", so a file is
        // never copied onto itself.
        if (QDir::cleanPath(doel).toLower() == QDir::cleanPath(bron).toLower())
            continue;
        if (!QDir().mkpath(map))
            continue;
        (void)kopieer(bron, doel); // a failed copy is passed over; the next publication tries again
    }
}

void ftp_bestanden_in_wachtrij(const QStringList& lijst, const QString& doelmap)
{
    for (const QString& item : lijst) {
        // The same file for two target folders gives two orders; only an exact repeat is left out.
        const QString opdracht = item + TAB + zonder_scheidingstekens(doelmap);
        if (!lstFTPfilesExtern.contains(opdracht))
            lstFTPfilesExtern << opdracht;
    }
}

QString uploadopdracht(const QString& bestand, const QString& doelmap, const QString& submap)
{
    const tFTPINSTELLINGEN& ftp = codeFTP::ftp_instellingen;
    QStringList velden{ftp.ftp_url, ftp.ftp_username, ftp.ftp_password, ftp.ftp_passivemodus, bestand, doelmap, submap};
    for (QString& v : velden)
        v = zonder_scheidingstekens(v);
    return velden.join(TAB);
}

void ftp_upload_volgende(QStringList& wachtrij)
{
    if (wachtrij.isEmpty())
        return;
    // An order reads path, subfolder, target folder, so fields 2 and 1 swap into the doelmap and
    // submap places; it leaves the queue even when Zendrik is absent.
    const QStringList velden = wachtrij.takeFirst().split(TAB);
    const QString programma = codeHippodar::paden[codeHippodar::PAD_BIN] + QStringLiteral("Zendrik");
    if (!codeSystemFSO::fso_bestand_bestaat(programma))
        return;
    // Nothing is read back: the uploader reports nothing and a failed start drops the item.
    (void)Shell::instance().start_program(programma, {uploadopdracht(veld(velden, 0), veld(velden, 2), veld(velden, 1))});
}

} // namespace codePublicatielijst
