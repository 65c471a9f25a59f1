/*
 * Answers the program's named system folders with paths on this platform: per-user folders come
 * from QStandardPaths, the all-user ones are fixed paths, and the shared documents folder can be
 * redirected through set_common_documents, which path() reads on each call.
 */
#include "platform/SystemFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace systemfolders {
namespace {

// Empty means "use common_documents_default"; it holds whatever set_common_documents was last
// given, and path() reads it on each call.
QString common_documents_override;

QString without_closing_slash(QString folder)
{
    // The size check keeps a lone "/" as the root; "/srv/x//" becomes "/srv/x".
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

} // namespace

void set_common_documents(const QString& folder) { common_documents_override = folder; }

QString path(Folder folder)
{
    switch (folder) {
    case Folder::UserDesktop:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case Folder::UserAppData:
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    case Folder::UserLocalAppData:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case Folder::UserDocuments: {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // An empty location means Qt found none, so nothing is created; a failed mkpath still
        // returns the path.
        if (!documents.isEmpty())
            QDir().mkpath(documents);
        return documents;
    }
    case Folder::UserPictures:
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    case Folder::CommonPrograms:
        return QStringLiteral("/usr/share/applications");
    case Folder::CommonAppData:
        return QStringLiteral("/var/lib");
    case Folder::CommonDocuments:
        // The override goes through the same trimming as the default, so a test may pass a folder
        // with a closing slash.
        return without_closing_slash(common_documents_override.isEmpty() ? common_documents_default
                                                                          : common_documents_override);
    case Folder::ProgramFiles:
        return QStringLiteral("/opt");
    case Folder::Network:
    case Folder::NetHood:
        return {};
    }
    return {};
}

} // namespace systemfolders
