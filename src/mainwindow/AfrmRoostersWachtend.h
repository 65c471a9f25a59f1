#pragma once
// Calls of the main window into parts of the program that are not built yet. Each does nothing
// until its part replaces it.
#include <QString>
#include <cstdint>
#include <functional>

namespace AfrmRoostersWachtend {

// Tests listen here to see which of these calls were made, in order ("naam(argumenten)").
extern std::function<void(const QString& aanroep)> luisteraar;

void publiceer_huidige_combinatie(const QString& opdracht);
void zoek_combinatie();
// Hands the first queued upload to the outside uploader.
void ftp_upload_volgende();

} // namespace AfrmRoostersWachtend
