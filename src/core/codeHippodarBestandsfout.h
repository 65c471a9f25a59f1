#pragma once
// The message for a file that cannot be made, with the error numbers (those of textfile::Result)
// and descriptions the message has always shown.
#include <QString>
#include <cstdint>

namespace codeHippodar {

// The description of an error number.
QString foutbeschrijving(int16_t foutnummer);

// Shows, with only an OK button, the error with its number, description and file, then the
// likely causes; the context, when not empty, comes first.
void meld_fout_bestand_maken(int16_t foutnummer, const QString& bestand, const QString& context);

} // namespace codeHippodar
