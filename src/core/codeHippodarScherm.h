#pragma once
#include <cstdint>

namespace codeHippodar {

// The screen's height and width in twips, read afresh at every call.
int32_t schermhoogte();
int32_t schermbreedte();

} // namespace codeHippodar
