#pragma once
// Saving the open schedule to its working copy, the program's store of everything entered at the
// ring, and refreshing its lock file. The main window's save command and every other caller use it.
#include "platform/TextFile.h"

#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

namespace codeRoosterbestand {

// Rebuilds the header line from the grid, republishes when data changed, and writes the working
// copy through a temporary file renamed over it, so that a failed save keeps the old copy whole.
// A failure is shown with the folder's and file's rights and leaves `gewijzigd` set. The lock file
// is written either way, recording the time as that of the load or the save (`modus` "load" or
// "save"). `vlag` has no effect ("save as" writes the same copy). True when no schedule is open or
// the copy was written completely.
[[nodiscard]] bool BestandOpslaanOpdracht(bool vlag, const QString& modus);

// The message shown when the working copy could not be written.
QString opslagfout_tekst(int16_t foutnummer, const QString& beschrijving, const QString& werkkopie);

// Tests put their own writer of the lines in place (to make the write fail); an empty function
// puts the plain writer back.
void zet_werkkopieschrijver_voor_test(std::function<textfile::Result(QIODevice&, const QStringList&)> schrijver);

} // namespace codeRoosterbestand
