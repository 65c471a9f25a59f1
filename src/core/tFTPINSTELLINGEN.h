#pragma once
// The FTP settings of the web publication. The record lives here, below the publication code that
// uses it, because the settings file of the core reads and writes it.
#include <QString>

struct tFTPINSTELLINGEN {
    QString ftp_url;              // host address without a scheme prefix
    QString ftp_username;
    QString ftp_password;         // in clear, in memory only
    QString ftp_doeldiruitslagen; // remote folder of the result pages: relative, "/"-separated
    QString ftp_passivemodus;     // "1" or "0"
};

namespace codeFTP {

extern tFTPINSTELLINGEN ftp_instellingen;

void reset_ftp_instellingen();

} // namespace codeFTP
