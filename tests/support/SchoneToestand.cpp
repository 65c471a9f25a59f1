#include "support/SchoneToestand.h"

#include "core/codeHippodar.h"
#include "model/codeRubrieken.h"
#include "model/tLOG.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "platform/Keyring.h"
#include "platform/VbRnd.h"
#include "ranking/codeUitgesloten.h"

void SchoneToestand::reset()
{
    keyring::reset_keyring();
    vbrnd::reset_rnd();
    codeHippodar::reset_programmatoestand();
    codeHippodar::reset_roosterinfo();
    codeHippodar::reset_wedstrijdgegevens();
    codeHippodar::reset_proeven();
    codeRubrieken::reset_rubrieken();
    codeWijzigingenlog::reset_wijzigingenlog();
    codeUitgesloten::reset_uitsluiting();
}
