/*
 * Builds the typed lines of a settings table, each a pair of closures bound by reference to one
 * setting. It turns a table into text lines and turns text lines back into settings. Writers call
 * instellingsregels_schrijven; readers call standaarden_zetten and then instellingsregels_lezen
 * with the same table. Every bound setting must outlive the table, since the closures hold
 * references to it.
 */
#include "core/codeHippodarInstellingsregels.h"

#include "core/Conversions.h"
#include "core/codeStringbewerkingen.h"

namespace codeHippodar {

using codeStringbewerkingen::trim_blanks;

Instellingsregel tekstregel(const QString& sleutel, QString& veld, std::optional<QString> standaard)
{
    return {sleutel, [&veld] { return veld; },
            [&veld](const QString& waarde) {
                veld = waarde;
                return QString();
            },
            std::move(standaard)};
}

Instellingsregel vlagregel(const QString& sleutel, bool& veld, std::optional<QString> standaard)
{
    return {sleutel, [&veld] { return conv::bool_text(veld); },
            [&veld](const QString& waarde) {
                // A text that is neither a Boolean nor a number leaves either start value alone.
                const bool als_waar = conv::text_to_bool(waarde, true);
                if (als_waar != conv::text_to_bool(waarde, false))
                    return fout_type;
                veld = als_waar;
                return QString();
            },
            std::move(standaard)};
}

Instellingsregel kleurregel(const QString& sleutel, int32_t& veld, std::optional<QString> standaard)
{
    return {sleutel, [&veld] { return conv::number_text(veld); },
            [&veld](const QString& waarde) {
                // to_int32 converts the leading number into the setting; a false result is
                // reported as "Overflow".
                return conv::to_int32(conv::leading_number(waarde), veld) ? QString() : fout_overloop;
            },
            std::move(standaard)};
}

Instellingsregel getalregel(const QString& sleutel, int16_t& veld, std::optional<QString> standaard)
{
    return {sleutel, [&veld] { return conv::number_text(veld); },
            [&veld](const QString& waarde) {
                return conv::to_int16(conv::leading_number(waarde), veld) ? QString() : fout_overloop;
            },
            std::move(standaard)};
}

void niet_teruglezen(Instellingstabel& tabel, const QStringList& sleutels)
{
    for (auto& regel : tabel)
        if (sleutels.contains(regel.sleutel))
            regel.teruglezen = false;
}

Sleutelwaarde splits_instellingsregel(const QString& regel)
{
    const QString getrimd = trim_blanks(regel);
    const qsizetype is = getrimd.indexOf(u'=');
    if (is < 0)
        return {};
    // Only the first "=" splits. For example, " Kleur = a=b " gives key "kleur" and value "a=b".
    return {trim_blanks(getrimd.left(is)).toLower(), trim_blanks(getrimd.mid(is + 1))};
}

QStringList instellingsregels_schrijven(const Instellingstabel& tabel)
{
    QStringList regels;
    regels.reserve(static_cast<qsizetype>(tabel.size()));
    for (const auto& regel : tabel) {
        // A line break inside a value would split the line and feed its rest to the reader as a
        // line of its own.
        QString waarde = regel.waarde();
        waarde.replace(u'\r', u' ').replace(u'\n', u' ');
        regels << regel.sleutel + u'=' + waarde;
    }
    return regels;
}

void standaarden_zetten(const Instellingstabel& tabel)
{
    for (const auto& regel : tabel)
        if (regel.standaard)
            regel.zet(*regel.standaard);
}

void instellingsregels_lezen(const QStringList& regels, const Instellingstabel& tabel,
                             const std::function<void(const QString&, const QString&)>& na_regel)
{
    for (const QString& tekst : regels) {
        const Sleutelwaarde sw = splits_instellingsregel(tekst);
        // A line without "=" and a line with an empty value both stop here, so an empty value
        // never overwrites a default.
        if (sw.waarde.isEmpty())
            continue;
        for (const auto& regel : tabel) {
            // The key compare ignores case because table keys may carry capitals, while the split
            // key is lower-case.
            if (!regel.teruglezen || regel.sleutel.compare(sw.sleutel, Qt::CaseInsensitive) != 0)
                continue;
            const QString fout = regel.zet(sw.waarde);
            if (na_regel)
                na_regel(regel.sleutel, fout);
            // Only the first table line with a matching key takes the value.
            break;
        }
    }
}

} // namespace codeHippodar
