#pragma once
// The reversible scramble in which schedule files and older settings files carry the FTP password.
// It hides the password from a casual glance only: there is no key.
#include <QString>

namespace codeFTP {

// A 100-character text: the length in two digits, the password, random filler, each character
// shifted by a rule of its position. The form holds at most 97 characters, so that it always ends in
// filler; a longer password is cut to its first 97. An empty password gives a full 100-character
// text as well.
QString codeer_wachtwoord(const QString& wachtwoord);

// The password in clear from its scrambled form; an empty text gives an empty password. A damaged
// form gives what can be read of it, never more characters than it holds.
QString decodeer_wachtwoord(const QString& gecodeerd);

} // namespace codeFTP
