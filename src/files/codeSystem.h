#pragma once
// The names of this computer and of the user, as the lock file records them.
#include <QString>

namespace codeSystem {

// The computer's name, at most 15 characters (the host name up to its first ".", cut to 15 as the
// network name of a Windows computer is); empty when the system gives none.
QString computernaam();
// The name of the user the program runs as; empty when the system gives none or when it is
// longer than 39 characters.
QString gebruikersnaam();
// The text up to its first NUL character.
QString knip_nul(const QString& tekst);

} // namespace codeSystem
