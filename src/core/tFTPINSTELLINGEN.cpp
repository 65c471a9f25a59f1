#include "core/tFTPINSTELLINGEN.h"

namespace codeFTP {

tFTPINSTELLINGEN ftp_instellingen;

void reset_state() { ftp_instellingen = tFTPINSTELLINGEN{}; }

} // namespace codeFTP
