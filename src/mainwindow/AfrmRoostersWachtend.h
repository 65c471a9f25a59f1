#pragma once
// Calls of the main window into parts of the program that are not built yet. Each does nothing
// until its part replaces it.
#include <QString>
#include <cstdint>
#include <functional>

namespace AfrmRoostersWachtend {

// Tests listen here to see which of these calls were made, in order ("naam(argumenten)").
extern std::function<void(const QString& aanroep)> luisteraar;

void detecteer_scrollmuis();
void scrollmuis_aan();
void scrollmuis_uit();
void publiceer_huidige_combinatie(const QString& opdracht);
void herbereken_dressuur(bool alle, int16_t oude_notatie, int16_t nieuwe_notatie);
void zoek_combinatie();
// Re-import of the schedule file when it changed, and the save of the working copy when data changed.
void auto_import();
void auto_export();
// Hands the first queued upload to the outside uploader.
void ftp_upload_volgende();

} // namespace AfrmRoostersWachtend
