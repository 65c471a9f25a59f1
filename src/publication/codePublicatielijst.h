#pragma once
// The files a web page needs (the publication file list) and the uploads waiting for the outside
// uploader (the upload queue). Both live in memory only; the queue is worked off by the main
// window's position timer, at most two uploads a second.
#include <QString>
#include <QStringList>

namespace codePublicatielijst {

// One item per file: the local path, a TAB and the subfolder beside the page ("" or "FLAGS").
extern QStringList lstFTPfilesIntern;
// One item per waiting upload: the local path, a TAB, the subfolder, a TAB and the remote folder.
extern QStringList lstFTPfilesExtern;

void reset_publicatielijst();

void publicatielijst_leegmaken();
// Lists an existing file once per subfolder (path and subfolder compared without regard to case).
// A path holding a TAB or a line break cannot be held by the list and is not listed.
void publicatielijst_toevoegen(const QString& pad, const QString& submap);
// Copies every listed file into the target folder (closed with "/"), a subfolder where it has one,
// each through a temporary file renamed over the old copy. The page that already lies there is
// skipped; a copy that fails is passed over.
void publicatiebestanden_kopieren(const QString& doelmap);
// Queues every item of the list for the remote folder. An item whose file, subfolder and remote
// folder already wait in the queue is not queued again: the waiting upload sends the file as it
// then is.
void ftp_bestanden_in_wachtrij(const QStringList& lijst, const QString& doelmap);
// Takes the first waiting upload and starts the uploader "Zendrik" in the programs folder for it,
// with the FTP settings as they are now, without waiting. A start that fails drops the item.
void ftp_upload_volgende(QStringList& wachtrij);
// The one argument of the uploader: address, user name, password, passive mode, file, remote folder
// and subfolder joined by TABs, each field without TAB, CR or LF.
QString uploadopdracht(const QString& bestand, const QString& doelmap, const QString& submap);

} // namespace codePublicatielijst
