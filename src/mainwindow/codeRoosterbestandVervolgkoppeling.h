#pragma once
// Connects the calls that opening and saving a schedule hand on to the modules that do them.

namespace codeRoosterbestand {

// Called once at start, after the main window registered its services.
void verbind_vervolgaanroepen();

} // namespace codeRoosterbestand
