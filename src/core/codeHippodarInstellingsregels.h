#pragma once
// The key=value lines of the settings files. Each file is described by one table of lines, in file
// order, from which both its writer and its reader work, so the two cannot drift apart.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace codeHippodar {

struct Instellingsregel {
    QString sleutel;
    // The value text written after "=".
    std::function<QString()> waarde;
    // Stores a value read back. Returns the description of the error when the value has the wrong
    // form (the setting then keeps its value), or an empty text.
    std::function<QString(const QString&)> zet;
    // What the settings-file reader sets before it reads; none keeps the value.
    std::optional<QString> standaard;
    // False: the line is written but its value is never read back.
    bool teruglezen = true;
};

using Instellingstabel = std::vector<Instellingsregel>;

// Texts as they are; Booleans as "True"/"False" (read: any letter case, or a number, 0 is False);
// colours as a plain decimal (read: the leading number, rounded); whole numbers likewise.
Instellingsregel tekstregel(const QString& sleutel, QString& veld, std::optional<QString> standaard = {});
Instellingsregel vlagregel(const QString& sleutel, bool& veld, std::optional<QString> standaard = {});
Instellingsregel kleurregel(const QString& sleutel, int32_t& veld, std::optional<QString> standaard = {});
Instellingsregel getalregel(const QString& sleutel, int16_t& veld, std::optional<QString> standaard = {});

// Marks the lines with these keys as written but not read back.
void niet_teruglezen(Instellingstabel& tabel, const QStringList& sleutels);

// A line split at its first "=": the key with blanks trimmed and lower-cased, the value with blanks
// trimmed. The whole line is trimmed first; a line without "=" gives an empty key and value.
struct Sleutelwaarde {
    QString sleutel;
    QString waarde;
};
Sleutelwaarde splits_instellingsregel(const QString& regel);

// Every line of the table as key=value; a line break inside a value becomes a blank.
QStringList instellingsregels_schrijven(const Instellingstabel& tabel);

// Sets the defaults of the table.
void standaarden_zetten(const Instellingstabel& tabel);

// Stores each line whose value is not empty in the table's setting of that key; unknown keys and
// lines not read back are passed over, a key given twice takes the later line. `na_regel` hears of
// each stored key with the error the value gave (empty when none).
void instellingsregels_lezen(const QStringList& regels, const Instellingstabel& tabel,
                             const std::function<void(const QString& sleutel, const QString& fout)>& na_regel = {});

// Descriptions of the run-time errors that a wrong value raises.
inline const QString fout_type = QStringLiteral("Type mismatch");
inline const QString fout_overloop = QStringLiteral("Overflow");

} // namespace codeHippodar
