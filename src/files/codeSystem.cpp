/*
 * Reads the host name and the effective user's name from the system, cutting each at any NUL and
 * applying the length limits the header states. knip_nul is the helper both names go through.
 */
#include "files/codeSystem.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace codeSystem {

QString computernaam()
{
    QString naam = knip_nul(QSysInfo::machineHostName());
    // Only the part before the first dot is kept, and then at most 15 characters:
    // "ring1.club.local" becomes "ring1".
    const qsizetype punt = naam.indexOf(u'.');
    if (punt >= 0)
        naam.truncate(punt);
    return naam.left(15);
}

QString gebruikersnaam()
{
    // The password entry of the effective user comes first; when there is no entry or it has no
    // name, the USER environment variable is used instead.
    const passwd* gebruiker = getpwuid(geteuid());
    QString naam = gebruiker && gebruiker->pw_name ? knip_nul(QString::fromLocal8Bit(gebruiker->pw_name))
                                                   : knip_nul(qEnvironmentVariable("USER"));
    // The name did not fit the 40-character buffer: the system gave none.
    return naam.size() > 39 ? QString() : naam;
}

QString knip_nul(const QString& tekst)
{
    // Text without a NUL is returned whole; "ab\0cd" gives "ab".
    const qsizetype nul = tekst.indexOf(QChar(u'\0'));
    return nul < 0 ? tekst : tekst.left(nul);
}

} // namespace codeSystem
