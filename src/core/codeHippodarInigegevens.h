#pragma once
// The settings file `Veldorine.ini` in the lists folder: key=value lines of the program's settings,
// read when the main window loads and written when it closes (and around each web publication).
#include "core/codeHippodarInstellingsregels.h"

#include <QString>

namespace codeHippodar {

// The key under which the FTP password is kept in the user's keyring. The settings file itself
// carries the scramble of an empty password in its place.
inline const QString ftp_wachtwoord_sleutel = QStringLiteral("ftp_password");

// The "ftp_password" line: writes the scramble of an empty password; a password read from it goes
// to the settings and the keyring. Schedule files carry the same line.
Instellingsregel ftp_wachtwoordregel();
// The "ftp_passivemodus" line: the text of the number read ("1", "0"; not a number gives "0").
Instellingsregel ftp_passievemodusregel();

// The settings file in the lists folder, found without regard to letter case ("Veldorine.ini" when
// there is none yet).
QString inigegevens_pad();

// The 79 lines of the file in their order, over the program's settings.
Instellingstabel inigegevensregels();

// Writes every setting, atomically; a file that cannot be written is left as it was and the failure
// is reported. The FTP password goes to the keyring.
void schrijf_inigegevens(const QString& pad);

// Sets the defaults, then the values found in the file. A password still stored in the file (older
// files) is read and moved to the keyring; otherwise the password comes from the keyring.
void haal_inigegevens(const QString& pad);

} // namespace codeHippodar
