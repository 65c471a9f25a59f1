/*
 * Holds the single change log that every caller shares. Each appended line is preceded by CR LF,
 * so a non-empty text starts with a line break.
 */
#include "model/tLOG.h"

namespace codeWijzigingenlog {

tLOG wijzigingenlog;

void log_wissen()
{
    wijzigingenlog.tekst.clear();
}

bool log_heeft_regels()
{
    return !wijzigingenlog.tekst.isEmpty();
}

void log_regel_toevoegen(const QString& veld1, const QString& veld2, const QString& veld3,
                         const QString& veld4, const QString& veld5)
{
    const QChar tab(u'\t');
    wijzigingenlog.tekst += QStringLiteral("\r\n") + veld1 + tab + veld2 + tab + veld3 + tab + veld4 + tab + veld5;
}

void reset_wijzigingenlog()
{
    wijzigingenlog = tLOG{};
}

} // namespace codeWijzigingenlog
