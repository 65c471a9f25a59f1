#include "core/codeHippodarStatuscodes.h"

#include "core/Conversions.h"
#include "core/codeStringbewerkingen.h"

namespace codeHippodar {
namespace {

// Every test trims blanks and compares in upper case.
QString genormaliseerd(const QString& tekst) { return codeStringbewerkingen::trim_blanks(tekst).toUpper(); }

// The code alone, or the code followed by the reason number written exactly as the number's own
// text (so "UIT03" and "UIT 3" are no elimination).
bool is_code_met_nummer(const QString& tekst, const QString& code)
{
    if (tekst.size() <= code.size())
        return tekst == code;
    if (!tekst.startsWith(code))
        return false;
    const QString rest = tekst.mid(code.size());
    return conv::is_number(rest) && conv::number_text(conv::leading_number(rest)) == rest;
}

} // namespace

bool is_uitgesloten(const QString& tekst)
{
    const QString t = genormaliseerd(tekst);
    return is_code_met_nummer(t, QStringLiteral("UIT")) || is_code_met_nummer(t, QStringLiteral("EL"));
}

bool is_vrijwillig(const QString& tekst)
{
    const QString t = genormaliseerd(tekst);
    return t == u"VRIJW" || t == u"RET";
}

bool is_gediskwalificeerd(const QString& tekst) { return genormaliseerd(tekst) == u"DIS"; }

bool is_niet_gestart(const QString& tekst)
{
    const QString t = genormaliseerd(tekst);
    return t == u"NG" || t == u"NS";
}

bool is_statuscode(const QString& tekst)
{
    if (codeStringbewerkingen::trim_blanks(tekst).isEmpty())
        return false;
    return is_uitgesloten(tekst) || is_vrijwillig(tekst) || is_gediskwalificeerd(tekst) || is_niet_gestart(tekst);
}

} // namespace codeHippodar
