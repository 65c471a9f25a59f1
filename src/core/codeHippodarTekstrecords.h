#pragma once
// Text records: items of a key, a colon and a value joined by a separator (TAB everywhere in the
// program), and file lines of a key, a colon and a value.
#include <QString>
#include <utility>
#include <vector>

namespace codeHippodar {

inline const QString TAB = QStringLiteral("\t");

// The key of a file line: text before the first colon, blanks trimmed, lower-cased.
QString sleutel_van_regel(const QString& regel);
// The value of a file line: text after the first colon, blanks trimmed.
QString waarde_van_regel(const QString& regel);
// The same without a copy, for readers of large files.
QStringView waarde_in_regel(QStringView regel);
// The untrimmed value of the first item with the key (any letter case), or "".
QString haal_veld(const QString& sleutel, const QString& record, const QString& scheidingsteken);
// The value of the last item whose key (before its first colon, blanks trimmed) is the key in any
// letter case, blanks trimmed, or "": what a walk over the split items with sleutel_van_regel and
// waarde_van_regel finds, without splitting the record.
QString laatste_waarde(const QString& sleutel, const QString& record, QChar scheidingsteken);
// Sets every item with the key to the value, appends it when absent, or empties the item when the
// value is blank; the record is rebuilt with blanks around items dropped.
void zet_veld(const QString& sleutel, QString& record, const QString& waarde, const QString& scheidingsteken);
// zet_veld for each key and value in turn, giving the same record. A record that zet_veld keeps as
// it is apart from the items it sets (see record_blijft) and values that are neither blank nor hold
// the separator take one pass; anything else goes pair by pair.
void zet_velden(const std::vector<std::pair<QString, QString>>& velden, QString& record, const QString& scheidingsteken);
// Whether zet_veld changes nothing in the record but the items of its key and one separator at its
// end: a one-character separator, no blank next to a separator or at either end, and no separator
// at its start or before that last one.
bool record_blijft(QStringView record, const QString& scheidingsteken);
// Whether zet_veld writes key:value as given, an item that a later zet_veld keeps as it is.
bool item_blijft(const QString& sleutel, const QString& waarde, const QString& scheidingsteken);

} // namespace codeHippodar
