#pragma once
// Whether the text of a score cell is a status instead of a score. The grid writes the Dutch
// texts ("Uit", "Vrijw", "Dis", "NG") or, in English output mode, "EL", "RET", "DIS" and "NS";
// both count, so that a file holding either form ranks its eliminated and retired rows as such.
#include <QString>

namespace codeHippodar {

// "UIT" or "EL", alone or directly followed by a number in its own plain form (UIT12, EL3).
bool is_uitgesloten(const QString& tekst);
// "VRIJW" or "RET".
bool is_vrijwillig(const QString& tekst);
// "DIS".
bool is_gediskwalificeerd(const QString& tekst);
// "NG" or "NS".
bool is_niet_gestart(const QString& tekst);
// A non-blank text for which one of the four tests above holds.
bool is_statuscode(const QString& tekst);

} // namespace codeHippodar
