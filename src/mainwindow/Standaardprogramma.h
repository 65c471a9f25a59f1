#pragma once
// Handing a finished file to the program the desktop associates with its type.
#include <QString>
#include <cstdint>

namespace Standaardprogramma {

// Opens the file; above 32 on success, else 0 after the failure's message has been shown.
int32_t open_met_standaardprogramma(const QString& pad);

// Shows the message of a failure code (2 file not found, 31 no program for the file's extension, ...)
// for the file at `pad`.
void toon_shellfout(int32_t code, const QString& pad);

} // namespace Standaardprogramma
