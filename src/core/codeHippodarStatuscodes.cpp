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

// The tests on a text already trimmed and in upper case.
bool uitgesloten(const QString& t) { return is_code_met_nummer(t, QStringLiteral("UIT")) || is_code_met_nummer(t, QStringLiteral("EL")); }
bool vrijwillig(const QString& t) { return t == u"VRIJW" || t == u"RET"; }
bool gediskwalificeerd(const QString& t) { return t == u"DIS"; }
bool niet_gestart(const QString& t) { return t == u"NG" || t == u"NS"; }

} // namespace

bool is_uitgesloten(const QString& tekst) { return uitgesloten(genormaliseerd(tekst)); }
bool is_vrijwillig(const QString& tekst) { return vrijwillig(genormaliseerd(tekst)); }
bool is_gediskwalificeerd(const QString& tekst) { return gediskwalificeerd(genormaliseerd(tekst)); }
bool is_niet_gestart(const QString& tekst) { return niet_gestart(genormaliseerd(tekst)); }

bool is_statuscode(const QString& tekst)
{
    // Every code begins with a letter: a score (a digit, a sign, a point) is none, without the
    // upper-casing that the grid's reads would otherwise pay for every cell.
    const QString getrimd = codeStringbewerkingen::trim_blanks(tekst);
    if (getrimd.isEmpty() || !getrimd.front().isLetter())
        return false;
    const QString t = getrimd.toUpper();
    return uitgesloten(t) || vrijwillig(t) || gediskwalificeerd(t) || niet_gestart(t);
}

} // namespace codeHippodar
