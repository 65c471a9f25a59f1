#pragma once
// Puts the program state and the schedule model back to their start values, for test fixtures.
#include "core/codeHippodar.h"
#include "model/codeRubrieken.h"
#include "model/tLOG.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"

inline void schoon_rooster()
{
    codeHippodar::reset_state();
    codeHippodar::reset_roosterinfo();
    codeHippodar::reset_wedstrijdgegevens();
    codeHippodar::reset_proeven();
    codeRubrieken::reset_state();
    codeWijzigingenlog::reset_wijzigingenlog();
}
