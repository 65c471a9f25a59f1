#pragma once
// Calls of the main window into parts of the program that are not built yet. Each does nothing
// until its part replaces it.
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace AfrmRoostersWachtend {

// Tests listen here to see which of these calls were made, in order ("naam(argumenten)").
extern std::function<void(const QString& aanroep)> luisteraar;

void publiceer_huidige_combinatie(const QString& opdracht);
// The web results published again after a change of the live and new marks.
void publiceer_web_uitslag(QWidget* eigenaar, const QString& aanroeper);
// Hands the first queued upload to the outside uploader.
void ftp_upload_volgende();

} // namespace AfrmRoostersWachtend
