#pragma once
// The lock file beside an open working copy ("<working copy>.lock"): which computer and user hold
// the schedule, since when, and when it was last saved. It only feeds the question asked when
// another copy of the program opens the same schedule; it never stops anything by itself.
#include <QString>

namespace codeLockfile {

// Records computer and user, and the current time as the time of the load ("load") or of the last
// save ("save"). Nothing for an empty path; a lock that cannot be written is left out silently.
void schrijf_lockfile(const QString& werkkopie, const QString& modus);
// Removes the lock file; a missing one is no error. Nothing for an empty path.
void verwijder_lockfile(const QString& werkkopie);
// True when a lock file lies beside the working copy; `vraag` then holds the question to ask
// (Yes opens all the same), otherwise it is empty.
bool lockfile_in_gebruik(const QString& werkkopie, QString& vraag, const QString& programmatitel);

} // namespace codeLockfile
