#pragma once
// File-name helpers: the folder part of a path, and a text made usable as a file name.
#include <QString>

namespace codeHippodar {

// The path up to and including its last folder separator ("/" or "\"); empty when it has none.
QString pad_van_bestand(const QString& pad);

// The text without \ / : * ? < > | and double quotes, every run of points reduced to one, and
// accented letters of the Windows character set replaced by plain ones.
QString geldige_bestandsnaam(const QString& naam);

} // namespace codeHippodar
