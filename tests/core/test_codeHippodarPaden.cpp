/*
 * Tests how the program's folders are found and made. bepaal_paden fills the paden table from the
 * program folder, a documents base chosen by InstallPathIndex in the registry settings file, and
 * the tmp or temp variable for the work folder. haal_documentenmap and haal_htmlmap then make the
 * output folders on demand or report why they cannot. The fixture points the shared documents
 * folder at a temporary folder, removes the settings file and clears the four work-folder
 * variables, then puts all of them back when the test ends.
 */
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "platform/Registry.h"
#include "platform/SystemFolders.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codeHippodar;

namespace {

// The environment variable restored when the test ends.
class Omgeving {
public:
    // Records at construction whether the variable was set and its value, so later changes by zet
    // or wis can be undone.
    explicit Omgeving(const char* naam) : naam_(naam), was_gezet_(qEnvironmentVariableIsSet(naam)),
                                            oud_(qgetenv(naam)) {}
    // Puts the earlier value back, or removes the variable if it was not set before.
    ~Omgeving() { was_gezet_ ? qputenv(naam_, oud_) : qunsetenv(naam_); }
    void zet(const QByteArray& waarde) { qputenv(naam_, waarde); }
    void wis() { qunsetenv(naam_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the fixture passes string
    // literals.
    const char* naam_;
    bool was_gezet_;
    QByteArray oud_;
};

class Paden : public SchoneToestand {
protected:
    void SetUp() override
    {
        SchoneToestand::SetUp();
        // Without a settings file bepaal_paden falls back to the user's documents, so each test
        // starts from that case.
        QFile::remove(registerbestand());
        systemfolders::set_common_documents(gedeeld.path());
        // Both letter cases are cleared because either one is found; the Omgeving members restore
        // them when the fixture is destroyed.
        for (auto* var : {&tmp, &temp, &tmp_hoofd, &temp_hoofd})
            var->wis();
    }
    void TearDown() override
    {
        systemfolders::set_common_documents(QString());
        QFile::remove(registerbestand());
        SchoneToestand::TearDown();
    }

    static QString registerbestand() { return registry::settings_file(u"Hippodar 3.5"_qs); }

    static void register_schrijven(const QString& inhoud)
    {
        // The settings file's folder may not exist yet, so it is made first.
        QDir().mkpath(QFileInfo(registerbestand()).absolutePath());
        QFile f(registerbestand());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Everything is put under the [Database] section, in Latin-1, with the line ends the
        // caller writes.
        f.write(u"[Database]\r\n"_qs.toLatin1() + inhoud.toLatin1());
    }

    static QString gebruikersdocumenten()
    {
        // The user's documents base: the Documents location plus the program's own folder name.
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            + u"/Mijn Hippodar 3.5 bestanden/"_qs;
    }

    QTemporaryDir gedeeld;
    QTemporaryDir eigen;
    Omgeving tmp{"tmp"}, temp{"temp"}, tmp_hoofd{"TMP"}, temp_hoofd{"TEMP"};
};

} // namespace

TEST_F(Paden, DocumentsBaseFollowsTheInstallPathIndex)
{
    const QString gedeelde_basis = gedeeld.path() + u"/Mijn Hippodar 3.5 bestanden/"_qs;
    const QString eigen_basis = eigen.path() + u"/Veldorine/"_qs;
    const struct { const char16_t* register_; const QString basis; } cases[] = {
        {u"", gebruikersdocumenten()},                                 // no settings file
        {u"InstallPathIndex=abc\r\n", gebruikersdocumenten()},
        {u"InstallPathIndex=-1\r\n", gebruikersdocumenten()},
        {u"InstallPathIndex=3\r\n", gebruikersdocumenten()},
        {u"InstallPathIndex=0\r\n", gebruikersdocumenten()},
        {u"installpathindex=1\r\n", gedeelde_basis},
        {u"InstallPathIndex=1.5\r\nInstallPath=@\r\n", eigen_basis},   // halves to even: 2
        {u"InstallPathIndex=2.5\r\nInstallPath=@\r\n", eigen_basis},
        {u"InstallPathIndex=2\r\nInstallPath=@\r\n", eigen_basis},
        {u"InstallPathIndex=2\r\n", gebruikersdocumenten()},           // an empty path is not the root
        {u"InstallPathIndex=2\r\nInstallPath=\r\n", gebruikersdocumenten()},
    };
    for (const auto& c : cases) {
        QFile::remove(registerbestand());
        QString inhoud = QString::fromUtf16(c.register_);
        if (!inhoud.isEmpty())
            register_schrijven(inhoud.replace(u"@"_qs, eigen.path() + u"/Veldorine"_qs));
        bepaal_paden(nullptr);
        EXPECT_EQ(paden[PAD_DOCUMENTENBASIS], c.basis) << inhoud.toStdString();
        // bestandspad follows the documents base too.
        EXPECT_EQ(bestandspad, c.basis);
        EXPECT_TRUE(QFileInfo(c.basis).isDir()) << c.basis.toStdString();
    }
}

TEST_F(Paden, FillsEveryFieldAndCreatesTheWorkingFolders)
{
    bepaal_paden(nullptr);
    // The program folders all hang off the executable's own folder.
    const QString programma = QCoreApplication::applicationDirPath() + u"/"_qs;
    const QString basis = gebruikersdocumenten();
    const std::pair<int, QString> verwacht[] = {
        {PAD_PROGRAMMABESTANDEN, u"/opt/"_qs},
        {PAD_PROGRAMMA, programma},
        {PAD_SUPPORT, programma + u"SUPPORT/"_qs},
        {PAD_BIN, programma + u"SUPPORT/BIN/"_qs},
        {PAD_QRVFILES, programma + u"SUPPORT/QRVFILES/"_qs},
        {PAD_FLAGS, programma + u"SUPPORT/FLAGS/"_qs},
        {PAD_HANDLEIDINGEN, programma + u"SUPPORT/HANDLEIDINGEN/"_qs},
        {PAD_HELP, programma + u"SUPPORT/HELP/"_qs},
        {PAD_HTML_PROGRAMMA, programma + u"SUPPORT/HTML/"_qs},
        {PAD_STYLESHEETS, programma + u"SUPPORT/HTML/STYLESHEETS/"_qs},
        {PAD_SJABLONEN, programma + u"SUPPORT/HTML/SJABLONEN/"_qs},
        {PAD_PROTOCOLLEN, programma + u"SUPPORT/PROTOCOLLEN/"_qs},
        {PAD_DOCUMENTENBASIS, basis},
        {PAD_DOCUMENTEN, basis + u"DOCUMENTEN/"_qs},
        {PAD_GEDEELD, basis + u"GEDEELD/"_qs},
        {PAD_HTML, basis + u"HTML/"_qs},
        {PAD_ZIPFILES, basis + u"ZIPFILES/"_qs},
        {PAD_SUPPORT_DOCUMENTEN, basis + u"SUPPORT/"_qs},
        {PAD_QRVFILES_GEBRUIKER, basis + u"SUPPORT/QRVFILES/"_qs},
        {PAD_LIJSTEN, basis + u"SUPPORT/LIJSTEN/"_qs},
        {PAD_TMP, basis + u"SUPPORT/TMP/"_qs},
        {PAD_GEBRUIKER_DOCUMENTEN, QString()},
        {PAD_GEBRUIKER_HTML, QString()},
        {23, QString()},
        {PAD_WERKMAP, basis + u"SUPPORT/TMP/"_qs}, // neither tmp nor temp set
    };
    // Fields meant to stay empty are checked too, so a stray value in them shows.
    for (const auto& [veld, pad] : verwacht)
        EXPECT_EQ(paden[veld], pad) << veld;
    // These folders are made by bepaal_paden itself.
    for (int veld : {PAD_DOCUMENTENBASIS, PAD_ZIPFILES, PAD_SUPPORT_DOCUMENTEN, PAD_QRVFILES_GEBRUIKER, PAD_LIJSTEN, PAD_TMP})
        EXPECT_TRUE(QFileInfo(paden[veld]).isDir()) << veld;
    // These are only named here; haal_documentenmap and haal_htmlmap make documents and HTML when
    // asked.
    for (int veld : {PAD_DOCUMENTEN, PAD_GEDEELD, PAD_HTML})
        EXPECT_FALSE(QFileInfo::exists(paden[veld])) << veld;
}

TEST_F(Paden, WorkFolderComesFromTmpElseTemp)
{
    QTemporaryDir map;
    const QByteArray pad = map.path().toLocal8Bit();

    // Blanks around the value are dropped, and "H35/" is added under it.
    tmp.zet("  " + pad + "  "); // trimmed
    bepaal_paden(nullptr);
    EXPECT_EQ(paden[PAD_WERKMAP], map.path() + u"/H35/"_qs);
    EXPECT_TRUE(QFileInfo(paden[PAD_WERKMAP]).isDir());

    // A value of blanks only counts as unset.
    tmp.zet("   "); // blanks only: temp is next
    // The trailing "/" is not doubled: the result is the same as from tmp.
    temp.zet(pad + "/");
    bepaal_paden(nullptr);
    EXPECT_EQ(paden[PAD_WERKMAP], map.path() + u"/H35/"_qs);

    temp.wis();
    bepaal_paden(nullptr);
    // With neither variable set, the work folder is the one under the documents base.
    EXPECT_EQ(paden[PAD_WERKMAP], paden[PAD_TMP]);

    tmp.wis();
    tmp_hoofd.zet(pad); // found whatever the letter case, as Windows does
    bepaal_paden(nullptr);
    EXPECT_EQ(paden[PAD_WERKMAP], map.path() + u"/H35/"_qs);
}

TEST_F(Paden, SpecialFolderNamesInAnyCase)
{
    // The name is matched whatever its letter case.
    EXPECT_EQ(haal_speciale_map(nullptr, u"user_documents"_qs), haal_speciale_map(nullptr, u"USER_DOCUMENTS"_qs));
    EXPECT_EQ(haal_speciale_map(nullptr, u"Common_Documents"_qs), gedeeld.path());
    // An unknown name gives the desktop folder, while NETHOOD has no folder here and gives an
    // empty string.
    EXPECT_EQ(haal_speciale_map(nullptr, u"ONBEKEND"_qs), haal_speciale_map(nullptr, u"USER_DESKTOP"_qs));
    EXPECT_EQ(haal_speciale_map(nullptr, u"NETHOOD"_qs), QString());
    // Folders come back without a closing "/".
    EXPECT_FALSE(haal_speciale_map(nullptr, u"USER_DOCUMENTS"_qs).endsWith(u'/'));
}

TEST_F(Paden, OutputFoldersAreCreatedOrReportedWithTheRightHint)
{
    bepaal_paden(nullptr);
    ScriptedUi ui;
    // Each call makes the folder when it is missing and returns it.
    EXPECT_EQ(haal_documentenmap(), paden[PAD_DOCUMENTEN]);
    EXPECT_TRUE(QFileInfo(paden[PAD_DOCUMENTEN]).isDir());
    EXPECT_EQ(haal_htmlmap(), paden[PAD_HTML]);
    EXPECT_TRUE(QFileInfo(paden[PAD_HTML]).isDir());
    // The user's own folder wins over the default and gets a closing "/".
    paden[PAD_GEBRUIKER_DOCUMENTEN] = eigen.path() + u"/docs"_qs; // as typed, without "/"
    EXPECT_EQ(haal_documentenmap(), eigen.path() + u"/docs/"_qs);
    EXPECT_TRUE(ui.messages().isEmpty());

    const QString docs_hint = u"Controleer of er bij 'Bestand | Instellingen' op het tabblad 'Mappen' een juiste "
                              "'Map voor documenten' is opgegeven."_qs;
    const QString html_hint = u"Controleer of er bij 'Bestand | Instellingen' op het tabblad 'Mappen' een juiste "
                              "'Map voor HTML bestanden' is opgegeven."_qs;
    const QString onmogelijk = eigen.path() + u"/ontbreekt/diep/"_qs; // parent missing: one level only

    paden[PAD_GEBRUIKER_DOCUMENTEN] = onmogelijk;
    // The path is returned even though the folder could not be made.
    EXPECT_EQ(haal_documentenmap(), onmogelijk);
    paden[PAD_GEBRUIKER_DOCUMENTEN].clear();
    paden[PAD_DOCUMENTEN] = onmogelijk;
    EXPECT_EQ(haal_documentenmap(), onmogelijk);

    paden[PAD_GEBRUIKER_HTML] = onmogelijk;
    haal_htmlmap();
    paden[PAD_GEBRUIKER_HTML].clear();
    paden[PAD_HTML] = onmogelijk;
    haal_htmlmap();

    const QString fout = u"Error: 'De map "_qs + onmogelijk + u" bestaat niet.'"_qs;
    // For documents the hint comes only with the user's folder, for HTML only with the default
    // folder, each after the message and a blank line.
    EXPECT_EQ(ui.messages(), (QStringList{fout + u"\r\n\r\n"_qs + docs_hint, fout, fout,
                                          fout + u"\r\n\r\n"_qs + html_hint}));

    // An automatic run takes the message back instead of showing it.
    QStringList meldingen;
    // Given a list, the call adds the message to it and shows nothing, so the shown count stays 4.
    EXPECT_EQ(haal_htmlmap(meldingen), onmogelijk);
    EXPECT_EQ(meldingen, QStringList{fout + u"\r\n\r\n"_qs + html_hint});
    EXPECT_EQ(ui.messages().size(), 4);
}

TEST_F(Paden, FolderDialogGivesTheChosenFolderOrNothing)
{
    ScriptedUi ui;
    // The first dialog is cancelled, the second answered with "/".
    ui.cancel_folder();
    EXPECT_EQ(kies_map(u"Kies de monitormap"_qs), QString());
    ui.pick_folder(u"/"_qs);
    EXPECT_EQ(kies_map(u"Kies de monitormap"_qs), u"/"_qs);
    // The prompt text reaches the dialog unchanged.
    EXPECT_EQ(ui.shown().front().prompt, u"Kies de monitormap"_qs);
}
