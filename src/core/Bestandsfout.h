#pragma once
// The message for an output file that cannot be made, with the error numbers and descriptions
// the message has always shown.
#include <QFileDevice>
#include <QString>
#include <cstdint>

namespace codeHippodar {

// The error number of a file that could not be made, from the file error Qt reported: 76 "Path
// not found" when the folder is missing, 70 "Permission denied" when the file or folder may not
// be written (or is held by another program), 75 for a failed rename of the finished file, 61 "Disk full"
// when the disk ran out of space, 57 for any other failure.
int16_t foutnummer_bestand(QFileDevice::FileError fout, const QString& bestand);
// The description of an error number.
QString foutbeschrijving(int16_t foutnummer);

// Shows, with only an OK button, the error with its number, description and file, then the
// likely causes; the context, when not empty, comes first.
void meld_fout_bestand_maken(int16_t foutnummer, const QString& bestand, const QString& context);

} // namespace codeHippodar
