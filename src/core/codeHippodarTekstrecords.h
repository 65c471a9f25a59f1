#pragma once
// Text records: items of a key, a colon and a value joined by a separator (TAB everywhere in the
// program), and file lines of a key, a colon and a value.
#include <QString>

namespace codeHippodar {

inline const QString TAB = QStringLiteral("\t");

// The key of a file line: text before the first colon, blanks trimmed, lower-cased.
QString sleutel_van_regel(const QString& regel);
// The value of a file line: text after the first colon, blanks trimmed.
QString waarde_van_regel(const QString& regel);
// The untrimmed value of the first item with the key (any letter case), or "".
QString haal_veld(const QString& sleutel, const QString& record, const QString& scheidingsteken);
// Sets every item with the key to the value, appends it when absent, or empties the item when the
// value is blank; the record is rebuilt with blanks around items dropped.
void zet_veld(const QString& sleutel, QString& record, const QString& waarde, const QString& scheidingsteken);

} // namespace codeHippodar
