#pragma once
// The web publication run: while "Uitslag uploaden naar eigen website" is ticked the result page is
// republished with the publication profile and queued for upload; once the box is cleared the
// ring's page is emptied once.
#include <QString>
#include <cstdint>

class QWidget;

namespace codeWebPublicatie {

// Seconds until the import/export timer runs the publication again; every run sets it to 30.
extern int16_t aftellen_web;

void reset_webpublicatie();

// LIVE and NEW: the entry numbers of the last rows marked "live" and "new" in the Live column, 0
// when none.
void live_en_nieuw(int16_t& live_inr, int16_t& new_inr);

void publiceer_web_uitslag(QWidget* form);

} // namespace codeWebPublicatie
