#pragma once
// The folders that Windows names for documents, programs and settings, as this platform has them.
#include <QString>

namespace systemfolders {

enum class Folder {
    UserDesktop,
    UserAppData,      // the user's roaming application data: the config folder here
    UserLocalAppData, // the user's local application data
    UserDocuments,
    UserPictures,
    CommonPrograms,   // the program launchers of all users
    CommonAppData,    // application data of all users
    CommonDocuments,  // documents shared by all users
    ProgramFiles,
    Network,          // no meaning here: empty
    NetHood,          // no meaning here: empty
};

// The fixed folder of documents that all users share (the platform's "shared documents").
inline const QString common_documents_default = QStringLiteral("/srv/shared/Documents");

// The folder's path without a closing "/", or empty when the platform has no such folder. The
// user's documents folder is created when missing, since Windows always has one.
QString path(Folder folder);

// Tests point the shared documents at a folder of their own; an empty text restores the default.
void set_common_documents(const QString& folder);

} // namespace systemfolders
