/*
 * Works out the program's folders in the global paden table, each ending in "/", creates them, and
 * answers the output folders. bepaal_paden must run before anything reads paden. It fills the
 * program folders under the application directory, the documents tree under a base chosen from
 * registry settings, and a work folder from the environment. It then creates the user-side
 * folders. The output-folder getters prefer the user's own folder over the default, try to create
 * it, and report one that still does not exist, by message box or into a list the caller passes.
 */
#include "core/codeHippodarPaden.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeStringbewerkingen.h"
#include "core/codeSystemFSO.h"
#include "platform/Environment.h"
#include "platform/Registry.h"
#include "platform/SystemFolders.h"
#include "platform/Ui.h"

#include <QCoreApplication>
#include <QDir>

namespace codeHippodar {

tPADEN paden;
// bepaal_paden sets it to the documents base; it is also a line of the settings file.
QString bestandspad;

namespace {

const QString eigen_map = QStringLiteral("Mijn Hippodar 3.5 bestanden/");

QString documentenbasis(QWidget* venster)
{
    // InstallPathIndex chooses the base. Index 2 takes the registry's InstallPath when it is not
    // blank, 1 the common documents folder, and any other index, including the default "0", the
    // user's documents folder.
    const int16_t index = conv::text_to_int16(registry::get_setting(
        QStringLiteral("Hippodar 3.5"), QStringLiteral("Database"), QStringLiteral("InstallPathIndex"), QStringLiteral("0")));
    if (index == 2) {
        const QString pad = registry::get_setting(QStringLiteral("Hippodar 3.5"), QStringLiteral("Database"),
                                                  QStringLiteral("InstallPath"));
        // An empty path would put the whole documents tree in the root folder.
        if (!codeStringbewerkingen::trim_blanks(pad).isEmpty())
            return pad;
    }
    const QString naam = index == 1 ? QStringLiteral("COMMON_DOCUMENTS") : QStringLiteral("USER_DOCUMENTS");
    return sluit_map_af(haal_speciale_map(venster, naam)) + eigen_map;
}

QString werkmap()
{
    // TMP is trimmed of blanks and TEMP is not. With neither set, the work folder is PAD_TMP,
    // which bepaal_paden must have set before calling this.
    QString tmp = codeStringbewerkingen::trim_blanks(environment::value(QStringLiteral("tmp")));
    if (tmp.isEmpty())
        tmp = environment::value(QStringLiteral("temp"));
    if (tmp.isEmpty())
        return paden[PAD_TMP];
    // For example, TMP "C:/Temp" gives "C:/Temp/H35/".
    return sluit_map_af(tmp) + QStringLiteral("H35/");
}

// The output folder: the user's own when set, else the default; created when missing and reported
// when it still does not exist.
QString uitvoermap(int eigen_veld, int standaard_veld, const QString& hint, bool hint_bij_eigen,
                   QStringList* meldingen = nullptr)
{
    const bool eigen = !paden[eigen_veld].isEmpty();
    const QString map = sluit_map_af(eigen ? paden[eigen_veld] : paden[standaard_veld]);
    // QDir::mkdir makes only the last level, and its result is not used; the existence test that
    // follows decides whether to report.
    QDir().mkdir(map);
    if (!codeSystemFSO::fso_map_bestaat(map)) {
        QString melding = QStringLiteral("Error: 'De map ") + map + QStringLiteral(" bestaat niet.'");
        // The hint is added either when the user's own folder is in use, or when the folder is the
        // default. The comparison ignores letter case and edge blanks.
        const bool met_hint = hint_bij_eigen
            ? eigen
            : codeStringbewerkingen::trim_blanks(map).toLower()
                  == codeStringbewerkingen::trim_blanks(paden[standaard_veld]).toLower();
        if (met_hint)
            melding += QStringLiteral("\r\n\r\n") + hint;
        // With a list, the messages are collected for the caller instead of shown.
        if (meldingen)
            *meldingen << melding;
        else
            Ui::instance().msgbox(melding, vb::vbOKOnly);
    }
    return map;
}

QString htmlmap_hint()
{
    return QStringLiteral("Controleer of er bij 'Bestand | Instellingen' op het tabblad 'Mappen' een juiste "
                          "'Map voor HTML bestanden' is opgegeven.");
}

} // namespace

QString sluit_map_af(const QString& map) { return map.endsWith(u'/') ? map : map + u'/'; }

void reset_paden()
{
    // Empties every path and bestandspad until bepaal_paden fills them again.
    paden.fill(QString());
    bestandspad.clear();
}

QString haal_speciale_map(QWidget*, const QString& naam)
{
    using systemfolders::Folder;
    static const std::pair<const char*, Folder> tabel[] = {
        {"USER_DESKTOP", Folder::UserDesktop},
        {"USER_APPDATA", Folder::UserAppData},
        {"USER_LOCAL_APPDATA", Folder::UserLocalAppData},
        {"USER_DOCUMENTS", Folder::UserDocuments},
        {"USER_PICTURES", Folder::UserPictures},
        {"COMMON_PROGRAMS", Folder::CommonPrograms},
        {"COMMON_APPDATA", Folder::CommonAppData},
        {"COMMON_DOCUMENTS", Folder::CommonDocuments},
        {"PROGRAM_FILES", Folder::ProgramFiles},
        {"NETWORK", Folder::Network},
        {"NETHOOD", Folder::NetHood},
    };
    const QString gezocht = naam.toUpper();
    Folder map = Folder::UserDesktop;
    // The name is matched in upper case, and an unknown name keeps UserDesktop. The window
    // argument is not used.
    for (const auto& [sleutel, folder] : tabel)
        if (gezocht == QLatin1String(sleutel))
            map = folder;
    return systemfolders::path(map);
}

void bepaal_paden(QWidget* venster)
{
    auto& p = paden;
    p[PAD_PROGRAMMABESTANDEN] = sluit_map_af(haal_speciale_map(venster, QStringLiteral("PROGRAM_FILES")));
    p[PAD_PROGRAMMA] = sluit_map_af(QCoreApplication::applicationDirPath());
    p[PAD_SUPPORT] = p[PAD_PROGRAMMA] + QStringLiteral("SUPPORT/");
    p[PAD_BIN] = p[PAD_SUPPORT] + QStringLiteral("BIN/");
    p[PAD_FLAGS] = p[PAD_SUPPORT] + QStringLiteral("FLAGS/");
    p[PAD_HANDLEIDINGEN] = p[PAD_SUPPORT] + QStringLiteral("HANDLEIDINGEN/");
    p[PAD_HELP] = p[PAD_SUPPORT] + QStringLiteral("HELP/");
    p[PAD_HTML_PROGRAMMA] = p[PAD_SUPPORT] + QStringLiteral("HTML/");
    p[PAD_SJABLONEN] = p[PAD_HTML_PROGRAMMA] + QStringLiteral("SJABLONEN/");
    p[PAD_STYLESHEETS] = p[PAD_HTML_PROGRAMMA] + QStringLiteral("STYLESHEETS/");
    p[PAD_QRVFILES] = p[PAD_SUPPORT] + QStringLiteral("QRVFILES/");
    p[PAD_PROTOCOLLEN] = p[PAD_SUPPORT] + QStringLiteral("PROTOCOLLEN/");

    // The base decides the whole documents tree, so it is set after the program folders and before
    // every folder built on it.
    p[PAD_DOCUMENTENBASIS] = sluit_map_af(documentenbasis(venster));
    bestandspad = p[PAD_DOCUMENTENBASIS];

    p[PAD_DOCUMENTEN] = p[PAD_DOCUMENTENBASIS] + QStringLiteral("DOCUMENTEN/");
    p[PAD_GEDEELD] = p[PAD_DOCUMENTENBASIS] + QStringLiteral("GEDEELD/");
    p[PAD_HTML] = p[PAD_DOCUMENTENBASIS] + QStringLiteral("HTML/");
    p[PAD_ZIPFILES] = p[PAD_DOCUMENTENBASIS] + QStringLiteral("ZIPFILES/");
    p[PAD_SUPPORT_DOCUMENTEN] = p[PAD_DOCUMENTENBASIS] + QStringLiteral("SUPPORT/");
    p[PAD_QRVFILES_GEBRUIKER] = p[PAD_SUPPORT_DOCUMENTEN] + QStringLiteral("QRVFILES/");
    p[PAD_LIJSTEN] = p[PAD_SUPPORT_DOCUMENTEN] + QStringLiteral("LIJSTEN/");
    p[PAD_TMP] = p[PAD_SUPPORT_DOCUMENTEN] + QStringLiteral("TMP/");
    // werkmap falls back to PAD_TMP, so it must run after PAD_TMP is set.
    p[PAD_WERKMAP] = werkmap();

    // Parents come before children because mkdir makes one level at a time: DOCUMENTENBASIS, then
    // SUPPORT_DOCUMENTEN, then LIJSTEN. DOCUMENTEN and HTML are created by the output-folder
    // getters when asked for.
    for (int veld : {PAD_DOCUMENTENBASIS, PAD_ZIPFILES, PAD_SUPPORT_DOCUMENTEN, PAD_QRVFILES_GEBRUIKER, PAD_LIJSTEN,
                     PAD_TMP, PAD_WERKMAP})
        QDir().mkdir(p[veld]);
}

QString haal_documentenmap()
{
    // For the documents folder, the hint is shown only when the user's own folder is in use.
    return uitvoermap(PAD_GEBRUIKER_DOCUMENTEN, PAD_DOCUMENTEN,
                      QStringLiteral("Controleer of er bij 'Bestand | Instellingen' op het tabblad 'Mappen' een juiste "
                                     "'Map voor documenten' is opgegeven."),
                      true);
}

QString pdf_voorstel(const QString& uitvoer)
{
    // The schedule number is padded or cut to three digits, so roosternummer 7 gives "007" and
    // 1234 gives "234". For example, uitvoer "uitslag" gives "uitslag007.pdf" in the documents
    // folder.
    return haal_documentenmap() + uitvoer + (QStringLiteral("000") + QString::number(roosternummer)).right(3) +
           QStringLiteral(".pdf");
}

// For the HTML folder, the hint is shown only when it is the default folder.
QString haal_htmlmap() { return uitvoermap(PAD_GEBRUIKER_HTML, PAD_HTML, htmlmap_hint(), false); }

QString haal_htmlmap(QStringList& meldingen)
{
    return uitvoermap(PAD_GEBRUIKER_HTML, PAD_HTML, htmlmap_hint(), false, &meldingen);
}

QString kies_map(const QString& prompt) { return Ui::instance().choose_folder(prompt); }

} // namespace codeHippodar
