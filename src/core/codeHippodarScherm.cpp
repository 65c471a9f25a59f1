/*
 * Passes the screen size straight through from the twips helper.
 */
#include "core/codeHippodarScherm.h"

#include "platform/Twips.h"

namespace codeHippodar {

int32_t schermhoogte() { return twips::screen_height(); }
int32_t schermbreedte() { return twips::screen_width(); }

} // namespace codeHippodar
