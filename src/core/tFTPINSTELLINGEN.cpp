/*
 * Defines the one shared FTP settings record; the reset puts every field back to empty.
 */
#include "core/tFTPINSTELLINGEN.h"

namespace codeFTP {

tFTPINSTELLINGEN ftp_instellingen;

void reset_ftp_instellingen() { ftp_instellingen = tFTPINSTELLINGEN{}; }

} // namespace codeFTP
